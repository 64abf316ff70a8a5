#pragma once

namespace vantorel {

// What the Block Options menu does with the prompt row once an operation returns: clear it, or
// keep the operation's last message (or its already cleared line) as it stands.
enum class PromptAfter { Clear, Keep };

}  // namespace vantorel

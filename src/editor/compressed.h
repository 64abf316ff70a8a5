#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vantorel {

// Bytes made smaller with zstd at its fastest level: runs of one cell, as a fill leaves, shrink
// to almost nothing, dense art to a third or less. Nothing when it cannot be done.
std::optional<std::string> Compress(std::string_view bytes);
// What Compress made of `size` bytes; nothing when `packed` is not that.
std::optional<std::string> Decompress(std::string_view packed, size_t size);

}  // namespace vantorel

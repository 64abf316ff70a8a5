#include "config/config_file.h"

// Placeholder until this command is built.

namespace vantorel {

void LoadConfig(Session& s) { s.config = Config{}; }
void SaveConfig(Session&) {}
std::pair<std::string, std::string> SplitSetting(std::string_view) { return {}; }

}  // namespace vantorel

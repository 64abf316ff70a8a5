// The settings reader on any text: every setting stays in its range, and writing the settings
// back and reading that gives the same settings.
#include <string>

#include "config/config_file.h"
#include "fuzz_check.h"

using namespace vantorel;

namespace {

bool Same(const Config& a, const Config& b) {
  for (const NumericSetting& setting : NumericSettings)
    if (a.*setting.Field != b.*setting.Field) return false;
  for (const TextSetting& setting : TextSettings)
    if (a.*setting.Field != b.*setting.Field) return false;
  return a.CharSets == b.CharSets;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Bytes(data, size);
  Config config = DefaultConfig();
  ApplySettings(config, text);
  for (const NumericSetting& setting : NumericSettings)
    fuzz::Check(config.*setting.Field >= setting.Min && config.*setting.Field <= setting.Max,
                setting.Key);
  for (const TextSetting& setting : TextSettings)
    fuzz::Check((config.*setting.Field).size() <= setting.MaxLength, setting.Key);

  const std::string saved = UpdatedSettingsText(config, text);
  // A text that ends like a SAUCE record is cut there by every reader: left out here.
  if (saved.find("SAUCE00") != std::string::npos) return 0;
  Config reloaded = DefaultConfig();
  ApplySettings(reloaded, saved);
  fuzz::Check(Same(config, reloaded), "saved settings read back the same");
  return 0;
}

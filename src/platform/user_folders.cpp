#include "platform/user_folders.h"

#include <cstdlib>
#include <string_view>

#include "platform/files.h"

#ifndef VANTOREL_BIN_TO_DATA
#define VANTOREL_BIN_TO_DATA "../share/vantorel"
#endif

namespace vantorel {

namespace {

std::string UserDir(const char* variable, std::string_view homeFallback) {
  const char* value = std::getenv(variable);
  std::string base =
      value && value[0] == '/' ? value : JoinPath(HomeDirectory(), std::string(homeFallback));
  if (base.back() != '/') base += '/';
  return base + "vantorel/";
}

}  // namespace

std::string UserConfigDir() { return UserDir("XDG_CONFIG_HOME", ".config"); }

std::string UserDataDir() { return UserDir("XDG_DATA_HOME", ".local/share"); }

std::string UserStateDir() { return UserDir("XDG_STATE_HOME", ".local/state"); }

std::string InstalledDataDir(const std::string& programDir) {
  if (programDir.empty()) return "";
  // Plain concatenation, so `programDir` needs its trailing "/": "/usr/bin/" gives
  // "/usr/bin/../share/vantorel/".
  return programDir + VANTOREL_BIN_TO_DATA "/";
}

}  // namespace vantorel

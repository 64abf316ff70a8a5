#pragma once
#include <string>

namespace vantorel {

// Where a Unix program keeps its files for a user, each with a trailing "/". A base-directory
// variable that is unset, empty or no absolute path counts as unset.

// $XDG_CONFIG_HOME/vantorel/, by default ~/.config/vantorel/.
std::string UserConfigDir();
// $XDG_DATA_HOME/vantorel/, by default ~/.local/share/vantorel/.
std::string UserDataDir();
// $XDG_STATE_HOME/vantorel/, by default ~/.local/state/vantorel/.
std::string UserStateDir();
// The installed program's shared data, share/vantorel/ of the prefix whose bin/ holds the
// program in `programDir`.
std::string InstalledDataDir(const std::string& programDir);

}  // namespace vantorel

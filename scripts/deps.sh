# Sourced by run.sh and test.sh: makes sure the build dependencies are installed.
# As root it installs what is missing with apt-get; otherwise it prints the command and stops.
vantorel_missing=()
command -v cmake >/dev/null 2>&1 || vantorel_missing+=(cmake)
command -v g++ >/dev/null 2>&1 || vantorel_missing+=(g++)
command -v pkg-config >/dev/null 2>&1 || vantorel_missing+=(pkg-config)
command -v ninja >/dev/null 2>&1 || vantorel_missing+=(ninja-build)
command -v tmux >/dev/null 2>&1 || vantorel_missing+=(tmux)
[ -f /usr/include/ncursesw/ncurses.h ] || [ -f /usr/include/ncurses.h ] || vantorel_missing+=(libncurses-dev)
[ -f /usr/include/gtest/gtest.h ] || vantorel_missing+=(libgtest-dev)
# The PNG export draws with libansilove.
[ -f /usr/include/ansilove.h ] || vantorel_missing+=(libansilove-dev)
# The tests feed the screen writer's output to a terminal emulator library.
[ -f /usr/include/vterm.h ] || vantorel_missing+=(libvterm-dev)
# The tests compare the reference renderer's pictures pixel by pixel.
[ -f /usr/include/png.h ] || vantorel_missing+=(libpng-dev)
# The tests render ANSI art with ansilove and compare the pictures with ImageMagick.
command -v ansilove >/dev/null 2>&1 || vantorel_missing+=(ansilove)
command -v compare >/dev/null 2>&1 || vantorel_missing+=(imagemagick)
if [ ${#vantorel_missing[@]} -gt 0 ]; then
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "Installing ${vantorel_missing[*]} ..." >&2
    DEBIAN_FRONTEND=noninteractive apt-get update -qq >&2 &&
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${vantorel_missing[@]}" >&2 || {
        echo "apt-get could not install ${vantorel_missing[*]}" >&2; exit 1; }
  else
    echo "Missing build dependencies. Install them with:" >&2
    echo "  sudo apt-get install -y ${vantorel_missing[*]}" >&2
    exit 1
  fi
fi
unset vantorel_missing

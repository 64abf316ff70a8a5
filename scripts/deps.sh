# Sourced by run.sh, test.sh, .ci/run and scripts/fuzz.sh. The Debian packages each job needs,
# one "package check" a line: the check is a command on PATH, or a file when it starts with /.
#   vantorel_need LIST...      the packages of the lists that are missing, installed
#   vantorel_install PACKAGE...
# As root the missing packages are installed with apt-get; otherwise (or without apt-get) the
# line to run is printed, with sudo for a user, and the script stops.

# Building and running the editor (./run.sh, the README's Install); zstd keeps large undo
# steps compressed.
VANTOREL_DEPS_build=(
  "cmake cmake"
  "g++ g++"
  "pkg-config pkg-config"
  "ninja-build ninja"
  "libncurses-dev /usr/include/term.h"
  "libansilove-dev /usr/include/ansilove.h"
  "libzstd-dev /usr/include/zstd.h"
)
# The rest of ./test.sh and the package test: GoogleTest; libvterm, the terminal emulator the
# screen writer's output is checked on; tmux for the end-to-end tests, and ncurses-term for
# their terminal of 24-bit colour (xterm-direct); ansilove and ImageMagick, whose pictures
# the PNG export is compared with, and libpng, with which the tests compare the reference
# renderer's pictures pixel by pixel; git, whose files the install test builds; man, with
# which it finds the installed page; dpkg-shlibdeps and file, with which cpack finds the
# package's dependencies.
VANTOREL_DEPS_test=(
  "libgtest-dev /usr/include/gtest/gtest.h"
  "libvterm-dev /usr/include/vterm.h"
  "libpng-dev /usr/include/png.h"
  "tmux tmux"
  "ncurses-term /usr/share/terminfo/x/xterm-direct"
  "ansilove ansilove"
  "imagemagick compare"
  "git git"
  "man-db man"
  "dpkg-dev dpkg-shlibdeps"
  "file file"
)
# What .ci/run adds: the formatting check and the benchmarks.
VANTOREL_DEPS_ci=(
  "clang-format clang-format"
  "libbenchmark-dev /usr/include/benchmark/benchmark.h"
)

vantorel_install() {
  [ $# -gt 0 ] || return 0
  local command="apt-get install -y $*"
  if [ "$(id -u)" = 0 ]; then
    if command -v apt-get >/dev/null 2>&1; then
      echo "Installing $* ..." >&2
      DEBIAN_FRONTEND=noninteractive apt-get update -qq >&2 &&
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$@" >&2 && return 0
      echo "apt-get could not install $*" >&2
      exit 1
    fi
  else
    command="sudo $command"
  fi
  echo "Missing packages. Install them with:" >&2
  echo "  $command" >&2
  exit 1
}

vantorel_need() {
  local list entries entry package check missing=()
  for list in "$@"; do
    entries="VANTOREL_DEPS_$list[@]"
    for entry in "${!entries}"; do
      read -r package check <<<"$entry"
      if [[ $check == /* ]]; then
        [ -e "$check" ] || missing+=("$package")
      else
        command -v "$check" >/dev/null 2>&1 || missing+=("$package")
      fi
    done
  done
  vantorel_install "${missing[@]}"
}

#!/usr/bin/env bash
# Builds the editor and starts it, optionally on FILE:  ./run.sh [FILE]
# The build is quiet: its output is shown only when it fails.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/scripts/deps.sh"
vantorel_need build
build="$here/build"
# A new build folder leaves the tests out (./test.sh turns them on); an existing one keeps
# its choice.
options=()
[ -f "$build/CMakeCache.txt" ] || options+=(-DVANTOREL_TESTS=OFF)
mkdir -p "$build"
log="$build/run-build.log"
if ! { cmake -S "$here" -B "$build" -G Ninja "${options[@]}" &&
  cmake --build "$build" --target vantorel; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "run.sh: the build failed (its output is above and in $log)" >&2
  exit 1
fi
exec "$build/vantorel" "$@"

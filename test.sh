#!/usr/bin/env bash
# Builds everything and runs every test (unit, scripted sessions, end-to-end in tmux).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/scripts/deps.sh"
vantorel_need build test
cmake -S "$here" -B "$here/build" -G Ninja -DVANTOREL_TESTS=ON >/dev/null
cmake --build "$here/build"
ctest --test-dir "$here/build" --output-on-failure -j "$(nproc)"

#!/usr/bin/env bash
# Builds the editor and starts it, optionally on FILE:  ./run.sh [FILE]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/scripts/deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja >/dev/null
cmake --build "$here/build" --target vantorel >&2
exec "$here/build/vantorel" "$@"

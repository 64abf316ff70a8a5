#!/usr/bin/env bash
# scripts/deps.sh: only missing packages are asked for; as root they are installed with
# apt-get, or without apt-get the line to run is printed without sudo; a user is shown the
# line with sudo. id and apt-get are stand-ins here, so nothing is installed.
# Usage: deps_test.sh DEPS_SCRIPT
set -uo pipefail
deps="$(realpath "$1")"

# Runs vantorel_need on a list of two missing packages and two present ones as user UID,
# apt-get present or not (yes/no); prints the exit status, then stderr and apt-get's calls.
need() {
  env -i PATH=/nonexistent /bin/bash --norc --noprofile -c '
    source "$1"
    uid=$2
    id() { echo "$uid"; }
    [ "$3" = yes ] && apt-get() { echo "apt-get $*" >&2; }
    VANTOREL_DEPS_probe=("probe-a /nonexistent/a" "present /" "probe-b no-such-command" "present-too /")
    vantorel_need probe 2>&1
    echo "status $?"' need "$deps" "$@"
}

failures=0
expect() {  # UID APT_GET "expected output"
  local got
  got="$(need "$1" "$2")"
  if [ "$got" != "$3" ]; then
    printf 'FAIL: uid %s, apt-get %s:\n%s\nexpected:\n%s\n' "$1" "$2" "$got" "$3"
    failures=$((failures + 1))
  fi
}

expect 1000 yes "Missing packages. Install them with:
  sudo apt-get install -y probe-a probe-b"
expect 0 no "Missing packages. Install them with:
  apt-get install -y probe-a probe-b"
expect 0 yes "Installing probe-a probe-b ...
apt-get update -qq
apt-get install -y -qq probe-a probe-b
status 0"

# Nothing missing: nothing said, nothing run.
got="$(env -i PATH=/nonexistent /bin/bash --norc --noprofile -c '
  source "$1"; VANTOREL_DEPS_probe=("present /"); vantorel_need probe 2>&1; echo "status $?"' _ "$deps")"
[ "$got" == "status 0" ] || { echo "FAIL: nothing missing: [$got]"; failures=$((failures + 1)); }

[ "$failures" = 0 ] && echo "PASS"
[ "$failures" = 0 ]

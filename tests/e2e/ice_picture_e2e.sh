#!/usr/bin/env bash
# An iCE picture from the corpus (its SAUCE record says so) shows its bright backgrounds,
# not blinking text.
source "$(dirname "$0")/lib.sh"

corpus="$(cd "$(dirname "$0")/../../.." && pwd)/shared/corpus"
if [ ! -f "$corpus/ans/x0-defcon25.ans" ]; then
  [ -n "${CI:-}" ] && { echo "FAIL: no corpus at $corpus under CI" >&2; exit 1; }
  echo "SKIP: no corpus at $corpus"
  exit 0
fi

e2e_start "$1" "$corpus/ans/x0-defcon25.ans"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Set:1"
view="$(e2e_screen -e | sed -n '1,23p')"
[[ "$view" =~ $'\e[48;5;'(240|63|83|87|203|207|227|231)m ]] || e2e_fail "no bright background on screen"
[[ "$view" == *$'\e[5m'* ]] && e2e_fail "iCE colours blink"
echo "PASS"

#!/usr/bin/env bash
# iCE colours switched on in the Options menu: Ctrl-Right reaches the bright backgrounds,
# and the terminal shows them bright, not blinking; switched off, the same cell blinks.
source "$(dirname "$0")/lib.sh"

row1_blinks() { [[ "$(e2e_row 1 -e)" == *$'\e[5m'* ]]; }
# Options menu, Toggle iCE Colors.
toggle_ice() {
  e2e_keys Escape
  e2e_wait_for "Options"
  e2e_keys Right
  e2e_wait_for "Toggle iCE Colors"
  e2e_keys i
  e2e_wait_gone "Toggle iCE Colors"
}

e2e_start "$1"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Set:1"

toggle_ice
for _ in 1 2 3 4 5 6 7 8 9; do e2e_keys C-Right; done
e2e_text "X"
e2e_wait_for "(2 ,1  )"
row1="$(e2e_row 1 -e)"
e2e_expect_contains "$row1" "$(e2e_fg 15)$(e2e_bg 9)X" "white on light blue"
row1_blinks && e2e_fail "iCE colours blink: $row1"

toggle_ice
e2e_keys F11
e2e_poll 5 "the cell does not blink" row1_blinks
e2e_expect_contains "$(e2e_row 1 -e)" "$(e2e_bg 1)X" "white on blue, blinking"
echo "PASS"

#!/usr/bin/env bash
# Line-draw mode: a small box drawn with Alt-M and the arrows, read back as the user sees it;
# a double line down from a blank cell starts in it; a mouse drag draws a box too.
source "$(dirname "$0")/lib.sh"

e2e_start "$1"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Set:1"

e2e_keys Right Down M-m
e2e_wait_for "Draw"
e2e_keys Right Right Down Down Left Left Up Up
e2e_wait_for "(2 ,2  )"

e2e_expect_eq "$(e2e_row 2)" " ┌─┐" "top of the box, closed where it started"
e2e_expect_eq "$(e2e_row 3)" " │ │" "sides of the box"
e2e_expect_eq "$(e2e_row 4)" " └─┘" "bottom of the box"

e2e_keys M-m
e2e_wait_gone "Draw"
e2e_keys Right Right Right Right Right Right M-2 M-m
e2e_wait_for "Draw"
e2e_keys Down Down Down
e2e_wait_for "(8 ,5  )"
for r in 2 3 4 5; do
  row="$(e2e_row "$r")"
  e2e_expect_eq "${row:7:1}" "║" "the double line on row $r"
done

# ESC [ < button ; column ; row, then M (press, drag) or m (release).
sgr() {
  local report="$1" hex=(1b 5b 3c) i
  for ((i = 0; i < ${#report}; i++)); do hex+=("$(printf '%02x' "'${report:i:1}")"); done
  e2e_bytes "${hex[@]}"
}
e2e_keys M-1
sgr "0;20;10M"
sgr "32;23;10M"
sgr "32;23;12M"
sgr "32;20;12M"
sgr "32;20;10M"
sgr "0;20;10m"
e2e_wait_for "(20,10 )"
e2e_wait_for "└──┘"
row="$(e2e_row 10)"
e2e_expect_eq "${row:19:4}" "┌──┐" "the dragged box's top, closed"
row="$(e2e_row 11)"
e2e_expect_eq "${row:19:4}" "│  │" "its sides"
echo "PASS"

#!/usr/bin/env bash
# The character table (Alt-P): its screen, a click on a character and Enter type it; F1
# there puts the highlighted character on the current set's first key.
source "$(dirname "$0")/lib.sh"

# ESC [ < button ; column ; row, then M (press) or m (release), as hexadecimal bytes.
sgr() {
  local report="$1" hex=(1b 5b 3c) i
  for ((i = 0; i < ${#report}; i++)); do hex+=("$(printf '%02x' "'${report:i:1}")"); done
  e2e_bytes "${hex[@]}"
}

e2e_start "$1"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Set:1"

e2e_keys M-p
e2e_wait_for "Character Table"
e2e_expect_eq "$(e2e_row 3)" "         0   1   2   3   4   5   6   7   8   9   A   B   C   D   E   F" \
  "the column heads"
e2e_expect_eq "$(e2e_row 8)" "    4_   @   A   B   C   D   E   F   G   H   I   J   K   L   M   N   O" \
  "row 4 of the grid"
# It opens on the blank under the cursor.
e2e_wait_for "Decimal : 32"
e2e_expect_contains "$(e2e_row 6)" "2_  [ ]  !" "the space highlighted"
# A larger window keeps the page's 80 x 25 layout at its top left.
e2e_resize 100 30
sleep 0.3
e2e_expect_eq "$(e2e_row 1)" "Vantorel v1.121 - Character Table" "the title after the resize"

# 'K' (75) stands at column 10 + 4 * 11, row 4 + 4.
sgr "0;54;8M"
sgr "0;54;8m"
e2e_wait_for "Decimal : 75"
e2e_expect_contains "$(e2e_row 8)" "[K]" "the clicked character highlighted"
e2e_keys F1
e2e_wait_for "Set 1 : F1=K"
e2e_keys Enter
e2e_wait_gone "Character Table"
e2e_wait_for "1=K"
e2e_expect_eq "$(e2e_row 1 | cut -c1)" "K" "the character typed at the cursor"
e2e_keys F1
e2e_wait_for "(3 ,1  )"
e2e_expect_eq "$(e2e_row 1 | cut -c1-2)" "KK" "F1 types the set's new first key"
echo "PASS"

#!/usr/bin/env bash
# The mouse: a click moves the cursor, a drag marks a block and opens block mode with it.
# The SGR report bytes go in as the terminal would send them.
source "$(dirname "$0")/lib.sh"

# ESC [ < button ; column ; row, then M (press, drag) or m (release), as hexadecimal bytes.
sgr() {
  local report="$1" hex=(1b 5b 3c) i
  for ((i = 0; i < ${#report}; i++)); do hex+=("$(printf '%02x' "'${report:i:1}")"); done
  e2e_bytes "${hex[@]}"
}

e2e_start "$1"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Set:1"

e2e_text "ABCDEFG"
e2e_wait_for "(8 ,1  )"
sgr "0;30;10M"
sgr "0;30;10m"
e2e_wait_for "(30,10 )"

sgr "0;2;1M"
sgr "32;3;1M"
sgr "32;4;1M"
sgr "0;4;1m"
e2e_wait_for "Block Options:"
e2e_wait_for "(4 ,1  )"
# The marked cells B..D show in the block's highlight colours, A and E as typed.
row="$(e2e_row 1 -e)"
e2e_expect_contains "$row" $'A\e[' "the colour change after A"
e2e_expect_contains "$row" $'mBCD\e[' "B..D marked in their own colours"
e2e_expect_contains "$row" $'mEFG' "the colour change before E"
e2e_keys e
e2e_wait_gone "Block Options:"
e2e_expect_eq "$(e2e_row 1)" "A   EFG" "the erased block"
echo "PASS"

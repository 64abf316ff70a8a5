#!/usr/bin/env bash
# Type a few characters, save them as ANSI under a typed name, clear the image, load the
# file by picking it from the list, and read the characters back on screen; change it and
# write it back with Ctrl-S, which asks nothing.
source "$(dirname "$0")/lib.sh"

e2e_start "$1"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Set:1"

e2e_text "HELLO"
e2e_wait_for "(6 ,1  )"
e2e_keys M-s
e2e_wait_for "Save Screen in what format?"
e2e_keys a
e2e_wait_for "Add 'Clear Screen' to top of Screen?"
e2e_keys Enter
e2e_wait_for "Move Cursor to Current Location at End of File?"
e2e_keys Enter
e2e_wait_for "Enter Filename to save it as"
e2e_text "art"
e2e_keys Enter
e2e_wait_for "art.ans saved using 1 line<s>"
[ -f "$E2E_DIR/art.ans" ] || e2e_fail "art.ans was not written"

e2e_keys M-c
e2e_wait_for "Do you want to CLEAR memory and start over?"
e2e_keys y
e2e_wait_gone "HELLO"

e2e_keys M-l
e2e_wait_for "Select from List Above"
e2e_wait_for "<Previous>"
e2e_keys Down
e2e_wait_for "art.ans"
e2e_keys Enter
e2e_wait_for "art.ans loaded."
e2e_expect_eq "$(e2e_row 1)" "HELLO" "the loaded image"

e2e_keys Home
e2e_text "J"
e2e_wait_for "JELLO"
e2e_keys C-s
e2e_wait_for "art.ans saved using 1 line<s>"
grep -q 'JELLO' "$E2E_DIR/art.ans" || e2e_fail "Ctrl-S did not write the change"
e2e_hides "Save Screen in what format?" || e2e_fail "Ctrl-S asked for the format"
echo "PASS"

#!/usr/bin/env bash
# Alt-G: a closed box of x filled with # from inside, its outside left as it was.
source "$(dirname "$0")/lib.sh"

e2e_start "$1"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Set:1"

e2e_text "xxxxx"
e2e_keys Enter
e2e_text "x   x"
e2e_keys Enter
e2e_text "xxxxx"
e2e_keys Up Home Right Right
e2e_wait_for "(3 ,2  )"
e2e_keys M-g
e2e_wait_for "Fill with: C)haracter A)ttribute B)oth (Enter for Both)"
e2e_keys c
e2e_wait_for "Character to Fill With (Enter for █) :"
e2e_text "#"
e2e_wait_gone "Character to Fill With"

e2e_expect_eq "$(e2e_row 1)" "xxxxx" "the box's top"
e2e_expect_eq "$(e2e_row 2)" "x###x" "the box filled"
e2e_expect_eq "$(e2e_row 4)" "" "the outside"
echo "PASS"

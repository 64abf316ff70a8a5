#!/usr/bin/env bash
# Alt-R in line-draw mode: a rectangle drawn over a horizontal line joins it in crosses.
source "$(dirname "$0")/lib.sh"

e2e_start "$1"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Set:1"

e2e_keys Down M-m
e2e_wait_for "Draw"
e2e_keys Right Right Right Right Right Right Right
e2e_wait_for "(8 ,2  )"
e2e_keys M-m
e2e_wait_gone "Draw"
e2e_keys Home Up Right Right
e2e_wait_for "(3 ,1  )"
e2e_keys M-m
e2e_wait_for "Draw"
e2e_keys M-r
e2e_wait_for "first corner"
e2e_keys Space Right Right Right Down Down
e2e_wait_for "(6 ,3  )"
e2e_keys Space
e2e_wait_for "R)ectangle E)llipse L)ine"
e2e_keys r
e2e_wait_for "O)utline F)illed"
e2e_keys o
e2e_wait_gone "O)utline F)illed"

e2e_expect_eq "$(e2e_row 1)" "  ┌──┐" "the top"
e2e_expect_eq "$(e2e_row 2)" "──┼──┼──" "the line (from its start cell) crosses the sides"
e2e_expect_eq "$(e2e_row 3)" "  └──┘" "the bottom"
echo "PASS"

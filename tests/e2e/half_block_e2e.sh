#!/usr/bin/env bash
# The half-block brush: a stroke with the pen down, read back from the pane as ▀ ▄ █ in their
# colours; a second bright colour painted under a bright half turns the one above dark.
source "$(dirname "$0")/lib.sh"

row2_yellow_under_grey() { [[ "$(e2e_row 2 -e)" == *"$(e2e_fg 14)$(e2e_bg 7)▄"* ]]; }

e2e_start "$1"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Set:1"

e2e_keys M-k
e2e_wait_for "Half"
e2e_keys Tab
e2e_wait_for "Pen"
e2e_keys Down Right Down
e2e_wait_for "(2 ,2  )"
e2e_keys Tab
e2e_wait_gone "Pen"

e2e_expect_eq "$(e2e_row 1)" "█▄" "row 1: both halves, then the lower one"
e2e_expect_eq "$(e2e_row 2)" " ▀" "row 2: the upper half"
e2e_expect_contains "$(e2e_row 1 -e)" "$(e2e_fg 15)$(e2e_bg 0)█▄" "white halves on black"

# Yellow in the lower half under white: out of iCE mode the white above turns light grey.
e2e_keys C-Down Down Space
e2e_poll 5 "the lower half is not painted" row2_yellow_under_grey
echo "PASS"

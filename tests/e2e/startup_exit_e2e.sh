#!/usr/bin/env bash
# Start-up screen, the status line, the exit question answered No and then Yes, and the
# farewell lines left on the terminal's normal screen.
source "$(dirname "$0")/lib.sh"

e2e_start "$1"

e2e_wait_for "v1.121"
row15="$(e2e_row 15)"
e2e_expect_eq "${row15:73:6}" "v1.121" "version tag at column 74 of row 15"
e2e_expect_contains "$(e2e_row 15 -e)" "$(e2e_fg 4)v$(e2e_fg 12)1$(e2e_fg 8).$(e2e_fg 12)121" "version tag colours"

e2e_keys F11  # ends the start-up wait; bound to nothing in the editor
e2e_wait_for "Set:1"
status="$(e2e_row 25)"
e2e_expect_eq "${status%"${status##*[! ]}"}" \
  "(1 ,1  )  Color                 Set:1  1=┌ 2=┐ 3=└ 4=┘ 5=─ 6=│ 7=├ 8=┤ 9=┴ 10=┬" \
  "status line"
coloured="$(e2e_row 25 -e)"
e2e_expect_contains "$coloured" "$(e2e_fg 8)($(e2e_fg 11)1 $(e2e_fg 3),$(e2e_fg 11)1  $(e2e_fg 8))" "position colours"
e2e_expect_contains "$coloured" "$(e2e_fg 15)Color" "colour sample"
e2e_expect_contains "$coloured" "$(e2e_fg 14)Set:1" "set number colour"
e2e_expect_contains "$coloured" "$(e2e_fg 11)$(e2e_bg 1)1=$(e2e_fg 14)┌" "character set colours"

e2e_keys M-x
e2e_wait_for "Do you want to Exit from Vantorel : Yes"
e2e_keys n
e2e_wait_gone "Do you want to Exit"
e2e_wait_for "Set:1"
e2e_keys F11  # the file-name line is written after each key
e2e_wait_for "Current File : None"

e2e_keys M-x
e2e_wait_for "Do you want to Exit from Vantorel"
e2e_keys y
e2e_expect_eq "$(e2e_wait_exit)" "0" "exit code"

e2e_expect_eq "$(e2e_row 1)" "Thank You for using Vantorel v1.121" "farewell line"
e2e_expect_contains "$(e2e_row 1 -e)" "$(e2e_fg 15)$(e2e_bg 0)Thank You for using $(e2e_fg 9)Va$(e2e_fg 1)nt" \
  "farewell colours"
[ -z "$(e2e_row 3)" ] || e2e_fail "the editor screen is still shown"
echo "PASS"

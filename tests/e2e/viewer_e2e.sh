#!/usr/bin/env bash
# Alt-V on a 95-row picture: the keys scroll through it, P plays it at modem speed (+ and -
# change the rate, another key stops it), Esc leaves with the edited image back.
source "$(dirname "$0")/lib.sh"

e2e_start "$1"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Set:1"
for r in $(seq 1 95); do printf 'Row %02d %s\r\n' "$r" "$(printf '%070d' 0)"; done > "$E2E_DIR/tall.ans"

e2e_text "E"
e2e_keys M-v
e2e_wait_for "Select from List Above"
e2e_text "tall.ans"
e2e_keys Enter
e2e_wait_for "Rows 1-23 of 95"
e2e_expect_eq "$(e2e_row 1 | cut -c1-6)" "Row 01" "the first row"
e2e_keys PageDown
e2e_wait_for "Rows 24-46 of 95"
e2e_keys C-PageDown
e2e_wait_for "Rows 73-95 of 95"
e2e_expect_eq "$(e2e_row 23 | cut -c1-6)" "Row 95" "the last row"
e2e_keys Up Home
e2e_wait_for "Rows 1-23 of 95"

e2e_keys p
e2e_wait_for "Playing at 14,400 baud"
e2e_keys -
e2e_wait_for "Playing at 9,600 baud"
e2e_keys x
e2e_wait_for "Enter Next Page"
e2e_keys Escape
e2e_wait_gone "Rows 1-"
e2e_wait_for "Set:1"
e2e_expect_eq "$(e2e_row 1)" "E" "the edited image"
echo "PASS"

#!/usr/bin/env bash
# In a 132 x 50 window the view shows 48 image rows, PgDn moves 48, prompts go on row 49
# and the status line on row 50; a storm of resizes ends with a whole, right screen; a
# 160-column Binary file shows all its columns in a 160 x 50 window.
source "$(dirname "$0")/lib.sh"

files="$(mktemp -d "${TMPDIR:-/tmp}/vantorel-e2e-files-XXXXXX")"
trap 'rm -rf "$files"; e2e_cleanup || exit 1' EXIT
for ((i = 1; i <= 300; i++)); do printf 'L%03d\r\n' "$i"; done >"$files/TALL.TXT"

# Row `row` shows image row `line` of TALL.TXT.
shows_line() { [ "$(e2e_row "$1")" == "$(printf 'L%03d' "$2")" ]; }
status_is() { [[ "$(e2e_row "$1")" == "$2"* ]]; }

E2E_SIZE=132x50 e2e_start "$1" "$files/TALL.TXT"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Set:1"
for row in 1 24 48; do shows_line "$row" "$row" || e2e_fail "row $row"; done
e2e_expect_contains "$(e2e_row 49)" "TALL.TXT loaded." "the prompt row"
e2e_expect_contains "$(e2e_row 50)" "(1 ,1  )" "the status line"
[ "$(e2e_screen | wc -l)" -eq 50 ] || e2e_fail "not 50 rows"

e2e_keys PageDown
e2e_wait_for "(1 ,49 )"
e2e_keys PageDown
e2e_wait_for "(1 ,97 )"
shows_line 1 50 && shows_line 48 97 || e2e_fail "PgDn did not move the view by 48 rows"
e2e_keys M-c
e2e_poll 5 "no question on row 49" status_is 49 "Do you want to CLEAR memory"
e2e_keys n
e2e_wait_gone "Do you want to CLEAR memory"

# The storm, through sizes too small to edit in, ends at 100 x 40.
for size in "90 30" "60 20" "150 45" "80 25" "70 50" "120 35" "100 40"; do
  e2e_resize $size
done
e2e_poll 5 "no status line on row 40" status_is 40 "(1 ,97 )"
e2e_expect_eq "$(e2e_row 39)" "" "the prompt row, cleared after the question"
top="$(e2e_row 1)"
top=$((10#${top#L}))
for ((row = 1; row <= 38; row++)); do
  shows_line "$row" $((top + row - 1)) || e2e_fail "row $row after the storm (top $top)"
done
[ "$top" -le 97 ] && [ $((top + 37)) -ge 97 ] || e2e_fail "the cursor's row is off screen"

# A 160-column Binary file: 'A', 158 dots and 'Z' on each row.
row="A"$'\x07'
for ((i = 0; i < 158; i++)); do row+="."$'\x07'; done
row+="Z"$'\x07'
for ((i = 0; i < 60; i++)); do printf '%s' "$row"; done >"$files/WIDE.BIN"
E2E_SIZE=160x50 e2e_start "$1" "$files/WIDE.BIN"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Enter Block Size"
e2e_text "160"
e2e_keys Enter
e2e_wait_for "WIDE.BIN loaded"
expected="A$(printf '.%.0s' {1..158})Z"
e2e_expect_eq "$(e2e_row 1)" "$expected" "row 1 of the 160-column file"
e2e_expect_eq "$(e2e_row 48)" "$expected" "row 48 of the 160-column file"
echo "PASS"

#!/usr/bin/env bash
# Alt-N: typing on the left is typed mirrored on the right, brackets turned.
source "$(dirname "$0")/lib.sh"

e2e_start "$1"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Set:1"

e2e_keys M-n
e2e_wait_for "↔Color"
e2e_text "<(ab"
e2e_wait_for "(5 ,1  )"

row=$(e2e_row 1)
e2e_expect_eq "${row:0:4}" "<(ab" "the typed text"
e2e_expect_eq "${row:76:4}" "ba)>" "its mirror"
echo "PASS"

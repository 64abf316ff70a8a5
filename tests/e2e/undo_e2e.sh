#!/usr/bin/env bash
# Type a word, clear the image with Alt-C and Y, and bring the word back with Ctrl-Z;
# Ctrl-Y clears it again.
source "$(dirname "$0")/lib.sh"

e2e_start "$1"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Set:1"

e2e_text "ARTWORK"
e2e_wait_for "(8 ,1  )"
e2e_keys M-c
e2e_wait_for "Do you want to CLEAR memory and start over?"
e2e_keys y
e2e_wait_gone "ARTWORK"

e2e_keys C-z
e2e_wait_for "ARTWORK"
e2e_expect_eq "$(e2e_row 1)" "ARTWORK" "the text brought back by Ctrl-Z"
e2e_keys C-y
e2e_wait_gone "ARTWORK"
echo "PASS"

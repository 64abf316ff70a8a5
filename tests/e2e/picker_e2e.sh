#!/usr/bin/env bash
# The file picker: typed folders are entered, the highlighted file's whole name and size
# show, and the next Alt-L opens in the folder of the file loaded.
source "$(dirname "$0")/lib.sh"

e2e_start "$1"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Set:1"
mkdir -p "$E2E_DIR/art/sub"
name="x0-defcon25-a-rather-long-name.ans"
printf 'PIECE\r\n' > "$E2E_DIR/art/sub/$name"

e2e_keys M-l
e2e_wait_for "Select from List Above"
e2e_text "art/sub"
e2e_keys Enter
e2e_wait_for "x0-defcon25"
e2e_keys Down
e2e_wait_for "art/sub/$name"
e2e_wait_for "7 bytes"
e2e_keys Enter
e2e_wait_for "loaded."
e2e_expect_eq "$(e2e_row 1)" "PIECE" "the loaded piece"

e2e_keys M-l
e2e_wait_for "Select from List Above"
e2e_wait_for "x0-defcon25"
e2e_expect_contains "$(e2e_row 23)" "art/sub" "the picker opened in the folder of the last load"
e2e_keys Escape
e2e_wait_for "Loading Process Aborted."
echo "PASS"

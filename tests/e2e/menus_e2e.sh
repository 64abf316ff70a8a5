#!/usr/bin/env bash
# The pull-down menus (Screen -> Insert Line), the MCI listing typing a code, and a shell
# that exits at once and the three help pages, each leaving the image as the user expects.
source "$(dirname "$0")/lib.sh"

shell_dir="$(mktemp -d)"
trap 'rm -rf "$shell_dir"; e2e_cleanup || exit 1' EXIT
printf '#!/bin/sh\nexit 0\n' > "$shell_dir/quick-shell"
chmod +x "$shell_dir/quick-shell"
export COMSPEC="$shell_dir/quick-shell"

e2e_start "$1"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Set:1"

e2e_text "X"
e2e_wait_for "(2 ,1  )"
e2e_keys Escape
e2e_wait_for "Files"
e2e_keys Right Right
e2e_wait_for "Insert Line"
e2e_keys Down Enter
e2e_wait_gone "Insert Line"
e2e_expect_eq "$(e2e_row 1)" "" "row 1 after Insert Line"
e2e_expect_eq "$(e2e_row 2)" "X" "row 2 after Insert Line"

e2e_keys Down
e2e_wait_for "(2 ,2  )"
e2e_keys M-q
e2e_wait_for "to Select Code"
e2e_keys Down Enter
e2e_wait_gone "to Select Code"
e2e_expect_eq "$(e2e_row 2)" "X|UN" "the code typed at the cursor"

e2e_keys M-j
e2e_wait_for "Set:1"
e2e_expect_eq "$(e2e_row 2)" "X|UN" "the image after the shell"

# The help pages: a key turns each page, the third lists Ctrl-S, Esc leaves it.
e2e_keys M-h
e2e_wait_for "Page 1 of 3"
e2e_keys Enter
e2e_wait_for "Page 2 of 3"
e2e_keys Space
e2e_wait_for "Page 3 of 3"
e2e_expect_eq "$(e2e_row 4)" "   CTRL-S - Save Again" "the third page"
e2e_keys Escape
e2e_wait_gone "Page 3 of 3"
e2e_expect_eq "$(e2e_row 2)" "X|UN" "the image after the help pages"
echo "PASS"

#!/usr/bin/env bash
# A picture whose rows reach column 80, saved as ANSI, shows as the editor showed it when
# `cat` writes the file to a terminal that waits at its last column (tmux, 80 columns).
source "$(dirname "$0")/lib.sh"

row() { printf '%s' "$1" | head -c 80; }
digits="$(printf '0123456789%.0s' {1..8})"
letters="$(printf 'ABCDEFGHIJKLMNOPQRSTUVWXYZ%.0s' {1..4})"
picture="$(mktemp "${TMPDIR:-/tmp}/vantorel-full-XXXXXX.asc")"
trap 'rm -f "$picture"; e2e_cleanup || exit 1' EXIT
{
  printf '|07%s\r\n' "$(row "$digits")"
  printf '|17|14%s|16\r\n' "$(row "$letters")"
  printf '\r\n'
  printf '|12%s\r\n' "$(row "x$letters")"
  printf '|10short row\r\n'
} > "$picture"

e2e_start "$1" "$picture"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Set:1"
shown="$(e2e_screen | sed -n '1,6p')"
e2e_expect_contains "$shown" "short row" "the loaded picture"

e2e_keys M-s
e2e_wait_for "Save Screen in what format?"
e2e_keys a
e2e_wait_for "Add 'Clear Screen' to top of Screen?"
e2e_keys n
e2e_wait_for "Move Cursor to Current Location at End of File?"
e2e_keys n
e2e_wait_for "Enter Filename to save it as"
e2e_text "full"
e2e_keys Enter
e2e_wait_for "full.ans saved using 5 line<s>"

e2e_tmux new-window -d -t e2e:1 "cd $(printf '%q' "$E2E_DIR") && cat full.ans; exec sleep 600"
E2E_TARGET="e2e:1.0"
e2e_wait_for "short row"
e2e_expect_eq "$(e2e_screen | sed -n '1,6p')" "$shown" "the rows cat shows"
echo "PASS"

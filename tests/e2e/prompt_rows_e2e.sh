#!/usr/bin/env bash
# Prompts keep to their rows at 80 x 25 and 132 x 50: the file name line shortens a long
# folder from its left, and Export PNG's name question leaves nothing of the status line.
source "$(dirname "$0")/lib.sh"

art="$(mktemp -d)"
trap 'e2e_cleanup; rm -rf "$art"' EXIT
folder="$art/$(printf 'f%.0s' $(seq 1 150))"
mkdir -p "$folder"
printf 'ART\r\n' > "$folder/logo.ans"

for size in 80x25 132x50; do
  cols="${size%x*}" rows="${size#*x}"
  E2E_SIZE="$size" e2e_start "$1" "$folder/logo.ans"
  e2e_wait_for "v1.121"
  e2e_keys F11
  e2e_wait_for "Set:1"
  e2e_keys Down
  e2e_wait_for "Current File"
  line="$(e2e_row $((rows - 1)))"
  e2e_expect_eq "${#line}" "$((cols - 1))" "the file name line ends before the last column ($size)"
  e2e_expect_contains "$line" "»" "the folder shortened ($size)"
  e2e_expect_contains "$line" "/logo.ans" "the name kept whole ($size)"

  e2e_keys Escape
  e2e_wait_for "Files"
  e2e_keys e
  e2e_wait_for "Enter Filename to save it as"
  e2e_expect_eq "$(e2e_row "$rows" | sed 's/ *$//')" ":" "the status line's row holds the answer alone ($size)"
  e2e_keys Escape
done
echo "PASS"

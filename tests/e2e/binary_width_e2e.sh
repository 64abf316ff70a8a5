#!/usr/bin/env bash
# A Binary file whose SAUCE record gives its width (40 columns) loads at once; one without
# a record asks, and Esc there cancels the load.
source "$(dirname "$0")/lib.sh"

e2e_start "$1"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Set:1"
cells() { for _ in $(seq 1 "$2"); do printf '%s\007' "$1"; done; }
{
  cells A 40
  cells B 40
  printf '\032SAUCE00%75s20270102\000\000\000\000\005\024' ''
  printf '\000%.0s' $(seq 1 32)
} > "$E2E_DIR/narrow.bin"
{ cells C 40; cells D 40; } > "$E2E_DIR/plain.bin"
[ "$(stat -c %s "$E2E_DIR/narrow.bin")" = 289 ] || e2e_fail "the fixture is not 160 + 129 bytes"

e2e_keys M-l
e2e_wait_for "Select from List Above"
e2e_text "narrow.bin"
e2e_keys Enter
e2e_wait_for "narrow.bin loaded."
e2e_expect_eq "$(e2e_row 1)" "$(printf 'A%.0s' $(seq 1 40))" "row 1 at the record's width"
e2e_expect_eq "$(e2e_row 2)" "$(printf 'B%.0s' $(seq 1 40))" "row 2 at the record's width"

e2e_keys M-l
e2e_wait_for "Select from List Above"
e2e_text "plain.bin"
e2e_keys Enter
e2e_wait_for "Enter Block Size (Default is 80)"
e2e_keys Escape
e2e_wait_for "Loading Process Aborted."
e2e_expect_eq "$(e2e_row 1)" "$(printf 'A%.0s' $(seq 1 40))" "the edited image kept"
echo "PASS"

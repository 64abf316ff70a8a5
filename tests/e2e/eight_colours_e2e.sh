#!/usr/bin/env bash
# On 8-colour terminals (TERM=xterm, linux, screen) a Binary file with all 256 attributes
# shows grey and white on grey as such, bright foregrounds in bold; the file's cells are
# dots but for grey on grey ("g") and white on grey ("w").
source "$(dirname "$0")/lib.sh"

attrs_dir="$(mktemp -d "${TMPDIR:-/tmp}/vantorel-attrs-XXXXXX")"
attrs="$attrs_dir/ATTRS.BIN"
trap 'rm -rf "$attrs_dir"; e2e_cleanup || exit 1' EXIT
for a in $(seq 0 255); do
  char=2e
  [ "$a" = 119 ] && char=67  # 0x77
  [ "$a" = 127 ] && char=77  # 0x7F
  printf "\\x$char\\x$(printf %02x "$a")"
done > "$attrs"

# Row 2 holds the attributes 0x50..0x9F: the grey backgrounds, then blink on black.
on_grey=$'\e[0m\e[30m\e[47m.\e[34m.\e[32m.\e[36m.\e[31m.\e[35m.\e[33m.\e[37mg'
on_grey+=$'\e[1m\e[30m.\e[34m.\e[32m.\e[36m.\e[31m.\e[35m.\e[33m.\e[37mw\e[0;5m\e[30m\e[40m.'
for term in xterm linux screen; do
  E2E_TERM=$term e2e_start "$1" "$attrs"
  e2e_wait_for "Block Size"
  e2e_keys Enter
  e2e_wait_for "Set:1"
  e2e_expect_contains "$(e2e_row 2 -e)" "$on_grey" "TERM=$term"
done
echo "PASS"

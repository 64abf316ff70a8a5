#!/usr/bin/env bash
# An XBin picture with a palette of its own: a 256-colour terminal shows its colours as the
# nearest entries, in the editor and in the viewer (Alt-V), which gives the editor's colours
# back on leaving; one of 8 colours shows its own and says so.
source "$(dirname "$0")/lib.sh"

picture="$(mktemp -d "${TMPDIR:-/tmp}/vantorel-xbpal-XXXXXX")"
trap 'rm -rf "$picture"; e2e_cleanup' EXIT
# 4 x 1 cells: light red blocks and the text "PAL"; the palette has colour 12 pure green.
{
  printf 'XBIN\032\004\000\001\000\020\001'
  printf '\000\000\000\000\000\052\000\052\000\000\052\052\052\000\000\052\000\052\052\025\000'
  printf '\052\052\052\025\025\025\025\025\077\025\077\025\025\077\077\000\077\000\077\025\077'
  printf '\077\077\025\077\077\077'
  printf '\333\014P\014A\014L\014'
} >"$picture/own.xb"

e2e_start "$1" --no-mouse "$picture/own.xb"
e2e_wait_for "PAL"
e2e_expect_contains "$(e2e_screen -e | sed -n 1p)" "38;5;46m" "colour 12 as the nearest of 256 to pure green"
e2e_expect_contains "$(e2e_screen | sed -n 1p)" "█PAL" "the picture"

# Viewed beside an ANSI picture of light red text in the VGA colours.
printf '\e[1;31mRED\r\n' >"$picture/red.ans"
e2e_start "$1" --no-mouse "$picture/red.ans"
e2e_wait_for "RED"
e2e_expect_contains "$(e2e_screen -e | sed -n 1p)" "38;5;203m" "VGA light red"
e2e_keys M-v
e2e_wait_for "Select from List Above"
e2e_text "$picture/own.xb"
e2e_keys Enter
e2e_wait_for "Rows 1-1 of 1"
e2e_expect_contains "$(e2e_screen -e | sed -n 1p)" "38;5;46m" "the viewed picture's colour 12"
e2e_keys Escape
e2e_wait_for "RED"
e2e_wait_gone "PAL"
e2e_expect_contains "$(e2e_screen -e | sed -n 1p)" "38;5;203m" "VGA light red again"

E2E_TERM=xterm e2e_start "$1" --no-mouse "$picture/own.xb"
e2e_wait_for "PAL"
e2e_wait_for "This terminal shows its own 16 colours, not the picture's palette."
echo "PASS"

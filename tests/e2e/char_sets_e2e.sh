#!/usr/bin/env bash
# Alt-digits and Alt-, / Alt-. choose character sets with keys that desktops leave alone:
# Alt-2 then Alt-M draws double lines.
source "$(dirname "$0")/lib.sh"

e2e_start "$1"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Set:1"

e2e_keys M-2
e2e_wait_for "Set:2"
e2e_keys Right Down M-m
e2e_wait_for "Draw"
e2e_keys Right Right Down Down Left Left Up Up
e2e_wait_for "(2 ,2  )"
e2e_expect_eq "$(e2e_row 2)" " ╔═╗" "top of the box, closed where it started"
e2e_expect_eq "$(e2e_row 3)" " ║ ║" "sides of the box"
e2e_expect_eq "$(e2e_row 4)" " ╚═╝" "bottom of the box"

e2e_keys M-m M-0
e2e_wait_for "Set:10"
e2e_keys M-.
e2e_wait_for "Set:11"
e2e_keys M-, M-, M-9 M-,
e2e_wait_for "Set:8"
echo "PASS"

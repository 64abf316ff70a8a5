#!/usr/bin/env bash
# Unsaved changes survive the end: SIGINT (as SIGTERM) with a file loaded writes NAME.save.bin beside it,
# SAUCE record included, and says where once the terminal is back; a killed pane (a
# hang-up) leaves vantorel.save.bin in the working directory; an unmodified session leaves
# no file.
source "$(dirname "$0")/lib.sh"

ART="$(mktemp -d "${TMPDIR:-/tmp}/vantorel-art-XXXXXX")"
trap 'rm -rf "$ART"; e2e_cleanup || exit 1' EXIT

# A byte of a file at `offset`, in hexadecimal.
byte_at() { od -An -tx1 -j "$2" -N 1 "$1" | tr -d ' \n'; }

# Waits until the program with process id $1 is gone.
program_gone() { ! kill -0 "$1" 2>/dev/null; }

# PIC.ANS: "AB" and a SAUCE record titled "Night".
{
  printf 'AB\x1aSAUCE00%-35s%-20s%-20s%-8s' Night ann "" 19960704
  printf '\x00\x00\x00\x00\x01\x01\x50\x00\x01\x00\x00\x00\x00\x00\x00\x00%-22s' ""
} >"$ART/PIC.ANS"
original="$(md5sum <"$ART/PIC.ANS")"

e2e_start "$1" "$ART/PIC.ANS"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Set:1"
e2e_expect_eq "$(e2e_row 1 | cut -c1-2)" "AB" "the loaded image"
e2e_text "X"
e2e_wait_for "(2 ,1  )"
kill -INT "$(e2e_program_pid)"
e2e_expect_eq "$(e2e_wait_exit)" "130" "exit code after SIGINT"
saved="$ART/PIC.save.bin"
e2e_wait_for "vantorel: unsaved changes written to"
e2e_expect_contains "$(e2e_screen -J)" "vantorel: unsaved changes written to $saved" "the report"
e2e_wait_gone "Set:1" 2
[ -f "$saved" ] || e2e_fail "no PIC.save.bin beside PIC.ANS: $(ls "$ART")"
e2e_expect_eq "$(stat -c %s "$saved")" "$((160 + 1 + 128))" "one row, the byte 26 and a record"
e2e_expect_eq "$(byte_at "$saved" 0)$(byte_at "$saved" 2)" "5842" "the typed X, then B"
e2e_expect_eq "$(dd if="$saved" bs=1 skip=161 count=12 2>/dev/null)" "SAUCE00Night" \
  "the image's record"
e2e_expect_eq "$(md5sum <"$ART/PIC.ANS")" "$original" "PIC.ANS itself"

# A killed pane hangs up on the program: the image goes to the working directory.
e2e_start "$1"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Set:1"
e2e_text "HI"
e2e_wait_for "(3 ,1  )"
pid="$(e2e_program_pid)"
saved="$E2E_DIR/vantorel.save.bin"
e2e_tmux kill-pane -t "$E2E_TARGET"
e2e_poll 5 "the program did not end after the hang-up" program_gone "$pid"
[ -f "$saved" ] || e2e_fail "no vantorel.save.bin after the hang-up: $(ls "$E2E_DIR")"
e2e_expect_eq "$(stat -c %s "$saved")" "160" "one row of cells, no record"
e2e_expect_eq "$(byte_at "$saved" 0)$(byte_at "$saved" 2)$(byte_at "$saved" 4)" "484920" \
  "the typed HI"

# Nothing changed: a hang-up ends the program and leaves no file.
e2e_start "$1"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Set:1"
kill -HUP "$(e2e_program_pid)"
e2e_expect_eq "$(e2e_wait_exit)" "129" "exit code after a hang-up"
e2e_hides "unsaved changes" || e2e_fail "a rescue was reported"
[ -z "$(find "$E2E_DIR" -name '*.save.*')" ] || e2e_fail "an unmodified session left a file"
echo "PASS"

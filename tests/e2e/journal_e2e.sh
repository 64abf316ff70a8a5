#!/usr/bin/env bash
# kill -9 loses nothing: the autosave journal of a modified picture is offered at the next
# start and brings the picture back exactly, name and unsaved state included.
source "$(dirname "$0")/lib.sh"

STATE="$(mktemp -d "${TMPDIR:-/tmp}/vantorel-state-XXXXXX")"
trap 'rm -rf "$STATE"; e2e_cleanup || exit 1' EXIT
export E2E_STATE_HOME="$STATE"

e2e_start "$1"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Set:1"
e2e_text "KILLED"
e2e_keys Enter
e2e_text "NINE"
e2e_wait_for "(5 ,2  )"
picture="$(e2e_screen -e | sed -n 1,2p)"
journal_written() { ls "$STATE"/vantorel/untitled.*.journal >/dev/null 2>&1; }
e2e_poll 10 "no journal in $STATE/vantorel" journal_written
# The last key's change is in (a journal is written at most every 5 s).
sleep 6
kill -KILL "$(e2e_program_pid)"
e2e_wait_exit 5 >/dev/null

e2e_start "$1"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Restore? (Y/N/D) : Yes"
e2e_expect_contains "$(e2e_row 24)" "(untitled)" "the journal's name"
e2e_keys y
e2e_wait_for "Set:1"
e2e_expect_eq "$(e2e_screen -e | sed -n 1,2p)" "$picture" "the picture"
# Unsaved: the exit asks to save it.
e2e_keys M-x
e2e_wait_for "has not been saved"
echo "PASS"

#!/usr/bin/env bash
# Unknown sequences, a window too small and back, a hang-up and an input that ends: the
# program neither crashes nor spins, and gives the terminal back when it goes.
source "$(dirname "$0")/lib.sh"

e2e_start "$1"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Set:1"

# Unknown and malformed sequences, invalid UTF-8, an empty paste, then Insert: only Insert
# may act.
e2e_bytes 1b 5b 39 39 7e  1b 5b 3c 30 3b 31 3b 31 4d  1b 5b 31 3b 32 3b 33 3b 34 3b 35 3b 36 41
e2e_bytes ff fe 80  1b 4f 45  1b 5b 3f 31 3b 32 63  1b 5b 32 30 30 7e 1b 5b 32 30 31 7e
e2e_keys IC
e2e_wait_for "Ins      Set:1"
e2e_expect_eq "$(e2e_row 25 | cut -c1-8)" "(1 ,1  )" "cursor after the bad input"

# Too small: a one-line request and nothing else; keys typed meanwhile are dropped.
e2e_tmux resize-window -t e2e -x 20 -y 5
e2e_wait_for "Please enlarge the w"
[ -z "$(e2e_screen | sed -n '2,5p' | tr -d ' \n')" ] || e2e_fail "more than the request shown"
e2e_keys IC
sleep 0.2
e2e_tmux resize-window -t e2e -x 80 -y 25
e2e_wait_for "Set:1"
e2e_wait_for "Ins      Set:1"
e2e_expect_contains "$(e2e_row 24)" "Current File : None" "file-name line after the resize"

# Idle means asleep: well under a tenth of the CPU over a second.
pid="$(e2e_program_pid)"
[ -n "$pid" ] || e2e_fail "no program process"
before="$(e2e_cpu_ticks "$pid")"
sleep 1
used=$(($(e2e_cpu_ticks "$pid") - before))
[ "$used" -le 10 ] || e2e_fail "busy while idle: $used ticks in a second"

# Still working: Insert off again.
e2e_keys IC
e2e_wait_gone "Ins      Set:1"

# A hang-up (the connection dropped) restores the terminal and ends the program.
kill -HUP "$pid"
code="$(e2e_wait_exit)"
[ "$code" -ne 0 ] || e2e_fail "a hang-up reported success"
e2e_wait_gone "Set:1" 2

# An input that ends at once: the program ends cleanly instead of waiting or spinning.
E2E_STDIN=/dev/null e2e_start "$1"
e2e_expect_eq "$(e2e_wait_exit 5)" "0" "exit code at the end of input"
[ -z "$(e2e_screen | tr -d ' \n')" ] || e2e_fail "the editor screen is still shown"
echo "PASS"

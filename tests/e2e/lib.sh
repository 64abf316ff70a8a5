# Shared harness for the end-to-end tests: runs the real binary in a private tmux server
# (its own socket, no configuration file, an 80 x 25 window unless E2E_SIZE says otherwise,
# no status line, no escape delay) from a fresh directory, types keys as a person would and reads the screen back.
# Every wait is bounded; the server and the directory go away when the script ends.
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_start path/to/vantorel [arguments]   # E2E_STDIN=/dev/null to cut its input off;
#                                            # E2E_IN_PLACE=1 runs it where it is installed;
#                                            # E2E_TERM for another TERM than xterm-256color;
#                                            # E2E_STATE_HOME for a state folder that outlives it
#   e2e_wait_for "text" [seconds]            # until the pane shows the text
#   e2e_keys Enter M-x ...                   # tmux key names; e2e_text types literally
#   e2e_row 25 [-e]                          # one row, -e with its colour sequences
#   "$(e2e_fg 14)$(e2e_bg 1)"                # how -e shows PC colours (256-colour VGA)
#   e2e_resize 132 50                        # the window's new width and height
#   e2e_wait_exit [seconds]                  # prints the program's exit code

set -u
export LC_ALL=C.UTF-8

E2E_SOCKET="vantorel-e2e-$$"
E2E_DIR=""
E2E_STATE=""
E2E_WATCHDOG=""
E2E_LIFETIME=90  # seconds; the server goes then even if this script was killed
E2E_TARGET="e2e:0.0"

e2e_tmux() { tmux -u -L "$E2E_SOCKET" -f /dev/null "$@"; }

# True while process $1 runs (a zombie no longer does).
e2e_running() {
  local state
  state="$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)" && [ -n "$state" ] && [ "$state" != Z ]
}

# Ends the tmux server, then waits for the program in its pane to end of the hang-up; one that
# still runs 5 s later is killed by its process id and reported.
e2e_end_server() {
  local pid waited=0
  pid="$(e2e_program_pid 2>/dev/null)"
  e2e_tmux kill-server 2>/dev/null
  [ -n "$pid" ] || return 0
  while e2e_running "$pid"; do
    sleep 0.05
    waited=$((waited + 1))
    if [ "$waited" -ge 100 ]; then
      echo "FAIL: the program (pid $pid) still ran 5 s after its terminal went" >&2
      kill -KILL "$pid" 2>/dev/null
      return 1
    fi
  done
  return 0
}

# Returns 1 when a program had to be killed.
e2e_cleanup() {
  local status=0
  e2e_end_server || status=1
  if [ -n "$E2E_WATCHDOG" ]; then
    pkill -P "$E2E_WATCHDOG" 2>/dev/null
    kill "$E2E_WATCHDOG" 2>/dev/null
  fi
  [ -n "$E2E_DIR" ] && rm -rf "$E2E_DIR"
  [ -n "$E2E_STATE" ] && rm -rf "$E2E_STATE"
  return "$status"
}
trap 'e2e_cleanup || exit 1' EXIT
trap 'exit 1' INT TERM HUP

e2e_fail() {
  echo "FAIL: $*" >&2
  if [ -n "$E2E_DIR" ]; then
    echo "--- screen ---" >&2
    e2e_tmux capture-pane -p -t "$E2E_TARGET" >&2 2>/dev/null
  fi
  exit 1
}

e2e_start() {
  local binary="$1"
  shift
  [ -x "$binary" ] || e2e_fail "no program at $binary"
  command -v tmux >/dev/null || e2e_fail "tmux is not installed"
  e2e_end_server || e2e_fail "the last program did not end"
  [ -n "$E2E_DIR" ] && rm -rf "$E2E_DIR"
  E2E_DIR="$(mktemp -d "${TMPDIR:-/tmp}/vantorel-e2e-XXXXXX")"
  # The autosave journal's folder: outside the working directory, whose listing tests read.
  [ -n "$E2E_STATE" ] && rm -rf "$E2E_STATE"
  E2E_STATE="$(mktemp -d "${TMPDIR:-/tmp}/vantorel-state-XXXXXX")"
  local program args="" input=""
  if [ -n "${E2E_IN_PLACE:-}" ]; then
    program="$(cd "$(dirname "$binary")" && pwd)/$(basename "$binary")"
  else
    cp "$binary" "$E2E_DIR/"
    cp "$(dirname "$binary")"/*.MCI "$E2E_DIR/" 2>/dev/null
    program="./$(basename "$binary")"
  fi
  for arg in "$@"; do args+=" $(printf '%q' "$arg")"; done
  [ -n "${E2E_STDIN:-}" ] && input=" < $(printf '%q' "$E2E_STDIN")"
  # The shell stays (sleeping) after the program so the screen it leaves can be read. The
  # user's settings and listings folders are the test's own.
  local command="cd $(printf '%q' "$E2E_DIR") && env -u COLORTERM TERM=${E2E_TERM:-xterm-256color} LANG=C.UTF-8 \
XDG_CONFIG_HOME=$(printf '%q' "$E2E_DIR/config") XDG_DATA_HOME=$(printf '%q' "$E2E_DIR/data") \
XDG_STATE_HOME=$(printf '%q' "${E2E_STATE_HOME:-$E2E_STATE}") \
$(printf '%q' "$program")$args$input; echo \$? > exit_code; exec sleep 600"
  local size="${E2E_SIZE:-80x25}"
  e2e_tmux start-server \; set -g status off \; set -g escape-time 0 \; \
    set -g default-size "$size" \; new-session -d -s e2e -x "${size%x*}" -y "${size#*x}" \
    "$command" ||
    e2e_fail "cannot start tmux"
  if [ -z "$E2E_WATCHDOG" ]; then
    (sleep "$E2E_LIFETIME"; e2e_tmux kill-server) >/dev/null 2>&1 &
    E2E_WATCHDOG=$!
  fi
}

e2e_resize() { e2e_tmux resize-window -t e2e -x "$1" -y "$2"; }
# The 256-colour palette entries the editor shows the PC colours 0..15 with, and the
# sequences tmux writes for them as foreground and background.
E2E_VGA_IN_256=(16 19 34 37 124 127 130 248 240 63 83 87 203 207 227 231)
e2e_fg() { printf '\e[38;5;%dm' "${E2E_VGA_IN_256[$1]}"; }
e2e_bg() { printf '\e[48;5;%dm' "${E2E_VGA_IN_256[$1]}"; }

e2e_keys() { e2e_tmux send-keys -t "$E2E_TARGET" "$@"; }
e2e_text() { e2e_tmux send-keys -t "$E2E_TARGET" -l "$1"; }
# Raw bytes, as hexadecimal numbers: e2e_bytes 1b 5b 41
e2e_bytes() { e2e_tmux send-keys -t "$E2E_TARGET" -H "$@"; }

e2e_screen() { e2e_tmux capture-pane -p -t "$E2E_TARGET" "$@"; }
e2e_row() {
  local row="$1"
  shift
  e2e_screen "$@" | sed -n "${row}p"
}

# Polls `condition...` every 50 ms until it succeeds; fails with `message` after `limit`s.
e2e_poll() {
  local limit="$1" message="$2" waited=0
  shift 2
  until "$@"; do
    sleep 0.05
    waited=$((waited + 1))
    [ "$waited" -ge $((limit * 20)) ] && e2e_fail "$message"
  done
  return 0
}

e2e_shows() { e2e_screen | grep -qF -- "$1"; }
e2e_hides() { ! e2e_shows "$1"; }
e2e_exited() { [ -s "$E2E_DIR/exit_code" ]; }

e2e_wait_for() {
  e2e_poll "${2:-5}" "\"$1\" did not appear within ${2:-5}s" e2e_shows "$1"
}

e2e_wait_gone() {
  e2e_poll "${2:-5}" "\"$1\" still shown after ${2:-5}s" e2e_hides "$1"
}

e2e_wait_exit() {
  e2e_poll "${1:-5}" "the program did not end within ${1:-5}s" e2e_exited
  cat "$E2E_DIR/exit_code"
}

# The process id of the program itself (the child of the pane's shell).
e2e_program_pid() {
  local shell
  shell="$(e2e_tmux display-message -p -t "$E2E_TARGET" '#{pane_pid}')"
  pgrep -P "$shell" | head -n 1
}

# CPU time (clock ticks) the process has used so far.
e2e_cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

e2e_expect_eq() {
  [ "$1" == "$2" ] || e2e_fail "$3: expected [$2], got [$1]"
}
e2e_expect_contains() {
  [[ "$1" == *"$2"* ]] || e2e_fail "$3: [$2] not found in [$1]"
}

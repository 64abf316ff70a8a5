#!/usr/bin/env bash
# The bash completion, sourced into plain bash and called as bash calls it: COMP_WORDS and
# COMP_CWORD set, the answer read from COMPREPLY.
# Usage: completion_test.sh PROGRAM COMPLETION_FILE
set -uo pipefail
program="$(realpath "$1")" completion="$(realpath "$2")"
work="$(mktemp -d "${TMPDIR:-/tmp}/vantorel-completion-XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir "$work/sub"
touch "$work/art.bin" "$work/a logo.ans" "$work/-odd.ans"
cd "$work" || exit 1

# A shell with nothing but the completion, on PATH the program's folder (or search_path).
# Prints each word of COMPREPLY on a line of its own for: WORD... (the last one is completed).
search_path="$(dirname "$program"):$PATH"
complete_words() {
  PATH="$search_path" bash --norc --noprofile -c '
    source "$1" || exit 1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _vantorel vantorel "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    ((${#COMPREPLY[@]} == 0)) || printf "%s\n" "${COMPREPLY[@]}"' completion "$completion" "$@"
}

failures=0
expect() {  # "expected|words" WORD...
  local expected=$1 got
  shift
  got="$(complete_words "$@" | sort | tr '\n' '|')"
  expected="$(tr '|' '\n' <<<"$expected" | sed '/^$/d' | sort | tr '\n' '|')"
  if [ "$got" != "$expected" ]; then
    echo "FAIL: completing [$*]: expected [$expected], got [$got]"
    failures=$((failures + 1))
  fi
}

expect "--format|--font|--font-text|--font-index" vantorel --f
expect "--no-mouse" vantorel art.bin --no
expect "ans|asc|bin|txt|utf8|xb" vantorel --convert --format ""
expect "ans|asc" vantorel --convert --to a
expect "bin" vantorel --format = b # --format=b, split at "=" as bash does
expect "ans|asc|bin|txt|utf8|xb" vantorel --to =
expect "topaz|topaz+|topaz500|topaz500+" vantorel --png --font top
expect "8|9" vantorel --bits ""
expect "" vantorel --width ""
expect "" vantorel --font-text f.tdf --font-index ""
expect "art.bin" vantorel --font-text ar
expect "" vantorel --zzz
expect "art.bin" vantorel ar
expect "a logo.ans|art.bin" vantorel --png a
expect "sub" vantorel su
expect "-odd.ans" vantorel -- -o # after -- every word is a file

# Every option of --help is offered, and "--".
options="$("$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u | tr '\n' '|')"
[ -n "$options" ] || { echo "FAIL: no options in --help"; failures=$((failures + 1)); }
expect "$options--" vantorel -

# The program the command line names, when it is not on PATH; without one, file names only.
search_path=/usr/bin:/bin
expect "--help" "$program" --he
expect "" vantorel --he

# Sourcing registers the function for the command.
registered="$(bash --norc --noprofile -c 'source "$1"; complete -p vantorel' _ "$completion")"
if [ "$registered" != "complete -F _vantorel vantorel" ]; then
  echo "FAIL: registered as [$registered]"
  failures=$((failures + 1))
fi

[ "$failures" = 0 ] && echo "PASS"
[ "$failures" = 0 ]

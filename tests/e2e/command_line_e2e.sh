#!/usr/bin/env bash
# The program as a command: --help and --version, usage errors, and --convert and --png
# with no terminal at all (no TERM, no tty on any standard stream).
set -u
program="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
corpus="${VANTOREL_CORPUS_DIR:-}"  # set by the test's definition
work="$(mktemp -d "${TMPDIR:-/tmp}/vantorel-cli-XXXXXX")"
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Runs the program without a terminal; its exit code in $rc, its output in out and err.
run() {
  env -u TERM timeout 20 "$program" "$@" </dev/null >out 2>err
  rc=$?
}
expect_rc() { [ "$rc" = "$1" ] || fail "$2: exit code $rc, not $1 ($(cat err))"; }

run --help
expect_rc 0 "--help"
grep -q '^Usage: vantorel \[OPTION\]... \[FILE\]' out || fail "--help prints the usage"
grep -q -- '--convert' out || fail "--help names --convert"
[ -s err ] && fail "--help writes nothing to standard error"
run -h
expect_rc 0 "-h"
run --version
expect_rc 0 "--version"
[ "$(cat out)" = "vantorel 1.121" ] || fail "--version prints [$(cat out)]"
run -V
expect_rc 0 "-V"

run --frobnicate
expect_rc 2 "an unknown option"
grep -q "^vantorel: unknown option '--frobnicate'" err || fail "the unknown option is named"
[ -s out ] && fail "a usage error writes nothing to standard output"
run one.ans two.ans
expect_rc 2 "two files to edit"
run --convert only.ans
expect_rc 2 "--convert with one operand"

# A Binary picture of 4 columns and 2 rows, with a SAUCE record: width 4 and the iCE flag.
cells='\333\014 \020 \340\333\012 \007 \007\333\017 \040'
sauce() {
  printf '\032SAUCE00%-35s%-20s%-20s20260101\020\000\000\000\005\002' '' '' ''
  printf '\000\000\000\000\000\000\000\000\000\001'
  printf '\000%.0s' $(seq 22)
}
{ printf "$cells"; sauce; } >tiny.bin
[ "$(wc -c <tiny.bin)" = 145 ] || fail "the test picture is 16 bytes and a record"

run --png tiny.bin tiny.png
expect_rc 0 "--png"
# The picture keeps its 4 columns.
[ "$(identify -format '%w x %h' tiny.png)" = "32 x 32" ] || fail "tiny.png is $(identify -format '%w x %h' tiny.png)"
# The colour in the middle of a cell, column x and row y counted from 1.
colour() {
  convert tiny.png -crop "1x1+$((($1 - 1) * 8 + 4))+$((($2 - 1) * 16 + 8))" -depth 8 txt:- |
    grep -o '#[0-9A-F]\{6\}' | head -n 1
}
check() { [ "$(colour "$1" "$2")" = "$3" ] || fail "cell $1,$2 is $(colour "$1" "$2"), not $3 ($4)"; }
check 1 1 "#FF5555" "a light red block"
check 2 1 "#0000AA" "a blue background"
check 3 1 "#FFFF55" "background 14 in iCE mode"
check 4 1 "#55FF55" "a light green block"
check 1 2 "#000000" "a blank cell"
check 3 2 "#FFFFFF" "a white block"
check 4 2 "#00AA00" "a green background"
run --png --bits 9 tiny.bin wide.png
expect_rc 0 "--png --bits 9"
[ "$(identify -format '%w' wide.png)" = 36 ] || fail "nine pixels a column"

run --png missing.bin x.png
expect_rc 1 "--png of a missing file"
grep -qx "vantorel: missing.bin: File Not Found." err || fail "the reason: $(cat err)"
[ -e x.png ] && fail "no picture for a missing file"

# Conversion: one file to another, then several beside themselves.
printf '\033[1;33mHello\r\n\033[44mWorld' >hello.ans
run --convert hello.ans hello.bin
expect_rc 0 "--convert"
[ "$(head -c 2 hello.bin | od -An -tx1 | tr -d ' ')" = "480e" ] || fail "a yellow H"
cp hello.ans again.ans
run --convert --to asc hello.ans again.ans
expect_rc 0 "--convert --to"
[ -s hello.asc ] && [ -s again.asc ] || fail "each file beside itself"
run --convert --to ans hello.ans
expect_rc 1 "converting a file onto itself"
grep -q "is the file to convert" err || fail "the reason: $(cat err)"
[ "$(cat hello.ans)" = "$(printf '\033[1;33mHello\r\n\033[44mWorld')" ] || fail "the file is kept"
cp hello.ans art.ans
run --png ART.ANS art.ans
expect_rc 1 "drawing a file onto itself by another case"
cmp -s hello.ans art.ans || fail "the input is kept"

# A name's escape sequence reaches standard error as text.
run --convert "$(printf 'x\033]0;PWNED\007.ans')" o.bin
expect_rc 1 "a missing file"
grep -q 'x\\x1b]0;PWNED\\x07.ans' err || fail "the name escaped: $(od -c err | head -3)"

# Three real pieces: pictures as wide as their images and as tall as the rows they use.
if [ -n "$corpus" ] && [ -d "$corpus" ]; then
  for piece in ans/LD-AF1.ANS ans/changelog.ans bin/goo-metroid.bin; do
    run --convert --format bin "$corpus/$piece" piece.bin
    expect_rc 0 "$piece to Binary"
    read -r width rows < <(tail -c 128 piece.bin | od -An -tu2 -j 96 -N 4)
    run --png "$corpus/$piece" piece.png
    expect_rc 0 "$piece to PNG"
    [ "$(identify -format '%w x %h' piece.png)" = "$((width * 8)) x $((rows * 16))" ] ||
      fail "$piece: $(identify -format '%w x %h' piece.png) for $width x $rows cells"
  done
elif [ -n "${CI:-}" ]; then
  fail "no corpus at $corpus under CI"
fi
echo "PASS"

#!/usr/bin/env bash
# A picture of code page 437 glyphs (blocks, lines, the smiley, the arrow, the house) in
# colour, converted to UTF-8 ANSI with 16 and with 24-bit colours, shows as the editor shows
# it when `cat` writes the file to a UTF-8 terminal.
source "$(dirname "$0")/lib.sh"

picture="$(mktemp -d "${TMPDIR:-/tmp}/vantorel-utf8-XXXXXX")"
trap 'rm -rf "$picture"; e2e_cleanup' EXIT
# An 80-column Binary picture: each row's text (octal escapes) in one attribute.
row() {  # attribute (octal), text
  local attr="$1" text i
  text="$(printf "$2")"
  for ((i = 0; i < 80; i++)); do
    if ((i < ${#text})); then printf '%s' "${text:i:1}"; else printf ' '; fi
    printf "\\$attr"
  done
}
export LC_ALL=C
{
  row 016 'ROW1 \333\333\262\261\260 \311\315\315\273 \001\002\033\030\177 end'
  row 034 '\272 Caf\202 \234 \344\340 \272'
  row 117 '\310\315\315\274 \004\005\006 ROW3'
} > "$picture/glyphs.bin"
"$1" --convert --to utf8 "$picture/glyphs.bin" || e2e_fail "the conversion failed"
"$1" --convert --format utf8 --colors 24bit "$picture/glyphs.bin" "$picture/true.ans" ||
  e2e_fail "the 24-bit conversion failed"
[ -s "$picture/glyphs.utf8.ans" ] || e2e_fail "no glyphs.utf8.ans beside the picture"
grep -q $'\e\\[38;2;' "$picture/true.ans" || e2e_fail "no 24-bit codes in true.ans"
unset LC_ALL

e2e_start "$1" --no-mouse "$picture/glyphs.bin"
e2e_wait_for "Enter Block Size"
e2e_keys Enter  # 80 columns, the default
e2e_wait_for "ROW3"
shown="$(e2e_screen | sed -n '1,3p')"
e2e_expect_contains "$shown" "ROW1 ██▓▒░ ╔══╗ ☺☻←↑⌂ end" "the editor shows the glyphs"

window=1
for file in glyphs.utf8.ans true.ans; do
  e2e_tmux new-window -d -t "e2e:$window" "cd $(printf '%q' "$picture") && cat $file; exec sleep 600"
  E2E_TARGET="e2e:$window.0"
  e2e_wait_for "ROW3"
  e2e_expect_eq "$(e2e_screen | sed -n '1,3p')" "$shown" "the rows cat shows of $file"
  window=$((window + 1))
done
# The 24-bit file's cells carry the VGA colours themselves: bright yellow, bright white on red.
colours="$(e2e_screen -e | sed -n '1,3p')"
e2e_expect_contains "$colours" "38;2;255;255;85" "bright yellow in 24 bits"
e2e_expect_contains "$colours" "48;2;170;0;0" "a red background in 24 bits"
echo "PASS"

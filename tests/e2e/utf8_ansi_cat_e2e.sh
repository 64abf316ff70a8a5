#!/usr/bin/env bash
# A picture of code page 437 glyphs (blocks, lines, the smiley, the arrow, the house) in
# colour, converted to UTF-8 ANSI with 16 and with 24-bit colours, shows as the editor shows
# it when `cat` writes the file to a UTF-8 terminal: each cell's glyph, foreground and
# background.
source "$(dirname "$0")/lib.sh"

picture="$(mktemp -d "${TMPDIR:-/tmp}/vantorel-utf8-XXXXXX")"
trap 'rm -rf "$picture"; e2e_cleanup' EXIT
infocmp xterm-direct >/dev/null 2>&1 || e2e_fail "no terminal description xterm-direct (ncurses-term)"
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

# Writes the cells of the picture's rows 1-3 as the pane shows them (glyph, foreground,
# background) to the file $1, once two readings 50 ms apart agree.
read_cells() {
  e2e_screen -e -N | perl "$(dirname "$0")/pane_cells.pl" 1 3 80 "${E2E_VGA_IN_256[*]}" >"$1"
}
same_cells_again() {
  cp "$1" "$1.last"
  sleep 0.05
  read_cells "$1" && cmp -s "$1" "$1.last"
}
cells_to() {
  read_cells "$1" || e2e_fail "the pane's cells cannot be read"
  e2e_poll 5 "the pane's cells did not settle" same_cells_again "$1"
}
# The same of `cat` of the file $2 in a window of its own.
cat_cells_to() {
  local E2E_TARGET="e2e:1.0"
  e2e_tmux new-window -d -t e2e:1 "cd $(printf '%q' "$picture") && cat $2; exec sleep 600"
  e2e_wait_for "ROW3"
  cells_to "$1"
}
# The editor on a terminal of 256 colours and on one of 24-bit colour, each beside `cat` of
# the file in those colours: the same cells, colours too.
for pair in "xterm-256color 5 glyphs.utf8.ans" "xterm-direct 2 true.ans"; do
  read -r term kind file <<<"$pair"
  E2E_TERM="$term" e2e_start "$1" --no-mouse "$picture/glyphs.bin"
  e2e_wait_for "Enter Block Size"
  e2e_keys Enter  # 80 columns, the default
  e2e_wait_for "ROW3"
  e2e_expect_contains "$(e2e_row 1)" "ROW1 ██▓▒░ ╔══╗ ☺☻←↑⌂ end" "the editor shows the glyphs on $term"
  e2e_screen -e | grep -qF $'\e['"38;$kind;" || e2e_fail "the editor's colours on $term are not 38;$kind"
  cells_to "$picture/edited"
  # Yellow on black, light red on blue, bright white on red: the colours are read, not lost.
  for cell in "1 1 R FFFF55 000000" "2 3 C FF5555 0000AA" "3 6 ♦ FFFFFF AA0000"; do
    grep -qxF "$cell" "$picture/edited" || e2e_fail "no cell [$cell] on $term"
  done
  cat_cells_to "$picture/shown" "$file"
  cmp -s "$picture/edited" "$picture/shown" ||
    e2e_fail "cat of $file shows other cells than the editor on $term:
$(diff "$picture/edited" "$picture/shown" | head -n 12)"
done
echo "PASS"

#!/usr/bin/env bash
# --png of an XBin picture goes through libansilove's XBin renderer: with the VGA palette it
# draws its Binary twin's pixels, and a palette and font of its own show in the picture.
set -u
program="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$(mktemp -d "${TMPDIR:-/tmp}/vantorel-xbpng-XXXXXX")"
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
png() { env -u TERM timeout 20 "$program" --png "$@" </dev/null || fail "--png $*"; }

# Four cells: a light red block, a space on blue, a light green block, a grey A.
cells='\333\014 \020\333\012A\007'
# The header: XBIN, 26, width 4, height 1, 16 pixel rows, the flags.
header() { printf 'XBIN\032\004\000\001\000\020'"$1"; }
# Red, green and blue of 0..63 for each colour; colour 12 as `light_red`.
palette() {
  printf '\000\000\000\000\000\052\000\052\000\000\052\052\052\000\000\052\000\052\052\025\000'
  printf '\052\052\052\025\025\025\025\025\077\025\077\025\025\077\077'"$1"'\077\025\077\077\077\025'
  printf '\077\077\077'
}
{ header '\001'; palette '\077\025\025'; printf "$cells"; } >twin.xb
printf "$cells" >twin.bin
png twin.xb twin.png
png --width 4 twin.bin bin.png
[ "$(identify -format '%w x %h' twin.png)" = "32 x 16" ] || fail "twin.png is 4 x 1 cells"
convert bin.png -crop 32x16+0+0 +repage bin4.png
[ "$(compare -metric AE twin.png bin4.png null: 2>&1)" = 0 ] || fail "the XBin and its Binary twin differ"

# Its own palette (colour 12 pure green) and font (the block and A solid, all else empty).
font() {
  local glyph
  for ((glyph = 0; glyph < 256; glyph++)); do
    if ((glyph == 65 || glyph == 219)); then printf '\377%.0s' {1..16}; else printf '\000%.0s' {1..16}; fi
  done
}
{ header '\003'; palette '\000\077\000'; font; printf "$cells"; } >own.xb
png own.xb own.png
colour() {
  convert own.png -crop "1x1+$((($1 - 1) * 8 + 1))+3" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1
}
check() { [ "$(colour "$1")" = "$2" ] || fail "cell $1 is $(colour "$1"), not $2 ($3)"; }
check 1 "#00FF00" "colour 12 of the palette"
check 2 "#0000AA" "a blue background"
check 3 "#55FF55" "a solid block in light green"
check 4 "#AAAAAA" "the font's solid A"
echo "PASS"

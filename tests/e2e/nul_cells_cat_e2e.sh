#!/usr/bin/env bash
# Cells holding character 0 show as spaces in the editor; converted to ANSI, they stay in
# place when `cat` writes the file to a terminal, which drops NUL bytes.
source "$(dirname "$0")/lib.sh"

picture="$(mktemp -d "${TMPDIR:-/tmp}/vantorel-nul-XXXXXX")"
trap 'rm -rf "$picture"; e2e_cleanup' EXIT
# An 80-column Binary picture: each cell a character and the attribute 07.
cells() {  # text with "0" for character 0
  local text="$1" i ch
  for ((i = 0; i < 80; i++)); do
    ch="${text:i:1}"
    case "$ch" in
      "") printf ' \007' ;;
      0) printf '\000\007' ;;
      *) printf '%s\007' "$ch" ;;
    esac
  done
}
{ cells "ROW1"; cells "00000ROW2"; cells "0ROW3000000X"; } > "$picture/nul.bin"
"$1" --convert "$picture/nul.bin" "$picture/nul.ans" || e2e_fail "the conversion failed"
[ "$(tr -cd '\000' < "$picture/nul.ans" | wc -c)" = 0 ] || e2e_fail "NUL bytes in the ANSI file"

e2e_start "$1" --no-mouse "$picture/nul.bin"
e2e_wait_for "Enter Block Size"
e2e_keys Enter  # 80 columns, the default
e2e_wait_for "ROW3"
shown="$(e2e_screen | sed -n '1,3p')"
e2e_expect_contains "$shown" "     ROW2" "the editor shows character 0 as a space"

e2e_tmux new-window -d -t e2e:1 "cat $(printf '%q' "$picture/nul.ans"); exec sleep 600"
E2E_TARGET="e2e:1.0"
e2e_wait_for "ROW3"
e2e_expect_eq "$(e2e_screen | sed -n '1,3p')" "$shown" "the rows cat shows"
echo "PASS"

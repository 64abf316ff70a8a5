#!/usr/bin/env bash
# Logo Text (Alt-W) with a corpus font copied to the user's fonts folder: the list shows each
# font of a file of several, the drawing shows before it is placed, Esc gives it up, Enter
# places it; saved with Alt-S it is the file --font-text writes.
source "$(dirname "$0")/lib.sh"

font="${VANTOREL_CORPUS_DIR:-$(dirname "$0")/../../../shared/corpus}/fonts/1911x.tdf"
[ -f "$font" ] || e2e_fail "no corpus font at $font"

e2e_start "$1"
fonts="$E2E_DIR/data/vantorel/fonts"
mkdir -p "$fonts" && cp "$font" "$fonts/"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Set:1"

e2e_keys M-w
e2e_wait_for "Choose a Font"
e2e_wait_for "1911 Purple"
e2e_keys Down Down Enter
e2e_wait_for "Logo Text in 1911 Green"
e2e_text "HI"
e2e_keys Enter
e2e_wait_for "Arrows move it"
e2e_expect_contains "$(e2e_row 1)" "▄▄▄▄" "the drawing shown at the cursor"
e2e_keys Escape
e2e_wait_gone "Arrows move it"
e2e_expect_eq "$(e2e_row 1)" "" "Esc leaves the image as it was"

# The last font comes first; the drawing moved right and back is placed at the top left.
e2e_keys M-w
e2e_wait_for "Choose a Font"
e2e_keys Enter
e2e_wait_for "Logo Text in 1911 Green"
e2e_text "HI"
e2e_keys Enter
e2e_wait_for "Arrows move it"
e2e_keys Right
e2e_wait_for "(2 ,1  )"
e2e_keys Left
e2e_wait_for "(1 ,1  )"
e2e_keys Enter
e2e_wait_for "Logo placed"
e2e_expect_contains "$(e2e_row 1)" "▄▄▄▄" "the placed drawing"

e2e_keys M-s
e2e_wait_for "Save Screen in what format?"
e2e_keys a
e2e_wait_for "Add 'Clear Screen' to top of Screen?"
e2e_keys Enter
e2e_wait_for "Move Cursor to Current Location at End of File?"
e2e_keys Enter
e2e_wait_for "Enter Filename to save it as"
e2e_text "logo"
e2e_keys Enter
e2e_wait_for "logo.ans saved"

(cd "$E2E_DIR" && XDG_CONFIG_HOME="$E2E_DIR/config" XDG_DATA_HOME="$E2E_DIR/data" \
  ./vantorel --font-text "$fonts/1911x.tdf" --font-index 2 HI tool.ans) ||
  e2e_fail "--font-text failed"
cmp -s "$E2E_DIR/logo.ans" "$E2E_DIR/tool.ans" || e2e_fail "--font-text wrote another file than Alt-S"
echo "PASS"

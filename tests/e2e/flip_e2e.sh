#!/usr/bin/env bash
# The block menu's X Flip, H)orizontal: the block reversed, its characters mirrored.
source "$(dirname "$0")/lib.sh"

e2e_start "$1"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Set:1"

e2e_text "(ab["
e2e_wait_for "(5 ,1  )"
e2e_keys Home M-b
e2e_wait_for "Upper-Left corner"
e2e_keys Space Right Right Right Space
e2e_wait_for "More: X Flip  R Replace Colour"
e2e_keys x
e2e_wait_for "H)orizontal V)ertical"
e2e_keys h
e2e_wait_gone "H)orizontal V)ertical"
e2e_wait_gone "More: X Flip"

e2e_expect_eq "$(e2e_row 1)" "]ba)" "the flipped block"
echo "PASS"

#!/usr/bin/env bash
# Block mode: mark a block, move it three columns right and read the result back; fill it
# with F5 after Alt-2 at the fill character prompt.
source "$(dirname "$0")/lib.sh"

e2e_start "$1"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Set:1"

e2e_text "AB"
e2e_wait_for "(3 ,1  )"
e2e_keys M-b
e2e_wait_for "Upper-Left corner"
e2e_keys Left Left Space
e2e_wait_for "Lower-Right corner"
e2e_keys Right Space
e2e_wait_for "Block Options:"
e2e_keys m
e2e_wait_for "Paste O)paque T)ransparent U)nder (Enter for Opaque)"
e2e_keys Enter
e2e_wait_for "Move Block - Arrow Keys to Move"
e2e_keys Right Right Right
e2e_wait_for "(4 ,1  )"
e2e_keys Enter
e2e_wait_gone "Move Block"
e2e_expect_eq "$(e2e_row 1)" "   AB" "the moved block"

e2e_keys M-b
e2e_wait_for "Upper-Left corner"
e2e_keys Space
e2e_wait_for "Lower-Right corner"
e2e_keys Right Space
e2e_wait_for "Block Options:"
e2e_keys f
e2e_wait_for "Block Fill Options:"
e2e_keys c
e2e_wait_for "Please Type Fill Character to Use"
e2e_keys M-2
e2e_wait_for "Set:2"
e2e_keys F5
e2e_wait_gone "Please Type Fill Character"
e2e_expect_eq "$(e2e_row 1)" "   ══" "the block filled from set 2"
e2e_expect_contains "$(e2e_row 25)" "Set:2" "the status line after the prompt"
echo "PASS"

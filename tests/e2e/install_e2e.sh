#!/usr/bin/env bash
# cmake --install into a temporary prefix: the program, its manual page and the listings, no
# fonts; the installed program finds its listings and keeps its settings in the user's folder.
source "$(dirname "$0")/lib.sh"

build="$(cd "$(dirname "$1")" && pwd)"
prefix="$(mktemp -d "${TMPDIR:-/tmp}/vantorel-prefix-XXXXXX")"
trap 'rm -rf "$prefix"; e2e_cleanup' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || e2e_fail "cmake --install failed"
for file in bin/vantorel share/man/man1/vantorel.1 share/vantorel/DEFAULT.MCI share/vantorel/MORE.MCI; do
  [ -f "$prefix/$file" ] || e2e_fail "$file was not installed"
done

grep -q '^\.SH OPTIONS' "$prefix/share/man/man1/vantorel.1" || e2e_fail "the manual page has no options"
# The fonts are their authors' to give: none is installed.
[ -z "$(find "$prefix" -iname '*.tdf')" ] || e2e_fail "a TDF font was installed"

E2E_IN_PLACE=1 e2e_start "$prefix/bin/vantorel"
e2e_wait_for "v1.121"
e2e_keys F11
e2e_wait_for "Set:1"

# The listing comes from share/vantorel/: nothing beside the program, nothing of the user's.
e2e_keys M-q
e2e_wait_for "User Name"
e2e_keys Escape
e2e_wait_gone "User Name"

# The settings page writes VANTOREL.INI into $XDG_CONFIG_HOME/vantorel/.
e2e_keys M-f
e2e_wait_for "Clear Screen Default"
e2e_text 3
e2e_text q
e2e_poll 5 "no settings file in the user's folder" test -f "$E2E_DIR/config/vantorel/VANTOREL.INI"
grep -q "^ClrscrOption=0" "$E2E_DIR/config/vantorel/VANTOREL.INI" || e2e_fail "the setting was not saved"
[ -e "$prefix/bin/VANTOREL.INI" ] && e2e_fail "a settings file beside the installed program"
echo "PASS"

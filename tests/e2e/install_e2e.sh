#!/usr/bin/env bash
# A newcomer's first steps on a fresh copy of the repository (the tracked files as they are
# now), in a clean environment whose home is a temporary folder: the README's Install commands
# as written (a Release build without the tests in build-release, installed into ~/.local), then
# ./run.sh. The installed program finds its listings and its manual page and keeps its
# settings in the user's folder; run.sh is silent unless its build fails.
source "$(dirname "$0")/lib.sh"

repository="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/vantorel-install-XXXXXX")"
trap 'rm -rf "$work"; e2e_cleanup || exit 1' EXIT
home="$work/home" tree="$work/vantorel"
mkdir -p "$home" "$tree" "$work/tmp"

snapshot="$(git -C "$repository" stash create)" || e2e_fail "cannot read the tracked files of $repository"
git -C "$repository" archive "${snapshot:-HEAD}" | tar -x -C "$tree" || e2e_fail "git archive failed"

# Runs a command line in the fresh tree with nothing of this environment but PATH.
clean() {
  (cd "$tree" && env -i HOME="$home" PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
    TMPDIR="$work/tmp" CMAKE_BUILD_PARALLEL_LEVEL=8 bash --norc --noprofile -c "$1" </dev/null)
}

# The Install section's command lines; the root install (into /usr/local) and the package's
# lines are left out, apt-get's list is compared with the build list of scripts/deps.sh.
section="$(sed -n '/^## Install$/,/^## /p' "$tree/README.md" | sed -n 's/^    //p')"
apt_line="$(grep '^apt-get install -y cmake' <<<"$section")"
listed="$(sed 's/^apt-get install -y //' <<<"$apt_line" | tr ' ' '\n' | sort | tr '\n' ' ')"
needed="$(source "$tree/scripts/deps.sh" &&
  for entry in "${VANTOREL_DEPS_build[@]}"; do echo "${entry%% *}"; done; echo man-db)"
needed="$(sort <<<"$needed" | tr '\n' ' ')"
e2e_expect_eq "$listed" "$needed" "the README's apt-get line"
commands="$(grep '^cmake ' <<<"$section" | grep -vx 'cmake --install build-release')"
grep -q -- '-DVANTOREL_TESTS=OFF' <<<"$commands" || e2e_fail "the README builds with the tests"
grep -q -- '--prefix ~/.local' <<<"$commands" || e2e_fail "the README has no install into ~/.local"
while read -r command; do
  clean "$command" >"$work/log" 2>&1 || { cat "$work/log" >&2; e2e_fail "[$command] failed"; }
done <<<"$commands"

# Without the tests nothing of GoogleTest or libvterm was looked for.
grep -qiE '^[^/#]*(gtest|vterm)' "$tree/build-release/CMakeCache.txt" &&
  e2e_fail "the tests' libraries were looked for"

prefix="$home/.local"
for file in bin/vantorel share/man/man1/vantorel.1 share/vantorel/DEFAULT.MCI share/vantorel/MORE.MCI \
  share/doc/vantorel/README.md share/bash-completion/completions/vantorel; do
  [ -f "$prefix/$file" ] || e2e_fail "$file was not installed"
done
cmp -s "$prefix/share/bash-completion/completions/vantorel" "$tree/data/completion.bash" ||
  e2e_fail "the installed completion is not data/completion.bash"
# The fonts are their authors' to give: none is installed.
[ -z "$(find "$prefix" -iname '*.tdf')" ] || e2e_fail "a TDF font was installed"
# man finds the page from PATH, as the README says.
page="$(env -i HOME="$home" PATH="$prefix/bin:/usr/bin:/bin" man -w vantorel)"
e2e_expect_eq "$page" "$prefix/share/man/man1/vantorel.1" "man -w vantorel"

# ./run.sh builds without a word (only the program's own output shows) and leaves the tests
# out of a new build folder; a failed build shows the compiler's output and stops.
shown="$(clean './run.sh --version' 2>&1)" || e2e_fail "./run.sh --version failed: $shown"
e2e_expect_eq "$shown" "$("$prefix/bin/vantorel" --version)" "./run.sh --version"
grep -q '^VANTOREL_TESTS:BOOL=OFF$' "$tree/build/CMakeCache.txt" || e2e_fail "run.sh built the tests"
echo '#error deliberately broken' >>"$tree/src/main.cpp"
clean './run.sh --version' >"$work/out" 2>"$work/err" && e2e_fail "run.sh ran a broken build"
[ -s "$work/out" ] && e2e_fail "run.sh wrote to standard output: $(cat "$work/out")"
grep -q 'deliberately broken' "$work/err" || e2e_fail "run.sh hid the failed build: $(cat "$work/err")"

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
# The file is made first, then rewritten: the setting is in once the rewrite is done.
e2e_poll 5 "the setting was not saved in the user's folder" \
  grep -q "^ClrscrOption=0" "$E2E_DIR/config/vantorel/VANTOREL.INI"
[ -e "$prefix/bin/VANTOREL.INI" ] && e2e_fail "a settings file beside the installed program"
echo "PASS"

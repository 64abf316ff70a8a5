#!/usr/bin/env bash
# The Debian package of a Release build: cpack -G DEB makes vantorel_VERSION_ARCH.deb holding
# the installed files and nothing else; unpacked into a temporary root its program runs; its
# control fields name every library the program links, with libansilove recommended.
# Usage: tests/package_test.sh BUILD_DIR
set -uo pipefail
build="$(realpath "$1")"
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/vantorel-package-XXXXXX")"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

version="$("$build/vantorel" --version | sed -n 's/^vantorel //p')"
[ -n "$version" ] || fail "the built program shows no version"
arch="$(dpkg --print-architecture)"
package="$build/vantorel_${version}_${arch}.deb"
rm -f "$package"
(cd "$build" && cpack -G DEB) >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2
  fail "cpack -G DEB failed"
}
[ -f "$package" ] || fail "no $(basename "$package"); cpack made: $(cd "$build" && ls ./*.deb 2>/dev/null)"

# Exactly the installed files.
expected="$({
  printf '%s\n' ./usr/bin/vantorel ./usr/share/man/man1/vantorel.1 \
    ./usr/share/doc/vantorel/README.md ./usr/share/bash-completion/completions/vantorel
  for listing in "$source_dir"/data/*.MCI; do echo "./usr/share/vantorel/$(basename "$listing")"; done
} | sort)"
files="$(dpkg-deb --fsys-tarfile "$package" | tar -t | grep -v '/$' | sort)"
[ "$files" == "$expected" ] || fail "the package holds:
$files
expected:
$expected"

dpkg -x "$package" "$work/root" || fail "dpkg -x failed"
shown="$("$work/root/usr/bin/vantorel" --version)" || fail "the unpacked program does not run"
[ "$shown" == "vantorel $version" ] || fail "the unpacked program shows [$shown]"

info="$(dpkg-deb -I "$package")"
field() { sed -n "s/^ $1: //p" <<<"$info"; }
[ "$(field Package)" == vantorel ] || fail "Package: $(field Package)"
[ "$(field Version)" == "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" == "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Recommends)" == libansilove1 ] || fail "Recommends: $(field Recommends)"
depends="$(field Depends)"
[[ $depends == *libtinfo6* ]] || fail "Depends does not name libtinfo6: [$depends]"
# Each library the program links comes from a package that Depends names.
program="$work/root/usr/bin/vantorel"
for library in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
  # "name => path (address)", or "path (address)" for the dynamic loader.
  path="$(ldd "$program" | sed -n -e "s#^\t$library => \(/[^ ]*\) .*#\1#p" \
    -e "s#^\t\(/[^ ]*/$library\) .*#\1#p")"
  [ -n "$path" ] || fail "cannot find $library"
  owner="$(dpkg -S "$path" 2>/dev/null || dpkg -S "$(realpath "$path")" 2>/dev/null)"
  owner="${owner%%:*}"
  [ -n "$owner" ] || fail "no package holds $path"
  [[ ", $depends," == *", $owner "* || ", $depends," == *", $owner,"* ]] ||
    fail "Depends does not name $owner (for $library): [$depends]"
done
# A library the program only opens (libansilove, for pictures) is no dependency.
if ! readelf -d "$program" | grep -q 'NEEDED.*libansilove'; then
  [[ $depends != *libansilove* ]] || fail "Depends names libansilove, which the program opens: [$depends]"
fi
echo "PASS"

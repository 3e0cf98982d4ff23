#!/usr/bin/env bash
# Builds the Debian package from the normal build folder and checks it: lintian finds no error,
# the control fields are those of a kept package, and the package unpacked into a temporary
# folder translates a sentence.
#   bash scripts/check_package.sh [build folder]
# Ends with "checks: N passed, M failed"; exits non-zero when any failed.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
source scripts/checks.sh

if ! deb=$(bash scripts/build_package.sh "$build" | tail -n 1) || [ ! -f "$deb" ]; then
    check "the package builds" false
    summary
    exit
fi
check "the package builds: $(basename "$deb")" true
version=$("$build/bin/tarvo-translate" --version | awk '{print $NF}')

lintian_check() {
    local out
    out=$(lintian --fail-on error --tag-display-limit 0 "$deb" 2>&1)
    local status=$?
    [ -z "$out" ] || echo "$out"
    return $status
}
check "lintian reports no errors" lintian_check
lintian --tag-display-limit 0 "$deb" 2>/dev/null | sed 's/^/    lintian: /'

field() { dpkg-deb -f "$deb" "$1"; }
check "version $version" test "$(field Version)" = "$version"
check "maintainer $(field Maintainer)" test -n "$(field Maintainer)"
check "dependencies from dpkg-shlibdeps: $(field Depends)" \
    bash -c '[[ $1 == *libc6* && $1 == *libqt6widgets6* ]]' _ "$(field Depends)"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
check "dpkg-deb unpacks it" dpkg-deb -x "$deb" "$unpacked"
check "it holds the copyright file and the changelog" \
    test -f "$unpacked/usr/share/doc/tarvo/copyright" -a -f "$unpacked/usr/share/doc/tarvo/changelog.gz"
check "it holds the word details beside the dictionaries" bash -c \
    'details=$(dirname "$(find "$1" -name indonesia0.dic)")/word_details.tsv &&
     head -n 1 "$details" | grep -q "^tarvo-word-details" && tail -n 1 "$details" | grep -q "^end"' \
    _ "$unpacked"
check "it holds the affixed forms beside the dictionaries" bash -c \
    'forms=$(dirname "$(find "$1" -name indonesia0.dic)")/affixed_forms.tsv &&
     head -n 1 "$forms" | grep -q "^tarvo-affixed-forms" && tail -n 1 "$forms" | grep -q "^end"' \
    _ "$unpacked"
sentence="saya makan nasi"
expected=$(printf '%s' "$sentence" | "$build/bin/tarvo-translate")
check "the unpacked tarvo-translate translates '$sentence' to '$expected'" bash -c \
    'cd / && got=$(printf "%s" "$2" | "$1/usr/bin/tarvo-translate") && [ "$got" = "$3" ] && [ "$got" != "$2" ]' \
    _ "$unpacked" "$sentence" "$expected"

summary

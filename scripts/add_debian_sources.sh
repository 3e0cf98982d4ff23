#!/usr/bin/env bash
# Adds Debian's source entries to APT (the same mirrors and suites as the binary entries) where
# the machine has none that know PACKAGE, so `apt-get source PACKAGE` works.
#   scripts/add_debian_sources.sh PACKAGE
set -euo pipefail
package=$1
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

if apt-cache showsrc "$package" 2>/dev/null | grep -q "^Package: $package\$"; then
    exit 0
fi
entries=$(mktemp)
trap 'rm -f "$entries" "$entries.list"' EXIT
for file in /etc/apt/sources.list.d/*.sources; do
    [ -e "$file" ] || continue
    sed 's/^Types:.*\bdeb\b.*$/Types: deb-src/' "$file" >>"$entries"
    echo >>"$entries"
done
if [ -e /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list >"$entries.list"
fi
if [ -s "$entries" ]; then
    "${sudo_cmd[@]}" install -m 644 "$entries" /etc/apt/sources.list.d/tarvo-deb-src.sources
fi
if [ -s "$entries.list" ]; then
    "${sudo_cmd[@]}" install -m 644 "$entries.list" /etc/apt/sources.list.d/tarvo-deb-src.list
fi
"${sudo_cmd[@]}" apt-get update

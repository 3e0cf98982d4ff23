#!/usr/bin/env bash
# `tarvo FILE` under a virtual X server: the document is opened and translated at start, as
# the Open command does. Then the command line's answers: help and the version without any
# display, usage errors with exit status 2.
set -euo pipefail
program=$1
engine=${2:-}
version=$3
work=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime"
sentence="saya makan nasi"
printf '"%s"\r\n' "$sentence" >"$work/pagi.tm_"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Read as a user would: the translation copied from the target area under a virtual X server.
source "$(dirname "$0")/../../../scripts/virtual_display.sh"
on_virtual_display 1280x800 bash -c '
    set -euo pipefail
    "$0" "$1" & pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Tarvo Translator - \[Lite\]$" | head -n 1)
    source "$4"
    got=$(copy_target "$window" "$2")
    printf "%s" "$got" > "$3"
' "$program" "$work/pagi.tm_" "$sentence" "$work/target.txt" \
    "$(dirname "$0")/copy_target.sh" || true
if [ -n "$engine" ]; then
    expected=$(printf '%s' "$sentence" | "$engine")
else
    expected="nyak mengan mei"
fi
got=$(cat "$work/target.txt" 2>/dev/null || true)
[ "$got" = "$expected" ] || fail "tarvo FILE showed '$got', expected '$expected'"
[ -f "$XDG_CONFIG_HOME/tarvo/setting.ini" ] || fail "no per-user settings file was made"

# No display at all for these.
status=0
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help) || status=$?
[ "$status" = 0 ] && [[ $out == *"Usage: tarvo"* ]] || fail "--help: status $status, '$out'"
status=0
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version) || status=$?
[ "$status" = 0 ] && [ "$out" = "tarvo $version" ] || fail "--version: status $status, '$out'"

while IFS='|' read -r arguments; do
    status=0
    # shellcheck disable=SC2086
    err=$(QT_QPA_PLATFORM=offscreen "$program" $arguments 2>&1 >/dev/null) || status=$?
    [ "$status" = 2 ] || fail "'tarvo $arguments' exited $status, expected 2"
    grep -q "^tarvo: " <<<"$err" || fail "'tarvo $arguments' said '$err'"
done <<'CASES'
--bogus
a.tm_ b.tm_
-x a.tm_
CASES

[ "$failures" = 0 ] || exit 1
echo "tarvo FILE: $got"

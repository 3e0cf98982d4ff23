#!/usr/bin/env bash
# Starts the translator under a virtual X server, types a sentence into the source area, presses
# F5 and reads the translation as a user would: clicks into the target area, selects all of it,
# copies it and reads the clipboard. With the command-line translator given as well, the window
# must show what the engine makes of the sentence with the same delivered dictionaries; without
# it, a known translation.
set -euo pipefail
program=$1
engine=${2:-}
sentence="saya makan nasi"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
# The program must talk to the virtual X server, whatever platform the caller chose.

source "$(dirname "$0")/../../../scripts/virtual_display.sh"
on_virtual_display 1280x800 bash -c '
    set -euo pipefail
    "$0" & pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Tarvo Translator - \[Lite\]$" | head -n 1)
    xdotool windowfocus --sync "$window"
    xdotool type --delay 40 "$1"
    xdotool key F5
    source "$3"
    got=$(copy_target "$window" "$1")
    printf "%s" "$got" > "$2"
' "$program" "$sentence" "$work/target.txt" "$(dirname "$0")/copy_target.sh"

got=$(cat "$work/target.txt")
[ -n "$got" ] || { echo "nothing could be copied from the target area"; exit 1; }
if [ -n "$engine" ]; then
    expected=$(printf '%s' "$sentence" | "$engine")
else
    expected="nyak mengan mei"
fi
if [ "$got" = "$sentence" ]; then
    echo "the sentence came back untranslated"
    exit 1
fi
if [ "$got" != "$expected" ]; then
    echo "translation: '$got', expected '$expected'"
    exit 1
fi
echo "translation: $got"

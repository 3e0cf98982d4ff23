#!/usr/bin/env bash
# Starts the translator under a virtual X server, types a sentence into the source area,
# presses F5 and reads the translation back through the program's echo of its target text.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TARVO_TARGET_ECHO=$work/target.txt
# The program must talk to the virtual X server, whatever platform the caller chose.
unset QT_QPA_PLATFORM

xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    set -euo pipefail
    "$0" & pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Tarvo Translator - \[Lite\]$" | head -n 1)
    xdotool windowfocus --sync "$window"
    xdotool type --delay 40 "saya makan nasi"
    xdotool key F5
    for _ in $(seq 1 50); do
        [ -s "$TARVO_TARGET_ECHO" ] && break
        sleep 0.2
    done
' "$program"

[ -f "$TARVO_TARGET_ECHO" ] || { echo "the program wrote no translation"; exit 1; }
got=$(cat "$TARVO_TARGET_ECHO")
expected="nyak mengan mei"
if [ "$got" != "$expected" ]; then
    echo "translation: '$got', expected '$expected'"
    exit 1
fi
echo "translation: $got"

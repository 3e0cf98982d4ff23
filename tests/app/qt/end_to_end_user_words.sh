#!/usr/bin/env bash
# Starts the translator under a virtual X server, adds a word through the word-database window
# (Ctrl+D, the word, Tab, its translation, Enter), closes it, types a sentence holding the word,
# presses F5 and reads the translation as a user would: selects the target area, copies it and
# reads the clipboard. The word must be used at once; with the command-line translator given as
# well, it must make the same of the sentence with the list the window wrote.
set -euo pipefail
program=$1
engine=${2:-}
word=zorglub
translation=bliksem
sentence="saya zorglub"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The list, the history and the settings live in folders of this test, never in the real home.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
# The program must talk to the virtual X server, whatever platform the caller chose.

source "$(dirname "$0")/../../../scripts/virtual_display.sh"
on_virtual_display 1280x800 bash -c '
    set -euo pipefail
    "$0" & pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Tarvo Translator - \[Lite\]$" | head -n 1)
    xdotool windowfocus --sync "$window"
    xdotool key ctrl+d
    database=$(timeout 30 xdotool search --sync --onlyvisible --name "^Database Bahasa$" | head -n 1)
    xdotool windowfocus --sync "$database"
    xdotool type --delay 40 "$1"
    xdotool key Tab
    xdotool type --delay 40 "$2"
    xdotool key Return
    for _ in $(seq 1 50); do
        [ -s "$XDG_DATA_HOME/tarvo/user_words.tsv" ] && break
        sleep 0.2
    done
    xdotool key Escape
    xdotool windowfocus --sync "$window"
    xdotool type --delay 40 "$3"
    xdotool key F5
    source "$5"
    got=$(copy_target "$window" "$3")
    printf "%s" "$got" > "$4"
' "$program" "$word" "$translation" "$sentence" "$work/target.txt" \
    "$(dirname "$0")/copy_target.sh"

list=$XDG_DATA_HOME/tarvo/user_words.tsv
[ -f "$list" ] || { echo "the window wrote no word list"; exit 1; }
if [ "$(cat "$list")" != "$(printf '%s\t%s' "$word" "$translation")" ]; then
    echo "word list: '$(cat "$list")'"
    exit 1
fi
got=$(cat "$work/target.txt")
case " $got " in
    *" $translation "*) ;;
    *) echo "translation: '$got' does not use the word added"; exit 1 ;;
esac
if [ -n "$engine" ]; then
    expected=$(printf '%s' "$sentence" | "$engine")
    if [ "$got" != "$expected" ]; then
        echo "translation: '$got', the command-line translator: '$expected'"
        exit 1
    fi
fi
echo "translation: $got"

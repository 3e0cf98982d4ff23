#!/usr/bin/env bash
# The Windows program as a user meets it, under Wine and a virtual X server, in a new Wine
# prefix of its own: start tarvo.exe, type a sentence, press F5 and copy the translation with
# Ctrl+Shift+C; it must be what tarvo-translate.exe makes of the same text. Then save a text with
# double quotes through the save dialog, start the program again on that document and find the
# text whole; the settings and the history must be in the prefix's %APPDATA%\tarvo, and the
# program folder only read.
#   end_to_end_windows.sh TARVO_EXE TARVO_TRANSLATE_EXE
set -euo pipefail
program=$(realpath "$1")
engine=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
for tool in wine wineserver wineboot xvfb-run xdotool xclip; do
    command -v "$tool" >/dev/null || {
        echo "FAIL: $tool is not installed"
        exit 1
    }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tarvo-e2e-wine.XXXXXX")
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
    WINE_LOG=$work/wine.log
trap 'WINEPREFIX=$WINEPREFIX timeout 60 wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
# The program must find its folders as on a fresh Windows account, not through the caller's.
unset APPDATA QT_QPA_PLATFORM XDG_CONFIG_HOME XDG_DATA_HOME
settings_before=$(sha256sum "$(dirname "$program")/setting.ini" | cut -d' ' -f1)

sentence="saya makan nasi di rumah"
quoted='Ibu bilang "saya makan nasi" tadi'
document='C:\dokumen kutipan.tm_'

source "$here/../../../scripts/virtual_display.sh"
on_virtual_display 1280x800 bash -c '
    set -euo pipefail
    program=$1 work=$2 sentence=$3 quoted=$4 document=$5 here=$6
    source "$here/windows_session.sh"
    wine_session_start

    # First start: type, F5, copy the whole translation as the user would (Ctrl+Shift+C).
    start_window "$program"
    xdotool windowfocus --sync "$window"
    xdotool type --delay 40 "$sentence"
    xdotool key F5
    copy_translation "$sentence" >"$work/window.txt"

    # Save through the save dialog (Ctrl+S), as a user names the file.
    xdotool key ctrl+a
    xdotool type --delay 40 "$quoted"
    save_with_dialog "$document"
    wait_for_file "$WINEPREFIX/drive_c/dokumen kutipan.tm_"
    xdotool windowfocus --sync "$window"
    xdotool key ctrl+q
    wait_for_exit

    # Second start on the document: its text must be in the source area, whole.
    start_window "$program" "$document"
    xdotool windowfocus --sync "$window"
    copy_source "$window" >"$work/reopened.txt"
    xdotool windowfocus --sync "$window"
    xdotool key ctrl+q
    wait_for_exit
' bash "$program" "$work" "$sentence" "$quoted" "$document" "$here" || true

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# What the command-line program makes of the same text in the same prefix, with the same
# dictionaries beside it: the window must show exactly that.
expected=$(printf '%s' "$sentence" | LC_ALL=C.UTF-8 timeout 120 wine "$engine" 2>/dev/null || true)
got=$(cat "$work/window.txt" 2>/dev/null || true)
if [ -z "$got" ]; then
    fail "nothing could be copied from the window's translation"
elif [ "$got" = "$sentence" ]; then
    fail "the sentence came back untranslated"
elif [ -z "$expected" ]; then
    fail "tarvo-translate.exe gave no translation"
elif [ "$got" != "$expected" ]; then
    fail "the window translated to '$got', tarvo-translate.exe to '$expected'"
else
    echo "translation: $got"
fi

saved="$WINEPREFIX/drive_c/dokumen kutipan.tm_"
if [ -f "$saved" ]; then
    # A text with double quotes is kept whole: UTF-8 behind a byte order mark, quotes doubled.
    want=$(printf '\xef\xbb\xbf"%s"\r\n' "${quoted//\"/\"\"}" | od -An -tx1)
    have=$(od -An -tx1 <"$saved")
    [ "$have" = "$want" ] || fail "the saved document holds $(od -c "$saved" | head -n 5)"
else
    fail "the save dialog left no $document"
fi
reopened=$(cat "$work/reopened.txt" 2>/dev/null || true)
[ "$reopened" = "$quoted" ] || fail "the reopened document shows '$reopened', expected '$quoted'"

# The user's own files live in %APPDATA%\tarvo of the prefix's account.
appdata=$(find "$WINEPREFIX/drive_c/users" -maxdepth 3 -type d -path '*/AppData/Roaming' | head -n 1)
for file in setting.ini history.tsv; do
    [ -n "$appdata" ] && [ -s "$appdata/tarvo/$file" ] ||
        fail "no $file in the prefix's %APPDATA%\\tarvo (${appdata:-no AppData\\Roaming})"
done
if [ -n "$appdata" ] && [ -s "$appdata/tarvo/history.tsv" ]; then
    grep -qF "$sentence" "$appdata/tarvo/history.tsv" || fail "the history does not hold '$sentence'"
fi
[ "$(sha256sum "$(dirname "$program")/setting.ini" | cut -d' ' -f1)" = "$settings_before" ] ||
    fail "the program folder's setting.ini was rewritten"

if [ "$failures" -ne 0 ]; then
    echo "-- what Wine said:"
    tail -n 30 "$WINE_LOG" 2>/dev/null || true
    exit 1
fi
echo "the Windows window translated, saved and reopened a document under Wine"

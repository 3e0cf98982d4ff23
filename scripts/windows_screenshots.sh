#!/usr/bin/env bash
# Screenshots of the Windows program under Wine, for looking at: the main window with a
# translation at 100 %, 125 % and 200 % (Wine's LogPixels 96, 120, 192), in a new prefix with
# the fonts Wine provides (Debian's fonts-wine) in its Fonts folder.
#   scripts/windows_screenshots.sh PROGRAM_FOLDER OUTPUT_FOLDER
# Writes OUTPUT_FOLDER/windows-<percent>.png, and windows-<percent>-about.png and
# windows-<percent>-history.png with those windows open.
set -euo pipefail
command -v import >/dev/null || {
    echo "error: ImageMagick's import is not installed (Debian package imagemagick)" >&2
    exit 1
}
folder=$(realpath "$1")
mkdir -p "$2"
output=$(realpath "$2")
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvo-shots.XXXXXX")
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
    WINE_LOG=$work/wine.log
trap 'timeout 60 wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
unset APPDATA QT_QPA_PLATFORM

source "$here/scripts/virtual_display.sh"
on_virtual_display 1920x1200 bash -c '
    set -euo pipefail
    folder=$1 output=$2 here=$3
    source "$here/tests/app/qt/windows_session.sh"
    wine_session_start
    # A new prefix finds the fonts of Wine only once they are in its Fonts folder: without them
    # the dialogs fall back to a serif face no Windows shows (Tahoma is what Wine has for the
    # interface font of Windows).
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    for setting in 96:100 120:125 192:200; do
        dpi=${setting%%:*} percent=${setting##*:}
        wine reg add "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
        wine reg add "HKCC\\Software\\Fonts" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
        # Each program reads the setting when it starts.
        start_window "$folder/tarvo.exe"
        xdotool windowfocus --sync "$window" 2>/dev/null || true
        xdotool type --delay 30 "saya makan nasi di rumah"
        xdotool key F5
        sleep 2
        import -window root "$output/windows-$percent.png"
        echo "$output/windows-$percent.png"
        # The small windows over it: About (F1) and the history (Ctrl+H).
        for shown in F1:about ctrl+h:history; do
            xdotool windowfocus --sync "$window" 2>/dev/null || true
            xdotool key "${shown%%:*}"
            sleep 2
            import -window root "$output/windows-$percent-${shown##*:}.png"
            echo "$output/windows-$percent-${shown##*:}.png"
            xdotool key Escape
            sleep 1
        done
        xdotool windowfocus --sync "$window" 2>/dev/null || true
        xdotool key ctrl+q
        wait_for_exit
    done
' bash "$folder" "$output" "$here"

#!/usr/bin/env bash
# Screenshots of the Windows installer's and uninstaller's pages under Wine, for looking at the
# texts: goes through them with Enter as a user who takes every default does, in a new prefix
# with Wine's fonts (Debian's fonts-wine), on a virtual X server.
#   scripts/windows_installer_screenshots.sh INSTALLER OUTPUT_FOLDER
# Writes OUTPUT_FOLDER/installer-1-welcome.png and so on, one per page.
set -euo pipefail
command -v import >/dev/null || {
    echo "error: ImageMagick's import is not installed (Debian package imagemagick)" >&2
    exit 1
}
installer=$(realpath "$1")
mkdir -p "$2"
output=$(realpath "$2")
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvo-installer-shots.XXXXXX")
export WINEPREFIX=$work/prefix WINEDEBUG=-all \
    WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" WINE_LOG=$work/wine.log
trap 'timeout 60 wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT

source "$here/scripts/virtual_display.sh"
on_virtual_display 1024x768 bash -c '
    set -euo pipefail
    installer=$1 output=$2 here=$3
    source "$here/tests/app/qt/windows_session.sh"
    wine_session_start
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    # shoot NAME TITLE: waits for the window titled TITLE, then takes the screen.
    shoot() {
        local window=
        for _ in $(seq 1 150); do
            window=$(find_windows --name "$2" | head -n 1) || true
            [ -z "$window" ] || break
            sleep 0.2
        done
        [ -n "$window" ] || { echo "error: no window \"$2\" for $1" >&2; return 1; }
        xdotool windowfocus --sync "$window" 2>/dev/null || true
        sleep 1.5
        import -window root "$output/$1.png"
        echo "$output/$1.png"
    }
    wine "$installer" >>"$WINE_LOG" 2>&1 </dev/null &
    shoot installer-1-welcome "^Instalasi Program Tarvo Translator"
    for page in 2-license 3-components 4-folder 5-finished; do
        xdotool key Return
        sleep 1
        shoot "installer-$page" "^Instalasi Program Tarvo Translator"
    done
    # Finishing would start the program: the box is unticked first (Tab reaches it from Selesai).
    xdotool key shift+Tab space Return
    sleep 2
    uninstaller=$(find "$WINEPREFIX/drive_c/users" -path "*/Programs/Tarvo Translator/uninstall.exe")
    wine "$uninstaller" >>"$WINE_LOG" 2>&1 </dev/null &
    shoot uninstaller-1-confirm "^Penghapusan Program Tarvo Translator"
    xdotool key Return
    sleep 2
    shoot uninstaller-2-finished "^Penghapusan Program Tarvo Translator"
    xdotool key Return
' bash "$installer" "$output" "$here"

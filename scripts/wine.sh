# Sourced by the test command: runs Windows executables under Wine with no display, in a
# throw-away prefix that is brought up once and kept running until wine_stop.
wine_start() {
    # winemenubuilder off: a shortcut or file type made in the prefix must not turn into a menu
    # entry or a file association of the real home's desktop.
    export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" DISPLAY=
    # Never the user's own prefix: without a fresh folder there is nothing to run in.
    if ! WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/tarvo-wine.XXXXXX"); then
        echo "error: no folder for a Wine prefix in ${TMPDIR:-/tmp}" >&2
        WINEPREFIX=
        return 1
    fi
    export WINEPREFIX
    if ! command -v wine >/dev/null || ! command -v wineserver >/dev/null; then
        echo "error: Wine is not installed (Debian packages wine and wine64)" >&2
        return 1
    fi
    wine_prefix_up
}

# Brings up the Wine server and a new prefix in the folder WINEPREFIX names (which must be there).
wine_prefix_up() {
    # A server that stays up spares every program the start-up of a new one. It is started
    # before the prefix is made: once one runs (wineboot's own), a second refuses to start. It
    # must not hold the caller's output open, or a pipe reading that output never ends.
    if ! wineserver -p >/dev/null 2>&1 </dev/null; then
        echo "error: the Wine server did not start for $WINEPREFIX" >&2
        return 1
    fi
    # Creating the prefix is the slow part.
    if ! timeout 300 wineboot -i >/dev/null 2>&1 </dev/null; then
        echo "error: Wine could not create its prefix in $WINEPREFIX" >&2
        return 1
    fi
}

# Runs a Windows program, bounded in time; its exit status is the program's.
wine_run() {
    # Wine turns the arguments into Windows' wide characters by the locale's character set.
    LC_ALL=C.UTF-8 timeout "${TARVO_WINE_TIMEOUT:-120}" wine "$@"
}

wine_stop() {
    if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
        timeout 60 wineserver -k 2>/dev/null || true
        rm -rf "$WINEPREFIX"
    fi
}

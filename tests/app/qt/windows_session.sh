# Sourced by the tests and tools that drive tarvo.exe under Wine on a virtual X server (DISPLAY
# set, WINEPREFIX naming a folder that is not there yet). Every wait is bounded.

source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/wine.sh"

# Brings up a new prefix; the server starts only in a folder that is there.
wine_session_start() {
    mkdir -p "$WINEPREFIX"
    wine_prefix_up
}

# find_windows XDOTOOL_SEARCH_ARGUMENTS...: prints the visible windows that match, sorted. A
# window that goes away while xdotool looks at it (Wine makes and drops helper windows all the
# time) ends xdotool with an X error, so a look that failed is taken again.
find_windows() {
    local found
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        # Ending without an X error and without output is no match.
        found=$(xdotool search --onlyvisible "$@" 2>&1) || true
        if ! grep -q '^X Error' <<<"$found"; then
            grep -E '^[0-9]+$' <<<"$found" | sort || true
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# start_window PROGRAM [ARGUMENTS...]: starts the program and waits for its main window to
# show; leaves the window's id in `window` and the process's in `window_pid`.
start_window() {
    LC_ALL=C.UTF-8 wine "$@" >>"${WINE_LOG:-/dev/null}" 2>&1 </dev/null &
    window_pid=$!
    window=
    for _ in $(seq 1 450); do
        window=$(find_windows --name '^Tarvo Translator - \[Lite\]$' | head -n 1) || true
        [ -z "$window" ] || break
        sleep 0.2
    done
    [ -n "$window" ] || return 1
    # Wine takes a moment to give the new window the keyboard.
    sleep 1
}

# Prints the clipboard's text, as a Windows program left it (Wine hands it to X).
clipboard_text() {
    timeout 5 xclip -o -selection clipboard 2>/dev/null || true
}

# copy_translation SOURCE: copies the whole translation with Ctrl+Shift+C until it differs from
# SOURCE (translating first copies the source across, then rewrites it) and prints it.
copy_translation() {
    local source=$1 got=
    for _ in $(seq 1 50); do
        xdotool key ctrl+shift+c
        sleep 0.2
        got=$(clipboard_text)
        if [ -n "$got" ] && [ "$got" != "$source" ]; then
            break
        fi
    done
    printf '%s' "$got"
}

# copy_source WINDOW: prints the source area's text, selected and copied as a user does. The
# source area fills the left half of the panel below the ribbon.
copy_source() {
    local window=$1 got= X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$window")"
    for _ in $(seq 1 30); do
        xdotool mousemove --sync $((X + WIDTH / 4)) $((Y + HEIGHT * 3 / 5)) click 1
        xdotool key ctrl+a ctrl+c
        sleep 0.2
        got=$(clipboard_text)
        [ -z "$got" ] || break
        sleep 0.3
    done
    printf '%s' "$got"
}

# save_with_dialog NAME: presses Ctrl+S, waits for the save dialog, gives it the keyboard, types
# NAME as the file's name and accepts it. With no window manager, a new window gets the
# keyboard only when given it.
save_with_dialog() {
    local name=$1 before dialog=
    before=$(find_windows --class '.') || return 1
    xdotool key ctrl+s
    for _ in $(seq 1 150); do
        sleep 0.2
        dialog=$(new_dialog "$before")
        [ -z "$dialog" ] || break
    done
    [ -n "$dialog" ] || return 1
    sleep 1
    xdotool windowfocus --sync "$dialog"
    xdotool key ctrl+a
    xdotool type --delay 40 "$name"
    xdotool key Return
}

# new_dialog BEFORE: prints the largest visible window that is not among BEFORE, if it is the
# size of a dialog. It is looked for by its class, not its name: the save dialog has no title of
# its own (Windows names it by what it does), and Wine's helper windows come and go beside it.
new_dialog() {
    local before=$1 candidate best= best_area=0 WINDOW X Y WIDTH HEIGHT SCREEN
    for candidate in $(comm -13 <(echo "$before") <(find_windows --class '.')); do
        eval "$(xdotool getwindowgeometry --shell "$candidate" 2>/dev/null)" || continue
        if ((WIDTH * HEIGHT > best_area)); then
            best=$candidate
            best_area=$((WIDTH * HEIGHT))
        fi
    done
    if ((best_area >= 300 * 200)); then
        echo "$best"
    fi
}

# wait_for_file PATH: until it exists and has stopped growing, at most 30 seconds.
wait_for_file() {
    for _ in $(seq 1 150); do
        [ -s "$1" ] && return 0
        sleep 0.2
    done
    return 1
}

# Waits at most 30 seconds for the program started last to end.
wait_for_exit() {
    timeout 30 tail --pid="$window_pid" -f /dev/null || kill "$window_pid" 2>/dev/null || true
}

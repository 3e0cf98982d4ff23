# Sourced: `on_virtual_display WIDTHxHEIGHT COMMAND...` runs the command on an X server of its
# own (24-bit colour), whatever display the caller has, and never on Qt's offscreen platform,
# which the test runner sets for the widget tests.
on_virtual_display() {
    local size=$1
    shift
    env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 ${size}x24" "$@"
}

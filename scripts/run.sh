#!/usr/bin/env bash
# Sets up, builds and starts the translator.
#
# In the window: type in "Teks Asli" and press F5 to translate. Keys for the commands:
#   F5 Terjemahkan (in the source area)   Ctrl+T Tukar Bahasa   Ctrl+N Baru
#   Ctrl+S Simpan   Ctrl+O Buka   F1 Tentang Kami   Ctrl+Shift+D Donasi
#   Ctrl+, Pengaturan   Ctrl+D Database Bahasa   Ctrl+Q Keluar
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [ -x build/bin/tarvo ]; then
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "No display found: run this from a desktop session (or under xvfb-run)." >&2
    fi
    echo "Type in the left area and press F5 to translate; Ctrl+Q closes the window." >&2
    exec build/bin/tarvo "$@"
fi
exec build/bin/tarvo-translate --help

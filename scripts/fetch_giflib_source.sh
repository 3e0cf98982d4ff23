#!/usr/bin/env bash
# Unpacks Debian's giflib source package (with Debian's patches applied) into FOLDER, adding
# Debian's source entries to APT first where the machine has none.
#   scripts/fetch_giflib_source.sh FOLDER
set -euo pipefail
folder=$1
bash "$(dirname "$0")/add_debian_sources.sh" giflib

mkdir -p "$folder"
cd "$folder"
apt-get source giflib
ls -d giflib-*/gif_lib.h >/dev/null

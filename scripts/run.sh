#!/usr/bin/env bash
# Sets up, builds and starts the translator.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [ -x build/bin/tarvo ]; then
    exec build/bin/tarvo "$@"
fi
exec build/bin/tarvo-translate --help

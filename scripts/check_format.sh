#!/usr/bin/env bash
# Fails, naming each file, when a C++ source differs from .clang-format. One clang-format call
# reads them all.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
((${#files[@]})) || exit 0
status=0
report=$(clang-format --dry-run -Werror "${files[@]}" 2>&1) || status=$?
((status)) || exit 0
# Each difference reads "FILE:LINE:COLUMN: error: code should be clang-formatted [...]".
mapfile -t unformatted < <(
    sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*$/\1/p' <<<"$report" |
        sort -u)
if ((${#unformatted[@]} == 0)); then
    echo "clang-format failed:"
    echo "$report"
fi
for file in "${unformatted[@]}"; do
    echo "not formatted: $file (run: clang-format -i $file)"
done
exit 1

#!/usr/bin/env bash
# The Windows part of the test command: cross-builds everything below the window with
# MinGW-w64, runs its tests under Wine in a throw-away prefix and compares tarvo-translate.exe's
# output with the Linux build's.
#   scripts/windows_stages.sh LINUX_BUILD CROSS_BUILD
# The last line counts tests and comparisons: "checks: N passed, M failed". A build that fails,
# missing sources or a Wine that does not start count as failures: nothing passes unrun.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/ctest_summary.sh
linux_build=$1
cross_build=$2
passed=0
failed=0
finish() {
    echo "checks: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
    exit
}
fail() {
    echo "error: $1" >&2
    failed=$((failed + 1))
}
step_started=$SECONDS
took() {
    echo "-- $1 took $((SECONDS - step_started)) s"
    step_started=$SECONDS
}

echo "== Windows cross build (MinGW-w64)"
if ! compgen -G "build-deps/giflib-*/gif_lib.h" >/dev/null; then
    fail "giflib's sources are not in build-deps/ (scripts/setup.sh fetches them), so the pictures' layers would be left out of the Windows build"
    finish
fi
if ! cmake --preset mingw-cross -B "$cross_build" || ! cmake --build "$cross_build"; then
    fail "the Windows cross build failed"
    finish
fi
took "Windows cross build"

echo "== Windows tests under Wine"
source scripts/wine.sh
if ! wine_start; then
    wine_stop
    fail "Wine did not start, so no Windows test ran"
    finish
fi
trap wine_stop EXIT
took "Wine start"

log=$(mktemp)
ctest --test-dir "$cross_build" --output-on-failure -j "$(nproc)" 2>&1 | tee "$log"
if counts=$(ctest_counts "$log"); then
    read -r ctest_passed ctest_failed <<<"$counts"
    passed=$((passed + ctest_passed))
    failed=$((failed + ctest_failed))
else
    fail "no Windows test result was found"
fi
took "Windows tests under Wine"

bash scripts/compare_windows_translations.sh "$linux_build/bin/tarvo-translate" \
    "$cross_build/bin/tarvo-translate.exe" 2>&1 | tee "$log"
if [[ $(tail -n 1 "$log") =~ ^compared:\ ([0-9]+)\ same,\ ([0-9]+)\ different$ ]]; then
    passed=$((passed + BASH_REMATCH[1]))
    failed=$((failed + BASH_REMATCH[2]))
else
    fail "tarvo-translate.exe was not compared with the Linux build"
fi
rm -f "$log"
took "comparison of tarvo-translate.exe with the Linux build"
finish

#!/usr/bin/env bash
# The Windows part of the test command, window included: builds the Windows program folder
# with scripts/build_windows.sh (Qt for Windows first, where this machine's cache lacks it),
# runs every test of that cross build under Wine in a throw-away prefix (the window's widget
# tests on Qt's offscreen platform, and the real tarvo.exe end to end under Wine and a virtual X
# server), checks that the programs need no DLL beyond Windows' own, compares
# tarvo-translate.exe's output with the Linux build's, and builds the installer and the portable
# zip (scripts/build_windows_release.sh) and checks them under Wine as a user meets them
# (scripts/check_windows_release.sh).
#   scripts/windows_program_stages.sh LINUX_BUILD CROSS_BUILD
# The last line counts tests and checks: "checks: N passed, M failed". A build that fails or a
# Wine that does not start count as failures: nothing passes unrun.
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

echo "== Windows program (Qt for Windows, MinGW-w64)"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! bash scripts/build_windows.sh "$cross_build" 2>&1 | tee "$log"; then
    fail "the Windows program could not be built"
    finish
fi
program=$(tail -n 1 "$log")
took "Windows program build"

echo "== the Windows programs run alone"
# Linked statically: only DLLs that every Windows has, no MinGW runtime, no Qt. (Qt 6 needs
# Windows 10, which has every one of them: shcore and authz included.)
for exe in tarvo.exe tarvo-translate.exe; do
    dlls=$(x86_64-w64-mingw32-objdump -p "$program/$exe" | awk '/DLL Name:/ {print tolower($3)}')
    foreign=$(grep -viE '^(kernel32|user32|gdi32|advapi32|authz|shell32|shcore|ole32|oleaut32|comdlg32|comctl32|imm32|winmm|ws2_32|uxtheme|dwmapi|version|netapi32|userenv|shlwapi|setupapi|d2d1|d3d11|d3d9|dxgi|dwrite|wtsapi32|secur32|crypt32|bcrypt|msvcrt|ucrtbase|api-ms-win-[a-z0-9-]+)\.dll$' <<<"$dlls" || true)
    if [ -z "$dlls" ]; then
        fail "$exe could not be read"
    elif [ -n "$foreign" ]; then
        fail "$exe needs DLLs that Windows does not have: $(tr '\n' ' ' <<<"$foreign")"
    else
        passed=$((passed + 1))
        echo "$exe imports only Windows' own DLLs ($(wc -l <<<"$dlls"))"
    fi
done

echo "== Windows tests under Wine"
source scripts/wine.sh
if ! wine_start; then
    wine_stop
    fail "Wine did not start, so no Windows test ran"
    finish
fi
trap 'wine_stop; rm -f "$log"' EXIT
took "Wine start"

# A test that fails is run once more: on a busy machine Wine now and then fails to start a
# program (no output at all, in a few hundredths of a second) or hangs as one ends, which says
# nothing about the program. A fault that shows every time still fails, and the same suites run
# without a second chance in the Linux builds.
ctest --test-dir "$cross_build" --output-on-failure -j "$(nproc)" --repeat until-pass:2 2>&1 |
    tee "$log"
if counts=$(ctest_counts "$log"); then
    read -r ctest_passed ctest_failed <<<"$counts"
    passed=$((passed + ctest_passed))
    failed=$((failed + ctest_failed))
else
    fail "no Windows test result was found"
fi
grep -q 'end_to_end_windows' "$log" || fail "the Windows window's end-to-end test did not run"
took "Windows tests under Wine"

bash scripts/compare_windows_translations.sh "$linux_build/bin/tarvo-translate" \
    "$program/tarvo-translate.exe" 2>&1 | tee "$log"
if [[ $(tail -n 1 "$log") =~ ^compared:\ ([0-9]+)\ same,\ ([0-9]+)\ different$ ]]; then
    passed=$((passed + BASH_REMATCH[1]))
    failed=$((failed + BASH_REMATCH[2]))
else
    fail "tarvo-translate.exe was not compared with the Linux build"
fi
took "comparison of tarvo-translate.exe with the Linux build"

echo "== Windows release: the installer and the portable zip under Wine"
if bash scripts/build_windows_release.sh "$cross_build" 2>&1 | tee "$log"; then
    release=$(dirname "$(grep -m 1 '^/.*-setup\.exe$' "$log")")
    # In a new prefix of their own. A Wine that fails to start a program once (see above) gets
    # one more run, in another new prefix; a fault of the installer fails both.
    for run in 1 2; do
        bash scripts/check_windows_release.sh "$linux_build" "$program" "$release" 2>&1 |
            tee "$log"
        [[ $(tail -n 1 "$log") =~ ^checks:\ ([0-9]+)\ passed,\ ([0-9]+)\ failed$ ]] &&
            [ "${BASH_REMATCH[2]}" -eq 0 ] && break
        [ "$run" -eq 1 ] && echo "-- the release checks failed; once more in a new prefix"
    done
    if [[ $(tail -n 1 "$log") =~ ^checks:\ ([0-9]+)\ passed,\ ([0-9]+)\ failed$ ]]; then
        passed=$((passed + BASH_REMATCH[1]))
        failed=$((failed + BASH_REMATCH[2]))
    else
        fail "the Windows release was not checked"
    fi
else
    fail "the Windows installer or the portable zip could not be built"
fi
took "Windows release: installer and portable zip"
finish

#!/usr/bin/env bash
# Sets up and builds, then runs every test: the normal build, the Qt-free code under
# AddressSanitizer + UndefinedBehaviorSanitizer, each fuzz target for a short bounded time, and
# the whole program, window included, cross-built for Windows with a static Qt and run under Wine,
# with its installer and portable zip.
#
# Stages that do not need each other run side by side, in lanes, when the machine has more than
# one core: the normal build and what uses it; the format check and the two clang builds
# (sanitizers, fuzz targets) and what uses them; Qt for Windows (built once per machine, from the
# start), then the Windows cross build and its tests, once the normal build is there to compare
# with. Each stage's output goes to its own log in build-test-logs/; the logs are printed whole,
# one after the other in the order below, the first unfinished one as it grows. A failed stage
# fails the command; the stages that need it are counted as failed without running. Builds
# compile through ccache; its figures for this run are printed at the end.
# TARVO_WINDOWS_TESTS=0 leaves out the Windows stages (Qt for Windows and the cross build).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ctest_summary.sh

logs=build-test-logs
rm -rf "$logs"
mkdir -p "$logs"
jobs=$(nproc)
# Every compilation of this run, whichever build folder it is for, counted apart from the other
# users of the same cache.
export CCACHE_STATSLOG=$PWD/$logs/ccache-stats.log

# The stages in the order their logs are printed: id | what it is called | how its checks are
# counted (build: none; single: one check; ctest: ctest's summary line; checks: the script's own
# "checks: N passed, M failed" line) | the stages it needs.
stages=(
    "setup|set-up|build|"
    "build|build (normal)|build|setup"
    "format|format check|single|setup"
    "tests|tests (normal build)|ctest|build"
    "memory|memory benchmark|single|build"
    "install|install tree and desktop files|checks|build"
    "package|Debian package|checks|build"
    "asan_build|sanitizer build|build|setup"
    "asan_tests|tests under AddressSanitizer + UndefinedBehaviorSanitizer|ctest|asan_build"
    "fuzz_build|fuzz build|build|setup"
    "fuzz|fuzz smoke|checks|fuzz_build"
    "qt_windows|Qt for Windows (from the cache, or built once per machine)|build|setup"
    "windows|Windows program: cross build, tests, the window end to end, the installer and the zip under Wine|checks|build qt_windows"
)
# Which stages run one after the other in one lane. Qt for Windows starts with the Linux builds:
# on a machine that has not built it yet it is the longest stage by far.
lanes=(
    "setup"
    "build tests memory install package"
    "format asan_build fuzz_build asan_tests fuzz"
    "qt_windows windows"
)
windows=1
if [ "${TARVO_WINDOWS_TESTS:-1}" = 0 ]; then
    windows=0
    lanes[3]=""
fi

run_setup() { bash scripts/setup.sh --no-build; }
run_build() { cmake --preset normal && cmake --build --preset normal; }
run_format() { bash scripts/check_format.sh; }
run_tests() { ctest --preset normal -j "$jobs"; }
# Peak memory of a whole translation per input byte, on 20 MB of ordinary text.
run_memory() { bash bench/memory.sh --build build; }
run_install() { bash scripts/check_install.sh build; }
run_package() { bash scripts/check_package.sh build; }
run_asan_build() { cmake --preset sanitizers && cmake --build --preset sanitizers; }
run_asan_tests() { ctest --preset sanitizers -j "$jobs"; }
run_fuzz_build() { cmake --preset fuzz && cmake --build --preset fuzz; }
run_fuzz() { bash scripts/fuzz_smoke.sh build-fuzz/fuzz; }
# Qt for Windows: nothing to do when this machine's cache holds it.
run_qt_windows() { bash scripts/build_qt_windows.sh; }
# The Windows program folder and every test of its build under Wine, the real window's included,
# tarvo-translate.exe compared with the normal build's program, and the installer and the
# portable zip built and checked under Wine.
run_windows() { bash scripts/windows_program_stages.sh build build-windows; }

field() { # field STAGE N: the stage's Nth field (1 id, 2 name, 3 counting, 4 needs)
    local entry
    for entry in "${stages[@]}"; do
        if [ "${entry%%|*}" = "$1" ]; then
            cut -d'|' -f"$2" <<<"$entry"
            return
        fi
    done
}

# Runs one stage, its output in its log, and leaves "STATUS STARTED ENDED" in ID.done (seconds
# since the command started) once the log is complete. A stage whose needs failed does not run.
run_stage() {
    local id=$1 needed status=0 started
    for needed in $(field "$id" 4); do
        until [ -e "$logs/$needed.done" ]; do sleep 1; done
        if [ "$(cut -d' ' -f1 "$logs/$needed.done")" != 0 ]; then
            echo "left out: the stage '$(field "$needed" 2)' it needs failed" >"$logs/$id.log"
            echo "1 $SECONDS $SECONDS" >"$logs/$id.done"
            return
        fi
    done
    started=$SECONDS
    "run_$id" >"$logs/$id.log" 2>&1 </dev/null || status=$?
    echo "$status $started $SECONDS" >"$logs/$id.done"
}

# Prints LOG as it grows until DONE exists, then the rest of it.
follow() {
    local log=$1 done=$2 printed=0 size finished
    while :; do
        finished=0
        [ -e "$done" ] && finished=1
        size=$(stat -c %s "$log" 2>/dev/null || echo 0)
        if ((size > printed)); then
            # Exactly the new bytes, with no pipe: a log that grows meanwhile would have tail
            # write more than head takes, and its broken pipe would end the whole run (pipefail).
            dd if="$log" iflag=skip_bytes,count_bytes skip="$printed" count=$((size - printed)) \
                bs=1M status=none
            printed=$size
        fi
        ((finished)) && return
        sleep 1
    done
}

lane_pids=()
for lane in "${lanes[@]}"; do
    [ -n "$lane" ] || continue
    (for id in $lane; do run_stage "$id"; done) &
    lane_pids+=($!)
    # One core: the lanes one after the other.
    ((jobs > 1)) || wait "$!"
done
trap 'kill "${lane_pids[@]}" 2>/dev/null' EXIT

passed=0
failed=0
overall=0
for entry in "${stages[@]}"; do
    IFS='|' read -r id name counting _ <<<"$entry"
    if [[ $id =~ ^(qt_windows|windows)$ ]] && ((!windows)); then
        echo "== $name: left out (TARVO_WINDOWS_TESTS=0)"
        continue
    fi
    echo "== $name"
    follow "$logs/$id.log" "$logs/$id.done"
    read -r status started ended <"$logs/$id.done"
    ((status == 0)) || overall=1
    case $counting in
        single)
            if ((status == 0)); then passed=$((passed + 1)); else failed=$((failed + 1)); fi
            ;;
        ctest)
            if counts=$(ctest_counts "$logs/$id.log"); then
                read -r stage_passed stage_failed <<<"$counts"
                passed=$((passed + stage_passed))
                failed=$((failed + stage_failed))
            else
                failed=$((failed + 1))
            fi
            ;;
        checks)
            line=$(grep -E '^checks: [0-9]+ passed, [0-9]+ failed$' "$logs/$id.log" |
                tail -n 1 || true)
            if [[ $line =~ ([0-9]+)\ passed,\ ([0-9]+)\ failed ]]; then
                passed=$((passed + BASH_REMATCH[1]))
                failed=$((failed + BASH_REMATCH[2]))
                ((BASH_REMATCH[2] == 0)) || overall=1
            else
                failed=$((failed + 1))
                overall=1
            fi
            ;;
    esac
    echo "-- stage '$name' took $((ended - started)) s (from $started s to $ended s)"
done
wait "${lane_pids[@]}" || overall=1
trap - EXIT

echo "== compiler cache (ccache) for this run's builds"
if command -v ccache >/dev/null; then
    if [ -s "$CCACHE_STATSLOG" ]; then
        ccache --show-log-stats
    else
        echo "nothing was compiled: 0 hits, 0 misses"
    fi
    echo "cache: $(ccache --get-config cache_dir), $(ccache --show-stats |
        sed -n 's|^ *Cache size (GB): *\([0-9.]*\) */ *\([0-9.]*\).*$|\1 GB of \2 GB|p')"
else
    echo "ccache is not installed (scripts/setup.sh installs it)"
fi
echo "whole run: $SECONDS s"
echo "summary: $passed passed, $failed failed"
exit $overall

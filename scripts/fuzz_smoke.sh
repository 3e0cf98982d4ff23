#!/usr/bin/env bash
# Runs every libFuzzer target in FOLDER for the same bounded time (TARVO_FUZZ_SECONDS, 20 by
# default), two at a time (one on a one-core machine). Each starts from its kept corpus in
# .cache/fuzz-corpus/TARGET/ and the seeds in tests/fuzz/corpus/TARGET/; what it finds goes to
# the kept corpus only, so each run starts where the last one stopped and the seeds stay the
# floor. An input that fails is kept in .cache/fuzz-artifacts/.
#   bash scripts/fuzz_smoke.sh FOLDER
# Prints each target's result in the targets' order; ends with "checks: N passed, M failed". A
# folder without fuzz targets fails: nothing passes unrun.
set -uo pipefail
cd "$(dirname "$0")/.."
folder=$1
seconds=${TARVO_FUZZ_SECONDS:-20}
at_once=2
(($(nproc) >= at_once)) || at_once=1
kept=.cache/fuzz-corpus
artifacts=.cache/fuzz-artifacts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fuzzers=()
for fuzzer in "$folder"/*; do
    [ -f "$fuzzer" ] && [ -x "$fuzzer" ] && fuzzers+=("$fuzzer")
done
if ((${#fuzzers[@]} == 0)); then
    echo "error: no fuzz target in $folder"
    echo "checks: 0 passed, 1 failed"
    exit 1
fi

fuzz() {
    local fuzzer=$1 name corpora
    name=$(basename "$fuzzer")
    mkdir -p "$kept/$name" "$artifacts"
    corpora=("$kept/$name")
    [ -d "tests/fuzz/corpus/$name" ] && corpora+=("tests/fuzz/corpus/$name")
    local status=0
    "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$artifacts/$name-" "${corpora[@]}" >"$work/$name.log" 2>&1 </dev/null ||
        status=$?
    echo "$status" >"$work/$name.status"
}

running=0
for fuzzer in "${fuzzers[@]}"; do
    if ((running == at_once)); then
        wait -n
        running=$((running - 1))
    fi
    fuzz "$fuzzer" &
    running=$((running + 1))
done
wait

passed=0
failed=0
for fuzzer in "${fuzzers[@]}"; do
    name=$(basename "$fuzzer")
    echo "-- $name for ${seconds}s ($(find "$kept/$name" -type f | wc -l) inputs kept)"
    if [ "$(cat "$work/$name.status" 2>/dev/null)" = 0 ]; then
        passed=$((passed + 1))
        grep -E '^(stat::number_of_executed_units|Done)' "$work/$name.log" || true
    else
        failed=$((failed + 1))
        tail -n 40 "$work/$name.log"
    fi
done
echo "checks: $passed passed, $failed failed"
((failed == 0))

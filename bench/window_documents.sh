#!/usr/bin/env bash
# The window on the largest documents it accepts: for ordinary Indonesian text, one line without
# spaces and one line of unknown words, of 64 KiB, 256 KiB and 1 MiB, the time from opening the
# document until the window answers again and the processor time it uses while idle afterwards,
# each with its ratio to the ordinary document of the same size measured in the same run (the
# processor time is the steadier figure on a shared machine).
#
#   bash bench/window_documents.sh [--build build-perf-qt] [--filter REGEX] [--repetitions N]
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-perf-qt
filter=.
repetitions=3
while (($#)); do
    case $1 in
        --build) build=$2; shift 2 ;;
        --filter) filter=$2; shift 2 ;;
        --repetitions) repetitions=$2; shift 2 ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVO_WITH_QT=ON \
    -DTARVO_BENCH=ON >/dev/null
cmake --build "$build" --target tarvo-bench-window tarvo -j2 >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$build/bin/tarvo-bench-window" --benchmark_filter="$filter" \
    --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=false \
    --benchmark_format=json --benchmark_out="$work/window.json" >/dev/null

python3 - "$work/window.json" <<'PY'
import json, statistics, sys
from collections import defaultdict

runs = [r for r in json.load(open(sys.argv[1]))["benchmarks"] if r.get("run_type") == "iteration"]
kinds = {0: "ordinary", 1: "no spaces", 2: "unknown words"}
answer, cpu, idle = defaultdict(list), defaultdict(list), defaultdict(list)
for r in runs:
    # BM_OpenDocument/kind:K/bytes:B/iterations:1/manual_time
    parts = dict(p.split(":") for p in r["name"].split("/") if ":" in p)
    key = (int(parts["kind"]), int(parts["bytes"]))
    answer[key].append(r["real_time"])  # milliseconds, until the window answers
    cpu[key].append(r["cpu_time"])  # milliseconds of processor time, the idle watch included
    idle[key].append(r["idle_cpu_percent"])
def median(values, key):
    return statistics.median(values[key])
print("| document | size | answers after (ms) | ratio | processor (ms) | ratio | idle processor (%) |")
print("|---|--:|--:|--:|--:|--:|--:|")
for key in sorted(answer, key=lambda k: (k[1], k[0])):
    kind, size = key
    base = (0, size)
    a, c = median(answer, key), median(cpu, key)
    ra = a / median(answer, base) if base in answer else float("nan")
    rc = c / median(cpu, base) if base in cpu else float("nan")
    print(f"| {kinds[kind]} | {size // 1024} KiB | {a:.0f} | {ra:.2f}x | {c:.0f} | {rc:.2f}x | "
          f"{median(idle, key):.1f} |")
PY

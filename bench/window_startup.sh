#!/usr/bin/env bash
# Start-up of the translator's window against a bare Qt window with two text areas (built with
# the same compiler and flags): each is started under Xvfb and ends as soon as its first frame
# is painted (a preloaded library watches the frames reach the window), timed by hyperfine.
# Prints the median times, their ratio and the peak memory of both.
#
#   bash bench/window_startup.sh [--translator build/bin/tarvo] [--runs 20]
set -euo pipefail
cd "$(dirname "$0")/.."

translator=build/bin/tarvo
runs=20
build=build-perf-qt
while (($#)); do
    case $1 in
        --translator) translator=$2; shift 2 ;;
        --runs) runs=$2; shift 2 ;;
        --build) build=$2; shift 2 ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
[ -x "$translator" ] || { echo "no translator at $translator (build it first)" >&2; exit 1; }
command -v hyperfine >/dev/null || { echo "hyperfine is missing (see bench/compare.sh)" >&2; exit 1; }

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVO_WITH_QT=ON \
    -DTARVO_BENCH=ON >/dev/null
cmake --build "$build" --target tarvo_bench_first_paint tarvo-bench-bare-window -j2 >/dev/null

shim=$(pwd)/$build/bench/libtarvo_bench_first_paint.so
bare=$(pwd)/$build/bin/tarvo-bench-bare-window
translator=$(cd "$(dirname "$translator")" && pwd)/$(basename "$translator")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source scripts/virtual_display.sh
on_virtual_display 1280x800 \
    hyperfine -N --style basic --warmup 3 --runs "$runs" --export-json "$work/times.json" \
    -n translator "env LD_PRELOAD=$shim TARVO_FIRST_PAINT_REPORT=$work/translator.rss $translator" \
    -n bare "env LD_PRELOAD=$shim TARVO_FIRST_PAINT_REPORT=$work/bare.rss $bare" >/dev/null

python3 - "$work" <<'PY'
import json, pathlib, statistics, sys

work = pathlib.Path(sys.argv[1])
results = json.loads((work / "times.json").read_text())["results"]
medians = {r["command"]: r["median"] for r in results}
cpu = {r["command"]: r["user"] + r["system"] for r in results}
def peak(name):
    values = [int(v) for v in (work / f"{name}.rss").read_text().split()]
    return max(values) / 1024, statistics.median(values) / 1024
t, b = medians["translator"], medians["bare"]
(tmax, tmed), (bmax, bmed) = peak("translator"), peak("bare")
print(f"first paint, median:  translator {t * 1000:.1f} ms   bare Qt window {b * 1000:.1f} ms   "
      f"ratio {t / b:.2f}")
print(f"processor time, mean: translator {cpu['translator'] * 1000:.1f} ms   bare Qt window "
      f"{cpu['bare'] * 1000:.1f} ms   ratio {cpu['translator'] / cpu['bare']:.2f}")
print(f"peak memory (RSS):    translator {tmed:.1f} MB   bare Qt window {bmed:.1f} MB   "
      f"difference {tmed - bmed:+.1f} MB (largest runs {tmax:.1f} / {bmax:.1f} MB)")
PY

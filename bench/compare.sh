#!/usr/bin/env bash
# Runs two builds of nimbrel_bench in turn on one pinned core, several
# rounds, and prints per case the median CPU ms per second of audio of each
# and their ratio. The machine may be busy; ratios of interleaved runs hold
# better than single figures.
#   bench/compare.sh OLD_BENCH NEW_BENCH [rounds] [core] [filter]
set -euo pipefail
old=$1 new=$2 rounds=${3:-5} core=${4:-3}
filter=${5:-'ProcessBlock/(WorstCase/voices:(4|16)|StarterPreset|StarterMix/voices:4|Nonex3/voices:4)$'}
out=$(mktemp -d)
for round in $(seq "$rounds"); do
    for which in old new; do
        # JSON: the case families report different counters, which CSV
        # output cannot mix.
        taskset -c "$core" "${!which}" --benchmark_filter="$filter" --benchmark_min_time=0.5 \
            --benchmark_format=json >"$out/$which.$round.json" 2>/dev/null
    done
done
python3 - "$out" "$rounds" <<'PY'
import json, os, re, statistics, sys
per_second = {"ns": 1e-6, "us": 1e-3, "ms": 1.0}
def medians(which):
    times = {}
    for round in range(1, int(sys.argv[2]) + 1):
        for run in json.load(open(os.path.join(sys.argv[1], f"{which}.{round}.json")))["benchmarks"]:
            # The case's own figure where it reports one; otherwise cpu_time
            # per block at 48 kHz, of the size its name gives (512 unless
            # it says "block:N").
            ms = run.get("cpu_ms_per_audio_s")
            if ms is None:
                block = re.search(r"block:(\d+)", run["name"])
                ms = run["cpu_time"] * per_second[run["time_unit"]] * 48000 / (int(block.group(1)) if block else 512)
            times.setdefault(run["name"], []).append(ms)
    return {name: statistics.median(values) for name, values in times.items()}
old, new = medians("old"), medians("new")
print(f"{'case':44} {'before':>9} {'after':>9} {'ratio':>6}")
for name in new:
    if name in old:
        b, a = old[name], new[name]
        print(f"{name:44} {b:9.2f} {a:9.2f} {b / a:6.2f}")
PY
rm -r "$out"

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
        taskset -c "$core" "${!which}" --benchmark_filter="$filter" --benchmark_min_time=0.5 \
            --benchmark_format=csv 2>/dev/null | grep '^"ProcessBlock' >>"$out/$which.csv"
    done
done
python3 - "$out" <<'PY'
import csv, statistics, sys, os
def medians(path):
    times = {}
    for row in csv.reader(open(path)):
        times.setdefault(row[0], []).append(float(row[3]))
    return {name: statistics.median(values) for name, values in times.items()}
old = medians(os.path.join(sys.argv[1], "old.csv"))
new = medians(os.path.join(sys.argv[1], "new.csv"))
print(f"{'case':44} {'before':>9} {'after':>9} {'ratio':>6}")
for name in new:
    if name in old:
        # cpu_time in microseconds per 512-sample block -> ms per second of audio
        b, a = old[name] / 1000 * 48000 / 512, new[name] / 1000 * 48000 / 512
        print(f"{name:44} {b:9.2f} {a:9.2f} {b / a:6.2f}")
PY
rm -r "$out"

#!/usr/bin/env bash
# MillionCalls and MillionSteps as multiples of the lua yardstick, taken in turns so that both see the same
# machine, and the median of each over all rounds.
#   benchmarks/ratios.sh [ROUNDS] [STORY_BENCHMARKS]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
benchmarks=${2:-build/release/benchmarks/story_benchmarks}

ratios=$(for ((round = 1; round <= rounds; ++round)); do
    lua=$(lua5.4 benchmarks/calls.lua | awk '{ print $3 }')
    "$benchmarks" --benchmark_filter='^Million' --benchmark_format=csv 2>/dev/null |
        awk -F, -v lua="$lua" '/^"Million/ { gsub(/"/, "", $1); printf "%s %.2f\n", $1, $3 / lua }'
done)

echo "$ratios"

for name in $(cut -d' ' -f1 <<<"$ratios" | sort -u); do
    grep "^$name " <<<"$ratios" | sort -n -k2 | awk -v name="$name" '
        { ratio[NR] = $2 }
        END { printf "median %s %.2f x lua over %d rounds\n", name, ratio[int((NR + 1) / 2)], NR }'
done

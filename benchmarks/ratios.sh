#!/usr/bin/env bash
# MillionCalls and MillionSteps as multiples of the lua yardstick, and the median of each over all rounds.
# The yardstick runs just before and just after the benchmarks of a round, and their mean counts, so that
# both see the same machine even while its speed drifts.
#   benchmarks/ratios.sh [ROUNDS] [STORY_BENCHMARKS]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
benchmarks=${2:-build/release/benchmarks/story_benchmarks}

yardstick() { lua5.4 benchmarks/calls.lua | awk '{ print $3 }'; }

ratios=$(for ((round = 1; round <= rounds; ++round)); do
    before=$(yardstick)
    results=$("$benchmarks" --benchmark_filter='^Million' --benchmark_format=csv 2>/dev/null)
    after=$(yardstick)
    awk -F, -v lua="$(awk -v a="$before" -v b="$after" 'BEGIN { print (a + b) / 2 }')" \
        '/^"Million/ { gsub(/"/, "", $1); printf "%s %.2f\n", $1, $3 / lua }' <<<"$results"
done)

echo "$ratios"

for name in $(cut -d' ' -f1 <<<"$ratios" | sort -u); do
    grep "^$name " <<<"$ratios" | sort -n -k2 | awk -v name="$name" '
        { ratio[NR] = $2 }
        END { printf "median %s %.2f x lua over %d rounds\n", name, ratio[int((NR + 1) / 2)], NR }'
done

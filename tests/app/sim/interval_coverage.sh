#!/usr/bin/env bash
# Do keno-sim's 99% intervals hold? Plays many short runs with fixed seeds and counts, for
# each figure, the runs whose measured value fell below and above its interval. An interval
# that holds leaves at most 0.5% on each side, so the misses on one side of 400 runs are at
# most binomial(400, 0.005): more than 8 happen with probability 0.00022 (30 such counts are
# judged, so a sound build fails here with probability under 0.7%; the seeds are fixed, so a
# run's verdict never changes). The normal approximation's upper ends, too low for skewed
# pays, miss 3.4% of 1,000-game runs of 6 spots and 3.2% of 300-game runs of 5 spots.
#
#   tests/app/sim/interval_coverage.sh KENO_SIM [JOBS]     (JOBS runs at once, default 2)
set -euo pipefail
sim=$(realpath "$1")
jobs=${2:-2}
runs=400
most=8

failed=0
for config in "6 1000 1" "5 300 2" "10 1000 3"; do
  read -r spots games first <<<"$config"
  # One line per figure outside its interval: "<figure> low" or "<figure> high".
  misses=$(seq $((first * 100000)) $((first * 100000 + runs - 1)) |
    xargs -P "$jobs" -I{} "$sim" play --threads 1 --spots "$spots" --games "$games" \
      --seed {} --json |
    awk -F'[:,{}]+' '/"low99"/ {
        key = $1; gsub(/[" ]/, "", key)
        for (i = 3; i < NF; i += 2) {
          name = $i; gsub(/[" ]/, "", name); value[name] = $(i + 1)
        }
        if (value["measured"] + 0 < value["low99"] + 0) print key, "low"
        if (value["measured"] + 0 > value["high99"] + 0) print key, "high"
      }')
  echo "$runs runs of $games games of $spots spots:"
  for figure in return baseReturn hitFrequency bonusFrequency freePlayReturn; do
    low=$(grep -c "^$figure low$" <<<"$misses" || true)
    high=$(grep -c "^$figure high$" <<<"$misses" || true)
    verdict=ok
    if [ "$low" -gt "$most" ] || [ "$high" -gt "$most" ]; then
      verdict="FAILED (more than $most on a side)"
      failed=1
    fi
    printf '  %-15s below %3d, above %3d  %s\n' "$figure" "$low" "$high" "$verdict"
  done
done
exit $failed

#!/usr/bin/env bash
# keno-sim on one thread against the bare arithmetic of the same games (sim_floor), for one or
# more builds side by side: each round runs sim_floor once and each build's keno-sim once (ten
# spots by quick pick, the round's seed), and takes each build's ratio of the time a game to
# the floor's of that round; at the end the median of the per-round ratios, with the smallest
# and largest. sim_floor is the first build's. Run it pinned to one core, e.g.
#
#   taskset -c 5 bench/sim_floor/floor_rounds.sh ROUNDS SIM_GAMES BUILD_DIR...
#   taskset -c 5 bench/sim_floor/floor_rounds.sh 11 100000 /work/wt/ref23/build/release build/release
set -euo pipefail
rounds=$1
sim_games=$2
shift 2
builds=()
for b in "$@"; do builds+=("$(realpath "$b")"); done
floor_games=$((sim_games * 50))
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
declare -A ratios times
floors=()
for round in $(seq "$rounds"); do
  floor_seconds=$("${builds[0]}/bench/sim_floor/sim_floor" "$floor_games" "$round" | awk '{ print $4 }')
  floor=$(awk -v s="$floor_seconds" -v n="$floor_games" 'BEGIN { printf "%.5f", s / n * 1e6 }')
  floors+=("$floor")
  line="round $round: sim_floor $floor us"
  for b in "${!builds[@]}"; do
    seconds=$("${builds[$b]}/keno-sim" play --threads 1 --spots 10 --games "$sim_games" \
      --seed "$round" --json | grep -o '"seconds": [0-9.e+-]*' | cut -d' ' -f2)
    us=$(awk -v s="$seconds" -v n="$sim_games" 'BEGIN { printf "%.4f", s / n * 1e6 }')
    ratio=$(awk -v s="$us" -v f="$floor" 'BEGIN { printf "%.2f", s / f }')
    times[$b]+="$us "
    ratios[$b]+="$ratio "
    line+=", build $((b + 1)) $us us (${ratio}x)"
  done
  echo "$line; load $(cut -d' ' -f1-3 /proc/loadavg)"
done
echo "sim_floor: median $(median "${floors[@]}") us a game"
for b in "${!builds[@]}"; do
  # shellcheck disable=SC2086
  sorted=$(printf '%s\n' ${ratios[$b]} | sort -g | tr '\n' ' ')
  # shellcheck disable=SC2086
  echo "build $((b + 1)) (${builds[$b]}): median $(median ${times[$b]}) us a game," \
    "keno-sim / floor median $(median ${ratios[$b]})x (from $(echo $sorted | cut -d' ' -f1)x to $(echo $sorted | awk '{ print $NF }')x)"
done

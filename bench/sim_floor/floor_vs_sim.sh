#!/usr/bin/env bash
# keno-sim on one thread against the bare arithmetic of the same games (sim_floor): the time
# per ten-spot quick-pick game of each, measured in turn three times, and the ratio of the
# medians. Needs a release build:
#
#   cmake --preset release && cmake --build --preset release --target keno-sim sim_floor
#   bench/sim_floor/floor_vs_sim.sh [BUILD_DIR] [SIM_GAMES]    (default build/release 100000)
set -euo pipefail
build=$(realpath "${1:-build/release}")
sim_games=${2:-100000}
floor_games=$((sim_games * 100))

sim_times=()
floor_times=()
for round in 1 2 3; do
  sim_seconds=$("$build/keno-sim" play --threads 1 --spots 10 --games "$sim_games" \
    --seed "$round" --json | grep -o '"seconds": [0-9.e+-]*' | cut -d' ' -f2)
  floor_seconds=$("$build/bench/sim_floor/sim_floor" "$floor_games" "$round" | awk '{ print $4 }')
  sim_times+=("$(awk -v s="$sim_seconds" -v n="$sim_games" 'BEGIN { printf "%.4f", s / n * 1e6 }')")
  floor_times+=("$(awk -v s="$floor_seconds" -v n="$floor_games" 'BEGIN { printf "%.5f", s / n * 1e6 }')")
  echo "round $round: keno-sim ${sim_times[-1]} us a game ($sim_games games)," \
    "sim_floor ${floor_times[-1]} us a game ($floor_games games)"
done
median() { printf '%s\n' "$@" | sort -g | sed -n 2p; }
sim=$(median "${sim_times[@]}")
floor=$(median "${floor_times[@]}")
awk -v s="$sim" -v f="$floor" 'BEGIN {
  printf "median: keno-sim %.3f us a game (%.0f games a second), sim_floor %.4f us (%.0f a second)\n",
    s, 1e6 / s, f, 1e6 / f
  printf "keno-sim / floor: %.0fx\n", s / f }'

#!/usr/bin/env bash
# keno-sim's outputs of two builds, compared byte for byte for a table of runs (seeds, spots,
# fixed spots, bets, speeds, threads, text and JSON, par). The run's seconds and rates are the
# only bytes that may differ; they are masked before the comparison.
#
#   bench/sim_floor/same_outputs.sh BEFORE_BUILD AFTER_BUILD [GAMES]    (default 20000)
set -euo pipefail
before=$(realpath "$1")
after=$(realpath "$2")
games=${3:-20000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

runs=(
  "par"
  "par --json"
  "par --spots 4"
  "play --games $games --spots 10 --seed 11 --threads 1"
  "play --games $games --spots 10 --seed 11 --threads 3"
  "play --games $games --spots 10 --seed 2026 --threads 12 --json"
  "play --games $games --spots 3 --seed 5 --threads 2 --bet 10 --denom 25"
  "play --games $games --spots 7 --seed 9 --threads 1 --speed 1 --json"
  "play --games $games --spots-list 3,17,22,41,58,60,79 --seed 77 --threads 4 --bet 4"
  "play --games $((games / 10)) --spots 5 --seed 123 --threads 2 --every-frame"
  "play --games 1 --spots 10 --seed 0 --threads 1 --json"
)
mask() {
  sed -E -e 's/, [0-9.]+ s: [0-9]+ games per second, [0-9]+ per thread;/, S s: R games per second, R per thread;/' \
    -e 's/"seconds": [0-9.e+-]+/"seconds": S/'
}
differ=0
for run in "${runs[@]}"; do
  # shellcheck disable=SC2086
  "$before/keno-sim" $run | mask >"$work/before"
  # shellcheck disable=SC2086
  "$after/keno-sim" $run | mask >"$work/after"
  if cmp -s "$work/before" "$work/after"; then
    echo "same: keno-sim $run"
  else
    echo "DIFFERENT: keno-sim $run"
    diff "$work/before" "$work/after" | head -20
    differ=1
  fi
done
exit "$differ"

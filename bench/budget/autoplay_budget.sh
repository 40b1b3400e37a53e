#!/usr/bin/env bash
# The window's cost of an autoplay of five games (spots 1 to 3, bet max, speed 1), at 1x and
# at 4x turbo, under Xvfb (Mesa's llvmpipe draws on the CPU): the user and system CPU time of
# keno's whole run to frame 6000 (start-up included; the five games end near frame 5,450), by
# /usr/bin/time, the wall time and the frames presented. The same games run in both (the
# journals differ only by two T keys).
#
#   bench/budget/autoplay_budget.sh [KENO] [RUNS]      (default build/release/keno, 1 run)
set -euo pipefail

if [ "${1:-}" != --inside ]; then
  keno=$(realpath "${1:-build/release/keno}")
  exec xvfb-run -a -s '-screen 0 1280x800x24' "$(realpath "$0")" --inside "$keno" "${2:-1}"
fi
keno=$2
runs=$3
here=$(dirname "$(realpath "$0")")
data=$(mktemp -d /tmp/keno-autoplay-budget.XXXXXX)
trap 'rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=dummy
frames=6000

run() {  # NAME JOURNAL
  local name=$1 journal=$2
  for _ in $(seq "$runs"); do
    rm -rf "$data/run"
    /usr/bin/time -f 'cpu %U %S wall %e' -o "$data/time.txt" "$keno" --data-dir "$data/run" \
      --replay "$journal" --frames "$frames" --dump-state >"$data/state.json" 2>"$data/err.txt"
    local games cpu wall
    games=$(($(grep -o '"wins":[0-9]*' "$data/state.json" | cut -d: -f2) + $(grep -o '"losses":[0-9]*' "$data/state.json" | cut -d: -f2)))
    cpu=$(awk '/^cpu/ { print $2 + $3 }' "$data/time.txt")
    wall=$(awk '/^cpu/ { print $5 }' "$data/time.txt")
    printf '%-9s %d games: %.2f s CPU in %.1f s (%.2f %% of one core), %s\n' "$name" "$games" \
      "$cpu" "$wall" "$(echo "$cpu * 100 / $wall" | bc -l)" \
      "$(sed -n 's/.*keno: \([0-9]* of [0-9]*\) frames.*/\1 frames presented/p' "$data/err.txt")"
  done
}

run "1x" "$here/autoplay_1x.journal"
run "4x turbo" "$here/autoplay_4x.journal"

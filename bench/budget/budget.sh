#!/usr/bin/env bash
# The cost of the window at rest and during a draw, under Xvfb (Mesa's llvmpipe draws on the
# CPU): the CPU time of every thread of keno between two moments of its run, read from
# /proc/PID/task/*/schedstat (nanoseconds), and the frames presented in between.
#
#   bench/budget/budget.sh [KENO] [RUNS]          (default build/release/keno, 3 runs)
#
# Four spans: the lobby idle (frames 180 to 780), the game screen idle (180 to 780, after
# Play), one 20-ball draw at speed 1 (bench/bare_sdl/ten_seconds.journal: START at frame
# 100, settled at about frame 740), and the lobby idle after a minute untouched (3780 to 4380,
# when the idle motion rests; 75 s a run). KENO_BUDGET_SPANS=short leaves out the last.
set -euo pipefail

if [ "${1:-}" != --inside ]; then
  keno=$(realpath "${1:-build/release/keno}")
  exec xvfb-run -a -s '-screen 0 1280x800x24' "$(realpath "$0")" --inside "$keno" "${2:-3}"
fi
keno=$2
runs=$3
here=$(dirname "$(realpath "$0")")
data=$(mktemp -d /tmp/keno-budget.XXXXXX)
trap 'rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=dummy
"$keno" --data-dir "$data/seed" --frames 1 2>/dev/null || true

cpu_ns() {  # the CPU time of every live thread of process $1
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d", s }'
}
presented() {  # frames presented up to frame $2 of a run with options $1
  rm -rf "$data/run"; cp -r "$data/seed" "$data/run"
  # shellcheck disable=SC2086
  "$keno" --data-dir "$data/run" $1 --frames "$2" 2>&1 | sed -n 's/.*keno: \([0-9]*\) of.*/\1/p'
}
# span NAME OPTIONS FROM TO: CPU % of one core between frames FROM and TO, by the clock
# (the first frame comes about 0.3 s after start; frames then run at 60 a second).
span() {
  local name=$1 opts=$2 from=$3 to=$4 total=0
  for _ in $(seq "$runs"); do
    rm -rf "$data/run"; cp -r "$data/seed" "$data/run"
    # shellcheck disable=SC2086
    "$keno" --data-dir "$data/run" $opts --frames $((to + 120)) >/dev/null 2>&1 &
    local pid=$!
    sleep "$(echo "0.3 + $from / 60" | bc -l)"
    local a; a=$(cpu_ns $pid)
    sleep "$(echo "($to - $from) / 60" | bc -l)"
    local b; b=$(cpu_ns $pid)
    wait $pid || true
    total=$((total + b - a))
  done
  local seconds; seconds=$(echo "($to - $from) / 60" | bc -l)
  local shown=$(($(presented "$opts" "$to") - $(presented "$opts" "$from")))
  printf '%-34s %6.2f %% of one core (%.3f s CPU in %.1f s), %d frames presented\n' "$name" \
    "$(echo "$total / $runs / 1000000000 / $seconds * 100" | bc -l)" \
    "$(echo "$total / $runs / 1000000000" | bc -l)" "$seconds" "$shown"
}

span "lobby, idle 10 s" "" 180 780
span "game screen, idle 10 s" "--replay $here/game_idle.journal" 180 780
span "one 20-ball draw (speed 1)" "--replay $here/../bare_sdl/ten_seconds.journal" 100 740
if [ "${KENO_BUDGET_SPANS:-}" != short ]; then
  span "lobby, idle 10 s after a minute" "" 3780 4380
fi

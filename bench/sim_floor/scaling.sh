#!/usr/bin/env bash
# keno-sim's scaling: games a second per thread with one thread a core of CORES, against one
# thread, for each build in turn, ROUNDS interleaved rounds. Each thread plays GAMES games (ten
# spots by quick pick). Two ratios a round: by the run's own seconds (wall time: what the
# threads got of a machine shared with other work) and by the process's CPU time (user and
# system, /usr/bin/time: what a game costs each thread, whatever else runs); then the median
# of each over the rounds.
#
#   bench/sim_floor/scaling.sh CORES GAMES ROUNDS BUILD_DIR...
#   e.g. bench/sim_floor/scaling.sh 0-11 100000 7 /work/wt/ref23/build/release build/release
set -euo pipefail
cores=$1
games=$2
rounds=$3
shift 3
builds=("$@")
threads=$(taskset -c "$cores" nproc)
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# build threads seed -> "games-a-second-a-thread-by-wall by-cpu"
rates() {
  /usr/bin/time -f "%U %S" -o "$out.time" taskset -c "$cores" "$1/keno-sim" play --threads "$2" \
    --spots 10 --games $((games * $2)) --seed "$3" --json >"$out"
  local seconds cpu
  seconds=$(grep -o '"seconds": [0-9.e+-]*' "$out" | cut -d' ' -f2)
  cpu=$(awk '{ print $1 + $2 }' "$out.time")
  awk -v g="$games" -v s="$seconds" -v c="$cpu" -v t="$2" 'BEGIN { printf "%.0f %.0f", g / s, g * t / c }'
}
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
declare -A wall cpu
for round in $(seq "$rounds"); do
  for b in "${!builds[@]}"; do
    read -r one oneCpu <<<"$(rates "${builds[$b]}" 1 "$round")"
    read -r all allCpu <<<"$(rates "${builds[$b]}" "$threads" "$round")"
    w=$(awk -v a="$all" -v o="$one" 'BEGIN { printf "%.3f", a / o }')
    c=$(awk -v a="$allCpu" -v o="$oneCpu" 'BEGIN { printf "%.3f", a / o }')
    wall[$b]+="$w "
    cpu[$b]+="$c "
    echo "round $round, ${builds[$b]}: a thread: 1 thread $one games/s ($oneCpu a CPU second)," \
      "$threads threads $all ($allCpu); ratio $w by wall, $c by CPU; load $(cut -d' ' -f1-3 /proc/loadavg)"
  done
done
rm -f "$out.time"
for b in "${!builds[@]}"; do
  # shellcheck disable=SC2086
  echo "${builds[$b]}: median ratio $(median ${wall[$b]}) by wall time, $(median ${cpu[$b]}) by CPU time," \
    "$rounds rounds, $threads threads on cores $cores"
done

#!/usr/bin/env bash
# The window's lobby after a minute untouched, several builds side by side: in each round every
# build runs at the same time, each under its own Xvfb on its own three cores of 0-11 (the
# groups turn from round to round), and the CPU time of all of keno's threads between frames
# 3780 and 4380 (63 to 73 s, by the clock as in budget.sh) is read from schedstat. Then one
# more round counts the frames presented in that span (runs to frame 3780 and to 4380, side
# by side, two cores each).
#
#   bench/budget/rest_side_by_side.sh ROUNDS KENO...
#
# Prints each round, then for each build the median CPU and the median of its per-round ratio
# to the first build.
set -euo pipefail

rounds=$1
shift
kenos=()
for k in "$@"; do kenos+=("$(realpath "$k")"); done
n=${#kenos[@]}
[ "$n" -le 4 ] || { echo "at most four builds" >&2; exit 1; }
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d /tmp/keno-rest.XXXXXX)
trap 'rm -rf "$work"' EXIT
from=3780
to=4380
groups=("0-2" "3-5" "6-8" "9-11")
pairs=("0-1" "2-3" "4-5" "6-7" "8-9" "10-11")

# one KENO CORES OUT: the lobby untouched to frame $to + 60; OUT gets the CPU ns of the span.
one() {
  local keno=$1 cores=$2 out=$3 data
  data=$(mktemp -d "$work/data.XXXXXX")
  SDL_AUDIODRIVER=dummy taskset -c "$cores" xvfb-run -a -s '-screen 0 1280x800x24' \
    bash "$here/rest_span.sh" "$keno" "$data" "$from" "$to" >"$out"
}

# presented KENO CORES FRAMES OUT: frames presented in a run to FRAMES.
presented() {
  local keno=$1 cores=$2 frames=$3 out=$4 data
  data=$(mktemp -d "$work/data.XXXXXX")
  SDL_AUDIODRIVER=dummy taskset -c "$cores" xvfb-run -a -s '-screen 0 1280x800x24' \
    "$keno" --data-dir "$data" --frames "$frames" 2>&1 |
    sed -n 's/.*keno: \([0-9]*\) of.*/\1/p' >"$out"
}

for r in $(seq "$rounds"); do
  for i in $(seq 0 $((n - 1))); do
    one "${kenos[$i]}" "${groups[$(((i + r) % 4))]}" "$work/cpu.$r.$i" &
  done
  wait
  line="round $r (load $(cut -d' ' -f1 /proc/loadavg)):"
  for i in $(seq 0 $((n - 1))); do line+=" $(cat "$work/cpu.$r.$i")"; done
  echo "$line"
done

for i in $(seq 0 $((n - 1))); do
  presented "${kenos[$i]}" "${pairs[$((2 * i))]}" "$from" "$work/from.$i" &
  presented "${kenos[$i]}" "${pairs[$((2 * i + 1))]}" "$to" "$work/to.$i" &
done
wait

median() { sort -g | awk '{ a[NR] = $1 } END { print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2) }'; }
for i in $(seq 0 $((n - 1))); do
  cpu=$(for r in $(seq "$rounds"); do cat "$work/cpu.$r.$i"; done | median)
  ratio=$(for r in $(seq "$rounds"); do
    echo "$(cat "$work/cpu.$r.$i") / $(cat "$work/cpu.$r.0")" | bc -l
  done | median)
  shown=$(($(cat "$work/to.$i") - $(cat "$work/from.$i")))
  printf '%s: median %.3f s CPU in 10 s (%.2f %% of a core), %.2f x the first, %d frames presented\n' \
    "${kenos[$i]}" "$(echo "$cpu / 1000000000" | bc -l)" "$(echo "$cpu / 100000000" | bc -l)" \
    "$ratio" "$shown"
done

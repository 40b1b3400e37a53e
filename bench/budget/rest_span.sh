#!/usr/bin/env bash
# Inside an X server: runs KENO's lobby untouched in DATA to frame TO + 60 and prints the CPU
# time (ns) of all its threads between frames FROM and TO, by the clock (the first frame comes
# about 0.3 s after the start; frames then run at 60 a second). For rest_side_by_side.sh.
#
#   rest_span.sh KENO DATA FROM TO
set -euo pipefail
keno=$1 data=$2 from=$3 to=$4
"$keno" --data-dir "$data" --frames 1 >/dev/null 2>&1 || true
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d", s }'
}
"$keno" --data-dir "$data" --frames $((to + 60)) >/dev/null 2>&1 &
pid=$!
sleep "$(echo "0.3 + $from / 60" | bc -l)"
a=$(cpu_ns $pid)
sleep "$(echo "($to - $from) / 60" | bc -l)"
b=$(cpu_ns $pid)
wait $pid || true
echo $((b - a))

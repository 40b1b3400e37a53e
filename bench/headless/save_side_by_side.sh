#!/usr/bin/env bash
# The save path's system time a headless frame, builds side by side: ROUNDS interleaved rounds of
# headless_figures.sh (the same journal for every build), then the median of the per-round
# ratios of each build's system time to the first build's; and strace's count of renames and
# flushes over 1e5 frames for each build.
#
#   bench/headless/save_side_by_side.sh ROUNDS DATA_PARENT REFERENCE_BUILD BUILD...
#
# A build without bench/headless (an older tree) plays the journal of the first one that has it.
set -euo pipefail
rounds=$1
parent=$2
shift 2
here=$(dirname "$(realpath "$0")")
writer=""
for build in "$@"; do
  if [ -x "$build/bench/headless/keno_play_journal" ]; then
    writer=$(realpath "$build/bench/headless/keno_play_journal")
    break
  fi
done
results=$(mktemp)
trap 'rm -f "$results"' EXIT
for round in $(seq "$rounds"); do
  for build in "$@"; do
    system=$(JOURNAL_WRITER=$writer "$here/headless_figures.sh" "$build" "$parent" |
      sed -n 's/^a frame: \([0-9.]*\) us user, \([0-9.]*\) us system.*/\1 \2/p')
    echo "round $round $build: user, system us a frame: $system (load $(cut -d' ' -f1-3 /proc/loadavg))" >&2
    echo "$round $build $system" >>"$results"
  done
done
median() { sort -g | awk '{ v[NR] = $1 } END { printf "%.2f", v[int((NR + 1) / 2)] }'; }
reference=$1
for build in "$@"; do
  ratios=$(awk -v ref="$reference" -v b="$build" '
    $2 == ref { r[$1] = $4 }
    $2 == b { s[$1] = $4 }
    END { for (k in s) print s[k] / r[k] }' "$results")
  system=$(awk -v b="$build" '$2 == b { print $4 }' "$results" | median)
  user=$(awk -v b="$build" '$2 == b { print $3 }' "$results" | median)
  echo "$build: system $system us a frame (median; user $user), $(echo "$ratios" | median)x the reference (median of the per-round ratios: $(echo "$ratios" | sort -g | tr '\n' ' '))"
done
work=$(mktemp -d "$parent/keno-save-count.XXXXXX")
trap 'rm -f "$results"; rm -rf "$work"' EXIT
"$writer" 6000000 7 >"$work/play.journal"
for build in "$@"; do
  rm -rf "$work/data"
  strace -f -c -e trace=rename,renameat,renameat2,fsync,fdatasync -o "$work/count" \
    "$build/keno" --headless --data-dir "$work/data" --replay "$work/play.journal" \
    --frames 100000 >/dev/null
  echo "$build, 1e5 frames: $(awk '$NF ~ /^(rename|renameat|renameat2|fsync|fdatasync)$/ { printf "%s %s, ", $4, $NF }' "$work/count")"
done

#!/usr/bin/env bash
# Peak memory and time of `keno --headless --replay` against the journal's length, for builds
# side by side: journals of 1e5, 6e5 and 6e6 lines (the first lines of one journal of game after
# game, bench/headless), each build in turn in every round, to frame FRAMES (the whole journal
# is read whatever the frame it stops at; playing on costs the same memory). Prints each run,
# then the median of each figure over the rounds and the median of its per-round ratios to the
# first build's.
#
#   bench/headless/replay_memory.sh [-n ROUNDS] [-f FRAMES] BUILD_DIR...   (default 5, 1000000)
set -euo pipefail
rounds=5
frames=1000000
while getopts n:f: opt; do
  case $opt in
    n) rounds=$OPTARG ;;
    f) frames=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || { echo "usage: $0 [-n ROUNDS] [-f FRAMES] BUILD_DIR..." >&2; exit 2; }
builds=()
for b in "$@"; do builds+=("$(realpath "$b")"); done
journal_writer=$(realpath "${JOURNAL_WRITER:-${builds[-1]}/bench/headless/keno_play_journal}")
work=$(mktemp -d "${TMPDIR:-/tmp}/keno-replay-memory.XXXXXX")
trap 'rm -rf "$work"' EXIT
# About 0.025 lines a frame: 2.42e8 frames make a little over 6e6 lines.
"$journal_writer" 242000000 7 >"$work/all.journal"
lengths=(100000 600000 6000000)
for n in "${lengths[@]}"; do head -n "$n" "$work/all.journal" >"$work/$n.journal"; done
rm "$work/all.journal"

: >"$work/runs"
for ((round = 1; round <= rounds; ++round)); do
  for n in "${lengths[@]}"; do
    for b in "${!builds[@]}"; do
      rm -rf "$work/data"
      figures=$(/usr/bin/time -f '%M %e %U %S' "${builds[$b]}/keno" --headless \
        --data-dir "$work/data" --replay "$work/$n.journal" --frames "$frames" \
        2>&1 >/dev/null | tail -1)
      echo "$round $n $b $figures" | tee -a "$work/runs"
    done
  done
done
echo "median over $rounds rounds, to frame $frames: lines build peak-KiB wall-s user-s system-s"
for n in "${lengths[@]}"; do
  for b in "${!builds[@]}"; do
    printf '%s %s' "$n" "${builds[$b]}"
    for column in 4 5 6 7; do
      awk -v n="$n" -v b="$b" -v c="$column" '$2 == n && $3 == b { print $c }' "$work/runs" |
        sort -g | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf " %s", m }'
    done
    echo
  done
done
echo "median of the per-round ratios to the first build: lines build peak wall user system"
for n in "${lengths[@]}"; do
  for ((b = 1; b < ${#builds[@]}; ++b)); do
    printf '%s %s' "$n" "${builds[$b]}"
    for column in 4 5 6 7; do
      awk -v n="$n" -v b="$b" -v c="$column" '
        $2 == n && $3 == 0 { first[$1] = $c }
        $2 == n && $3 == b { mine[$1] = $c }
        END { for (r in mine) if (first[r] > 0) print mine[r] / first[r] }' "$work/runs" |
        sort -g | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf " %.3f", m }'
    done
    echo
  done
done

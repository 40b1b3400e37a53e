#!/usr/bin/env bash
# The shipped headless run while it plays games: CPU a frame and peak memory, for 1e5 and 6e6
# frames of one journal (bench/headless: game after game, the save file in a fresh folder).
# The CPU a frame is the difference of the two runs over the 5.9e6 frames between them, so the
# start (reading the journal, the first screen) drops out; user and system time apart, as the
# system time is the save file's writes.
#
#   bench/headless/headless_figures.sh [BUILD_DIR [DATA_PARENT]]   (default build/release, /tmp)
set -euo pipefail
build=$(realpath "${1:-build/release}")
parent=${2:-/tmp}
journal_writer=$(realpath "${JOURNAL_WRITER:-$build/bench/headless/keno_play_journal}")
work=$(mktemp -d "$parent/keno-headless.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$journal_writer" 6000000 7 >"$work/play.journal"

run() { # frames -> "user sys peakKiB"
  rm -rf "$work/data"
  /usr/bin/time -f '%U %S %M' "$build/keno" --headless --data-dir "$work/data" \
    --replay "$work/play.journal" --frames "$1" 2>&1 >/dev/null | tail -1
}
short=$(run 100000)
long=$(run 6000000)
echo "1e5 frames: $short (user s, system s, peak KiB)"
echo "6e6 frames: $long"
echo "$short $long" | awk '{
  d = 5900000
  printf "a frame: %.2f us user, %.2f us system, %.2f us in all\n", ($4 - $1) / d * 1e6, ($5 - $2) / d * 1e6, ($4 + $5 - $1 - $2) / d * 1e6
  printf "peak memory: %.1f MiB and %.1f MiB, growth %.2f MiB\n", $3 / 1024, $6 / 1024, ($6 - $3) / 1024
}'

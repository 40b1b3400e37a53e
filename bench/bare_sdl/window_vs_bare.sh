#!/usr/bin/env bash
# The window against bare_sdl, under Xvfb (Mesa's llvmpipe draws for both): the time from
# start to the first presented frame, peak memory, and CPU time over ten seconds of play.
# Needs hyperfine (apt-get install hyperfine) and a release build:
#
#   cmake --preset release && cmake --build --preset release --target keno bare_sdl
#   bench/bare_sdl/window_vs_bare.sh [BUILD_DIR]        (default build/release)
set -euo pipefail

if [ "${1:-}" != --inside ]; then
  build=$(realpath "${1:-build/release}")
  exec xvfb-run -a -s '-screen 0 1280x800x24' "$(realpath "$0")" --inside "$build"
fi
build=$2
keno=$build/keno
bare=$build/bench/bare_sdl/bare_sdl
journal=$(dirname "$(realpath "$0")")/ten_seconds.journal
data=$(mktemp -d /tmp/keno-bench.XXXXXX)
trap 'rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=dummy

echo "== Start to the first presented frame (each program exits once it is shown)"
"$keno" --data-dir "$data" --frames 1 2>/dev/null # the save file exists from here on
hyperfine -N -w 3 -r 30 "$bare 1" "$keno --data-dir $data --frames 1" 2>/dev/null

# The mean of five runs of a command under /usr/bin/time: CPU seconds (user + system), and
# peak resident memory in MiB.
mean_of_five() {
  for _ in 1 2 3 4 5; do
    rm -rf "$data/play"
    /usr/bin/time -f '%U %S %M' "$@" 2>&1 >/dev/null | tail -1
  done | awk '{ cpu += $1 + $2; kb += $3 } END { printf "%.2f s CPU, %.1f MiB peak\n", cpu / 5, kb / 5 / 1024 }'
}

echo "== Peak memory at the first frame"
echo "bare_sdl: $(mean_of_five "$bare" 1)"
echo "keno:     $(mean_of_five "$keno" --data-dir "$data" --frames 1)"

echo "== Ten seconds of play (600 frames of the game's clock)"
"$keno" --data-dir "$data/play" --replay "$journal" --frames 600 2>&1 | grep presented
shown=$("$keno" --data-dir "$data/play2" --replay "$journal" --frames 600 2>&1 |
  sed -n 's/.*keno: \([0-9]*\) of.*/\1/p')
echo "keno:                   $(mean_of_five "$keno" --data-dir "$data/play" --replay "$journal" --frames 600)"
echo "bare_sdl, $shown frames:    $(mean_of_five "$bare" "$shown")"
echo "bare_sdl, 600 frames:   $(mean_of_five "$bare" 600)"

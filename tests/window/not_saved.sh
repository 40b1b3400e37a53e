#!/usr/bin/env bash
# A second game on a data folder that another game holds: it runs, says so on standard error,
# shows the notice in the top right corner of the window and writes nothing in the folder.
# The corner is compared with the same corner of a game that holds its folder. About 5 s.
#
#   tests/window/not_saved.sh BUILD_DIR [OUT_DIR]    OUT_DIR keeps the screenshots
set -euo pipefail

. "$(dirname "$0")/under_xvfb.sh"
under_xvfb not-saved "not-saved test" 60 1280x800x24 "$@"
rm -rf held free
mkdir held free
export SDL_AUDIODRIVER=dummy


# Starts the game on folder $1, takes a picture of the lobby as $1.png and ends the game.
lobby() {
  "$keno" --data-dir "$1" 2>"$1-stderr.txt" &
  local pid=$!
  local wid
  wid=$(keno_window)
  [ -n "$wid" ] || fail "no window on $1"
  sleep 1.5
  import -window "$wid" "$1.png"
  kill -TERM $pid
  wait $pid || fail "the game on $1 exited with code $?"
}

# The other game: a process that holds the lock of the folder "held".
flock --nonblock held/keno.lock sleep 30 &
holder=$!
trap 'kill $holder 2>/dev/null || true' EXIT
sleep 0.2
lobby held
lobby free
kill $holder

grep -q 'Keno is open elsewhere on held: this game is not saved' held-stderr.txt ||
  fail "no line on standard error (held-stderr.txt)"
[ ! -s free-stderr.txt ] || fail "the game that holds its folder complained (free-stderr.txt)"
[ "$(ls held)" = keno.lock ] || fail "the second game wrote in the folder: $(ls held)"
[ -f free/savedata.ini ] || fail "the game that holds its folder did not save"
# The corner right of the banner, above the stars.
convert held.png -crop 290x48+665+0 +repage held-corner.png
convert free.png -crop 290x48+665+0 +repage free-corner.png
different=$(compare -metric AE -fuzz 10% held-corner.png free-corner.png corner-diff.png 2>&1 || true)
[ "${different%%.*}" -gt 800 ] ||
  fail "only $different pixels of the corner show a notice (held-corner.png, free-corner.png)"
echo "not-saved test: passed ($different pixels of notice)"

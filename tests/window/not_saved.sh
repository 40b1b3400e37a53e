#!/usr/bin/env bash
# A second game on a data folder that another game holds: it runs, says so on standard error,
# shows the notice (in the lobby's top right corner, on the game screen right of the sign, clear
# of the panels' buttons) and writes nothing in the folder. Each place is compared with the same
# place in a game that holds its folder. About 8 s.
#
#   tests/window/not_saved.sh BUILD_DIR [OUT_DIR]    OUT_DIR keeps the screenshots
set -euo pipefail

. "$(dirname "$0")/under_xvfb.sh"
under_xvfb not-saved "not-saved test" 60 1280x800x24 "$@"
rm -rf held free
mkdir held free
export SDL_AUDIODRIVER=dummy


# Starts the game on folder $1, takes a picture of the lobby as $1.png and of the game screen as
# $1-game.png, and ends the game.
lobby() {
  "$keno" --data-dir "$1" 2>"$1-stderr.txt" &
  local pid=$!
  local wid
  wid=$(keno_window)
  [ -n "$wid" ] || fail "no window on $1"
  sleep 1.5
  import -window "$wid" "$1.png"
  xdotool mousemove --window "$wid" 480 468 click 1  # Play
  sleep 1.5
  import -window "$wid" "$1-game.png"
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
# differing NAME GEOMETRY IMAGE: how many pixels of GEOMETRY differ between held's and free's
# IMAGE (pictures kept as held-NAME.png, free-NAME.png).
differing() {
  convert "held$3.png" -crop "$2" +repage "held-$1.png"
  convert "free$3.png" -crop "$2" +repage "free-$1.png"
  local n
  n=$(compare -metric AE -fuzz 10% "held-$1.png" "free-$1.png" "$1-diff.png" 2>&1 || true)
  echo "${n%%.*}"
}
# The lobby's corner right of the banner, above the stars.
corner=$(differing corner 290x48+665+0 "")
[ "$corner" -gt 800 ] ||
  fail "only $corner pixels of the corner show a notice (held-corner.png, free-corner.png)"
# On the game screen: right of the sign, and nothing over the panels' buttons above it.
sign=$(differing beside-sign 104x62+852+52 -game)
[ "$sign" -gt 500 ] ||
  fail "only $sign pixels right of the sign show a notice (held-beside-sign.png)"
buttons=$(differing buttons 304x44+652+4 -game)
[ "$buttons" -eq 0 ] || fail "$buttons pixels of the panels' buttons differ (held-buttons.png)"
echo "not-saved test: passed ($corner and $sign pixels of notice)"

#!/usr/bin/env bash
# Full screen under a window manager (openbox in Xvfb): F11 fills the 1280 x 800 screen and
# gives the window back its size; a click on Play in full screen, through the wider letterbox,
# opens the game screen; --fullscreen starts filling the screen. Takes about ten seconds.
#
#   tests/window/fullscreen.sh BUILD_DIR [OUT_DIR]    OUT_DIR keeps the screenshots
set -euo pipefail

. "$(dirname "$0")/under_xvfb.sh"
under_xvfb fullscreen "full screen test" 90 1280x800x24 "$@"
rm -rf data-windowed data-full
export SDL_AUDIODRIVER=dummy

command -v openbox >/dev/null || fail "needs openbox (scripts/install-deps.sh)"
openbox >openbox.log 2>&1 &
wm=$!
pid=
trap 'kill $pid $wm 2>/dev/null || true' EXIT
sleep 1

size() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: //p'; }
# Waits up to three seconds for window $1 to have size $2 (or, with !, any other size).
await_size() {
  for _ in $(seq 30); do
    now=$(size "$1")
    if [ "${2#!}" = "$2" ]; then [ "$now" = "$2" ] && return 0; else [ "$now" != "${2#!}" ] && return 0; fi
    sleep 0.1
  done
  return 1
}

"$keno" --data-dir data-windowed --dump-state >windowed-state.json 2>windowed-stderr.txt &
pid=$!
wid=$(keno_window)
[ -n "$wid" ] || fail "no window"
sleep 0.5
before=$(size "$wid")
[ "$before" != 1280x800 ] || fail "the window fills the screen before F11"

xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
xdotool key F11
await_size "$wid" 1280x800 || fail "after F11 the window is $(size "$wid"), not 1280x800"
sleep 0.5
import -window root full.png
# At 1280 x 800 the layout is drawn 1.25 times its size, 40 pixels in from each side:
# Play at (480, 468) of the layout is at (640, 585).
xdotool mousemove --window "$wid" 640 585 click 1
sleep 0.6
import -window root full-game.png

xdotool key F11
await_size "$wid" "$before" || fail "after F11 again the window is $(size "$wid"), not $before"
kill -TERM $pid
wait $pid || fail "the game exited with code $?"
grep -q '"screen":"ClassicRoom"' windowed-state.json ||
  fail "the click on Play in full screen did not open the game screen (windowed-state.json)"

"$keno" --data-dir data-full --fullscreen >/dev/null 2>full-stderr.txt &
pid=$!
wid=$(keno_window)
[ -n "$wid" ] || fail "no window with --fullscreen"
await_size "$wid" 1280x800 || fail "with --fullscreen the window is $(size "$wid"), not 1280x800"
sleep 0.5
import -window root started-full.png
kill -TERM $pid
wait $pid || fail "the game started with --fullscreen exited with code $?"
pid=

echo "full screen test: passed (windowed $before, full 1280x800)"

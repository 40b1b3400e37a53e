#!/usr/bin/env bash
# The window at shapes other than the layout's that keep the cabinet, under Xvfb with no window
# manager (a phone's shapes take other arrangements: arrangements.sh). Resized to 1040 x 640
# the layout stays at one pixel a unit, 40 pixels in, and the lobby's backdrop goes on to the window's edges on both sides without a seam; a
# click on that surround presses nothing, a click on Play through the new place opens the game
# screen, and the window's layout is the headless picture of the same frame. Resized to 900 x 800
# (0.9375 pixels a unit, bands above and below) the bands are filled too, and a click on Play
# still lands. About 17 seconds.
#
#   tests/window/surround.sh BUILD_DIR [OUT_DIR]    OUT_DIR keeps the screenshots
set -euo pipefail

. "$(dirname "$0")/under_xvfb.sh"
under_xvfb surround "surround test" 90 1600x1000x24 "$@"
rm -rf data picture-data
export SDL_AUDIODRIVER=dummy

# colours FILE WxH+X+Y: how many colours that part of the picture holds.
colours() { convert "$1" -crop "$2" +repage -format '%k' info:; }
# seam FILE X Y H: the mean difference, 0 to 1, between columns X-1 and X over H rows from Y.
seam() {
  convert "$1" -crop "1x$4+$(($2 - 1))+$3" +repage left.png
  convert "$1" -crop "1x$4+$2+$3" +repage right.png
  { compare -metric MAE left.png right.png null: 2>&1 || true; } | sed 's/.*(\(.*\))/\1/'
}
# at_most VALUE LIMIT: true when the decimal VALUE is no more than LIMIT.
at_most() { awk -v v="$1" -v l="$2" 'BEGIN { exit !(v <= l) }'; }

"$keno" --data-dir data --record journal.txt --dump-state >state.json 2>stderr.txt &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
wid=$(keno_window)
[ -n "$wid" ] || fail "no window"
sleep 0.5

xdotool windowsize "$wid" 1040 640
sleep 1
import -window "$wid" wide-lobby.png
[ "$(identify -format '%wx%h' wide-lobby.png)" = 1040x640 ] || fail "the window did not take 1040x640"
for band in 40x640+0+0 40x640+1000+0; do
  n=$(colours wide-lobby.png $band)
  [ "$n" -gt 100 ] || fail "the band $band holds $n colours: not the backdrop continued (wide-lobby.png)"
done
# Above the floor the layout's outer columns are backdrop only: no edge where the two meet.
for x in 40 1000; do
  step=$(seam wide-lobby.png $x 0 520)
  at_most "$step" 0.01 || fail "a seam at x = $x: columns differ by $step (wide-lobby.png)"
done

xdotool mousemove --window "$wid" 20 300 click 1 # the surround: nothing there to press
sleep 0.4
xdotool mousemove --window "$wid" 520 468 click 1 # Play, 40 pixels in
sleep 1
import -window "$wid" wide-game.png
xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key Escape # back to the lobby; marks the frame for the headless picture
sleep 0.5

xdotool windowsize "$wid" 900 800
sleep 1
import -window "$wid" tall-lobby.png
[ "$(identify -format '%wx%h' tall-lobby.png)" = 900x800 ] || fail "the window did not take 900x800"
n=$(colours tall-lobby.png 900x100+0+0)
[ "$n" -gt 100 ] || fail "the band above holds $n colours (tall-lobby.png)"
n=$(colours tall-lobby.png 900x100+0+700)
[ "$n" -gt 20 ] || fail "the band below holds $n colours (tall-lobby.png)"
# Play at (480, 468) of the layout: 100 pixels down, 0.9375 pixels a unit.
xdotool mousemove --window "$wid" 450 539 click 1
sleep 1
import -window "$wid" tall-game.png
kill -TERM $pid
wait $pid || fail "the game exited with code $?"
trap - EXIT

grep -q '"screen":"ClassicRoom"' state.json || fail "the click on Play at 900x800 did not land (state.json)"
presses=$(grep -c ' press ' journal.txt || true)
[ "$presses" = 2 ] || fail "$presses presses in journal.txt, not the two on Play: the surround took one"
first=$(grep -m1 ' press ' journal.txt | cut -d' ' -f3-)
[ "$first" = "480 468" ] || fail "the click on Play arrived at $first, not 480 468"

# The layout in the wide window is the headless picture of that frame, but for blinking texts.
back=$(grep -m1 ' back$' journal.txt | cut -d' ' -f1)
"$keno" --headless --data-dir picture-data --replay journal.txt --frames $((back - 5)) \
  --screenshot headless.png
convert wide-game.png -crop 960x640+40+0 +repage wide-game-layout.png
different=$(compare -metric AE -fuzz 10% wide-game-layout.png headless.png picture-diff.png 2>&1 || true)
[ "${different%%.*}" -lt 12000 ] ||
  fail "$different pixels of the wide window's layout differ from the headless picture (picture-diff.png)"

echo "surround test: passed (1040x640 and 900x800)"

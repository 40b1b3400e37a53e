#!/usr/bin/env bash
# Autoplay in the real window under Xvfb, at instant turbo: T three times, spots 1 to 3 and
# BET MAX clicked, A opens the autoplay panel, 5 games and START AUTOPLAY clicked; the five
# games play with no other input. The window's dump must show five games and AUTO idle again,
# and the recorded journal (which holds no START) replays headless to the same dump and save
# file. About 15 seconds.
#
#   tests/window/autoplay.sh BUILD_DIR [OUT_DIR]    OUT_DIR keeps the screenshots
set -euo pipefail

. "$(dirname "$0")/under_xvfb.sh"
under_xvfb autoplay "autoplay test" 90 1280x800x24 "$@"
rm -rf data replay-data ./*.png
export SDL_AUDIODRIVER=dummy

"$keno" --data-dir data --seed 10 --record journal.txt --dump-state >state.json 2>stderr.txt &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
wid=$(keno_window)
[ -n "$wid" ] || fail "no window"
sleep 1
xdotool windowfocus --sync "$wid" 2>/dev/null || true

click() {
  xdotool mousemove --window "$wid" "$1" "$2" click 1
  sleep 0.4
}
click 480 468 # Play
for k in t t t; do
  xdotool key --window "$wid" "$k"
  sleep 0.15
done
click 679 602 # BET MAX
click 314 153 # spots 1, 2 and 3
click 379 153
click 444 153
xdotool key --window "$wid" a
sleep 0.4
import -window "$wid" 1-panel.png
click 100 222 # 5 games
click 176 540 # START AUTOPLAY
sleep 0.3
import -window "$wid" 2-running.png
sleep 8
import -window "$wid" 3-after.png

kill -TERM $pid
wait $pid || fail "the game exited with code $?"
trap - EXIT

grep -q ' key t$' journal.txt || fail "no T in the journal (journal.txt)"
if grep -q ' press 803 602$' journal.txt; then fail "the journal holds a START press"; fi
games=$(($(grep -o '"wins":[0-9]*' state.json | cut -d: -f2) + $(grep -o '"losses":[0-9]*' state.json | cut -d: -f2)))
[ "$games" = 5 ] || fail "$games games played, not 5 (state.json)"

frames=$(grep -o '"framesRun":[0-9]*' state.json | cut -d: -f2)
"$keno" --headless --data-dir replay-data --replay journal.txt --frames "$frames" --dump-state \
  --screen 960x640 >replay-state.json
cmp -s state.json replay-state.json || fail "the replay differs: diff state.json replay-state.json"
cmp -s data/savedata.ini replay-data/savedata.ini || fail "the replay saved another file"
echo "autoplay test: passed ($games games in $frames frames)"

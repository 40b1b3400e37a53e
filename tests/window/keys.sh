#!/usr/bin/env bash
# A game played with the keyboard alone, in a window the size of a phone held sideways, under
# Xvfb: Space opens the game screen, M bets, the arrows walk the focus and Enter marks three
# spots, S sets speed 2, Space starts; after the game the title names its result, Tab and Enter
# press SPEED (speed 3), and Escape goes back to the lobby. The spots
# and the game are checked in the window's dump, and the recorded journal (key lines) replays
# headless on the same screen to the same dump and the same save file. About 20 seconds.
#
#   tests/window/keys.sh BUILD_DIR [OUT_DIR]    OUT_DIR keeps the screenshots
set -euo pipefail

. "$(dirname "$0")/under_xvfb.sh"
under_xvfb keys "keys test" 90 1280x800x24 "$@"
rm -rf data replay-data ./*.png
export SDL_AUDIODRIVER=dummy


"$keno" --data-dir data --seed 21 --record journal.txt --dump-state >state.json 2>stderr.txt &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
wid=$(keno_window)
[ -n "$wid" ] || fail "no window"
xdotool windowsize "$wid" 844 390
sleep 1
xdotool windowfocus --sync "$wid" 2>/dev/null || true

press() {
  for k in "$@"; do
    xdotool key --window "$wid" "$k"
    sleep 0.15
  done
}
press space m
press Right Return Right Right Return Down Down Return s
sleep 0.3
import -window "$wid" 1-focus.png
press space
sleep 8
import -window "$wid" 2-after-game.png
title=$(xdotool getwindowname "$wid")
case $title in
  "Keno, game screen. Last game: "*) ;;
  *) fail "the window's title does not name the last game: $title" ;;
esac
# Tab moves the key focus from control to control, Shift+Tab back: after a game the first
# control sideways that takes a press is SPEED (the board is frozen), and Enter presses it.
press Tab Tab shift+Tab Return
sleep 0.3
import -window "$wid" 3-speed-by-tab.png
press Escape
sleep 0.5

kill -TERM $pid
wait $pid || fail "the game exited with code $?"
trap - EXIT

grep -q ' key enter$' journal.txt || fail "no key lines in the journal (journal.txt)"
grep -q ' key backtab$' journal.txt || fail "no Shift+Tab in the journal (journal.txt)"
picked=$(grep -o '"numberspicked":[0-9]*' state.json | cut -d: -f2)
[ "$picked" = 3 ] || fail "$picked spots marked, not 3 (state.json)"
games=$(($(grep -o '"wins":[0-9]*' state.json | cut -d: -f2) + $(grep -o '"losses":[0-9]*' state.json | cut -d: -f2)))
[ "$games" = 1 ] || fail "$games games played, not 1 (state.json)"
speed=$(grep -o '"speedpick":[0-9]*' state.json | cut -d: -f2)
[ "$speed" = 3 ] || fail "speed $speed, not 3: Tab and Enter did not press SPEED (state.json)"
grep -q '"screen":"GameStart"' state.json || fail "Escape did not go back to the lobby"

frames=$(grep -o '"framesRun":[0-9]*' state.json | cut -d: -f2)
# On the window's screen, so that the arrangement and the boxes on the screen are the same too.
"$keno" --headless --data-dir replay-data --replay journal.txt --frames "$frames" --dump-state \
  --screen 844x390 >replay-state.json
cmp -s state.json replay-state.json || fail "the replay differs: diff state.json replay-state.json"
cmp -s data/savedata.ini replay-data/savedata.ini || fail "the replay saved another file"
echo "keys test: passed ($(grep -c ' key ' journal.txt) key lines, $frames frames)"

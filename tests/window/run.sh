#!/usr/bin/env bash
# Plays one game in the real window under Xvfb with xdotool, as a player would with the mouse:
# Play, BetMax, a drag across spots 1 to 10, START; waits for the end of the game, takes a
# screenshot, presses Escape twice (game screen to lobby, lobby to minimised) and ends the game
# with SIGTERM. Then it checks the save file, and replays the session's journal (--record)
# headless: the replay must end in the same state and write the same save file. Last,
# fullscreen.sh checks F11 and --fullscreen under a window manager, surround.sh the window at
# other shapes than the layout's, not_saved.sh the notice of a second game on one data folder,
# keys.sh a game played with the keyboard, autoplay.sh autoplay at instant turbo,
# arrangements.sh the wide and tall arrangements the window takes at a phone's sizes,
# carried_files.sh a journal that carries the folder's files replayed with no folder, and
# rest.sh the lobby's rest when untouched (after 5 s, by --rest-after).
#
#   tests/window/run.sh BUILD_DIR [OUT_DIR]    OUT_DIR keeps the screenshot and the files
set -euo pipefail

. "$(dirname "$0")/under_xvfb.sh"
under_xvfb window "window test" 240 1280x800x24 "$@"
rm -rf window-data replay-data picture-data window-replay-data headless-replay-data
# What the game plays goes to a file, in real time.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$out/sound.raw

key() { grep -E "^$1 = " window-data/savedata.ini | sed 's/.* = //'; }

# Seed 10 with spots 1 to 10 at bet 10 draws a five-hit win of 30 credits, no bonus.
"$keno" --data-dir window-data --seed 10 --record journal.txt --dump-state \
  >window-state.json 2>window-stderr.txt &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

wid=$(keno_window)
[ -n "$wid" ] || fail "no window"
sleep 1
import -window root lobby.png

click() {
  xdotool mousemove --window "$wid" "$1" "$2" click 1
  sleep 0.4
}
click 480 468 # Play
click 679 602 # BetMax
# Drag across the first row, resting on each spot for a few frames.
xdotool mousemove --window "$wid" 314 153 mousedown 1
for column in 1 2 3 4 5 6 7 8 9; do
  sleep 0.06
  xdotool mousemove --window "$wid" $((314 + 65 * column)) 153
done
sleep 0.06
xdotool mouseup 1
sleep 0.3
import -window root marked.png
click 803 602 # START

# The game is over when its statistics reach the save file (20 balls at 0.5 s).
for _ in $(seq 100); do
  [ -f window-data/savedata.ini ] && grep -q '^ball10games = 1' window-data/savedata.ini && break
  kill -0 $pid 2>/dev/null || fail "the game ended by itself"
  sleep 0.3
done
grep -q '^ball10games = 1' window-data/savedata.ini || fail "no game was saved"
sleep 1 # the markers and the finished board
import -window "$wid" finished.png
colours=$(convert finished.png -format '%k' info:)
[ "$colours" -gt 1000 ] || fail "the screenshot has only $colours colours"

# RECALL at the top right of the game screen shows the game just played over it, as kept in
# history.ini; Escape (Back) closes it and nothing else, then leaves the game screen, then
# minimises the lobby.
click 804 26 # RECALL
sleep 0.6
import -window "$wid" recall.png
grep -q '^hits=5$' window-data/history.ini || fail "the game is not in history.ini"
xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key --delay 300 Escape Escape Escape
sleep 0.5
kill -0 $pid 2>/dev/null || fail "Escape in the lobby ended the game instead of minimising it"
kill -TERM $pid
wait $pid || fail "the game exited with code $?"
trap - EXIT

# The save file holds what one five-hit win at 25 cents leaves: 5000 - 2.50 + 7.50.
[ "$(key credit)" = 5005 ] || fail "credit is $(key credit), not 5005"
[ "$(key wins)" = 1 ] || fail "wins is $(key wins), not 1"
[ "$(key ball10h5)" = 1 ] || fail "ball10h5 is $(key ball10h5), not 1"
grep -q '"screen":"GameStart"' window-state.json || fail "the game did not end in the lobby"

# The journal replays exactly headless, to the frame the window ended on.
frames=$(grep -o '"framesRun":[0-9]*' window-state.json | cut -d: -f2)
"$keno" --headless --data-dir replay-data --replay journal.txt --frames "$frames" --dump-state \
  >replay-state.json
cmp -s window-state.json replay-state.json ||
  fail "the replay of journal.txt differs from the window: diff window-state.json replay-state.json"
cmp -s window-data/savedata.ini replay-data/savedata.ini || fail "the replay saved another file"
# --replay in the window: the first five seconds of the journal (Play, BetMax, the drag and
# START) end in the state they end in headless.
SDL_AUDIODRIVER=dummy "$keno" --data-dir window-replay-data --replay journal.txt \
  --frames 300 --dump-state >window-replay-state.json 2>/dev/null
"$keno" --headless --data-dir headless-replay-data --replay journal.txt --frames 300 \
  --dump-state >headless-replay-state.json
grep -q '"numberspicked":10' window-replay-state.json ||
  fail "the window's replay did not mark ten spots (window-replay-state.json)"
cmp -s window-replay-state.json headless-replay-state.json ||
  fail "the journal replayed in the window differs from headless: diff window-replay-state.json headless-replay-state.json"

# The headless pictures of a frame of the finished game (before the press on RECALL, the
# fifth press) and of the recall (before the first Back) are what the window showed, but for
# the blinking texts. The recall draws its board scaled, and the window's renderer and the
# headless software one smooth a scaled picture's edges differently (38,320 pixels here).
recall=$(awk '$2 == "press"' journal.txt | sed -n 5p | cut -d' ' -f1)
back=$(grep -m1 ' back$' journal.txt | cut -d' ' -f1)
for picture in finished:$((recall - 5)):12000 recall:$((back - 5)):60000; do
  IFS=: read -r name frame most <<<"$picture"
  rm -rf picture-data
  "$keno" --headless --data-dir picture-data --replay journal.txt --frames "$frame" \
    --screenshot "headless-$name.png"
  different=$(compare -metric AE -fuzz 10% "$name.png" "headless-$name.png" "$name-diff.png" 2>&1 ||
    true)
  [ "${different%%.*}" -lt "$most" ] ||
    fail "$different pixels of the window differ from the headless picture ($name-diff.png)"
done

# The sounds of the game were really played: the clicks, twenty ball tones (five hits).
python3 "$(dirname "$0")/sound_check.py" sound.raw 5 20 >sounds.txt || fail "sounds.txt"

# Full screen, F11 and the letterbox, under a window manager in a display of their own.
"$(dirname "$0")/fullscreen.sh" "$build" "$out/fullscreen" || fail "full screen (fullscreen/)"
# Other shapes: the backdrop continued around the layout, and clicks through its new place.
"$(dirname "$0")/surround.sh" "$build" "$out/surround" || fail "other window shapes (surround/)"
# A second game on a folder that another holds shows that it is not saved.
"$(dirname "$0")/not_saved.sh" "$build" "$out/not-saved" || fail "a game not saved (not-saved/)"
# A game played with the keyboard alone, replayed headless from its journal.
"$(dirname "$0")/keys.sh" "$build" "$out/keys" || fail "the keyboard (keys/)"
# The wide and the tall arrangement, chosen by the window's size.
"$(dirname "$0")/arrangements.sh" "$build" "$out/arrangements" || fail "arrangements (arrangements/)"
# Autoplay at instant turbo, started by A and the panel, replayed headless from its journal.
"$(dirname "$0")/autoplay.sh" "$build" "$out/autoplay" || fail "autoplay (autoplay/)"
# A journal recorded on a played folder replays headless with no folder to the same state.
"$(dirname "$0")/carried_files.sh" "$build" "$out/carried" || fail "carried files (carried/)"

# The lobby left untouched rests; a click wakes it.
"$(dirname "$0")/rest.sh" "$build" "$out/rest" || fail "the rest (rest/)"

echo "window test: passed ($(grep -c . journal.txt) journal lines, $frames frames)"

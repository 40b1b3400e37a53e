#!/usr/bin/env bash
# The window picks its arrangement from its size, under Xvfb with no window manager: resized to
# a phone held sideways (844 x 390 points) it shows the wide arrangement, and a click where
# that arrangement shows Play opens the game screen; resized to one held upright (390 x 844)
# it shows the tall one, and a click where it shows BET MAX bets 10. The dump at the end names
# the tall arrangement, and the journal (layout units) replays headless on a 390 x 844 screen
# to the same dump. Screenshots of both are kept. About 12 seconds.
#
#   tests/window/arrangements.sh BUILD_DIR [OUT_DIR]    OUT_DIR keeps the screenshots
set -euo pipefail

. "$(dirname "$0")/under_xvfb.sh"
under_xvfb arrangements "arrangements test" 90 1600x1000x24 "$@"
rm -rf data replay-data headless-data
export SDL_AUDIODRIVER=dummy

# centre DUMP NAME: the centre, in whole CSS pixels, of the first object NAME's screenBox.
centre() {
  python3 -c '
import json, sys
for o in json.load(open(sys.argv[1]))["objects"]:
    if o["name"] == sys.argv[2]:
        b = o["screenBox"]
        print(int(b["x"] + b["w"] / 2), int(b["y"] + b["h"] / 2))
        break' "$1" "$2"
}
field() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])' "$1" "$2"; }

# Where the headless run on the same screens shows Play (wide) and BET MAX (tall).
printf 'seed 4\n2 press 480 468\n3 release\n' >play.journal
"$keno" --headless --data-dir headless-data --screen 844x390 --frames 3 --dump-state >wide.json
rm -rf headless-data
"$keno" --headless --data-dir headless-data --screen 390x844 --replay play.journal --frames 10 \
  --dump-state >tall.json
[ "$(field wide.json arrangement)" = wide ] || fail "844x390 is not wide headless (wide.json)"
[ "$(field tall.json arrangement)" = tall ] || fail "390x844 is not tall headless (tall.json)"
read -r play_x play_y < <(centre wide.json Play)
read -r bet_x bet_y < <(centre tall.json BetMax)

"$keno" --data-dir data --seed 4 --record journal.txt --dump-state >state.json 2>stderr.txt &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
wid=$(keno_window)
[ -n "$wid" ] || fail "no window"
sleep 0.5

xdotool windowsize "$wid" 844 390
sleep 1
import -window "$wid" wide-lobby.png
[ "$(identify -format '%wx%h' wide-lobby.png)" = 844x390 ] || fail "the window did not take 844x390"
xdotool mousemove --window "$wid" "$play_x" "$play_y" click 1
sleep 1
import -window "$wid" wide-game.png

xdotool windowmove "$wid" 0 0 # the whole height on the screen
xdotool windowsize "$wid" 390 844
sleep 1
import -window "$wid" tall-game.png
[ "$(identify -format '%wx%h' tall-game.png)" = 390x844 ] || fail "the window did not take 390x844"
xdotool mousemove --window "$wid" "$bet_x" "$bet_y" click 1
sleep 1
import -window "$wid" tall-bet.png
for picture in wide-lobby wide-game tall-game tall-bet; do
  n=$(convert $picture.png -format '%k' info:)
  [ "$n" -gt 1000 ] || fail "$picture.png holds only $n colours"
done
kill -TERM $pid
wait $pid || fail "the game exited with code $?"
trap - EXIT

[ "$(field state.json arrangement)" = tall ] || fail "the window did not end in tall (state.json)"
[ "$(field state.json screen)" = ClassicRoom ] ||
  fail "the click on Play in the wide window did not land (state.json)"
[ "$(field state.json bet)" = 10 ] || fail "the click on BET MAX in the tall window did not land"
# The journal has the presses in layout units: on Play, then on BET MAX.
awk '$2 == "press" { n++; x = $3; y = $4
  if (n == 1 && !(x >= 370 && x < 590 && y >= 420 && y < 516)) exit 1
  if (n == 2 && !(x >= 631 && x < 727 && y >= 572 && y < 632)) exit 1 }
  END { exit n != 2 }' journal.txt || fail "the presses in journal.txt are not on Play and BET MAX"

# Replayed headless on the screen the window ended on, the journal gives the same dump.
frames=$(field state.json framesRun)
"$keno" --headless --data-dir replay-data --replay journal.txt --frames "$frames" \
  --screen 390x844 --dump-state >replay.json
cmp -s state.json replay.json || fail "the replay differs from the window: diff state.json replay.json"

echo "arrangements test: passed (wide at 844x390, tall at 390x844)"

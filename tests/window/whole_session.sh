#!/usr/bin/env bash
# A longer session in the real window, played with the mouse under Xvfb (about three
# minutes, so not part of CI): a game that starts the free-play bonus, its twelve free plays
# and closing curtain, then games at the fastest speed until the twelfth loss brings the ad
# overlay; CONTINUE, the interstitial closed by a click, and the finished game. Screenshots
# of each moment are left in OUT_DIR to look at; the journal must replay headless to the same
# state.
#
#   tests/window/whole_session.sh BUILD_DIR [OUT_DIR]
set -euo pipefail

. "$(dirname "$0")/under_xvfb.sh"
under_xvfb session "session" 400 1280x800x24 "$@"
rm -rf data replay-data ./*.png
export SDL_AUDIODRIVER=dummy


# Seed 34 with spots 1 to 10 at bet 10: the first game's last ball hits, and the bonus starts.
"$keno" --data-dir data --seed 34 --record journal.txt --dump-state >state.json 2>stderr.txt &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
wid=$(keno_window)
[ -n "$wid" ] || fail "no window"
sleep 1

click() {
  xdotool mousemove --window "$wid" "$1" "$2" click 1
  sleep 0.4
}
shot() { import -window "$wid" "$1.png"; }
# The colour of one pixel of the window, as "R,G,B".
colour() {
  import -window "$wid" -crop "1x1+$1+$2" +repage txt:- | tail -1 |
    sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}
greenish() { # the CONTINUE button, beside its word
  IFS=, read -r r g b <<<"$(colour "$1" "$2")"
  [ "$g" -gt 120 ] && [ "$g" -gt $((r + 40)) ] && [ "$g" -gt $((b + 40)) ]
}

click 480 468 # Play
click 679 602 # BetMax
xdotool mousemove --window "$wid" 314 153 mousedown 1
for column in 1 2 3 4 5 6 7 8 9; do
  sleep 0.06
  xdotool mousemove --window "$wid" $((314 + 65 * column)) 153
done
sleep 0.06
xdotool mouseup 1
sleep 0.3
click 803 602 # START
sleep 12
shot 1-bonus-curtain
sleep 12
shot 2-free-plays
sleep 36
shot 3-bonus-end-curtain
sleep 8
shot 4-after-bonus

click 233 341 # SPEED 2
click 233 341 # SPEED 3
overlay=no
for _ in $(seq 40); do
  click 803 602 # START
  for _ in $(seq 20); do
    sleep 0.5
    if greenish 420 400; then
      overlay=yes
      break 2
    fi
  done
done
[ $overlay = yes ] || fail "no ad overlay after 40 games"
sleep 0.5
shot 5-ad-overlay
click 480 400 # CONTINUE
sleep 1.5
shot 6-interstitial
click 480 320 # closes the interstitial
sleep 1
shot 7-finished

kill -TERM $pid
wait $pid || fail "the game exited with code $?"
trap - EXIT

frames=$(grep -o '"framesRun":[0-9]*' state.json | cut -d: -f2)
"$keno" --headless --data-dir replay-data --replay journal.txt --frames "$frames" --dump-state \
  >replay-state.json
cmp -s state.json replay-state.json || fail "the replay differs: diff state.json replay-state.json"
cmp -s data/savedata.ini replay-data/savedata.ini || fail "the replay saved another file"
echo "session: passed ($frames frames; screenshots in $out)"

#!/usr/bin/env bash
# The lobby left untouched: once its rest is due (after 5 s here, `--rest-after 5`; a minute by
# default) the idle motion rests, and the window presents only the ticker's new lines (every
# 3 s); a click wakes it. Three games side by side: two untouched to frame 600 and to 1200 (10
# and 20 s), whose difference is what the rest presented, and one clicked at about 11 s, run to
# 1500 (25 s). About 30 s.
#
#   tests/window/rest.sh BUILD_DIR [OUT_DIR]    OUT_DIR keeps the pictures
set -euo pipefail

. "$(dirname "$0")/under_xvfb.sh"
under_xvfb rest "rest test" 150 2880x800x24 "$@"
rm -rf until-600 until-1200 woken
export SDL_AUDIODRIVER=dummy

presented() { sed -n 's/.*keno: \([0-9]*\) of.*/\1/p' "$1-stderr.txt"; }
run() {
  "$keno" --data-dir "$1" --frames "$2" --rest-after 5 2>"$1-stderr.txt" &
}
run until-600 600
run until-1200 1200
run woken 1500
woken=$!
# The window of the game to wake, moved clear of the other two (SDL centres all three),
# so neither its click nor the pointer's moves reach them. Asked again until it answers: a
# window can be made again as the program opens, and xdotool stops with BadWindow on the old.
move_woken_window() {
  for _ in $(seq 40); do
    wid=$(xdotool search --all --onlyvisible --pid "$woken" --name '^Keno' 2>/dev/null | head -1) || true
    [ -n "$wid" ] && xdotool windowmove "$wid" 1920 0 2>/dev/null && return 0
    sleep 0.5
  done
  fail "no window"
}
move_woken_window
sleep 10
move_woken_window
import -window root resting.png
xdotool mousemove --window "$wid" 60 200 click 1 # beside the sign, where no control stands
wait
resting=$(($(presented until-1200) - $(presented until-600)))
woken=$(($(presented woken) - $(presented until-600)))
echo "frames 600 to 1200: $resting presented untouched; frames 600 to 1500: $woken after a click" >counts.txt
[ "$resting" -le 6 ] || fail "$resting frames presented in 10 s at rest (counts.txt)"
[ "$woken" -ge 12 ] || fail "only $woken frames presented in 15 s with a click (counts.txt)"

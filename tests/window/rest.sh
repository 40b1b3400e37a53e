#!/usr/bin/env bash
# The lobby left untouched: after a minute the idle motion rests, and the window presents only
# the ticker's new lines (every 3 s); a click wakes it. Three games side by side: two untouched
# to frame 3840 and to 4440 (64 and 74 s), whose difference is what the rest presented, and one
# clicked at about 65 s, run to 4440. About 80 s.
#
#   tests/window/rest.sh BUILD_DIR [OUT_DIR]    OUT_DIR keeps the pictures
set -euo pipefail

. "$(dirname "$0")/under_xvfb.sh"
under_xvfb rest "rest test" 150 2880x800x24 "$@"
rm -rf until-3840 until-4440 woken
export SDL_AUDIODRIVER=dummy

presented() { sed -n 's/.*keno: \([0-9]*\) of.*/\1/p' "$1-stderr.txt"; }
run() {
  "$keno" --data-dir "$1" --frames "$2" 2>"$1-stderr.txt" &
}
run until-3840 3840
run until-4440 4440
run woken 4440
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
sleep 64
move_woken_window
import -window root resting.png
xdotool mousemove --window "$wid" 60 200 click 1 # beside the sign, where no control stands
wait
resting=$(($(presented until-4440) - $(presented until-3840)))
woken=$(($(presented woken) - $(presented until-3840)))
echo "frames 3840 to 4440: $resting presented untouched, $woken after a click" >counts.txt
[ "$resting" -le 6 ] || fail "$resting frames presented in 10 s at rest (counts.txt)"
[ "$woken" -ge 12 ] || fail "only $woken frames presented in 10 s after a click (counts.txt)"

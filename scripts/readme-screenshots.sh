#!/usr/bin/env bash
# Remakes the README's pictures of a finished game (docs/screenshots/phone-wide.png,
# phone-tall.png, phone-tall-help.png and help.png) with the headless game and one journal:
# seed 28, PLAY, BET MAX, spots 1 to 10 marked, START; the game ends with 5 hits and 30 paid,
# and at frame 1400 the ad's banner is up. The pictures of autoplay, the settings, the reminder
# and HOT / COLD beside them in the README are their tests' reference pictures
# (tests/render/reference/tall-autoplay.png and so on), copied.
#   scripts/readme-screenshots.sh [BUILD_DIR]    (default build/debug)
set -euo pipefail
cd "$(dirname "$0")/.."
keno="${1:-build/debug}/keno"
[ -x "$keno" ] || {
  echo "no $keno: build it first (cmake --build --preset debug)" >&2
  exit 1
}
out=docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
  echo "seed 28"
  echo "5 press 480 468" # PLAY
  echo "6 release"
  echo "40 key m" # BET MAX
  frame=50
  for column in 0 1 2 3 4 5 6 7 8 9; do # spots 1 to 10, the board's first row
    echo "$frame press $((314 + 65 * column)) 153"
    echo "$((frame + 1)) release"
    frame=$((frame + 4))
  done
  echo "200 key space" # START
} >"$work/game.txt"
{
  cat "$work/game.txt"
  echo "1400 key h"
} >"$work/help.txt"

shot() { # JOURNAL FRAMES SCREEN SCALE FILE
  "$keno" --headless --replay "$1" --frames "$2" --screen "$3" --scale "$4" --screenshot "$5"
}
shot "$work/game.txt" 1400 844x390 2 "$out/phone-wide.png"
shot "$work/game.txt" 1400 390x844 2 "$out/phone-tall.png"
shot "$work/help.txt" 1410 390x844 2 "$out/phone-tall-help.png"
shot "$work/help.txt" 1410 960x640 1 "$out/help.png"
echo "written: $out/phone-wide.png, phone-tall.png, phone-tall-help.png, help.png"

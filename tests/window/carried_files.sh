#!/usr/bin/env bash
# A journal recorded in the window on a folder where a game was played carries that folder's
# files: replayed headless with no data folder at all (HOME and TMPDIR in a place of their own),
# it ends in the window's state, and leaves nothing behind.
#
#   tests/window/carried_files.sh BUILD_DIR [OUT_DIR]
set -euo pipefail

. "$(dirname "$0")/under_xvfb.sh"
under_xvfb carried "carried files test" 60 1280x800x24 "$@"
rm -rf played home tmp
mkdir -p home tmp

# One ten-spot game played headless makes the folder's save file and recall.
{
  echo "seed 7"
  echo "2 press 480 468"; echo "3 release"; echo "10 press 679 602"; echo "11 release"
  echo "20 press 314 153"
  for i in 1 2 3 4 5 6 7 8 9; do echo "$((20 + i)) move $((314 + 65 * i)) 153"; done
  echo "30 release"; echo "40 press 803 602"; echo "41 release"
} >game.journal
"$keno" --headless --data-dir played --replay game.journal --frames 3000 2>played-stderr.txt
[ -f played/history.ini ] || fail "no history.ini after a game"

SDL_AUDIODRIVER=dummy "$keno" --data-dir played --record journal.txt --frames 120 --dump-state \
  >window-state.json 2>window-stderr.txt
grep -aqx "file savedata.ini $(stat -c %s played/savedata.ini)" journal.txt ||
  fail "journal.txt does not carry savedata.ini"
grep -aqx "file history.ini $(stat -c %s played/history.ini)" journal.txt ||
  fail "journal.txt does not carry history.ini"

env -u XDG_DATA_HOME -u KENO_DATA_DIR HOME="$out/home" TMPDIR="$out/tmp" \
  "$keno" --headless --replay journal.txt --frames 120 --dump-state \
  >replay-state.json 2>replay-stderr.txt || fail "the replay failed (replay-stderr.txt)"
cmp -s window-state.json replay-state.json || fail "the replay ends elsewhere than the window"
[ -z "$(ls -A home)$(ls -A tmp)" ] || fail "the replay left files in home/ or tmp/"
echo "carried files test: passed"

#!/usr/bin/env bash
# The sizes the arrangements give on each phone and tablet screen, from the headless game's
# dump: the smallest spot, the smallest other control, the game's share of the safe area.
#   bash scripts/measure-arrangements.sh [build/debug/keno]
set -euo pipefail
keno=${1:-build/debug/keno}
here=$(cd "$(dirname "$0")/.." && pwd)
journal="$here/tests/golden/journals/bonus-and-ad-overlay.txt"
printf '%-10s %-6s %-8s %-14s %-16s %s\n' screen scale kind "least spot" "least control" "the controls span"
for screen in 844x390 932x430 667x375 390x844 360x780 1180x820 1024x768; do
    for scale in 2 3; do
        "$keno" --headless --replay "$journal" --screen "$screen" --scale "$scale" --frames 200 \
            --dump-state 2>/dev/null | python3 -c '
import json, sys
screen, scale = sys.argv[1], sys.argv[2]
w, h = (int(v) for v in screen.split("x"))
d = json.load(sys.stdin)
controls = {"QuickPick", "Erase", "SpeedPick", "OpenButtonLong", "BetOne", "BetMax", "StartRoll",
            "HomeButton", "FxPanelOpenButton"}
spots = [o["screenBox"] for o in d["objects"] if o["name"] == "Normal"]
others = [o["screenBox"] for o in d["objects"] if o["name"] in controls]
least = lambda boxes: "%.1f x %.1f" % (min(b["w"] for b in boxes), min(b["h"] for b in boxes))
boxes = spots + others
used_w = max(b["x"] + b["w"] for b in boxes) - min(b["x"] for b in boxes)
used_h = max(b["y"] + b["h"] for b in boxes) - min(b["y"] for b in boxes)
print("%-10s %-6s %-8s %-14s %-16s %.0f%% of the width, %.0f%% of the height" %
      (screen, scale, d["arrangement"], least(spots), least(others), 100 * used_w / w, 100 * used_h / h))
' "$screen" "$scale"
    done
done

#!/usr/bin/env bash
# Start to the first presented frame, keno against bare_sdl, under Xvfb (Mesa's llvmpipe draws
# for both): the programs run in turn, round after round, so a busy moment of the machine falls
# on all of them alike. Each program exits once its first frame is shown; the time is from the
# start of the process to its exit. Prints each program's median with a 95% interval and each
# keno's median ratio to bare_sdl over the rounds (the ratio of the two runs of one round),
# with its 95% interval: the order statistics around the median that cover it with at least
# 95% probability, whatever the distribution.
#
#   bench/bare_sdl/first_frame.sh [-n ROUNDS] BARE_SDL KENO [KENO...]    (default 21 rounds)
#
# e.g. bench/bare_sdl/first_frame.sh build/release/bench/bare_sdl/bare_sdl build/release/keno
set -euo pipefail

rounds=21
if [ "${1:-}" = -n ]; then
  rounds=$2
  shift 2
fi
if [ "${1:-}" != --inside ]; then
  [ $# -ge 2 ] || { echo "usage: $0 [-n ROUNDS] BARE_SDL KENO [KENO...]" >&2; exit 2; }
  args=()
  for program in "$@"; do args+=("$(realpath "$program")"); done
  exec xvfb-run -a -s '-screen 0 1280x800x24' "$(realpath "$0")" -n "$rounds" --inside "${args[@]}"
fi
shift
bare=$1
shift
data=$(mktemp -d /tmp/keno-first-frame.XXXXXX)
trap 'rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=dummy

# One run's wall time in milliseconds.
timed() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000)) | awk '{ printf "%.3f\n", $1 / 1000 }'
}

kenos=("$@")
for i in "${!kenos[@]}"; do
  # The save file exists from here on, as on every start but the first.
  "${kenos[$i]}" --data-dir "$data/$i" --frames 1 >/dev/null 2>&1
  "${kenos[$i]}" --data-dir "$data/$i" --frames 1 >/dev/null 2>&1
done
"$bare" 1 >/dev/null 2>&1

results=$data/times
for ((r = 0; r < rounds; r++)); do
  line="$(timed "$bare" 1)"
  for i in "${!kenos[@]}"; do line="$line $(timed "${kenos[$i]}" --data-dir "$data/$i" --frames 1)"; done
  echo "$line" >>"$results"
done

python3 - "$results" "$bare" "${kenos[@]}" <<'PY'
import math, statistics, sys
rows = [list(map(float, l.split())) for l in open(sys.argv[1])]
names = sys.argv[2:]
n = len(rows)
# The j-th smallest and the j-th largest of n runs bound the median with the probability
# P(j <= B <= n - j), B ~ Binomial(n, 1/2) the runs below it: the narrowest pair with at least
# 95% (k = j - 1 counts from 0).
def interval(values):
    v = sorted(values)
    best = None
    for k in range(n // 2 + 1):
        cover = sum(math.comb(n, j) for j in range(k + 1, n - k)) / 2 ** n
        if cover >= 0.95:
            best = (k, cover)
    if best is None:
        return float("nan"), float("nan"), 0.0
    k, cover = best
    return v[k], v[n - 1 - k], cover
print(f"{n} rounds")
for c, name in enumerate(names):
    col = [r[c] for r in rows]
    lo, hi, cover = interval(col)
    print(f"{name}: median {statistics.median(col):.1f} ms, 95% interval [{lo:.1f}, {hi:.1f}] ({cover:.3f})")
for c, name in enumerate(names[1:], start=1):
    ratios = [r[c] / r[0] for r in rows]
    lo, hi, cover = interval(ratios)
    print(f"{name} / bare_sdl: median {statistics.median(ratios):.3f}, 95% interval [{lo:.3f}, {hi:.3f}] ({cover:.3f})")
PY

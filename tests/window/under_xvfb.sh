# shellcheck shell=bash
# Sourced by the window tests, each run as `tests/window/SCRIPT BUILD_DIR [OUT_DIR]`.
#
# under_xvfb STEM LABEL SECONDS SCREEN "$@": outside, starts the calling script again inside a
# new Xvfb server with one screen of SCREEN (WxHxD), stopped after SECONDS, its files in OUT_DIR
# (a new /tmp/keno-STEM.XXXXXX unless given). Inside, sets build, out and keno, goes to out, and
# fail() reports under LABEL.
under_xvfb() {
  local stem=$1 seconds=$3 screen=$4
  fail_label=$2
  shift 4
  if [ "${1:-}" != --inside ]; then
    build=$(realpath "${1:?usage: tests/window/$(basename "$0") BUILD_DIR [OUT_DIR]}")
    out=${2:-$(mktemp -d "/tmp/keno-$stem.XXXXXX")}
    mkdir -p "$out"
    out=$(realpath "$out")
    exec timeout "$seconds" xvfb-run -a -s "-screen 0 $screen" "$(realpath "$0")" --inside \
      "$build" "$out"
  fi
  build=$2
  out=$3
  # shellcheck disable=SC2034 # for the scripts that source this
  keno=$build/keno
  cd "$out" || exit 1
}

fail() {
  echo "$fail_label: $*" >&2
  echo "$fail_label: files in $out" >&2
  exit 1
}

# The game's window once it is shown (empty after 20 s without one).
keno_window() {
  timeout 20 xdotool search --sync --onlyvisible --name '^Keno(,|$)' | head -1
}

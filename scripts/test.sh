#!/usr/bin/env bash
# Installs the dependencies, builds everything and runs every test: the unit and scenario
# tests in a debug build and again under the address and undefined-behaviour sanitizers, then
# the programs that test the game from outside (kills, soak, fuzzing, the window under Xvfb,
# the browser build in Chromium). Each stage prints how long it took.
#
#   scripts/test.sh            everything, bounded for CI (about 20 minutes on 2 cores)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

stage_started=$SECONDS
stage() {
  echo "== $1 (previous stage took $((SECONDS - stage_started)) s)"
  stage_started=$SECONDS
}

stage "installing dependencies"
bash scripts/install-deps.sh

# Objects compiled by an earlier run come from ccache's store in the user's cache, outside the
# tree, so a clean clone (CI) compiles only what changed. Paths are taken relative to the tree,
# so a clone at another path finds the same objects.
export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true

stage "code style"
bash scripts/check-format.sh

stage "debug build and tests"
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"

stage "sanitizer build and tests"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

stage "killing the game at random moments"
build/debug/tests/keno_kill_test --keno build/debug/keno --runs 200

stage "soaking the game in random input"
cmake -S . -B build/soak -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKENO_BENCH=OFF >/dev/null
cmake --build build/soak -j "$jobs" --target keno_soak_test
build/soak/tests/keno_soak_test --frames 10000000

stage "keno-sim's 99% intervals hold, in 1200 fixed-seed short runs (release build)"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target keno-sim
tests/app/sim/interval_coverage.sh build/release/keno-sim "$jobs"

stage "fuzzing"
bash tests/fuzz/run.sh 60

stage "window under Xvfb"
bash tests/window/run.sh build/debug

stage "browser build and test"
# SDL and its mixer, built for the browser from Debian's sources, are kept in the user's cache
# too; the game itself is built by emscripten without ccache.
KENO_WEB_DEPS=${XDG_CACHE_HOME:-$HOME/.cache}/keno/web-deps \
  env -u CMAKE_C_COMPILER_LAUNCHER -u CMAKE_CXX_COMPILER_LAUNCHER bash web/build.sh
bash web/test/run.sh

stage "done"

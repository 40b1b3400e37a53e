#!/usr/bin/env bash
# Runs the web build's tests: the page's modules under node (unit/), then the browser tests
# (every *.test.mjs here, `npm test`) against the web build (build-web/, or KENO_WEB_BUILD), in
# Debian's Chromium through playwright-core. Build first with web/build.sh.
set -euo pipefail
test_dir=$(cd "$(dirname "$0")" && pwd)
. "$test_dir/../packages.sh"
install_packages chromium nodejs
# Node from other sources brings its own npm, which Debian's npm package would conflict with.
command -v npm >/dev/null || install_packages npm

build_dir=${KENO_WEB_BUILD:-$test_dir/../../build-web}
# Under node 20 emscripten's loader tries fetch for the wasm file, which takes no file path.
node --no-experimental-fetch "$build_dir/keno_web_charconv_test.js"

cd "$test_dir"
# The page's modules on their own, over fakes of the browser's storage, locks and channel.
node --test unit/
npm_install "$test_dir"
npm test

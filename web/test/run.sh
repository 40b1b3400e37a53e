#!/usr/bin/env bash
# Runs the browser tests against the web build (build-web/, or KENO_WEB_BUILD), in Debian's
# Chromium through playwright-core. Build first with web/build.sh.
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
[ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund --loglevel=error
node --test --test-concurrency=1 page.test.mjs game.test.mjs app.test.mjs save.test.mjs fill.test.mjs

#!/usr/bin/env bash
# Installs the dependencies, builds the game and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target keno
exec ./build/release/keno "$@"

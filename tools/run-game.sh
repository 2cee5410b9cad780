#!/usr/bin/env bash
# Builds the release game and starts it. Extra arguments go to the game (e.g. --size 1080x1920).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target nail-salon
exec ./build/release/nail-salon "$@"

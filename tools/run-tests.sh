#!/usr/bin/env bash
# Builds everything (game, tests, benchmarks) in debug and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
preset="${1:-debug}"
extra=()
if [ "${CI:-}" = "true" ]; then extra+=(-DNAIL_WERROR=ON); fi
cmake --preset "$preset" "${extra[@]}" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"

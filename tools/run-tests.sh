#!/usr/bin/env bash
# Builds everything (game, tests, benchmarks) in debug and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
# CI runs the suite once, built with AddressSanitizer + UBSan: the same tests as the debug build
# and more checks, in half the time of building and running both on a two-core machine.
if [ "${CI:-}" = "true" ]; then preset="${1:-asan}"; else preset="${1:-debug}"; fi
extra=()
# The asan test preset also sets ASAN_OPTIONS=intercept_tls_get_addr=0: the sanitizer's own
# record of the thread-local blocks of libraries loaded at run time (the GL driver's) can hold a
# bogus range, and its leak check at exit then crashes reading it (seen with 15 cores, under
# ctest), failing a test that passed. Untracked, those blocks are not searched for pointers:
# that could only add leak reports, never hide one.
# CI keeps line tables only (enough for sanitizer and crash traces): half the compile time of
# full debug information, which matters on a two-core machine.
if [ "${CI:-}" = "true" ]; then extra+=(-DNAIL_WERROR=ON -DCMAKE_CXX_FLAGS_DEBUG=-g1); fi
cmake --preset "$preset" "${extra[@]}" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"

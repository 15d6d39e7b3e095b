#!/usr/bin/env bash
# Builds the whole tree with the address and undefined-behaviour sanitizers
# in a fresh folder and runs every test, windows and sound included.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/sanitized
rm -rf "$build"
scripts/sanitized-build.sh
cd "$build"
# Qt keeps some of its start-up allocations to the end of the process; the
# leak check belongs to the fuzz targets, which see only the project's code.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"

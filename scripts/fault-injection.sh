#!/usr/bin/env bash
# Fails the I/O calls of the companion's commands and of the loads and saves
# of every file format one at a time: each call of open, read, write, close,
# fdatasync, rename, linkat, the folder listing and the companion's output, in
# turn, with EIO and, where data is written, ENOSPC, through libfiu. Each run
# must succeed or report its failure, and every file that was whole before
# must stay whole. Prints a line an operation and the total; fails on
# anything silent or lost.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh

# The test command's build when there is one; else a build of its own.
build=build/test
[ -f "$build/build.ninja" ] || build=build/faults
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target fault_sweep >/dev/null
"$build/tests/faults/fault_sweep"

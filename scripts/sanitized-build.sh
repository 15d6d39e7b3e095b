#!/usr/bin/env bash
# Builds the tree in build/sanitized with clang, the address and
# undefined-behaviour sanitizers at -O1 and warnings as errors, the fuzz
# targets beside the tests: the sanitized tests and ./fuzz share this one
# build. With target names, builds only those.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh clang libclang-rt-14-dev

build=build/sanitized
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DDALVENTA_SANITIZE=ON -DDALVENTA_FUZZ=ON -DDALVENTA_WERROR=ON >/dev/null
cmake --build "$build" ${1+--target "$@"}

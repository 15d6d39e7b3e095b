#!/usr/bin/env bash
# Remakes the README's screenshots of the three programs on the demo data in
# docs/screenshots/, on Qt's offscreen platform: run it after any change to
# the look.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh

build=build/screenshots
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDALVENTA_TESTS=OFF \
    -DDALVENTA_SCREENSHOTS=ON >/dev/null
cmake --build "$build" --target QuorbinScreenshots RolvaneScreenshots PellacorScreenshots
for program in Quorbin Rolvane Pellacor; do
    QT_QPA_PLATFORM=offscreen "$build/screenshots/${program}Screenshots" demo docs/screenshots
done

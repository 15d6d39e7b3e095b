#!/usr/bin/env bash
# Remakes the README's screenshots of the three programs on the demo data in
# docs/screenshots/, on Qt's offscreen platform, and the pictures of printed
# pages (the companion's PDFs, as the viewer prints them): run it after any
# change to the look.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh

build=build/screenshots
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDALVENTA_TESTS=OFF \
    -DDALVENTA_SCREENSHOTS=ON >/dev/null
cmake --build "$build" --target QuorbinScreenshots RolvaneScreenshots PellacorScreenshots dalventa
for program in Quorbin Rolvane Pellacor; do
    QT_QPA_PLATFORM=offscreen "$build/screenshots/${program}Screenshots" demo docs/screenshots
done

# A printed report's pages as pictures: paper-NAME-1.png, paper-NAME-2.png, ...
paper() {
    local name=$1 pdf="$build/paper-$1.pdf"
    shift
    "$build/cli/dalventa" "$@" --school "Школа № 5" --teacher "Петрова А. И." --output "$pdf" >/dev/null
    rm -f docs/screenshots/paper-"$name"-*.png
    pdftoppm -r 60 -png "$pdf" "docs/screenshots/paper-$name"
}
newton=(--subject Физика --theme Механика --lesson "Законы Ньютона")
paper stats stats demo/results --class 8 --letter В "${newton[@]}" --attempts all --responses
paper journal journal demo/results --class 8 --letter В
paper compare compare demo/results --class 8 "${newton[@]}"
paper term term demo/results --type 2,3 --classes demo/classes


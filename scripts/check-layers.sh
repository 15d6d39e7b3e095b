#!/usr/bin/env bash
# Fails when a file includes a header of a folder that its own folder may not
# use, so the layers stay as drawn:
#   common -> formats -> catalogue -> reports and service -> the programs' windows;
#   paper (reports laid out on pages, Qt GUI without widgets) over reports;
#   reports (tables for people) and service (the viewer's work beside its window)
#   side by side, neither including the other; cli beside them;
#   widgets (what the windows share) and desktop (the programs' pictures) under the windows.
# A program's folder never includes another program's; below the windows no
# folder includes a window header (those folders link Qt Core, paper Qt GUI, so the
# compiler refuses Qt's widget headers there).
set -euo pipefail
cd "$(dirname "$0")/.."

# Each folder and the project folders its files may include.
rules=(
    "common:common"
    "formats:common formats"
    "catalogue:common formats catalogue"
    "reports:common formats catalogue reports"
    "service:common formats catalogue service"
    "paper:common formats catalogue reports paper"
    "widgets:common formats widgets"
    "desktop:desktop"
    "viewer:common widgets formats catalogue reports paper service desktop viewer"
    "editor:common widgets formats desktop editor"
    "recorder:common widgets formats desktop recorder"
    "cli:common formats catalogue reports paper cli"
)

# Sets rule to the rule of the folder a path lies in; to nothing for a
# path outside them. A variable, not an output: a subshell for each call
# made the check slow.
rule_for() {
    local path=$1 each
    rule=
    for each in "${rules[@]}"; do
        if [[ $path == "${each%%:*}/"* ]]; then
            rule=$each
            return
        fi
    done
}

broken=0
# Outside a git checkout (an exported tree) every source file counts.
sources=$(git ls-files '*.h' '*.cpp' 2>/dev/null || find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print | sed 's|^\./||')
if [ -z "$sources" ]; then
    echo "layers: no source files found" >&2
    exit 1
fi

while IFS= read -r file; do
    rule_for "$file"
    [ -n "$rule" ] || continue
    allowed=${rule#*:}
    while IFS= read -r header; do
        rule_for "$header"
        [ -n "$rule" ] || continue
        folder=${rule%%:*}
        if [[ " $allowed " != *" $folder "* ]]; then
            echo "$file includes $header: $folder/ is not a layer ${file%%/*}/ may use" >&2
            broken=1
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done <<<"$sources"

if [ "$broken" -eq 0 ]; then
    echo "layers: every include within its layer"
fi
exit "$broken"

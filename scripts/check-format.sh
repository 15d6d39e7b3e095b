#!/usr/bin/env bash
# Checks every C++ source against the root .clang-format and fails on any
# drift; with --fix, formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."

# Outside a git checkout (an exported tree) every source file counts.
mapfile -t sources < <(git ls-files '*.h' '*.cpp' 2>/dev/null ||
    find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print | sed 's|^\./||')
if ((${#sources[@]} == 0)); then
    echo "format: no source files found" >&2
    exit 1
fi

if [ "${1:-}" = --fix ]; then
    clang-format -i "${sources[@]}"
    echo "format: ${#sources[@]} files formatted"
else
    clang-format --dry-run --Werror "${sources[@]}"
    echo "format: ${#sources[@]} files as .clang-format says"
fi

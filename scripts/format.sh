#!/usr/bin/env bash
# Formats every C++ file of the project; with --check, only fails where that would change one.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)

find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.hpp' \) -print0 |
    xargs -0 clang-format "${mode[@]}"

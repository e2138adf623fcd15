#!/usr/bin/env bash
# Formats every C++ file of the project; with --check, only fails where that would change one.
#
# Each version of clang-format lays some code out in its own way, so the project is formatted with one of them,
# Debian 12's. The check runs only with that version; with another, it says so and passes.
set -euo pipefail
cd "$(dirname "$0")/.."

project_version=14
version=$(clang-format --version | sed -n 's/.*clang-format version \([0-9]*\).*/\1/p')

mode=(-i)
if [[ ${1:-} == --check ]]; then
    if [[ $version != "$project_version" ]]; then
        echo "Format check skipped: the project is formatted with clang-format $project_version, this is $version."
        exit 0
    fi
    mode=(--dry-run --Werror)
elif [[ $version != "$project_version" ]]; then
    echo "Warning: the project is formatted with clang-format $project_version, this is $version." >&2
fi

find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.hpp' \) -print0 |
    xargs -0 clang-format "${mode[@]}"

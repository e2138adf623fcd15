#!/usr/bin/env bash
# Installs missing packages, checks the formatting, then builds and runs every test:
# once optimised and once under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh build test
scripts/format.sh --check

for preset in release sanitize; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done

#!/usr/bin/env bash
# Installs missing packages, checks the formatting, then builds and runs every test:
# once optimised and once under the sanitizers. ORVEL_WARNINGS_AS_ERRORS=ON turns warnings into errors, as CI does.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh build test
scripts/format.sh --check

for preset in release sanitize; do
    cmake --preset "$preset" -DORVEL_WARNINGS_AS_ERRORS="${ORVEL_WARNINGS_AS_ERRORS:-OFF}"
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done

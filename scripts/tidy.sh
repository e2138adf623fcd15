#!/usr/bin/env bash
# Runs clang-tidy on the whole project, or on the files whose paths match the arguments.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh build tidy
cmake --preset release --log-level=WARNING
run-clang-tidy -quiet -p build/release "$@"

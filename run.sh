#!/usr/bin/env bash
# Installs missing packages, builds one of the two programs and starts it on its example:
#   ./run.sh       the example story in orvel's window
#   ./run.sh kvz   the sample game in this terminal
set -euo pipefail
cd "$(dirname "$0")"

build() {
    scripts/install-packages.sh build
    cmake --preset release --log-level=WARNING
    cmake --build --preset release --target "$@"
    # Saved games and transcripts go where the program starts.
    mkdir -p build/play
    cd build/play
}

case ${1:-orvel} in
orvel)
    if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
        echo "There is no display for orvel's window; './run.sh kvz' needs none." >&2
        exit 1
    fi
    build orvel
    exec ../release/bin/orvel "$OLDPWD/examples/orvel/silvester.orvel"
    ;;
kvz)
    build kvz kvz_sample
    exec ../release/bin/kvz ../release/examples/*.krb
    ;;
*)
    echo "usage: $0 [orvel | kvz]" >&2
    exit 2
    ;;
esac

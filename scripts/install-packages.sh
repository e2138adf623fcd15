#!/usr/bin/env bash
# Installs those packages of the given groups of packages.txt that are missing.
set -euo pipefail

list="$(dirname "$0")/../packages.txt"

packages_of() {
    awk -v heading="[$1]" '/^\[/ { inside = ($0 == heading); next } inside && /^[^#]/' "$list"
}

if ! command -v dpkg-query >/dev/null; then
    echo "Not a Debian system: install the counterparts of packages.txt yourself." >&2
    exit 0
fi

missing=()
for group in "$@"; do
    for package in $(packages_of "$group"); do
        status=$(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null || true)
        grep -qx installed <<<"$status" || missing+=("$package")
    done
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)

echo "Installing missing packages${as_root:+ with sudo}: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs whatever is missing from packages.txt, then configures and builds.
# usage: tools/prepare.sh PRESET TARGET
# All that it says goes to standard error, so that the output of what runs after it is its own.
set -euo pipefail
cd "$(dirname "$0")/.."
exec >&2

if command -v dpkg-query >/dev/null; then
    missing=()
    for package in $(grep -v '^#' packages.txt); do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' ||
            missing+=("$package")
    done
    if ((${#missing[@]})); then
        echo "Installing the Debian packages that Plovix needs: ${missing[*]}"
        as_root=(env DEBIAN_FRONTEND=noninteractive)
        ((EUID == 0)) || as_root=(sudo "${as_root[@]}")
        "${as_root[@]}" apt-get update -qq
        "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
fi

cmake --preset "$1" --log-level WARNING >/dev/null
# A build with nothing to do says nothing; a failed one shows all.
cmake --build --preset "$1" --target "$2" | sed -u -e '/^ninja: no work to do\.$/d' -e '/Re-checking globbed directories\.\.\.$/d'

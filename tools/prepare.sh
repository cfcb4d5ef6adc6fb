#!/usr/bin/env bash
# Installs whatever is missing from packages.txt, then configures and builds.
# usage: tools/prepare.sh PRESET TARGET
# All that it says goes to standard error, so that the output of what runs after it is its own.
set -euo pipefail
cd "$(dirname "$0")/.."
exec >&2

tools/install_packages.sh

# In a terminal, each step of the build takes the place of the one before on a single line, as
# ninja's own progress would; whatever else the build says gets lines of its own.
one_line() {
    local line width shown=false
    width=$(tput cols 2>/dev/null || echo 80)
    while IFS= read -r line; do
        if [[ $line =~ ^\[[0-9]+/[0-9]+\]\  ]]; then
            printf '\r%s\e[K' "${line:0:width-1}"
            shown=true
        else
            if $shown; then
                printf '\n'
            fi
            printf '%s\n' "$line"
            shown=false
        fi
    done
    if $shown; then
        printf '\n'
    fi
}

cmake --preset "$1" --log-level WARNING >/dev/null
# A build with nothing to do says nothing; a failed one shows all. Ninja would keep its progress to
# one line by itself if it wrote to the terminal, but it would also say that it checked the folders
# and that there was no work.
build() {
    cmake --build --preset "$1" --target "$2" |
        sed -u -e '/^ninja: no work to do\.$/d' -e '/Re-checking globbed directories\.\.\.$/d'
}
if [[ -t 1 ]]; then
    build "$@" | one_line
else
    build "$@"
fi

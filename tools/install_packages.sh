#!/usr/bin/env bash
# Installs whatever Debian packages packages.txt lists and the machine lacks, saying little: what
# apt and dpkg say goes to a log, and only their errors come out where the install fails.
# usage: tools/install_packages.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# What apt and dpkg say goes here, in full: the file is the player's, whoever runs apt.
apt_log=build/apt.log

# Reads what apt says on standard error. Its status lines (APT::Status-Fd) become one line of
# progress that replaces itself in a terminal, or one line for each stage in a pipe; all else goes
# to the log.
progress() {
    local line stage shown='' width
    width=$(tput cols 2>/dev/null || echo 80)
    while IFS= read -r line; do
        if [[ ! $line =~ ^(dlstatus|pmstatus):[^:]*(:[a-z0-9]+)?:([0-9.]+):(.*)$ ]]; then
            printf '%s\n' "$line" >>"$apt_log"
            continue
        fi
        case $1:${BASH_REMATCH[1]} in
        update:*) stage='Updating the list of packages' ;;
        install:dlstatus) stage='Downloading' ;;
        install:pmstatus) stage='Unpacking and setting up' ;;
        esac
        if [[ -t 1 ]]; then
            line="  $stage: ${BASH_REMATCH[3]%.*}%, ${BASH_REMATCH[4]}"
            printf '\r%s\e[K' "${line:0:width-1}"
        elif [[ $stage != "$shown" ]]; then
            printf '  %s\n' "$stage"
        fi
        shown=$stage
    done
    if [[ -t 1 && -n $shown ]]; then
        printf '\r\e[K'
    fi
}

# Runs apt-get with the given arguments, as root.
run_apt() {
    "${as_root[@]}" apt-get -o APT::Status-Fd=2 "$@" 2>&1 >>"$apt_log" |
        progress "$1"
}

# Says what an administrator can run in place of this install, and stops.
hand_over() {
    printf 'plovix: the build needs %s from packages.txt, and %s.\n' "$what" "$1"
    echo 'An administrator can install them with'
    echo "    sudo apt-get update && sudo apt-get install --no-install-recommends ${missing[*]}"
    exit 1
}

missing=()
if command -v dpkg-query >/dev/null; then
    for package in $(grep -v '^#' packages.txt); do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' ||
            missing+=("$package")
    done
fi
if ((${#missing[@]})); then
    what="${#missing[@]} Debian packages"
    if ((${#missing[@]} <= 3)); then
        what=${missing[*]}
    fi
    as_root=(env DEBIAN_FRONTEND=noninteractive)
    ask=false
    if ((EUID != 0)); then
        command -v sudo >/dev/null || hand_over 'sudo is not installed'
        if ! sudo -n true 2>/dev/null; then
            # sudo asks for the password on the terminal, if there is one.
            (: </dev/tty) 2>/dev/null || hand_over 'sudo cannot ask for a password here'
            ask=true
        fi
        as_root=(sudo -n "${as_root[@]}")
    fi
    echo "Installing $what to build and test Plovix"
    if $ask; then
        sudo -v || hand_over 'sudo did not let you install them'
    fi
    mkdir -p build
    : >"$apt_log"
    echo "  apt's log: $apt_log"
    if ! run_apt update || ! run_apt install -y --no-install-recommends "${missing[@]}"; then
        # apt's errors and warnings, and dpkg's as apt passes them on: the first and the last of
        # them, where there are many.
        mapfile -t said < <(sed -nE -e '/^(E|W): /p' \
            -e 's/^pmerror:([^:]*)(:[a-z0-9]+)?:[0-9.]+:(.*)/dpkg: \1: \3/p' "$apt_log")
        if ((${#said[@]} > 8)); then
            said=("${said[@]:0:5}" "... $((${#said[@]} - 7)) more lines ..." "${said[@]: -2}")
        fi
        echo 'plovix: the packages could not be installed. apt said:'
        ((${#said[@]} == 0)) || printf '%s\n' "${said[@]}"
        echo "All that apt and dpkg said is in $apt_log."
        exit 1
    fi
fi

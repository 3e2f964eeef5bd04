#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when
# any is missing. Sourced by the other scripts; takes extra package names.
set -euo pipefail

tessomir_packages=(
    cmake g++ make pkg-config
    qt6-base-dev libgl-dev
    googletest libgtest-dev libbenchmark-dev
    clang libclang-rt-dev
    xvfb xauth
    "$@"
)

missing=()
for package in "${tessomir_packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    echo "Installing: ${missing[*]}"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tessomir developers
# SPDX-License-Identifier: MIT

# Installs, when any is missing, the Debian packages that building the program
# needs (the compiler, CMake, Qt with its translation tools, and fontconfig's
# headers) and the extra package names it is given.
# Each script passes what its own job adds, so that starting the window does
# not pull in the test, benchmark, fuzzing or packaging tools.
set -euo pipefail

tessomir_packages=(
    cmake g++ make pkg-config
    qt6-base-dev libgl-dev libfontconfig-dev
    qt6-tools-dev qt6-l10n-tools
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

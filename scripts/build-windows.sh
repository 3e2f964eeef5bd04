#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tessomir developers
# SPDX-License-Identifier: MIT

# Builds Tessomir for 64-bit Windows on Debian or Ubuntu: installs mingw-w64,
# wine and msitools when missing, gets a static Qt for Windows
# (scripts/build-qt-mingw.sh; TESSOMIR_QT_MINGW hands over one built before),
# cross-builds into build-windows/, runs every test under wine and packs
# build-windows/tessomir-<version>-windows-x86_64.zip: the one tessomir.exe,
# LICENSE, README.txt and the example table, planets.dta. Beside it, the
# installer of the same files, tessomir-<version>-windows-x86_64.msi
# (scripts/build-msi.sh), tested under wine too
# (scripts/test-windows-installer.sh). Its last two lines are their paths.
set -euo pipefail
cd "$(dirname "$0")/.."
build="build-windows"

timed() {
    local what=$1 start=$SECONDS
    shift
    "$@"
    echo "== $what: $((SECONDS - start)) s" >&2
}

timed "Packages" bash scripts/install-deps.sh g++-mingw-w64-x86-64-posix wine wine64 \
    qt6-base-dev-tools ninja-build googletest zip xz-utils qt6-translations-l10n msitools wixl

qt_output=$(mktemp)
timed "Qt for Windows" bash scripts/build-qt-mingw.sh | tee "$qt_output"
qt=$(tail -n 1 "$qt_output")
rm -f "$qt_output"

# -O2 as on Linux: at -O3 GCC 12 warns falsely about the fuzz replays.
timed "Configure" cmake -G Ninja -S . -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DTESSOMIR_TESTS=ON
timed "Build" cmake --build "$build" --parallel "$(nproc)"

# One wine server for the whole run, in a wine folder of this build's own,
# ended by its process id. SIGINT makes it end the wine processes it serves
# as well (SIGTERM would leave them running).
export WINEPREFIX=$PWD/$build/wine WINEDEBUG=-all WINEARCH=win64
# No prompts to install wine's .NET or browser engine.
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
wineserver -f -p &
wineserver_pid=$!
trap 'kill -INT "$wineserver_pid" 2>/dev/null || true; wait "$wineserver_pid" 2>/dev/null || true' EXIT
timed "Wine set-up" wine wineboot --init
# wine now and then fails to start a program at all (no output, a few
# milliseconds): a test that fails is run once more, and fails only twice.
timed "Tests under wine" ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" \
    --repeat until-pass:2

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=tessomir-$version-windows-x86_64

# The notes beside the program, in Windows' own line ends, for Notepad; how
# to start it comes first, and differs between the zip and the installer.
readme() {
    sed 's/$/\r/' <<EOF
Tessomir $version for Windows (64-bit)

Tessomir estimates the value of a planet, in percent, for a habitable range.
$1
Open another table from the window's context menu (right click, Ctrl+O), drop
one on the window, or give its path: tessomir.exe C:\\tables\\planets.dta

How to read the window, and the table's format: README.md at
https://github.com/tessomir/tessomir
Reports and comments: https://github.com/tessomir/tessomir/issues

Tessomir is released under the MIT licence (LICENSE). It contains Qt
6.4.2 (https://www.qt.io), linked statically and unmodified, under the GNU
LGPL 3; its source is Debian's qt6-base package, and scripts/build-windows.sh
in Tessomir's source relinks Tessomir with any other build of it.
EOF
}

pack() {
    local folder=$build/package/$name
    rm -rf "$build/package" "$build/$name.zip"
    mkdir -p "$folder"
    x86_64-w64-mingw32-strip -o "$folder/tessomir.exe" "$build/window/tessomir.exe"
    cp examples/planets.dta "$folder/planets.dta"
    sed 's/$/\r/' LICENSE >"$folder/LICENSE"
    readme "Start tessomir.exe: it needs nothing else, no installation and no DLL.

It reads planets.dta from the folder it is started in: the one here holds
three made-up records as an example; replace it with your own known planets." \
        >"$folder/README.txt"
    (cd "$build/package" && zip -q -r -X "../$name.zip" "$name")
}
timed "Zip" pack

# The installer's files: the same program, example table and licence (named
# for Notepad), notes of its own, and the icon Settings, Apps shows.
installer() {
    local files=$build/installer-files
    rm -rf "$files"
    mkdir -p "$files"
    cp "$build/package/$name/tessomir.exe" "$build/package/$name/planets.dta" "$files/"
    cp "$build/package/$name/LICENSE" "$files/LICENSE.txt"
    cp window/resources/tessomir.ico "$files/"
    readme "Start Tessomir from the Start menu, or open a .dta table with it.

It reads planets.dta from the folder it is started in, which for the Start
menu is your Documents, or else the table used last. The planets.dta beside
tessomir.exe holds three made-up records as an example and is read-only:
copy it to your Documents and add your own known planets to the copy.
Uninstall Tessomir in Settings, Apps; your tables and settings stay." \
        >"$files/README.txt"
    bash scripts/build-msi.sh "$files" "$version" "$build/$name.msi"
}
timed "Installer" installer
timed "Installer under wine" bash scripts/test-windows-installer.sh "$build/$name.msi" \
    "$build/installer-files"
echo "$PWD/$build/$name.zip"
echo "$PWD/$build/$name.msi"

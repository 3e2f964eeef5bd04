#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tessomir developers
# SPDX-License-Identifier: MIT

# Prints, as its last line, the prefix of a static Qt for 64-bit Windows
# (x86_64-w64-mingw32) that scripts/build-windows.sh builds against:
#
# - TESSOMIR_QT_MINGW names one to use: a prefix, or a .tar.xz holding one
#   (unpacked once into the cache, by its checksum);
# - otherwise the one built earlier in the cache, when there is one;
# - otherwise Debian's own qt6-base source, of the same version as the host
#   tools (qt6-base-dev-tools), fetched with apt through a sources list and
#   lists folder of its own and built static: about 35 minutes on two cores.
#
# The cache is TESSOMIR_CACHE, or ~/.cache/tessomir.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
cache=${TESSOMIR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tessomir}

# A prefix holds Qt6Config.cmake for the target.
is_prefix() { [ -f "$1/lib/cmake/Qt6/Qt6Config.cmake" ]; }

if [ -n "${TESSOMIR_QT_MINGW:-}" ]; then
    given=$TESSOMIR_QT_MINGW
    if [ -d "$given" ]; then
        if ! is_prefix "$given"; then
            echo "TESSOMIR_QT_MINGW=$given holds no lib/cmake/Qt6/Qt6Config.cmake." >&2
            exit 1
        fi
        cd "$given" && pwd
        exit 0
    fi
    if [ ! -f "$given" ]; then
        echo "TESSOMIR_QT_MINGW=$given is neither a folder nor a file." >&2
        exit 1
    fi
    sum=$(sha256sum "$given" | cut -c1-16)
    unpacked=$cache/qt6-mingw-$sum
    if [ ! -f "$unpacked/.complete" ]; then
        rm -rf "$unpacked"
        mkdir -p "$unpacked"
        start=$SECONDS
        tar -xJf "$given" -C "$unpacked"
        echo "Unpacked $given in $((SECONDS - start)) s." >&2
        touch "$unpacked/.complete"
    fi
    found=$(find "$unpacked" -maxdepth 6 -path '*/lib/cmake/Qt6/Qt6Config.cmake' -print -quit)
    if [ -z "$found" ]; then
        echo "$given holds no Qt prefix (lib/cmake/Qt6/Qt6Config.cmake)." >&2
        exit 1
    fi
    dirname "$(dirname "$(dirname "$(dirname "$found")")")"
    exit 0
fi

# The host tools (moc, rcc, uic) and the target's Qt must be the same version.
bash scripts/install-deps.sh qt6-base-dev-tools g++-mingw-w64-x86-64-posix ninja-build \
    dpkg-dev xz-utils ca-certificates
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
upstream=${version%%+*}
upstream=${upstream%%-*}
built=$cache/qt6-mingw-$upstream-static
if [ -f "$built/.complete" ]; then
    echo "$built/qt6"
    exit 0
fi

# apt with a sources list, lists and archives of its own: the system's are
# neither read nor changed, and no root is needed.
# shellcheck source=/dev/null
source /etc/os-release
work=$cache/qt6-mingw-source
apt_dir=$work/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d" \
    "$apt_dir/preferences.d"
case "${ID:-debian}" in
ubuntu) line="deb-src http://archive.ubuntu.com/ubuntu ${VERSION_CODENAME} main universe" ;;
*) line="deb-src http://deb.debian.org/debian ${VERSION_CODENAME:-bookworm} main" ;;
esac
echo "${TESSOMIR_APT_SOURCE:-$line}" >"$apt_dir/sources.list"
apt_options=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::Etc::Preferences=$apt_dir/preferences"
    -o "Dir::Etc::PreferencesParts=$apt_dir/preferences.d"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache"
    -o "Debug::NoLocking=1"
)
start=$SECONDS
apt-get "${apt_options[@]}" update
rm -rf "$work/src"
mkdir -p "$work/src"
(cd "$work/src" && apt-get "${apt_options[@]}" source "qt6-base=$version")
source_dir=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -print -quit)
echo "Fetched qt6-base $version in $((SECONDS - start)) s." >&2

# The configuration of the prebuilt Qt that CI hands over: Core, Gui, Widgets
# and Test, the windows and offscreen platforms, nothing else. Debian's source
# has no wintab (tabletevent); with OpenGL off, dynamicgl still gets turned on
# and does not compile; with Direct2D off, the windows platform still asks for
# DirectWrite fonts, which then are not built (fonts come from GDI).
start=$SECONDS
rm -rf "$work/build" "$built"
cmake -G Ninja -S "$source_dir" -B "$work/build" \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" -DTESSOMIR_WINE=OFF \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$built/qt6" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=OFF \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF \
    -DFEATURE_xml=OFF -DFEATURE_printsupport=OFF -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_dynamicgl=OFF -DFEATURE_testlib=ON -DFEATURE_widgets=ON -DFEATURE_gui=ON \
    -DFEATURE_tabletevent=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_zstd=OFF \
    -DFEATURE_openssl=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_sql_sqlite=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite=OFF \
    -DFEATURE_directwrite3=OFF >&2
ninja -C "$work/build" -j "$(nproc)" >&2
cmake --install "$work/build" >&2
touch "$built/.complete"
rm -rf "$work/build" "$work/src"
echo "Built Qt $upstream for Windows in $((SECONDS - start)) s." >&2
echo "$built/qt6"

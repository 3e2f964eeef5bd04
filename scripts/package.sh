#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tessomir developers
# SPDX-License-Identifier: MIT

# Builds the Debian package: a Release build into build-package/ with
# Debian's own compiler and linker flags, installed under /usr and stripped,
# then packed by CPack with its dependencies worked out by dpkg-shlibdeps.
# The last line printed is the path of the .deb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh dpkg-dev file

# The flags Debian builds its packages with, hardening included. CMake takes
# no CPPFLAGS, so the preprocessor's (_FORTIFY_SOURCE) go with the compiler's.
buildflags() {
    DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"
}
jobs=$(($(nproc) < 2 ? $(nproc) : 2))

cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DTESSOMIR_WINDOW=ON -DTESSOMIR_TESTS=OFF -DTESSOMIR_BENCH=OFF -DTESSOMIR_FUZZ=OFF \
    -DTESSOMIR_SANITIZE=OFF \
    -DCMAKE_CXX_FLAGS="$(buildflags CPPFLAGS) $(buildflags CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(buildflags LDFLAGS)" > /dev/null
cmake --build build-package --parallel "$jobs"

rm -f build-package/*.deb
cpack --config build-package/CPackConfig.cmake -B build-package
debs=(build-package/*.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "Expected one .deb in build-package/, found: ${debs[*]}" >&2
    exit 1
fi
realpath "${debs[0]}"

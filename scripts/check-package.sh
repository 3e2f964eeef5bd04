#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tessomir developers
# SPDX-License-Identifier: MIT

# What a packager checks before shipping, each check failing the script on
# any finding but all of them run:
#  1. the licence line at the top of every source, script and build file;
#  2. the desktop entry (desktop-file-validate), the AppStream metainfo
#     (appstreamcli validate --no-net) and the man page (man --warnings);
#  3. the .deb from scripts/package.sh: lintian, then the binary stripped and
#     without RUNPATH;
#  4. the .deb installed with apt-get, `tessomir --version` run from /usr/bin
#     without a display, and the package removed again.
# Installing needs root (or sudo), as the set-up scripts do.
set -euo pipefail
cd "$(dirname "$0")/.."

# git tells the licence check which files are tracked.
bash scripts/install-deps.sh lintian desktop-file-utils appstream man-db git

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
# The desktop id, as the metainfo file's name spells it.
app_id=$(basename packaging/*.metainfo.xml .metainfo.xml)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=()
summary=()
# check NAME COMMAND...: runs the command, its output shown, and notes the
# result. Inside the command set -e does not hold, so the functions below
# chain their steps with &&.
check() {
    local name=$1
    shift
    echo "== $name"
    if "$@"; then
        summary+=("$name: passed")
    else
        summary+=("$name: FAILED")
        failed+=("$name")
    fi
}
# Passes when the command succeeds and prints nothing: desktop-file-validate
# and man pass with warnings otherwise.
silent() {
    local printed
    printed=$("$@" 2>&1) || {
        echo "$printed"
        return 1
    }
    [ -z "$printed" ] || {
        echo "$printed"
        return 1
    }
}
# Lints the man page as lintian does, at a terminal's width.
man_lint() {
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z packaging/tessomir.1 \
        > /dev/null
}

check "Licence lines" bash scripts/check-licence.sh
check "Desktop entry" silent desktop-file-validate "window/resources/$app_id.desktop"
check "AppStream metainfo" appstreamcli validate --no-net --pedantic \
    "packaging/$app_id.metainfo.xml"
check "Man page" silent man_lint

echo "== Package"
if ! bash scripts/package.sh | tee "$work/package.log"; then
    echo "Package checks failed: scripts/package.sh made no package"
    exit 1
fi
deb=$(tail -n 1 "$work/package.log")
version=$(dpkg-deb -f "$deb" Version)
dpkg-deb -I "$deb"
dpkg-deb -c "$deb"

# Informational tags are shown too; errors and warnings fail.
check "lintian" lintian --fail-on error,warning --display-info "$deb"

unpacked=$work/unpacked
dpkg-deb -x "$deb" "$unpacked"
binary_is_clean() {
    local dynamic sections
    dynamic=$(readelf -d "$unpacked/usr/bin/tessomir") &&
        sections=$(readelf -S "$unpacked/usr/bin/tessomir") &&
        ! grep -E 'RPATH|RUNPATH' <<<"$dynamic" &&
        ! grep -E '\.symtab|\.debug' <<<"$sections"
}
check "Binary stripped, no RUNPATH" binary_is_clean

echo "== Install, run and remove"
if dpkg-query -W -f='${Status}' tessomir 2>/dev/null | grep -q 'install ok installed'; then
    echo "tessomir is already installed here; the install check would replace it." >&2
    summary+=("Install: skipped, tessomir was installed before")
else
    installs() {
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -q -y --no-install-recommends \
            "$(realpath "$deb")" &&
            dpkg -L tessomir &&
            [ "$(command -v tessomir)" = /usr/bin/tessomir ] &&
            man -w tessomir
    }
    # With no display and no Qt platform, so that it fails rather than opening
    # a window; the timeout catches one that opens all the same.
    runs() {
        local printed
        printed=$(timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
            tessomir --version) &&
            echo "$printed" &&
            grep -q -F "$version" <<<"$printed"
    }
    removes() {
        DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -q -y --purge tessomir &&
            ! dpkg-query -W -f='${Status}' tessomir 2>/dev/null | grep -q 'install ok installed' &&
            [ ! -e /usr/bin/tessomir ]
    }
    check "Install the .deb with apt-get" installs
    check "tessomir --version from /usr/bin" runs
    check "Remove the package" removes
fi

echo "== Summary"
echo "Package: $deb"
printf '%s\n' "${summary[@]}"
if ((${#failed[@]})); then
    echo "Package checks failed: ${failed[*]}"
    exit 1
fi
echo "Package checks passed."

#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tessomir developers
# SPDX-License-Identifier: MIT

# Makes docs/windows.png: the Windows build (build-windows/, made by
# scripts/build-windows.sh) started under wine in examples/ on a virtual X
# display, with the worked example typed as scripts/screenshot.sh does
# (gravity low 0.3, then the sliders to 60, 45 and 70). The whole screen is
# captured, wine's window frame included.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != "--on-display" ]; then
    bash scripts/install-deps.sh xvfb xauth xdotool imagemagick wine wine64
    exec xvfb-run --auto-servernum --server-args="-screen 0 640x480x24 -dpi 96" \
        bash scripts/screenshot-windows.sh --on-display
fi

build=${TESSOMIR_WINDOWS_BUILD:-build-windows}
export WINEPREFIX=$PWD/$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
wineserver -f -p &
server=$!
(cd examples && exec wine "../$build/window/tessomir.exe") &
program=$!
# SIGINT makes the server end the wine processes it serves.
trap 'kill "$program" 2>/dev/null || true; kill -INT "$server" 2>/dev/null || true; wait' EXIT

# shellcheck source=scripts/worked-example.sh
. scripts/worked-example.sh
wait_for_window 240
sleep 2
xdotool mousemove --window "$window" 340 150
xdotool windowfocus --sync "$window" || true
xdotool mousemove --window "$window" 60 45 click 1 # into the gravity low field
sleep 0.5

# The program runs under wine, which takes keys more slowly.
KEY_DELAY=40 TYPE_DELAY=80

keys ctrl+a
type_worked_example
sleep 2

mkdir -p docs
import -silent -window root docs/windows.png
echo "Wrote docs/windows.png"

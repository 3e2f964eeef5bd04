#!/usr/bin/env bash
# Makes docs/screenshot.png: builds, starts the window in examples/ on a
# virtual X display, types the worked example (gravity low 0.3, then the
# sliders to 60, 45 and 70) with real key presses, and captures the window
# with its frame.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != "--on-display" ]; then
    bash scripts/install-deps.sh xdotool openbox x11-utils imagemagick
    bash scripts/build.sh
    exec xvfb-run --auto-servernum --server-args="-screen 0 640x480x24 -dpi 96" \
        bash scripts/screenshot.sh --on-display
fi

pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
(cd examples && exec ../build/window/tessomir) &
pids+=($!)

window=$(xdotool search --sync --onlyvisible --name '^Tessomir$' | head -n 1)
xdotool windowactivate --sync "$window"
xdotool mousemove --window "$window" 340 5

keys() { xdotool key --delay 15 "$@"; }
repeat() { for ((i = 0; i < $2; i++)); do printf '%s ' "$1"; done; }

xdotool type --delay 60 0.3
keys Tab Tab Tab Tab Tab Tab    # through the other fields to the gravity slider
# shellcheck disable=SC2046
keys $(repeat Prior 30) Tab     # gravity to 60, a page is 2 steps
# shellcheck disable=SC2046
keys $(repeat Prior 22) Right Tab # temperature to 45
# shellcheck disable=SC2046
keys $(repeat Prior 35)         # radiation to 70
sleep 1

mkdir -p docs
import -silent -frame -window "$window" docs/screenshot.png
echo "Wrote docs/screenshot.png"

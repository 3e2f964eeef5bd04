#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tessomir developers
# SPDX-License-Identifier: MIT

# Makes docs/screenshot.png: builds, starts the window in examples/ on a
# virtual X display, types the worked example (gravity low 0.3, then the
# sliders to 60, 45 and 70) with real key presses, and captures the window.
# Then opens the context menu with a right click and captures it over the
# window as docs/context-menu.png, and the Known Planets window as
# docs/known-planets.png.
# Then five candidates kept from a made-up table of 600 known planets, the
# range widened, as docs/candidates.png, and the Known Planets window with its
# picture of the known planets around the planet shown, the keys stepped into
# it, as docs/known-planets-picture.png.
# Then the worked example in each language the window is translated into
# (translations/tessomir_<language>.ts), as a desktop in that language
# starts it: docs/<language>.png.
# Then, with only the fonts the package depends on (fonts-liberation) beside
# DejaVu, the window on a light, a dark and a high-contrast desktop palette
# (window/main/tests/PaletteShow), with the longest results (an empty table, the
# sliders at the centre): docs/light.png, docs/dark.png, docs/high-contrast.png.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != "--on-display" ]; then
    bash scripts/install-deps.sh xvfb xauth xdotool imagemagick fonts-liberation qt6-translations-l10n \
        googletest libgtest-dev python3
    bash scripts/build.sh -DTESSOMIR_TESTS=ON
    exec xvfb-run --auto-servernum --server-args="-screen 0 1024x800x24 -dpi 96 -noreset" \
        bash scripts/screenshot.sh --on-display
fi

program=""
empty=$(mktemp -d)
: >"$empty/planets.dta"
trap 'kill "$program" 2>/dev/null || true; rm -rf "$empty"' EXIT

# shellcheck source=scripts/worked-example.sh
. scripts/worked-example.sh

# open FOLDER COMMAND...: starts the window in FOLDER and sets $window.
open() {
    local folder=$1
    shift
    (cd "$folder" && exec "$@") &
    program=$!
    wait_for_window 120
    # With no window manager the keyboard follows the pointer; park it on a
    # label so that it clicks nothing.
    xdotool mousemove --window "$window" 340 150
    xdotool windowfocus --sync "$window"
}
close() {
    kill "$program"
    wait "$program" 2>/dev/null || true
}

open examples "$PWD/build/window/tessomir"

type_worked_example
sleep 1

mkdir -p docs
import -silent -window "$window" docs/screenshot.png
echo "Wrote docs/screenshot.png"

# The menu is a window of its own: capture the screen where the window is.
xdotool mousemove --window "$window" 150 52 click 3
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
import -silent -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage docs/context-menu.png
xdotool key Escape
echo "Wrote docs/context-menu.png"

# Known Planets (Ctrl+K) beside it, with the bracket's records marked.
xdotool key ctrl+k
list=$(xdotool search --sync --name "^Known Planets$" | head -n 1)
sleep 1
import -silent -window "$list" docs/known-planets.png
echo "Wrote docs/known-planets.png"
close

# Candidates, and the picture of the known planets around the planet shown,
# with a made-up table of 600 records and settings of their own.
planets=$(mktemp -d)
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
python3 - "$planets/planets.dta" <<'PY'
import random, sys
random.seed(36)
with open(sys.argv[1], "w") as table:
    for _ in range(600):
        devs = sorted(random.randint(0, 100) for _ in range(3))
        value = round(100 - 0.2 * devs[0] - 0.3 * devs[1] - 0.5 * devs[2])
        table.write(f"{value} {devs[0]} {devs[1]} {devs[2]}\n")
PY
open "$planets" "$PWD/build/window/tessomir"
type_worked_example
# Keep five planets, each under its readouts.
keep() { keys ctrl+t; sleep 0.5; keys Return; sleep 0.3; xdotool windowfocus --sync "$window"; }
keep
keys Left Left Left Left
keep
keys shift+Tab Next Next Next Next Next
keep
keys Tab Prior Prior Prior Prior Prior Prior
keep
keys shift+Tab shift+Tab Next Next Next Next Next Next
keep
# Widen the temperature range: the ranking changes at once.
xdotool mousemove --window "$window" 120 70 click 1
keys ctrl+a
xdotool type --delay 60 200
keys Tab
sleep 1
keys ctrl+shift+t
candidates=$(xdotool search --sync --name "^Candidates$" | head -n 1)
sleep 1
import -silent -window "$candidates" docs/candidates.png
echo "Wrote docs/candidates.png"
xdotool windowfocus --sync "$window"
keys ctrl+k
list=$(xdotool search --sync --name "^Known Planets$" | head -n 1)
sleep 1
# Into the picture (a click on its legend, where no point lies), then from
# the keyboard: the third point nearest the planet, selected in the list.
eval "$(xdotool getwindowgeometry --shell "$list")"
xdotool mousemove --window "$list" 300 $((HEIGHT - 300)) click 1
keys Right Right Right Return
xdotool mousemove --window "$list" 2 2
sleep 1
import -silent -window "$list" docs/known-planets-picture.png
echo "Wrote docs/known-planets-picture.png"
close
rm -rf "$planets" "$XDG_CONFIG_HOME"

for ts in translations/tessomir_*.ts; do
    language=$(basename "$ts" .ts)
    language=${language#tessomir_}
    # A desktop in that language: its numbers too ("de" is de_DE's).
    [[ $language == *_* ]] && locale=$language || locale=${language}_${language^^}
    open examples env LANGUAGE="$language" LANG="$locale.UTF-8" "$PWD/build/window/tessomir"
    type_worked_example
    sleep 1
    import -silent -window "$window" "docs/$language.png"
    echo "Wrote docs/$language.png"
    close
done

for palette in light dark high-contrast; do
    open "$empty" "$PWD/build/window/main/tests/PaletteShow" "$palette"
    keys Tab Tab Tab Tab Tab Tab # to the gravity slider
    # shellcheck disable=SC2046
    keys $(repeat Prior 25) Tab $(repeat Prior 25) Tab $(repeat Prior 25) # all three to 50
    sleep 1
    import -silent -window "$window" "docs/$palette.png"
    echo "Wrote docs/$palette.png"
    close
done

# shellcheck shell=bash
# SPDX-FileCopyrightText: The Tessomir developers
# SPDX-License-Identifier: MIT

# Sourced by the screenshot scripts. Types the worked example into the window
# that has the keyboard, its gravity low field focused: 0.3 there, then the
# sliders to 60, 45 and 70. KEY_DELAY and TYPE_DELAY (ms) slow it for a
# slower program.

keys() { xdotool key --delay "${KEY_DELAY:-15}" "$@"; }
repeat() { for ((i = 0; i < $2; i++)); do printf '%s ' "$1"; done; }

type_worked_example() {
    xdotool type --delay "${TYPE_DELAY:-60}" 0.3
    keys Tab Tab Tab Tab Tab Tab # through the other fields to the gravity slider
    # shellcheck disable=SC2046
    keys $(repeat Prior 30) Tab # gravity to 60, a page is 2 steps
    # shellcheck disable=SC2046
    keys $(repeat Prior 22) Right Tab # temperature to 45
    # shellcheck disable=SC2046
    keys $(repeat Prior 35) # radiation to 70
}

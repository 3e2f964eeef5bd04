# shellcheck shell=bash
# SPDX-FileCopyrightText: The Tessomir developers
# SPDX-License-Identifier: MIT

# Sourced by the screenshot scripts: waiting for the window, and typing the
# worked example into it. KEY_DELAY and TYPE_DELAY (ms) slow the typing for a
# slower program.

# wait_for_window TRIES: sets $window once the window is shown, trying every
# half second; exits the script when it never is.
wait_for_window() {
    window=""
    for _ in $(seq "$1"); do
        window=$(xdotool search --onlyvisible --name '^Tessomir$' 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && return
        sleep 0.5
    done
    echo "The window did not open." >&2
    exit 1
}

keys() { xdotool key --delay "${KEY_DELAY:-15}" "$@"; }
repeat() { for ((i = 0; i < $2; i++)); do printf '%s ' "$1"; done; }

# Into the window that has the keyboard, its gravity low field focused: 0.3
# there, then the sliders to 60, 45 and 70.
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

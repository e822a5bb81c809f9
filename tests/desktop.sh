#!/usr/bin/env bash
# Runs the game on a 1280x720 X display and plays it with the mouse, from the splash to the end of the first stop.
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
    echo "$1"
    tail "$data/vellomoor.log"
    exit 1
}

click() { xdotool mousemove "$1" "$2" sleep 0.2 click 1 sleep 0.2; }
drag() { xdotool mousemove "$1" "$2" sleep 0.2 mousedown 1 sleep 0.2 mousemove "$3" "$4" sleep 0.2 mouseup 1; }

# The game ignores input while anything slides, so a step is repeated until the log shows that it worked.
repeat_until_logged() { # TEXT STEP
    for _ in $(seq 60); do
        grep -qs "$1" "$data/vellomoor.log" && return
        kill -0 "$pid" || fail "The game ended early"
        "$2"
    done
    fail "The log never said: $1"
}

open_first_level() {
    click 1032 288 # Play
    click 216 420  # the first card on the map
}

play_first_stop() {
    click 1104 46        # Skip the dialog
    drag 572 660 385 215 # Nat, to a window
    click 1176 676       # Complete stop
}

expect_refusal() { # TEXT COMMAND...
    local text=$1
    shift
    if timeout 60 "$@" --data-dir "$data" 2>"$data/said" || ! grep -q "$text" "$data/said" ||
        ! grep -q "$text" "$data/vellomoor.log"; then
        fail "The game should have stopped, saying: $text"
    fi
    rm "$data/vellomoor.log"
}

expect_refusal "No display" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$game"
expect_refusal "OpenGL ES 3" env SDL_VIDEODRIVER=dummy "$game"
expect_refusal "splash.yaml" "$game" --content "$data"

SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$game" --data-dir "$data" &
pid=$!
repeat_until_logged "Scene levels/heatherby-1" open_first_level
repeat_until_logged "COMPLETE ROUND PRESSED" play_first_stop

kill "$pid"
wait "$pid" || fail "The game did not quit cleanly"
! grep " error: " "$data/vellomoor.log"

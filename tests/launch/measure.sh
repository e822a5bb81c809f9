#!/usr/bin/env bash
# Measures the real program at 1920x1080: its launch, its memory in a level, and what it does while minimised.
# Usage: measure.sh [LEVEL]. Needs the release build, and the window manager openbox.
set -euo pipefail
root=$(realpath "$(dirname "$0")/../..")
build=$root/build/release
level=${1:-highcairn-4}
launches=15

# On a display of this size the game opens a window of 1920x1080.
[[ ${ON_OWN_DISPLAY:-} ]] ||
    ON_OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args="-screen 0 2000x1200x24" "$0" "$@"

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null
openbox &>/dev/null &
sleep 1

start() { # PROGRAM ARGUMENT...
    : >"$work/frames"
    started=${EPOCHREALTIME/[.,]/}
    LD_PRELOAD=$build/tests/libframe-probe.so "$@" >"$work/frames" 2>>"$work/said" &
    pid=$!
    until [[ -s $work/frames ]]; do sleep 0.1; done
}

time_launch() { # RESULTS PROGRAM ARGUMENT...
    start "${@:2}"
    echo $((($(head -1 "$work/frames") - started) / 1000)) >>"$work/$1"
    kill "$pid" 2>/dev/null || true
    wait "$pid" || true
}

summary() { sort -n "$work/$1" | awk '{ ms[NR] = $1 } END { print "quickest", ms[1], "ms, median", ms[int((NR + 1) / 2)], "ms" }'; }
click() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.3 click 1 sleep 0.3; }
processor_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

watch_for_five_seconds() { # LABEL
    local frames ticks
    frames=$(wc -l <"$work/frames") ticks=$(processor_ticks)
    sleep 5
    echo "$1: $(($(wc -l <"$work/frames") - frames)) frames, $((($(processor_ticks) - ticks) * 10)) ms of processor time in 5 s"
}

for _ in $(seq $launches); do
    time_launch bare "$build/tests/bare-window"
    time_launch game "$build/vellomoor" --data-dir "$work/data"
done
echo "Bare window to first frame: $(summary bare)"
echo "Game to first frame: $(summary game)"

# The level takes the place of the first one, which is the only one that a new player can open.
cp -rs "$root/content" "$work/content"
ln -sf "$root/content/levels/$level.yaml" "$work/content/levels/heatherby-1.yaml"
start "$build/vellomoor" --data-dir "$work/data" --content "$work/content"
window=$(xdotool search --sync --name Vellomoor)
xdotool getwindowgeometry "$window" | grep Geometry
until grep -q "Scene levels/" "$work/data/vellomoor.log"; do
    kill -0 "$pid"
    click 1548 432 # Play
    click 324 630  # the first card on the map
done
sleep 10
watch_for_five_seconds "In $level"
awk 'NR > 1 && $1 - last > gap { gap = $1 - last } { last = $1 } END { print "Longest wait for a frame:", int(gap / 1000), "ms" }' "$work/frames"
awk '/VmHWM/ { print "Peak memory:", int($2 / 1024), "MB" }' "/proc/$pid/status"

xdotool windowminimize --sync "$window" sleep 3
watch_for_five_seconds Minimised
xdotool windowactivate "$window" sleep 2
watch_for_five_seconds Restored

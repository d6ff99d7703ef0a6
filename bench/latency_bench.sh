#!/bin/bash
# Input latency of the real window under Xvfb: the time from a host event being taken
# in to the presented frame that shows its effect, from the window's own timestamps
# (KORVA_LATENCY_LOG). Keys open and close the Save font prompt; clicks and a drag
# work the Line tool in the editor (a click marks a new node each time, the drag's
# rubber line follows every move).
# Reports median, p99 and worst per kind; figures, not a pass/fail check.
#   bench/latency_bench.sh [path/to/korva] [events] [screen WxH] [full]
# With "full" the window is made as large as the screen (e.g. 3840x2160 for 4K).
set -u
here=$(dirname "$(realpath "$0")")
. "$here/window_lib.sh"

stamped_bench_start 300 "$@" || exit 1
start_korva FULL.FNT || exit 1
if [ "$full" = full ]; then
    fill_screen "$screen"
    sleep 0.5
fi
read -r win_w win_h < <(xwininfo -id "$korva_win" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')

# Window pixel of a screen pixel (origin bottom-left), through the same fit as the window.
window_xy() {
    awk -v w="$win_w" -v h="$win_h" -v x="$1" -v y="$2" 'function floor(v) { return v < 0 ? -int(-v) - (int(-v) != -v) : int(v) }
        BEGIN { s = w / 640 < h / 480 ? w / 640 : h / 480
                x0 = floor((w - 640 * s) / 2 + 1e-6); if (x0 < 0) x0 = 0
                y0 = floor((h - 480 * s) / 2 + 1e-6); if (y0 < 0) y0 = 0
                print int(x0 + (x + 0.5) * s), int(y0 + (479 - y + 0.5) * s) }'
}
# Grid node (x, y) of the editor, as screen pixels.
node_xy() { window_xy $((70 + 21 * $1)) $((72 + 21 * $2)); }

mark() { echo "phase $1" >>"$KORVA_LATENCY_LOG"; }

xdotool key --clearmodifiers Escape             # past the splash
sleep 0.5
mark key
keys=()
for ((i = 0; i < count; ++i)); do keys+=($([ $((i % 2)) -eq 0 ] && echo s || echo Escape)); done
xdotool key --delay 30 "${keys[@]}"
sleep 0.5

mark setup
xdotool key e Return
sleep 0.3
xdotool key l                                    # the Line tool
sleep 0.3
mark click
# Clicks on a new node each time: each one a line of no length, which the tool shows.
cmd=()
for ((i = 0; i < count / 3; ++i)); do
    read -r x y < <(node_xy $((1 + i % 14)) $((1 + (i / 14) % 14)))
    cmd+=(mousemove --window "$korva_win" "$x" "$y" sleep 0.02 click 1 sleep 0.03)
done
xdotool "${cmd[@]}"
sleep 0.3
xdotool key u                                    # undo, to keep the symbol small
sleep 0.3

mark drag
# One press, then moves over the grid nodes in turn, then the release.
read -r sx sy < <(node_xy 1 1)
cmd=(mousemove --window "$korva_win" "$sx" "$sy" sleep 0.05 mousedown 1 sleep 0.05)
for ((i = 0; i < count; ++i)); do
    read -r x y < <(node_xy $((1 + i % 14)) $((1 + (i / 14) % 14)))
    cmd+=(mousemove --window "$korva_win" "$x" "$y" sleep 0.02)
done
cmd+=(mouseup 1)
xdotool "${cmd[@]}"
sleep 0.5
stop_korva

# A frame answers the phase's kind of input when that was the latest input taken in
# since the frame before (a click's release does not count as another input); inputs
# of that kind left without a frame are counted apart.
python3 - "$KORVA_LATENCY_LOG" "$screen" "$win_w" "$win_h" <<'EOF'
import sys
log, screen, w, h = sys.argv[1:5]
kinds = {"key": "key", "click": "press", "drag": "motion"}
phase, latest, unanswered = None, None, {}
lat = {k: [] for k in kinds}
for line in open(log):
    what, value = line.split()
    if what == "phase":
        phase, latest = value, None
        continue
    if phase not in kinds:
        continue
    t = int(value)
    if what == "frame":
        if latest is not None:
            lat[phase].append((t - latest) / 1e6)
        latest = None
        continue
    if phase == "click" and what == "release":
        continue
    if latest is not None:
        unanswered[phase] = unanswered.get(phase, 0) + 1
    latest = t if what == kinds[phase] else None
for k, v in lat.items():
    v.sort()
    if not v:
        print(f"latency {k:5} no frames"); continue
    pick = lambda q: v[min(len(v) - 1, int(q * len(v)))]
    print(f"latency {k:5} window {w}x{h} on {screen}: median {pick(0.5):.2f} ms, p99 {pick(0.99):.2f} ms, "
          f"worst {v[-1]:.2f} ms over {len(v)} events ({unanswered.get(k, 0)} without a frame)")
EOF

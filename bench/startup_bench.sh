#!/bin/bash
# Start-up and memory of the real window under Xvfb, with a full font named on the
# command line: the time from the launch to the first frame presented (the splash,
# which already takes keys), from the key that ends the splash to the main menu
# drawn with the font, and the peak resident memory (VmHWM) once the window has been
# to the main menu, the Save font prompt, the file chooser and the editor. Also names
# any GPU driver library mapped into the process. Figures, not a pass/fail check.
#   bench/startup_bench.sh [path/to/korva] [runs] [screen WxH] [full]
# With "full" the window is made as large as the screen before the splash ends.
set -u
here=$(dirname "$(realpath "$0")")
. "$here/window_lib.sh"

stamped_bench_start 10 "$@" || exit 1

# The launch stamped on the window's own clock (both are CLOCK_MONOTONIC).
launch_korva() {
    : >"$KORVA_LATENCY_LOG"
    env -u KORVA_BACKEND -u KORVA_SCRIPT -u KORVA_FAIL SDL_VIDEODRIVER=x11 python3 -c '
import os, sys, time
with open(os.environ["KORVA_LATENCY_LOG"], "a") as f:
    f.write("launch %d\n" % time.monotonic_ns())
os.execv(sys.argv[1], sys.argv[1:])' "$korva" FULL.FNT 2>/dev/null &
    korva_pid=$!
    korva_win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Korva$' | head -1)
    [ -n "$korva_win" ] || { echo "no window appeared" >&2; return 1; }
}

# Milliseconds from the first line of a kind to the first frame after it.
to_frame() {
    awk -v kind="$1" '$1 == kind && !t {t = $2} $1 == "frame" && t && !done {printf "%.1f\n", ($2 - t) / 1e6; done = 1}' "$KORVA_LATENCY_LOG"
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

first=()
menu=()
for ((r = 0; r < count; ++r)); do
    launch_korva || exit 1
    for _ in $(seq 100); do grep -q '^frame' "$KORVA_LATENCY_LOG" && break; sleep 0.1; done
    first+=("$(to_frame launch)")
    [ "$full" = full ] && fill_screen "$screen"
    sleep 0.3
    xdotool key --clearmodifiers Escape
    sleep 0.5
    menu+=("$(to_frame key)")
    stop_korva
done
printf 'startup on %s%s: launch to first frame %s ms, splash key to main menu %s ms (medians of %d runs)\n' \
    "$screen" "${full:+ full}" "$(printf '%s\n' "${first[@]}" | median)" "$(printf '%s\n' "${menu[@]}" | median)" "$count"

# Peak memory over the places a session visits.
launch_korva || exit 1
[ "$full" = full ] && fill_screen "$screen"
sleep 0.3
# Escape in the main menu would leave: each place is left by its own key.
for keys in "Escape" "s" "Escape" "l" "Escape" "e Return" "l" "q" "q"; do
    xdotool key --clearmodifiers $keys
    sleep 0.4
done
kill -0 "$korva_pid" 2>/dev/null || { echo "the window closed before the memory was read" >&2; exit 1; }
gpu=$(awk '$6 ~ /libGL|libEGL|_dri\.so|libLLVM|libvulkan/ {print $6}' "/proc/$korva_pid/maps" | sort -u | xargs -r -n1 basename | tr '\n' ' ')
read -r w h < <(xwininfo -id "$korva_win" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
printf 'memory on %s, window %sx%s: peak resident %.1f MB, now %.1f MB, %d thread(s); GPU libraries mapped: %s\n' \
    "$screen" "$w" "$h" "$(hwm_kb "$korva_pid")e-3" "$(rss_kb "$korva_pid")e-3" "$(threads "$korva_pid")" "${gpu:-none}"

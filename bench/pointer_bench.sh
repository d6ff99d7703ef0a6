#!/bin/bash
# The cost of a pointer move in the real window under Xvfb: CPU (the scheduler's
# nanosecond count over every thread) and times scheduled in per move, while the
# pointer sweeps back and forth over the font table in the main menu, a place where a
# move changes nothing on the screen. FontForge's font view, with a font open, is the
# peer. Figures, not a pass/fail check.
#   bench/pointer_bench.sh [path/to/korva | fontforge] [moves]
set -u
here=$(dirname "$(realpath "$0")")
. "$here/window_lib.sh"

program=${1:-$here/../build/korva}
moves=${2:-1000}
need_tools python3 || exit 1
bench_start 1280x1024 || exit 1

if [ "$program" = fontforge ]; then
    need_tools fontforge || exit 1
    font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    [ -f "$font" ] || { echo "no $font to open" >&2; exit 1; }
    fontforge -quiet "$font" 2>/dev/null &
    korva_pid=$!
    korva_win=$(timeout 30 xdotool search --sync --onlyvisible --name "$(basename "$font") " | head -1)
    [ -n "$korva_win" ] || { echo "no FontForge window appeared" >&2; exit 1; }
    sleep 3   # its font view fills in after the window shows
else
    korva=$(realpath "$program")
    start_korva FULL.FNT || exit 1
    goto_place main || exit 1
fi

# Moves a few pixels at a time over the middle of the window, 10 ms apart.
cmd=()
for ((i = 0; i < moves; ++i)); do
    cmd+=(mousemove --window "$korva_win" $((150 + 3 * (i % 40))) $((150 + 2 * (i % 40))) sleep 0.01)
done
xdotool mousemove --window "$korva_win" 150 150
sleep 1
ns0=$(cpu_ns "$korva_pid")
w0=$(wakeups "$korva_pid")
xdotool "${cmd[@]}"
sleep 0.5
ns1=$(cpu_ns "$korva_pid")
w1=$(wakeups "$korva_pid")
n=$(threads "$korva_pid")
stop_korva
awk -v p="$(basename "$program")" -v d=$((ns1 - ns0)) -v w=$((w1 - w0)) -v m="$moves" -v n="$n" \
    'BEGIN { printf "pointer %s: %.0f us of CPU and %.2f wake-ups per move over %d moves, %d thread(s)\n", p, d / m / 1e3, w / m, m, n }'

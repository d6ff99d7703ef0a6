#!/bin/bash
# Idle CPU of the real window under Xvfb, by the scheduler's nanosecond count over
# every thread (/proc/PID/task/*/schedstat; the tick counts of /proc/PID/stat miss
# short wake-ups), while the program waits in each place a user leaves it. Also
# counts the times a thread was scheduled in. Figures, not a pass/fail check.
#   bench/idle_bench.sh [path/to/korva] [seconds] [places...]
# Places: splash main dialog chooser editor (default: all); the splash is measured for
# 1.5 s of its 2 s, whatever the seconds asked.
set -u
here=$(dirname "$(realpath "$0")")
. "$here/window_lib.sh"

korva=$(realpath "${1:-$here/../build/korva}")
seconds=${2:-20}
shift $(($# < 2 ? $# : 2))
places=("$@")
[ ${#places[@]} -gt 0 ] || places=(splash main dialog chooser editor)
need_tools python3 || exit 1

bench_start 1280x1024 || exit 1

for place in "${places[@]}"; do
    start_korva FULL.FNT || exit 1
    goto_place "$place" || exit 1
    span=$([ "$place" = splash ] && echo 1.5 || echo "$seconds")
    ns0=$(cpu_ns "$korva_pid")
    w0=$(wakeups "$korva_pid")
    sleep "$span"
    ns1=$(cpu_ns "$korva_pid")
    w1=$(wakeups "$korva_pid")
    n=$(threads "$korva_pid")
    stop_korva
    awk -v p="$place" -v d=$((ns1 - ns0)) -v w=$((w1 - w0)) -v s="$span" -v n="$n" \
        'BEGIN { printf "idle %-8s %.5f%% of one core (%d ns of CPU), %d wake-ups in %.1f s, %d thread(s)\n", p, 100 * d / (s * 1e9), d, w, s, n }'
done

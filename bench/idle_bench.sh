#!/bin/bash
# Idle CPU of the real window: runs build/korva under Xvfb, skips the splash, and
# reports the share of one core the process uses while it waits in the main menu.
# A figure, not a pass/fail check.
#   bench/idle_bench.sh [path/to/korva] [seconds]
set -u

if [ "${1:-}" != "--inside" ]; then
    korva=${1:-$(dirname "$0")/../build/korva}
    seconds=${2:-5}
    for tool in xvfb-run Xvfb xdotool; do
        command -v "$tool" >/dev/null || { echo "idle_bench: $tool is not installed"; exit 1; }
    done
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" --inside "$korva" "$seconds"
fi

korva=$(realpath "$2")
seconds=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

env -u KORVA_BACKEND -u KORVA_SCRIPT SDL_VIDEODRIVER=x11 "$korva" 2>/dev/null &
pid=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Korva$' | head -1)
[ -n "$win" ] || { echo "idle_bench: no window"; kill -KILL "$pid"; exit 1; }
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key Escape          # past the splash, into the main menu
sleep 1

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks)
sleep "$seconds"
t1=$(ticks)
kill -KILL "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
awk -v d=$((t1 - t0)) -v hz="$hz" -v s="$seconds" \
    'BEGIN { printf "idle CPU of korva in the main menu: %.2f%% of one core over %d s\n", 100 * d / hz / s, s }'

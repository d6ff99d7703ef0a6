# Shared by the window benchmarks: a private Xvfb server, the real window in it driven
# by xdotool, the places a user waits in, and the kernel's own counts of a process.
# Source it; every function reports failure on stderr and returns non-zero.

need_tools() {
    for tool in Xvfb xdotool "$@"; do
        command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; return 1; }
    done
}

# Starts Xvfb with one screen of the given size (e.g. 1280x1024) and exports DISPLAY.
xvfb_pid=
start_xvfb() {
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$fifo" 2>/dev/null &
    xvfb_pid=$!
    local n
    read -r -t 30 n <"$fifo"
    rm -f "$fifo"
    [[ "$n" =~ ^[0-9]+$ ]] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$n"
    # A loaded machine may take a moment more before the server takes clients.
    local tries
    for tries in $(seq 50); do
        xdotool getmouselocation >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "Xvfb on $DISPLAY takes no clients" >&2
    return 1
}

stop_xvfb() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
}

# A full font: 255 symbols of 53 point words each, nearly filling the point area.
write_full_font() {
    python3 - "$1" <<'EOF'
import struct, sys
n, words = 255, 53
lists = []
for s in range(n):
    b = bytearray()
    for w in range(words):
        b += b"\xff\xfe" if w % 6 == 5 else bytes(((s + 3 * w) % 17, (s * 7 + w) % 17))
    lists.append(b + b"\xff\xff")
data = sum(len(l) for l in lists)
f = bytearray(256 + 4 * n)
f[0], f[1] = 0x22, 1
f[0x32:0x3A] = b"METAFONT"
struct.pack_into("<I", f, 0x3C, 256 + 1020 + data)
struct.pack_into("<H", f, 0x4A, 2)
f[0x54], f[0x55] = 1, n
for at, v in ((0x56, 16), (0x58, 16), (0x60, 19), (0x62, 18), (0x64, 8), (0x66, 8)):
    struct.pack_into("<H", f, at, v)
for at, v in ((0x6E, 256), (0x72, 256 + 2 * n), (0x86, 256 + 4 * n)):
    struct.pack_into("<I", f, at, v)
off = 0
for i, l in enumerate(lists):
    struct.pack_into("<HH", f, 256 + 2 * i, off, 16)
    struct.pack_into("<H", f, 256 + 2 * n + 2 * i, 16)
    off += len(l)
open(sys.argv[1], "wb").write(bytes(f) + b"".join(lists))
EOF
}

# The common start of a benchmark: a scratch folder holding FULL.FNT as the working
# directory, and an Xvfb server with a screen of the given size; the window, the
# server and the folder go at exit.
bench_start() {
    work=$(mktemp -d)
    trap 'stop_korva; stop_xvfb; rm -rf "$work"' EXIT
    cd "$work" || return 1
    write_full_font FULL.FNT
    start_xvfb "$1"
}

# The start of the benchmarks that read the window's own timestamps, from their
# arguments [path/to/korva] [count] [screen WxH] [full]: sets korva, count (default $1),
# screen and full, starts the server and points KORVA_LATENCY_LOG into the folder.
stamped_bench_start() {
    local default=$1
    shift
    korva=$(realpath "${1:-$(dirname "${BASH_SOURCE[0]}")/../build/korva}")
    count=${2:-$default}
    screen=${3:-1280x1024}
    full=${4:-}
    need_tools python3 xwininfo || return 1
    bench_start "$screen" || return 1
    export KORVA_LATENCY_LOG="$work/latency.log"
    : >"$KORVA_LATENCY_LOG"
}

# Makes the window as large as the screen (WxH), as full screen would.
fill_screen() {
    xdotool windowmove --sync "$korva_win" 0 0 windowsize --sync "$korva_win" "${1%x*}" "${1#*x}"
}

# Starts the window (extra arguments go to korva) and waits until it shows.
korva_pid=
korva_win=
start_korva() {
    env -u KORVA_BACKEND -u KORVA_SCRIPT -u KORVA_FAIL SDL_VIDEODRIVER=x11 "$korva" "$@" 2>>"${korva_log:-/dev/null}" &
    korva_pid=$!
    korva_win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Korva$' | head -1)
    [ -n "$korva_win" ] || { echo "no window appeared" >&2; stop_korva; return 1; }
    xdotool windowfocus --sync "$korva_win" 2>/dev/null || true
}

stop_korva() {
    [ -n "$korva_pid" ] && kill -KILL "$korva_pid" 2>/dev/null && wait "$korva_pid" 2>/dev/null
    korva_pid=
}

# Leads the window from the splash to a place where the program waits for input:
# splash (the splash itself, for its 2 s), main (the main menu), dialog (the Save font
# prompt), chooser (Load font's file chooser), editor (the table's first symbol in the
# editor with the Line tool active).
goto_place() {
    [ "$1" = splash ] && return 0
    xdotool key --clearmodifiers Escape        # past the splash
    sleep 0.5
    case "$1" in
        main) ;;
        dialog) xdotool key --clearmodifiers s ;;
        chooser) xdotool key --clearmodifiers l ;;
        editor) xdotool key --clearmodifiers e Return; sleep 0.3; xdotool key --clearmodifiers l ;;
        *) echo "unknown place $1" >&2; return 1 ;;
    esac
    sleep 0.3
    # A move the program never asks for must not keep it busy either.
    xdotool mousemove --window "$korva_win" 200 150
    sleep 1
}

# CPU time (ns) and times scheduled in, summed over every thread of the process.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ns += $1} END {print ns + 0}'; }
wakeups() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{n += $3} END {print n + 0}'; }
threads() { ls /proc/"$1"/task | wc -l; }

# Resident kilobytes now and at the peak.
rss_kb() { awk '/^VmRSS:/ {print $2}' /proc/"$1"/status; }
hwm_kb() { awk '/^VmHWM:/ {print $2}' /proc/"$1"/status; }

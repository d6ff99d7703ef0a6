#!/bin/bash
# The two ways the real window presents its frames draw the same picture: the X server
# scaling screen-sized frames (KORVA_PRESENT=server) and the program scaling them into
# the window's buffer (KORVA_PRESENT=buffer). Captured with xwd at a whole scale with
# margins at the sides, on the text screen of the splash and on the main menu.
set -u

. "$(dirname "$(realpath "$0")")/window_smoke_lib.sh"
window_smoke_start "-screen 0 1600x1024x24 -nolisten tcp" xwd python3 -- "$@"

# Captures the splash and the main menu of a 1600 x 960 window (scale 2, 160 pixels
# of margin at each side) presented the given way, as MODE.splash.xwd and MODE.menu.xwd.
capture() {
    env -u KORVA_BACKEND -u KORVA_SCRIPT -u KORVA_FAIL SDL_VIDEODRIVER=x11 KORVA_PRESENT="$1" \
        "$korva" 2>"$work/$1.stderr" &
    pid=$!
    local win
    win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Korva$' | head -1)
    [ -n "$win" ] || { cat "$work/$1.stderr"; fail "$1: no window appeared"; }
    xdotool windowmove --sync "$win" 0 0 windowsize --sync "$win" 1600 960
    xdotool windowfocus --sync "$win" 2>/dev/null || true
    xdotool mousemove --window "$win" 800 500
    sleep 1
    xwd -silent -id "$win" >"$1.splash.xwd" || fail "$1: no capture of the splash"
    xdotool key --clearmodifiers Escape
    sleep 1
    xwd -silent -id "$win" >"$1.menu.xwd" || fail "$1: no capture of the main menu"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
    pid=
}

capture server
capture buffer

for place in splash menu; do
    python3 - "server.$place.xwd" "buffer.$place.xwd" "$place" <<'EOF' || fail "$place differs"
import struct, sys

def pixels(path):
    data = open(path, "rb").read()
    h = struct.unpack(">25I", data[:100])
    header, width, height, bits, line, colours = h[0], h[4], h[5], h[11], h[12], h[19]
    if bits != 32:
        sys.exit(f"{path}: {bits} bits a pixel")
    start = header + 12 * colours
    rows = [data[start + y * line:start + y * line + 4 * width] for y in range(height)]
    # The colour bytes only: the fourth holds nothing in a 24-bit visual.
    return width, height, [bytes(b for i, b in enumerate(r) if i % 4 != 3) for r in rows]

(w1, h1, a), (w2, h2, b) = pixels(sys.argv[1]), pixels(sys.argv[2])
if (w1, h1) != (w2, h2) or (w1, h1) != (1600, 960):
    sys.exit(f"sizes {w1}x{h1} and {w2}x{h2}")
seen = {r[i:i + 3] for r in a for i in range(0, len(r), 3)}
if len(seen) < 3:
    sys.exit(f"only {len(seen)} colours shown")
bad = [y for y in range(h1) if a[y] != b[y]]
if bad:
    y = bad[0]
    x = next(i // 3 for i in range(0, len(a[y]), 3) if a[y][i:i + 3] != b[y][i:i + 3])
    sys.exit(f"{len(bad)} rows differ, first at ({x}, {y}): {a[y][3 * x:3 * x + 3].hex()} and {b[y][3 * x:3 * x + 3].hex()}")
print(f"{sys.argv[3]}: the same {w1}x{h1} picture both ways, {len(seen)} colours")
EOF
done
echo "PASS"

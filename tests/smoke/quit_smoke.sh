#!/bin/bash
# Leaving the real window from outside its menus. The close button (a window
# manager's WM_DELETE_WINDOW message) ends the run at once when nothing is unsaved,
# from any level, and otherwise asks once; SIGTERM, SIGHUP, a window destroyed by
# another client (xdotool windowclose) and a display that goes away write the unsaved
# font to a recovery file and end the run, saying so in the words of a headless run
# and nothing before them; a recovery never replaces an earlier one nor what a link
# there points to. Without a display the program says so and ends, unless the
# off-screen driver is asked for by name.
set -u

here=$(dirname "$(realpath "$0")")
. "$here/window_smoke_lib.sh"
window_smoke_start "-screen 0 1280x1024x24 -nolisten tcp" xwininfo -- "$@"
recovery=UNTITLED.FNT.korva-recovery
if /usr/bin/python3 -c "import Xlib" 2>/dev/null; then
    # The close is taken in, and what it shows presented, before anything follows.
    close_window() { send_by close 1 /usr/bin/python3 "$here/wm_close.py" "$win"; }
else
    echo "no python3-xlib: the close button's cases are skipped"
    close_window() { return 1; }
fi

# Starts on a folder without recoveries, or, with "keep", on the recoveries there, past
# the notice that names them.
start_korva() {
    [ "${1:-}" = keep ] || rm -f "$recovery"*
    : >"$events"
    env -u KORVA_BACKEND -u KORVA_SCRIPT -u KORVA_FAIL SDL_VIDEODRIVER=x11 KORVA_LATENCY_LOG="$events" "$korva" \
        2>"$work/stderr" &
    pid=$!
    win=$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$pid" --name '^Korva$' | head -1)
    [ -n "$win" ] || fail "no window appeared"
    wait_until 20 logged frame 1 || fail "nothing was shown in the window"
    xdotool windowfocus --sync "$win" 2>/dev/null || true
    send key 1 key --clearmodifiers Escape    # past the splash
    if [ "${1:-}" = keep ]; then
        send key 1 key --clearmodifiers Return   # past the notice
    fi
}

# Keys, each taken in and answered on the screen before this returns.
keys() {
    send key $# key --clearmodifiers "$@"
}

# A new symbol in the Line tool, with a stroke when asked: the window is 640 x 480,
# grid nodes 21 pixels apart from (70, 72) up from the bottom. The press, the drag and
# the release are each shown before the next is sent, so the stroke is stored whole.
line_tool() {
    keys a
    keys l
    if [ "${1:-}" = stroke ]; then
        send press 1 mousemove --window "$win" 91 386 mousedown 1
        send motion 1 mousemove --window "$win" 175 386
        send release 1 mouseup 1
    fi
}

# The program must end by itself with the given status within five seconds.
expect_end() {
    expect_status 5 "$1" "$2"
    echo "$2: ended with status $1"
}

expect_running() {
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || { cat "$work/stderr"; fail "$1 ended the program"; }
}

# The recovery file (the first one, or the one named) is a sound font, and standard
# error holds the one line given, no other.
expect_recovered() {
    local what=$1 line=$2 file=${3:-$recovery}
    [ -f "$file" ] || fail "$what: no recovery file $file"
    "$(dirname "$korva")/korva-font" check "$file" >/dev/null || fail "$what: the recovery file is no sound font"
    [ "$(cat "$work/stderr")" = "$line" ] || { cat "$work/stderr"; fail "$what: not said as \"$line\" alone"; }
}

# What a headless run says on that signal with unsaved work, in a folder of its own.
headless_says() {
    mkdir -p "$work/headless"
    printf 'idle 200\nkey a\nkey l\ndrag left 91 93 175 93\nsignal %s\n' "$1" >"$work/headless/end.ks"
    (cd "$work/headless" && rm -f "$recovery"* &&
        env -u KORVA_FAIL KORVA_BACKEND=headless KORVA_SCRIPT=end.ks "$korva" 2>&1 >/dev/null)
}

# Nothing unsaved: one close ends the run, from the main menu and from the Line tool.
# A close with a stroke not yet accepted asks; No goes on, Yes leaves, nothing written.
if /usr/bin/python3 -c "import Xlib" 2>/dev/null; then
    start_korva
    close_window
    expect_end 0 "close in the main menu"
    start_korva
    line_tool
    close_window
    expect_end 0 "close in the Line tool"

    start_korva
    line_tool stroke
    close_window
    expect_running "a close with unsaved work"
    keys Return                                # No, the default
    expect_running "No"
    close_window
    keys Left Return                           # Yes
    expect_end 0 "Yes"
    [ -f "$recovery" ] && fail "Yes wrote a recovery file"
fi

# The window destroyed under the program: it cannot ask, so it ends as a signal does.
start_korva
line_tool
xdotool windowclose "$win"
expect_end 0 "the window destroyed with nothing unsaved"
[ -s "$work/stderr" ] && { cat "$work/stderr"; fail "the window destroyed with nothing unsaved: something said"; }
start_korva
line_tool stroke
xdotool windowclose "$win"
expect_end 1 "the window destroyed with unsaved work"
expect_recovered "the window destroyed" \
    "Korva: the window or its display went away: the unsaved font was written to $recovery"

# Signals write the work to the recovery file and end the run at once, named as a
# headless run names them.
for signal in TERM HUP; do
    said=$(headless_says "$signal")
    [ "$said" = "Korva: SIG$signal: the unsaved font was written to $recovery" ] ||
        fail "the headless run said \"$said\""
    start_korva
    line_tool stroke
    kill -"$signal" "$pid"
    expect_end 1 "SIG$signal with unsaved work"
    expect_recovered "SIG$signal" "$said"
done

# Earlier recoveries stay: the first name a link to another font, the second an
# earlier recovery; the work goes to the third, the link and both files untouched.
printf 'another font\n' >OTHER.FNT
cp "$recovery" earlier
rm -f "$recovery"*
ln -s OTHER.FNT "$recovery"
cp earlier "$recovery-2"
start_korva keep
line_tool stroke
kill -TERM "$pid"
expect_end 1 "SIGTERM with two recoveries there"
expect_recovered "SIGTERM with two recoveries there" \
    "Korva: SIGTERM: the unsaved font was written to $recovery-3" "$recovery-3"
[ "$(readlink "$recovery")" = OTHER.FNT ] || fail "the link was replaced"
[ "$(cat OTHER.FNT)" = "another font" ] || fail "the font the link points to was written"
cmp -s earlier "$recovery-2" || fail "the earlier recovery was replaced"
rm -f "$recovery"* OTHER.FNT earlier

# A display that goes away: its own server, on a free display, killed under the window.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
read -r -t 30 number <"$work/display" || fail "no second Xvfb server"
export DISPLAY=":$number"
sleep 0.5
start_korva
line_tool stroke
kill "$server"
wait "$server" 2>/dev/null
expect_end 1 "the display going away"
grep -qx "Korva: the window or its display went away: the unsaved font was written to $recovery" "$work/stderr" ||
    { cat "$work/stderr"; fail "the display going away: not said"; }
[ -f "$recovery" ] || fail "the display going away: no recovery file"

# No display at all.
env -u DISPLAY -u WAYLAND_DISPLAY -u KORVA_BACKEND -u KORVA_SCRIPT timeout 10 "$korva" 2>"$work/stderr"
status=$?
[ "$status" -eq 1 ] || fail "without a display: exit status $status, not 1"
grep -q "^cannot open a window: " "$work/stderr" || { cat "$work/stderr"; fail "without a display: not said"; }
echo "without a display: $(grep "^cannot open a window: " "$work/stderr")"
printf 'idle 300\nkey Esc\nkey x\n' >"$work/leave.ks"
# Only that the driver runs is checked here. The off-screen driver loads the GL stack:
# in leak-checked builds its libraries keep blocks no suppression can name, and the
# slow unwinding on every allocation deadlocks in its code generator.
for driver in offscreen dummy; do
    env -u DISPLAY -u WAYLAND_DISPLAY -u KORVA_BACKEND SDL_VIDEODRIVER=$driver KORVA_SCRIPT="$work/leave.ks" \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=1:detect_leaks=0" timeout 20 "$korva" 2>"$work/stderr"
    status=$?
    [ "$status" -eq 0 ] || { cat "$work/stderr"; fail "SDL_VIDEODRIVER=$driver: exit status $status, not 0"; }
    echo "SDL_VIDEODRIVER=$driver: runs"
done
echo "PASS"

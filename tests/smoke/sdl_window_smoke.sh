#!/bin/bash
# Smoke test of the real window: it opens and takes keys from the X server. With an
# unmodified font, one Escape ends the splash and the next one chooses eXit, which
# leaves without a question. Then typing under a German keyboard layout gives the
# layout's characters. (Leaving from outside: quit_smoke.sh.)
set -u

. "$(dirname "$(realpath "$0")")/window_smoke_lib.sh"
# -noreset: the server would drop a layout set while no client is connected.
window_smoke_start "-screen 0 1280x1024x24 -nolisten tcp -noreset" xwininfo -- "$@"

start_korva() {
    : >"$events"
    env -u KORVA_BACKEND -u KORVA_SCRIPT -u KORVA_FAIL SDL_VIDEODRIVER=x11 KORVA_LATENCY_LOG="$events" "$korva" \
        2>"$work/stderr" &
    pid=$!
    win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Korva$' | head -1)
    [ -n "$win" ] || fail "no window appeared"
    wait_until 20 logged frame 1 || fail "nothing was shown in the window"
}

# A font file written in the working directory.
saved_font() { compgen -G '*.FNT' >/dev/null; }
# The title no longer the one of a run without a font.
retitled() { [ "$(xdotool getwindowname "$win")" != Korva ]; }

# The program must leave by itself (status 0) within ten seconds.
expect_exit() { expect_status 10 0 "$1"; }

# Keys from the X server: the first Escape ends the splash, the second chooses eXit.
start_korva
read -r width height < <(xwininfo -id "$win" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
echo "window $win: ${width}x${height}"
[ "$width" -ge 640 ] && [ "$height" -ge 480 ] || fail "window smaller than the screen"
xdotool windowfocus --sync "$win" 2>/dev/null || true
send key 1 key --clearmodifiers Escape
kill -0 "$pid" 2>/dev/null || fail "the splash key ended the program"
xdotool key --clearmodifiers Escape
expect_exit "Escape, Escape from the keyboard"

# Characters follow the host's layout. On a German keyboard xdotool types z on the key
# a US keyboard calls Y, @ and the braces with AltGr, - on the US slash key, and ^ as
# a dead circumflex and a space; the Save prompt gets exactly those characters.
if command -v setxkbmap >/dev/null && setxkbmap de 2>/dev/null && setxkbmap -query | grep -q '^layout: *de'; then
    start_korva
    xdotool windowfocus --sync "$win" 2>/dev/null || true
    send key 1 key --clearmodifiers Escape
    send key 1 key --clearmodifiers s
    # At least one key each, AltGr a key of its own.
    send key 6 type --delay 50 'zy@-{}'
    xdotool key --delay 50 dead_circumflex space Return
    wait_until 20 saved_font || echo "no font saved yet"
    xdotool key --clearmodifiers x
    expect_exit "Save under a German layout"
    [ -f "$work/ZY@-{}^.FNT" ] || fail "German layout: saved [$(ls "$work" | grep -i fnt)], not ZY@-{}^.FNT"
    echo "German layout: Save wrote ZY@-{}^.FNT"
    setxkbmap us
else
    echo "no German layout to set: layout check skipped"
fi
# The title follows the font: the new font saved as T is shown as "T.FNT – Korva".
start_korva
xdotool windowfocus --sync "$win" 2>/dev/null || true
send key 1 key --clearmodifiers Escape
send key 1 key --clearmodifiers s
send key 1 type --delay 50 't'
xdotool key --clearmodifiers Return
wait_until 20 retitled || echo "the title stayed"
title=$(xdotool getwindowname "$win")
xdotool key --clearmodifiers x
expect_exit "Save as T"
[ "$title" = "T.FNT – Korva" ] || fail "title after Save: [$title] ($(ls "$work" | grep -i fnt | tr "\n" " "))"
echo "title after Save: $title"
echo "PASS"

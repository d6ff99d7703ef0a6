# Shared by the smoke tests of the real window; source it, then call
#   window_smoke_start "XVFB SERVER ARGUMENTS" TOOL... -- "$@"
# Run as `script path/to/korva`, it checks for Xvfb, xdotool and the tools named (status
# 77, a skip, when one is missing) and runs the script again inside its own Xvfb server.
# Inside, it sets korva, a scratch working directory (work, removed at exit), pid and
# events, the file to name in KORVA_LATENCY_LOG when starting the program: the window
# writes a line to it for each input it takes in and each frame it presents
# ("<key|press|release|motion|close|frame> <ns>"), which the waits below read instead of
# sleeping for a guess at how long the program takes.

window_smoke_start() {
    local server=$1 tools=() tool
    shift
    while [ "$1" != "--" ]; do tools+=("$1"); shift; done
    shift
    if [ "${1:-}" != "--inside" ]; then
        local program=${1:?usage: $(basename "$0") path/to/korva}
        for tool in Xvfb xdotool "${tools[@]}"; do
            if ! command -v "$tool" >/dev/null; then
                echo "SKIP: $tool is not installed"
                exit 77
            fi
        done
        # The server picks a free display itself: two runs starting at once never share one.
        local fifo number status
        fifo=$(mktemp -u)
        mkfifo "$fifo"
        Xvfb -displayfd 3 $server 3>"$fifo" 2>/dev/null &
        local xvfb=$!
        read -r -t 30 number <"$fifo"
        rm -f "$fifo"
        [[ "$number" =~ ^[0-9]+$ ]] || { kill "$xvfb" 2>/dev/null; echo "FAIL: Xvfb did not start"; exit 1; }
        DISPLAY=":$number" "$0" --inside "$program"
        status=$?
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
        exit "$status"
    fi
    korva=$(realpath "$2")
    # Leak-checked builds: the host libraries under SDL keep some blocks to the end.
    # Full stacks let the suppressions see through the libraries' frames.
    export LSAN_OPTIONS="suppressions=$(dirname "$(realpath "${BASH_SOURCE[0]}")")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
    export ASAN_OPTIONS="fast_unwind_on_malloc=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cd "$work" || exit 1
    events=$work/events.log
    pid=
}

# Polls the command every 50 ms until it succeeds, for at most SECONDS; fails if it
# never did.
wait_until() {   # SECONDS COMMAND...
    local tries=$(($1 * 20))
    shift
    until "$@"; do
        ((--tries > 0)) || return 1
        sleep 0.05
    done
}

# How many lines of KIND the window has logged.
count_of() {   # KIND
    local n
    n=$(grep -c "^$1 " "$events" 2>/dev/null)
    echo "${n:-0}"
}

# Whether the program has ended, or has logged at least COUNT lines of KIND.
logged() {   # KIND COUNT
    kill -0 "$pid" 2>/dev/null || return 0
    [ "$(count_of "$1")" -ge "$2" ]
}

# Whether the program has ended, or presented a frame after the last input it took in.
presented() {
    kill -0 "$pid" 2>/dev/null || return 0
    awk '$1 == "frame" {f = NR} $1 != "frame" {i = NR} END {exit !(f > i)}' "$events" 2>/dev/null
}

# Runs the command, then waits until the window has taken in COUNT more inputs of KIND
# (key, press, release, motion, close) and presented a frame after them, or until the
# program has ended. Fails when the input is not taken in within 20 s; input that
# changes nothing on the screen presents no frame, and that wait gives up after 2 s.
send_by() {   # KIND COUNT COMMAND...
    local kind=$1 count=$2 before
    shift 2
    before=$(count_of "$kind")
    "$@"
    wait_until 20 logged "$kind" $((before + count)) || fail "the window took in no $kind from $*"
    wait_until 2 presented || true
}

# The same for input xdotool gives.
send() {   # KIND COUNT XDOTOOL-ARGUMENTS...
    local kind=$1 count=$2
    shift 2
    send_by "$kind" "$count" xdotool "$@"
}

fail() {
    echo "FAIL: $*"
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
    exit 1
}

ended() { ! kill -0 "$pid" 2>/dev/null; }

# The program must end by itself within SECONDS, with status WANT; standard error is
# shown when it does not.
expect_status() {   # SECONDS WANT WHAT
    local status
    wait_until "$1" ended || fail "$3 did not end the program"
    wait "$pid"
    status=$?
    pid=
    [ "$status" -eq "$2" ] || { cat "$work/stderr"; fail "$3: exit status $status, not $2"; }
}

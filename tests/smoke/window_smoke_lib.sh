# Shared by the smoke tests of the real window; source it, then call
#   window_smoke_start "XVFB SERVER ARGUMENTS" TOOL... -- "$@"
# Run as `script path/to/korva`, it checks for Xvfb, xdotool and the tools named (status
# 77, a skip, when one is missing) and runs the script again inside its own Xvfb server.
# Inside, it sets korva, a scratch working directory (work, removed at exit) and pid.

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
    pid=
}

fail() {
    echo "FAIL: $*"
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
    exit 1
}

# What the smoke scripts that drive other programs share, sourced: a skip (status 77)
# where a program or file they need is missing, a working folder of their own that is
# removed at the end, and a failure that says what failed.
need_programs() {
    for program in "$@"; do
        command -v "$program" >/dev/null || { echo "SKIP: $program is not installed"; exit 77; }
    done
}
# need_file FILE PACKAGE
need_file() { [ -f "$1" ] || { echo "SKIP: $1 is missing ($2)"; exit 77; }; }
# Makes $work and enters it.
enter_work() {
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cd "$work" || exit 1
}
fail() { echo "FAIL: $*"; exit 1; }

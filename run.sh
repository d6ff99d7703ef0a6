#!/usr/bin/env bash
# Builds Korva (installing what is missing) and runs it: ./run.sh [font_file]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/deps.sh" run
cmake -S "$here" -B "$here/build" -DKORVA_TESTS=OFF >/dev/null
cmake --build "$here/build" -j"$(nproc)" --target korva >/dev/null
exec "$here/build/korva" "$@"

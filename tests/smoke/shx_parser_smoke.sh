#!/bin/bash
# A second, independent reader of the compiled shape fonts: @mlightcad/shx-parser (npm,
# the version tests/npm/package-lock.json holds, installed with npm ci into a folder of
# the test's own) run with the system's Node reads every .shx the ezdxf check wrote
# (WORK, from shapefont_check.py) and must draw each shape as the font's symbol.
# Skipped (status 77) where node or npm is missing or the package cannot be installed.
set -u
here=$(dirname "$(realpath "$0")")
work=${1:?usage: $(basename "$0") WORK_DIR_OF_THE_EZDXF_CHECK}
for tool in node npm; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
compgen -G "$work/*.json" >/dev/null || { echo "SKIP: no shapes in $work (the ezdxf check did not run)"; exit 77; }
npm_dir="$work/npm"
mkdir -p "$npm_dir"
cp "$here/../npm/package.json" "$here/../npm/package-lock.json" "$here/../npm/shx_check.mjs" "$npm_dir/"
if ! (cd "$npm_dir" && npm ci --no-audit --no-fund >npm.log 2>&1); then
    cat "$npm_dir/npm.log"
    echo "SKIP: @mlightcad/shx-parser could not be installed from the npm registry"
    exit 77
fi
node "$npm_dir/shx_check.mjs" "$work"/*.json

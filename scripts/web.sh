#!/usr/bin/env bash
# Builds Korva for the browser: build-web/korva.html, one page with the program inline
# (installing Debian's emscripten when it is missing, as scripts/deps.sh does).
# Usage: scripts/web.sh [build folder, default build-web]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$here/build-web}
if ! command -v emcmake >/dev/null 2>&1; then
  echo "Installing missing packages: emscripten"
  if [ "$(id -u)" -eq 0 ]; then sudo=(); elif command -v sudo >/dev/null 2>&1; then sudo=(sudo); else
    echo "Please install this Debian package as root: apt-get install emscripten" >&2
    exit 1
  fi
  if ! { "${sudo[@]}" apt-get update -qq && DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq emscripten; }; then
    echo "Could not install emscripten. Install it with: apt-get install emscripten" >&2
    exit 1
  fi
fi
# Debian's emscripten finds its Node modules (acorn) there.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# The shared cache of system libraries is root's; another user builds them in its own.
if [ ! -w /usr/share/emscripten/cache ] && [ -z "${EM_CACHE:-}" ]; then export EM_CACHE=$HOME/.cache/emscripten; fi
emcmake cmake -S "$here" -B "$out" -DCMAKE_BUILD_TYPE=Release -DKORVA_TESTS=OFF -DKORVA_WERROR=ON >/dev/null
cmake --build "$out" -j"${KORVA_JOBS:-4}" --target korva_page
echo "built $out/korva.html ($(stat -c %s "$out/korva.html") bytes)"

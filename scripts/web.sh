#!/usr/bin/env bash
# Builds Korva for the browser: build-web/korva.html, one page with the editor and the
# font tool inline (installing Debian's emscripten when it is missing, as
# scripts/deps.sh does).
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
# Debian ships the system libraries built in root's cache, which emcc also locks and
# writes; another user works on a copy of it.
system_cache=/usr/share/emscripten/cache
if [ -z "${EM_CACHE:-}" ] && [ -d "$system_cache" ] && [ ! -w "$system_cache" ]; then
  export EM_CACHE=$HOME/.cache/korva-emscripten
  [ -d "$EM_CACHE" ] || { mkdir -p "$(dirname "$EM_CACHE")" && cp -r "$system_cache" "$EM_CACHE"; }
fi
log=$(mktemp)
if ! emcmake cmake -S "$here" -B "$out" -DCMAKE_BUILD_TYPE=Release -DKORVA_TESTS=OFF -DKORVA_WERROR=ON >"$log" 2>&1; then
  cat "$log" >&2
  rm -f "$log"
  exit 1
fi
rm -f "$log"
cmake --build "$out" -j"${KORVA_JOBS:-4}" --target korva_page
echo "built $out/korva.html ($(stat -c %s "$out/korva.html") bytes)"

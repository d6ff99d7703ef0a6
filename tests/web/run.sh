#!/usr/bin/env bash
# The browser test: builds the page (scripts/web.sh), installs Chromium and the test's
# driver when they are missing, and runs tests/web/web_test.mjs against the native
# build. Where emscripten, Chromium or the driver cannot be had it says so and exits 0
# with "web: skipped", which is no failure.
# Usage: tests/web/run.sh NATIVE_BUILD_DIR [WEB_BUILD_DIR]
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
native=${1:?usage: tests/web/run.sh NATIVE_BUILD_DIR [WEB_BUILD_DIR]}
web=${2:-$root/build-web}
skip() { echo "web: skipped: $*"; exit 0; }

"$root/scripts/web.sh" "$web" || skip "the web build could not be made (emscripten missing?)"
chromium=${KORVA_CHROMIUM:-/usr/bin/chromium}
if [ ! -x "$chromium" ]; then
  if [ "$(id -u)" -eq 0 ]; then sudo=(); elif command -v sudo >/dev/null 2>&1; then sudo=(sudo); else
    skip "no Chromium at $chromium (apt-get install chromium)"
  fi
  { "${sudo[@]}" apt-get update -qq && DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq chromium; } ||
    skip "Chromium could not be installed (apt-get install chromium)"
  [ -x "$chromium" ] || skip "no Chromium at $chromium"
fi
command -v npm >/dev/null 2>&1 || skip "no npm to install the test's driver"
(cd "$here" && npm ci --no-audit --no-fund --silent) || skip "playwright-core could not be installed (npm ci in tests/web)"
KORVA_CHROMIUM=$chromium node "$here/web_test.mjs" "$web/korva.html" "$native/korva" "$root/tests/golden" \
  "$here/F.FNT" "$native/web-actual"

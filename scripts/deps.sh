#!/usr/bin/env bash
# Installs the Debian packages Korva needs when they are missing.
# Usage: scripts/deps.sh run|test
set -u
want=(g++ cmake make pkg-config libsdl2-dev libpng-dev libfreetype-dev libboost-dev)
if [ "${1:-run}" = test ]; then
  want+=(googletest libgtest-dev libbenchmark-dev clang libclang-rt-dev xvfb xdotool x11-apps python3-xlib hershey-fonts-data hp2xx inkscape python3-lxml
         dpkg-dev desktop-file-utils shared-mime-info libxml2-utils man-db
         librecad librecad-data poppler-utils python3 linuxcnc-uspace python3-ezdxf python3-matplotlib nodejs npm
         fontforge python3-fontforge fonts-dejavu-core fonts-liberation)
fi
missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "Please install these Debian packages as root: apt-get install ${missing[*]}" >&2
  exit 1
fi
if ! { "${sudo[@]}" apt-get update -qq && DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"; }; then
  echo "Could not install: ${missing[*]}. Install them with: apt-get install ${missing[*]}" >&2
  exit 1
fi

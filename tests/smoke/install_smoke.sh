#!/bin/bash
# An installed copy: cmake --install to a temporary prefix puts every piece in its
# usual place, the installed program finds its messages in the data directory (it
# shows the same report box as the program of the build tree, and a different one
# when the file is missing), man shows the pages, and the desktop entry and the MIME
# type are valid. Then the Debian packages: korva depends on the SDL2 and libpng runtime
# packages, and the program unpacked from it runs and finds its messages too;
# korva-font holds the tool, depends on libpng and on no window library, and runs.
# Usage: install_smoke.sh CMAKE CPACK BUILD_DIR
set -u
cmake=${1:?usage: install_smoke.sh CMAKE CPACK BUILD_DIR}
cpack=${2:?}
build=$(realpath "${3:?}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

fail() {
    echo "FAIL: $*"
    exit 1
}

"$cmake" --install "$build" --prefix "$work/usr" >/dev/null || fail "cmake --install"
installed=(bin/korva bin/korva-font share/korva/KORVA.ERR share/man/man1/korva.1 share/man/man1/korva-font.1
           share/applications/korva.desktop share/icons/hicolor/scalable/apps/korva.svg
           share/icons/hicolor/48x48/apps/korva.png share/mime/packages/korva.xml)
for f in "${installed[@]}"; do
    [ -f "$work/usr/$f" ] || fail "not installed: $f"
done
[ -x "$work/usr/bin/korva" ] && [ -x "$work/usr/bin/korva-font" ] || fail "the programs are not executable"
"$work/usr/bin/korva-font" --version >/dev/null || fail "the installed korva-font does not run"

# The start-up memory report, shot: the box shows the record's text, or the key.
report_box() {   # program, shot name, extra environment...
    local program=$1 shot=$2
    shift 2
    printf 'idle 300\nshot %s\nkey Enter\n' "$work/$shot" >"$work/report.ks"
    env -u ZORDIR KORVA_BACKEND=headless KORVA_SCRIPT="$work/report.ks" KORVA_FAIL=memory "$@" "$program" \
        >/dev/null 2>"$work/stderr"
    [ -f "$work/$shot" ] || { cat "$work/stderr"; fail "$program showed no report"; }
}
report_box "$build/korva" beside.png
report_box "$work/usr/bin/korva" installed.png
report_box "$work/usr/bin/korva" missing.png ZORDIR="$work/none"
cmp -s beside.png installed.png || fail "the installed program does not show the shipped message"
cmp -s installed.png missing.png && fail "the report looks the same without the message file"
echo "installed korva finds share/korva/KORVA.ERR"

for page in "$work"/usr/share/man/man1/*.1; do
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >"$work/page.txt")
    [ -z "$warnings" ] || fail "man $page: $warnings"
    name=$(basename "$page" .1)
    grep -q "^NAME" "$work/page.txt" && grep -q "$name" "$work/page.txt" || fail "man -l $page shows no page"
    echo "man -l $(basename "$page"): $(wc -l <"$work/page.txt") lines"
done

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$work/usr/share/applications/korva.desktop" || fail "desktop entry"
fi
xmllint --noout "$work/usr/share/icons/hicolor/scalable/apps/korva.svg" || fail "icon"
if command -v update-mime-database >/dev/null; then
    update-mime-database "$work/usr/share/mime" >/dev/null 2>&1 || fail "update-mime-database"
    grep -q 'application/x-korva-stroke-font:\*\.fnt' "$work/usr/share/mime/globs" || fail "no glob"
    grep -q 'METAFONT' "$work/usr/share/mime/magic" || fail "no magic"
fi

if ! command -v dpkg-deb >/dev/null || ! command -v dpkg-shlibdeps >/dev/null; then
    echo "PASS (no dpkg-deb or dpkg-shlibdeps: package not built)"
    exit 0
fi
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack -G DEB"; }
deb=$(ls "$work"/pkg/korva_*.deb)
tool_deb=$(ls "$work"/pkg/korva-font_*.deb)
[ -f "$deb" ] && [ -f "$tool_deb" ] || fail "cpack gave no korva and korva-font packages"
depends=$(dpkg-deb -f "$deb" Depends)
echo "$(basename "$deb"): Depends: $depends"
for p in libsdl2-2.0-0 libpng16-16; do
    [[ "$depends" == *"$p"* ]] || fail "the package does not depend on $p"
done
tool_depends=$(dpkg-deb -f "$tool_deb" Depends)
echo "$(basename "$tool_deb"): Depends: $tool_depends"
[[ "$tool_depends" == *libpng16-16* ]] || fail "korva-font does not depend on libpng16-16"
[[ "$tool_depends" == *libfreetype6* ]] || fail "korva-font does not depend on libfreetype6 (from-outline)"
[[ "$depends" == *libfreetype* ]] && fail "korva depends on libfreetype, which only korva-font uses"
for p in libsdl2 libx11 libxrender; do
    [[ "$tool_depends" == *"$p"* ]] && fail "korva-font depends on $p"
done
dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb -x"
report_box "$work/root/usr/bin/korva" packaged.png
cmp -s beside.png packaged.png || fail "the packaged program does not show the shipped message"
[ -f "$work/root/usr/share/applications/korva.desktop" ] || fail "the package has no desktop entry"
dpkg-deb -x "$tool_deb" "$work/tool" || fail "dpkg-deb -x korva-font"
"$work/tool/usr/bin/korva-font" --version >/dev/null || fail "the packaged korva-font does not run"
[ -f "$work/tool/usr/share/man/man1/korva-font.1" ] || fail "korva-font has no manual page"
echo "PASS"

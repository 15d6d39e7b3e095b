#!/usr/bin/env bash
# Builds the Debian package from a built tree and checks what a teacher's
# machine would get: the programs, the companion, a menu entry and an icon for
# each window program, and dependencies on Debian's Qt packages.
#
#     package-test.sh BUILD_FOLDER
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" ||
    { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
package=$(ls "$work"/*.deb)

[ "$(dpkg-deb -f "$package" Package)" = dalventa ] || fail "package name"
depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6multimedia6; do
    [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

dpkg-deb -x "$package" "$work/root"
root=$work/root/usr
applications=$root/share/applications
icons=$root/share/icons/hicolor/scalable/apps
for program in Quorbin Rolvane Pellacor dalventa; do
    [ -x "$root/bin/$program" ] || fail "usr/bin/$program missing"
done
for entry in quorbin rolvane pellacor; do
    desktop=$applications/dalventa-$entry.desktop
    [ -f "$desktop" ] || fail "menu entry $desktop missing"
    desktop-file-validate "$desktop" || fail "$desktop does not validate"
    exec_name=$(sed -n 's/^Exec=//p' "$desktop")
    [ -x "$root/bin/$exec_name" ] || fail "$desktop starts $exec_name, which is not installed"
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    grep -q "<svg" "$icons/$icon.svg" || fail "$desktop shows icon $icon, which is not installed"
    # The menu shows Russian names and comments.
    grep -qP '^Name=\p{Cyrillic}' "$desktop" || fail "$desktop has no Russian name"
    grep -qP '^Comment=\p{Cyrillic}' "$desktop" || fail "$desktop has no Russian comment"
done

# Nothing of the build beyond the programs and their desktop files.
unexpected=$(dpkg-deb -c "$package" | awk '{print $6}' |
    grep -vE '^\./(usr/?|usr/bin/.*|usr/share/?|usr/share/applications/.*|usr/share/icons/.*)$' || true)
[ -z "$unexpected" ] || fail "unexpected files in the package: $unexpected"

# The installed companion runs from where the package puts it.
"$root/bin/dalventa" --help >"$work/help.txt" || fail "the packaged dalventa does not run"
grep -q "scan" "$work/help.txt" || fail "the packaged dalventa's help names no scan"
echo "package $(basename "$package") checked"

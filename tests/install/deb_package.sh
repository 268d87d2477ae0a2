#!/usr/bin/env bash
# The Debian package built by cpack: its control data, lintian's verdict, and the game unpacked into a scratch
# root starting headless from there, drawing what the build tree's game draws and reading the data folder that
# game made, as it is.
# Usage: deb_package.sh BUILD_DIR BUILD_TREE_GAME
set -euo pipefail
build=$1
tree_game=$2
source "$(dirname "$0")/need_tools.sh"
need_tools cpack dpkg-deb dpkg-shlibdeps lintian readelf cmp

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
shopt -s nullglob
debs=("$work"/out/zenvi-puzzles_*_"$(dpkg --print-architecture)".deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one zenvi-puzzles_VERSION_ARCH.deb, found: $(ls "$work/out")"
deb=${debs[0]}

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Section)" = games ] || fail "section is '$(field Section)', not games"
depends=$(field Depends)
for dependency in libsdl2 libfreetype6 libsqlite3 zlib1g libc6 fonts-dejavu-core; do
  [[ $depends == *"$dependency"* ]] || fail "Depends lacks $dependency: $depends"
done
controls=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
[ "$controls" = "control md5sums " ] || fail "the control archive holds more than control and md5sums: $controls"

lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fail "lintian reports errors"; }
cat "$work/lintian.log"

root=$work/root
dpkg -x "$deb" "$root"
game=$root/usr/games/zenvi-puzzles
[ -x "$game" ] || fail "the package does not hold usr/games/zenvi-puzzles"
! readelf --sections "$game" | grep -q '\.debug_info' || fail "the packaged game is not stripped"

# The build tree's game makes the data folder in a scratch home; the packaged one, run from a folder far from
# the source tree, must read that save as it is. Then, in a home of its own, it must draw the first menu as the
# build tree's game drew it: the same fonts, the same pictures.
mkdir -p "$work/elsewhere" "$work/home" "$work/fresh-home"
run() {
  local home=$1
  shift
  (cd "$work/elsewhere" && env -i PATH=/usr/bin:/bin HOME="$home" "$@")
}
for who in tree packaged; do printf '0.5 screenshot %s\n0.6 quit\n' "$work/$who.png" >"$work/$who.script"; done
run "$work/home" "$tree_game" --headless --seed 7 --scene StartGame --script "$work/tree.script" >"$work/tree.log" 2>&1 ||
  { cat "$work/tree.log" >&2; fail "the build tree's game did not run"; }
[ -f "$work/home/.local/share/zenvi-puzzles/save.db" ] || fail "the build tree's game made no save in the home's data folder"
run "$work/home" "$tree_game" --print-save >"$work/save-tree.txt" || fail "the build tree's game cannot print its save"
[ -s "$work/save-tree.txt" ] || fail "the build tree's game saved nothing"
run "$work/home" "$game" --print-save >"$work/save-packaged.txt" || fail "the packaged game cannot print the save"
cmp -s "$work/save-tree.txt" "$work/save-packaged.txt" ||
  { diff "$work/save-tree.txt" "$work/save-packaged.txt" >&2; fail "the packaged game does not read the save as it is"; }

run "$work/fresh-home" "$game" --headless --seed 7 --scene StartGame --script "$work/packaged.script" \
  >"$work/packaged.log" 2>&1 ||
  { cat "$work/packaged.log" >&2; fail "the packaged game did not start headless from the scratch root"; }
[ -s "$work/packaged.png" ] || fail "the packaged game wrote no screenshot"
cmp -s "$work/tree.png" "$work/packaged.png" || fail "the packaged game draws the menu differently (fonts not found?)"
run "$work/home" "$game" --version | grep -qx "Zenvi Puzzles $(field Version)" || fail "the packaged game's version is not the package's"
echo "package $(basename "$deb") is lintian-clean of errors and runs from a scratch root"

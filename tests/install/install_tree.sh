#!/usr/bin/env bash
# `cmake --install` into a scratch root: every file where the desktop looks, each valid by its own tool, and
# the installed game starting from there with no source tree in reach.
# Usage: install_tree.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
app_id=$2
source "$(dirname "$0")/need_tools.sh"
need_tools cmake desktop-file-validate appstreamcli man xmllint

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=/opt/zenvi
DESTDIR="$root" cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
top=$root$prefix

for file in bin/zenvi-puzzles bin/zenvi-art; do
  [ -x "$top/$file" ] || fail "$file is not installed as a program"
done
desktop=$top/share/applications/$app_id.desktop
metainfo=$top/share/metainfo/$app_id.metainfo.xml
for file in "$desktop" "$metainfo" "$top/share/man/man6/zenvi-puzzles.6.gz" "$top/share/man/man6/zenvi-art.6.gz"; do
  [ -s "$file" ] || fail "${file#"$top"/} is missing or empty"
done

for size in 16 22 24 32 48 64 128 256 512; do
  icon=$top/share/icons/hicolor/${size}x${size}/apps/zenvi-puzzles.png
  [ -s "$icon" ] || fail "no ${size}px icon"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "the ${size}px icon is $(png_size "$icon")"
done
svg=$top/share/icons/hicolor/scalable/apps/zenvi-puzzles.svg
xmllint --noout "$svg" || fail "the scalable icon is not well-formed XML"
grep -q '<svg xmlns="http://www.w3.org/2000/svg"' "$svg" || fail "the scalable icon is not an SVG"

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "the desktop entry's categories changed"
grep -qx 'Icon=zenvi-puzzles' "$desktop" || fail "the desktop entry names another icon"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli rejects the metainfo"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch the installed desktop entry"

for page in zenvi-puzzles zenvi-art; do
  warnings=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$top/share/man/man6/$page.6.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man reports problems in $page.6: $warnings"
  MANWIDTH=80 LC_ALL=C.UTF-8 man -l "$top/share/man/man6/$page.6.gz" | grep -q -- '--help' ||
    fail "the $page man page does not list --help"
done
MANWIDTH=80 LC_ALL=C.UTF-8 man -l "$top/share/man/man6/zenvi-puzzles.6.gz" | grep -q -- '--data-dir' ||
  fail "the game's man page is not made from its --help"

# The installed tool paints from the installed prefix, run from an empty folder.
cd "$root"
"$top/bin/zenvi-art" icon star 40 star.png || fail "the installed zenvi-art cannot paint"
[ "$(png_size star.png)" = 40x40 ] || fail "the installed zenvi-art painted $(png_size star.png)"
echo "installed tree under $prefix is complete and valid"

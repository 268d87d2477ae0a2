#!/usr/bin/env bash
# Builds the browser version into build/web/site/ (index.html, index.js, index.wasm, the fonts) and makes it an
# installable app that plays offline (the icons, manifest.webmanifest and the service worker sw.js).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh web
export NODE_PATH=/usr/share/nodejs
emcmake cmake --preset web >/dev/null
cmake --build --preset web -j "${JOBS:-$(nproc)}"
# The code is split in two: what the first frames of the logo and the menu run, downloaded first, and the rest,
# fetched after the first frame. Which function goes where is measured at every link, not listed: the link's
# instrumented copy is played in headless chromium to those first frames, for a new and a returning player (about
# 35 s: five page loads and a level played), and the functions it ran stay in the first download
# (scripts/web_split.py).
python3 scripts/web_split.py build/web/site build/web/split
# The icons are painted by the game's own painter, built for this machine.
if [ ! -f build/release/CMakeCache.txt ]; then
  cmake --preset release >/dev/null
fi
cmake --build --preset release --target zenvi-art -j "${JOBS:-$(nproc)}"
python3 scripts/web_offline.py build/web/site build/release/zenvi-art .

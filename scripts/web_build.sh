#!/usr/bin/env bash
# Builds the browser version into build/web/site/ (index.html, index.js, index.wasm, the fonts) and makes it an
# installable app that plays offline (the icons, manifest.webmanifest and the service worker sw.js).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh web
export NODE_PATH=/usr/share/nodejs
emcmake cmake --preset web >/dev/null
cmake --build --preset web -j "${JOBS:-$(nproc)}"
# The icons are painted by the game's own painter, built for this machine.
if [ ! -f build/release/CMakeCache.txt ]; then
  cmake --preset release >/dev/null
fi
cmake --build --preset release --target zenvi-art -j "${JOBS:-$(nproc)}"
python3 scripts/web_offline.py build/web/site build/release/zenvi-art .

#!/usr/bin/env bash
# Builds the browser version into build/web/site/ (index.html, index.js, index.wasm and the fonts).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh web
export NODE_PATH=/usr/share/nodejs
emcmake cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)"

#!/usr/bin/env bash
# Installs the game into a scratch root and keeps the desktop icons it installed, every size side by side at
# its own size on a dark and a light band, in docs/install-icons.png.
# Usage: scripts/docs_install_icons.sh
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset release --target zenvi-art zenvi_desktop_files >/dev/null
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install build/release --prefix /usr >/dev/null
icons=()
for size in 16 22 24 32 48 64 128 256 512; do
  icons+=("$root/usr/share/icons/hicolor/${size}x${size}/apps/zenvi-puzzles.png")
done
build/release/zenvi-art icon-row docs/install-icons.png "${icons[@]}"
echo "docs/install-icons.png"

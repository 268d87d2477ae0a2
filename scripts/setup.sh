#!/usr/bin/env bash
# Installs the Debian packages the build needs (when run as root), or prints the exact line to run.
# Usage: scripts/setup.sh [web] — "web" adds the browser build's compiler and the browser its test drives.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libfreetype-dev zlib1g-dev fonts-dejavu-core
  libpng-dev libjpeg62-turbo-dev libwebp-dev libexif-dev
  xvfb xauth xdotool xdg-utils
  help2man  # the man pages, made from --help at build time
  desktop-file-utils appstream lintian dpkg-dev man-db libxml2-utils  # the install and package tests
)
if [ "${1:-}" = web ]; then
  packages+=(emscripten python3 python3-fonttools python3-brotli chromium chromium-driver)
fi

missing=()
for pkg in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing Debian packages. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

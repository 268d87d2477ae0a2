#!/usr/bin/env bash
# Builds the browser version and serves it on loopback: open http://127.0.0.1:8099/ (PORT overrides it).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web_build.sh
port="${PORT:-8099}"
echo "Serving build/web/site on http://127.0.0.1:$port/ (Ctrl-C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/site

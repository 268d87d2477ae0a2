#!/usr/bin/env bash
# Builds the browser version and plays it in headless chromium (tests/web/browser_test.py).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web_build.sh
python3 tests/web/browser_test.py build/web/site --shots build/web-shots

#!/usr/bin/env bash
# The longest frame of the scripted play through every scene change (bench/scene_change_play.py) on a fresh
# install (empty save, empty cache folder), for two builds run in turn, so that the machine's load falls on both
# alike. Prints one line per run: build, mode, longest frame and the scene change it fell in, p99.
# Usage: bench/first_visit_figures.sh BEFORE-BINARY AFTER-BINARY [RUNS] [headless|windowed]
set -euo pipefail
before="$(realpath "$1")"; after="$(realpath "$2")"; runs="${3:-5}"; mode="${4:-headless}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 "$here/scene_change_play.py" "$after" "$work/play.txt" >&2

play() {
    local game="$1" d; d=$(mktemp -d -p "$work")
    local args=(--data-dir "$d/data" --seed 7 --script "$work/play.txt" --timing)
    if [ "$mode" = windowed ]; then
        ZENVI_CACHE_DIR="$d/cache" xvfb-run -a -s "-screen 0 1280x1024x24" "$game" "${args[@]}" 2>&1
    else
        ZENVI_CACHE_DIR="$d/cache" "$game" --headless "${args[@]}" 2>&1
    fi | sed -nE 's/^\[info\] longest frame ([0-9.]+) ms in (.*); frames p50 [0-9.]+ ms, p99 ([0-9.]+) ms.*/\1 ms | \2 | p99 \3 ms/p'
}
for i in $(seq "$runs"); do
    echo "before | $mode | $(play "$before")"
    echo "after | $mode | $(play "$after")"
done

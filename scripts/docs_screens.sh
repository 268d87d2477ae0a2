#!/usr/bin/env bash
# Plays one puzzle of each family headless and keeps four screens of it (help, play, solved, end menu) side by
# side in docs/screens-KEY.png. Usage: scripts/docs_screens.sh [KEY...] (default: one key per rotate family).
set -euo pipefail
cd "$(dirname "$0")/.."
game=build/release/zenvi-puzzles
art=build/release/zenvi-art
[[ -x $game && -x $art ]] || cmake --build --preset release --target zenvi-puzzles zenvi-art >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The taps that turn every tile upright, read from a dump: "x y" per tap, in screen pixels.
taps_from_dump() {
    python3 - "$1" <<'PY'
import json, math, sys
for o in json.load(open(sys.argv[1]))["objects"]:
    if not o["path"].startswith("Puzzle/Tile"):
        continue
    x, y, w, h = o["screenRect"]
    z, w_ = o["rotation"][2], o["rotation"][3]
    turns = round(2 * math.degrees(math.atan2(z, w_)) / 90) % 4
    for _ in range((4 - turns) % 4):
        print(f"{x + w / 2:.1f} {y + h / 2:.1f}")
PY
}

shoot() {
    local key=$1 data="$work/$1"
    run() { "$game" --headless --seed 7 --data-dir "$data" --scene "$key" --script "$work/script.txt" >/dev/null; }
    printf '3.5 dump %s\n3.5 quit\n' "$work/board.json" >"$work/script.txt"
    run
    local at=4.0
    {
        echo "1.0 screenshot $work/help.png"
        echo "3.8 screenshot $work/play.png"
        while read -r x y; do
            echo "$at tap $x $y"
            at=$(echo "$at + 0.1" | bc)
        done < <(taps_from_dump "$work/board.json")
        echo "$(echo "$at + 0.5" | bc) screenshot $work/solved.png"
        echo "$(echo "$at + 8" | bc) screenshot $work/end.png"
        echo "$(echo "$at + 8.1" | bc) quit"
    } >"$work/script.txt"
    run
    local height=640
    [[ $key == *x6 || $key == *x8H ]] && height=360  # landscape screens are wider
    "$art" strip "docs/screens-$key.png" "$height" "$work/help.png" "$work/play.png" "$work/solved.png" "$work/end.png"
    echo "docs/screens-$key.png"
}

keys=("$@")
[[ ${#keys[@]} -gt 0 ]] || keys=(3-5x2 5-2x3 9-1x6)
for key in "${keys[@]}"; do shoot "$key"; done

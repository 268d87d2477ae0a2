#!/usr/bin/env bash
# Shoots the player's own pictures' screens into docs/ headless: the crop screen with the check's verdict and
# its marked tiles (own-crop.png), that picture's puzzle being played (own-playing.png), and the collection
# with two pictures, one of them solved, so its card shows its record (own-pictures.png). The "photos" are
# two of the game's painted scenes at a camera's size.
# Usage: scripts/own_screens.sh [OUT_DIR] (default docs)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs}
game=build/release/zenvi-puzzles
art=build/release/zenvi-art
[[ -x $game && -x $art ]] || cmake --build --preset release --target zenvi-puzzles zenvi-art >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
run() { "$game" --headless --data-dir "$work/data" --seed 7 "$@" >"$work/log.txt" 2>&1 || { cat "$work/log.txt"; exit 1; }; }

"$art" picture 5-1x6 2000 1300 "$work/dunes.png"
"$art" picture 9-2x3 1500 1500 "$work/garden.png"

# The crop screen's grid buttons (in design pixels): 8x4 swap, then 3x3 rotate; Play below them.
cat >"$work/crop.txt" <<SCRIPT
0.5 tap 662 315
1.5 screenshot $work/crop.png
2.0 tap 540 130
8.0 screenshot $work/playing.png
8.1 quit
SCRIPT
run --add-picture "$work/dunes.png" --scene OwnCrop --script "$work/crop.txt"

cat >"$work/second.txt" <<SCRIPT
0.5 tap 418 455
1.0 tap 540 130
3.0 quit
SCRIPT
run --add-picture "$work/garden.png" --scene OwnCrop --script "$work/second.txt"

# The 3x3 one solved by taps read from a dump, so that its card has a record.
printf '4.0 dump %s\n4.0 quit\n' "$work/board.json" >"$work/board.txt"
run --scene Own2 --script "$work/board.txt"
python3 - "$work/board.json" >"$work/solve.txt" <<'PY'
import json, math, sys
at = 4.0
for o in json.load(open(sys.argv[1]))["objects"]:
    if not o["path"].startswith("Puzzle/Tile"):
        continue
    x, y, w, h = o["screenRect"]
    turns = round(2 * math.degrees(math.atan2(o["rotation"][2], o["rotation"][3])) / 90) % 4
    for _ in range((4 - turns) % 4):
        print(f"{at:.2f} tap {x + w / 2} {y + h / 2}")
        at += 0.1
print(f"{at + 3:.2f} quit")
PY
run --scene Own2 --script "$work/solve.txt"

printf '1.0 screenshot %s\n1.1 quit\n' "$work/pictures.png" >"$work/pictures.txt"
run --scene OwnPictures --script "$work/pictures.txt"

cp "$work/crop.png" "$out/own-crop.png"
cp "$work/playing.png" "$out/own-playing.png"
cp "$work/pictures.png" "$out/own-pictures.png"
echo "wrote $out/own-crop.png $out/own-playing.png $out/own-pictures.png"

#!/usr/bin/env bash
# A screenshot the script takes in a window (painted on demand: the window keeps no frame of the design size)
# has the pixels of the headless one, for a portrait and a landscape scene. Usage: windowed_screenshot.sh path/to/zenvi-puzzles
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat > "$work/inside.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
game="$1"; work="$2"
for scene in StartGame 2-1x8H; do
    for mode in windowed headless; do
        printf '1.5 screenshot %s\n1.6 quit\n' "$work/$scene.$mode.png" > "$work/script.txt"
        flag=(); [ "$mode" = headless ] && flag=(--headless)
        "$game" "${flag[@]}" --scene "$scene" --seed 7 --data-dir "$work/data.$scene.$mode" --script "$work/script.txt" 2>"$work/log.txt" ||
            { echo "the $mode run of $scene failed"; cat "$work/log.txt"; exit 1; }
    done
    cmp -s "$work/$scene.windowed.png" "$work/$scene.headless.png" ||
        { echo "the windowed screenshot of $scene differs from the headless one"; exit 1; }
done
echo "windowed screenshots have the headless pixels"
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/inside.sh" "$game" "$work"

#!/usr/bin/env bash
# A real click whose press and release reach the window together (as xdotool's click sends them) still turns a
# jigsaw piece: the release waits a frame, so the press is seen first. Usage: windowed_quick_tap.sh path/to/zenvi-puzzles
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Where piece 0 waits for this seed, and how it lies, read from a headless run of the same scene.
printf '2.5 dump %s\n2.5 quit\n' "$work/before.json" > "$work/look.txt"
"$game" --headless --scene Jigsaw --seed 7 --data-dir "$work/look" --script "$work/look.txt" 2>/dev/null
piece() {
    python3 - "$1" "$2" <<'PY'
import json, sys
for o in json.load(open(sys.argv[1]))["objects"]:
    if o["path"].endswith("/Puzzle: 0"):
        x, y, w, h = o["screenRect"]
        print(f"{x + w / 2:.0f} {y + h / 2:.0f}" if sys.argv[2] == "centre" else f"{o['rotation'][2]:.4f}")
PY
}
read -r px py < <(piece "$work/before.json" centre)
turn_before=$(piece "$work/before.json" turn)

cat > "$work/inside.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
game="$1"; work="$2"; px="$3"; py="$4"
# The pieces are cut at 1 s of game time; the dump at 2 s says they are there, however slow the machine.
printf '2.0 dump %s\n' "$work/ready.json" > "$work/ready.txt"
"$game" --scene Jigsaw --seed 7 --data-dir "$work/data" --script "$work/ready.txt" --dump "$work/after.json" \
    2>"$work/log.txt" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name "Zenvi Puzzles" | head -n1)
for _ in $(seq 300); do [ -s "$work/ready.json" ] && break; sleep 0.1; done
[ -s "$work/ready.json" ] || { echo "the jigsaw was not ready in 30 s"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r x y < <(awk -v w="$WIDTH" -v h="$HEIGHT" -v px="$px" -v py="$py" 'BEGIN {
    s = w / 1920 < h / 1080 ? w / 1920 : h / 1080
    ox = (w - 1920 * s) / 2; oy = (h - 1080 * s) / 2
    printf "%d %d\n", ox + px * s, oy + (1080 - py) * s }')
xdotool mousemove --window "$window" "$x" "$y" click 1
sleep 0.5
kill -TERM "$pid"
wait "$pid"
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/inside.sh" "$game" "$work" "$px" "$py" || {
    echo "the windowed jigsaw did not end cleanly"; cat "$work/log.txt"; exit 1; }
turn_after=$(piece "$work/after.json" turn)
if [ "$turn_after" = "$turn_before" ]; then
    echo "a quick click at ($px, $py) did not turn piece 0 (rotation z $turn_before)"; cat "$work/log.txt"; exit 1
fi
echo "a quick click turned piece 0 (rotation z $turn_before -> $turn_after)"

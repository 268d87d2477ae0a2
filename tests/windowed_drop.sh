#!/usr/bin/env bash
# A picture file dropped onto the desktop window (XDND, as a file manager drops it) opens the crop screen with
# it, as the dump at exit shows. The picture is a screenshot the game takes first, under a name with a space.
# Usage: windowed_drop.sh path/to/zenvi-puzzles
set -euo pipefail
game="$1"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
picture="$work/my picture.png"
printf '0.5 screenshot "%s"\n0.6 quit\n' "$picture" > "$work/shot.txt"
"$game" --headless --scene EngineCheck --data-dir "$work/shotdata" --script "$work/shot.txt" 2>/dev/null

cat > "$work/inside.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
game="$1"; work="$2"; picture="$3"; here="$4"
"$game" --windowed --scene StartGame --seed 7 --data-dir "$work/data" --dump "$work/after.json" 2>"$work/log.txt" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "Zenvi Puzzles" | head -n1)
sleep 1.5
python3 "$here/xdnd_drop.py" "$window" "$picture" || echo "the window never finished the drop" >>"$work/log.txt"
sleep 1.5
kill -TERM "$pid"
wait "$pid"
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/inside.sh" "$game" "$work" "$picture" "$here" || {
    echo "the windowed drop did not end cleanly"; cat "$work/log.txt"; exit 1; }
python3 - "$work/after.json" <<'PY' || { cat "$work/log.txt"; exit 1; }
import json, sys
scene = json.load(open(sys.argv[1]))["scene"]
print(f"scene after the drop: {scene}")
sys.exit(0 if scene == "OwnCrop" else 1)
PY
grep -q 'my picture.png" waits to be framed' "$work/log.txt" || { echo "the log does not name the dropped file"; cat "$work/log.txt"; exit 1; }

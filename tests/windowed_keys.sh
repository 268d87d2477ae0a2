#!/usr/bin/env bash
# Real key presses reach the desktop window: arrows move the menu's focus and Enter presses Play, as the dump at
# exit shows. Usage: windowed_keys.sh path/to/zenvi-puzzles
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat > "$work/inside.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
game="$1"; work="$2"
"$game" --scene StartGame --seed 7 --data-dir "$work/data" --dump "$work/after.json" 2>"$work/log.txt" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "Zenvi Puzzles" | head -n1)
sleep 1.5
xdotool windowfocus --sync "$window" || true
for key in Down Down Up Return; do
    xdotool key --window "$window" "$key"
    sleep 0.3
done
sleep 0.5
kill -TERM "$pid"
wait "$pid"
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/inside.sh" "$game" "$work" || {
    echo "the windowed menu did not end cleanly"; cat "$work/log.txt"; exit 1; }
python3 - "$work/after.json" <<'PY'
import json, sys
objects = {o["path"]: o for o in json.load(open(sys.argv[1]))["objects"]}
scope = next(c for c in objects["Canvas/MainMenu"]["components"] if c["class"] == "FocusScope")
remembered = scope["fields"]["remembered"]
shown = objects["Canvas/SelectMenu"]["activeInHierarchy"]
print(f"focus on {remembered}, pack selection shown: {shown}")
sys.exit(0 if shown and remembered == "Canvas/MainMenu/Play#Button" else 1)
PY

#!/usr/bin/env bash
# Real typing reaches the picture browser's path field in the desktop window: a click opens the field, Ctrl+V
# pastes the clipboard's path, the rest comes through the window's text input (a space types a space and presses
# nothing), Backspace erases, Return opens the folder typed, as the dump at exit shows.
# Usage: windowed_path_field.sh path/to/zenvi-puzzles
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home/Pictures/My Trip"

cat > "$work/inside.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
game="$1"; work="$2"
HOME="$work/home" XDG_CONFIG_HOME= XDG_PICTURES_DIR= \
    "$game" --windowed --scene PictureBrowser --data-dir "$work/data" --dump "$work/after.json" 2>"$work/log.txt" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "Zenvi Puzzles" | head -n1)
sleep 1.5
xdotool windowfocus --sync "$window" || true
# "Ввести путь" sits at the bottom's middle, 150 of the design's 1920 pixels up.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT - HEIGHT * 150 / 1920)) click 1
sleep 0.5
# Another program holds the clipboard for a few seconds, as a file manager would after a copy.
python3 -c '
import tkinter
root = tkinter.Tk(); root.withdraw()
root.clipboard_clear(); root.clipboard_append("~/Pictures/My"); root.update()
root.after(4000, root.destroy); root.mainloop()' &
clip=$!
sleep 1
xdotool key --window "$window" ctrl+v
xdotool type --window "$window" --delay 40 " Tripxx"
xdotool key --window "$window" BackSpace BackSpace
sleep 0.3
xdotool key --window "$window" Return
sleep 0.5
kill -TERM "$pid"
wait "$pid"
wait "$clip" || true
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/inside.sh" "$game" "$work" || {
    echo "the windowed browser did not end cleanly"; cat "$work/log.txt"; exit 1; }
python3 - "$work/after.json" "$work/home/Pictures/My Trip" <<'PY'
import json, sys
objects = {o["path"]: o for o in json.load(open(sys.argv[1]))["objects"]}
page = next(c for c in objects["Canvas/Page"]["components"] if c["class"] == "BrowserPage")
folder = page["fields"]["Folder"]
panel = objects["Canvas/PathPanel"]["activeInHierarchy"]
print(f"folder {folder!r}, path panel shown: {panel}")
sys.exit(0 if folder == sys.argv[2] and not panel else 1)
PY

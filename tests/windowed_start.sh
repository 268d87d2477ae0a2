#!/usr/bin/env bash
# The windowed start, whose first frame is painted while the window opens: a first scene that does not exist
# stops the run with its message, and the first frame shown has the pixels of a whole repaint of the window.
# Usage: windowed_start.sh path/to/zenvi-puzzles
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat > "$work/inside.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
game="$1"; work="$2"
status=0
timeout 20 "$game" --scene NoSuchScene --data-dir "$work/none" --frames 2 2>"$work/log.txt" || status=$?
[ "$status" -eq 2 ] || { echo "a missing first scene ended with status $status"; cat "$work/log.txt"; exit 1; }
grep -q 'no scene named "NoSuchScene"' "$work/log.txt" || { echo "no message for the missing scene"; cat "$work/log.txt"; exit 1; }

# Nothing moves in this scene, so the window keeps its first frame until an exposure repaints all of it; the
# virtual display keeps its screen in a file, read as the game shows it.
"$game" --scene EngineCheck --seed 7 --data-dir "$work/data" 2>"$work/log.txt" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "Zenvi Puzzles" | head -n1)
sleep 1.5
cp "$work/screen/Xvfb_screen0" "$work/first.xwd"
xdotool windowunmap --sync "$window"
xdotool windowmap --sync "$window"
sleep 0.5
cp "$work/screen/Xvfb_screen0" "$work/repainted.xwd"
kill -TERM "$pid"
wait "$pid" || { echo "the game did not end cleanly"; cat "$work/log.txt"; exit 1; }
cmp -s "$work/first.xwd" "$work/repainted.xwd" || { echo "the first frame differs from a whole repaint"; exit 1; }
echo "a missing first scene stops the start; the first frame is the window's whole repaint"
INNER
mkdir "$work/screen"
xvfb-run -a -s "-screen 0 1280x1024x24 -fbdir $work/screen" bash "$work/inside.sh" "$game" "$work"

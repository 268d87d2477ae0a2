#!/usr/bin/env bash
# The windowed game under a virtual X display: it opens, draws, takes a real pointer click on a button,
# and quits cleanly when asked to end, writing its exit dump. Usage: windowed_smoke.sh path/to/zenvi-puzzles
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat > "$work/inside.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
game="$1"; work="$2"
"$game" --scene EngineCheck --data-dir "$work/data" --dump "$work/exit.json" 2>"$work/log.txt" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "Zenvi Puzzles" | head -n1)
eval "$(xdotool getwindowgeometry --shell "$window")"
# Design point (540, 420) of the 1080×1920 screen, origin bottom-left, through the letterbox.
read -r x y < <(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    s = w / 1080 < h / 1920 ? w / 1080 : h / 1920
    ox = (w - 1080 * s) / 2; oy = (h - 1920 * s) / 2
    printf "%d %d\n", ox + 540 * s, oy + (1920 - 420) * s }')
sleep 0.5
xdotool mousemove --window "$window" "$x" "$y" mousedown 1
sleep 0.2
xdotool mouseup 1
sleep 0.5
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
if [ "$status" -ne 0 ]; then echo "the game ended with status $status"; cat "$work/log.txt"; exit 1; fi
grep -q '"Нажато: 1"' "$work/exit.json" || { echo "the click did not reach the button"; cat "$work/log.txt"; exit 1; }
echo "window opened, took the click and quit cleanly"
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/inside.sh" "$game" "$work"

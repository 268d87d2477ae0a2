#!/usr/bin/env bash
# Figures of the real binary: time from exec to the first frame (headless and windowed), peak resident
# memory, and CPU use over 10 s of a resting scene in a window at 60 frames a second.
# Usage: bench/desktop_figures.sh [path/to/zenvi-puzzles] [start scene] [resting scene] [settling seconds]
# (a puzzle scene settles in about 6 s: the help, the shuffle and the tiles' spin are over by then)
# (needs xvfb-run for the window figures; run it outside any X display of its own)
set -euo pipefail
game="${1:-build/release/zenvi-puzzles}"
scene="${2:-EngineCheck}"
resting="${3:-BoardCheck}"
settle="${4:-2}"
runs=15
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# The game prints "first frame <epoch ns>" with --timing; the time before exec is taken just before it.
first_frame_ms() {
    local start line
    start=$(date +%s%N)
    line=$("$@" --timing 2>&1 | grep -m1 '^\[info\] first frame ' || true)
    [ -n "$line" ] || { echo "no first-frame line from: $*" >&2; exit 1; }
    echo $(( (${line##* } - start) / 1000 )) | awk '{printf "%.1f\n", $1 / 1000}'
}

echo "Headless, exec to first frame (median of $runs):"
for _ in $(seq $runs); do
    first_frame_ms "$game" --headless --data-dir "$work/h" --scene "$scene" --frames 1
done | median | sed 's/$/ ms/'

if ! command -v xvfb-run >/dev/null; then echo "xvfb-run not found: no window figures"; exit 0; fi

cat > "$work/window.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
game="$1"; scene="$2"; work="$3"; runs="$4"; resting="$5"; settle="$6"
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "Windowed, exec to first frame on screen (median of $runs):"
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    line=$("$game" --data-dir "$work/w" --scene "$scene" --frames 2 --timing 2>&1 | grep -m1 '^\[info\] first frame ' || true)
    echo $(( (${line##* } - start) / 1000 ))
done | median | awk '{printf "%.1f ms\n", $1 / 1000}'

echo "Windowed, $resting resting for 10 s after $settle s of settling:"
"$game" --data-dir "$work/w" --scene "$resting" --frames $(( (settle + 13) * 60 )) 2>/dev/null &
pid=$!
sleep "$settle"
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
sleep 10
after=$(ticks)
hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
kill -TERM "$pid"; wait "$pid" || true
hz=$(getconf CLK_TCK)
awk -v t=$((after - before)) -v hz="$hz" 'BEGIN {printf "  CPU: %.2f %% of a core\n", t * 100 / hz / 10}'
echo "  peak resident memory: $((hwm / 1024)) MB"
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/window.sh" "$game" "$scene" "$work" "$runs" "$resting" "$settle"

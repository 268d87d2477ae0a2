#!/usr/bin/env bash
# Figures of the real binary, as one table: the longest frames of a scripted play through every scene change,
# the time from exec to the first frame (headless and windowed), CPU and memory at rest, and CPU while things
# animate. The game's own --timing lines give the frame times and the last 10 s of CPU and wake-ups; /proc gives
# the rest.
# Usage: bench/desktop_figures.sh [path/to/zenvi-puzzles]
# Environment: RUNS (start-up runs, 15), START_PAUSE (seconds before each start-up run, 1), PLAY_RUNS (windowed scripted plays, 10; each takes about a minute),
# REST (seconds measured at rest, 10), LOOPS (menu loops for the memory figure, 20). Needs xvfb-run and xdotool for the window figures, and python3.
set -euo pipefail
game="$(realpath "${1:-build/release/zenvi-puzzles}")"
here="$(cd "$(dirname "$0")" && pwd)"
runs="${RUNS:-15}"
play_runs="${PLAY_RUNS:-10}"
rest="${REST:-10}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

python3 "$here/scene_change_play.py" "$game" "$work/play.txt" "${LOOPS:-20}" >&2

cat > "$work/inside.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
game="$1"; work="$2"; runs="$3"; play_runs="$4"; rest="$5"; windowed="$6"
median() { sort -n | awk '{a[NR]=$1} END {if (NR) print a[int((NR+1)/2)]; else print "-"}'; }
row() { printf '| %s | %s | %s |\n' "$1" "$2" "$3"; }
fresh() { local d; d=$(mktemp -d -p "$work"); echo "$d"; }
mode=(--headless); [ "$windowed" = 1 ] && mode=()
where=headless; [ "$windowed" = 1 ] && where=windowed

# Exec to the first frame: "first frame <epoch ns>" from --timing, against the time taken just before exec.
# A second's pause before each start: a start right after the last run's exit measures the display server
# tearing down that client (SDL's video start-up alone takes 45-50 ms back to back against 21-27 ms after
# a pause, for a program that only opens SDL's video), not the game.
first_frame_ms() {
    local start line
    sleep "${START_PAUSE:-1}"
    start=$(date +%s%N)
    line=$("$game" "${mode[@]}" --data-dir "$(fresh)" "$@" --frames 2 --timing 2>&1 | grep -m1 '^\[info\] first frame ' || true)
    [ -n "$line" ] || { echo "no first-frame line" >&2; echo 99999; return; }
    awk -v a="${line##* }" -v b="$start" 'BEGIN {printf "%.1f\n", (a - b) / 1e6}'
}
for start in default "2-1x8H"; do
    args=(); [ "$start" != default ] && args=(--scene "$start")
    ms=$(for _ in $(seq "$runs"); do first_frame_ms "${args[@]}"; done | median)
    target="-"; [ "$windowed" = 1 ] && { [ "$start" = default ] && target="≤ 60 ms" || target="≤ 90 ms"; }
    row "Start, exec to first frame, $where, $start (median of $runs)" "$ms ms" "$target"
done

# The scripted play: the frame times of the whole run, each play's longest frame and where it fell.
plays=1; [ "$windowed" = 1 ] && plays="$play_runs"
# The play's frames: the longest of each play and where it fell, with the median p50 and p99 of the plays.
play_row() {
    local label="$1" frames="$2" p50 p99 max at
    [ -s "$frames" ] || return 0
    p50=$(sed -E 's/.*p50 ([0-9.]+) ms.*/\1/' "$frames" | median)
    p99=$(sed -E 's/.*p99 ([0-9.]+) ms.*/\1/' "$frames" | median)
    max=$(sed -E 's/^\[info\] longest frame ([0-9.]+) ms.*/\1/' "$frames" | median)
    at=$(sed -E 's/.* ms in (.*); frames.*/\1/' "$frames" | sort | uniq -c | sort -rn | head -1 | sed -E 's/^ *[0-9]+ //')
    row "Scripted play through the scene changes, $label: frame p50 / p99 / longest (median of $plays)" \
        "$p50 / $p99 / $max ms (longest mostly in $at)" "longest ≤ 16.7 ms"
}
play() {
    "$@" "$game" "${mode[@]}" --data-dir "$(fresh)" --seed 7 --script "$work/play.txt" --timing 2>&1 |
        grep '^\[info\] longest frame' || true
}
: > "$work/frames.$where"
for _ in $(seq "$plays"); do play >> "$work/frames.$where"; done
play_row "$where" "$work/frames.$where"
# The same on two cores, the machine the target is set for (the painting threads follow the cores allowed).
if command -v taskset >/dev/null && [ "$(nproc)" -gt 2 ]; then
    : > "$work/frames2.$where"
    for _ in $(seq "$plays"); do play taskset -c 0,1 >> "$work/frames2.$where"; done
    play_row "$where, two cores" "$work/frames2.$where"
fi
# Memory across loops through the menus, showcase and jigsaw: the peak after the first loop and after them all.
peak_mb() {
    "$game" --headless --data-dir "$(fresh)" --seed 7 --script "$1" --timing 2>&1 |
        sed -nE 's/^\[info\] peak resident memory ([0-9]+) MB.*/\1/p'
}
if [ "$windowed" = 0 ] && [ -s "$work/play.txt.loops" ]; then
    one=$(peak_mb "$work/play.txt.loop1"); all=$(peak_mb "$work/play.txt.loops")
    row "Peak resident memory, headless, after one loop / after ${LOOPS:-20} (menu, jigsaw, picker, showcase)" \
        "$one / $all MB" "≤ 2 MB above the first"
fi
[ "$windowed" = 1 ] || exit 0

# CPU of a process over a span: user + system ticks from /proc, as a share of a core.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_kb() { awk '/VmRSS/ {print $2}' "/proc/$1/status"; }
cpu_share() { awk -v t="$1" -v hz="$(getconf CLK_TCK)" -v s="$2" 'BEGIN {printf "%.2f", t * 100 / hz / s}'; }
# Runs a scene, lets it settle, measures `span` seconds, and stops it; prints "cpu rss-growth-kB/s hwm-MB line".
measure() {
    local scene="$1" settle="$2" span="$3" log pid before after rss0 rss1 hwm
    log="$work/log.$RANDOM"
    args=(); [ "$scene" != default ] && args=(--scene "$scene")
    "$game" --data-dir "$(fresh)" "${args[@]}" --timing > "$log" 2>&1 &
    pid=$!
    sleep "$settle"
    before=$(ticks "$pid"); rss0=$(rss_kb "$pid")
    sleep "$span"
    after=$(ticks "$pid"); rss1=$(rss_kb "$pid")
    hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill -TERM "$pid"; wait "$pid" || true
    local own; own=$(grep -m1 '^\[info\] last ' "$log" | sed -E 's/^\[info\] //' || true)
    echo "$(cpu_share $((after - before)) "$span") $(awk -v a="$rss0" -v b="$rss1" -v s="$span" 'BEGIN {printf "%.1f", (b - a) / s}') $((hwm / 1024)) $own"
}

read -r cpu growth hwm own < <(measure StartGame 5 "$rest")
row "At rest, the menu, $rest s after 5 s ($own)" "$cpu % of a core" "≤ 0.2 %"
read -r cpu growth hwm own < <(measure 2-1x8H 8 "$rest")
row "At rest, puzzle 2-1x8H with its clock running, $rest s after 8 s ($own)" "$cpu % of a core" "≤ 0.2 %"
row "Peak resident memory, windowed, 2-1x8H" "$hwm MB" "≤ 32 MB"
row "Resident memory growth at rest, 2-1x8H, over $rest s" "$growth kB/s" "flat"

read -r cpu growth hwm own < <(measure 1-1x8H 0.3 2.5)
row "Animating: the 8×4 shuffle (1-1x8H, 0.3–2.8 s)" "$cpu % of a core" "≤ 25 %"
read -r cpu growth hwm own < <(measure LogoGame 0.5 5)
row "Animating: the logo scene (0.5–5.5 s)" "$cpu % of a core" "≤ 25 %"

# A tile carried in circles under a real pointer (xdotool), in the 8×4 board once it rests.
drag() {
    local pid window x y log
    log="$work/drag.log"
    "$game" --data-dir "$(fresh)" --scene 1-1x8H > "$log" 2>&1 &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "Zenvi Puzzles" | head -n1)
    sleep 8
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # The first tile of the landscape board: design point (1440, 354) of 1920×1080, through the letterbox.
    read -r x y < <(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
        s = w / 1920 < h / 1080 ? w / 1920 : h / 1080
        printf "%d %d\n", (w - 1920 * s) / 2 + 1440 * s, (h - 1080 * s) / 2 + (1080 - 354) * s }')
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1
    sleep 0.8
    local before; before=$(ticks "$pid")
    for i in $(seq 60); do
        xdotool mousemove --window "$window" $((x + (i % 20) * 4)) $((y + (i % 10) * 3)); sleep 0.05
    done
    local after; after=$(ticks "$pid")
    xdotool mouseup 1
    kill -TERM "$pid"; wait "$pid" || true
    cpu_share $((after - before)) 3
}
row "Animating: a tile dragged in 1-1x8H (3 s)" "$(drag) % of a core" "≤ 10 %"
INNER

echo "On $(nproc) cores, $(date -u +%F):"
echo
echo "| Case | Figure | Target |"
echo "|---|---|---|"
bash "$work/inside.sh" "$game" "$work" "$runs" "$play_runs" "$rest" 0
if ! command -v xvfb-run >/dev/null; then echo "(xvfb-run not found: no window figures)"; exit 0; fi
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/inside.sh" "$game" "$work" "$runs" "$play_runs" "$rest" 1

#!/usr/bin/env bash
# Resident memory of the real binary: a puzzle resting with its clock running, and loops through the menu,
# the jigsaw, the showcase picker and a showcase puzzle (headless, and in a window under Xvfb).
# Usage: bench/memory_figures.sh [path/to/zenvi-puzzles] [loops] [resting seconds] [runs] [headless]
set -euo pipefail
game="${1:-build/release/zenvi-puzzles}"
loops="${2:-20}"
rest="${3:-600}"
runs="${4:-3}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# menu -> jigsaw -> menu -> picker -> 1GameEasy -> picker -> menu, N times, then REST s in the menu (a
# headless run rests 600 s of game time, under a second of wall time, so that samples fall in it).
loop_script() {
    awk -v n="$1" -v rest="${2:-5}" 'BEGIN {
        t = 1.0
        for (i = 0; i < n; i++) {
            printf "%.2f tap 540 555\n", t; t += 3     # the jigsaw
            printf "%.2f tap 110 970\n", t; t += 3     # back to the menu
            printf "%.2f tap 540 725\n", t; t += 3     # the showcase picker
            printf "%.2f tap 540 420\n", t; t += 5     # its first puzzle
            printf "%.2f tap 110 1810\n", t; t += 3    # back to the picker
            printf "%.2f tap 110 1810\n", t; t += 3    # back to the menu
        }
        printf "%.2f quit\n", t + rest
    }'
}

# Runs the game and samples its resident memory every 20 ms; prints "late peak" in kB: the sample taken
# 0.2 s before the end (the last ones may fall in the process's teardown) and the highest.
rss_of_run() {
    "$@" 2>/dev/null &
    local pid=$! peak=0 now samples=()
    while kill -0 "$pid" 2>/dev/null; do
        now=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
        if [ "${now:-0}" -gt 0 ]; then samples+=("$now"); [ "$now" -gt "$peak" ] && peak=$now; fi
        sleep 0.02
    done
    wait "$pid" || true
    local n=${#samples[@]} late=$(( ${#samples[@]} > 10 ? ${#samples[@]} - 10 : 0 ))
    echo "${samples[$late]:-0} $peak"
}

mb() { awk '{printf "%.1f MB\n", $1 / 1024}'; }

loops_figures() {  # mode-args...
    loop_script 1 600 > "$work/one.txt"
    loop_script "$loops" 600 > "$work/many.txt"
    local one many
    for _ in $(seq "$runs"); do
        rm -rf "$work/d"; one=$(rss_of_run "$game" "$@" --data-dir "$work/d" --scene StartGame --script "$work/one.txt")
        rm -rf "$work/d"; many=$(rss_of_run "$game" "$@" --data-dir "$work/d" --scene StartGame --script "$work/many.txt")
        echo "${one%% *} ${many%% *}" >> "$work/loops$1"
    done
    echo "  after 1 loop: $(awk '{print $1}' "$work/loops$1" | median | mb), after $loops loops: $(awk '{print $2}' "$work/loops$1" | median | mb)"
}

echo "Headless, resident memory at the end (median of $runs):"
loops_figures --headless

echo "Headless, 2-1x8H resting $rest s of game time: $(rss_of_run "$game" --headless --data-dir "$work/r" --scene 2-1x8H --frames $((rest * 60)) | awk '{printf "last %.1f MB, peak %.1f MB\n", $1 / 1024, $2 / 1024}')"

[ "${5:-}" = headless ] && exit 0
if ! command -v xvfb-run >/dev/null; then echo "xvfb-run not found: no window figures"; exit 0; fi
cat > "$work/window.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
game="$1"; work="$2"; loops="$3"; rest="$4"; script="$5"
rss() { awk '/VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
# Each loop takes 20 s of the script, which a window plays in real time; the sample is taken in the menu
# at the end of each loop.
"$game" --data-dir "$work/wl" --scene StartGame --script "$script" 2>/dev/null &
pid=$!
sleep 20.5
samples=()
for i in $(seq "$loops"); do samples+=("$(rss $pid)"); [ "$i" -lt "$loops" ] && sleep 20; done
kill -TERM "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
echo "Windowed loops, resident memory at the end of each: ${samples[*]} MB"
"$game" --data-dir "$work/wr" --scene 2-1x8H 2>/dev/null &
pid=$!
sleep 10
first=$(rss $pid)
sleep "$rest"
echo "Windowed 2-1x8H resting: $first MB at 10 s, $(rss $pid) MB at $((rest + 10)) s, peak $(awk '/VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$pid/status") MB"
kill -TERM "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
INNER
loop_script "$loops" > "$work/window_loops.txt"
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/window.sh" "$game" "$work" "$loops" "$rest" "$work/window_loops.txt"

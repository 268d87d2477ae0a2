#!/usr/bin/env bash
# Resident memory of the real binary: a puzzle resting with its clock running, and loops through the menu,
# the jigsaw, the showcase picker and a showcase puzzle (headless, and in a window under Xvfb).
# Usage: bench/memory_figures.sh [path/to/zenvi-puzzles] [loops] [resting seconds] [runs]
set -euo pipefail
game="${1:-build/release/zenvi-puzzles}"
loops="${2:-20}"
rest="${3:-600}"
runs="${4:-3}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# menu -> jigsaw -> menu -> picker -> 1GameEasy -> picker -> menu, N times, then 5 s in the menu.
loop_script() {
    awk -v n="$1" 'BEGIN {
        t = 1.0
        for (i = 0; i < n; i++) {
            printf "%.2f tap 540 555\n", t; t += 3     # the jigsaw
            printf "%.2f tap 110 970\n", t; t += 3     # back to the menu
            printf "%.2f tap 540 725\n", t; t += 3     # the showcase picker
            printf "%.2f tap 540 420\n", t; t += 5     # its first puzzle
            printf "%.2f tap 110 1810\n", t; t += 3    # back to the picker
            printf "%.2f tap 110 1810\n", t; t += 3    # back to the menu
        }
        printf "%.2f quit\n", t + 5
    }'
}

# Runs the game and samples its resident memory every 20 ms; prints "last peak" in kB.
rss_of_run() {
    "$@" 2>/dev/null &
    local pid=$! last=0 peak=0 now
    while kill -0 "$pid" 2>/dev/null; do
        now=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
        [ "${now:-0}" -gt 0 ] && last=$now
        [ "$last" -gt "$peak" ] && peak=$last
        sleep 0.02
    done
    wait "$pid" || true
    echo "$last $peak"
}

mb() { awk '{printf "%.1f MB\n", $1 / 1024}'; }

loops_figures() {  # mode-args...
    loop_script 1 > "$work/one.txt"
    loop_script "$loops" > "$work/many.txt"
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
[ "$rest" -gt 0 ] || exit 0
echo "Headless, 2-1x8H resting $rest s of game time: $(rss_of_run "$game" --headless --data-dir "$work/r" --scene 2-1x8H --frames $((rest * 60)) | awk '{printf "last %.1f MB, peak %.1f MB\n", $1 / 1024, $2 / 1024}')"

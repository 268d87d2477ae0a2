#!/usr/bin/env bash
# CPU of the real binary in a window while something moves: the 8×4 shuffle, the end of the logo scene, a
# tile dragged about. Each figure is the CPU time over that stretch, in % of one core, and the frames a second
# shown in it: the wall time of a run of N frames against one of M, where frame M starts the stretch.
# Usage: bench/animation_figures.sh [path/to/zenvi-puzzles] [runs]   (needs xvfb-run)
set -euo pipefail
game="${1:-build/release/zenvi-puzzles}"
runs="${2:-5}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat > "$work/inner.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
game="$1"; work="$2"; runs="$3"
hz=$(getconf CLK_TCK)
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# CPU % of a core between two moments (seconds after exec) of a run of the game.
cpu_between() {  # from to args...
    local from="$1" to="$2"; shift 2
    "$game" "$@" 2>/dev/null &
    local pid=$!
    sleep "$from"
    local before after
    before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    sleep "$(awk -v a="$from" -v b="$to" 'BEGIN {print b - a}')"
    after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    kill -TERM "$pid"; wait "$pid" || true
    awk -v t=$((after - before)) -v hz="$hz" -v s="$(awk -v a="$from" -v b="$to" 'BEGIN {print b - a}')" \
        'BEGIN {printf "%.1f\n", t * 100 / hz / s}'
}

figure() {  # label from to args...
    local label="$1"; shift
    for _ in $(seq "$runs"); do rm -rf "$work/d"; cpu_between "$@" --data-dir "$work/d"; done | median |
        awk -v l="$label" '{printf "  %s: %.1f %% of a core\n", l, $1}'
}

# A press held on a tile of the 8×4 board, then carried round in circles for 3 s.
awk 'BEGIN {
    printf "4.5 press 330 330\n"
    for (i = 0; i < 180; i++) printf "%.3f move %.1f %.1f\n", 5.0 + i / 60, 960 + 400 * cos(i / 15), 540 + 300 * sin(i / 15)
}' > "$work/drag.txt"

# Frames a second between frame `from` and frame `to` of a run: the wall time of a run stopped at each.
fps_between() {  # from to args...
    local from="$1" to="$2"; shift 2
    local a b c d
    a=$(date +%s%N); "$game" "$@" --frames "$from" 2>/dev/null; b=$(date +%s%N)
    c=$(date +%s%N); "$game" "$@" --frames "$to" 2>/dev/null; d=$(date +%s%N)
    awk -v n=$((to - from)) -v t=$(( (d - c) - (b - a) )) 'BEGIN {printf "%.1f\n", n / (t / 1e9)}'
}

fps_figure() {  # label from to args...
    local label="$1"; shift
    for _ in $(seq "$runs"); do rm -rf "$work/f"; fps_between "$@" --data-dir "$work/f"; done | median |
        awk -v l="$label" '{printf "  %s: %.1f frames a second\n", l, $1}'
}

echo "Windowed CPU (median of $runs runs):"
figure "8x4 shuffle (2-1x8H, 2.1-3.1 s)" 2.1 3.1 --scene 2-1x8H
figure "logo end (LogoGame, 4.0-6.4 s)" 4.0 6.4 --scene LogoGame
figure "tile dragged (2-1x8H, 5.2-7.8 s)" 5.2 7.8 --scene 2-1x8H --script "$work/drag.txt"
figure "8x4 resting (2-1x8H, 8-12 s)" 8 12 --scene 2-1x8H
echo "Windowed frames a second (median of $runs runs):"
fps_figure "8x4 shuffle (2-1x8H, frames 126-186)" 126 186 --scene 2-1x8H
fps_figure "logo end (LogoGame, frames 240-384)" 240 384 --scene LogoGame
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/inner.sh" "$game" "$work" "$runs"

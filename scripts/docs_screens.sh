#!/usr/bin/env bash
# Plays one puzzle of each family headless and keeps its screens side by side in docs/screens-KEY.png: the help,
# the scrambled board, (swap puzzles) a tile being carried, the solved picture, the end menu, and (pack puzzles)
# the end menu folded away over the picture.
# A showcase scene's name (e.g. 1GameEasy) keeps its finish instead: the win with its clip, the whole picture at
# 0.5 s, and the end menu at 9.5 s. "jigsaw" keeps the jigsaw as it is cut and scattered, and solved.
# With "menu" as a key, a new player's way through the menus goes to docs/screens-menu.png instead: the main
# screen, the pack selection, a closed pack's offer, a pack's level grid, and a level's offer. "dialogs" keeps
# the rate prompt and the saved-screenshot dialog with its long path in docs/screens-dialogs.png. "seeing" keeps
# the settings panel, the larger text and the colour-blind views in docs/settings.png, docs/larger-text.png and
# docs/colour-blind.png. "english" keeps the menus and a puzzle in English in docs/screens-menu-en.png and
# docs/screens-3-5x2-en.png, and the settings panel in English in docs/settings-en.png.
# Usage: scripts/docs_screens.sh [KEY...|SHOWCASE...|jigsaw|menu|dialogs|seeing|english] (default: one key per
# family, two showcases, the jigsaw, the menus, the dialogs, the seeing options and English).
set -euo pipefail
cd "$(dirname "$0")/.."
game=build/release/zenvi-puzzles
art=build/release/zenvi-art
[[ -x $game && -x $art ]] || cmake --build --preset release --target zenvi-puzzles zenvi-art >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The game's language for the runs below, and what the pictures' names end in for it.
language=(--lang ru)
suffix=""

# The script that solves the board of a dump: swap tiles are carried home by long presses and drags, then
# every tile is turned upright by taps. Screenshots go to the work folder.
# A second argument "showcase" times the last screens by the showcase finish.
solving_script() {
    python3 - "$1" "$work" "${2:-}" <<'PY'
import json, math, sys
dump, work, kind = sys.argv[1], sys.argv[2], sys.argv[3]
tiles, slots, turns = {}, {}, {}
for o in json.load(open(dump))["objects"]:
    path = o["path"]
    name = path.rsplit("/", 1)[-1]
    if "Puzzle/" not in path or not name[-1].isdigit():
        continue
    number = int("".join(c for c in name if c.isdigit()))
    if name.startswith("Slot"):
        slots[number] = tuple(o["position"][:2])
    elif name.startswith("Tile"):
        x, y, w, h = o["screenRect"]
        tiles[number] = (x + w / 2, y + h / 2)
        z, w_ = o["rotation"][2], o["rotation"][3]
        turns[number] = round(2 * math.degrees(math.atan2(z, w_)) / 90) % 4
at = 4.0
out = [f"1.0 screenshot {work}/help.png", f"3.8 screenshot {work}/play.png"]
carried_shot = False
for number, home in sorted(slots.items()):
    start = tiles[number]
    if start == home:
        continue
    middle = ((start[0] + home[0]) / 2, (start[1] + home[1]) / 2 + 60)
    out += [f"{at:.2f} press {start[0]} {start[1]}", f"{at + 0.45:.2f} move {middle[0]} {middle[1]}"]
    if not carried_shot:
        out.append(f"{at + 0.48:.2f} screenshot {work}/carried.png")
        carried_shot = True
    out += [f"{at + 0.50:.2f} move {home[0]} {home[1]}", f"{at + 0.55:.2f} release {home[0]} {home[1]}"]
    at += 0.75
    for other, place in tiles.items():
        if place == home:
            tiles[other] = start
    tiles[number] = home
for number, quarter in sorted(turns.items()):
    for _ in range((4 - quarter) % 4):
        out.append(f"{at:.2f} tap {tiles[number][0]} {tiles[number][1]}")
        at += 0.1
if kind == "showcase":
    out += [f"{at + 0.2:.2f} screenshot {work}/clip.png", f"{at + 1.0:.2f} screenshot {work}/solved.png",
            f"{at + 11.5:.2f} screenshot {work}/end.png", f"{at + 11.6:.2f} quit"]
else:
    out += [f"{at + 0.5:.2f} screenshot {work}/solved.png", f"{at + 8:.2f} screenshot {work}/end.png",
            f"{at + 8.1:.2f} quit"]
print("\n".join(out))
PY
}

# A pack puzzle's end menu folded away, the picture shown: the same play once more, with a tap on the panel's
# fold control where the dump at the end menu finds it.
fold_end_menu() {
    [[ $1 == [1-6]Game* ]] && return
    local last
    last=$(grep ' screenshot .*/end.png' "$work/script.txt" | cut -d' ' -f1)
    sed -i '$d' "$work/script.txt"  # the quit
    printf '%s dump %s\n%s quit\n' "$last" "$work/end.json" "$last" >>"$work/script.txt"
    run
    local fold
    fold=$(python3 - "$work/end.json" <<'PY'
import json, sys
for o in json.load(open(sys.argv[1]))["objects"]:
    if o["path"].endswith("/FoldButton") and o["activeInHierarchy"]:
        x, y, w, h = o["screenRect"]
        print(x + w / 2, y + h / 2)
        break
PY
)
    [[ -n $fold ]] || { echo "no fold control on the end menu of $1" >&2; return 1; }
    sed -i '$d' "$work/script.txt"
    sed -i '$d' "$work/script.txt"
    printf '%s tap %s\n%s screenshot %s\n%s quit\n' "$last" "$fold" \
        "$(awk -v t="$last" 'BEGIN {print t + 0.6}')" "$work/folded.png" "$(awk -v t="$last" 'BEGIN {print t + 0.7}')" \
        >>"$work/script.txt"
    run
}

shoot() {
    local key=$1 data="$work/$1"
    run() { rm -rf "$data"; "$game" --headless "${language[@]}" --seed 7 --data-dir "$data" --scene "$key" --script "$work/script.txt" >/dev/null 2>&1; }
    printf '3.5 dump %s\n3.5 quit\n' "$work/board.json" >"$work/script.txt"
    run
    local kind=""
    [[ $key == [1-6]Game* ]] && kind=showcase
    solving_script "$work/board.json" "$kind" >"$work/script.txt"
    rm -f "$work"/*.png
    run
    fold_end_menu "$key"
    local height=640 screens=()
    [[ $key == *x6 || $key == *x8H ]] && height=360  # landscape screens are wider
    for name in help play carried clip solved end folded; do [[ -f $work/$name.png ]] && screens+=("$work/$name.png"); done
    "$art" strip "docs/screens-$key$suffix.png" "$height" "${screens[@]}"
    echo "docs/screens-$key$suffix.png"
}

# The jigsaw: the picture before the cut, the pieces scattered, one carried, and the win. The pieces are carried
# home front-most first (a press takes the top piece) and turned upright by taps; a drag turns nothing.
jigsaw_script() {
    python3 - "$1" "$work" <<'PY'
import json, math, sys
dump, work = sys.argv[1], sys.argv[2]
objects = json.load(open(dump))["objects"]
homes = next(o for o in objects if o["path"] == "PuzzleHard")["components"][0]["fields"]["_puzzlePos"]
pieces = []
for i, home in enumerate(homes):
    o = next(o for o in objects if o["path"] == f"PuzzleHard/Puzzle: {i}")
    x, y, w, h = o["screenRect"]
    z, w_ = o["rotation"][2], o["rotation"][3]
    turns = round(2 * math.degrees(math.atan2(z, w_)) / 90) % 4
    pieces.append({"size": (w, h), "centre": (x + w / 2, y + h / 2),
                   "home": (960 + home[0] * 108, 540 + home[1] * 108), "turns": turns})
def front_at(p):
    for i, piece in enumerate(pieces):
        (cx, cy), (w, h) = piece["centre"], piece["size"]
        if cx - w / 2 < p[0] < cx + w / 2 and cy - h / 2 < p[1] < cy + h / 2:
            return i
    return -1
def point_of(i, centre):
    w, h = pieces[i]["size"]
    for gy in range(1, 8):
        for gx in range(1, 8):
            p = (centre[0] + w * (gx / 8 - 0.5), centre[1] + h * (gy / 8 - 0.5))
            saved, pieces[i]["centre"] = pieces[i]["centre"], centre
            hit = front_at(p)
            pieces[i]["centre"] = saved
            if hit == i:
                return p
    return None
at, out, done = 1.6, [f"0.5 screenshot {work}/picture.png", f"1.5 screenshot {work}/scattered.png"], set()
while len(done) < len(pieces):
    for i, piece in enumerate(pieces):
        if i in done:
            continue
        grab = point_of(i, piece["centre"])
        tap = point_of(i, piece["home"]) if grab else None
        if tap:
            break
    else:
        sys.exit("no piece can be taken")
    start = piece["centre"]
    drop = (piece["home"][0] + grab[0] - start[0], piece["home"][1] + grab[1] - start[1])
    out += [f"{at:.2f} press {grab[0]} {grab[1]}",
            f"{at + 0.1:.2f} move {(grab[0] + drop[0]) / 2} {(grab[1] + drop[1]) / 2}"]
    if not done:
        out.append(f"{at + 0.15:.2f} screenshot {work}/carried.png")
    out += [f"{at + 0.2:.2f} move {drop[0]} {drop[1]}", f"{at + 0.3:.2f} release {drop[0]} {drop[1]}"]
    piece["centre"] = piece["home"]
    at += 0.5
    for _ in range((4 - piece["turns"]) % 4):
        out.append(f"{at:.2f} tap {tap[0]} {tap[1]}")
        at += 0.2
    done.add(i)
out += [f"{at + 3:.2f} screenshot {work}/won.png", f"{at + 3.1:.2f} quit"]
print("\n".join(out))
PY
}

shoot_jigsaw() {
    local data="$work/jigsaw"
    run() { "$game" --headless --seed 7 --data-dir "$data" --scene Jigsaw --script "$work/script.txt" >/dev/null 2>&1; }
    printf '1.5 dump %s\n1.5 quit\n' "$work/cut.json" >"$work/script.txt"
    run
    jigsaw_script "$work/cut.json" >"$work/script.txt"
    run
    "$art" strip docs/screens-jigsaw.png 540 "$work"/{picture,scattered,carried,won}.png
    echo docs/screens-jigsaw.png
}

# The menus from an empty save; the taps are at the controls' places on the portrait screen.
shoot_menus() {
    cat >"$work/script.txt" <<SCRIPT
12.0 screenshot $work/main.png
12.0 tap 540 920
12.5 screenshot $work/select.png
12.6 tap 880 1375
13.0 screenshot $work/pack-offer.png
13.1 tap 950 1380
13.5 tap 200 1375
15.0 screenshot $work/levels.png
15.1 tap 415 1330
15.5 tap 540 630
16.0 screenshot $work/level-offer.png
16.1 quit
SCRIPT
    rm -rf "$work/menus"
    "$game" --headless "${language[@]}" --seed 7 --data-dir "$work/menus" --script "$work/script.txt" >/dev/null 2>&1
    "$art" strip "docs/screens-menu$suffix.png" 640 "$work"/{main,select,pack-offer,levels,level-offer}.png
    echo "docs/screens-menu$suffix.png"
}

# Screens that take a long way to reach (the rate prompt asks from the third start on, the saved-screenshot
# dialog after a share), as the screen audit reaches and renders them.
shoot_audited() {
    local tests=build/release/zenvi_tests
    [[ -x $tests ]] || cmake --build --preset release --target zenvi_tests >/dev/null
    ZENVI_AUDIT_SHOTS="$work/audit" "$tests" --gtest_filter='EveryScreen/*rate_prompt:EveryScreen/*screenshot_shared' >/dev/null
    "$art" strip docs/screens-dialogs.png 640 "$work"/audit/{rate_prompt,screenshot_shared}.png
    echo docs/screens-dialogs.png
}

# The settings panel (as it opens and with every option on), screens with the larger text, and a menu and a
# puzzle as red-, green- and blue-blind eyes see them, as the screen audit renders them.
shoot_seeing() {
    local tests=build/release/zenvi_tests shots="$work/seeing"
    [[ -x $tests ]] || cmake --build --preset release --target zenvi_tests >/dev/null
    ZENVI_AUDIT_SHOTS="$shots" "$tests" --gtest_filter='EveryScreen*/*settings*:EveryScreen*/*main_menu:EveryScreen*/*levels_easy:EveryScreen*/*1_1x3_keys:EveryScreen*/*1_1x3H_play' >/dev/null
    "$art" strip docs/settings.png 800 "$shots"/{settings,settings__all_on}.png
    "$art" strip docs/larger-text.png 800 "$shots"/{main_menu,main_menu__larger_text,levels_easy__larger_text,1-1x3_keys__larger_text}.png
    local sheet=()
    for screen in levels_easy 1-1x3H_play; do
        sheet+=("$shots/$screen.png")
        for vision in protanopia deuteranopia tritanopia; do
            "$art" seen-as "$vision" "$shots/$screen.png" "$shots/$screen-$vision.png"
            sheet+=("$shots/$screen-$vision.png")
        done
    done
    "$art" strip docs/colour-blind.png 560 "${sheet[@]}"
    echo docs/settings.png docs/larger-text.png docs/colour-blind.png
}

# The menus, a puzzle and the settings panel in English.
shoot_english() {
    local tests=build/release/zenvi_tests shots="$work/english"
    language=(--lang en)
    suffix=-en
    shoot_menus
    shoot 3-5x2
    language=(--lang ru)
    suffix=""
    [[ -x $tests ]] || cmake --build --preset release --target zenvi_tests >/dev/null
    ZENVI_AUDIT_SHOTS="$shots" "$tests" --gtest_filter='EveryScreenEnglish*/*settings*' >/dev/null
    "$art" strip docs/settings-en.png 800 "$shots"/{settings__English,settings__all_on__English__larger_text}.png
    echo docs/settings-en.png
}

keys=("$@")
[[ ${#keys[@]} -gt 0 ]] || keys=(3-5x2 5-2x3 9-1x6 6-4x3H 4-3x4H 11-1x8H 1GameEasy 4GameHard4x4 jigsaw menu dialogs seeing english)
for key in "${keys[@]}"; do
    case $key in
        menu) shoot_menus ;;
        jigsaw) shoot_jigsaw ;;
        dialogs) shoot_audited ;;
        seeing) shoot_seeing ;;
        english) shoot_english ;;
        *) shoot "$key" ;;
    esac
done

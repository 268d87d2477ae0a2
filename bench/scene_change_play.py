#!/usr/bin/env python3
"""Writes the scripted play that visits every scene change the figures measure, found by replaying the game
headless on an empty save and reading its dumps: menu -> level list, level button -> puzzle, "Дальше" -> next
puzzle, back to the level list and the menu, menu -> showcase picker, picker -> showcase, back, menu -> jigsaw.
With a third argument N (2 or more), it also writes out-script.loops (and out-script.loop1, the first loop alone): from the menu, N times jigsaw -> menu -> showcase picker
-> showcase -> picker -> menu (one loop found by replaying, repeated at its own length, the end checked).
Usage: scene_change_play.py path/to/zenvi-puzzles out-script [N]"""
import json
import math
import os
import subprocess
import sys
import tempfile

game, out = sys.argv[1], sys.argv[2]
work = tempfile.mkdtemp()


def replay(script, at):
    """The scene at game time `at` after the script so far, on a fresh save."""
    data = tempfile.mkdtemp(dir=work)
    dump = os.path.join(data, "dump.json")
    with open(os.path.join(data, "s.txt"), "w") as f:
        f.write(script + f"{at:.3f} dump {dump}\n{at:.3f} quit\n")
    subprocess.run([game, "--headless", "--data-dir", data, "--seed", "7", "--script", os.path.join(data, "s.txt")],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    with open(dump) as f:
        return json.load(f)


def tap(dump, suffix, at):
    """A tap on the shown object whose path ends with the suffix."""
    for o in dump["objects"]:
        if o["path"].endswith(suffix) and o.get("activeInHierarchy"):
            x, y = o["position"][0], o["position"][1]
            return f"{at:.3f} tap {x} {y}\n"
    sys.exit(f"no shown {suffix} in {dump['scene']} at {at}")


def quarter_turns(rotation):
    degrees = 2.0 * math.atan2(rotation[2], rotation[3]) * 180.0 / math.pi
    return round(degrees / 90.0) % 4


def solve(dump, at):
    """Taps every tile of a rotate puzzle upright; the script and its end."""
    script = ""
    for o in dump["objects"]:
        if not o["path"].startswith("Puzzle/Tile") and "/Puzzle/Tile" not in o["path"]:
            continue
        if "screenRect" not in o or "rotation" not in o:
            continue
        r = o["screenRect"]
        point = f"{r[0] + r[2] / 2} {r[1] + r[3] / 2}"
        for _ in range((4 - quarter_turns(o["rotation"])) % 4):
            script += f"{at:.3f} tap {point}\n"
            at += 0.1
    return script, at


# (what to tap, game seconds until the next scene is ready, the scene expected then)
steps = [
    ("Canvas/MainMenu/Play", 0.5, None),
    ("Canvas/SelectMenu/Packs/Pack1", 2.0, "Levels1"),
    ("Canvas/LevelSelectEasy/Level1", 5.0, "1-1x2"),
    ("solve", 6.0, None),
    ("Canvas/MenuEnd/Panel/NextButton", 5.0, None),
    ("BackButton", 2.5, "Levels1"),
    ("Back", 2.5, "StartGame"),
]
script, at = "", 12.0  # 5 s of splash and 6.5 s of logo, then the menu
dump = replay(script, at)


def run(steps):
    global script, at, dump
    for what, wait, expected in steps:
        if what == "solve":
            taps, at = solve(dump, at)
            script += taps
        else:
            script += tap(dump, what, at)
        at += wait
        dump = replay(script, at)
        if expected and dump["scene"] != expected:
            sys.exit(f"after {what}: {dump['scene']}, not {expected}")


run(steps)
# The menu may open on the pack selection: back to the main screen first.
if not any(o["path"] == "Canvas/MainMenu" and o.get("activeInHierarchy") for o in dump["objects"]):
    run([("Canvas/SelectMenu/TopBar/Back", 1.0, "StartGame")])
run([("Canvas/MainMenu/Showcase", 1.5, "Showcase"), ("Canvas/Play", 4.5, "1GameEasy"),
     ("BackButton", 2.5, None)])
if dump["scene"] != "StartGame":
    run([("Back", 2.5, "StartGame")])
if not any(o["path"] == "Canvas/MainMenu" and o.get("activeInHierarchy") for o in dump["objects"]):
    run([("Canvas/SelectMenu/TopBar/Back", 1.0, "StartGame")])
loop_start, loop_from = len(script), at
run([("Canvas/MainMenu/Jigsaw", 3.0, "Jigsaw")])
with open(out, "w") as f:
    f.write(script + f"{at:.3f} quit\n")
print(f"{out}: ends in {dump['scene']} at {at:.1f} s")
if len(sys.argv) < 4:
    sys.exit(0)

run([("Back", 2.5, "StartGame")])
if not any(o["path"] == "Canvas/MainMenu" and o.get("activeInHierarchy") for o in dump["objects"]):
    run([("Canvas/SelectMenu/TopBar/Back", 1.0, "StartGame")])
run([("Canvas/MainMenu/Showcase", 1.5, "Showcase"), ("Canvas/Play", 4.5, "1GameEasy"), ("BackButton", 2.5, None)])
if dump["scene"] != "StartGame":
    run([("Back", 2.5, "StartGame")])
if not any(o["path"] == "Canvas/MainMenu" and o.get("activeInHierarchy") for o in dump["objects"]):
    run([("Canvas/SelectMenu/TopBar/Back", 1.0, "StartGame")])
loop, length = script[loop_start:], at - loop_from
head = script[:loop_start]
loops = int(sys.argv[3])
for i in range(loops):
    if i == 1:
        with open(out + ".loop1", "w") as f:
            f.write(head + f"{loop_from + length:.3f} quit\n")
    for line in loop.splitlines():
        when, rest = line.split(" ", 1)
        head += f"{float(when) + i * length:.3f} {rest}\n"
end = loop_from + loops * length
check = replay(head, end)
if check["scene"] != "StartGame":
    sys.exit(f"after {loops} loops: {check['scene']}, not the menu")
with open(out + ".loops", "w") as f:
    f.write(head + f"{end:.3f} quit\n")
print(f"{out}.loops: {loops} loops of {length:.1f} s, back in the menu at {end:.1f} s")

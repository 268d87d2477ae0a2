#!/usr/bin/env python3
"""The browser build played in a real headless chromium through its pointer, at a phone's size: the menu, pack
1's first puzzle solved by taps at its tiles, the end menu, then a reload that finds the level open and the
coins kept in localStorage; a picture of the player's own added through the page's file input, cut, played and
found again after a reload (IndexedDB); and at a desktop's size by keys and a gamepad alone, from the menu into a
puzzle.
Then as an installed app: the manifest and its icons, the service worker in control after a reload, and with
no server and no network a reload that starts the game with its saved state and plays a puzzle to its end; a
new build served replaces the worker's cache. Screenshots of the menu and the puzzle at phone and desktop sizes,
and of the app in standalone mode under a phone's notch, go to the folder given by --shots. Exit status 0 when
every check held. Every browser prefers Russian, the game's own language, unless a check asks for another; one
check plays with English asked for by the address and by the browser."""
import argparse
import contextlib
import json
import math
import pathlib
import re
import shutil
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import webdriver  # noqa: E402

PHONE = (412, 915, 2.625)
DESKTOP = (1280, 800)
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)
    return condition


class Game:
    """The page's game as the test hook shows it, and taps at its objects."""

    def __init__(self, browser):
        self.browser = browser

    def dump(self):
        return self.browser.run("return Module.zenvi.dump();")

    def wait_scene(self, name, timeout=60.0):
        # The scene dump is the tests' own hook, in the rest of the code: asked for only once that has arrived.
        return self.browser.wait_for(
            "return window.Module && Module.zenvi && Module.zenvi.ready && Module.zenvi.rest.settled"
            f" && Module.zenvi.dump().scene === '{name}';", timeout, f"the scene {name}")

    def wait_shown(self, path, timeout=30.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.shown(self.dump(), path):
                return True
            time.sleep(0.2)
        return False

    @staticmethod
    def find(dump, path):
        return next((o for o in dump["objects"] if o["path"] == path), None)

    def shown(self, dump, path):
        found = self.find(dump, path)
        return bool(found and found["activeInHierarchy"])

    def turned(self):
        return "rotate" in self.browser.run("return document.getElementById('zenvi').style.transform;")

    def to_page(self, dump, x, y):
        left, top, w, h, box_w, box_h, turned = self.browser.run(
            "const c = document.getElementById('zenvi'); const r = c.getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height, parseFloat(c.style.width), parseFloat(c.style.height),"
            " c.style.transform.includes('rotate')];")
        width, height = dump["screen"]["width"], dump["screen"]["height"]
        if not turned:
            return left + x / width * w, top + (1 - y / height) * h
        # A quarter turn clockwise about the centre: the scene's top edge lies along the page's right.
        u, v = x / width * box_w, (1 - y / height) * box_h
        cx, cy = left + w / 2, top + h / 2
        return cx - (v - box_h / 2), cy + (u - box_w / 2)

    def tap_object(self, path):
        dump = self.dump()
        found = self.find(dump, path)
        if not check(found is not None and found["activeInHierarchy"], f"{path} is there to tap"):
            return
        x, y, w, h = found["screenRect"]
        self.browser.tap(*self.to_page(dump, x + w / 2, y + h / 2))

    def solve_rotate_puzzle_by_keys(self):
        """Moves the tile cursor onto each turned tile with the arrow keys and turns it with Space."""
        def centre(rect):
            x, y, w, h = rect
            return x + w / 2, y + h / 2
        for tile in (o for o in self.dump()["objects"] if o["path"].startswith("Puzzle/Tile")):
            for _ in range(16):  # at most a few steps across the board
                dump = self.dump()
                (fx, fy), (tx, ty) = centre(self.find(dump, "CursorCanvas/CursorFrame")["screenRect"]), centre(tile["screenRect"])
                if abs(fx - tx) < 1 and abs(fy - ty) < 1:
                    break
                self.browser.press_key("right" if tx > fx + 1 else "left" if tx < fx - 1 else "up" if ty > fy else "down")
                time.sleep(0.1)
            z, w_ = tile["rotation"][2], tile["rotation"][3]
            turns = round(2 * math.degrees(math.atan2(z, w_)) / 90) % 4
            for _ in range((4 - turns) % 4):
                self.browser.press_key("space")
                time.sleep(0.35)  # a turn takes its time

    def solve_rotate_puzzle(self):
        dump = self.dump()
        for tile in (o for o in dump["objects"] if o["path"].startswith("Puzzle/Tile")):
            x, y, w, h = tile["screenRect"]
            z, w_ = tile["rotation"][2], tile["rotation"][3]
            turns = round(2 * math.degrees(math.atan2(z, w_)) / 90) % 4
            for _ in range((4 - turns) % 4):
                self.browser.tap(*self.to_page(dump, x + w / 2, y + h / 2))
                time.sleep(0.35)  # a turn takes its time; a tap while turning is not lost, but the test waits


def result_card_offered(game):
    """The end menu tells the moves against par, and its result card is read back and offered as a download."""
    dump = game.dump()
    moves = game.find(dump, "Canvas/MenuEnd/Panel/MovesLine")
    check(moves is not None and moves["text"].startswith("Ходы: "), "the end menu shows the moves against par")
    game.tap_object("Canvas/MenuEnd/Panel/ShareResult")
    time.sleep(1.0)
    card = game.find(game.dump(), "ResultCardCanvas")
    fields = next((c["fields"] for c in (card or {}).get("components", []) if c["class"] == "ResultCard"), {})
    name = fields.get("lastCardPath", "")
    check(name.startswith("Zenvi_Puzzles_Result"), "the result card is offered as a picture")
    # The PNG offered, decoded again: its size, and the many colours of the finished picture in its middle.
    found = game.browser.run_async(
        "const done = arguments[arguments.length - 1];"
        "const kept = Module.zenvi.sharePictures && Module.zenvi.sharePictures.get(arguments[0]);"
        "if (!kept) { done(null); return; }"
        "kept.then(b => b ? createImageBitmap(b) : null).then(image => {"
        "  if (!image) { done(null); return; }"
        "  const c = document.createElement('canvas'); c.width = image.width; c.height = image.height;"
        "  const ctx = c.getContext('2d'); ctx.drawImage(image, 0, 0);"
        "  const d = ctx.getImageData(340, 415, 400, 100).data; const colours = new Set();"
        "  for (let i = 0; i < d.length; i += 16) colours.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);"
        "  done([image.width, image.height, colours.size]);"
        "}, () => done(null));", name)
    width, height, colours = found if found else (0, 0, 0)
    check((width, height) == (1080, 1350), f"the result card is 1080 × 1350 pixels (it is {width} × {height})")
    check(colours > 200, f"the result card holds the finished picture ({colours} colours in its middle)")


def set_hidden(browser, hidden):
    browser.run("const hidden = arguments[0];"
                "Object.defineProperty(document, 'hidden', {configurable: true, get: () => hidden});"
                "document.dispatchEvent(new Event('visibilitychange'));", hidden)


def hidden_page_stops(browser, game):
    """A hidden page runs no game time; shown again, it goes on from where it stood."""
    def hide(hidden):
        set_hidden(browser, hidden)
    hide(True)
    time.sleep(0.3)
    before = game.dump()["time"]
    time.sleep(1.0)
    check(game.dump()["time"] == before, "no game time passes while the page is hidden")
    hide(False)
    time.sleep(1.0)
    after = game.dump()["time"]
    check(before < after < before + 1.5, f"shown again, the game goes on ({before:.2f} s, then {after:.2f} s)")


def landscape_scene_turned_on_phone(browser, game, base, shots):
    """A landscape scene on a portrait phone is turned to fill the screen's length, says to turn the phone, and
    takes taps where the turned tiles show; the page around it has the scene's colour, not black."""
    browser.go(base + "?seed=7&videos=off&scene=2-1x6")
    game.wait_scene("2-1x6")
    time.sleep(0.5)
    check(game.turned(), "the landscape scene is turned on the portrait phone")
    check(browser.run("return document.getElementById('turn-hint').classList.contains('shown');"),
          "the page says to turn the phone")
    rect = browser.run("const r = document.getElementById('zenvi').getBoundingClientRect(); return [r.width, r.height];")
    check(rect[0] >= PHONE[0] - 1 and rect[1] >= 0.8 * PHONE[1],
          f"the turned scene fills the screen's width and most of its height ({rect[0]:.0f} x {rect[1]:.0f})")
    surround = browser.run("return getComputedStyle(document.body).backgroundColor;")
    check(surround not in ("rgb(0, 0, 0)", "rgb(7, 13, 18)"), f"the page around it has the scene's colour ({surround})")
    time.sleep(4.5)  # the help, then the scrambled tiles; the hint has faded
    browser.screenshot(shots / "web-phone-landscape.png")
    dump = game.dump()
    tile = game.find(dump, "Puzzle/Tile1")
    if check(tile is not None, "the 6x3 puzzle has its first tile"):
        before = tile["rotation"]
        x, y, w, h = tile["screenRect"]
        browser.tap(*game.to_page(dump, x + w / 2, y + h / 2))
        time.sleep(0.8)
        check(game.find(game.dump(), "Puzzle/Tile1")["rotation"] != before, "a tap where the turned tile shows turns it")
    set_hidden(browser, True)
    time.sleep(0.3)
    set_hidden(browser, False)
    time.sleep(0.5)
    check(game.shown(game.dump(), "Canvas/PauseMenu"), "back on the page, the running puzzle shows its pause card")
    game.tap_object("Canvas/PauseMenu/Panel/ResumeButton")
    time.sleep(0.5)
    check(not game.shown(game.dump(), "Canvas/PauseMenu"), "and the player resumes from it")


def page_left_sends_quit(browser, game):
    """Leaving the page is the application's quit: the menu scene stores its menu choice as a new run wants it."""
    if not game.shown(game.dump(), "Canvas/SelectMenu"):
        game.tap_object("Canvas/MainMenu/Play")
        time.sleep(0.6)
    check(local_value(browser, "MenuScreen") == "i:1", "the selection menu is the stored menu choice")
    browser.run("window.dispatchEvent(new PageTransitionEvent('pagehide', {persisted: false}));")
    time.sleep(0.3)
    check(local_value(browser, "MenuScreen") == "i:0", "pagehide sends the quit notification: the choice is reset")


def local_value(browser, key):
    return browser.run(f"return localStorage.getItem('zenvi-puzzles/{key}');")


# When the page's first frame was shown, when the rest of the code was asked for and when it had arrived, and how
# many of its placeholders were called before that first frame.
REST_OF_CODE = """
    const z = Module.zenvi;
    if (!z.rest || !z.rest.readyMs) return null;
    const asked = performance.getEntriesByType("resource").find((e) => e.name.endsWith("/index.deferred.wasm"));
    return {first: z.firstFrameMs, asked: asked ? asked.startTime : -1, ready: z.rest.readyMs,
            early: z.rest.hits.filter((hit) => hit.at <= z.firstFrameMs).map((hit) => hit.name)};"""


def first_frame_on_first_download(browser, what):
    """The first frame ran on the first download alone (no placeholder of the rest called before it); the rest
    was asked for after it and has arrived."""
    try:
        rest = browser.wait_for(REST_OF_CODE, timeout=30, what="the rest of the code")
    except webdriver.WebDriverError:
        rest = None
    check(rest is not None and not rest["early"] and rest["first"] <= rest["asked"] <= rest["ready"],
          f"{what}: the first frame needs only the first download, the rest comes after it ({rest})")


def play_on_phone(base, shots):
    browser = webdriver.Browser(*PHONE[:2], pixel_ratio=PHONE[2], phone=True)
    try:
        browser.go(base + "?seed=7&videos=off")
        game = Game(browser)
        game.wait_scene("StartGame", timeout=90)
        first_frame_on_first_download(browser, "from the logo")
        check(browser.run("return document.getElementById('zenvi').width;") > PHONE[0],
              "the canvas's backing store follows the device pixel ratio")
        time.sleep(1.0)
        browser.screenshot(shots / "web-phone-menu.png")
        hidden_page_stops(browser, game)
        game.tap_object("Canvas/MainMenu/Play")
        time.sleep(0.6)
        game.tap_object("Canvas/SelectMenu/Packs/Pack1")
        game.wait_scene("Levels1")
        time.sleep(1.0)
        game.tap_object("Canvas/LevelSelectEasy/Level1")
        game.wait_scene("1-1x2")
        time.sleep(4.5)  # the help, then the scrambled tiles
        browser.screenshot(shots / "web-phone-puzzle.png")
        game.solve_rotate_puzzle()
        check(game.wait_shown("Canvas/MenuEnd", timeout=20), "the end menu shows once the picture is whole")
        time.sleep(4.0)  # the award is paid
        browser.screenshot(shots / "web-phone-end.png")
        result_card_offered(game)
        check(local_value(browser, "01L2") == "i:1", "the next level's unlock id is stored")
        coins = local_value(browser, "coins")
        check(coins is not None and coins.startswith("i:") and int(coins[2:]) > 0, f"coins are stored ({coins})")

        browser.go(base + "?seed=7&videos=off")
        game.wait_scene("StartGame", timeout=90)
        time.sleep(1.0)
        dump = game.dump()
        # A quit on leaving the page sets the menu back to its main screen; either screen shows the balance.
        balance = ("Canvas/SelectMenu/TopBar/Coins/CoinsT" if game.shown(dump, "Canvas/SelectMenu")
                   else "Canvas/MainMenu/Coins/CoinsT")
        check(game.find(dump, balance) is not None and game.find(dump, balance)["text"] == coins[2:],
              "after a reload the menu shows the same coins")
        if not game.shown(dump, "Canvas/SelectMenu"):
            game.tap_object("Canvas/MainMenu/Play")
            time.sleep(0.6)
        game.tap_object("Canvas/SelectMenu/Packs/Pack1")
        game.wait_scene("Levels1")
        time.sleep(1.0)
        dump = game.dump()
        check(not game.shown(dump, "Canvas/LevelSelectEasy/Level2/Lock"), "after a reload level 2 stays open")
        check(game.shown(dump, "Canvas/LevelSelectEasy/Level3/Lock"), "and level 3 is still locked")
        landscape_scene_turned_on_phone(browser, game, base, shots)
        browser.go(base + "?seed=7&videos=off")
        game.wait_scene("StartGame", timeout=90)
        time.sleep(1.0)
        page_left_sends_quit(browser, game)
    finally:
        errors = [entry["message"] for entry in browser.console() if entry.get("level") == "SEVERE"]
        check(not errors, "no errors in the console" + ("".join("\n    " + e for e in errors[:5]) if errors else ""))
        browser.close()


def jigsaw_pieces_hold_the_picture(browser, game):
    """The jigsaw cuts its pieces from the drawn picture: where a piece lies, the canvas shows picture, not the
    bare background the picture left behind."""
    browser.go(browser.run("return location.href;").split("?")[0] + "?seed=7&videos=off&scene=Jigsaw")
    game.wait_scene("Jigsaw")
    time.sleep(2.5)  # the picture is cut at 1 s and the pieces scattered
    dump = game.dump()
    pieces = [o for o in dump["objects"] if o["path"].startswith("PuzzleHard/Puzzle: ")]
    check(len(pieces) == 15, f"the jigsaw is cut into 15 pieces ({len(pieces)})")
    width, height = dump["screen"]["width"], dump["screen"]["height"]
    centres = [[(x + w / 2) / width, 1 - (y + h / 2) / height] for x, y, w, h in (p["screenRect"] for p in pieces)]
    colours = browser.run("""
        const canvas = document.getElementById('zenvi');
        const context = canvas.getContext('2d');
        const at = (u, v) => Array.from(context.getImageData(Math.floor(u * canvas.width),
                                                              Math.floor(v * canvas.height), 1, 1).data);
        return {background: at(0.01, 0.5), pieces: arguments[0].map(([u, v]) => at(u, v))};""", centres)
    showing = sum(1 for colour in colours["pieces"] if colour != colours["background"])
    check(showing >= 13, f"the pieces show the picture ({showing} of {len(pieces)} differ from the background)")
    rects = [p["screenRect"] for p in pieces]
    apart = all(not overlapping(a, b) for i, a in enumerate(rects) for b in rects[:i])
    check(apart, "the waiting pieces lie apart, none over another")
    controls = [game.find(dump, path)["screenRect"] for path in ("Canvas/Back", "Canvas/Hint", "Tray")]
    check(not any(overlapping(r, c) for r in rects for c in controls),
          "no waiting piece covers the picture's tray, the way back or the hint")
    jigsaw_tap_turns_and_drag_carries(browser, game)


def overlapping(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def quarter_turns(rotation):
    return round(2 * math.degrees(math.atan2(rotation[2], rotation[3])) / 90) % 4


def jigsaw_tap_turns_and_drag_carries(browser, game):
    """Through the page's pointer: a tap turns a piece where it lies, a drag carries it without a turn."""
    path = "PuzzleHard/Puzzle: 0"
    dump = game.dump()
    before = game.find(dump, path)
    x, y, w, h = before["screenRect"]
    browser.tap(*game.to_page(dump, x + w / 2, y + h / 2))
    time.sleep(0.5)
    tapped = game.find(game.dump(), path)
    check(quarter_turns(tapped["rotation"]) == (quarter_turns(before["rotation"]) + 1) % 4
          and tapped["position"] == before["position"], "a tap turns a piece where it lies")
    start = game.to_page(dump, x + w / 2, y + h / 2)
    end = game.to_page(dump, 960, 540)
    browser.drag([start, ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2), end])
    time.sleep(0.5)
    dragged = game.find(game.dump(), path)
    check(quarter_turns(dragged["rotation"]) == quarter_turns(tapped["rotation"])
          and dragged["position"] != tapped["position"], "a drag carries a piece without turning it")


def focus_of(game, dump, screen):
    """Where the focus rests on a screen, as its FocusScope remembers it."""
    found = game.find(dump, screen)
    scope = next((c for c in (found or {}).get("components", []) if c["class"] == "FocusScope"), None)
    return scope["fields"]["remembered"] if scope else None


# A stand-in for the Gamepad API: one pad of the standard mapping whose pressed buttons the test sets.
FAKE_PAD = """
    const pad = {connected: true, mapping: "standard", axes: [0, 0, 0, 0],
                 buttons: Array.from({length: 17}, () => ({pressed: false, value: 0}))};
    window.zenviTestPad = pad;
    navigator.getGamepads = () => [pad];"""


def said(browser):
    """What the live region has said so far, oldest first."""
    return browser.run("const r = document.getElementById('zenvi-live');"
                       "return r && r.dataset.said ? JSON.parse(r.dataset.said) : [];")


def pad_button(browser, index):
    """Presses standard button `index` of the fake pad for a few frames, then lets it go."""
    browser.run("zenviTestPad.buttons[arguments[0]].pressed = true;", index)
    time.sleep(0.2)
    browser.run("zenviTestPad.buttons[arguments[0]].pressed = false;", index)
    time.sleep(0.2)


def keys_to_a_puzzle(base, shots):
    """Without a pointer: keys move the focus ring through the menus and open a puzzle; a pad's d-pad moves it
    too; a locked level's offer opens on Enter and closes on Escape, the focus back where it was; the arrows
    and Space then solve the puzzle."""
    browser = webdriver.Browser(*DESKTOP)
    try:
        game = Game(browser)
        browser.go(base + "?seed=7&videos=off")
        game.wait_scene("StartGame", timeout=90)
        time.sleep(1.0)
        browser.press_key("down")  # shows the ring on Play
        browser.press_key("down")
        time.sleep(0.3)
        dump = game.dump()
        check(focus_of(game, dump, "Canvas/MainMenu") == "Canvas/MainMenu/Showcase#Button",
              "arrow keys move the focus among the menu's controls")
        check(game.shown(dump, "FocusRing"), "the focus ring shows once a key is pressed")
        check(browser.run("const c = document.getElementById('zenvi');"
                          "return c.getAttribute('role') + '|' + c.getAttribute('aria-label');") == "img|Zenvi Puzzles — игра",
              "the canvas is labelled as one picture for screen readers")
        lines = said(browser)
        check("Главное меню" in lines and lines[-1] == "Витрина",
              f"the live region names the screen and then the focused control ({lines[-3:]})")
        browser.screenshot(shots / "web-keys-menu.png")
        browser.press_key("up")
        browser.press_key("enter")
        check(game.wait_shown("Canvas/SelectMenu", timeout=10), "Enter presses Play")
        browser.press_key("tab")
        browser.press_key("tab", shift=True)
        browser.press_key("enter")
        game.wait_scene("Levels1")
        time.sleep(1.2)
        dump = game.dump()
        check(focus_of(game, dump, "Canvas") == "Canvas/LevelSelectEasy/Level1#Button",
              "the level list's focus starts on the first level to play")
        browser.run(FAKE_PAD)
        pad_button(browser, 15)  # d-pad right
        check(focus_of(game, game.dump(), "Canvas") == "Canvas/LevelSelectEasy/Level2#Button",
              "a gamepad's d-pad moves the focus")
        browser.press_key("space")
        check(game.wait_shown("Panels/LVLUnlock", timeout=5), "Space on a locked level opens its offer")
        browser.press_key("escape")
        time.sleep(0.3)
        dump = game.dump()
        check(not game.shown(dump, "Panels/LVLUnlock"), "Escape closes the offer")
        check(focus_of(game, dump, "Canvas") == "Canvas/LevelSelectEasy/Level2#Button",
              "and the focus is back on the level that opened it")
        browser.press_key("left")
        browser.press_key("enter")
        check(game.wait_scene("1-1x2", timeout=15), "Enter on the first level opens its puzzle")
        time.sleep(4.5)  # the help, then the scrambled tiles
        browser.press_key("right")  # the first key shows the cursor
        time.sleep(0.2)
        check(game.shown(game.dump(), "CursorCanvas/CursorFrame"), "a key shows the tile cursor")
        game.solve_rotate_puzzle_by_keys()
        check(game.wait_shown("Canvas/MenuEnd", timeout=20), "the arrows and Space solve the puzzle")
        lines = said(browser)
        check("Пазл 1-1, 2×2" in lines, "the live region names the puzzle's screen")
        check(any(line.startswith("Плитка ") and line.endswith(" повернута") for line in lines),
              "the live region says each turned tile")
        check(any(line.startswith("Собрано! 0:") for line in lines), f"and the finish with its time ({lines[-3:]})")
        browser.screenshot(shots / "web-keys-solved.png")
    finally:
        errors = [entry["message"] for entry in browser.console() if entry.get("level") == "SEVERE"]
        check(not errors, "no errors in the console with keys" + ("".join("\n    " + e for e in errors[:5]) if errors else ""))
        browser.close()


def desktop_screens(base, shots):
    browser = webdriver.Browser(*DESKTOP)
    try:
        game = Game(browser)
        browser.go(base + "?seed=7&videos=off&scene=StartGame")
        game.wait_scene("StartGame")
        first_frame_on_first_download(browser, "straight into the menu")
        time.sleep(1.5)
        browser.screenshot(shots / "web-desktop-menu.png")
        showcase_plays(game, shots)
        browser.go(base + "?seed=7&videos=off&scene=11-1x8H")
        game.wait_scene("11-1x8H")
        time.sleep(5.0)
        browser.screenshot(shots / "web-desktop-puzzle.png")
        jigsaw_pieces_hold_the_picture(browser, game)
    finally:
        browser.close()


def showcase_plays(game, shots):
    """The menu's showcase opens, and its Play starts the showcase's puzzle."""
    game.tap_object("Canvas/MainMenu/Showcase")
    if not check(bool(game.wait_scene("Showcase", timeout=15)), "the menu opens the showcase"):
        return
    time.sleep(1.0)
    game.tap_object("Canvas/Play")
    game.browser.wait_for("return Module.zenvi.dump().scene !== 'Showcase';", timeout=15, what="the showcase's puzzle")
    time.sleep(4.5)  # the help, then the scrambled tiles
    dump = game.dump()
    tiles = [o for o in dump["objects"] if o["path"].startswith("Puzzle/Tile") and o["activeInHierarchy"]]
    check(len(tiles) >= 9, f"its Play starts a showcase puzzle ({dump['scene']}, {len(tiles)} tiles)")
    game.browser.screenshot(shots / "web-desktop-showcase.png")


def manifest_is_whole(browser):
    """The page links a manifest that parses, names the game in Russian, and whose icons are PNGs of their sizes."""
    manifest = browser.run_async("""
        const done = arguments[arguments.length - 1];
        const link = document.querySelector('link[rel=manifest]');
        if (!link) return done(null);
        fetch(link.href).then((r) => r.text()).then(async (text) => {
            let parsed;
            try { parsed = JSON.parse(text); } catch (e) { return done({broken: String(e)}); }
            const sizes = await Promise.all((parsed.icons || []).map((icon) => new Promise((found) => {
                const image = new Image();
                image.onload = () => found(image.naturalWidth + 'x' + image.naturalHeight);
                image.onerror = () => found('missing');
                image.src = new URL(icon.src, link.href).href;
            })));
            const theme = document.querySelector('meta[name=theme-color]').content;
            done({manifest: parsed, sizes: sizes, theme: theme});
        }, (e) => done({broken: String(e)}));""")
    whole = manifest is not None and "manifest" in manifest
    if not check(whole, "the page's manifest parses" + ("" if whole else f" ({manifest})")):
        return
    m, sizes = manifest["manifest"], manifest["sizes"]
    check(m.get("name") == "Zenvi Puzzles" and m.get("short_name") and m.get("lang") == "ru"
          and re.search("[а-я]", m.get("description", "")), "the manifest names the game, in Russian")
    check(m.get("display") in ("standalone", "fullscreen") and m.get("orientation") == "any"
          and m.get("start_url") == "./" and m.get("scope") == "./", "it starts standalone, any way up, from its folder")
    check(m.get("theme_color") == manifest["theme"] == m.get("background_color"),
          f"its colours are the page's theme colour ({m.get('theme_color')}, {manifest['theme']})")
    icons = [(icon.get("sizes"), icon.get("purpose", "any")) for icon in m.get("icons", [])]
    check({("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")} <= set(icons),
          f"icons of 192 and 512 pixels and a maskable one ({icons})")
    check(sizes == [icon.get("sizes") for icon in m.get("icons", [])], f"every icon is a picture of its size ({sizes})")


def cache_names(browser):
    return browser.run_async("caches.keys().then(arguments[arguments.length - 1]);")


def worker_version(folder):
    found = re.search(r'const CACHE = PREFIX \+ "([^"]+)"', (folder / "sw.js").read_text())
    return "zenvi-puzzles-" + found.group(1) if found else None


def open_menu_to_pack1(game):
    if not game.shown(game.dump(), "Canvas/SelectMenu"):
        game.tap_object("Canvas/MainMenu/Play")
        time.sleep(0.6)
    game.tap_object("Canvas/SelectMenu/Packs/Pack1")
    game.wait_scene("Levels1")
    time.sleep(1.0)


def play_level(browser, game, level, scene):
    """From the open level list, the level's puzzle solved by taps; true when its end menu showed."""
    game.tap_object(f"Canvas/LevelSelectEasy/Level{level}")
    if not check(bool(game.wait_scene(scene, timeout=20)), f"level {level} opens its puzzle {scene}"):
        return False
    time.sleep(4.5)  # the help, then the scrambled tiles
    game.solve_rotate_puzzle()
    return game.wait_shown("Canvas/MenuEnd", timeout=20)


def screen_kept_awake(browser):
    return browser.run("const lock = Module.zenvi.wakeLock;"
                       "return !!(lock && lock.sentinel && !lock.sentinel.released);")


def plays_offline(site, shots):
    """Installed and offline: the page's worker takes control and keeps every file, so with the server stopped
    and the network cut a reload starts the game, keeps the saved state, and a puzzle is played to its end;
    a new build served later brings its own cache and drops the old one."""
    with tempfile.TemporaryDirectory() as folder:
        served = pathlib.Path(folder) / "site"
        shutil.copytree(site, served)
        server = webdriver.Server(served)
        base = server.start()
        browser = webdriver.Browser(*PHONE[:2], pixel_ratio=PHONE[2], phone=True)
        try:
            browser.cdp("Browser.setPermission", {"permission": {"name": "screen-wake-lock"}, "setting": "granted"})
            game = Game(browser)
            browser.go(base + "?seed=7&videos=off")
            game.wait_scene("StartGame", timeout=90)
            manifest_is_whole(browser)
            browser.run_async("navigator.serviceWorker.ready.then(() => arguments[arguments.length - 1](true));")
            browser.go(base + "?seed=7&videos=off")
            game.wait_scene("StartGame", timeout=90)
            check(browser.run("const c = navigator.serviceWorker.controller; return !!c && c.state === 'activated';"),
                  "after a reload the service worker controls the page")
            first = worker_version(served)
            check(cache_names(browser) == [first], f"its cache is the build's own ({first})")
            check(not screen_kept_awake(browser), "the menu lets the screen sleep")
            open_menu_to_pack1(game)
            check(play_level(browser, game, 1, "1-1x2"), "online, the first puzzle is solved")
            check(screen_kept_awake(browser), "the screen is kept awake while a puzzle runs")
            time.sleep(4.0)  # the award is paid
            coins = local_value(browser, "coins")

            server.stop()
            browser.set_offline(True)
            reached = browser.run_async("fetch('probe-' + Date.now()).then(() => 'reached', () => 'unreachable')"
                                        ".then(arguments[arguments.length - 1]);")
            check(reached == "unreachable", f"with the server stopped and the network cut, nothing answers ({reached})")
            try:
                browser.go(base + "?seed=7&videos=off")
                started = game.wait_scene("StartGame", timeout=90)
            except webdriver.WebDriverError as failure:
                started = False
                print(f"     {str(failure)[:200]}")
            if not check(bool(started), "offline, a reload starts the game"):
                return
            first_frame_on_first_download(browser, "offline")
            time.sleep(1.0)
            dump = game.dump()
            balance = ("Canvas/SelectMenu/TopBar/Coins/CoinsT" if game.shown(dump, "Canvas/SelectMenu")
                       else "Canvas/MainMenu/Coins/CoinsT")
            shown = (game.find(dump, balance) or {}).get("text")
            check(coins is not None and shown == coins[2:], f"offline, the menu shows the coins won before ({shown})")
            open_menu_to_pack1(game)
            check(not game.shown(game.dump(), "Canvas/LevelSelectEasy/Level2/Lock"), "and level 2 is still open")
            solved = play_level(browser, game, 2, "1-2x2")
            check(solved, "offline, level 2's puzzle is played to its end")
            time.sleep(4.0)
            check(local_value(browser, "01L3") == "i:1", "and what it opened is saved")
            game.tap_object("Canvas/MenuEnd/Panel/MenuButton")
            browser.wait_for("return Module.zenvi.dump().scene !== '1-2x2';", timeout=15, what="the way out of the puzzle")
            time.sleep(0.5)
            check(not screen_kept_awake(browser), "out of the puzzle, the screen may sleep again")

            (served / "sw.js").write_text((served / "sw.js").read_text().replace(first[len("zenvi-puzzles-"):],
                                                                                 "next-build"))
            server.start()
            browser.set_offline(False)
            browser.go(base + "?seed=7&videos=off")
            game.wait_scene("StartGame", timeout=90)
            try:
                names = browser.wait_for("return caches.keys().then((n) => n.length === 1 && n[0].endsWith('next-build')"
                                         " ? n : null);", timeout=30, what="the new build's cache")
            except webdriver.WebDriverError:
                names = cache_names(browser)
            check(names == ["zenvi-puzzles-next-build"], f"a new build served replaces the old cache ({names})")
        finally:
            errors = [e["message"] for e in browser.console() if e.get("level") == "SEVERE"
                      and "probe-" not in e["message"] and "ERR_INTERNET_DISCONNECTED" not in e["message"]]
            check(not errors, "no errors in the console of the app" + "".join("\n    " + e for e in errors[:5]))
            browser.close()
            server.stop()


# A phone with a notch and a home bar: its CSS size and pixel ratio, and the edges they take.
NOTCHED = (390, 844, 3.0)
NOTCH_INSETS = {"top": 47, "left": 0, "right": 0, "bottom": 34}


def standalone_under_a_notch(base, shots):
    """Opened as an installed app on a phone with a notch: standalone, the canvas kept inside the safe area
    (the bands around it in the scene's colour), and a tap at a tile still turns it."""
    address = base + "?seed=7&videos=off"
    browser = webdriver.Browser(*NOTCHED[:2], pixel_ratio=NOTCHED[2], phone=True, app=address)
    try:
        game = Game(browser)
        browser.cdp("Emulation.setSafeAreaInsetsOverride", {"insets": NOTCH_INSETS})
        browser.go(address)
        game.wait_scene("StartGame", timeout=90)
        check(browser.run("return matchMedia('(display-mode: standalone)').matches;"), "the app window is standalone")
        time.sleep(1.0)
        box = browser.run("const r = document.getElementById('zenvi').getBoundingClientRect();"
                          "return [r.top, r.bottom, innerHeight];")
        above, below = box[0] - NOTCH_INSETS["top"], box[2] - NOTCH_INSETS["bottom"] - box[1]
        check(above >= 0 and below >= 0 and abs(above - below) <= 1,
              f"the canvas is centred between the notch and the home bar ({box[0]:.0f} to {box[1]:.0f} of {box[2]})")
        browser.screenshot(shots / "web-app-standalone-menu.png")
        browser.go(base + "?seed=7&videos=off&scene=1-3x3")
        game.wait_scene("1-3x3")
        time.sleep(4.5)  # the help, then the scrambled tiles
        dump = game.dump()
        tile = game.find(dump, "Puzzle/Tile1")
        if check(tile is not None, "the 3x3 puzzle has its first tile"):
            x, y, w, h = tile["screenRect"]
            browser.tap(*game.to_page(dump, x + w / 2, y + h / 2))
            time.sleep(0.8)
            check(game.find(game.dump(), "Puzzle/Tile1")["rotation"] != tile["rotation"],
                  "under the notch a tap at a tile turns it")
        browser.screenshot(shots / "web-app-standalone-puzzle.png")
    finally:
        browser.close()


def reduced_motion_followed(base):
    """A first start in a browser that asks for reduced motion has the option on, until the player chooses."""
    browser = webdriver.Browser(*DESKTOP)
    try:
        browser.cdp("Emulation.setEmulatedMedia", {"features": [{"name": "prefers-reduced-motion", "value": "reduce"}]})
        game = Game(browser)
        browser.go(base + "?seed=7&videos=off&scene=StartGame")
        game.wait_scene("StartGame")
        time.sleep(1.0)
        game.tap_object("Canvas/MainMenu/SettingsButton")
        time.sleep(0.5)
        row = game.find(game.dump(), "Panels/Settings/Panel/ReducedMotion/Label")
        check(row is not None and row["text"] == "Вкл.", "the browser's wish for reduced motion turns the option on")
        check(local_value(browser, "ReducedMotion") is None, "and nothing is saved until the player chooses")
    finally:
        browser.close()


def page_language(browser):
    """The language the page is marked with, and the canvas's label for screen readers."""
    return browser.run("return [document.documentElement.lang, document.getElementById('zenvi').getAttribute('aria-label'),"
                       " document.getElementById('zenvi-live').lang];")


def reduced_motion_toggled(browser, game):
    """Opens the settings and turns reduced motion over; the row's word for its state afterwards."""
    game.tap_object("Canvas/MainMenu/SettingsButton")
    time.sleep(0.5)
    game.tap_object("Panels/Settings/Panel/ReducedMotion")
    time.sleep(0.3)
    return (game.find(game.dump(), "Panels/Settings/Panel/ReducedMotion/Label") or {}).get("text")


def languages_followed(base):
    """?lang=en speaks English for that visit only, over a Russian browser: the page's marks and what the live
    region says follow it, and nothing is saved. A first visit without it speaks the browser's language: English
    for an English browser (where an unknown ?lang is ignored), Russian for a Russian one."""
    address = base + "?seed=7&videos=off&scene=StartGame"
    browser = webdriver.Browser(*DESKTOP, languages="ru")
    try:
        game = Game(browser)
        browser.go(address + "&lang=en")
        game.wait_scene("StartGame")
        time.sleep(1.0)
        check(page_language(browser) == ["en", "Zenvi Puzzles — a game", "en"],
              f"?lang=en marks the page and its canvas as English ({page_language(browser)})")
        state = reduced_motion_toggled(browser, game)
        lines = said(browser)
        check(state == "On" and "Reduce motion: on" in lines, f"and the game speaks English ({state}, {lines[-2:]})")
        check(local_value(browser, "Language") is None, "the address's language is not saved")
        browser.go(address)
        game.wait_scene("StartGame")
        time.sleep(1.0)
        check(page_language(browser) == ["ru", "Zenvi Puzzles — игра", "ru"],
              f"the next visit without it is Russian again, as the browser is ({page_language(browser)})")
    finally:
        browser.close()
    browser = webdriver.Browser(*DESKTOP, languages="en-GB,en")
    try:
        game = Game(browser)
        browser.go(address + "&lang=xx")
        game.wait_scene("StartGame")
        time.sleep(1.0)
        check(page_language(browser)[0] == "en", "a first visit in an English browser speaks English")
        check(reduced_motion_toggled(browser, game) == "On", "its settings too")
        check(any("xx" in entry["message"] and "ignored" in entry["message"] for entry in browser.console()),
              "an unknown ?lang is ignored with a line in the console")
    finally:
        browser.close()


def photo_png(path, width=900, height=700):
    """A photo-like picture (a sky that darkens upwards, a warm diagonal sunset, some texture) as a PNG of the
    standard library's own making."""
    import struct
    import zlib
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            wave = (x * 7 + y * 13) % 97
            rows += bytes(((x * 255 // width + wave) % 256, (y * 255 // height) % 256, ((x + y) * 128 // (width + height) + wave * 2) % 256))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows))) + chunk(b"IEND", b""))


def drop_on_page(browser, name, kind, picture):
    """Drops a file onto the page as a file manager would: a small drawing as PNG, or a line of text."""
    browser.run("""
        const [name, kind, picture] = arguments;
        const send = (blob) => {
            const files = new DataTransfer();
            files.items.add(new File([blob], name, {type: kind}));
            document.dispatchEvent(new DragEvent("drop", {dataTransfer: files, bubbles: true, cancelable: true}));
        };
        if (!picture) return send(new Blob(["not a picture"]));
        const canvas = document.createElement("canvas");
        canvas.width = 640;
        canvas.height = 480;
        const context = canvas.getContext("2d");
        const sky = context.createLinearGradient(0, 0, 0, 480);
        sky.addColorStop(0, "#2b6cb0");
        sky.addColorStop(1, "#f6ad55");
        context.fillStyle = sky;
        context.fillRect(0, 0, 640, 480);
        context.fillStyle = "#22543d";
        for (let i = 0; i < 12; i++) context.fillRect(i * 53, 300 - (i * 37) % 120, 30, 180);
        canvas.toBlob(send, "image/png");""", name, kind, picture)


def crop_frame_width(game):
    control = game.find(game.dump(), "Canvas/Picture")
    fields = next(c["fields"] for c in control["components"] if c["class"] == "OwnCropControl")
    return fields["frameWidth"]


def frame_zooms_by_wheel_and_pinch(browser, game):
    """Over the crop screen's picture the wheel zooms in, and two fingers spread apart zoom in too."""
    dump = game.dump()
    x, y, w, h = game.find(dump, "Canvas/Picture")["screenRect"]
    centre = game.to_page(dump, x + w / 2, y + h / 2)
    before = crop_frame_width(game)
    browser.wheel(*centre, -100)
    time.sleep(0.5)
    wheeled = crop_frame_width(game)
    check(wheeled < before, f"the wheel over the picture zooms the frame in ({before:.0f} to {wheeled:.0f} pixels across)")
    browser.pinch(*centre, 60, 120)
    time.sleep(0.5)
    pinched = crop_frame_width(game)
    check(pinched < wheeled * 0.8, f"two fingers spread apart zoom it in ({wheeled:.0f} to {pinched:.0f} pixels across)")


def own_picture_on_phone(base, shots):
    """A picture of the player's own, added through the page's file input, cut into a 2x2 grid on the crop
    screen, played to its end with its record kept; after a reload the collection still shows it (IndexedDB)
    with that record. A file dropped onto the page comes in the same way, and one that is no picture is refused."""
    browser = webdriver.Browser(*PHONE[:2], pixel_ratio=PHONE[2], phone=True)
    try:
        game = Game(browser)
        browser.go(base + "?seed=7&videos=off&scene=OwnPictures")
        game.wait_scene("OwnPictures", timeout=90)
        time.sleep(1.0)
        picture = shots / "own-photo.png"
        photo_png(picture)
        browser.choose_file("#zenvi-picture", picture.resolve())
        check(game.wait_scene("OwnCrop", timeout=30), "a file given to the page's file input opens the crop screen")
        time.sleep(1.0)
        game.tap_object("Canvas/Gridr2x2")
        time.sleep(1.0)
        frame_zooms_by_wheel_and_pinch(browser, game)
        browser.screenshot(shots / "web-phone-own-crop.png")
        game.tap_object("Canvas/Play")
        check(game.wait_scene("Own1", timeout=30), "Играть stores the picture and opens its puzzle")
        time.sleep(4.5)  # the help, then the scrambled tiles
        browser.screenshot(shots / "web-phone-own-playing.png")
        game.solve_rotate_puzzle()
        check(game.wait_shown("Canvas/MenuEnd", timeout=20), "the own puzzle's end menu shows once it is whole")
        time.sleep(1.5)
        check(game.shown(game.dump(), "Canvas/MenuEnd/Panel/Note"), "the end menu says own pictures pay no coins")
        record = local_value(browser, "U1")
        check(record is not None and record.startswith("f:"), f"the best time is kept under the picture's own key ({record})")
        check(local_value(browser, "coins") in (None, "i:0"), "no coins are paid for an own picture")
        browser.go(base + "?seed=7&videos=off&scene=OwnPictures")
        game.wait_scene("OwnPictures", timeout=90)
        time.sleep(1.0)
        dump = game.dump()
        card = "Canvas/Collection/Cards/Card1"
        check(game.shown(dump, card + "/Picture"), "after a reload the collection shows the stored picture")
        best = game.find(dump, card + "/Best")
        check(best is not None and best["text"].startswith("Рекорд"), f"with its record ({best and best['text']})")
        browser.screenshot(shots / "web-phone-own-pictures.png")
        drop_on_page(browser, "notes.txt", "text/plain", False)
        check(game.wait_shown("SystemDialog", timeout=10), "a dropped file that is no picture is refused in the game")
        dump = game.dump()
        refusal = [(game.find(dump, "SystemDialog/Panel/" + part) or {}).get("text") for part in ("Title", "Message")]
        check(refusal == ["Картинка не добавлена", "Это не картинка"], f"and says why ({refusal})")
        check(game.dump()["scene"] == "OwnPictures", "and the collection stays")
        drop_on_page(browser, "drawn.png", "image/png", True)
        check(game.wait_scene("OwnCrop", timeout=30), "a picture dropped onto the page opens the crop screen")
    finally:
        errors = [entry["message"] for entry in browser.console() if entry.get("level") == "SEVERE"]
        check(not errors, "no errors in the console with own pictures" + ("".join("\n    " + e for e in errors[:5]) if errors else ""))
        browser.close()


def assets_of(browser):
    return browser.run("return Module.zenvi.assets();")


def wait_assets_kept(browser):
    """Waits until what the visit made is in IndexedDB: none waits to be kept and no write is under way."""
    try:
        return browser.wait_for("const a = Module.zenvi.assets();"
                                "return a.unkept === 0 && a.writing === 0 ? a : null;", timeout=60, what="the kept assets")
    except webdriver.WebDriverError:
        return assets_of(browser)


# Turns one bit in the middle of the entry of the picture of puzzle 1-1x2 in the page's asset cache.
DAMAGE_PICTURE = """
    const done = arguments[arguments.length - 1];
    const open = indexedDB.open("zenvi-assets");
    open.onsuccess = () => {
        const t = open.result.transaction("blobs", "readwrite");
        const blobs = t.objectStore("blobs");
        const keys = blobs.getAllKeys();
        keys.onsuccess = () => {
            const key = keys.result.find((k) => k.includes("/picture/") && k.endsWith("/1-1x2"));
            if (!key) { done(null); return; }
            const read = blobs.get(key);
            read.onsuccess = () => {
                const bytes = new Uint8Array(read.result);
                bytes[bytes.length >> 1] ^= 0x10;
                blobs.put(bytes.buffer, key);
                t.oncomplete = () => { open.result.close(); done(key); };
            };
        };
    };
    open.onerror = () => done(null);"""


def assets_kept_between_visits(base, shots):
    """The pictures and sounds a visit made are kept in the page's IndexedDB: after a first visit to a puzzle, a
    reload and a second visit make none on the page's thread and the puzzle plays to its end; a kept picture
    damaged in the database is turned away and made again, alone."""
    browser = webdriver.Browser(*DESKTOP)
    try:
        game = Game(browser)
        address = base + "?seed=7&videos=off&scene=1-1x2"
        browser.go(address)
        game.wait_scene("1-1x2", timeout=90)
        check(browser.run("return Module.zenvi.rest.hits.length;") == 0,
              "a start straight into a puzzle waits for the whole code instead of calling for its parts")
        time.sleep(4.5)  # the help, then the scrambled tiles
        game.solve_rotate_puzzle()
        check(game.wait_shown("Canvas/MenuEnd", timeout=20), "a first visit's puzzle is solved")
        time.sleep(2.0)  # the award, its sounds
        first = wait_assets_kept(browser)
        check(first["made"] > 0 and first["unkept"] == 0 and not first["off"],
              f"the first visit made its assets and kept them all ({first})")
        browser.go(address)
        game.wait_scene("1-1x2", timeout=90)
        time.sleep(4.5)
        check(assets_of(browser)["made"] == 0, f"after a reload the puzzle made nothing on the page's thread ({assets_of(browser)})")
        browser.screenshot(shots / "web-kept-second-visit.png")
        game.solve_rotate_puzzle()
        check(game.wait_shown("Canvas/MenuEnd", timeout=20), "and it plays to its end")
        time.sleep(2.0)
        check(assets_of(browser)["made"] == 0, f"the end made nothing either ({assets_of(browser)})")
        damaged = browser.run_async(DAMAGE_PICTURE)
        check(damaged is not None, f"the puzzle's picture is kept ({damaged})")
        browser.go(address)
        game.wait_scene("1-1x2", timeout=90)
        time.sleep(1.0)
        check(assets_of(browser)["made"] == 1, f"the damaged picture alone is made again ({assets_of(browser)})")
        browser.screenshot(shots / "web-kept-damaged-remade.png")
    finally:
        errors = [entry["message"] for entry in browser.console() if entry.get("level") == "SEVERE"]
        check(not errors, "no errors in the console with kept assets" + "".join("\n    " + e for e in errors[:5]))
        browser.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", type=pathlib.Path, help="the folder with index.html")
    parser.add_argument("--shots", type=pathlib.Path, required=True)
    parser.add_argument("--app-only", action="store_true", help="only the installed app's checks")
    args = parser.parse_args()
    args.shots.mkdir(parents=True, exist_ok=True)
    with webdriver.serve(args.build) if not args.app_only else contextlib.nullcontext() as base:
        if base:
            play_on_phone(base, args.shots)
            assets_kept_between_visits(base, args.shots)
            own_picture_on_phone(base, args.shots)
            desktop_screens(base, args.shots)
            keys_to_a_puzzle(base, args.shots)
            reduced_motion_followed(base)
            languages_followed(base)
    with webdriver.serve(args.build) as base:
        standalone_under_a_notch(base, args.shots)
    plays_offline(args.build, args.shots)
    print(f"{len(failures)} failed" if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

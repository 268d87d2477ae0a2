#!/usr/bin/env python3
"""Splits the page's code in two: index.wasm, what the first frames of the logo and of the menu run, and
index.deferred.wasm, the rest (the other scenes, the painters of pictures the menu does not show, the jigsaw,
the player's own pictures...), which the page fetches after its first frame.
The link (-sSPLIT_MODULE) leaves the whole module as index.wasm.orig and an instrumented copy as index.wasm.
The instrumented copy is played in headless chromium (the browser test's) to the first frames of the menu and
of the logo, for a new player and for one who has played a level (FIRST_VISITS, RETURNING_VISITS); each visit's
profile names the functions it ran, and those stay in the first download. Both parts are then optimised for
size again. A site whose two parts are newer than the link is left as it is.
Usage: web_split.py SITE_FOLDER WORK_FOLDER"""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))
import webdriver  # noqa: E402

# Each visit runs on past its first frame for a while, so that what the menu does in the moments the rest of
# the code is on its way is kept too.
RUN_ON_S = 1.0
# The visits the first download serves, in one browser: straight into the menu on a first visit (every picture
# painted), a player's first visit from the logo (the menu's pictures read back from the page's cache), the same
# as the tests ask for it (a fixed seed, no videos); then, once a level is played, a returning player's start
# from the logo and into the menu (the saved progress read, the menu where it was left).
FIRST_VISITS = ["?scene=StartGame&videos=off", "", "?seed=7&videos=off"]
RETURNING_VISITS = ["", "?scene=StartGame&videos=off"]

# Writes the instrumented module's profile into the page's memory and hands it over as a list of bytes.
WRITE_PROFILE = """
const size = 1 << 20;
const at = Module._malloc(size);
const written = Module.asm.__write_profile(at, size);
const bytes = Array.from(HEAPU8.subarray(at, at + written));
Module._free(at);
return bytes;"""


def fail(message):
    sys.exit(f"web_split.py: {message}")


# The features emscripten's code uses (the module carries no list of them).
FEATURES = ["--enable-mutable-globals", "--enable-sign-ext"]


def run(tool, *arguments):
    subprocess.run([tool, *FEATURES, *(str(a) for a in arguments)], check=True)


def visit(browser, address, path):
    """One page load to its first frame and a little past it; its profile written to `path`."""
    browser.go(address)
    browser.wait_for("return window.Module && Module.zenvi && Module.zenvi.firstFrameMs;", 90,
                     "the instrumented page's first frame")
    time.sleep(RUN_ON_S)
    path.write_bytes(bytes(browser.run(WRITE_PROFILE)))
    # The next visit finds what this one made kept in the page's cache.
    browser.wait_for("const a = Module.zenvi.assets(); return a.unkept === 0 && a.writing === 0;", 60, "the kept assets")
    return path


def profiles(site, work):
    """Plays the instrumented page through the visits; one profile file for each."""
    import browser_test  # the test's way through the menu to a level and its taps that solve it
    found = []
    browser = webdriver.Browser(412, 915, pixel_ratio=2.625, phone=True)
    try:
        with webdriver.serve(site) as base:
            for address in FIRST_VISITS:
                found.append(visit(browser, base + address, work / f"visit{len(found)}.profile"))
            game = browser_test.Game(browser)
            game.wait_scene("StartGame", timeout=90)  # past the logo
            time.sleep(1.0)
            browser_test.open_menu_to_pack1(game)
            if not browser_test.play_level(browser, game, 1, "1-1x2"):
                fail("the instrumented page did not play level 1 to its end")
            time.sleep(4.0)  # the award is paid and saved
            for address in RETURNING_VISITS:
                found.append(visit(browser, base + address, work / f"visit{len(found)}.profile"))
    finally:
        browser.close()
    return found


def main():
    if len(sys.argv) != 3:
        fail("usage: web_split.py SITE_FOLDER WORK_FOLDER")
    site, work = (pathlib.Path(a) for a in sys.argv[1:])
    work.mkdir(parents=True, exist_ok=True)
    linked = site / "index.wasm.orig"
    if linked.is_file():  # a new link: its two modules are moved out of the site, which serves the split
        shutil.move(site / "index.wasm", work / "instrumented.wasm")
        shutil.move(linked, work / "whole.wasm")
    whole = work / "whole.wasm"
    if not whole.is_file():
        fail(f"no linked module in {site} (built without -sSPLIT_MODULE?)")
    parts = [site / "index.wasm", site / "index.deferred.wasm"]
    if all(part.is_file() and part.stat().st_mtime >= whole.stat().st_mtime for part in parts):
        print("split code: the link has not changed")
        return
    with tempfile.TemporaryDirectory() as staged:
        staged = pathlib.Path(staged)
        for item in site.iterdir():
            if item.is_file():
                shutil.copy(item, staged / item.name)
        shutil.copy(work / "instrumented.wasm", staged / "index.wasm")
        visits = profiles(staged, work)
    merged = work / "merged.profile"
    run("wasm-split", "--merge-profiles", *visits, "-o", merged)
    run("wasm-split", work / "whole.wasm", "--profile", merged,
        "-o1", work / "primary.wasm", "-o2", work / "secondary.wasm")
    for part, name in (("primary", "index.wasm"), ("secondary", "index.deferred.wasm")):
        run("wasm-opt", "-Oz", "--converge", work / f"{part}.wasm", "-o", site / name)
    print("split code: " + ", ".join(f"{name} {(site / name).stat().st_size // 1024} KiB"
                                     for name in ("index.wasm", "index.deferred.wasm")))


if __name__ == "__main__":
    main()

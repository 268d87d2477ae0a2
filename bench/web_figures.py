#!/usr/bin/env python3
"""Figures of the browser build in headless chromium: the size of what is downloaded (plain and gzip), the
time from navigation to the first frame (median of runs), and the engine's frame step, drawing included, of
the 8×4 swap scene resting and while a tile is carried. Usage: bench/web_figures.py build/web/site [runs] [--start] [--visits] [--against OTHER_SITE]...
(--start: only the sizes and the first frames; --visits: instead, a first and a second visit in one browser
profile, the menu's first frame and the longest frame step of a puzzle's load (pack 1's list → its first
puzzle, through the fade, the rest of the code arrived by then) each time, with what the game made on the
page's thread; --against: the same of
another build too, the runs of the builds interleaved so that the machine's load falls on all alike). The budget for what the page downloads before its first frame
(code and fonts, gzip) is checked here: the script exits non-zero when it is over."""
import contextlib
import gzip
import pathlib
import re
import statistics
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))
import webdriver  # noqa: E402


# The page's code and fonts before its first frame, gzip, in KB of 1000 bytes.
CODE_AND_FONTS_BUDGET_KB = 300
CODE_FILES = ("index.wasm", "index.js", "index.html")
# The code the page fetches after its first frame (a build that is not split has none).
LATER_FILES = ("index.deferred.wasm",)


def page_fonts(build):
    """The fonts the page asks for (its @font-face rules): an older font file left beside them is never loaded."""
    html = (build / "index.html").read_text(encoding="utf-8")
    return sorted(set(re.findall(r'url\("([^"]+\.woff2?)"\)', html)))


def packed_sizes(build, names):
    total = 0
    for name in names:
        data = (build / name).read_bytes()
        packed = len(gzip.compress(data, 9))
        total += packed
        print(f"{name:22} {len(data) / 1024:8.0f} KiB   gzip {packed / 1024:6.0f} KiB")
    return total


def sizes(build):
    total = packed_sizes(build, CODE_FILES + tuple(page_fonts(build)))
    verdict = "within" if total <= CODE_AND_FONTS_BUDGET_KB * 1000 else "OVER"
    print(f"code and fonts before the first frame, gzip: {total / 1000:.0f} KB ({total / 1024:.0f} KiB), {verdict} "
          f"the budget of {CODE_AND_FONTS_BUDGET_KB} KB")
    later = packed_sizes(build, [name for name in LATER_FILES if (build / name).is_file()])
    print(f"after the first frame, gzip: {later / 1000:.0f} KB; the whole: {(total + later) / 1000:.0f} KB")
    return total <= CODE_AND_FONTS_BUDGET_KB * 1000


# Where the time to the first frame went: when each file had arrived, when the module ran, when the fonts were
# ready (the page's marks, where it sets them).
TIMELINE = """
const at = {};
for (const e of performance.getEntriesByType("resource")) at[e.name.split("/").pop()] = e.responseEnd;
for (const e of performance.getEntriesByType("mark")) at[e.name] = e.startTime;
return at;"""


def first_frame(base, steps):
    browser = webdriver.Browser(412, 915, pixel_ratio=2.625, phone=True)
    try:
        browser.go("about:blank")
        browser.cdp("Performance.enable")
        browser.go(base + "?scene=StartGame&videos=off")
        ms = browser.wait_for("return window.Module && Module.zenvi && Module.zenvi.firstFrameMs;")
        # The page thread's processor time so far (read just after the first frame): less swayed by the machine's
        # other work than the wall time.
        metrics = {m["name"]: m["value"] for m in browser.cdp("Performance.getMetrics")["metrics"]}
        steps.setdefault("(page thread, processor)", []).append(metrics.get("ThreadTime", 0.0) * 1000.0)
        # The rest of the code, when the page has it, arrives after the first frame: its time is in the timeline.
        browser.wait_for("const rest = Module.zenvi.rest; return !rest || rest.readyMs > 0 || 'none';", 30, "the rest")
        hits = browser.run("const rest = Module.zenvi.rest;"
                           "return rest ? rest.hits.filter((h) => h.at <= Module.zenvi.firstFrameMs).length : 0;")
        steps.setdefault("placeholders", []).append(hits)
        for name, at in browser.run(TIMELINE).items():
            steps.setdefault(name, []).append(at)
        return ms
    finally:
        browser.close()


def first_frames(bases, runs):
    times = {label: [] for label in bases}
    steps = {label: {} for label in bases}
    for _ in range(runs):
        for label, base in bases.items():
            times[label].append(first_frame(base, steps[label]))
    for label in bases:
        got = times[label]
        print(f"navigation to the first frame of the menu (StartGame, phone size){label}: median "
              f"{statistics.median(got):.0f} ms of {runs} (min {min(got):.0f}, max {max(got):.0f})")
        hits = steps[label].pop("placeholders", [])
        print(f"  placeholders of the rest of the code called before it: {sum(hits)} in all the runs")
        for name, values in sorted(steps[label].items(), key=lambda item: statistics.median(item[1])):
            print(f"  {name:26} at {statistics.median(values):6.0f} ms (median)")


def made_on_page(browser):
    return browser.run("return Module.zenvi.assets ? Module.zenvi.assets().made : -1;")


def settle_cache(browser):
    """Waits until what the visit made is kept (a build without the cache has nothing to wait for)."""
    browser.wait_for("const a = Module.zenvi.assets && Module.zenvi.assets();"
                     "return !a || (a.unkept === 0 && a.writing === 0);", timeout=60, what="the kept assets")


def scene_is(browser, name):
    # The dump is in the rest of the code, when the page is split: asked for once that has arrived.
    browser.wait_for("return window.Module && Module.zenvi && Module.zenvi.ready && (!Module.zenvi.rest || "
                     f"Module.zenvi.rest.settled) && Module.zenvi.dump().scene === '{name}';",
                     timeout=60, what=name)


def tap_object(browser, path):
    """A tap at an object, where the page shows it (a landscape scene is turned on a portrait phone)."""
    import browser_test  # the browser test's mapping from the scene to the page
    dump = browser.run("return Module.zenvi.dump();")
    found = next(o for o in dump["objects"] if o["path"] == path)
    x, y, w, h = found["screenRect"]
    browser.tap(*browser_test.Game(browser).to_page(dump, x + w / 2, y + h / 2))


def one_visit(browser, base):
    """The menu's first frame, then through it pack 1's list and its first puzzle: (first frame ms, made by then,
    longest step of the puzzle's load ms, made in all)."""
    browser.go(base + "?scene=StartGame&seed=7&videos=off")
    first = browser.wait_for("return window.Module && Module.zenvi && Module.zenvi.firstFrameMs;")
    made_menu = made_on_page(browser)
    # Pack 1 opens in the opening scenes of a fresh save, so the way to its list starts there.
    browser.go(base + "?seed=7&videos=off")
    scene_is(browser, "StartGame")
    time.sleep(1.0)
    dump = browser.run("return Module.zenvi.dump();")
    if not any(o["path"] == "Canvas/SelectMenu" and o["activeInHierarchy"] for o in dump["objects"]):
        tap_object(browser, "Canvas/MainMenu/Play")
        time.sleep(0.6)
    tap_object(browser, "Canvas/SelectMenu/Packs/Pack1")
    scene_is(browser, "Levels1")
    time.sleep(1.5)
    browser.run("Module.zenvi.frameStats();")
    tap_object(browser, "Canvas/LevelSelectEasy/Level1")
    scene_is(browser, "1-1x2")
    time.sleep(0.5)
    load = browser.run("return Module.zenvi.frameStats();")["max"]
    made = made_on_page(browser)
    settle_cache(browser)
    hits = browser.run("return Module.zenvi.rest ? Module.zenvi.rest.hits.length : 0;")
    return first, made_menu, load, made, hits


def visits(bases, runs):
    got = {label: {"first": [], "second": []} for label in bases}
    for _ in range(runs):
        for label, base in bases.items():
            browser = webdriver.Browser(412, 915, pixel_ratio=2.625, phone=True)
            try:
                got[label]["first"].append(one_visit(browser, base))
                got[label]["second"].append(one_visit(browser, base))
            finally:
                browser.close()
    for label in bases:
        for visit, values in got[label].items():
            columns = list(zip(*values))
            print(f"{visit} visit{label}: menu's first frame median {statistics.median(columns[0]):.0f} ms "
                  f"(min {min(columns[0]):.0f}, max {max(columns[0]):.0f}), made by then {statistics.median(columns[1]):.0f}; "
                  f"puzzle's load frame median {statistics.median(columns[2]):.1f} ms (max {max(columns[2]):.1f}); "
                  f"assets made on the page's thread in the visit {statistics.median(columns[3]):.0f}; "
                  f"placeholders hit (the rest of the code not there yet) {max(columns[4])}")


def frame_steps(base):
    browser = webdriver.Browser(1280, 800)
    try:
        browser.go(base + "?scene=11-1x8H&seed=7&videos=off")
        browser.wait_for("return window.Module && Module.zenvi && Module.zenvi.ready;")
        time.sleep(7.0)  # the help, the shuffle and the spin-up are over
        browser.run("Module.zenvi.frameStats();")
        time.sleep(5.0)
        resting = browser.run("return Module.zenvi.frameStats();")
        dump = browser.run("return Module.zenvi.dump();")
        tile = next(o for o in dump["objects"] if o["path"].endswith("Tile1"))
        rect = browser.run("const r = document.getElementById('zenvi').getBoundingClientRect();"
                           "return [r.left, r.top, r.width, r.height];")
        x, y, w, h = tile["screenRect"]
        width, height = dump["screen"]["width"], dump["screen"]["height"]
        px, py = rect[0] + (x + w / 2) / width * rect[2], rect[1] + (1 - (y + h / 2) / height) * rect[3]
        browser.run("Module.zenvi.frameStats();")
        # A long press, then the tile carried in a circle for a few seconds.
        # Towards the middle of the page, so that the square stays inside it wherever the tile lies.
        sx, sy = (150 if px < rect[0] + rect[2] / 2 else -150), (100 if py < rect[1] + rect[3] / 2 else -100)
        points = [(px, py)] + [(px + sx * (i % 2), py + sy * ((i // 2) % 2)) for i in range(20)]
        browser.drag(points, hold=0.5)
        carried = browser.run("return Module.zenvi.frameStats();")
        for what, stats in (("resting", resting), ("a tile carried", carried)):
            print(f"8x4 swap scene, {what}: {stats['frames']} frames, step mean {stats['mean']:.2f} ms, "
                  f"p95 {stats['p95']:.2f} ms, max {stats['max']:.2f} ms")
    finally:
        browser.close()


def main():
    build = pathlib.Path(sys.argv[1])
    arguments = sys.argv[2:]
    others = []
    while "--against" in arguments:
        at = arguments.index("--against")
        others.append(pathlib.Path(arguments[at + 1]))
        del arguments[at:at + 2]
    numbers = [a for a in arguments if a.isdigit()]
    runs = int(numbers[0]) if numbers else 11
    within = sizes(build)
    with contextlib.ExitStack() as stack:
        base = stack.enter_context(webdriver.serve(build))
        bases = {"": base}
        if others:
            bases = {f" [{build}]": base}
            for other in others:
                print(f"against {other}:")
                sizes(other)
                bases[f" [{other}]"] = stack.enter_context(webdriver.serve(other))
        if "--visits" in arguments:
            visits(bases, runs)
        else:
            first_frames(bases, runs)
        if "--start" not in arguments and "--visits" not in arguments:
            frame_steps(base)
    sys.exit(0 if within else 1)


if __name__ == "__main__":
    main()

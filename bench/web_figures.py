#!/usr/bin/env python3
"""Figures of the browser build in headless chromium: the size of what is downloaded (plain and gzip), the
time from navigation to the first frame (median of runs), and the engine's frame step, drawing included, of
the 8×4 swap scene resting and while a tile is carried. Usage: bench/web_figures.py build/web/site [runs]"""
import gzip
import pathlib
import statistics
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))
import webdriver  # noqa: E402


def sizes(build):
    for name in ("index.wasm", "index.js", "index.html", "DejaVuSans.woff", "DejaVuSans-Bold.woff"):
        data = (build / name).read_bytes()
        print(f"{name:22} {len(data) / 1024:8.0f} KiB   gzip {len(gzip.compress(data, 9)) / 1024:6.0f} KiB")


def first_frames(base, runs):
    times = []
    for _ in range(runs):
        browser = webdriver.Browser(412, 915, pixel_ratio=2.625, phone=True)
        try:
            browser.go(base + "?scene=StartGame&videos=off")
            times.append(browser.wait_for("return window.Module && Module.zenvi && Module.zenvi.firstFrameMs;"))
        finally:
            browser.close()
    print(f"navigation to the first frame (StartGame, phone size): median {statistics.median(times):.0f} ms "
          f"of {runs} (min {min(times):.0f}, max {max(times):.0f})")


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
        points = [(px, py)] + [(px + 150 * (i % 2), py + 100 * ((i // 2) % 2)) for i in range(20)]
        browser.drag(points, hold=0.5)
        carried = browser.run("return Module.zenvi.frameStats();")
        for what, stats in (("resting", resting), ("a tile carried", carried)):
            print(f"8x4 swap scene, {what}: {stats['frames']} frames, step mean {stats['mean']:.2f} ms, "
                  f"p95 {stats['p95']:.2f} ms, max {stats['max']:.2f} ms")
    finally:
        browser.close()


def main():
    build = pathlib.Path(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    sizes(build)
    with webdriver.serve(build) as base:
        first_frames(base, runs)
        frame_steps(base)


if __name__ == "__main__":
    main()

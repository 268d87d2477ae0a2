#!/usr/bin/env python3
"""Makes the built page an installable app that plays offline: paints its icons with zenvi-art, writes the web
app manifest in the game's colours, and the service worker with the list of the page's files and a version
that is a hash of them, so every build that changes a byte gets a cache of its own.
Usage: web_offline.py SITE_FOLDER ZENVI_ART SOURCE_ROOT"""
import hashlib
import json
import pathlib
import re
import subprocess
import sys

ICONS = [("icon-192.png", 192, []), ("icon-512.png", 512, []), ("icon-maskable-512.png", 512, ["--maskable"])]
# What the page loads (the rest of the code after the first frame), besides the manifest and the icons; the
# worker keeps exactly these.
PAGE_FILES = ["index.html", "index.js", "index.wasm", "index.deferred.wasm", "DejaVuSans.woff2", "DejaVuSans-Bold.woff2"]


def fail(message):
    sys.exit(f"web_offline.py: {message}")


def palette_colour(source_root, name):
    style = (source_root / "src/scenes/style.h").read_text()
    found = re.search(rf"\b{name} = rgb\(0x([0-9A-Fa-f]{{6}})\)", style)
    if not found:
        fail(f"no colour palette::{name} in src/scenes/style.h")
    return "#" + found.group(1).lower()


def main():
    if len(sys.argv) != 4:
        fail("usage: web_offline.py SITE_FOLDER ZENVI_ART SOURCE_ROOT")
    site, art, root = (pathlib.Path(a) for a in sys.argv[1:])
    missing = [f for f in PAGE_FILES if not (site / f).is_file()]
    if missing:
        fail(f"the page is not built: {', '.join(missing)} missing in {site}")
    for name, size, options in ICONS:
        subprocess.run([str(art), "app-icon", str(size), str(site / name), *options], check=True)
    manifest = (root / "src/app/web/manifest.webmanifest").read_text()
    manifest = manifest.replace("{{BACKGROUND}}", palette_colour(root, "background"))
    json.loads(manifest)  # a broken template stops the build here, not on a phone
    (site / "manifest.webmanifest").write_text(manifest)
    files = PAGE_FILES + ["manifest.webmanifest"] + [name for name, _, _ in ICONS]
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (site / name).read_bytes())
    worker = (root / "src/app/web/sw.js").read_text()
    worker = worker.replace("{{VERSION}}", digest.hexdigest()[:16]).replace("{{FILES}}", json.dumps(files))
    (site / "sw.js").write_text(worker)
    print(f"offline app: cache {digest.hexdigest()[:16]} of {len(files)} files")


if __name__ == "__main__":
    main()

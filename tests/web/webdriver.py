"""A small WebDriver client over the standard library: Debian's chromium driven by chromedriver, and a static
file server for the page, both on loopback."""
import contextlib
import functools
import http.server
import json
import socket
import subprocess
import threading
import time
import urllib.request

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"


def free_port():
    with contextlib.closing(socket.socket()) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".js": "text/javascript"}

    def log_message(self, *args):
        pass


class Server:
    """A static file server for a folder on 127.0.0.1 that can be stopped and started again on the same port,
    so the page keeps its origin (and its service worker and storage) across a time without a server."""

    def __init__(self, folder, port=0):
        self.folder = str(folder)
        self.port = port
        self.server = None

    def start(self):
        handler = functools.partial(QuietHandler, directory=self.folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", self.port), handler)
        self.port = self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        return f"http://127.0.0.1:{self.port}/"

    def stop(self):
        if self.server:
            self.server.shutdown()
            self.server.server_close()
            self.server = None


@contextlib.contextmanager
def serve(folder):
    """Serves the folder on 127.0.0.1; yields the base address."""
    server = Server(folder)
    try:
        yield server.start()
    finally:
        server.stop()


class WebDriverError(RuntimeError):
    pass


class Browser:
    """One headless chromium session. `phone` emulates a phone of that CSS size and pixel ratio (touch input);
    `app` opens that address in an app window, as an installed web app shows (display-mode: standalone).
    `languages` are the browser's preferred languages (navigator.languages), most preferred first: Russian
    unless a test asks for others, whatever the machine's own locale."""

    def __init__(self, width, height, pixel_ratio=1.0, phone=False, app=None, languages="ru"):
        self.port = free_port()
        self.driver = subprocess.Popen([CHROMEDRIVER, f"--port={self.port}"], stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        self.base = f"http://127.0.0.1:{self.port}"
        self._wait_for_driver()
        options = {"binary": CHROMIUM,
                   "args": ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                            "--autoplay-policy=no-user-gesture-required", f"--window-size={width},{height}"]
                                   + ([f"--app={app}"] if app else []),
                   "prefs": {"intl.accept_languages": languages}}
        if phone:
            options["mobileEmulation"] = {"deviceMetrics": {"width": width, "height": height,
                                                            "pixelRatio": pixel_ratio, "touch": True}}
        answer = self._call("POST", "/session", {"capabilities": {"alwaysMatch": {
            "browserName": "chrome", "goog:chromeOptions": options, "goog:loggingPrefs": {"browser": "ALL"}}}})
        self.session = answer["sessionId"]
        self.pointer_type = "touch" if phone else "mouse"

    def _wait_for_driver(self):
        for _ in range(100):
            try:
                urllib.request.urlopen(self.base + "/status", timeout=1).read()
                return
            except OSError:
                time.sleep(0.1)
        raise WebDriverError("chromedriver did not start")

    def _call(self, method, path, body=None):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=120) as response:
                answer = json.loads(response.read())
        except urllib.error.HTTPError as failure:
            raise WebDriverError(failure.read().decode(errors="replace")) from None
        return answer.get("value", answer) if path != "/session" else answer["value"]

    def _session(self, method, path, body=None):
        return self._call(method, f"/session/{self.session}{path}", body)

    def go(self, address):
        self._session("POST", "/url", {"url": address})

    def cdp(self, command, params=None):
        """One command of the browser's DevTools protocol (chromedriver passes it on)."""
        return self._session("POST", "/goog/cdp/execute", {"cmd": command, "params": params or {}})

    def set_offline(self, offline):
        """The DevTools network emulation: no network at all for the page, or the network back."""
        self._session("POST", "/chromium/network_conditions", {"network_conditions": {
            "offline": offline, "latency": 0, "download_throughput": -1, "upload_throughput": -1}})

    def run_async(self, script, *args):
        """Runs a script whose last argument is the callback that ends it with its value."""
        return self._session("POST", "/execute/async", {"script": script, "args": list(args)})

    def run(self, script, *args):
        return self._session("POST", "/execute/sync", {"script": script, "args": list(args)})

    def wait_for(self, script, timeout=60.0, what="the page"):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            value = self.run(script)
            if value:
                return value
            time.sleep(0.1)
        raise WebDriverError(f"timed out waiting for {what}: {script}")

    def tap(self, x, y, hold=0.05):
        """A press and release at a point of the page (CSS pixels)."""
        self.drag([(x, y)], hold=hold)

    def drag(self, points, hold=0.05):
        """Presses at the first point, moves through the others and releases at the last."""
        first = points[0]
        actions = [{"type": "pointerMove", "duration": 0, "x": int(round(first[0])), "y": int(round(first[1]))},
                   {"type": "pointerDown", "button": 0},
                   {"type": "pause", "duration": int(hold * 1000)}]
        for x, y in points[1:]:
            actions.append({"type": "pointerMove", "duration": 150, "x": int(round(x)), "y": int(round(y))})
        actions.append({"type": "pointerUp", "button": 0})
        self._session("POST", "/actions", {"actions": [{"type": "pointer", "id": "finger",
                                                         "parameters": {"pointerType": self.pointer_type},
                                                         "actions": actions}]})
        self._session("DELETE", "/actions")

    def wheel(self, x, y, delta_y):
        """A turn of the mouse wheel over a point of the page (negative: away from the player), as the page's
        wheel event (chromedriver's wheel source is not there under phone emulation)."""
        self.run("const [x, y, dy] = arguments;"
                 "document.elementFromPoint(x, y).dispatchEvent(new WheelEvent('wheel',"
                 " {deltaY: dy, clientX: x, clientY: y, bubbles: true, cancelable: true}));", x, y, delta_y)

    def pinch(self, x, y, start_gap, end_gap):
        """Two fingers on either side of a point of the page, moving from one gap between them to another."""
        def finger(name, side):
            return {"type": "pointer", "id": name, "parameters": {"pointerType": "touch"}, "actions": [
                {"type": "pointerMove", "duration": 0, "x": int(round(x + side * start_gap / 2)), "y": int(round(y))},
                {"type": "pointerDown", "button": 0},
                {"type": "pointerMove", "duration": 300, "x": int(round(x + side * end_gap / 2)), "y": int(round(y))},
                {"type": "pointerUp", "button": 0}]}
        self._session("POST", "/actions", {"actions": [finger("finger1", -1), finger("finger2", 1)]})
        self._session("DELETE", "/actions")

    # WebDriver's codes for the keys the game reads.
    KEYS = {"left": "\ue012", "up": "\ue013", "right": "\ue014", "down": "\ue015", "enter": "\ue007",
            "tab": "\ue004", "escape": "\ue00c", "space": " ", "shift": "\ue008", "h": "h", "p": "p"}

    def press_key(self, name, shift=False):
        """A real key press and release on the page, Shift held around it when asked."""
        key = self.KEYS[name]
        actions = [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]
        if shift:
            actions = [{"type": "keyDown", "value": self.KEYS["shift"]}, *actions,
                       {"type": "keyUp", "value": self.KEYS["shift"]}]
        self._session("POST", "/actions", {"actions": [{"type": "key", "id": "keyboard", "actions": actions}]})
        self._session("DELETE", "/actions")

    def choose_file(self, css, path):
        """Gives a file input of the page a file from the disk, as the system's file chooser would."""
        found = self._session("POST", "/element", {"using": "css selector", "value": css})
        element = next(iter(found.values()))
        self._session("POST", f"/element/{element}/value", {"text": str(path)})

    def screenshot(self, path):
        import base64
        png = self._session("GET", "/screenshot")
        with open(path, "wb") as out:
            out.write(base64.b64decode(png))

    def console(self):
        try:
            return self._session("POST", "/se/log", {"type": "browser"})
        except WebDriverError:
            return []

    def close(self):
        try:
            self._call("DELETE", f"/session/{self.session}")
        finally:
            self.driver.terminate()
            self.driver.wait(timeout=10)

"""cdp.py -- a static server and headless Chromium driven through its DevTools protocol, for the
browser test and the browser measurements."""
import base64
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request

import websocket

BROWSERS = ("chromium", "chromium-browser", "google-chrome")


def find_browser():
    for name in BROWSERS:
        path = shutil.which(name)
        if path:
            return path
    return None


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class StaticServer:
    """python3 -m http.server over a directory, on a free port of the loopback."""

    def __init__(self, directory):
        self.port = free_port()
        self.process = subprocess.Popen(
            [sys.executable, "-m", "http.server", str(self.port), "--bind", "127.0.0.1",
             "--directory", directory],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.time() + 20
        while time.time() < deadline:
            try:
                with socket.create_connection(("127.0.0.1", self.port), timeout=1):
                    return
            except OSError:
                time.sleep(0.1)
        raise RuntimeError("the static server did not start")

    def url(self, path="index.html"):
        return "http://127.0.0.1:%d/%s" % (self.port, path)

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)


class Browser:
    """Headless Chromium with a fresh profile; `page` is a session on its one tab."""

    def __init__(self, binary):
        self.profile = tempfile.mkdtemp(prefix="tarvosk-browser-")
        args = [binary, "--headless", "--disable-gpu", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--user-data-dir=" + self.profile, "--remote-debugging-port=0",
                "--window-size=1400,1100"]
        if os.geteuid() == 0:
            # Chromium refuses to start its sandbox as root.
            args.append("--no-sandbox")
        self.process = subprocess.Popen(args + ["about:blank"], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.time() + 30
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if time.time() > deadline or self.process.poll() is not None:
                raise RuntimeError("headless Chromium did not start")
            time.sleep(0.1)
        self.port = int(open(port_file).read().split()[0])
        targets = json.load(urllib.request.urlopen("http://127.0.0.1:%d/json/list" % self.port))
        page = [t for t in targets if t["type"] == "page"][0]
        self.page = Session(page["webSocketDebuggerUrl"])

    def pids(self):
        """The browser's processes: pid -> command line."""
        found = {}
        wanted = {self.process.pid}
        for _ in range(4):
            for entry in os.listdir("/proc"):
                if not entry.isdigit():
                    continue
                try:
                    with open("/proc/%s/stat" % entry) as f:
                        ppid = int(f.read().rsplit(")", 1)[1].split()[1])
                    with open("/proc/%s/cmdline" % entry, "rb") as f:
                        cmd = f.read().replace(b"\0", b" ").decode(errors="replace")
                except OSError:
                    continue
                if int(entry) in wanted or ppid in wanted:
                    wanted.add(int(entry))
                    found[int(entry)] = cmd
        return found

    def close(self):
        try:
            self.page.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)


class Session:
    def __init__(self, url):
        self.ws = websocket.create_connection(url, timeout=60, suppress_origin=True)
        self.next_id = 0
        self.events = []
        self.send("Page.enable")
        self.send("Runtime.enable")
        self.send("Log.enable")

    def send(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            self.events.append(message)

    def close(self):
        self.ws.close()

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def wait_for(self, expression, timeout=20, what=None):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.evaluate(expression):
                return
            time.sleep(0.05)
        raise AssertionError("timed out waiting for " + (what or expression))

    def errors(self):
        """Uncaught exceptions and console errors seen so far."""
        found = []
        for e in self.events:
            method = e.get("method")
            if method == "Runtime.exceptionThrown":
                found.append(e["params"]["exceptionDetails"].get("exception", {}).get(
                    "description", e["params"]["exceptionDetails"].get("text")))
            elif method == "Runtime.consoleAPICalled" and e["params"]["type"] == "error":
                found.append(" ".join(str(a.get("value", a.get("description"))) for a in e["params"]["args"]))
            elif method == "Log.entryAdded" and e["params"]["entry"]["level"] == "error":
                found.append(e["params"]["entry"]["text"])
        return found

    def console(self):
        lines = []
        for e in self.events:
            if e.get("method") == "Runtime.consoleAPICalled":
                lines.append(" ".join(str(a.get("value", a.get("description"))) for a in e["params"]["args"]))
        return lines

    def language(self, tag):
        """The browser's preferred language (navigator.languages) for the pages opened next."""
        self.send("Emulation.setUserAgentOverride", userAgent=self.evaluate("navigator.userAgent"),
                  acceptLanguage=tag)

    def viewport(self, width, height, ratio):
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=ratio, mobile=False)

    def open(self, url):
        self.send("Page.navigate", url=url)
        self.wait_for("document.readyState === 'complete' && typeof tarvoskPage !== 'undefined'",
                      what="the page to load")

    KEYS = {
        "Enter": ("Enter", 13, "\r"), "ArrowUp": ("ArrowUp", 38, ""), "ArrowDown": ("ArrowDown", 40, ""),
        "ArrowLeft": ("ArrowLeft", 37, ""), "ArrowRight": ("ArrowRight", 39, ""),
    }

    def key(self, name, modifiers=0):
        code, vk, text = self.KEYS[name]
        params = dict(key=name, code=code, windowsVirtualKeyCode=vk, modifiers=modifiers)
        self.send("Input.dispatchKeyEvent", type="keyDown" if text else "rawKeyDown", text=text, **params)
        self.send("Input.dispatchKeyEvent", type="keyUp", **params)

    def type(self, character):
        """One character typed as a key with its own name, capitals with Shift."""
        shift = 8 if character != character.lower() else 0
        params = dict(key=character, modifiers=shift)
        self.send("Input.dispatchKeyEvent", type="keyDown", text=character, **params)
        self.send("Input.dispatchKeyEvent", type="keyUp", **params)

    def click_page(self, selector):
        """A real click on the middle of a page element: the browser counts it as the user's."""
        r = self.evaluate("(function(){var r=document.querySelector(%s).getBoundingClientRect();"
                          "return [r.left + r.width / 2, r.top + r.height / 2];})()" % json.dumps(selector))
        self.send("Input.dispatchMouseEvent", type="mouseMoved", x=r[0], y=r[1])
        for kind in ("mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent", type=kind, x=r[0], y=r[1], button="left", clickCount=1)

    def game_point(self, x, y):
        """Page coordinates (CSS pixels) of the middle of game pixel x, y."""
        r = self.evaluate("(function(){var r=tarvoskPage.canvas.getBoundingClientRect();"
                          "return [r.left, r.top, r.width, r.height];})()")
        return r[0] + (x + 0.5) * r[2] / 640, r[1] + (y + 0.5) * r[3] / 480

    def move(self, x, y):
        px, py = self.game_point(x, y)
        self.send("Input.dispatchMouseEvent", type="mouseMoved", x=px, y=py)

    def click(self, x, y, button="left"):
        px, py = self.game_point(x, y)
        self.send("Input.dispatchMouseEvent", type="mouseMoved", x=px, y=py)
        self.send("Input.dispatchMouseEvent", type="mousePressed", x=px, y=py, button=button, clickCount=1)
        self.send("Input.dispatchMouseEvent", type="mouseReleased", x=px, y=py, button=button, clickCount=1)

    def canvas_rgb(self, x, y, width, height):
        """The canvas's pixels of a rectangle as bytes, RGB."""
        data = self.evaluate(
            "(function(){var d=tarvoskPage.context.getImageData(%d,%d,%d,%d).data,s='';"
            "for(var i=0;i<d.length;i+=4)s+=String.fromCharCode(d[i],d[i+1],d[i+2]);"
            "return btoa(s);})()" % (x, y, width, height))
        return base64.b64decode(data)

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

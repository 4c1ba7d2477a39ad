"""touch_test.py -- the page on a phone: a touch screen in portrait and landscape, the picture as
large as it fits, the on-screen keys, taps, a drag, the device keyboard, no touch that ends the
game, the whole game played to full marks by touch alone; the page installed (its manifest and
icons) and its offline copy: a start with the server gone, a new build taken at the next start,
and nothing downloaded twice on the first visit.

Usage: touch_test.py <site directory> <game data directory> <screenshot folder>
Exit code 77: no browser on this machine."""
import http.server
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time

import cdp
from webtest import (browser_binary, guarded, element_middle, font, middle, palette, phone, play_route, rect, settle,
                     tap_at, text_rgb, touch)

site, data, shots = sys.argv[1:4]
os.makedirs(shots, exist_ok=True)
failures = []
here = os.path.dirname(os.path.abspath(__file__))
root = os.path.join(here, "..", "..")


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)
    return condition


class CountingServer:
    """A static server on the loopback that counts the bytes of every body it sends, and can go away
    and come back on the same port."""

    def __init__(self, directory):
        self.directory = directory
        self.port = cdp.free_port()
        self.sent = {}  # path -> body bytes sent with status 200
        self.server = None
        self.start()

    def start(self):
        owner = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=owner.directory, **kwargs)

            def copyfile(self, source, destination):
                data = source.read()
                path = self.path.split("?")[0]
                owner.sent[path] = owner.sent.get(path, 0) + len(data)
                destination.write(data)

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", self.port), Handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()

    def url(self, path="index.html"):
        return "http://127.0.0.1:%d/%s" % (self.port, path)


def tap(page, gx, gy):
    """A finger on game pixel gx, gy."""
    tap_at(page, *page.game_point(gx, gy))
    settle(page)


def press_key(page, name, hold=0.0):
    """A tap on one of the page's own keys; each press must be seen on the canvas."""
    presents = page.evaluate("tarvoskPage.presents")
    tap_at(page, *element_middle(page, ".keys button[data-key=%s]" % name), hold=hold)
    page.wait_for("tarvoskPage.presents > %d || tarvoskPage.ended" % presents, what="the key " + name)
    settle(page)


def inside_viewport(page, selector):
    left, top, right, bottom = rect(page, selector)
    width, height = page.evaluate("[window.innerWidth, window.innerHeight]")
    return left >= 0 and top >= 0 and right <= width + 0.5 and bottom <= height + 0.5 and right > left


def view(page):
    return page.canvas_rgb(101, 21, 439, 329)


def changed(a, b):
    return sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3]) / (len(a) / 3)


def layout(page, url, width, height, name):
    phone(page, width, height)
    page.open(url)
    page.wait_for("tarvoskPage.presents > 0", what="the first picture")
    page.wait_for("document.getElementById('arrows').classList.contains('shown')", what="the keys")
    settle(page)
    shot = os.path.join(shots, "touch-%s.png" % name)
    page.screenshot(shot)
    canvas = rect(page, "canvas")
    shown_w, shown_h = canvas[2] - canvas[0], canvas[3] - canvas[1]
    check(page.evaluate("tarvoskPage.touchScreen"), "%s: the page knows the touch screen" % name)
    for keys in ("#arrows", "#actions"):
        check(inside_viewport(page, keys), "%s: the keys %s are shown inside the viewport" % (name, keys))
    check(abs(shown_w / shown_h - 4 / 3) < 0.01, "%s: the picture keeps its shape" % name)
    return canvas, shown_w, shown_h


def portrait_and_landscape(page, url):
    canvas, w, h = layout(page, url, 412, 915, "portrait")
    check(abs(w - 412) < 1, "portrait: the picture fills the phone's width (%.1f of 412 CSS pixels)" % w)
    arrows = rect(page, "#arrows")
    check(arrows[1] >= canvas[3], "portrait: the keys are below the picture")
    canvas, w, h = layout(page, url, 915, 412, "landscape")
    free_h = 412 - page.evaluate("document.getElementById('bar').offsetHeight")
    check(h >= 0.75 * free_h, "landscape: the picture fills at least three quarters of the height (%.1f)" % h)
    left_keys, right_keys = rect(page, "#arrows"), rect(page, "#actions")
    check(left_keys[2] <= canvas[0] and right_keys[0] >= canvas[2], "landscape: keys on both sides of the picture")
    # A rotation refits at once.
    phone(page, 412, 915)
    page.wait_for("Math.abs(tarvoskPage.canvas.getBoundingClientRect().width - 412) < 1", what="the refit")
    check(True, "turning the phone refits the picture")


def into_main_loop(page, url, width, height):
    """The game on a phone of the size given, past the title's dialogs by the on-screen Enter."""
    phone(page, width, height)
    page.open(url)
    page.wait_for("tarvoskPage.presents > 0", what="the first picture")
    settle(page)
    for _ in range(3):
        press_key(page, "Enter")


def playing(page, url):
    into_main_loop(page, url, 412, 915)
    main = page.canvas_rgb(0, 0, 640, 480)

    # A long press and a two-finger touch on the picture end nothing and open no menu.
    touch(page, "touchStart", [page.game_point(300, 470)])
    time.sleep(1.2)
    touch(page, "touchEnd", [])
    settle(page)
    touch(page, "touchStart", [page.game_point(300, 470), page.game_point(400, 300)])
    touch(page, "touchEnd", [])
    settle(page)
    check(not page.evaluate("tarvoskPage.ended"), "no touch on the picture ends the game")
    check(page.evaluate("tarvoskPage.canvas.style.touchAction || getComputedStyle(tarvoskPage.canvas).touchAction")
          == "none", "the picture takes every touch itself: no scroll, no zoom")

    before = page.canvas_rgb(0, 0, 640, 480)
    tap(page, 60, 358)  # "Info"
    opened = page.canvas_rgb(0, 0, 640, 480)
    check(changed(before, opened) > 0.02, "a tap on 'Info' opens its dialog")
    page.screenshot(os.path.join(shots, "touch-info.png"))
    press_key(page, "Enter")
    check(page.canvas_rgb(0, 0, 640, 480) != opened, "the on-screen Enter closes it")

    before = view(page)
    press_key(page, "ArrowUp")
    check(changed(before, view(page)) > 0.05, "the on-screen up arrow steps")
    before = view(page)
    press_key(page, "ArrowRight")
    check(changed(before, view(page)) > 0.05, "the on-screen right arrow turns")
    press_key(page, "ArrowLeft")
    press_key(page, "ArrowDown")
    check(changed(main, page.canvas_rgb(0, 0, 640, 480)) < 0.1, "back, turned back: the first view again")

    # A held arrow repeats like a held key.
    page.evaluate("(function(){var n=0,q=tarvoskPage.queueKey;tarvoskPage.queueKey=function(k){n++;q(k);};"
                          "window.__keys=function(){return n;};return 0;})()")
    tap_at(page, *element_middle(page, ".keys button[data-key=ArrowLeft]"), hold=1.0)
    settle(page)
    repeats = page.evaluate("window.__keys()")
    check(repeats >= 4, "an arrow held for a second repeats (%d keys)" % repeats)
    # Four turns of whatever came: back to the start facing.
    while page.evaluate("window.__keys()") % 4:
        press_key(page, "ArrowLeft")

    # The portrait opens the view of all characters; the first hand's item travels with the finger
    # into the first backpack and a tap there puts it down, as a click does with the mouse.
    tap(page, 39, 64)
    page.screenshot(os.path.join(shots, "touch-all-characters.png"))
    check(changed(main, page.canvas_rgb(0, 0, 640, 480)) > 0.3, "a tap on a portrait opens the view of all characters")
    hand, pack = page.game_point(89, 80), page.game_point(132, 31)
    hand_before = page.canvas_rgb(81, 72, 17, 17)
    newest_line = lambda: page.canvas_rgb(127, 456, 400, 10)
    logged = newest_line()
    touch(page, "touchStart", [hand])
    settle(page)
    picked = newest_line()
    for step in range(1, 11):
        touch(page, "touchMove", [(hand[0] + (pack[0] - hand[0]) * step / 10,
                                   hand[1] + (pack[1] - hand[1]) * step / 10)])
        time.sleep(0.03)
    settle(page)
    touch(page, "touchEnd", [])
    settle(page)
    check(picked != logged and page.canvas_rgb(81, 72, 17, 17) != hand_before,
          "touching the hand takes its item onto the cursor")
    check(newest_line() == picked, "lifting the finger after the drag leaves the item on the cursor")
    tap(page, 132, 31)
    page.screenshot(os.path.join(shots, "touch-dragged.png"))
    check(newest_line() not in (picked, logged), "a tap on the backpack puts the item down there")
    tap(page, 39, 64)

    # The keyboard button brings up the device's keyboard; its letters rename the first character.
    tap(page, 50, 120)
    tap_at(page, *element_middle(page, "#keyboard"))
    page.wait_for("document.activeElement === tarvoskPage.typing", what="the device keyboard")
    page.send("Input.insertText", text="Jä")
    settle(page)
    page.send("Input.insertText", text="ß")
    settle(page)
    press_key(page, "Enter")
    page.screenshot(os.path.join(shots, "touch-renamed.png"))
    colours = palette(os.path.join(data, "GRAPH", "PALETTE.POF"))
    glyphs = font(os.path.join(root, "src", "platform", "video", "font8x8.cpp"))
    name = [74, 132, 225]  # J, a-umlaut, sharp s in code page 437
    check(page.canvas_rgb(6, 112, 8 * len(name), 8) == text_rgb(glyphs, name, colours[80], colours[56]),
          "'Jäß' from the device keyboard is the first character's name, in code page 437")
    check(not page.errors(), "no errors on the page: %s" % page.errors())


MOVES = {"F": "ArrowUp", "B": "ArrowDown", "L": "ArrowLeft", "R": "ArrowRight"}


def walk(page, moves):
    for move in moves:
        press_key(page, MOVES[move])


def pauses(page, count):
    """A tap on the message log for each "[Taste]" the story stops at."""
    for _ in range(count):
        tap(page, 300, 440)


def victory(page, url):
    """The whole game with taps and the on-screen keys, as the desktop page plays it with keys."""
    into_main_loop(page, url, 915, 412)
    play_route(lambda moves: walk(page, moves), lambda place: tap(page, *middle(place)),
               lambda count: pauses(page, count))
    page.screenshot(os.path.join(shots, "touch-victory.png"))
    tap_at(page, *element_middle(page, ".keys button[data-key=Enter]"))
    page.wait_for("tarvoskPage.ended", what="the end after the victory")
    lines = page.evaluate("tarvoskPage.canvas.textContent").splitlines()
    check(lines[-1:] == ["Punkte: 100/100"], "played to full marks by touch alone: %r" % lines[-2:])


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24]) if head[:8] == b"\x89PNG\r\n\x1a\n" else None


def installed(page, scratch):
    """The manifest and icons; the offline copy after the first visit; a new build at the next start."""
    copy = os.path.join(scratch, "site")
    shutil.copytree(site, copy)
    server = CountingServer(copy)
    try:
        page.send("Emulation.setTouchEmulationEnabled", enabled=False)
        page.viewport(1400, 1100, 1)
        page.open(server.url())
        page.wait_for("tarvoskPage.presents > 0", what="the first picture")
        manifest_url = page.evaluate("document.querySelector('link[rel=manifest]').href")
        manifest = json.loads(open(os.path.join(copy, os.path.basename(manifest_url))).read())
        check(manifest.get("name") == "tarvosk" and manifest.get("start_url") and
              manifest.get("display") in ("fullscreen", "standalone"), "the manifest names the game and its display")
        sizes = {}
        for icon in manifest.get("icons", []):
            sizes[icon["sizes"]] = png_size(os.path.join(copy, icon["src"]))
        check(sizes.get("192x192") == (192, 192) and sizes.get("512x512") == (512, 512),
              "the manifest's icons are there in their sizes: %r" % sizes)
        errors = page.send("Page.getAppManifest").get("errors", [])
        check(not errors, "the browser reads the manifest without errors: %r" % errors)
        page.wait_for("navigator.serviceWorker.controller !== null", timeout=30,
                      what="the service worker to control the page")
        check(True, "the service worker controls the page after the first load")
        page.wait_for("caches.keys().then(function(k){return k.length === 1;})", what="the offline copy")
        first = dict(server.sent)
        for name in os.listdir(copy):
            if name == "sw.js":
                continue
            sent = first.get("/" + name, 0)
            check(sent <= os.path.getsize(os.path.join(copy, name)),
                  "the first visit downloads %s once (%d bytes)" % (name, sent))

        # No server at all: the game starts from the browser's copy and plays to the main screen.
        server.stop()
        page.open(server.url())
        page.wait_for("tarvoskPage.presents > 0", what="the first picture offline")
        for _ in range(3):
            page.key("Enter")
            settle(page)
        page.key("ArrowUp")
        settle(page)
        page.screenshot(os.path.join(shots, "touch-offline.png"))
        check(page.evaluate("tarvoskPage.presents > 3 && !tarvoskPage.ended"), "offline the game starts and plays")

        # A new build with one file changed: the start that finds it fetches it, the next one shows it.
        server.start()
        with open(os.path.join(copy, "touch.js"), "a") as f:
            f.write("window.tarvoskBuild = 2;\n")
        subprocess.run(["cmake", "-DSITE=" + copy,
                        "-DTEMPLATE=" + os.path.join(root, "src", "platform", "web", "sw.js.in"),
                        "-P", os.path.join(root, "src", "platform", "web", "offline-files.cmake")], check=True)
        server.sent.clear()
        page.open(server.url())
        cache = open(os.path.join(copy, "sw.js")).read().split('var Cache = "')[1].split('"')[0]
        page.wait_for("caches.keys().then(function(k){return k.length === 1 && k[0] === %s;})" % json.dumps(cache),
                      timeout=30, what="the new build's copy")
        page.open(server.url())
        page.wait_for("tarvoskPage.presents > 0", what="the first picture of the new build")
        check(page.evaluate("window.tarvoskBuild === 2"), "the next start serves the changed file")
        check(set(server.sent) <= {"/touch.js", "/sw.js"},
              "the new build downloads only what changed: %r" % sorted(server.sent))
    finally:
        try:
            server.stop()
        except Exception:
            pass


def main():
    binary = browser_binary()
    scratch = tempfile.mkdtemp(prefix="tarvosk-touch-")
    server = cdp.StaticServer(site)

    def on_the_phone(page):
        page.language("de-DE")
        portrait_and_landscape(page, server.url())
        playing(page, server.url())
        victory(page, server.url())

    try:
        guarded(binary, shots, "touch-failed.png", failures, on_the_phone)
    finally:
        server.close()
    # The offline copy in a browser of its own, so that the first visit is a first visit.
    try:
        guarded(binary, shots, "touch-install-failed.png", failures, lambda page: installed(page, scratch))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    print("%d failure(s)" % len(failures) if failures else "PASS: the game plays by touch and offline")
    return 1 if failures else 0


sys.exit(main())

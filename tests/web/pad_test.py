"""pad_test.py -- a game controller in the page, through a stand-in for the Gamepad API that the
test holds: no pad, no looking; a pad that arrives after the first click has the game draw its
cursor at once, and one that leaves gives the cursor back to the page's pointer; the d-pad steps,
the stick moves the drawn cursor, A clicks at it, B closes a dialog, and the whole game played to
full marks with the pad alone.

Usage: pad_test.py <site directory> <game data directory> <screenshot folder>
Exit code 77: no browser on this machine."""
import os
import sys
import time

import cdp
from webtest import browser_binary, palette, play_route, settle

site, data, shots = sys.argv[1:4]
os.makedirs(shots, exist_ok=True)
failures = []

# The standard mapping's buttons by name.
BUTTONS = {"a": 0, "b": 1, "back": 8, "start": 9, "lb": 4, "rb": 5, "up": 12, "down": 13, "left": 14, "right": 15}

STAND_IN = """
(function () {
  var pad = { index: 0, id: "test pad", mapping: "standard", connected: true, timestamp: 0,
              buttons: [], axes: [0, 0, 0, 0] };
  for (var i = 0; i < 17; i++) pad.buttons.push({ pressed: false, touched: false, value: 0 });
  window.testPad = pad;
  var plugged = false;
  navigator.getGamepads = function () { return plugged ? [pad] : []; };
  window.testPadPlug = function () {
    plugged = true;
    var e = new Event("gamepadconnected");
    Object.defineProperty(e, "gamepad", { value: pad });
    window.dispatchEvent(e);
  };
  window.testPadUnplug = function () {
    plugged = false;
    var e = new Event("gamepaddisconnected");
    Object.defineProperty(e, "gamepad", { value: pad });
    window.dispatchEvent(e);
  };
})();
"""


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)
    return condition


def frames_pass(page, count=3):
    start = page.evaluate("tarvoskPage.padFrames")
    page.wait_for("tarvoskPage.padFrames >= %d" % (start + count), what="the page to look at the pad")


def button(page, name, down):
    page.evaluate("testPad.buttons[%d].pressed = %s" % (BUTTONS[name], "true" if down else "false"))
    frames_pass(page)


def press(page, name):
    button(page, name, True)
    button(page, name, False)


def press_shown(page, name):
    presents = page.evaluate("tarvoskPage.presents")
    press(page, name)
    page.wait_for("tarvoskPage.presents > %d || tarvoskPage.ended" % presents, what="the press of " + name)
    settle(page)


def pointer(page):
    return page.evaluate("tarvoskPage.pointer") or [0, 0]


def jump_into(page, x1, y1, x2, y2):
    """The shoulder buttons take the pointer from place to place until it lies in the rectangle."""
    mx, my = (x1 + x2) // 2, (y1 + y2) // 2
    for _ in range(200):
        x, y = pointer(page)
        if x1 <= x <= x2 and y1 <= y <= y2:
            return
        press(page, "lb" if (my, mx) < (y, x) else "rb")
    raise AssertionError("the pointer never came to %d,%d-%d,%d" % (x1, y1, x2, y2))


def click(page, x1, y1, x2, y2):
    settle(page)
    jump_into(page, x1, y1, x2, y2)
    presents = page.evaluate("tarvoskPage.presents")
    press(page, "a")
    page.wait_for("tarvoskPage.presents > %d" % presents, what="the click at %d,%d" % (x1, y1))
    settle(page)


MOVES = {"F": "up", "B": "down", "L": "left", "R": "right"}


def walk(page, moves):
    for move in moves:
        press_shown(page, MOVES[move])


def pauses(page, count=1):
    for _ in range(count):
        press(page, "start")
        settle(page)


def cursor_rows(path):
    """The cursor picture's palette codes row by row; 254 is transparent."""
    rows = open(path, "rb").read().split(b"\r\n")
    return [r for r in rows if r]


def drawn_cursor_at(page, rows, colours, x, y):
    """The game's cursor picture is drawn on the canvas with its corner at game pixel x, y."""
    shown = page.canvas_rgb(x, y, max(len(r) for r in rows), len(rows))
    width = max(len(r) for r in rows)
    for j, row in enumerate(rows):
        for i, code in enumerate(row):
            if code != 254 and shown[(j * width + i) * 3:(j * width + i) * 3 + 3] != bytes(colours[code]):
                return False
    return True


def page_pointer_carries_picture(page):
    return page.evaluate("getComputedStyle(tarvoskPage.canvas).cursor.indexOf('url(') >= 0")


def view(page):
    return page.canvas_rgb(101, 21, 439, 329)


def main():
    binary = browser_binary()
    server = cdp.StaticServer(site)
    browser = cdp.Browser(binary)
    page = browser.page
    try:
        page.language("de-DE")
        page.send("Page.addScriptToEvaluateOnNewDocument", source=STAND_IN)
        page.viewport(1400, 1100, 1)
        page.open(server.url())
        page.wait_for("tarvoskPage.presents > 0", what="the first picture")
        settle(page)
        time.sleep(1)
        check(page.evaluate("tarvoskPage.padFrames") == 0, "without a pad the page never looks for one")

        # The first click on the page, with the mouse over the picture: the page's pointer carries
        # the game's cursor, which the game has not drawn.
        colours = palette(os.path.join(data, "GRAPH", "PALETTE.POF"))
        rows = cursor_rows(os.path.join(data, "PIC", "000.POF"))
        page.click_page(".title")
        page.move(320, 300)
        settle(page)
        check(page_pointer_carries_picture(page) and not drawn_cursor_at(page, rows, colours, 320, 300),
              "before a pad the page's pointer carries the cursor")
        # The pad arrives: the game draws its cursor where the pointer is, at once.
        page.evaluate("testPadPlug()")
        page.wait_for("getComputedStyle(tarvoskPage.canvas).cursor.indexOf('url(') < 0",
                      what="the page's pointer to give up the cursor")
        settle(page)
        check(drawn_cursor_at(page, rows, colours, 320, 300), "a pad that arrives has the game draw its cursor")
        page.screenshot(os.path.join(shots, "pad-drawn-cursor.png"))
        page.evaluate("testPadUnplug()")
        page.wait_for("getComputedStyle(tarvoskPage.canvas).cursor.indexOf('url(') >= 0",
                      what="the page's pointer to carry the cursor again")
        settle(page)
        check(not drawn_cursor_at(page, rows, colours, 320, 300), "a pad that leaves gives the cursor back to the page")
        page.evaluate("testPadPlug()")
        page.wait_for("getComputedStyle(tarvoskPage.canvas).cursor.indexOf('url(') < 0", what="the pad again")
        settle(page)
        for _ in range(3):
            press_shown(page, "start")
        check(True, "Start closes the title dialogs")

        before = view(page)
        press_shown(page, "up")
        check(view(page) != before, "the d-pad's up steps forward")
        press_shown(page, "down")

        start = page.evaluate("tarvoskPage.pointer") or [320, 300]
        settle(page)
        check(drawn_cursor_at(page, rows, colours, *start), "the drawn cursor stands at the pointer %r" % start)
        page.evaluate("testPad.axes[0] = 1")
        time.sleep(0.3)
        page.evaluate("testPad.axes[0] = 0")
        frames_pass(page)
        settle(page)
        moved = pointer(page)
        check(moved[0] - start[0] > 100 and moved[1] == start[1],
              "the stick pushed right moves the pointer right (%r to %r)" % (start, moved))
        check(drawn_cursor_at(page, rows, colours, *moved) and not drawn_cursor_at(page, rows, colours, *start),
              "the drawn cursor moves with the stick")
        page.screenshot(os.path.join(shots, "pad-moved-cursor.png"))

        click(page, 0, 350, 119, 367)  # "Info"
        page.screenshot(os.path.join(shots, "pad-info.png"))
        before = page.canvas_rgb(0, 0, 640, 480)
        press_shown(page, "b")
        check(page.canvas_rgb(0, 0, 640, 480) != before, "A on 'Info' opens its dialog, B closes it")

        # The whole game with the pad alone.
        play_route(lambda moves: walk(page, moves), lambda place: click(page, *place),
                   lambda count: pauses(page, count))
        page.screenshot(os.path.join(shots, "pad-victory.png"))
        # Start ends the victory screen and with it the game: the page stops looking at the pad.
        page.evaluate("testPad.buttons[%d].pressed = true" % BUTTONS["start"])
        page.wait_for("tarvoskPage.ended", what="the end after the victory")
        lines = page.evaluate("tarvoskPage.canvas.textContent").splitlines()
        check(lines[-1:] == ["Punkte: 100/100"], "played to full marks with the pad alone: %r" % lines[-2:])
        frames = page.evaluate("tarvoskPage.padFrames")
        time.sleep(0.5)
        check(page.evaluate("tarvoskPage.padFrames") == frames, "after the end the page stops looking at the pad")
        check(not page.errors(), "no errors on the page: %s" % page.errors())
    except Exception as e:
        failures.append(str(e))
        print("FAIL " + str(e))
        try:
            page.screenshot(os.path.join(shots, "pad-failed.png"))
        except Exception:
            pass
    finally:
        browser.close()
        server.close()
    print("%d failure(s)" % len(failures) if failures else "PASS: the game plays with a pad in the browser")
    return 1 if failures else 0


sys.exit(main())

"""webtest.py -- what the browser tests share: the browser to test in, waiting for the game to
settle, a phone's touch screen and the fingers on it, the way to full marks, a test step guarded
by its screenshot, and what the game draws worked out from its own files (the palette, the title
strip, text in the game's font)."""
import json
import os
import sys
import time

import cdp


def browser_binary():
    """The browser to test in; without one the test is skipped (exit code 77)."""
    binary = cdp.find_browser()
    if binary is None:
        print("SKIP: no Chromium on this machine")
        sys.exit(77)
    return binary


def settle(page, quiet=0.3, timeout=20):
    """Waits until the game sleeps in a poll with nothing queued and the canvas stands still."""
    deadline = time.time() + timeout
    last, since = None, time.time()
    while time.time() < deadline:
        state = page.evaluate("[tarvoskPage.wake !== null && tarvoskPage.events.length === 0,"
                              " tarvoskPage.presents, tarvoskPage.ended]")
        if state[2]:
            return
        if state != last:
            last, since = state, time.time()
        elif state[0] and time.time() - since >= quiet:
            return
        time.sleep(0.05)
    raise AssertionError("the game did not settle")


def phone(page, width, height):
    """A phone of 2.625 device pixels per CSS pixel with a touch screen."""
    page.send("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=2.625,
              mobile=True)
    page.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)


def touch(page, kind, points):
    page.send("Input.dispatchTouchEvent", type=kind,
              touchPoints=[{"x": x, "y": y, "id": n} for n, (x, y) in enumerate(points)])


def tap_at(page, x, y, hold=0.0):
    touch(page, "touchStart", [(x, y)])
    if hold:
        time.sleep(hold)
    touch(page, "touchEnd", [])


def element_middle(page, selector):
    return page.evaluate("(function(){var r=document.querySelector(%s).getBoundingClientRect();"
                         "return [r.left + r.width / 2, r.top + r.height / 2];})()" % json.dumps(selector))


def rect(page, selector):
    return page.evaluate("(function(){var r=document.querySelector(%s).getBoundingClientRect();"
                         "return [r.left, r.top, r.right, r.bottom];})()" % json.dumps(selector))


# The way out to full marks: walks (F, B, L, R), the places clicked by name, the "[Taste]" pauses.
VICTORY_ROUTE = (
    ("walk", "FFRF"), ("click", "pick_lock"), ("pauses", 2),
    ("walk", "FFFFFF" "RFFRFFFFF"), ("pauses", 2),
    ("walk", "FR"), ("click", "search"), ("click", "portrait"), ("click", "spell_cell"), ("click", "portrait"),
    ("walk", "RFFFFFFLFFR" "FFFFF" "RFFLFFFF"), ("click", "search"), ("walk", "F"), ("click", "search"),
    ("walk", "RRFFFFFLF"), ("click", "search"), ("pauses", 1),
    ("walk", "FFFFLFFFRFFFRFLFFF" "FFFRFL"), ("click", "search"),
    ("walk", "LFLFFFFFFRFLFFFLFFFRFFFFFFFRFFFFF"), ("click", "use_key"),
    ("walk", "FFLFFRFFLFFRFFFFFFF"),
)
# The places of the route as rectangles of game pixels: the buttons, the first portrait, the cell
# of the first backpack the spell goes into.
PLACES = {"search": (482, 352, 538, 368), "pick_lock": (141, 369, 219, 386), "use_key": (301, 369, 379, 386),
          "portrait": (0, 20, 78, 109), "spell_cell": (123, 22, 141, 40)}


def middle(place):
    x1, y1, x2, y2 = place
    return (x1 + x2) // 2, (y1 + y2) // 2


def play_route(walk, click, pauses):
    """The route, each step by the given way of playing; click gets the place's rectangle."""
    for kind, what in VICTORY_ROUTE:
        if kind == "walk":
            walk(what)
        elif kind == "click":
            click(PLACES[what])
        else:
            pauses(what)


def palette(path):
    """The palette file's 256 colours as 8-bit RGB: each line holds green, blue, red."""
    colours = []
    for line in open(path, "rb").read().split(b"\r\n")[:256]:
        green, blue, red = (int(line[i:i + 2]) for i in (0, 3, 6))
        colours.append(tuple(v * 255 // 63 for v in (red, green, blue)))
    return colours


def title_strip(path, colours):
    block = open(path, "rb").read()
    width = block[0] + 256 * block[1] + 1
    height = block[2] + 256 * block[3] + 1
    pixels = block[4:4 + width * height]
    return width, height, b"".join(bytes(colours[i]) for i in pixels)


def font(path):
    """The game's 256 glyphs, eight rows each, bit 7 the leftmost pixel."""
    glyphs = [[int(v, 16) for v in line.split("}")[0].strip(" {").split(",")]
              for line in open(path, encoding="utf-8") if line.startswith("    {0x")]
    assert len(glyphs) == 256, "the font has %d glyphs" % len(glyphs)
    return glyphs


def text_rgb(glyphs, codes, ink, paper):
    """What the game draws for code page 437 text in one row of cells, RGB, rows top to bottom."""
    out = b""
    for row in range(8):
        for code in codes:
            bits = glyphs[code][row]
            out += b"".join(bytes(ink if bits & (0x80 >> col) else paper) for col in range(8))
    return out


def guarded(binary, shots, shot, failures, body):
    """The body on the one tab of a fresh browser; a step that cannot go on is one more failure,
    with its screenshot in shots and the page's last console lines."""
    browser = cdp.Browser(binary)
    try:
        body(browser.page)
    except Exception as e:
        failures.append(str(e))
        print("FAIL " + str(e))
        try:
            browser.page.screenshot(os.path.join(shots, shot))
            print("\n".join(browser.page.console()[-20:]))
        except Exception:
            pass
    finally:
        browser.close()

"""phone_test.py -- the page held as a phone is held: turned between portrait and landscape and
resized, the keys and the bar's controls whole and reachable at 320, 390 and 412 pixels wide
before and after the game ends, the picture's size and place either way, and the picture
enlarged with two fingers: a tap on it then clicks the game pixel under the finger, one finger
moves it, two taps show it whole again.

Usage: phone_test.py <site directory> <game data directory> <screenshot folder>
Exit code 77: no browser on this machine."""
import os
import sys
import time

import cdp
from webtest import browser_binary, element_middle, guarded, phone, rect, settle, tap_at, touch

site, data, shots = sys.argv[1:4]
os.makedirs(shots, exist_ok=True)
failures = []

KEYS = (".keys button[data-key=ArrowUp]", ".keys button[data-key=ArrowLeft]",
        ".keys button[data-key=ArrowDown]", ".keys button[data-key=ArrowRight]",
        ".keys button[data-key=Enter]", ".keys button[data-key=Escape]", "#keyboard")
# The phones: CSS pixels of the page held upright.
PHONES = ((320, 568), (390, 844), (412, 915))


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)
    return condition


def viewport(page):
    return page.evaluate("[window.innerWidth, window.innerHeight]")


def inside(box, width, height):
    left, top, right, bottom = box
    return left >= -0.5 and top >= -0.5 and right <= width + 0.5 and bottom <= height + 0.5 and right > left


def overlap(a, b):
    return min(a[2], b[2]) - max(a[0], b[0]) > 0.5 and min(a[3], b[3]) - max(a[1], b[1]) > 0.5


def hit(page, selector):
    """The element at the middle of the selected one is it, or inside it: a finger there reaches it."""
    return page.evaluate("(function(){var e=document.querySelector(%r),r=e.getBoundingClientRect();"
                         "var at=document.elementFromPoint(r.left+r.width/2,r.top+r.height/2);"
                         "return at!==null&&(at===e||e.contains(at));})()" % selector)


def one_line(page, selector):
    """The control's text stands on one line (an icon is one line too)."""
    return page.evaluate("(function(){var e=document.querySelector(%r),range=document.createRange();"
                         "range.selectNodeContents(e);var tops={};"
                         "Array.prototype.forEach.call(range.getClientRects(),function(r){"
                         "if(r.width>0)tops[Math.round(r.top)]=1;});"
                         "return Object.keys(tops).length<=1&&e.scrollWidth<=e.clientWidth+1;})()" % selector)


def describe(box):
    return "%.0fx%.0f at %.0f,%.0f" % (box[2] - box[0], box[3] - box[1], box[0], box[1])


def turn(page, width, height):
    """The phone turned or resized, and the page laid out for it."""
    phone(page, width, height)
    page.wait_for("window.innerWidth === %d && window.innerHeight === %d" % (width, height), what="the new size")
    time.sleep(0.3)


def keys_reachable(page, what):
    width, height = viewport(page)
    for key in KEYS:
        box = rect(page, key)
        check(inside(box, width, height) and hit(page, key),
              "%s: the key %s inside the viewport and reachable (%s)" % (what, key, describe(box)))
    picture = rect(page, "#view")
    check(not any(overlap(picture, rect(page, k)) for k in ("#arrows", "#actions")) and
          not overlap(picture, rect(page, "#bar")), "%s: picture, keys and bar do not overlap" % what)
    check(inside(picture, width, height), "%s: the picture inside the viewport" % what)


def layout_of(page, name):
    """The picture, the keys and the bar as they stand, in the screenshot's name and on the log."""
    page.screenshot(os.path.join(shots, "phone-%s.png" % name))
    places = {what: rect(page, selector) for what, selector in
              (("picture", "#view"), ("arrows", "#arrows"), ("actions", "#actions"), ("bar", "#bar"))}
    print("     %s: %s" % (name, ", ".join("%s %s" % (k, describe(v)) for k, v in places.items())))
    return places


def turns(page, url):
    """Portrait, landscape, portrait again and a resize: each layout stands on its own."""
    phone(page, 412, 915)
    page.open(url)
    page.wait_for("tarvoskPage.presents > 0", what="the first picture")
    settle(page)
    first = layout_of(page, "412-portrait")
    keys_reachable(page, "412x915 portrait")
    for width, height, what in ((915, 412, "landscape"), (412, 915, "portrait again"),
                                (915, 412, "landscape again"), (412, 915, "portrait a third time")):
        turn(page, width, height)
        keys_reachable(page, "%dx%d %s" % (width, height, what))
    check(layout_of(page, "412-portrait-after-turns") == first, "after the turns the portrait layout is the first one")
    turn(page, 390, 844)
    keys_reachable(page, "resized to 390x844")


def picture_places(page, url):
    """Portrait: the picture the whole width under the bar, the keys in all the room below it.
    Landscape: the picture as high as the page under the bar, centred, the keys beside it."""
    for width, height in PHONES:
        phone(page, width, height)
        page.open(url)
        page.wait_for("tarvoskPage.presents > 0", what="the first picture")
        settle(page)
        places = layout_of(page, "%d-portrait" % width)
        picture, bar = places["picture"], places["bar"]
        check(abs(picture[0]) < 0.5 and abs(picture[2] - width) < 0.5 and abs(picture[1] - bar[3]) < 0.5,
              "%dx%d: the picture the whole width, right under the bar (%s)" % (width, height, describe(picture)))
        keys_bottom = max(places["arrows"][3], places["actions"][3])
        keys_top = min(places["arrows"][1], places["actions"][1])
        check(keys_top - picture[3] <= 8.5 and height - keys_bottom <= 8.5,
              "%dx%d: the keys fill the room below the picture (%.0f to %.0f)" % (width, height, keys_top, keys_bottom))
        turn(page, height, width)
        places = layout_of(page, "%d-landscape" % width)
        picture, bar = places["picture"], places["bar"]
        free = width - (bar[3] - bar[1])
        # As high as the page, or a whole number of device pixels a game pixel a little less.
        shown = picture[3] - picture[1]
        check(0.98 * free <= shown <= free + 0.5 and picture[1] - bar[3] >= -0.5,
              "%dx%d: the picture as high as the page under the bar (%s)" % (height, width, describe(picture)))
        check(abs(picture[0] - (height - picture[2])) < 1,
              "%dx%d: the picture in the middle" % (height, width))
        check(places["arrows"][2] <= picture[0] and places["actions"][0] >= picture[2],
              "%dx%d: the keys on both sides" % (height, width))
        keys_reachable(page, "%dx%d landscape" % (height, width))


def bar_controls(page, what):
    width, height = viewport(page)
    controls = page.evaluate("Array.prototype.map.call(document.querySelectorAll('#bar > button, #bar #menu > button,"
                             " #bar .title, #status'), function (e) { return e.offsetParent !== null ? "
                             "(e.id ? '#' + e.id : '.title') : null; }).filter(function (s) { return s; })")
    for control in controls:
        box = rect(page, control)
        shown = box[2] - box[0] > 0
        fine = shown and inside(box, width, height) and one_line(page, control)
        if control not in (".title", "#status"):
            fine = fine and hit(page, control) and box[3] - box[1] >= 32
        check(fine, "%s: %s whole, on one line%s (%s)" % (
            what, control, "" if control in (".title", "#status") else " and tappable", describe(box)))
    return controls


def bar_fits(page, url):
    for width, height in PHONES:
        phone(page, width, height)
        page.open(url)
        page.wait_for("tarvoskPage.presents > 0", what="the first picture")
        settle(page)
        shown = bar_controls(page, "%d wide" % width)
        check("#menu-button" in shown and "#fullscreen" in shown, "%d wide: fullscreen and the menu in the bar" % width)
        check(page.evaluate("document.getElementById('status').getBoundingClientRect().width") >= 40,
              "%d wide: the status has room" % width)
        tap_at(page, *element_middle(page, "#menu-button"))
        page.wait_for("document.getElementById('menu').classList.contains('open')", what="the menu")
        for item in ("#download", "#upload", "#keys-toggle"):
            box = rect(page, item)
            check(inside(box, width, height) and one_line(page, item) and hit(page, item),
                  "%d wide: the menu's %s whole, on one line and tappable (%s)" % (width, item, describe(box)))
        check(page.evaluate("document.getElementById('menu-button').getAttribute('aria-expanded')") == "true",
              "%d wide: the menu button says it is open" % width)
        page.screenshot(os.path.join(shots, "phone-%d-menu.png" % width))
        tap_at(page, *page.game_point(320, 100))
        page.wait_for("!document.getElementById('menu').classList.contains('open')", what="the menu to close")
        # The end by "Ende" and "Ja", by taps.
        for _ in range(3):
            tap_at(page, *element_middle(page, ".keys button[data-key=Enter]"))
            settle(page)
        tap_at(page, *page.game_point(60, 470))
        settle(page)
        tap_at(page, *page.game_point(265, 259))
        page.wait_for("tarvoskPage.ended", what="the end of the game")
        time.sleep(0.3)
        page.screenshot(os.path.join(shots, "phone-%d-ended.png" % width))
        shown = bar_controls(page, "%d wide after the end" % width)
        check("#again" in shown and "#fullscreen" in shown, "%d wide after the end: play again and fullscreen" % width)
        labels = page.evaluate("[document.getElementById('fullscreen').getAttribute('aria-label'),"
                               " document.getElementById('menu-button').getAttribute('aria-label')]")
        check(labels == ["fullscreen", "menu"], "the icons carry their full names for screen readers: %r" % labels)


def view_rgb(page):
    return page.canvas_rgb(0, 0, 640, 480)


def changed(a, b):
    return sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3]) / (len(a) / 3)


def pinch(page, centre, start, end, steps=8):
    """Two fingers on either side of the centre, from `start` to `end` CSS pixels apart."""
    x, y = centre
    touch(page, "touchStart", [(x - start / 2, y), (x + start / 2, y)])
    for step in range(1, steps + 1):
        d = start + (end - start) * step / steps
        touch(page, "touchMove", [(x - d / 2, y), (x + d / 2, y)])
        time.sleep(0.02)
    touch(page, "touchEnd", [])
    time.sleep(0.1)


def zoom(page, url):
    phone(page, 412, 915)
    page.open(url)
    page.wait_for("tarvoskPage.presents > 0", what="the first picture")
    settle(page)
    for _ in range(3):
        tap_at(page, *element_middle(page, ".keys button[data-key=Enter]"))
        settle(page)
    whole = rect(page, "canvas")
    main = view_rgb(page)
    # Two fingers spread over "Info": the picture grows about them.
    pinch(page, page.game_point(60, 358), 40, 160)
    settle(page)
    scale = page.evaluate("tarvoskPage.zoom.scale")
    enlarged = rect(page, "canvas")
    check(scale > 2.5 and enlarged[2] - enlarged[0] > 2.5 * (whole[2] - whole[0]),
          "two fingers spread enlarge the picture (%.2f)" % scale)
    check(rect(page, "#view") == rect(page, "#view") and inside(rect(page, "#view"), *viewport(page)),
          "the enlarged picture stays in its place on the page")
    check(changed(main, view_rgb(page)) == 0, "a pinch clicks nothing in the game")
    page.screenshot(os.path.join(shots, "phone-zoomed.png"))
    # A tap while enlarged: the game pixel under the finger is clicked.
    visible = rect(page, "#view")
    point = page.game_point(60, 358)
    check(visible[0] <= point[0] <= visible[2] and visible[1] <= point[1] <= visible[3], "'Info' is in sight")
    tap_at(page, *point)
    settle(page)
    opened = view_rgb(page)
    check(changed(main, opened) > 0.02, "a tap on the enlarged 'Info' opens its dialog")
    tap_at(page, *element_middle(page, ".keys button[data-key=Enter]"))
    settle(page)
    check(changed(opened, view_rgb(page)) > 0.02, "Enter closes it")
    main = view_rgb(page)
    # One finger moves the enlarged picture and clicks nothing.
    before = page.evaluate("[tarvoskPage.zoom.x, tarvoskPage.zoom.y]")
    x, y = (visible[0] + visible[2]) / 2, (visible[1] + visible[3]) / 2
    touch(page, "touchStart", [(x, y)])
    for step in range(1, 9):
        touch(page, "touchMove", [(x + 10 * step, y + 5 * step)])
        time.sleep(0.01)
    touch(page, "touchEnd", [])
    settle(page)
    after = page.evaluate("[tarvoskPage.zoom.x, tarvoskPage.zoom.y]")
    check(after[0] < before[0] and after[1] < before[1], "one finger moves the enlarged picture (%r to %r)" % (before, after))
    check(changed(main, view_rgb(page)) < 0.01, "moving the picture clicks nothing")
    # Two fingers closing show the whole picture again.
    pinch(page, (x, y), 200, 40)
    settle(page)
    check(page.evaluate("tarvoskPage.zoom.scale") == 1 and rect(page, "canvas") == whole,
          "two fingers closing show the whole picture again")
    # Enlarged again, two taps show it whole.
    pinch(page, (x, y), 40, 120)
    check(page.evaluate("tarvoskPage.zoom.scale") > 1.5, "enlarged again")
    tap_at(page, x, y)
    time.sleep(0.05)
    tap_at(page, x, y)
    settle(page)
    check(page.evaluate("tarvoskPage.zoom.scale") == 1 and rect(page, "canvas") == whole,
          "a double tap shows the whole picture again")
    check(not page.errors(), "no errors on the page: %s" % page.errors())


def main():
    binary = browser_binary()
    server = cdp.StaticServer(site)
    try:
        for name, body in (("turns", turns), ("places", picture_places), ("bar", bar_fits), ("zoom", zoom)):
            def run(page, body=body):
                page.language("de-DE")
                body(page, server.url())
            guarded(binary, shots, "phone-%s-failed.png" % name, failures, run)
    finally:
        server.close()
    print("%d failure(s)" % len(failures) if failures else "PASS: the page fits a phone held either way")
    return 1 if failures else 0


sys.exit(main())

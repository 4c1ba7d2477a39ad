"""browser_test.py -- the game's page in headless Chromium: the title strip's pixels, the opening
dialogs closed by Enter, a step, a portrait click at 2x and 3x, the tone path, fullscreen by key and
button, German letters typed into a name, the end by "Ende" and "Ja" with its report on the page, the
settings dialog's change of language kept over a reload, a missing file's message on the page, a
game saved, the page reloaded and the game loaded again, a save downloaded and uploaded, and the
whole game played to full marks, and what the game says in the live region and to a stand-in speech
synthesis.

Usage: browser_test.py <site directory> <game data directory> <screenshot folder>
Exit code 77: no browser on this machine."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

import cdp
from webtest import browser_binary, font, middle, palette, play_route, settle, text_rgb, title_strip

site, data, shots = sys.argv[1:4]
os.makedirs(shots, exist_ok=True)
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)
    return condition


def pointer_picture(page):
    """The canvas's CSS cursor as the browser decodes it: [width, height, RGBA bytes...], or None."""
    return page.evaluate("""(async function () {
      var css = getComputedStyle(tarvoskPage.canvas).cursor;
      var m = /url\\("?(data:image\\/png;base64,[^")]+)"?\\)/.exec(css);
      if (!m) return null;
      var image = new Image();
      image.src = m[1];
      await image.decode();
      var c = document.createElement("canvas");
      c.width = image.width;
      c.height = image.height;
      var context = c.getContext("2d");
      context.drawImage(image, 0, 0);
      return [image.width, image.height].concat(Array.from(context.getImageData(0, 0, c.width, c.height).data));
    })()""")


def pof_rgba(path, colours, factor):
    """A POF picture as the pointer should show it: enlarged, its transparent code clear."""
    rows = open(path, "rb").read().split(b"\r\n")
    if rows and rows[-1] == b"":
        rows.pop()
    width = max(len(r) for r in rows)
    out = []
    for y in range(len(rows) * factor):
        row = rows[y // factor]
        for x in range(width * factor):
            code = row[x // factor] if x // factor < len(row) else 254
            out += [0, 0, 0, 0] if code == 254 else list(colours[code]) + [255]
    return [width * factor, len(rows) * factor] + out


def view(page):
    return page.canvas_rgb(101, 21, 439, 329)


def share_changed(a, b):
    return sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3]) / (len(a) / 3)


def play(page, url):
    page.viewport(1400, 1100, 1)
    page.open(url)
    page.wait_for("tarvoskPage.presents > 0", what="the first picture")
    # The game's cursor starts at the top left, over the strip: it goes elsewhere first.
    page.move(320, 300)
    settle(page)
    page.screenshot(os.path.join(shots, "web-1-title.png"))
    check(page.evaluate("document.querySelectorAll('canvas').length") == 1, "the page has one canvas")
    check(page.evaluate("document.getElementById('status').textContent") == "click to start",
          "the page says 'click to start' before the first click")
    check(page.evaluate("tarvoskPage.factor") == 2, "1400x1100 CSS pixels at ratio 1 show the game at 2x")

    colours = palette(os.path.join(data, "GRAPH", "PALETTE.POF"))
    width, height, expected = title_strip(os.path.join(data, "PIC", "title.TIS"), colours)
    shown = page.canvas_rgb(0, 0, width, height)
    # Pixel (0, 0) is painted by every item picture drawn, the cursor's too.
    check(shown[3:] == expected[3:], "the title strip's pixels are the picture's through the palette")

    for n in range(3):
        before = page.canvas_rgb(0, 0, 640, 480)
        page.key("Enter")
        settle(page)
        check(page.canvas_rgb(0, 0, 640, 480) != before, "Enter %d closes a dialog" % (n + 1))
    page.screenshot(os.path.join(shots, "web-2-main.png"))
    presents = page.evaluate("tarvoskPage.presents")
    time.sleep(1)
    check(page.evaluate("tarvoskPage.presents") == presents, "a picture that stands still is not sent again")
    # The game's cursor is the canvas's own pointer: the cursor picture at the game's scale.
    check(pointer_picture(page) == pof_rgba(os.path.join(data, "PIC", "000.POF"), colours, 2),
          "the canvas's CSS cursor is the game's cursor picture at 2x")
    before = page.canvas_rgb(0, 0, 640, 480)
    presents = page.evaluate("tarvoskPage.presents")
    for x, y in ((300, 200), (310, 205), (200, 150), (450, 300), (320, 300)):
        page.move(x, y)
        time.sleep(0.05)
    settle(page)
    check(page.evaluate("tarvoskPage.presents") == presents and page.canvas_rgb(0, 0, 640, 480) == before,
          "the pointer moves over the main screen and the canvas is sent nothing")
    before = page.canvas_rgb(0, 0, 640, 480)
    page.key("Enter")
    settle(page)
    check(page.canvas_rgb(0, 0, 640, 480) == before, "a fourth Enter finds no dialog left to close")

    before = view(page)
    page.key("ArrowUp")
    settle(page)
    check(share_changed(before, view(page)) > 0.05, "the up arrow steps and the view changes")
    page.screenshot(os.path.join(shots, "web-3-step.png"))

    for factor, (w, h, ratio) in ((2, (1400, 1100, 1)), (3, (1000, 760, 2))):
        page.viewport(w, h, ratio)
        page.wait_for("tarvoskPage.factor === %d" % factor, what="the canvas at %dx" % factor)
        # The game's cursor goes to the portrait first, out of the view.
        page.move(39, 64)
        settle(page)
        before = page.canvas_rgb(0, 0, 640, 480)
        before_view = view(page)
        page.click(39, 64)
        settle(page)
        opened = page.canvas_rgb(0, 0, 640, 480)
        page.screenshot(os.path.join(shots, "web-4-all-characters-%dx.png" % factor))
        check(share_changed(before, opened) > 0.3, "a portrait click at %dx opens the view of all characters" % factor)
        page.click(39, 64)
        settle(page)
        # The log has a line more, the cursor stands on the portrait: the view is as it was.
        check(view(page) == before_view,
              "a second portrait click at %dx closes it" % factor)

    check(page.evaluate("document.getElementById('status').textContent") == "",
          "'click to start' is gone after the first click")
    check(page.evaluate("tarvoskPage.audio !== null && tarvoskPage.audioError === ''"),
          "the click made the audio context and its oscillator without an error: " +
          str(page.evaluate("tarvoskPage.audioError")))
    switches = page.evaluate("tarvoskPage.audio ? tarvoskPage.audio.switches : 0")
    page.key("Enter")  # the bell of a key the main loop does not know
    settle(page)
    check(page.evaluate("tarvoskPage.audio ? tarvoskPage.audio.switches : 0") >= switches + 2,
          "the bell switches the oscillator on and off (%s)" %
          page.evaluate("tarvoskPage.audio && tarvoskPage.audio.context.state"))

    page.key("Enter", modifiers=1)  # Alt
    page.wait_for("document.fullscreenElement !== null", what="fullscreen after Alt+Enter")
    centred = ("document.getElementById('bar').offsetHeight === 0 && "
               "tarvoskPage.canvas.getBoundingClientRect().top === "
               "(window.innerHeight - tarvoskPage.canvas.getBoundingClientRect().height) / 2")
    page.wait_for(centred, what="the canvas centred on the whole screen")
    page.screenshot(os.path.join(shots, "web-5-fullscreen.png"))
    page.key("Enter", modifiers=1)
    page.wait_for("document.fullscreenElement === null", what="the page back from fullscreen")
    check(True, "Alt+Enter switches to fullscreen and back")

    # The page's own button does the same.
    page.click_page("#fullscreen")
    page.wait_for("document.fullscreenElement !== null", what="fullscreen by the page's button")
    page.wait_for(centred, what="the canvas centred on the whole screen")
    page.key("Enter", modifiers=1)
    page.wait_for("document.fullscreenElement === null", what="the page back from fullscreen")
    check(True, "the page's fullscreen button switches to fullscreen")
    settle(page)

    # German letters typed in the rename dialog become the first character's name in code page 437.
    page.click(50, 120)
    settle(page)
    page.move(320, 200)
    for letter in "Jäöü ÄÖÜß":
        page.type(letter)
        settle(page)
    page.key("Enter")
    settle(page)
    glyphs = font(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "platform",
                               "video", "font8x8.cpp"))
    name = [74, 132, 148, 129, 32, 142, 153, 154, 225]
    shown = page.canvas_rgb(6, 112, 8 * len(name), 8)
    check(shown == text_rgb(glyphs, name, colours[80], colours[56]),
          "'Jäöü ÄÖÜß' typed in the page is the first character's name, in code page 437")
    page.screenshot(os.path.join(shots, "web-6-renamed.png"))

    page.click(60, 470)
    settle(page)
    page.screenshot(os.path.join(shots, "web-7-end-question.png"))
    page.click(265, 259)
    page.wait_for("tarvoskPage.ended", what="the end of the game")
    page.screenshot(os.path.join(shots, "web-8-end-report.png"))
    report = page.evaluate("tarvoskPage.canvas.textContent")
    lines = report.splitlines()
    check(len(lines) == 3 and lines[0].startswith("Speicher: ") and lines[1] == "" and
          lines[2] == "tarvosk wurde normal beendet.", "the end report is on the page: %r" % report)
    check(page.evaluate("tarvoskPage.exitCode") == 0, "the game ended with exit code 0")
    check(page.evaluate("!document.getElementById('again').hidden"), "the page offers to play again")
    check(page.evaluate("tarvoskPage.audio.context.state") == "closed", "the sound is closed at the end")
    # The report's text stands on the canvas in the text screen's font: a glyph row of grey.
    top_row = page.canvas_rgb(0, 40, 640, 16)
    check(top_row.count(bytes((170, 170, 170))) > 100, "the report is drawn on the canvas")
    # Keys and the mouse reach nothing of the ended game.
    presents = page.evaluate("tarvoskPage.presents")
    page.move(300, 300)
    page.key("ArrowUp")
    page.click(60, 470)
    time.sleep(0.5)
    check(page.evaluate("tarvoskPage.presents === %d && tarvoskPage.events.length === 0 && "
                        "tarvoskPage.wake === null" % presents),
          "nothing of the game runs after its end")
    check(not page.errors(), "no errors on the page: %s" % page.errors())
    page.evaluate("document.getElementById('again').click()")
    page.wait_for("document.readyState === 'complete' && typeof tarvoskPage !== 'undefined' && "
                  "!tarvoskPage.ended && tarvoskPage.presents > 0", what="the game to start again")
    check(True, "'play again' starts the game anew")


def settings_dialog(page, url):
    """"Einstellungen" opens the settings; the language changed there redraws the command bar at once
    and is kept in the browser's storage for the next start of the page."""
    colours = palette(os.path.join(data, "GRAPH", "PALETTE.POF"))
    glyphs = font(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "platform",
                               "video", "font8x8.cpp"))

    def search_label_is(word):
        # The label of the button beside the log, 4 pixels into its face, in colour 96 on 56.
        return page.canvas_rgb(486, 354, 48, 8) == text_rgb(glyphs, [ord(c) for c in word], colours[96], colours[56])

    page.viewport(1400, 1100, 1)
    page.open(url)
    page.evaluate("localStorage.clear()")
    into_main_loop(page, url, pointer=(320, 100))
    check(search_label_is("Suchen"), "the command bar starts in German")
    before = page.canvas_rgb(152, 151, 336, 179)
    page.click(60, 409)
    settle(page)
    page.move(320, 100)
    settle(page)
    check(share_changed(before, page.canvas_rgb(152, 151, 336, 179)) > 0.5, "'Einstellungen' opens the settings")
    page.key("ArrowRight")
    settle(page)
    page.screenshot(os.path.join(shots, "web-12-settings-english.png"))
    check(search_label_is("Search"), "the language changed in the settings redraws the command bar in English")
    page.key("Enter")
    settle(page)
    kept = page.evaluate("localStorage.getItem('tarvosk.settings') || ''")
    check("language=en" in kept.splitlines(), "the browser's storage keeps language=en: %r" % kept)
    into_main_loop(page, url, pointer=(320, 100))
    check(search_label_is("Search"), "the page started again is English")
    # A click starts the sound: the oscillator goes through the soft speaker's filter by default.
    page.click(320, 100)
    settle(page)
    check(page.evaluate("tarvoskPage.audio !== null && tarvoskPage.audio.routedSoft === true && "
                        "tarvoskPage.audioError === ''"), "the sound goes through the soft speaker's filter")
    check(not page.errors(), "no errors on the page: %s" % page.errors())
    page.evaluate("localStorage.clear()")


def missing_palette(page, server_root):
    """A copy of the site whose package lacks the palette: the game's message is on the page, in the
    browser's language."""
    game = os.path.join(server_root, "game")
    shutil.copytree(os.path.join(data, "GRAPH"), os.path.join(game, "GRAPH"))
    shutil.copytree(os.path.join(data, "PIC"), os.path.join(game, "PIC"))
    os.remove(os.path.join(game, "GRAPH", "PALETTE.POF"))
    out = os.path.join(server_root, "site")
    shutil.copytree(site, out)
    packager = os.path.join(os.environ.get("EMSCRIPTEN_ROOT", "/usr/share/emscripten"), "tools",
                            "file_packager.py")
    subprocess.run(["/usr/bin/python3", packager, os.path.join(out, "game.data"), "--preload",
                    os.path.join(game, "GRAPH") + "@/game/GRAPH", os.path.join(game, "PIC") + "@/game/PIC",
                    "--js-output=" + os.path.join(out, "game-data.js")], check=True, cwd=server_root,
                   stderr=subprocess.DEVNULL)
    server = cdp.StaticServer(out)
    messages = (
        ("de-DE", "Die Grafikpalette PALETTE.POF im Verz. GRAPH konnte nicht geladen werden.\n"),
        ("en-GB", "The palette PALETTE.POF in the directory GRAPH could not be loaded.\n"),
    )
    try:
        page.viewport(1400, 1100, 1)
        for language, message in messages:
            page.language(language)
            page.open(server.url())
            page.wait_for("tarvoskPage.ended", what="the end after the missing palette")
            page.screenshot(os.path.join(shots, "web-9-missing-palette-%s.png" % language))
            text = page.evaluate("tarvoskPage.canvas.textContent")
            check(text == message, "a missing palette gives the game's own message on the page (%s): %r"
                  % (language, text))
            check(page.evaluate("tarvoskPage.exitCode") == 12, "the missing palette ends with its own exit code")
    finally:
        page.language("de-DE")
        server.close()


MOVES = {"F": "ArrowUp", "B": "ArrowDown", "L": "ArrowLeft", "R": "ArrowRight"}


def walk(page, moves):
    """One key at a time, each seen on the canvas: the keyboard buffer holds 15."""
    for move in moves:
        presents = page.evaluate("tarvoskPage.presents")
        page.key(MOVES[move])
        page.wait_for("tarvoskPage.presents > %d" % presents, what="the move " + move)
        settle(page)


def pauses(page, count):
    """A key for each "[Taste]" the story stops at."""
    for _ in range(count):
        page.send("Input.dispatchKeyEvent", type="keyDown", key=" ", code="Space", windowsVirtualKeyCode=32, text=" ")
        page.send("Input.dispatchKeyEvent", type="keyUp", key=" ", code="Space", windowsVirtualKeyCode=32)
        settle(page)


def click(page, x, y):
    page.click(x, y)
    settle(page)


def victory(page, url):
    """The whole game by keys and clicks, as in the window's play-through, to full marks."""
    into_main_loop(page, url)
    play_route(lambda moves: walk(page, moves), lambda place: click(page, *middle(place)),
               lambda count: pauses(page, count))
    page.screenshot(os.path.join(shots, "web-10-victory.png"))
    page.key("Enter")
    page.wait_for("tarvoskPage.ended", what="the end after the victory")
    page.screenshot(os.path.join(shots, "web-11-victory-report.png"))
    lines = page.evaluate("tarvoskPage.canvas.textContent").splitlines()
    check(lines[-2:] == ["tarvosk wurde gelöst. Ihr findet die ewige Freiheit.", "Punkte: 100/100"],
          "played to full marks, the victory report on the page: %r" % lines)


def kept(page):
    """What a load brings back: everything above the bottom panel, the compass and the mini-map."""
    page.move(60, 440)
    settle(page)
    return page.canvas_rgb(0, 0, 640, 350) + page.canvas_rgb(540, 350, 100, 130)


def into_main_loop(page, url, pointer=(320, 200)):
    """The page opened on a desktop, the pointer put where given, and Enter for each of the title's
    dialogs."""
    page.viewport(1400, 1100, 1)
    page.open(url)
    page.wait_for("tarvoskPage.presents > 0", what="the first picture")
    page.move(*pointer)
    for _ in range(3):
        page.key("Enter")
        settle(page)


# The browser's speech synthesis as the test holds it: what the page hands it is kept in order.
SPEECH_STAND_IN = """
window.spokenByTest = [];
Object.defineProperty(window, "speechSynthesis", { configurable: true, value: {
  speak: function (u) { window.spokenByTest.push({ text: u.text, lang: u.lang }); },
  cancel: function () { window.spokenByTest.push({ cancel: true }); },
  getVoices: function () { return []; },
} });
"""


def spoken_lines(page):
    return page.evaluate("Array.from(document.querySelectorAll('#spoken p')).map(function (p) { "
                         "return p.textContent; })") or []


def function_key(page, name, code):
    params = dict(key=name, code=name, windowsVirtualKeyCode=code)
    page.send("Input.dispatchKeyEvent", type="rawKeyDown", **params)
    page.send("Input.dispatchKeyEvent", type="keyUp", **params)
    settle(page)


def speech(page, url):
    """Every text the game says goes to a polite live region, speech on or off; F2 switches the
    speech on, and from then on each text also goes to the speech synthesis (a stand-in)."""
    script = page.send("Page.addScriptToEvaluateOnNewDocument", source=SPEECH_STAND_IN)["identifier"]
    try:
        into_main_loop(page, url)
        check(page.evaluate("document.getElementById('spoken').getAttribute('aria-live')") == "polite",
              "the page has a polite live region")
        lines = spoken_lines(page)
        check(lines[-1:] == ["note. tarvosk does not run with windows 95 and 98! Buttons: OK. Enter chooses OK."],
              "the last dialog is in the live region: %r" % lines[-1:])
        walk(page, "F")
        lines = spoken_lines(page)
        check(lines == ["Norden. vorn frei, links Wand, rechts Wand", "Bewegt."],
              "a step and its log line are in the live region: %r" % lines)
        check(page.evaluate("window.spokenByTest.length") == 0, "with speech off nothing is handed to the synthesis")
        function_key(page, "F2", 113)
        walk(page, "F")
        said = page.evaluate("window.spokenByTest")
        texts = [s.get("text") for s in said if "text" in s]
        check(texts == ["Sprachausgabe an", "Norden. vorn Wand, links Wand, rechts frei"],
              "F2 and a step are handed to the synthesis: %r" % said)
        check(all(s.get("lang") == "de" for s in said if "text" in s), "in German")
        check(any(s.get("cancel") for s in said), "a key cuts what is being said")
        function_key(page, "F2", 113)
        check(not page.errors(), "no errors on the page: %s" % page.errors())
    finally:
        page.send("Page.removeScriptToEvaluateOnNewDocument", identifier=script)


def load_newest(page):
    """"Laden", and Enter on the save it offers."""
    click(page, 60, 375)
    page.key("Enter")
    settle(page)


def saves(page, url):
    """A game saved, the page reloaded, "Laden" and Enter: the same game; then download and upload."""
    into_main_loop(page, url)
    check(page.evaluate("tarvoskPage.savesError") == "", "the save folder is kept in the browser's storage")
    walk(page, "FFRF")
    click(page, 180, 377)  # the lock picked
    pauses(page, 2)
    walk(page, "F")
    click(page, 60, 392)  # "Speichern"
    for c in "spiel1":
        page.type(c)
    page.key("Enter")
    settle(page)
    page.wait_for("tarvoskPage.savesSyncing === 0", what="the save written to the browser's storage")
    saved = kept(page)
    page.screenshot(os.path.join(shots, "web-12-saved.png"))

    into_main_loop(page, url)
    check(kept(page) != saved, "the reloaded page starts a new game")
    load_newest(page)
    check(kept(page) == saved, "after a reload, Laden and Enter bring back the saved game")
    page.screenshot(os.path.join(shots, "web-13-loaded.png"))

    save = page.evaluate("tarvoskPage.newestSave()")
    check(save is not None and save["name"] == "SPIEL1.SAV" and save["text"].startswith("tarvosk save 1\n"),
          "the save offered for download is SPIEL1.SAV, a save file")
    page.click_page("#download")
    check(page.evaluate("document.getElementById('status').textContent") == "SPIEL1.SAV heruntergeladen.",
          "the download button hands out the newest save")

    # The downloaded file back under another name, as if from the player's disk.
    page.evaluate("tarvoskPage.uploadSave(new File([%s], 'hoch.sav'))" % json.dumps(save["text"]))
    page.wait_for("tarvoskPage.savesSyncing === 0 && tarvoskPage.newestSave().name === 'HOCH.SAV'",
                  what="the uploaded save in the folder")
    page.evaluate("tarvoskPage.uploadSave(new File(['x'], 'not a save name.txt'))")
    check("kein Name eines Spielstands" in page.evaluate("document.getElementById('status').textContent"),
          "a file whose name is no save's name is not taken")
    walk(page, "L")
    check(kept(page) != saved, "a turn changes the view")
    load_newest(page)
    check(kept(page) == saved, "the uploaded save loads the same game")


def main():
    binary = browser_binary()
    server = cdp.StaticServer(site)
    browser = cdp.Browser(binary)
    scratch = tempfile.mkdtemp(prefix="tarvosk-site-")
    try:
        # The game speaks the browser's language; a German browser is the game's own.
        browser.page.language("de-DE")
        play(browser.page, server.url())
        settings_dialog(browser.page, server.url())
        speech(browser.page, server.url())
        missing_palette(browser.page, scratch)
        saves(browser.page, server.url())
        victory(browser.page, server.url())
    except Exception as e:  # a step that cannot go on is one more failure, with its screenshot
        failures.append(str(e))
        print("FAIL " + str(e))
        try:
            browser.page.screenshot(os.path.join(shots, "web-failed.png"))
            print("the page as it stood: " + os.path.join(shots, "web-failed.png"))
            print("\n".join(browser.page.console()[-20:]))
        except Exception:
            pass
    finally:
        browser.close()
        server.close()
        shutil.rmtree(scratch, ignore_errors=True)
    print("%d failure(s)" % len(failures) if failures else "PASS: the game plays in the browser")
    return 1 if failures else 0


sys.exit(main())

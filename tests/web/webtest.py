"""webtest.py -- what the browser tests share: waiting for the game to settle, and what the game
draws worked out from its own files (the palette, the title strip, text in the game's font)."""
import time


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

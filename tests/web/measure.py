"""measure.py -- the browser version's figures: the built files' sizes raw and gzipped, the page's
idle CPU on the main screen (the renderer process) and the time from a key press to the canvas.

Usage: measure.py <site directory> [idle seconds, default 20]"""
import gzip
import os
import statistics
import sys
import time

import cdp

site = sys.argv[1]
seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 20


def sizes():
    total_raw = total_gz = 0
    for name in sorted(os.listdir(site)):
        data = open(os.path.join(site, name), "rb").read()
        packed = len(gzip.compress(data, 9))
        total_raw += len(data)
        total_gz += packed
        print("%-14s %9d bytes raw %9d gzipped" % (name, len(data), packed))
    print("%-14s %9d bytes raw %9d gzipped" % ("all", total_raw, total_gz))


def settle(page, quiet=0.3):
    last, since = None, time.time()
    while True:
        state = page.evaluate("[tarvoskPage.wake !== null && tarvoskPage.events.length === 0, tarvoskPage.presents]")
        if state != last:
            last, since = state, time.time()
        elif state[0] and time.time() - since >= quiet:
            return
        time.sleep(0.05)


def cpu_ticks(pids):
    total = 0
    for pid in pids:
        try:
            with open("/proc/%d/stat" % pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except OSError:
            pass
    return total


def main():
    sizes()
    server = cdp.StaticServer(site)
    browser = cdp.Browser(cdp.find_browser())
    try:
        page = browser.page
        page.viewport(1400, 1100, 1)
        page.open(server.url())
        page.wait_for("tarvoskPage.presents > 0")
        page.move(300, 420)
        for _ in range(3):
            page.key("Enter")
            settle(page)
        renderers = [pid for pid, cmd in browser.pids().items() if "--type=renderer" in cmd]
        time.sleep(2)
        hz = os.sysconf("SC_CLK_TCK")
        before, start = cpu_ticks(renderers), time.time()
        time.sleep(seconds)
        used = (cpu_ticks(renderers) - before) / hz / (time.time() - start)
        print("idle CPU of the renderer on the main screen: %.2f %% of one core over %d s" % (used * 100, seconds))

        # The pointer moving over the main screen: the CSS cursor follows it, the canvas is sent
        # nothing (the renderer's CPU includes the protocol's own events).
        presents = page.evaluate("tarvoskPage.presents")
        moves = 400
        before, start = cpu_ticks(renderers), time.time()
        for n in range(moves):
            page.move(150 + n % 300, 60 + (n * 7) % 250)
            time.sleep(0.005)
        elapsed = time.time() - start
        used = (cpu_ticks(renderers) - before) / hz / elapsed
        settle(page)
        print("pointer moving over the main screen, %d moves in %.1f s: renderer %.2f %% of one core, %d presents"
              % (moves, elapsed, used * 100, page.evaluate("tarvoskPage.presents") - presents))

        frame = page.evaluate("new Promise(function(done){var t=[];function f(now){t.push(now);"
                              "if(t.length<31)requestAnimationFrame(f);else done((t[30]-t[0])/30);}"
                              "requestAnimationFrame(f);})")
        delays = []
        for n in range(20):
            page.key("ArrowLeft" if n % 2 == 0 else "ArrowRight")
            page.wait_for("tarvoskPage.keyToPresent >= 0")
            delays.append(page.evaluate("tarvoskPage.keyToPresent"))
            settle(page)
        delays.sort()
        print("key press to the canvas (a turn): median %.1f ms, max %.1f ms over %d turns; display frame %.1f ms"
              % (statistics.median(delays), delays[-1], len(delays), frame))
    finally:
        browser.close()
        server.close()


main()

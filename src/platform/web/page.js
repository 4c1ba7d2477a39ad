// page.js -- the page's record that the game's backend talks to, the game's input queue with the
// wait that its polls sleep in, and the canvas the frames are put on. The files of page/ add the
// page's other parts to this record; all of them run before the game.
var tarvoskPage = (function () {
  "use strict";
  var canvas = document.querySelector("canvas");
  var page = {
    Width: 640,
    Height: 480,
    // The kinds of queued events, as the backend reads them (input.cpp).
    EventKey: 1, EventMove: 2, EventPress: 3, EventRelease: 4, EventFocusLost: 5,
    EventPadButton: 6, EventPadAxis: 7, EventPads: 8, EventKeep: 9,
    canvas: canvas,
    context: canvas ? canvas.getContext("2d", { alpha: false }) : null,
    events: [],
    wake: null,
    timer: null,
    ended: false,
    exitCode: null,
    presents: 0,
    lastPresent: 0,
    keyTime: 0,        // when the last key was pressed
    keyToPresent: -1,  // milliseconds from that key to the next present, -1 while none came
  };
  var status = document.getElementById("status");

  // The bar's status line; "" clears it.
  page.say = function (text) {
    if (status) status.textContent = text;
  };

  page.queue = function (event) {
    if (page.ended) return;
    page.events.push(event);
    if (page.wake) {
      var wake = page.wake;
      page.wake = null;
      clearTimeout(page.timer);
      wake();
    }
  };

  page.put = function (pixels, top, rows) {
    var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, page.Width * page.Height * 4),
                              page.Width, page.Height);
    page.context.putImageData(image, 0, 0, 0, top, page.Width, rows);
    page.presents++;
    page.lastPresent = performance.now();
    if (page.keyToPresent < 0 && page.keyTime > 0) page.keyToPresent = page.lastPresent - page.keyTime;
  };

  page.sleep = function (timeout) {
    return new Promise(function (resolve) {
      if (page.events.length > 0) return resolve();
      page.wake = resolve;
      if (timeout >= 0) {
        page.timer = setTimeout(function () {
          page.wake = null;
          resolve();
        }, timeout);
      }
    });
  };

  // Every part's own steps after each layout of the page (layout.js).
  page.fitted = [];
  // Every part's own steps at the end of the program; the page is laid out anew after them.
  page.endings = [];
  // The program has ended: its last screen stays, nothing of it keeps running.
  page.end = function (code, text) {
    page.ended = true;
    page.exitCode = code;
    page.events.length = 0;
    canvas.textContent = text;
    canvas.classList.add("ended");
    page.say("");
    page.endings.forEach(function (ending) { ending(); });
    document.title = "tarvosk";
    if (page.fit) page.fit();
  };
  return page;
})();

// input.js -- the keyboard, the mouse and a finger on the canvas, queued for the game's polls.
(function () {
  "use strict";
  var page = tarvoskPage;
  var canvas = page.canvas;
  var buttonBits = [1, 4, 2];  // the browser's left, middle, right as the mouse driver's bits

  // The game pixel under the pointer, by the canvas's size on the page.
  function pointer(kind, e, detail) {
    var r = canvas.getBoundingClientRect();
    page.queue({
      kind: kind,
      x: Math.floor((e.clientX - r.left) * page.Width / r.width),
      y: Math.floor((e.clientY - r.top) * page.Height / r.height),
      detail: detail,
    });
  }

  function onKey(e) {
    if (page.ended || e.isComposing) return;
    page.startAudio();
    // F11 and F12 stay the browser's own.
    if (e.key === "F11" || e.key === "F12") return;
    // A device keyboard announces its text this way; the text itself comes as input (touch.js).
    if (e.key === "Unidentified" || e.key === "Process" || e.keyCode === 229) return;
    e.preventDefault();
    if (e.key === "Enter" && e.altKey) {
      if (!e.repeat) page.toggleFullscreen();
      return;
    }
    var modifiers = (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) | (e.metaKey ? 8 : 0);
    page.keyTime = e.timeStamp;
    page.keyToPresent = -1;
    page.queue({ kind: page.EventKey, detail: modifiers, key: e.key });
  }

  // A key of the page's own (the on-screen keys, the device keyboard's text).
  page.queueKey = function (name) {
    if (page.ended) return;
    page.startAudio();
    page.queue({ kind: page.EventKey, detail: 0, key: name });
  };

  if (!canvas) return;
  window.addEventListener("keydown", onKey);
  // A mouse as it always was.
  var touching = false;  // a finger or a pen holds the picture: the mouse's events are not its own
  canvas.addEventListener("mousedown", function (e) {
    page.startAudio();
    e.preventDefault();
    pointer(page.EventPress, e, buttonBits[e.button] || 0);
  });
  window.addEventListener("mouseup", function (e) {
    if (!touching) pointer(page.EventRelease, e, buttonBits[e.button] || 0);
  });
  window.addEventListener("mousemove", function (e) {
    if (!touching) pointer(page.EventMove, e, 0);
  });
  page.touch = { mode: "none" };
  // A finger or a pen is the left button only, and nothing a finger does is a right click. A touch
  // waits a moment before it presses: a second finger in that time makes it a pinch, which
  // enlarges the picture instead. A tap is a click at the point touched; a touch that moves is a
  // drag of what it pressed, or, on the enlarged picture, moves the picture; a touch held still
  // presses there, and a drag follows it even on the enlarged picture. Two taps on the enlarged
  // picture show it whole again.
  var Wait = 120;        // milliseconds before a still touch presses
  var Slop = 10;         // CSS pixels a touch may wander and still be a tap
  var TwoTaps = 350;     // milliseconds between the taps of a double tap
  var fingers = {};      // pointer id -> its place
  var first = null;      // the touch that may press: {id, x, y, timer}
  var mode = "none";     // "waiting", "pressed", "panning", "pinching"
  var pinch = null;      // {distance, scale}
  var lastTap = null;    // {time, x, y}: the tap before, while the picture is enlarged

  function count() {
    return Object.keys(fingers).length;
  }
  function setMode(next) {
    mode = next;
    page.touch.mode = next;
    touching = next !== "none";
  }
  function press() {
    clearTimeout(first.timer);
    setMode("pressed");
    pointer(page.EventMove, first, 0);
    pointer(page.EventPress, first, 1);
  }
  function twoFingers() {
    var ids = Object.keys(fingers);
    var a = fingers[ids[0]], b = fingers[ids[1]];
    return { x: (a.clientX + b.clientX) / 2, y: (a.clientY + b.clientY) / 2,
             distance: Math.max(1, Math.hypot(a.clientX - b.clientX, a.clientY - b.clientY)) };
  }
  canvas.addEventListener("pointerdown", function (e) {
    if (e.pointerType === "mouse") return;
    page.startAudio();
    // No mouse events follow for this touch, no scrolling, no zoom of the page.
    e.preventDefault();
    if (canvas.setPointerCapture) canvas.setPointerCapture(e.pointerId);
    fingers[e.pointerId] = { clientX: e.clientX, clientY: e.clientY };
    if (count() === 1 && mode === "none") {
      first = { id: e.pointerId, clientX: e.clientX, clientY: e.clientY, timer: setTimeout(press, Wait) };
      setMode("waiting");
    } else if (count() === 2 && (mode === "waiting" || mode === "panning")) {
      if (first) clearTimeout(first.timer);
      pinch = { distance: twoFingers().distance, scale: page.zoom.scale, last: twoFingers() };
      setMode("pinching");
    }
  });
  canvas.addEventListener("pointermove", function (e) {
    var finger = fingers[e.pointerId];
    if (!finger) return;
    var dx = e.clientX - finger.clientX, dy = e.clientY - finger.clientY;
    finger.clientX = e.clientX;
    finger.clientY = e.clientY;
    if (mode === "waiting" && e.pointerId === first.id &&
        Math.hypot(e.clientX - first.clientX, e.clientY - first.clientY) > Slop) {
      if (page.zoom.scale > 1) {
        clearTimeout(first.timer);
        setMode("panning");
        page.panBy(e.clientX - first.clientX, e.clientY - first.clientY);
      } else {
        press();
        pointer(page.EventMove, e, 0);
      }
    } else if (mode === "pressed" && e.pointerId === first.id) {
      pointer(page.EventMove, e, 0);
    } else if (mode === "panning") {
      page.panBy(dx, dy);
    } else if (mode === "pinching" && count() >= 2) {
      var now = twoFingers();
      page.panBy(now.x - pinch.last.x, now.y - pinch.last.y);
      page.zoomAt(pinch.scale * now.distance / pinch.distance, now.x, now.y);
      pinch.last = now;
    }
  });
  function lifted(e) {
    if (!fingers[e.pointerId]) return;
    delete fingers[e.pointerId];
    if (mode === "waiting" && e.pointerId === first.id) {
      clearTimeout(first.timer);
      var now = performance.now();
      if (e.type === "pointercancel") {
        // The browser took the touch away: no click.
      } else if (page.zoom.scale > 1 && lastTap && now - lastTap.time < TwoTaps &&
          Math.hypot(e.clientX - lastTap.x, e.clientY - lastTap.y) < 4 * Slop) {
        page.unzoom();
        lastTap = null;
      } else {
        // A tap: pressed and let go at the point first touched.
        pointer(page.EventMove, first, 0);
        pointer(page.EventPress, first, 1);
        pointer(page.EventRelease, first, 1);
        lastTap = page.zoom.scale > 1 ? { time: now, x: e.clientX, y: e.clientY } : null;
      }
      setMode("none");
    } else if (mode === "pressed" && e.pointerId === first.id) {
      pointer(page.EventRelease, e.type === "pointercancel" ? first : e, 1);
      setMode("none");
    } else if (mode === "pinching" && count() < 2) {
      // A picture hardly enlarged is the whole one; the finger still down moves the picture.
      if (page.zoom.scale < 1.05) page.unzoom();
      setMode(count() === 1 ? "panning" : "none");
    } else if (count() === 0) {
      setMode("none");
    }
    if (count() === 0 && mode !== "none") setMode("none");
  }
  canvas.addEventListener("pointerup", lifted);
  canvas.addEventListener("pointercancel", lifted);
  document.addEventListener("contextmenu", function (e) { e.preventDefault(); });
  // A second tap soon after the first never zooms the page.
  document.addEventListener("dblclick", function (e) { e.preventDefault(); });
  window.addEventListener("blur", function () { page.queue({ kind: page.EventFocusLost }); });
})();

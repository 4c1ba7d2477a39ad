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
  // A mouse as it always was; a finger or a pen as the left button only: a tap is a short click
  // at the point touched, a touch that moves is a drag, and nothing a finger does is a right click.
  var touching = null;
  canvas.addEventListener("mousedown", function (e) {
    page.startAudio();
    e.preventDefault();
    pointer(page.EventPress, e, buttonBits[e.button] || 0);
  });
  window.addEventListener("mouseup", function (e) {
    if (touching === null) pointer(page.EventRelease, e, buttonBits[e.button] || 0);
  });
  window.addEventListener("mousemove", function (e) {
    if (touching === null) pointer(page.EventMove, e, 0);
  });
  canvas.addEventListener("pointerdown", function (e) {
    if (e.pointerType === "mouse") return;
    page.startAudio();
    // No mouse events follow for this touch, no scrolling, no zoom.
    e.preventDefault();
    if (touching !== null || !e.isPrimary) return;
    touching = e.pointerId;
    if (canvas.setPointerCapture) canvas.setPointerCapture(e.pointerId);
    pointer(page.EventMove, e, 0);
    pointer(page.EventPress, e, 1);
  });
  canvas.addEventListener("pointermove", function (e) {
    if (e.pointerId === touching) pointer(page.EventMove, e, 0);
  });
  function lifted(e) {
    if (e.pointerId !== touching) return;
    touching = null;
    pointer(page.EventRelease, e, 1);
  }
  canvas.addEventListener("pointerup", lifted);
  canvas.addEventListener("pointercancel", lifted);
  document.addEventListener("contextmenu", function (e) { e.preventDefault(); });
  // A second tap soon after the first never zooms the page.
  document.addEventListener("dblclick", function (e) { e.preventDefault(); });
  window.addEventListener("blur", function () { page.queue({ kind: page.EventFocusLost }); });
})();

// layout.js -- the canvas and the on-screen keys fitted to the page: the picture as large as the
// page allows, the keys beside or below it on a touch screen.
(function () {
  "use strict";
  var page = tarvoskPage;
  var canvas = page.canvas;
  var bar = document.getElementById("bar");
  var arrows = document.getElementById("arrows");
  var actions = document.getElementById("actions");
  var safe = document.getElementById("safe");
  page.touchScreen = navigator.maxTouchPoints > 0 ||
                     (window.matchMedia ? window.matchMedia("(pointer: coarse)").matches : false);
  // The on-screen keys: shown on a touch screen, and wherever the player asks for them.
  page.keysWanted = page.touchScreen;
  page.factor = 1;

  function inset(side) {
    return safe ? parseFloat(getComputedStyle(safe)["padding" + side]) || 0 : 0;
  }

  function place(element, left, top, width, height) {
    element.style.left = left + "px";
    element.style.top = top + "px";
    element.style.width = Math.max(0, width) + "px";
    element.style.height = Math.max(0, height) + "px";
  }

  // The scale for a picture in a box of CSS pixels: whole device pixels per game pixel while that
  // fills three quarters of the box's width or height, else as large as fits, so that a phone shows
  // the game as large as it can.
  function scaleFor(boxWidth, boxHeight, ratio) {
    var Width = page.Width, Height = page.Height;
    var whole = Math.floor(Math.min(boxWidth * ratio / Width, boxHeight * ratio / Height));
    if (whole >= 1 && (Width * whole / ratio >= 0.75 * boxWidth || Height * whole / ratio >= 0.75 * boxHeight))
      return whole;
    return Math.max(0.1, Math.min(boxWidth * ratio / Width, boxHeight * ratio / Height));
  }

  function fit() {
    if (!canvas) return;
    var Width = page.Width, Height = page.Height;
    var ratio = window.devicePixelRatio || 1;
    var barHeight = bar && !document.fullscreenElement ? bar.offsetHeight + inset("Top") : 0;
    var left = inset("Left"), right = inset("Right"), bottom = inset("Bottom");
    var top = barHeight || inset("Top");
    var width = document.documentElement.clientWidth - left - right;
    var height = window.innerHeight - top - bottom;
    var keys = page.keysWanted && arrows && actions && !page.ended;
    var portrait = height >= width;
    var boxLeft = left, boxTop = top, boxWidth = width, boxHeight = height;
    var Gap = 8;
    var side = 0, below = 0;
    if (keys && portrait) {
      // Picture on top, keys below: the keys keep room for two rows of thumb-sized buttons.
      below = Math.max(140, Math.min(260, height - width * Height / Width - Gap));
      boxHeight = height - below - Gap;
    } else if (keys) {
      // Keys on both sides of the picture.
      side = Math.max(110, Math.min(200, width * 0.18));
      boxLeft = left + side + Gap;
      boxWidth = width - 2 * (side + Gap);
    }
    var factor = scaleFor(boxWidth, boxHeight, ratio);
    var cssWidth = Width * factor / ratio, cssHeight = Height * factor / ratio;
    var canvasLeft = boxLeft + Math.max(0, Math.round((boxWidth - cssWidth) / 2 * ratio) / ratio);
    var canvasTop = boxTop + (keys && portrait ? 0 : Math.max(0, Math.round((boxHeight - cssHeight) / 2 * ratio) / ratio));
    canvas.style.width = cssWidth + "px";
    canvas.style.height = cssHeight + "px";
    canvas.style.left = canvasLeft + "px";
    canvas.style.top = canvasTop + "px";
    page.factor = factor;
    if (page.showPointerPicture) page.showPointerPicture();
    if (!arrows || !actions) return;
    arrows.classList.toggle("shown", !!keys);
    actions.classList.toggle("shown", !!keys);
    if (!keys) return;
    if (portrait) {
      // At the bottom, where the thumbs are.
      var keysHeight = Math.min(top + height - (canvasTop + cssHeight + Gap), 260) - Gap;
      var keysTop = top + height - keysHeight - Gap;
      var half = (width - 3 * Gap) / 2;
      place(arrows, left + Gap, keysTop, Math.min(half * 1.2, width * 0.6), keysHeight);
      var arrowsWidth = Math.min(half * 1.2, width * 0.6);
      place(actions, left + 2 * Gap + arrowsWidth, keysTop, width - 3 * Gap - arrowsWidth, keysHeight);
      actions.classList.add("wide");
    } else {
      var keysHeight2 = Math.min(height - 2 * Gap, side * 1.6);
      var keysTop2 = top + (height - keysHeight2) / 2;
      place(arrows, left + Gap / 2, keysTop2, side, keysHeight2 * 0.75);
      place(actions, left + width - side - Gap / 2, keysTop2, side, keysHeight2);
      actions.classList.remove("wide");
    }
  }
  page.fit = fit;

  if (!canvas) return;
  window.addEventListener("resize", fit);
  window.addEventListener("orientationchange", fit);
  document.addEventListener("fullscreenchange", fit);
  fit();
})();

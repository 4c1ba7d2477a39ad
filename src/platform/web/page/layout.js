// layout.js -- the picture, the on-screen keys and the bar laid out from the viewport alone, anew at
// every change of it (a turn of the phone, a resize, the browser's bars, the on-screen keyboard),
// so that no layout depends on the ones before; and the picture enlarged by two fingers.
(function () {
  "use strict";
  var page = tarvoskPage;
  var canvas = page.canvas;
  var view = document.getElementById("view");
  var bar = document.getElementById("bar");
  var arrows = document.getElementById("arrows");
  var actions = document.getElementById("actions");
  var safe = document.getElementById("safe");
  var Gap = 8;
  var KeysBelow = 150;  // the least room under the picture for two rows of thumb-sized keys
  var KeyRow = 56;      // a row of keys this high at least, or the arrows take two rows, not three
  var MaxZoom = 4;
  page.touchScreen = navigator.maxTouchPoints > 0 ||
                     (window.matchMedia ? window.matchMedia("(pointer: coarse)").matches : false);
  // The on-screen keys: shown on a touch screen, and wherever the player asks for them.
  page.keysWanted = page.touchScreen;
  page.factor = 1;
  // Where the whole picture stands (CSS pixels of the viewport), and how it is enlarged there:
  // scale 1 is the whole picture, x and y the enlarged picture's offset under the box.
  page.box = { left: 0, top: 0, width: 0, height: 0 };
  page.zoom = { scale: 1, x: 0, y: 0 };
  page.portrait = false;

  function inset(side) {
    return safe ? parseFloat(getComputedStyle(safe)["padding" + side]) || 0 : 0;
  }

  function place(element, left, top, width, height) {
    element.style.left = left + "px";
    element.style.top = top + "px";
    element.style.width = Math.max(0, width) + "px";
    element.style.height = Math.max(0, height) + "px";
  }

  // The part of the page the player sees: the visual viewport leaves out the on-screen keyboard.
  function viewport() {
    var v = window.visualViewport;
    if (v && v.width > 0 && v.height > 0)
      return { left: v.offsetLeft, top: v.offsetTop, width: v.width, height: v.height };
    return { left: 0, top: 0, width: window.innerWidth, height: window.innerHeight };
  }

  // The scale for a picture in a box of CSS pixels: whole device pixels per game pixel while that
  // fills three quarters of the box's width or height, else as large as fits.
  // With the on-screen keys every CSS pixel counts: the picture is always as large as fits.
  function scaleFor(boxWidth, boxHeight, ratio, largest) {
    var Width = page.Width, Height = page.Height;
    var whole = Math.floor(Math.min(boxWidth * ratio / Width, boxHeight * ratio / Height));
    if (!largest && whole >= 1 &&
        (Width * whole / ratio >= 0.75 * boxWidth || Height * whole / ratio >= 0.75 * boxHeight))
      return whole;
    return Math.max(0.1, Math.min(boxWidth * ratio / Width, boxHeight * ratio / Height));
  }

  function snap(value, ratio) {
    return Math.round(value * ratio) / ratio;
  }

  // The enlarged picture inside its box, never leaving a part of the box empty.
  function showZoom() {
    var z = page.zoom, b = page.box;
    z.scale = Math.max(1, Math.min(MaxZoom, z.scale));
    if (z.scale === 1) z.x = z.y = 0;
    z.x = Math.max(0, Math.min(b.width * (z.scale - 1), z.x));
    z.y = Math.max(0, Math.min(b.height * (z.scale - 1), z.y));
    canvas.style.left = -z.x + "px";
    canvas.style.top = -z.y + "px";
    canvas.style.width = b.width * z.scale + "px";
    canvas.style.height = b.height * z.scale + "px";
  }

  // The picture enlarged to `scale` with the page point x, y (client pixels) kept where it is.
  page.zoomAt = function (scale, x, y) {
    var z = page.zoom, b = page.box;
    var s = Math.max(1, Math.min(MaxZoom, scale));
    var px = x - b.left, py = y - b.top;
    z.x = (px + z.x) * s / z.scale - px;
    z.y = (py + z.y) * s / z.scale - py;
    z.scale = s;
    showZoom();
  };

  page.panBy = function (dx, dy) {
    page.zoom.x -= dx;
    page.zoom.y -= dy;
    showZoom();
  };

  page.unzoom = function () {
    page.zoom.scale = 1;
    showZoom();
  };

  function fit() {
    if (!canvas) return;
    var Width = page.Width, Height = page.Height;
    var ratio = window.devicePixelRatio || 1;
    var seen = viewport();
    var barHeight = bar && !document.fullscreenElement ? bar.offsetHeight : 0;
    if (bar) bar.style.top = seen.top + "px";
    var left = seen.left + inset("Left"), top = seen.top + inset("Top") + barHeight;
    var width = seen.width - inset("Left") - inset("Right");
    var height = seen.height - inset("Top") - barHeight - inset("Bottom");
    var keys = page.keysWanted && arrows && actions && !page.ended;
    var portrait = height >= width;
    var factor, cssWidth, cssHeight, boxLeft, boxTop;
    if (keys && portrait) {
      // The picture across the whole width at the top, the keys in all the room below it.
      factor = scaleFor(width, height - KeysBelow - Gap, ratio, true);
      cssWidth = Width * factor / ratio;
      cssHeight = Height * factor / ratio;
      boxLeft = left + Math.max(0, snap((width - cssWidth) / 2, ratio));
      boxTop = top;
    } else if (keys) {
      // The keys in columns on both sides, the picture as high as the page between them.
      var least = Math.max(88, Math.min(200, width * 0.14));
      factor = scaleFor(width - 2 * (least + Gap), height, ratio, true);
      cssWidth = Width * factor / ratio;
      cssHeight = Height * factor / ratio;
      boxLeft = left + Math.max(0, snap((width - cssWidth) / 2, ratio));
      boxTop = top + Math.max(0, snap((height - cssHeight) / 2, ratio));
    } else {
      factor = scaleFor(width, height, ratio);
      cssWidth = Width * factor / ratio;
      cssHeight = Height * factor / ratio;
      boxLeft = left + Math.max(0, snap((width - cssWidth) / 2, ratio));
      boxTop = top + Math.max(0, snap((height - cssHeight) / 2, ratio));
    }
    var b = page.box;
    // Another place or size is another picture: an enlargement of the old one means nothing there.
    if (b.left !== boxLeft || b.top !== boxTop || b.width !== cssWidth || b.height !== cssHeight)
      page.zoom = { scale: 1, x: 0, y: 0 };
    page.box = { left: boxLeft, top: boxTop, width: cssWidth, height: cssHeight };
    place(view || canvas, boxLeft, boxTop, cssWidth, cssHeight);
    if (view) showZoom();
    page.factor = factor;
    page.portrait = !!keys && portrait;
    if (page.showPointerPicture) page.showPointerPicture();
    if (arrows && actions) {
      arrows.classList.toggle("shown", !!keys);
      actions.classList.toggle("shown", !!keys);
    }
    if (keys && portrait) {
      // Below the picture, to the bottom, where the thumbs are.
      var keysTop = boxTop + cssHeight + Gap;
      var keysHeight = top + height - keysTop - Gap;
      var arrowsWidth = Math.min((width - 3 * Gap) * 0.6, 3 * keysHeight);
      place(arrows, left + Gap, keysTop, arrowsWidth, keysHeight);
      place(actions, left + 2 * Gap + arrowsWidth, keysTop, width - 3 * Gap - arrowsWidth, keysHeight);
      arrows.classList.toggle("cross", keysHeight >= 3 * KeyRow + 2 * Gap);
    } else if (keys) {
      var side = boxLeft - left - Gap;
      var keysHeight2 = Math.min(height - 2 * Gap, side * 1.6);
      var keysTop2 = top + (height - keysHeight2) / 2;
      place(arrows, left + Gap / 2, keysTop2, side - Gap / 2, keysHeight2);
      place(actions, boxLeft + cssWidth + Gap, keysTop2, side - Gap / 2, keysHeight2);
      arrows.classList.toggle("cross", keysHeight2 >= 3 * KeyRow + 2 * Gap);
    }
    page.fitted.forEach(function (fitted) { fitted(); });
  }
  page.fit = fit;

  if (!canvas) return;
  window.addEventListener("resize", fit);
  window.addEventListener("orientationchange", fit);
  if (window.visualViewport) window.visualViewport.addEventListener("resize", fit);
  document.addEventListener("fullscreenchange", fit);
  // The bar's own height changes with its buttons (play again) and its media rules.
  if (bar && window.ResizeObserver) new ResizeObserver(fit).observe(bar);
  fit();
})();

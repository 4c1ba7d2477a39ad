// cursor.js -- the game's cursor picture as the canvas's own pointer, in whole device pixels per
// game pixel like the picture.
(function () {
  "use strict";
  var page = tarvoskPage;
  var canvas = page.canvas;
  // Browsers take cursors up to this size (CSS pixels); beyond it the game draws its own.
  var LargestPointer = 128;
  var pointerPicture = null;  // {pixels, width, height, made: {factor: css}}
  var pointerShown = false;
  var pointerPictures = {};   // every picture so far, by its pixels

  function pointerCss(factor) {
    var p = pointerPicture, ratio = window.devicePixelRatio || 1;
    if (p.width * factor / ratio > LargestPointer || p.height * factor / ratio > LargestPointer) return "";
    if (p.made[factor] === undefined) {
      var small = document.createElement("canvas");
      small.width = p.width;
      small.height = p.height;
      small.getContext("2d").putImageData(new ImageData(p.pixels, p.width, p.height), 0, 0);
      var large = document.createElement("canvas");
      large.width = p.width * factor;
      large.height = p.height * factor;
      var context = large.getContext("2d");
      context.imageSmoothingEnabled = false;
      context.drawImage(small, 0, 0, large.width, large.height);
      // Declared at the screen's resolution, so that it is as large as the game's pixels.
      p.made[factor] = "image-set(url(" + large.toDataURL("image/png") + ") " + ratio + "x) 0 0, none";
    }
    return p.made[factor];
  }

  page.showPointerPicture = function () {
    if (!canvas) return;
    canvas.style.cursor = pointerPicture && pointerShown && !page.ended ? pointerCss(page.factor) || "none" : "";
  };

  // The picture from now on, RGBA row by row; false when the browser would not take it.
  page.setPointer = function (pixels, width, height) {
    if (!canvas || width <= 0 || height <= 0) return 0;
    // A finger has no pointer to carry the picture: the game draws its cursor then, so that a
    // carried item stays in sight. (While a pad is connected the game does not ask.)
    var hover = window.matchMedia ? window.matchMedia("(hover: hover)").matches : true;
    if (page.touchScreen && !hover) return 0;
    var copy = new Uint8ClampedArray(HEAPU8.buffer.slice(pixels, pixels + width * height * 4));
    // Each picture is made once: the hand and the items come back again and again.
    var key = width + "x" + height + ":" + copy.join(",");
    var previous = pointerPicture;
    pointerPicture = pointerPictures[key] || { pixels: copy, width: width, height: height, made: {} };
    pointerPictures[key] = pointerPicture;
    if (!pointerCss(page.factor)) {
      pointerPicture = previous;
      return 0;
    }
    page.pointerPictures = (page.pointerPictures || 0) + 1;
    page.showPointerPicture();
    return 1;
  };

  page.showPointer = function (shown) {
    if (shown === pointerShown) return;
    pointerShown = shown;
    page.showPointerPicture();
  };

  page.endings.push(page.showPointerPicture);
})();

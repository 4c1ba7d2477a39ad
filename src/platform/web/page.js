// page.js -- the page around the game: the canvas fitted to the page, input queued for the game's
// polls, the speaker's oscillator, fullscreen and the end of the program. Runs before the game.
var tarvoskPage = (function () {
  "use strict";
  var Width = 640, Height = 480;
  var EventKey = 1, EventMove = 2, EventPress = 3, EventRelease = 4, EventFocusLost = 5;
  // The sound plays this long after its switch, so that a tone of a few milliseconds keeps its
  // length however the audio thread's blocks fall.
  var SpeakerDelay = 0.04;
  var SpeakerChain = 2.0;   // seconds: closer switches keep their exact distance
  var SpeakerDrift = 0.02;  // beyond this drift from the audio clock the chain starts again
  var SpeakerLevel = 0.25;

  var canvas = document.querySelector("canvas");
  var page = {
    canvas: canvas,
    context: canvas ? canvas.getContext("2d", { alpha: false }) : null,
    events: [],
    wake: null,
    timer: null,
    audio: null,
    audioError: "",
    ended: false,
    exitCode: null,
    presents: 0,
    lastPresent: 0,
    keyTime: 0,        // when the last key was pressed
    keyToPresent: -1,  // milliseconds from that key to the next present, -1 while none came
  };
  var status = document.getElementById("status");
  var bar = document.getElementById("bar");

  function fit() {
    if (!canvas) return;
    var ratio = window.devicePixelRatio || 1;
    var barHeight = bar && !document.fullscreenElement ? bar.offsetHeight : 0;
    var width = document.documentElement.clientWidth;
    var height = window.innerHeight - barHeight;
    // Whole device pixels per game pixel: the picture stays sharp at every zoom.
    var factor = Math.max(1, Math.floor(Math.min(width * ratio / Width, height * ratio / Height)));
    var cssWidth = Width * factor / ratio, cssHeight = Height * factor / ratio;
    canvas.style.width = cssWidth + "px";
    canvas.style.height = cssHeight + "px";
    canvas.style.left = Math.max(0, Math.round((width - cssWidth) / 2 * ratio) / ratio) + "px";
    canvas.style.top = barHeight + Math.max(0, Math.round((height - cssHeight) / 2 * ratio) / ratio) + "px";
    page.factor = factor;
    showPointerPicture();
  }

  // The cursor picture as the canvas's pointer, in whole device pixels per game pixel like the
  // picture. Browsers take cursors up to this size (CSS pixels); beyond it the game draws its own.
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

  function showPointerPicture() {
    if (!canvas) return;
    canvas.style.cursor = pointerPicture && pointerShown && !page.ended ? pointerCss(page.factor) || "none" : "";
  }

  // The picture from now on, RGBA row by row; false when the browser would not take it.
  page.setPointer = function (pixels, width, height) {
    if (!canvas || width <= 0 || height <= 0) return 0;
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
    showPointerPicture();
    return 1;
  };

  page.showPointer = function (shown) {
    if (shown === pointerShown) return;
    pointerShown = shown;
    showPointerPicture();
  };

  function queue(event) {
    if (page.ended) return;
    page.events.push(event);
    if (page.wake) {
      var wake = page.wake;
      page.wake = null;
      clearTimeout(page.timer);
      wake();
    }
  }

  // The game pixel under the pointer, by the canvas's size on the page.
  function pointer(kind, e, detail) {
    var r = canvas.getBoundingClientRect();
    queue({
      kind: kind,
      x: Math.floor((e.clientX - r.left) * Width / r.width),
      y: Math.floor((e.clientY - r.top) * Height / r.height),
      detail: detail,
    });
  }

  var buttonBits = [1, 4, 2];  // the browser's left, middle, right as the mouse driver's bits

  function startAudio() {
    if (status) status.textContent = "";
    if (page.audio) {
      if (page.audio.context.state === "suspended") page.audio.context.resume();
      return;
    }
    try {
      var AudioContextType = window.AudioContext || window.webkitAudioContext;
      var context = new AudioContextType();
      var oscillator = context.createOscillator();
      oscillator.type = "square";
      var gain = context.createGain();
      gain.gain.value = 0;
      oscillator.connect(gain);
      gain.connect(context.destination);
      oscillator.start();
      page.audio = ({ context: context, oscillator: oscillator, gain: gain, lastWall: -1e9, lastAt: 0, switches: 0 });
      if (context.state === "suspended") context.resume();
    } catch (err) {
      page.audioError = String(err);
    }
  }

  page.toggleFullscreen = function () {
    var request = document.fullscreenElement ? document.exitFullscreen() :
                  document.documentElement.requestFullscreen();
    if (request && request.catch) request.catch(function () {});
  };

  function onKey(e) {
    if (page.ended || e.isComposing) return;
    startAudio();
    // F11 and F12 stay the browser's own.
    if (e.key === "F11" || e.key === "F12") return;
    e.preventDefault();
    if (e.key === "Enter" && e.altKey) {
      if (!e.repeat) page.toggleFullscreen();
      return;
    }
    var modifiers = (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) | (e.metaKey ? 8 : 0);
    page.keyTime = e.timeStamp;
    page.keyToPresent = -1;
    queue({ kind: EventKey, detail: modifiers, key: e.key });
  }

  page.put = function (pixels, top, rows) {
    var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, Width * Height * 4), Width, Height);
    page.context.putImageData(image, 0, 0, 0, top, Width, rows);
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

  // Pitch 0 switches off. The switches are laid on the audio clock at the distances the game made
  // them, a little ahead of it.
  page.speaker = function (pitch) {
    var a = page.audio;
    if (!a || a.context.state !== "running") return;
    var wall = performance.now() / 1000;
    var fromClock = a.context.currentTime + SpeakerDelay;
    var at = fromClock;
    if (wall - a.lastWall < SpeakerChain) {
      var fromChain = a.lastAt + (wall - a.lastWall);
      if (Math.abs(fromChain - fromClock) <= SpeakerDrift) at = fromChain;
    }
    at = Math.max(at, a.context.currentTime);
    if (pitch > 0) {
      a.oscillator.frequency.setValueAtTime(pitch, at);
      a.gain.gain.setValueAtTime(SpeakerLevel, at);
    } else {
      a.gain.gain.setValueAtTime(0, at);
    }
    a.lastWall = wall;
    a.lastAt = at;
    a.switches++;
  };

  // The program has ended: its last screen stays, nothing of it keeps running.
  page.end = function (code, text) {
    page.ended = true;
    page.exitCode = code;
    page.events.length = 0;
    if (page.audio) {
      page.audio.oscillator.stop();
      page.audio.context.close();
    }
    canvas.textContent = text;
    canvas.classList.add("ended");
    showPointerPicture();
    if (status) status.textContent = "";
    var again = document.getElementById("again");
    if (again) {
      again.hidden = false;
      again.focus();
    }
    document.title = "tarvosk";
  };

  if (canvas) {
    window.addEventListener("resize", fit);
    document.addEventListener("fullscreenchange", fit);
    window.addEventListener("keydown", onKey);
    canvas.addEventListener("mousedown", function (e) {
      startAudio();
      e.preventDefault();
      pointer(EventPress, e, buttonBits[e.button] || 0);
    });
    window.addEventListener("mouseup", function (e) { pointer(EventRelease, e, buttonBits[e.button] || 0); });
    window.addEventListener("mousemove", function (e) { pointer(EventMove, e, 0); });
    canvas.addEventListener("contextmenu", function (e) { e.preventDefault(); });
    window.addEventListener("blur", function () { queue({ kind: EventFocusLost }); });
    var full = document.getElementById("fullscreen");
    if (full) {
      full.addEventListener("click", function () {
        startAudio();
        full.blur();
        page.toggleFullscreen();
      });
    }
    var again = document.getElementById("again");
    if (again) again.addEventListener("click", function () { location.reload(); });
    fit();
  }
  return page;
})();

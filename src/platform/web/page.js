// page.js -- the page around the game: the canvas fitted to the page, input queued for the game's
// polls, the speaker's oscillator and its soft speaker's filter, fullscreen, the settings kept in
// the browser's storage, the save folder there with its download and upload, and the end of the
// program. Runs before the game.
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
  // The soft speaker: the game's own corners and its 2 ms fade (platform/sdl/speakersynth.cpp).
  var SoftHighPass = 120, SoftLowPass = 4300, SoftRamp = 0.002;
  var SettingsKey = "tarvosk.settings";

  var canvas = document.querySelector("canvas");
  var page = {
    canvas: canvas,
    context: canvas ? canvas.getContext("2d", { alpha: false }) : null,
    events: [],
    wake: null,
    timer: null,
    audio: null,
    audioError: "",
    soft: true,      // the speaker's model, volume and mute as the game last said
    volume: 100,
    mute: false,
    fullscreenWanted: null,  // asked for and not there yet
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

  // A first-order section by the bilinear transform, its corner pre-warped like the game's.
  function firstOrder(context, hertz, highPass) {
    var k = Math.tan(Math.PI * hertz / context.sampleRate);
    var b0 = highPass ? 1 / (1 + k) : k / (1 + k);
    return context.createIIRFilter([b0, highPass ? -b0 : b0], [1, (k - 1) / (k + 1)]);
  }

  // Two third-order Butterworth corners: a second-order section with Q = 1 (0 dB as the browser
  // counts it) and a first-order one each.
  function softFilter(context) {
    var high = context.createBiquadFilter();
    high.type = "highpass";
    high.frequency.value = SoftHighPass;
    high.Q.value = 0;
    var low = context.createBiquadFilter();
    low.type = "lowpass";
    low.frequency.value = SoftLowPass;
    low.Q.value = 0;
    var chain = [high, firstOrder(context, SoftHighPass, true), low, firstOrder(context, SoftLowPass, false)];
    for (var i = 0; i + 1 < chain.length; i++) chain[i].connect(chain[i + 1]);
    chain[chain.length - 1].connect(context.destination);
    return chain[0];
  }

  // The level of a sounding tone: the volume's fraction squared, as the game's synthesiser does.
  function level() {
    if (page.mute) return 0;
    var fraction = Math.max(0, Math.min(100, page.volume)) / 100;
    return SpeakerLevel * fraction * fraction;
  }

  function route(a) {
    a.gain.disconnect();
    a.gain.connect(page.soft ? a.filter : a.context.destination);
    a.routedSoft = page.soft;
  }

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
      oscillator.start();
      page.audio = ({ context: context, oscillator: oscillator, gain: gain, filter: softFilter(context),
                      lastWall: -1e9, lastAt: 0, switches: 0, on: false, routedSoft: null });
      route(page.audio);
      if (context.state === "suspended") context.resume();
    } catch (err) {
      page.audioError = String(err);
    }
  }

  // Fullscreen as the page has it, or as it was asked for and has not come yet.
  page.fullscreen = function () {
    return page.fullscreenWanted !== null ? page.fullscreenWanted : document.fullscreenElement !== null;
  };

  page.toggleFullscreen = function () {
    var going = !page.fullscreen();
    page.fullscreenWanted = going;
    var request = going ? document.documentElement.requestFullscreen() : document.exitFullscreen();
    if (request && request.catch) request.catch(function () { page.fullscreenWanted = null; });
  };

  // The settings file in the page's memory, from the browser's storage before the game reads it,
  // and back into it after every write.
  page.restoreSettings = function (path) {
    try {
      var text = window.localStorage.getItem(SettingsKey);
      if (text === null) return;
      FS.mkdirTree(path.substring(0, path.lastIndexOf("/")));
      FS.writeFile(path, text);
    } catch (err) {
      // No storage (a private window, or it is full): the game starts with its defaults.
    }
  };

  page.keepSettings = function (path) {
    try {
      window.localStorage.setItem(SettingsKey, FS.readFile(path, { encoding: "utf8" }));
    } catch (err) {
      // Without storage the settings last as long as the page.
    }
  };

  // The speaker's settings; a sounding tone takes the new level at once.
  page.sound = function (soft, volume, mute) {
    page.soft = soft;
    page.volume = volume;
    page.mute = mute;
    var a = page.audio;
    if (!a) return;
    if (a.routedSoft !== soft) route(a);
    if (a.on) a.gain.gain.setTargetAtTime(level(), a.context.currentTime, 0.005);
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
    if (page.soft) {
      // The soft speaker fades in and out; a change of pitch while on keeps the level.
      if (pitch > 0) {
        a.oscillator.frequency.setValueAtTime(pitch, at);
        if (!a.on) {
          a.gain.gain.setValueAtTime(0, at);
          a.gain.gain.linearRampToValueAtTime(level(), at + SoftRamp);
        }
      } else if (a.on) {
        a.gain.gain.setValueAtTime(level(), at);
        a.gain.gain.linearRampToValueAtTime(0, at + SoftRamp);
      }
    } else if (pitch > 0) {
      a.oscillator.frequency.setValueAtTime(pitch, at);
      a.gain.gain.setValueAtTime(level(), at);
    } else {
      a.gain.gain.setValueAtTime(0, at);
    }
    a.on = pitch > 0;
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

  // The save folder is the game's own ($HOME/.local/share/tarvosk/saves), kept in the browser's
  // IndexedDB: read in before the game starts, written back after every save the game makes.
  var SaveFolder = "/home/web_user/.local/share/tarvosk/saves";
  var PlainSave = /^[A-Z0-9_\-!#$%&'()@^`{}~]{1,8}\.SAV$/;
  page.savesSyncing = 0;
  page.savesError = "";
  var english = (navigator.language || "").toLowerCase().indexOf("en") === 0;
  function say(german, englishText) {
    if (status) status.textContent = english ? englishText : german;
  }

  page.mountSaves = function () {
    try {
      FS.mkdirTree(SaveFolder);
      FS.mount(IDBFS, {}, SaveFolder);
    } catch (err) {
      page.savesError = String(err);
      return;
    }
    addRunDependency("tarvosk-saves");
    FS.syncfs(true, function (err) {
      if (err) page.savesError = String(err);
      removeRunDependency("tarvosk-saves");
    });
  };

  page.syncSaves = function () {
    page.savesSyncing++;
    FS.syncfs(false, function (err) {
      if (err) page.savesError = String(err);
      page.savesSyncing--;
    });
  };

  // The save written last, as the game's "Laden" offers it: its name and its text.
  page.newestSave = function () {
    var newest = null, newestTime = -1;
    var names = [];
    try {
      names = FS.readdir(SaveFolder);
    } catch (err) {
      return null;
    }
    names.forEach(function (name) {
      if (!/\.sav$/i.test(name)) return;
      var stat = FS.stat(SaveFolder + "/" + name);
      var time = stat.mtime instanceof Date ? stat.mtime.getTime() : Number(stat.mtime);
      if (FS.isFile(stat.mode) && (time > newestTime || (time === newestTime && name < newest))) {
        newest = name;
        newestTime = time;
      }
    });
    if (newest === null) return null;
    return { name: newest, text: FS.readFile(SaveFolder + "/" + newest, { encoding: "utf8" }) };
  };

  page.downloadSave = function () {
    var save = page.newestSave();
    if (!save) return say("Es gibt noch keinen Spielstand.", "There is no save yet.");
    var link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([save.text], { type: "text/plain" }));
    link.download = save.name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    say(save.name + " heruntergeladen.", save.name + " downloaded.");
  };

  // A file from the player's disk becomes a save of the folder under its name; "Laden" then
  // offers it first. The game reads and checks it only when it is loaded.
  page.uploadSave = function (file) {
    var name = file.name.toUpperCase();
    if (!PlainSave.test(name)) return say(file.name + ": kein Name eines Spielstands (NAME.SAV).",
                                          file.name + ": not the name of a save (NAME.SAV).");
    return file.arrayBuffer().then(function (bytes) {
      FS.writeFile(SaveFolder + "/" + name, new Uint8Array(bytes));
      page.syncSaves();
      say(name + " hochgeladen.", name + " uploaded.");
    });
  };

  if (typeof Module !== "undefined") {
    Module.syncSaves = page.syncSaves;
    if (!Module.preRun) Module.preRun = [];
    else if (typeof Module.preRun === "function") Module.preRun = [Module.preRun];
    Module.preRun.push(page.mountSaves);
  }

  if (canvas) {
    var download = document.getElementById("download");
    var upload = document.getElementById("upload");
    var chooser = document.getElementById("chooser");
    if (english && download && upload) {
      download.textContent = "download save";
      upload.textContent = "upload save";
    }
    if (download) {
      download.addEventListener("click", function () {
        download.blur();
        page.downloadSave();
      });
    }
    if (upload && chooser) {
      upload.addEventListener("click", function () {
        upload.blur();
        chooser.click();
      });
      chooser.addEventListener("change", function () {
        if (chooser.files.length > 0) page.uploadSave(chooser.files[0]);
        chooser.value = "";
      });
    }
    window.addEventListener("resize", fit);
    document.addEventListener("fullscreenchange", function () {
      page.fullscreenWanted = null;
      fit();
    });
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

// pads.js -- game controllers: the Gamepad API has no events for what a pad does, so the page
// looks at every connected pad once a frame, and not at all while none is connected; only a
// change goes to the game.
(function () {
  "use strict";
  var page = tarvoskPage;
  // The standard mapping's buttons the game knows, in the order of its PadButton, and the sticks'.
  var PadButtons = [0, 1, 8, 9, 4, 5, 12, 13, 14, 15];
  var PadAxes = 4;
  // The pad's keys, on the page's bar while a pad is connected.
  var PadHelp = "pad: d-pad walks and turns, left stick moves the pointer, A clicks, B is Esc, " +
                "Start is Enter, Back is \u201cEnde\u201d, shoulders jump between buttons";
  page.pads = {};       // index -> the buttons and axes last sent
  page.padFrames = 0;   // frames looked at, for the tests
  page.pointer = null;  // where the pad last moved the game's pointer
  page.padsConnected = 0;
  var padLoop = null;
  var connected = {};   // the pads the browser has announced and not taken away

  function lookAtPads() {
    padLoop = null;
    // A frame asked for before the end comes after it: the ended game looks at nothing.
    if (page.ended) return;
    var list = navigator.getGamepads ? navigator.getGamepads() : [];
    var any = false;
    page.padFrames++;
    for (var i = 0; i < list.length; i++) {
      var pad = list[i];
      if (!pad || !pad.connected) continue;
      any = true;
      var last = page.pads[i] || (page.pads[i] = { buttons: [], axes: [] });
      PadButtons.forEach(function (index, button) {
        var down = !!(pad.buttons[index] && pad.buttons[index].pressed);
        if (down !== !!last.buttons[button]) {
          last.buttons[button] = down;
          page.startAudio();
          page.queue({ kind: page.EventPadButton, x: i, y: down ? 1 : 0, detail: button });
        }
      });
      for (var a = 0; a < PadAxes; a++) {
        var value = Math.round((pad.axes[a] || 0) * 1000);
        if (value !== (last.axes[a] || 0)) {
          last.axes[a] = value;
          page.queue({ kind: page.EventPadAxis, x: i, y: value, detail: a });
        }
      }
    }
    if (any && !page.ended) padLoop = requestAnimationFrame(lookAtPads);
  }

  // The game draws its own cursor while a pad is connected, from the moment one arrives.
  function padsChanged(e) {
    page.say(e.type === "gamepadconnected" ? PadHelp : "");
    if (e.gamepad) {
      if (e.type === "gamepadconnected") connected[e.gamepad.index] = true;
      else delete connected[e.gamepad.index];
    }
    page.padsConnected = Object.keys(connected).length;
    page.queue({ kind: page.EventPads, x: page.padsConnected });
    if (e.type === "gamepaddisconnected" && e.gamepad) {
      var last = page.pads[e.gamepad.index];
      delete page.pads[e.gamepad.index];
      if (last) page.queue({ kind: page.EventPadButton, x: e.gamepad.index, y: -1, detail: 0 });
    }
    if (padLoop === null && !page.ended) padLoop = requestAnimationFrame(lookAtPads);
  }
  window.addEventListener("gamepadconnected", padsChanged);
  window.addEventListener("gamepaddisconnected", padsChanged);
})();

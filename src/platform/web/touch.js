// touch.js -- the on-screen keys and the device's own keyboard, for playing on a touch screen.
// The keys go into the game's queue like typed ones (page/input.js); a held arrow repeats like a held key.
(function () {
  "use strict";
  var page = window.tarvoskPage;
  if (!page || !page.canvas) return;
  // A held key repeats as the PC keyboard does by default: after half a second, about 11 a second.
  var RepeatDelay = 500, RepeatEvery = 91;

  function holdable(button) {
    var name = button.getAttribute("data-key");
    var timer = null, pointer = null;
    function stop() {
      clearTimeout(timer);
      timer = null;
      pointer = null;
      button.classList.remove("held");
    }
    function again() {
      page.queueKey(name);
      timer = setTimeout(again, RepeatEvery);
    }
    button.addEventListener("pointerdown", function (e) {
      e.preventDefault();
      if (pointer !== null) return;
      pointer = e.pointerId;
      if (button.setPointerCapture) button.setPointerCapture(e.pointerId);
      button.classList.add("held");
      page.queueKey(name);
      // Only the arrows repeat: a held Enter or Escape would close what it opened.
      if (name.indexOf("Arrow") === 0) timer = setTimeout(again, RepeatDelay);
    });
    ["pointerup", "pointercancel", "lostpointercapture"].forEach(function (kind) {
      button.addEventListener(kind, function (e) {
        if (e.pointerId === pointer) stop();
      });
    });
  }
  Array.prototype.forEach.call(document.querySelectorAll(".keys button[data-key]"), holdable);

  // The device keyboard types into an invisible field; what it types goes to the game letter by
  // letter. The field holds one space, so that a deletion can be seen even when nothing was typed.
  var typing = document.getElementById("typing");
  var keyboard = document.getElementById("keyboard");
  var Sentinel = " ";
  function reset() {
    typing.value = Sentinel;
    if (typing.setSelectionRange) typing.setSelectionRange(1, 1);
  }
  function take() {
    var value = typing.value;
    if (value.length < Sentinel.length) {
      page.queueKey("Backspace");
    } else {
      var text = value.indexOf(Sentinel) === 0 ? value.slice(Sentinel.length) : value.trim();
      // Whole characters, not UTF-16 halves.
      Array.from(text).forEach(function (c) {
        page.queueKey(c === "\n" ? "Enter" : c);
      });
    }
    reset();
  }
  if (typing && keyboard) {
    reset();
    typing.addEventListener("input", function (e) {
      if (!e.isComposing) take();
    });
    typing.addEventListener("compositionend", take);
    keyboard.addEventListener("pointerdown", function (e) { e.preventDefault(); });
    keyboard.addEventListener("click", function () {
      if (document.activeElement === typing) {
        typing.blur();
      } else {
        reset();
        typing.focus({ preventScroll: true });
      }
    });
    page.typing = typing;
  }

  var toggle = document.getElementById("keys-toggle");
  if (toggle) {
    toggle.addEventListener("click", function () {
      page.keysWanted = !page.keysWanted;
      toggle.blur();
      page.fit();
    });
  }
  page.fit();
})();

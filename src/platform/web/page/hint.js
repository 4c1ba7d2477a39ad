// hint.js -- once on a phone held upright: turned across, the picture is larger. It stands over the
// top of the keys without taking their touches, and goes at the first touch or after a while.
(function () {
  "use strict";
  var page = tarvoskPage;
  var hint = document.getElementById("hint");
  var SeenKey = "tarvosk.landscape-hint";
  var Shown = 8000;  // milliseconds
  if (!page.canvas || !hint) return;
  var english = (navigator.language || "").toLowerCase().indexOf("en") === 0;
  var state = "waiting";  // then "shown", then "done" for good
  try {
    if (window.localStorage.getItem(SeenKey)) state = "done";
  } catch (err) {
    // Without storage the hint comes once a visit.
  }
  hint.textContent = english ? "Turn the phone: the picture is larger in landscape."
                             : "Quer gehalten wird das Bild gr\u00f6\u00dfer.";
  hint.style.pointerEvents = "none";

  function done() {
    if (state === "done") return;
    state = "done";
    hint.classList.remove("shown");
    try {
      window.localStorage.setItem(SeenKey, "1");
    } catch (err) {
      // It comes again at the next visit.
    }
  }

  page.fitted.push(function () {
    if (state === "done") return;
    if (!page.portrait) {
      if (state === "shown") done();
      return;
    }
    var b = page.box;
    hint.style.left = b.left + 8 + "px";
    hint.style.width = Math.max(0, b.width - 16) + "px";
    hint.style.top = b.top + b.height + 8 + "px";
    if (state === "waiting") {
      state = "shown";
      hint.classList.add("shown");
      setTimeout(done, Shown);
    }
  });
  window.addEventListener("pointerdown", function () {
    if (state === "shown") done();
  }, true);
  page.endings.push(done);
})();

// speech.js -- what the game says, in the page: every text into a polite live region, so the
// player's own screen reader reads it, and with speech on to the browser's speech synthesis.
(function () {
  "use strict";
  var page = tarvoskPage;
  var KeptLines = 20;  // the live region keeps the last lines said, for a screen reader's review
  var region = null;
  page.speechRate = 50;  // the game's 0..100, 50 the synthesis' own pace

  // Made on the first text: the page's markup stays the same for a game that never speaks.
  function liveRegion() {
    if (region || !document.body) return region;
    region = document.createElement("div");
    region.id = "spoken";
    region.setAttribute("aria-live", "polite");
    region.setAttribute("role", "log");
    // Off the screen but read: the canvas shows what is said.
    region.style.cssText = "position:absolute;left:-10000px;top:auto;width:1px;height:1px;overflow:hidden";
    document.body.appendChild(region);
    return region;
  }

  // The synthesis' rate: 0.5 at the slowest, 1 at the middle, 2 at the fastest.
  function synthesisRate(rate) { return rate <= 50 ? 0.5 + rate / 100 : 1 + (rate - 50) / 50; }

  page.speak = function (text, language, interrupt, voiced) {
    var live = liveRegion();
    if (live) {
      if (interrupt) live.textContent = "";
      var line = document.createElement("p");
      line.textContent = text;
      live.appendChild(line);
      while (live.childNodes.length > KeptLines) live.removeChild(live.firstChild);
    }
    var synthesis = window.speechSynthesis;
    if (!voiced || !synthesis || typeof SpeechSynthesisUtterance === "undefined") return;
    if (interrupt) synthesis.cancel();
    var utterance = new SpeechSynthesisUtterance(text);
    utterance.lang = language === "en" ? "en" : "de";
    utterance.rate = synthesisRate(page.speechRate);
    synthesis.speak(utterance);
  };

  page.stopSpeaking = function () {
    if (window.speechSynthesis) window.speechSynthesis.cancel();
  };
})();

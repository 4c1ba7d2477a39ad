// keep.js -- the game kept when the page goes away: a phone that puts the page aside, a tab
// closed, a reload. The game writes its automatic save at its next poll, which comes at once:
// the queued request wakes it within this very event.
(function () {
  "use strict";
  var page = tarvoskPage;
  page.goingAway = false;  // hidden or closing: a save is kept at once as well (storage.js)
  page.keeps = 0;          // requests sent, for the tests

  function keep() {
    if (page.ended) return;
    page.goingAway = true;
    page.keeps++;
    page.queue({ kind: page.EventKeep });
  }
  window.addEventListener("pagehide", keep);
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") keep();
    else page.goingAway = false;
  });
})();

// bar.js -- the bar above the picture: fullscreen by its button and by Alt+Enter, and "play
// again" once the game has ended.
(function () {
  "use strict";
  var page = tarvoskPage;
  page.fullscreenWanted = null;  // asked for and not there yet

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

  if (!page.canvas) return;
  document.addEventListener("fullscreenchange", function () { page.fullscreenWanted = null; });
  var full = document.getElementById("fullscreen");
  if (full) {
    full.addEventListener("click", function () {
      page.startAudio();
      full.blur();
      page.toggleFullscreen();
    });
  }
  var again = document.getElementById("again");
  if (again) again.addEventListener("click", function () { location.reload(); });
  page.endings.push(function () {
    if (!again) return;
    again.hidden = false;
    again.focus();
  });
})();

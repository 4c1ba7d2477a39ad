// bar.js -- the bar above the picture: fullscreen by its button and by Alt+Enter, "play again"
// once the game has ended, and on a phone the menu that holds what the bar has no room for.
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
  var menu = document.getElementById("menu");
  var menuButton = document.getElementById("menu-button");
  function openMenu(open) {
    if (!menu || !menuButton) return;
    menu.classList.toggle("open", open);
    menuButton.setAttribute("aria-expanded", open ? "true" : "false");
  }
  if (menu && menuButton) {
    menuButton.addEventListener("click", function () {
      openMenu(!menu.classList.contains("open"));
    });
    // A choice made, or a touch anywhere else, closes it.
    menu.addEventListener("click", function () { openMenu(false); });
    window.addEventListener("pointerdown", function (e) {
      if (!menu.contains(e.target) && !menuButton.contains(e.target)) openMenu(false);
    }, true);
  }
  page.openMenu = openMenu;
  var again = document.getElementById("again");
  if (again) again.addEventListener("click", function () { location.reload(); });
  page.endings.push(function () {
    if (!again) return;
    again.hidden = false;
    again.focus();
  });
})();

// offline.js -- the page's service worker: after the first visit every file of the game comes from
// the browser's own copy, so the game starts with no network.
(function () {
  "use strict";
  if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
  function register() {
    navigator.serviceWorker.register("sw.js").catch(function (err) {
      console.warn("tarvosk: no offline copy: " + err);
    });
  }
  // After the page's own downloads, so that the copy is made from what the browser already has.
  if (document.readyState === "complete") register();
  else window.addEventListener("load", register);
})();

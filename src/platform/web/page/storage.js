// storage.js -- what the game writes, kept in the browser: the settings file in its local storage,
// the save folder ($HOME/.local/share/tarvosk/saves) in its IndexedDB, read in before the game
// starts and written back after every save the game makes.
(function () {
  "use strict";
  var page = tarvoskPage;
  var SettingsKey = "tarvosk.settings";
  var SaveFolder = "/home/web_user/.local/share/tarvosk/saves";
  page.saveFolder = SaveFolder;
  page.savesSyncing = 0;
  page.savesError = "";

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

  if (typeof Module !== "undefined") {
    Module.syncSaves = page.syncSaves;
    if (!Module.preRun) Module.preRun = [];
    else if (typeof Module.preRun === "function") Module.preRun = [Module.preRun];
    Module.preRun.push(page.mountSaves);
  }
})();

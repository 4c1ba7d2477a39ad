// storage.js -- what the game writes, kept in the browser: the settings file in its local storage,
// the save folder ($HOME/.local/share/tarvosk/saves) in its IndexedDB, read in before the game
// starts and written back after every save the game makes. A save written while the page goes
// away is copied into the local storage as well, which keeps it at once: the IndexedDB's
// transactions need more turns of the page than a closed tab still has.
(function () {
  "use strict";
  var page = tarvoskPage;
  var SettingsKey = "tarvosk.settings";
  var SaveFolder = "/home/web_user/.local/share/tarvosk/saves";
  var PendingKey = "tarvosk.pending-saves";  // {name: {text, time}} not yet seen in the IndexedDB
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

  function pending() {
    try {
      var kept = JSON.parse(window.localStorage.getItem(PendingKey) || "{}");
      return kept && typeof kept === "object" ? kept : {};
    } catch (err) {
      return {};
    }
  }

  // A save written as the page went away, into the local storage at once.
  function keepAtOnce(path) {
    if (path.indexOf(SaveFolder + "/") !== 0) return;
    try {
      var kept = pending();
      kept[path.slice(SaveFolder.length + 1)] = {
        text: FS.readFile(path, { encoding: "utf8" }),
        time: FS.stat(path).mtime.getTime(),
      };
      window.localStorage.setItem(PendingKey, JSON.stringify(kept));
    } catch (err) {
      // Without local storage the IndexedDB is all there is.
    }
  }

  // The saves that were kept at once go into the folder, unless the folder holds a newer one by
  // that name; once the IndexedDB has them too, the local storage lets them go.
  function takePending() {
    var kept = pending(), taken = 0;
    Object.keys(kept).forEach(function (name) {
      var entry = kept[name];
      if (!entry || typeof entry.text !== "string" || !/^[A-Z0-9_\-!#$%&'()@^`{}~]{1,8}\.SAV$/.test(name)) return;
      var path = SaveFolder + "/" + name;
      try {
        if (FS.analyzePath(path).exists && FS.stat(path).mtime.getTime() >= entry.time) return;
        FS.writeFile(path, entry.text);
        FS.utime(path, entry.time, entry.time);
        taken++;
      } catch (err) {
        page.savesError = String(err);
      }
    });
    if (Object.keys(kept).length === 0) return;
    if (taken === 0) {
      window.localStorage.removeItem(PendingKey);
      return;
    }
    page.syncSaves();
  }

  // The IndexedDB under the save folder. The game flushes every save it writes and waits for
  // that; while the page goes away it must not wait for the IndexedDB, which may never answer
  // then: the flush goes on behind, the local storage holds the save meanwhile.
  function saveStorage() {
    var storage = Object.create(IDBFS);
    storage.syncfs = function (mount, populate, callback) {
      if (populate || !page.goingAway) return IDBFS.syncfs(mount, populate, callback);
      IDBFS.syncfs(mount, false, function (err) {
        if (err) page.savesError = String(err);
      });
      callback(null);
    };
    return storage;
  }

  page.mountSaves = function () {
    try {
      FS.mkdirTree(SaveFolder);
      FS.mount(saveStorage(), {}, SaveFolder);
    } catch (err) {
      page.savesError = String(err);
      return;
    }
    addRunDependency("tarvosk-saves");
    FS.syncfs(true, function (err) {
      if (err) page.savesError = String(err);
      takePending();
      removeRunDependency("tarvosk-saves");
    });
  };

  // After every file the game wrote into the folder (its path), and after an upload.
  page.syncSaves = function (path) {
    if (path && page.goingAway) keepAtOnce(path);
    page.savesSyncing++;
    FS.syncfs(false, function (err) {
      if (err) page.savesError = String(err);
      page.savesSyncing--;
      // Everything the page holds is in the IndexedDB now, what was kept at once with it.
      if (!err && !page.goingAway) {
        try {
          window.localStorage.removeItem(PendingKey);
        } catch (e) {
          // Nothing was kept there.
        }
      }
    });
  };

  if (typeof Module !== "undefined") {
    Module.syncSaves = page.syncSaves;
    if (!Module.preRun) Module.preRun = [];
    else if (typeof Module.preRun === "function") Module.preRun = [Module.preRun];
    Module.preRun.push(page.mountSaves);
  }
})();

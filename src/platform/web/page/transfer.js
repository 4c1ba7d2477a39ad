// transfer.js -- saves between the browser and the player's disk: the newest save downloaded, a
// file of the player's uploaded into the save folder.
(function () {
  "use strict";
  var page = tarvoskPage;
  var PlainSave = /^[A-Z0-9_\-!#$%&'()@^`{}~]{1,8}\.SAV$/;
  var english = (navigator.language || "").toLowerCase().indexOf("en") === 0;
  function say(german, englishText) {
    page.say(english ? englishText : german);
  }

  // The save written last, as the game's "Laden" offers it: its name and its text.
  page.newestSave = function () {
    var folder = page.saveFolder;
    var newest = null, newestTime = -1;
    var names = [];
    try {
      names = FS.readdir(folder);
    } catch (err) {
      return null;
    }
    names.forEach(function (name) {
      if (!/\.sav$/i.test(name)) return;
      var stat = FS.stat(folder + "/" + name);
      var time = stat.mtime instanceof Date ? stat.mtime.getTime() : Number(stat.mtime);
      if (FS.isFile(stat.mode) && (time > newestTime || (time === newestTime && name < newest))) {
        newest = name;
        newestTime = time;
      }
    });
    if (newest === null) return null;
    return { name: newest, text: FS.readFile(folder + "/" + newest, { encoding: "utf8" }) };
  };

  page.downloadSave = function () {
    var save = page.newestSave();
    if (!save) return say("Es gibt noch keinen Spielstand.", "There is no save yet.");
    var link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([save.text], { type: "text/plain" }));
    link.download = save.name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    say(save.name + " heruntergeladen.", save.name + " downloaded.");
  };

  // A file from the player's disk becomes a save of the folder under its name; "Laden" then
  // offers it first. The game reads and checks it only when it is loaded.
  page.uploadSave = function (file) {
    var name = file.name.toUpperCase();
    if (!PlainSave.test(name)) return say(file.name + ": kein Name eines Spielstands (NAME.SAV).",
                                          file.name + ": not the name of a save (NAME.SAV).");
    return file.arrayBuffer().then(function (bytes) {
      FS.writeFile(page.saveFolder + "/" + name, new Uint8Array(bytes));
      page.syncSaves();
      say(name + " hochgeladen.", name + " uploaded.");
    });
  };

  if (!page.canvas) return;
  var download = document.getElementById("download");
  var upload = document.getElementById("upload");
  var chooser = document.getElementById("chooser");
  if (english && download && upload) {
    download.textContent = "download save";
    upload.textContent = "upload save";
  }
  if (download) {
    download.addEventListener("click", function () {
      download.blur();
      page.downloadSave();
    });
  }
  if (upload && chooser) {
    upload.addEventListener("click", function () {
      upload.blur();
      chooser.click();
    });
    chooser.addEventListener("change", function () {
      if (chooser.files.length > 0) page.uploadSave(chooser.files[0]);
      chooser.value = "";
    });
  }
})();

// Before main() starts: the data folder is mounted on the browser's IndexedDB and what it kept
// from earlier visits is read back, so the game finds its records as on a desktop. Each folder
// name is a database of its own. A fresh folder (Module.freshDataFolder, a test script's) starts
// empty: nothing is read back, and its first save replaces what the database held.
(function() {
  var mount = function() {
    var folder = Module.dataFolder || "/data";
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    if (Module.freshDataFolder) return;
    addRunDependency("zellora-data-folder");
    FS.syncfs(true, function(error) {
      if (error) console.error("Zellora: the records kept in the browser could not be read: " + error);
      removeRunDependency("zellora-data-folder");
    });
  };
  if (!Module.preRun) Module.preRun = [];
  else if (typeof Module.preRun === "function") Module.preRun = [Module.preRun];
  Module.preRun.push(mount);
})();

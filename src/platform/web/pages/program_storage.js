// Runs inside each program's module before main: the working folder is the browser's storage
// (IDBFS at /classe), filled with the shipped files at every visit, made durable after every
// rename or removal in it; the results files written meanwhile are listed for the page.
(function() {
  var folder = '/classe';
  var syncTimer = 0;
  var syncing = false, again = false;
  Module.zrWritten = {};  // the results files this session wrote: name to bytes
  Module.zrWrittenOrder = [];

  function sync(done) {
    if (syncing) {
      again = true;
      if (done) setTimeout(function() { sync(done); }, 50);
      return;
    }
    syncing = true;
    FS.syncfs(false, function(error) {
      syncing = false;
      if (again) {
        again = false;
        sync(done);
        return;
      }
      if (done) done(error);
    });
  }
  Module.zrSync = sync;

  function changed(path) {
    if (path.indexOf(folder + '/') !== 0) return;
    clearTimeout(syncTimer);
    syncTimer = setTimeout(function() { sync(null); }, 100);
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function() {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency('zr-storage');
    FS.syncfs(true, function() {
      // The shipped files as this version of the page has them (the pupils' files are never
      // among them).
      FS.readdir('/shipped').forEach(function(name) {
        if (name === '.' || name === '..') return;
        FS.writeFile(folder + '/' + name, FS.readFile('/shipped/' + name));
      });
      FS.chdir(folder);
      // Every file the programs write ends in a rename (the atomic replacement), and the
      // storage changes otherwise only by a removal.
      var rename = FS.rename, unlink = FS.unlink;
      FS.rename = function(from, to) {
        rename(from, to);
        var name = to.substring(to.lastIndexOf('/') + 1);
        if (/\.NOT$/i.test(name) || name === 'classe.csv') {
          // Kept as written: once the program ended its file system is closed.
          if (!(name in Module.zrWritten)) Module.zrWrittenOrder.push(name);
          Module.zrWritten[name] = FS.readFile(to);
        }
        changed(FS.lookupPath(to).path);
      };
      FS.unlink = function(path) {
        unlink(path);
        changed(folder + '/');
      };
      sync(function() { removeRunDependency('zr-storage'); });
    });
  });

  // A main that waited (ASYNCIFY) returns to the last rewind, where nothing takes its status:
  // the program is ended here as a return from main ends it, the page told through onExit.
  Module.preRun.push(function() {
    var doRewind = Asyncify.doRewind;
    Asyncify.doRewind = function(ptr) {
      var bottom = Asyncify.callStackIdToName[HEAP32[(ptr + 8) >> 2]];
      var status = doRewind(ptr);
      if (Module['asm'][bottom] === Module['_main'] && !Asyncify.currData) {
        runtimeKeepaliveCounter = 0;
        try {
          exit(status);
        } catch (e) {
          if (!(e instanceof ExitStatus)) throw e;
        }
      }
      return status;
    };
  });

})();

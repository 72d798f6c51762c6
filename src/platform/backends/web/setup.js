// Runs inside the module before main (--pre-js): the run's environment and
// directory, and the learner's texts kept in the browser's IndexedDB. A run
// without keys is the learner's course (tests may give it a seed or a
// trace through `env`).
//
// A course opened by a learner runs in /home/web_user. Its STEXTE folders
// (the default learner's STEXTE and each named learner's
// eleves/NAME/STEXTE) are the tab's own copy (in memory) of the texts kept
// in IndexedDB, one record per file. Storage is changed one file at a time: when the course closes a
// file it wrote, renames or erases one, that file alone is written to
// storage or removed from it, at once. Before the course lists its texts,
// the copy is brought up to date from storage, so a text saved or erased in
// another tab is seen, and no tab ever writes its whole copy over the
// others' texts. A scripted run gets a fresh directory of its own, as the
// desktop's scenario runner does, and touches no storage.

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  var run = Module['lexitutRun'];
  var page = Module['lexitutPage'] || {};
  var env = (run && run.env) || {};
  if (!run || !run.nodata) ENV['LEXITUT_DATA'] = '/lexitut';
  // The run time copies each value into the program byte for byte, one
  // byte a character: a value is handed over as its UTF-8 bytes, so that an
  // accented LEXITUT_LEARNER ("Léo") reaches the program as it was given.
  for (var name in env) ENV[name] = unescape(encodeURIComponent(String(env[name])));

  // A file renamed over another (a text saved again under its name): the
  // file system of this Emscripten keeps the replaced file findable by its
  // name after the rename, and an erase of the new one brings it back. The
  // replaced file is removed first, in the same step, so no one sees a gap.
  var plainRename = FS.rename;
  FS.rename = function(from, to) {
    try {
      var target = FS.lookupPath(to).node;
      if (target !== FS.lookupPath(from).node && FS.isFile(target.mode)) FS.unlink(to);
    } catch (e) {
      // no file there (or no source): the rename says what is wrong
    }
    return plainRename.apply(FS, arguments);
  };

  var makeParents = function(path) {
    var parts = path.split('/');
    var at = '';
    for (var i = 1; i < parts.length - 1; i++) {
      at += '/' + parts[i];
      if (!FS.analyzePath(at).exists) FS.mkdir(at);
    }
  };

  if (run && run.keys !== undefined) {
    FS.mkdir('/scripted');
    FS.mkdir('/scripted/run');
    if (run.nodata) {
      // No installation data: an empty directory stands in for it.
      FS.mkdir('/scripted/nodata');
      ENV['LEXITUT_DATA'] = '/scripted/nodata';
    }
    FS.writeFile('/scripted/keys', run.keys);
    ENV['LEXITUT_KEYS'] = '/scripted/keys';
    ENV['LEXITUT_TRACE'] = '/scripted/trace';
    if (!('LEXITUT_SEED' in env)) ENV['LEXITUT_SEED'] = String(run.seed === undefined ? 1 : run.seed);
    if (run.shots) ENV['LEXITUT_SHOTS'] = '/scripted/shots';
    ENV['LEXITUT_VIDEO'] = 'canvas';  // keys from the script, the screen on the page
    var files = run.files || [];
    for (var f = 0; f < files.length; f++) {
      var path = '/scripted/run/' + files[f][0];
      makeParents(path);
      FS.writeFile(path, files[f][1]);
    }
    FS.chdir('/scripted/run');
    return;
  }

  var home = '/home/web_user';
  var texts = home + '/STEXTE';
  FS.chdir(home);
  FS.mkdir(texts);
  Module['lexitutTexts'] = texts;

  // The records are those Emscripten's IDBFS kept (a database named after
  // the folder, the store FILE_DATA, a record {timestamp, mode, contents}
  // under each file's path), so the texts of earlier visits are found again.
  var STORE = 'FILE_DATA';
  var db = null;
  var dirty = {};     // path: changed here, not yet handed to storage
  var retry = {};     // path: its last write failed; written with the next
  var lastChange = {};  // path: the count of changes when it last changed here
  var changeCount = 0;
  var writing = 0;    // writes handed to storage, not yet complete
  var scheduled = false;
  var quiet = false;  // while the copy is brought up to date: no changes of ours
  var waiting = [];

  var report = function(name) {
    if (page[name]) page[name]();
  };
  // A text of any learner: a file right inside the default STEXTE or inside
  // a named learner's eleves/NAME/STEXTE (letter case as the course made it).
  var textFile = new RegExp('^' + home.replace(/[.*+?^${}()|[\]\\\/]/g, '\\$&') +
                            '/(eleves/[^/]+/)?stexte/[^/]+$', 'i');
  var under = function(path) {
    if (!path) return null;
    var full = path.charAt(0) === '/' ? path : FS.cwd() + '/' + path;
    full = full.replace(/\/\.\//g, '/');
    return textFile.test(full) ? full : null;
  };
  var isFolder = function(path) {
    try { return FS.isDir(FS.stat(path).mode); } catch (e) { return false; }
  };
  // The STEXTE folders the copy holds now: the default learner's and each
  // named learner's.
  var textFolders = function() {
    var found = [];
    var take = function(dir) {
      if (!isFolder(dir)) return;
      FS.readdir(dir).forEach(function(name) {
        if (/^stexte$/i.test(name) && isFolder(dir + '/' + name)) found.push(dir + '/' + name);
      });
    };
    take(home);
    FS.readdir(home).forEach(function(name) {
      if (!/^eleves$/i.test(name) || !isFolder(home + '/' + name)) return;
      FS.readdir(home + '/' + name).forEach(function(learner) {
        if (learner !== '.' && learner !== '..') take(home + '/' + name + '/' + learner);
      });
    });
    return found;
  };
  var settled = function() {
    if (scheduled || writing) return;
    var done = waiting;
    waiting = [];
    for (var i = 0; i < done.length; i++) done[i]();
  };
  // Resolves once everything written so far is in IndexedDB (or failed).
  Module['lexitutSynced'] = function() {
    return new Promise(function(resolve) {
      waiting.push(resolve);
      settled();
    });
  };

  var changed = function(path) {
    var full = under(path);
    if (!full || quiet) return;
    lastChange[full] = ++changeCount;
    dirty[full] = true;
    if (!db || scheduled) return;
    scheduled = true;
    // After the program's current step: a file closed and renamed in one
    // step of the course is one write.
    Promise.resolve().then(flush);
  };

  // Hands the changed files to storage in one transaction: each file as the
  // copy holds it now, or its removal when the copy no longer has it.
  var flush = function() {
    scheduled = false;
    for (var again in retry) dirty[again] = true;
    retry = {};
    var paths = Object.keys(dirty);
    dirty = {};
    if (!paths.length || !db) return settled();
    var records = paths.map(function(path) {
      try {
        var stat = FS.stat(path);
        if (FS.isFile(stat.mode))
          return {timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path)};
      } catch (e) {
      }
      return null;
    });
    writing++;
    var over = false;
    var end = function(ok) {
      if (over) return;
      over = true;
      writing--;
      if (!ok) {
        paths.forEach(function(path) { retry[path] = true; });
        report('storageFailed');
      }
      settled();
    };
    try {
      var transaction = db.transaction([STORE], 'readwrite', {durability: 'strict'});
      transaction.oncomplete = function() { end(true); };
      transaction.onabort = function() { end(false); };
      transaction.onerror = function(e) { e.preventDefault(); };
      var store = transaction.objectStore(STORE);
      paths.forEach(function(path, i) {
        if (records[i]) store.put(records[i], path);
        else store.delete(path);
      });
    } catch (e) {
      try { transaction.abort(); } catch (ignored) {}
      end(false);
    }
  };

  var isOpen = function(path) {
    for (var i = 0; i < FS.streams.length; i++)
      if (FS.streams[i] && FS.streams[i].path === path) return true;
    return false;
  };
  // True while a learner's text is not yet safe in storage: a text file
  // open for writing (one being typed), changes not yet handed over or not
  // yet complete, or a write that failed and waits for the next one. The
  // page asks before the tab is closed while this holds.
  Module['lexitutUnsaved'] = function() {
    // Without storage (private browsing) nothing is kept whatever happens:
    // only the text being typed is worth the question.
    if (db && (scheduled || writing > 0 || Object.keys(dirty).length || Object.keys(retry).length)) return true;
    for (var i = 0; i < FS.streams.length; i++) {
      var stream = FS.streams[i];
      if (stream && (stream.flags & 3) !== 0 && under(stream.path)) return true;
    }
    return false;
  };
  // Changed here since `since`, or not yet in storage: the copy's own.
  var ours = function(path, since) {
    return dirty[path] || retry[path] || (lastChange[path] || 0) > since || isOpen(path);
  };

  // Brings the copy up to date with storage: the texts other tabs saved
  // come in, the ones they erased go; files this tab changed since `since`
  // stay as they are here.
  var bringIn = function(keys, records, since) {
    quiet = true;
    try {
      var kept = {};
      for (var i = 0; i < keys.length; i++) {
        var path = String(keys[i]);
        var record = records[i];
        if (!record || !FS.isFile(record.mode) || !textFile.test(path)) continue;
        kept[path] = true;
        if (ours(path, since)) continue;
        var contents = record.contents instanceof Uint8Array ? record.contents : new Uint8Array(record.contents || []);
        var local = null;
        try { local = FS.stat(path); } catch (e) {}
        if (local && FS.isFile(local.mode) && local.mtime.getTime() === record.timestamp.getTime() &&
            local.size === contents.length) continue;
        makeParents(path);
        FS.writeFile(path, contents);
        FS.utime(path, record.timestamp.getTime(), record.timestamp.getTime());
      }
      textFolders().forEach(function(folder) {
        FS.readdir(folder).forEach(function(name) {
          var path = folder + '/' + name;
          if (name === '.' || name === '..' || kept[path] || ours(path, since)) return;
          if (FS.isFile(FS.stat(path).mode)) FS.unlink(path);
        });
      });
    } finally {
      quiet = false;
    }
  };

  // Reads storage again (after this tab's own writes, which IndexedDB
  // orders before it) and brings the copy up to date.
  var refresh = function() {
    return new Promise(function(resolve) {
      if (!db) return resolve();
      if (scheduled || Object.keys(retry).length) flush();
      var since = changeCount;
      try {
        var transaction = db.transaction([STORE], 'readonly');
        var store = transaction.objectStore(STORE);
        // Every learner's texts lie under the home folder; bringIn keeps
        // only the text files.
        var range = IDBKeyRange.bound(home + '/', home + '/\uffff');
        var keys = store.getAllKeys(range);
        var records = store.getAll(range);
        transaction.oncomplete = function() {
          try {
            bringIn(keys.result, records.result, since);
          } finally {
            resolve();
          }
        };
        transaction.onabort = function() { resolve(); };
      } catch (e) {
        resolve();
      }
    });
  };

  var watch = function(name, pathsOf) {
    var plain = FS[name];
    FS[name] = function() {
      var paths = pathsOf.apply(null, arguments);
      var result = plain.apply(FS, arguments);
      for (var i = 0; i < paths.length; i++) changed(paths[i]);
      return result;
    };
  };
  // A file is written to storage when it is closed, not at every line: the
  // course writes a text under a work name and renames it when it is done.
  watch('close', function(stream) {
    return stream && (stream.flags & 3) !== 0 ? [stream.path] : [];
  });
  watch('unlink', function(path) { return [path]; });
  watch('rename', function(from, to) { return [from, to]; });

  var unavailable = function() {
    report('storageUnavailable');
  };
  var request;
  try {
    if (typeof indexedDB === 'undefined' || indexedDB === null) throw new Error('no IndexedDB');
    request = indexedDB.open(texts, 21);
  } catch (e) {
    unavailable();
    return;
  }
  addRunDependency('lexitut-texts');
  var started = false;
  var start = function(opened) {
    if (started) return;
    started = true;
    if (opened) {
      db = opened;
      Module['lexitutRefresh'] = refresh;
      refresh().then(function() {
        report('storageReady');
        removeRunDependency('lexitut-texts');
      });
    } else {
      // The texts of this visit stay in memory only.
      unavailable();
      removeRunDependency('lexitut-texts');
    }
  };
  request.onupgradeneeded = function() {
    var opened = request.result;
    var store = opened.objectStoreNames.contains(STORE) ? request.transaction.objectStore(STORE)
                                                         : opened.createObjectStore(STORE);
    if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', {unique: false});
  };
  request.onsuccess = function() { start(request.result); };
  request.onerror = function(e) {
    e.preventDefault();
    start(null);
  };
});

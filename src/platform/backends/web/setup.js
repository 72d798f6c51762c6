// Runs inside the module before main (--pre-js): the run's environment and
// directory, and the learner's texts kept in the browser's IndexedDB. A run
// without keys is the learner's course (tests may give it a seed or a
// trace through `env`).
//
// A course opened by a learner runs in /home/web_user, whose STEXTE is an
// IndexedDB mount: every change under it (a line written, a file closed,
// renamed or erased, a directory made) starts a sync at once, so nothing
// typed is lost when the tab closes. A scripted run gets a fresh directory
// of its own, as the desktop's scenario runner does, and touches no storage.

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  var run = Module['lexitutRun'];
  var page = Module['lexitutPage'] || {};
  var env = (run && run.env) || {};
  if (!run || !run.nodata) ENV['LEXITUT_DATA'] = '/lexitut';
  for (var name in env) ENV[name] = env[name];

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
  var state = {persistent: false, syncing: false, again: false, waiting: []};
  Module['lexitutTexts'] = texts;

  var settled = function() {
    if (state.syncing || state.again) return;
    var waiting = state.waiting;
    state.waiting = [];
    for (var i = 0; i < waiting.length; i++) waiting[i]();
  };
  var persist = function() {
    if (!state.persistent) return;
    if (state.syncing) {
      state.again = true;
      return;
    }
    state.syncing = true;
    FS.syncfs(false, function(error) {
      state.syncing = false;
      if (error) {
        if (page.storageFailed) page.storageFailed(String(error && (error.message || error.name) || error));
      } else if (page.storageSaved) {
        page.storageSaved();
      }
      if (state.again) {
        state.again = false;
        persist();
      }
      settled();
    });
  };
  // Resolves once everything written so far is in IndexedDB.
  Module['lexitutSynced'] = function() {
    return new Promise(function(resolve) {
      state.waiting.push(resolve);
      settled();
    });
  };
  Module['lexitutPersist'] = persist;

  var under = function(path) {
    if (!path) return false;
    var full = path.charAt(0) === '/' ? path : FS.cwd() + '/' + path;
    return full === texts || full.indexOf(texts + '/') === 0;
  };
  var watch = function(name, pathOf) {
    var plain = FS[name];
    FS[name] = function() {
      var result = plain.apply(FS, arguments);
      var paths = pathOf.apply(null, arguments);
      for (var i = 0; i < paths.length; i++) {
        if (under(paths[i])) {
          persist();
          break;
        }
      }
      return result;
    };
  };
  var streamPath = function(stream) { return [stream && stream.path]; };
  watch('write', streamPath);
  watch('close', streamPath);
  watch('unlink', function(path) { return [path]; });
  watch('rmdir', function(path) { return [path]; });
  watch('mkdir', function(path) { return [path]; });
  watch('rename', function(from, to) { return [from, to]; });
  watch('open', function(path, flags) {
    // A file made or emptied (O_CREAT, O_TRUNC) is a change before any write.
    var changes = typeof flags === 'number' && (flags & (64 | 512));
    return changes && typeof path === 'string' ? [path] : [];
  });

  var unavailable = function(reason) {
    if (page.storageUnavailable) page.storageUnavailable(reason);
  };
  try {
    if (typeof indexedDB === 'undefined' || indexedDB === null) throw new Error('IndexedDB is missing');
    FS.mount(IDBFS, {}, texts);
  } catch (e) {
    unavailable(String(e && e.message || e));
    return;
  }
  addRunDependency('lexitut-texts');
  var done = false;
  var finish = function(error) {
    if (done) return;
    done = true;
    if (error) {
      // The texts of this visit stay in memory only.
      try { FS.unmount(texts); } catch (e) {}
      if (!FS.analyzePath(texts).exists) FS.mkdir(texts);
      unavailable(String(error && (error.message || error.name) || error));
    } else {
      state.persistent = true;
      if (page.storageReady) page.storageReady();
    }
    removeRunDependency('lexitut-texts');
  };
  try {
    FS.syncfs(true, finish);
  } catch (e) {
    finish(e);
  }
});

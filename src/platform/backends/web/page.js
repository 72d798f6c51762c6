// The page around the course: starts the program, shows its end ("Au
// revoir !"), the storage notices and the speech state, exports and imports
// the learner's texts, and offers scripted runs to tests.
//
//   index.html                  the course, as a learner opens it
//   index.html?keys=K&seed=S    a scripted run of the key script K (shots=1:
//                               the screen at every wait); the outcome is
//                               window.lexitut.done (a promise)
//   index.html?test             nothing runs until window.lexitut.start(run)
//
// A scripted run: {keys, seed, shots, env: {NAME: VALUE}, files: [[path,
// bytes]], nodata}. Its outcome: {code, stdout, stderr, trace: [lines],
// shots: [[name, sha256 of the RGB bytes]]}. Without keys, start({env})
// opens the learner's course with that environment (a seed, a trace).
(function() {
  'use strict';

  var $ = function(id) { return document.getElementById(id); };
  var params = new URLSearchParams(location.search);
  var api = {frames: 0, firstFrameAt: null, module: null, stdout: '', stderr: ''};
  window.lexitut = api;

  // The page's one message place, over the page's foot, so that no message
  // moves or shrinks the course: the latest message (an import's results,
  // a storage notice) replaces the one before, and × puts it away.
  function showNotice(storage) {
    $('storage').hidden = !storage;
    if (storage) $('messages').textContent = '';
    else $('storage').textContent = '';
    $('notice').hidden = false;
  }

  // A message of one line, or of several (an array): one line per file of
  // an import, say.
  function say(text) {
    var list = $('messages');
    list.textContent = '';
    (Array.isArray(text) ? text : [text]).forEach(function(line) {
      var item = document.createElement('li');
      item.textContent = line;
      list.appendChild(item);
    });
    showNotice(false);
  }

  function showStorage(text) {
    $('storage').textContent = text;
    showNotice(true);
  }

  function dismissNotice() {
    $('notice').hidden = true;
    $('storage').hidden = true;
    $('storage').textContent = '';
    $('messages').textContent = '';
  }

  var page = {
    canvas: $('screen'),
    onFrame: function(count, now) {
      api.frames = count;
      if (api.firstFrameAt === null) api.firstFrameAt = now;
    },
    showVoice: function(available) {
      $('ecouter').disabled = !available;
      $('voice-note').hidden = available;
      fitSide();
    },
    showAutoSpeech: function(on) {
      $('speech-state').textContent = 'Écoute automatique : ' + (on ? 'oui' : 'non');
      $('auto-speech').setAttribute('aria-pressed', on ? 'true' : 'false');
    },
    storageReady: function() {
      api.storage = 'ready';
      if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function() {});
    },
    storageUnavailable: function() {
      api.storage = 'unavailable';
      showStorage('Ce navigateur ne peut pas garder tes textes : ils seront perdus ' +
                  'quand tu fermeras cet onglet.');
    },
    recordsChanged: function() {
      if (window.LexitutPanel) window.LexitutPanel.changed();
    },
    recordsFailed: function(reason) {
      showStorage('Attention : tes notes n\'ont pas pu être gardées dans le navigateur. (' + reason + ')');
    },
    storageFailed: function() {
      api.storageFailures = (api.storageFailures || 0) + 1;
      showStorage('Attention : ton texte n\'a pas pu être enregistré dans le navigateur.');
    },
  };

  function goodbye(code, aborted) {
    var detail = '';
    if (aborted) {
      detail = 'Le cours s\'est arrêté sur une erreur.';
    } else if (code !== 0 && code !== 255) {
      var lines = api.stderr.trim().split('\n');
      detail = 'Le cours s\'est arrêté sur une erreur :\n' + lines[lines.length - 1];
    }
    $('goodbye-detail').textContent = detail;
    $('goodbye').hidden = false;
    $('restart').focus();
  }

  function hex(buffer) {
    return Array.from(new Uint8Array(buffer), function(b) { return (b + 256).toString(16).slice(1); }).join('');
  }

  // The outcome of a scripted run, once the program has ended.
  function outcome(module, code, shots) {
    var trace = '';
    try {
      trace = module.FS.readFile('/scripted/trace', {encoding: 'utf8'});
    } catch (e) {
    }
    return Promise.all(shots.map(function(shot) {
      return crypto.subtle.digest('SHA-256', shot[1]).then(function(d) { return [shot[0], hex(d)]; });
    })).then(function(hashes) {
      api.shotBytes = {};
      shots.forEach(function(shot) { api.shotBytes[shot[0]] = shot[1]; });
      return {code: code, stdout: api.stdout, stderr: api.stderr,
              trace: trace.split('\n').filter(function(l) { return l !== ''; }), shots: hashes};
    });
  }

  // True while the program waits for a key (not for the end of a Delay).
  api.waitingForKey = function() {
    var screen = api.module && api.module.lexitutScreen;
    return !!(screen && screen.waiter && screen.timer === null && screen.queue.length === 0);
  };

  var started = false;
  api.start = function(run) {
    if (started) throw new Error('one run per page: load the page again');
    started = true;
    var shots = [];
    var finished;
    api.done = new Promise(function(resolve) { finished = resolve; });
    var module = {
      // The learner's course finds the record files kept in the browser.
      preRun: run && run.keys !== undefined || !window.LexitutPanel ? [] :
        [function(m) { window.LexitutPanel.restore((m && m.FS) || module.FS); }],
      lexitutPage: page,
      lexitutRun: run || undefined,
      lexitutShots: shots,
      print: function(text) { api.stdout += text + '\n'; },
      printErr: function(text) {
        api.stderr += text + '\n';
        if (window.console) console.warn(text);
        // The course's one line about a record file it leaves alone.
        if (/PROGRES\.CSV is not a progress file/.test(text))
          showStorage('PROGRES.CSV n\'est pas un fichier de notes de lexitut : il est laissé tel quel, ' +
                      'et les notes ne sont pas gardées.');
      },
      onExit: function(code) {
        api.exitCode = code;
        goodbye(code, false);
        if (run && run.keys !== undefined) outcome(module, code, shots).then(finished);
        else finished({code: code, stdout: api.stdout, stderr: api.stderr});
      },
      onAbort: function(what) {
        api.exitCode = 'abort';
        api.stderr += String(what) + '\n';
        goodbye(1, true);
        finished({code: 'abort', stdout: api.stdout, stderr: api.stderr, trace: [], shots: []});
      },
    };
    api.module = module;
    api.ready = createLexitut(module).then(function(m) {
      api.module = m;
      return m;
    });
    return api.done;
  };

  // --- the texts: export as a zip, import .TXT files and zips ----------

  // The STEXTE folder of the learner using the course now (the default
  // learner's or eleves/NAME/STEXTE), as the course names it; after the
  // course has ended, the last one it named.
  function textsFolder(module) {
    if (!module || !module.lexitutTexts) return null;
    if (api.exitCode === undefined && module._lexitut_texts_folder) {
      var at = module._lexitut_texts_folder();
      var end = at;
      while (module.HEAPU8[end] !== 0) end++;
      var path = new TextDecoder().decode(module.HEAPU8.slice(at, end));
      if (path) {
        if (path.charAt(0) !== '/') path = module.FS.cwd() + '/' + path.replace(/^(\.\/)+/, '');
        api.lastTextsFolder = path;
      }
    }
    return api.lastTextsFolder || module.lexitutTexts;
  }

  function textFiles(module) {
    var dir = textsFolder(module);
    if (!dir) return [];
    var names;
    try {
      names = module.FS.readdir(dir);
    } catch (e) {
      return [];  // a learner with no text yet has no STEXTE
    }
    return names.filter(function(name) {
      return /^[^.]+\.txt$/i.test(name) && module.FS.isFile(module.FS.stat(dir + '/' + name).mode);
    }).sort();
  }

  // A text file as a teacher's editor reads it: the course's code page 437
  // turned into UTF-8, with CR LF line ends (by the platform's own table).
  function exportedText(module, bytes) {
    var dataPtr = module._malloc(bytes.length + 1);
    var sizePtr = module._malloc(4);
    module.HEAPU8.set(bytes, dataPtr);
    var textPtr = module._lexitut_export_text(dataPtr, bytes.length, sizePtr);
    var size = module.HEAPU8[sizePtr] | module.HEAPU8[sizePtr + 1] << 8 | module.HEAPU8[sizePtr + 2] << 16 |
               module.HEAPU8[sizePtr + 3] << 24;
    var text = module.HEAPU8.slice(textPtr, textPtr + size);
    module._free(dataPtr);
    module._free(sizePtr);
    return text;
  }

  // Each text, in UTF-8 with its own date; names that are not plain ASCII
  // are marked UTF-8 in the zip, so every unzip tool shows them as listed.
  api.exportTexts = function() {
    var module = api.module;
    if (!module) return null;
    var files = {};
    var dir = textsFolder(module);
    textFiles(module).forEach(function(name) {
      var path = dir + '/' + name;
      // A zip's dates start in 1980; an older one (a clock that was wrong) is that.
      var date = module.FS.stat(path).mtime;
      if (date.getFullYear() < 1980) date = new Date(1980, 0, 1);
      files[name] = [exportedText(module, module.FS.readFile(path)), {mtime: date}];
    });
    return fflate.zipSync(files, {level: 6});
  };

  // Hands `bytes` to the browser as a download named `name`, of MIME type
  // `type` (a zip when none is given); the marks' panel downloads through it.
  function download(bytes, name, type) {
    var url = URL.createObjectURL(new Blob([bytes], {type: type || 'application/zip'}));
    var link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(url); }, 10000);
  }

  var MaxTextBytes = 64 * 1024;  // the course's own limit: larger is refused anyway

  // Hands one file to the course, which checks, converts, lays out and
  // stores it by its own rules; {outcome, name, said} (see text_import.h).
  function handFile(module, name, bytes, replace) {
    var nameBytes = new TextEncoder().encode(name);
    var namePtr = module._malloc(nameBytes.length + 1);
    var dataPtr = module._malloc(bytes.length + 1);
    module.HEAPU8.set(nameBytes, namePtr);
    module.HEAPU8[namePtr + nameBytes.length] = 0;
    module.HEAPU8.set(bytes, dataPtr);
    var answerPtr = module._lexitut_hand_file(namePtr, dataPtr, bytes.length, replace ? 1 : 0);
    module._free(namePtr);
    module._free(dataPtr);
    var end = answerPtr;
    while (module.HEAPU8[end] !== 0) end++;
    var fields = new TextDecoder().decode(module.HEAPU8.slice(answerPtr, end)).split('\t');
    if (fields.length < 3) return {outcome: 'refused', name: '', said: 'refusé, le cours n\'a pas pu le lire'};
    return {outcome: fields[0], name: fields[1], said: fields[2]};
  }

  // The files of one import: each .TXT as it is, each zip's .TXT files.
  function filesOf(list, lines) {
    var files = [];
    list.forEach(function(file) {
      if (!/\.zip$/i.test(file.name)) {
        files.push(file);
        return;
      }
      var tooBig = [];
      try {
        var entries = fflate.unzipSync(file.bytes, {filter: function(entry) {
          if (/\/$/.test(entry.name)) return false;
          if (entry.originalSize > MaxTextBytes) {
            tooBig.push(entry.name);
            return false;
          }
          return true;
        }});
        Object.keys(entries).sort().forEach(function(name) {
          files.push({name: name.replace(/^.*\//, ''), bytes: entries[name]});
        });
        tooBig.forEach(function(name) {
          lines.push(name + ' : refusé, le fichier est trop grand pour être un texte');
        });
      } catch (e) {
        lines.push(file.name + ' : refusé, ce n\'est pas un fichier zip lisible');
      }
    });
    return files;
  }

  // Imports [{name, bytes}] (.TXT files and zips of them) and returns what
  // became of each, one French line per file. A text that is already there
  // is replaced only when the user says so.
  api.importFiles = function(list) {
    var module = api.module;
    if (!module || !module.lexitutTexts) return Promise.resolve([]);
    var refresh = module.lexitutRefresh ? module.lexitutRefresh() : Promise.resolve();
    return refresh.then(function() {
      var lines = [];
      filesOf(list, lines).forEach(function(file) {
        var name = file.name.normalize('NFC');
        if (file.bytes.length > MaxTextBytes) {
          lines.push(name + ' : refusé, le fichier est trop grand pour être un texte');
          return;
        }
        var answer = handFile(module, name, file.bytes, false);
        if (answer.outcome === 'exists') {
          if (window.confirm('Remplacer ' + answer.name + ' ?')) {
            answer = handFile(module, name, file.bytes, true);
          } else {
            lines.push(name + ' : pas importé, ' + answer.name + ' reste comme il était');
            return;
          }
        }
        lines.push(name + ' : ' + answer.said);
      });
      var failuresBefore = api.storageFailures || 0;
      return (module.lexitutSynced ? module.lexitutSynced() : Promise.resolve()).then(function() {
        // The results replace the storage warning: a write that failed is
        // said among them, so no text reads as imported when it is not kept.
        if ((api.storageFailures || 0) > failuresBefore)
          lines.push('Attention : les textes importés n\'ont pas pu être enregistrés dans le navigateur.');
        return lines;
      });
    });
  };

  function importFiles(list) {
    return Promise.all(Array.from(list).map(function(file) {
      return file.arrayBuffer().then(function(buffer) { return {name: file.name, bytes: new Uint8Array(buffer)}; });
    })).then(api.importFiles).then(function(lines) {
      if (lines.length) say(lines);
    });
  }

  // --- leaving while a text is being typed -----------------------------

  // The course types a text into a file of STEXTE that it keeps open until
  // the sixteenth line, then hands it to storage: while a text is open or
  // not yet stored (a write under way, or one that failed), closing or
  // reloading the tab asks first.
  api.typingText = function() {
    var module = api.module;
    if (!module || !module.lexitutUnsaved) return false;
    return module.lexitutUnsaved();
  };
  window.addEventListener('beforeunload', function(e) {
    if (!api.typingText()) return;
    e.preventDefault();
    e.returnValue = '';
  });

  // --- the page's own buttons ------------------------------------------

  api.download = download;
  if (window.LexitutPanel) window.LexitutPanel.attach(api);

  $('restart').addEventListener('click', function() { location.reload(); });
  $('notice-close').addEventListener('click', dismissNotice);
  $('fullscreen').addEventListener('click', function() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen().catch(function() {});
  });
  var touch = (window.matchMedia && matchMedia('(pointer: coarse)').matches) || navigator.maxTouchPoints > 0;
  $('keybar').hidden = !touch;
  document.documentElement.classList.toggle('touch', touch);
  $('toggle-keys').addEventListener('click', function() {
    $('keybar').hidden = !$('keybar').hidden;
    fitSide();
  });
  // --- "Plus…": the column holds every control, or folds some away -----

  // The column beside (or under) the screen must hold every control without
  // a scroll. Where it has not the room, what a child needs least goes
  // behind "Plus…", in this order: the parents' and teachers' buttons, the
  // note that the browser has no English voice, "Écoute automatique"; the
  // keys and "Écouter" always stay. On a phone held sideways with the keys
  // shown, if even that is not enough the column is widened to four keys a
  // row (the screen, 4:3, gets a little smaller), unless that takes more
  // than a tenth of the screen's height: then the column scrolls.
  var root = document.documentElement;
  var side = $('side');
  var morePanel = $('more-panel');
  var moreSpeech = $('more-speech');
  var panelOpen = false;
  var openedByKey = false;
  var focusBefore = null;
  var sideScroll = 0;
  // Four keys a row: the widest the column is made.
  var WideSide = 4 * 44 + 3 * 5 + 1, LeastScreenShare = 0.9;
  // page.css's phone held sideways.
  var sideways = window.matchMedia ? matchMedia('(orientation: landscape) and (max-height: 600px)') : null;
  var folds = [
    function() {
      root.classList.add('folded');
      // A group for screen readers only where "Plus…" opens it.
      morePanel.setAttribute('role', 'group');
      morePanel.setAttribute('aria-label', 'Plus');
    },
    function() { moreSpeech.appendChild($('voice-note')); },
    function() { moreSpeech.insertBefore($('auto-speech'), moreSpeech.firstChild); },
  ];

  function unfold() {
    root.classList.remove('folded');
    morePanel.removeAttribute('role');
    morePanel.removeAttribute('aria-label');
    if ($('voice-note').parentNode !== $('speech')) $('speech').insertBefore($('voice-note'), $('more'));
    if ($('auto-speech').parentNode !== $('speech')) $('speech').insertBefore($('auto-speech'), $('voice-note'));
  }

  // More in the column than it shows. The marks' panel, opened in the
  // column, is left out: it scrolls by itself and folds nothing away.
  function overflows() {
    var extra = 0;
    var marks = $('progress-panel');
    if (!marks.hidden && !root.classList.contains('folded')) extra = marks.getBoundingClientRect().height + 6;
    return side.scrollHeight - extra > side.clientHeight + 1;
  }

  // How far the column folds and how wide it is made.
  function foldState() {
    return [root.classList.contains('folded'), $('voice-note').parentNode === moreSpeech,
            $('auto-speech').parentNode === moreSpeech, root.style.getPropertyValue('--side-least')].join();
  }

  // The screen's height (4:3 in its area) as a share of the full height.
  function screenShare() {
    var area = $('screen-area').getBoundingClientRect();
    return area.height > 0 ? Math.min(area.width * 3 / 4, area.height) / area.height : 1;
  }

  function fitSide() {
    if (panelOpen || root.classList.contains('keyboard-open')) return;
    var focused = document.activeElement;
    var stateBefore = foldState();
    var widths = sideways && sideways.matches && !$('keybar').hidden ? [null, WideSide] : [null];
    var fold = function(width) {
      if (width === null) root.style.removeProperty('--side-least');
      else root.style.setProperty('--side-least', width + 'px');
      unfold();
      for (var level = 0; level < folds.length && overflows(); level++) folds[level]();
      return !overflows();
    };
    var fits = false;
    for (var i = 0; i < widths.length && !fits; i++) {
      fits = fold(widths[i]);
      if (widths[i] !== null && screenShare() < LeastScreenShare) break;
    }
    // A window too small for the keys beside a screen of nearly the full
    // height: the screen keeps its size and the column scrolls.
    if (!fits) fold(null);
    // Only a column that changed starts again from its top (an open "Mes
    // progrès" in a scrolling column stays where it was read).
    if (foldState() !== stateBefore) side.scrollTop = 0;
    // Moving a control in the page takes its focus away: give it back.
    if (focused && focused !== document.activeElement && document.contains(focused)) focused.focus({preventScroll: true});
  }

  // The panel lies over the screen itself; with "Mes progrès" open in it,
  // over the whole course, which gives the marks and the name field room
  // (a phone's keyboard may take half of it).
  function placePanel() {
    if (!panelOpen) return;
    var box = $(marksInPanel() ? 'course' : 'screen').getBoundingClientRect();
    morePanel.style.left = box.left + 'px';
    morePanel.style.top = box.top + 'px';
    morePanel.style.width = box.width + 'px';
    morePanel.style.height = box.height + 'px';
    keepInSight(document.activeElement);
  }

  // A field of the panel (a new learner's name) is kept in sight.
  function keepInSight(field) {
    if (field && /^(INPUT|SELECT)$/.test(field.tagName) && morePanel.contains(field))
      field.scrollIntoView({block: 'nearest'});
  }

  function marksInPanel() {
    return panelOpen && !$('progress-panel').hidden;
  }

  function openPanel(byKey) {
    panelOpen = true;
    openedByKey = byKey;
    focusBefore = document.activeElement;
    // A browser may scroll the column to a focused control of the panel,
    // which lies over the screen but is the column's own.
    sideScroll = side.scrollTop;
    root.classList.add('more-open');
    $('more-backdrop').hidden = false;
    $('more').setAttribute('aria-expanded', 'true');
    placePanel();
    // From the keyboard the focus goes to the panel's first button; from a
    // tap to the panel itself, where no key reaches the course.
    var first = morePanel.querySelector('button');
    if (byKey && first) first.focus();
    else morePanel.focus({preventScroll: true});
  }

  function closePanel() {
    if (!panelOpen) return;
    var active = document.activeElement;
    var inside = morePanel.contains(active) || active === $('more');
    panelOpen = false;
    root.classList.remove('more-open');
    $('more-backdrop').hidden = true;
    $('more').setAttribute('aria-expanded', 'false');
    side.scrollTop = sideScroll;
    // The column may unfold first (the keys hidden from the panel), and
    // "Plus…" go with it: the focus goes back to a control still shown.
    fitSide();
    var shown = function(el) {
      return el && el !== document.body && document.contains(el) && el.getClientRects().length > 0;
    };
    if (inside) {
      if (openedByKey && shown($('more'))) $('more').focus({preventScroll: true});
      else if (openedByKey && shown(active)) active.focus({preventScroll: true});
      else if (!openedByKey && shown(focusBefore)) focusBefore.focus({preventScroll: true});
      else if (active && active.blur) active.blur();
    }
  }

  $('more').addEventListener('click', function(e) {
    if (panelOpen) closePanel();
    else openPanel(e.detail === 0);
  });
  // A tap beside the panel (on the veil over the keys and the page) closes
  // it and is nothing else: no key reaches the course.
  $('more-backdrop').addEventListener('pointerdown', function(e) { e.preventDefault(); });
  $('more-backdrop').addEventListener('click', closePanel);
  // While the panel is open the course gets no key: Échap closes it, Tab,
  // Enter and Space work its controls as on any page, and a field (a new
  // learner's name) keeps its keys, which the course leaves alone anyway.
  window.addEventListener('keydown', function(e) {
    if (!panelOpen) return;
    var tag = e.target && e.target.tagName;
    if (tag !== 'INPUT' && tag !== 'SELECT' && tag !== 'TEXTAREA') e.stopImmediatePropagation();
    if (e.key === 'Escape' || e.key === 'Esc') {
      e.preventDefault();
      closePanel();
    }
  }, true);
  // The focus leaving the panel (Tab past its last control) closes it.
  document.addEventListener('focusin', function(e) {
    if (panelOpen && !morePanel.contains(e.target) && e.target !== $('more')) closePanel();
  });
  morePanel.addEventListener('focusin', function(e) { keepInSight(e.target); });
  // "Mes progrès" opened or closed in the panel: the panel takes its room.
  $('show-progress').addEventListener('click', placePanel);
  window.addEventListener('resize', function() {
    placePanel();
    fitSide();
  });
  if (window.ResizeObserver) new ResizeObserver(placePanel).observe($('screen'));
  fitSide();
  if (document.fonts && document.fonts.ready) document.fonts.ready.then(fitSide);

  // The page is as high as what the browser shows of it: where an open
  // on-screen keyboard only covers the page (it does not resize it), the
  // visual viewport says how much is left (times its scale, so that a
  // pinch zoom changes nothing).
  if (window.visualViewport) {
    // A pinch zoom sends resizes all along: the column is fitted again
    // only when the page's height changes.
    var shownHeight = null;
    var fitHeight = function() {
      var shown = Math.round(visualViewport.height * (visualViewport.scale || 1));
      if (window.scrollY) window.scrollTo(0, 0);
      if (shown === shownHeight) return;
      shownHeight = shown;
      document.documentElement.style.setProperty('--page-height', shown + 'px');
      fitSide();
      placePanel();
    };
    visualViewport.addEventListener('resize', fitHeight);
    fitHeight();
  }
  $('typing').addEventListener('focus', function() { document.documentElement.classList.add('keyboard-open'); });
  $('typing').addEventListener('blur', function() {
    document.documentElement.classList.remove('keyboard-open');
    fitSide();
  });
  $('clavier').addEventListener('click', function() {
    var field = $('typing');
    if (document.activeElement === field) field.blur();
    else field.focus();
  });
  $('export').addEventListener('click', function() {
    if (!api.module) return;
    if (textFiles(api.module).length === 0) say('Aucun texte à exporter.');
    else download(api.exportTexts(), 'lexitut-textes.zip');
  });
  $('import').addEventListener('click', function() { $('import-files').click(); });
  $('import-files').addEventListener('change', function(e) {
    importFiles(e.target.files).then(function() { e.target.value = ''; });
  });
  // The page's buttons never take the focus from a pointer: the keys stay
  // the course's. From the keyboard (Tab on a control) they work as usual.
  Array.from(document.querySelectorAll('#tools button, #clavier, #notice-close, #more')).forEach(function(button) {
    button.addEventListener('pointerdown', function(e) { e.preventDefault(); });
  });

  if ('serviceWorker' in navigator && !params.has('keys') && !params.has('nosw')) {
    navigator.serviceWorker.register('sw.js').catch(function() {});
  }

  if (params.has('keys')) {
    api.start({keys: params.get('keys'), seed: params.has('seed') ? Number(params.get('seed')) : 1,
               shots: params.get('shots') === '1'});
  } else if (!params.has('test')) {
    api.start(null);
  }
})();

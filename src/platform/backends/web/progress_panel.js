// The page's "Mes progrès": the learner's marks per lesson as charts, the
// words to review, "Exporter mes notes" (the learner's PROGRES.CSV byte for
// byte) and the learner selector, which does what "C" does on the course's
// progress screen (the course starts again from its menu, as that learner).
//
// The record files live beside STEXTE in the program's file system; after
// each record the course hands the file to local storage
// ("lexitut.progres." + learner, the default learner's name being empty),
// and before the program starts they are put back where it looks for them.
(function() {
  'use strict';

  var HOME = '/home/web_user';
  var PREFIX = 'lexitut.progres.';
  var $ = function(id) { return document.getElementById(id); };
  var P = window.LexitutProgress;

  // The course's rule for a first name (IsLearnerName): letters (the
  // accented ones its screen draws), digits, blank, hyphen, 1 to 20, no
  // blank at either end.
  var NAME = /^[A-Za-z0-9ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜáíóúñÑ -]{1,20}$/;
  function isName(name) {
    return NAME.test(name) && name.charAt(0) !== ' ' && name.charAt(name.length - 1) !== ' ';
  }

  function storage() {
    try { return window.localStorage; } catch (e) { return null; }
  }

  function fileOf(learner) {
    return learner ? HOME + '/eleves/' + learner + '/PROGRES.CSV' : HOME + '/PROGRES.CSV';
  }

  function currentLearner() {
    var store = storage();
    var name = store ? store.getItem('lexitut.learner') || '' : '';
    return isName(name) ? name : '';
  }

  function storedLearners() {
    var store = storage();
    var names = {};
    if (!store) return [];
    for (var i = 0; i < store.length; i++) {
      var key = store.key(i);
      if (key.indexOf(PREFIX) === 0 && isName(key.slice(PREFIX.length))) names[key.slice(PREFIX.length)] = true;
    }
    var last = currentLearner();
    if (last) names[last] = true;
    return Object.keys(names).sort(function(a, b) { return a.localeCompare(b, 'fr'); });
  }

  // Before the program starts (a learner's course, never a scripted run):
  // the kept record files back in place, and a folder for each learner.
  function restore(FS) {
    var store = storage();
    if (!store) return;
    var make = function(path) { if (!FS.analyzePath(path).exists) FS.mkdir(path); };
    storedLearners().forEach(function(name) {
      make(HOME + '/eleves');
      make(HOME + '/eleves/' + name);
    });
    [''].concat(storedLearners()).forEach(function(name) {
      var text = store.getItem(PREFIX + name);
      if (text !== null) FS.writeFile(fileOf(name), new TextEncoder().encode(text));
    });
  }

  var api = null;

  // The learner's file as the course wrote it, or null.
  function recordBytes(learner) {
    var module = api && api.module;
    if (module && module.FS) {
      try { return module.FS.readFile(fileOf(learner)); } catch (e) {}
    }
    var store = storage();
    var text = store && store.getItem(PREFIX + learner);
    return text === null || text === undefined ? null : new TextEncoder().encode(text);
  }

  function clear(node) { while (node.firstChild) node.removeChild(node.firstChild); }

  function fillLearners() {
    var select = $('learner');
    clear(select);
    var current = currentLearner();
    var add = function(value, label) {
      var option = document.createElement('option');
      option.value = value;
      option.textContent = label;
      option.selected = value === current;
      select.appendChild(option);
    };
    add('', 'Sans nom');
    storedLearners().forEach(function(name) { add(name, name); });
    add('\n', 'Nouvel élève…');
  }

  function draw() {
    if (!$('progress-panel') || $('progress-panel').hidden) return;
    fillLearners();
    var lessons = $('progress-lessons');
    var words = $('progress-words');
    clear(lessons);
    clear(words);
    var bytes = recordBytes(currentLearner());
    var read = bytes ? P.parse(bytes) : {records: []};
    var empty = $('progress-empty');
    if (read.reason) {
      empty.textContent = 'PROGRES.CSV n\'est pas un fichier de notes : ' + read.reason + '.';
      empty.hidden = false;
      return;
    }
    var summary = P.summarize(read.records);
    empty.textContent = 'Rien encore : à toi de jouer !';
    empty.hidden = summary.lessons.length !== 0;
    summary.lessons.forEach(function(l) {
      var row = document.createElement('div');
      row.className = 'lesson';
      var name = document.createElement('h3');
      name.textContent = l.lesson;
      var figures = document.createElement('p');
      figures.textContent = l.quizzes + (l.quizzes > 1 ? ' fois' : ' fois') + ' · dernière note ' + l.last +
                            '/20 · meilleure ' + l.best + '/20';
      row.appendChild(name);
      row.appendChild(figures);
      row.appendChild(P.chart(l.marks));
      lessons.appendChild(row);
    });
    summary.words.slice(0, 20).forEach(function(w) {
      var item = document.createElement('li');
      item.textContent = w.english + (w.times > 1 ? ' (' + w.times + ' fois)' : '');
      words.appendChild(item);
    });
    $('progress-words-title').hidden = summary.words.length === 0;
  }

  function attach(pageApi) {
    api = pageApi;
    api.progressBytes = function() { return recordBytes(currentLearner()); };
    var button = $('show-progress');
    if (!button) return;
    button.addEventListener('click', function() {
      $('progress-panel').hidden = !$('progress-panel').hidden;
      button.setAttribute('aria-expanded', String(!$('progress-panel').hidden));
      draw();
    });
    button.addEventListener('pointerdown', function(e) { e.preventDefault(); });
    $('export-progress').addEventListener('click', function() {
      var bytes = recordBytes(currentLearner());
      if (!bytes) {
        $('progress-empty').textContent = 'Aucune note à exporter.';
        $('progress-empty').hidden = false;
        return;
      }
      var learner = currentLearner();
      api.download(bytes, learner ? 'PROGRES-' + learner + '.CSV' : 'PROGRES.CSV', 'text/csv');
    });
    // As "C" does: the course starts again from its menu, as that learner.
    var choose = function(name) {
      var store = storage();
      if (!store) return;
      store.setItem('lexitut.learner', name);
      location.reload();
    };
    $('learner').addEventListener('change', function(e) {
      if (e.target.value !== '\n') {
        choose(e.target.value);
        return;
      }
      $('new-learner-box').hidden = false;
      $('new-learner').focus();
    });
    var chooseNew = function() {
      var name = $('new-learner').value.normalize('NFC').trim();
      if (!isName(name)) {
        $('progress-empty').textContent = '« ' + name + ' » ne peut pas être un prénom : des lettres, des ' +
                                          'chiffres, des blancs et des traits d\'union, 20 au plus.';
        $('progress-empty').hidden = false;
        return;
      }
      choose(name);
    };
    $('new-learner-ok').addEventListener('click', chooseNew);
    $('new-learner').addEventListener('keydown', function(e) {
      if (e.key === 'Enter') chooseNew();
    });
  }

  window.LexitutPanel = {restore: restore, attach: attach, changed: draw, isName: isName};
})();

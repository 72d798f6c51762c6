// The teacher's class view: the pupils' exported PROGRES.CSV files dropped
// onto the page, one table of pupils by lessons (sortable), the words the
// class gives up most, a print layout of one A4 landscape page, and the
// whole class as one progress file. Everything stays in the browser.
(function() {
  'use strict';

  var P = window.LexitutProgress;
  var $ = function(id) { return document.getElementById(id); };
  var pupils = [];  // {name, records, summary}
  var sort = {column: 0, ascending: true};
  var api = {pupils: pupils};
  window.lexitutClass = api;

  function clear(node) { while (node.firstChild) node.removeChild(node.firstChild); }

  function refuse(name, reason) {
    var item = document.createElement('li');
    item.textContent = name + ' refusé : ' + reason + '.';
    $('refused').appendChild(item);
  }

  // A pupil is named by their records (the course writes the learner's
  // first name in each line), else by the file's name.
  function pupilName(fileName, records) {
    for (var i = 0; i < records.length; i++) if (records[i].learner) return records[i].learner;
    return fileName.replace(/\.csv$/i, '').replace(/^PROGRES[-_ ]?/i, '') || fileName;
  }

  api.add = function(fileName, bytes) {
    var read = P.parse(bytes);
    if (read.reason) {
      refuse(fileName, read.reason);
      return read.reason;
    }
    var name = pupilName(fileName, read.records);
    var taken = pupils.map(function(p) { return p.name; });
    for (var n = 2; taken.indexOf(name) >= 0; n++) name = pupilName(fileName, read.records) + ' (' + n + ')';
    pupils.push({name: name, records: read.records, summary: P.summarize(read.records)});
    draw();
    return '';
  };

  function lessons() {
    var seen = {};
    pupils.forEach(function(p) { p.summary.lessons.forEach(function(l) { seen[l.lesson] = true; }); });
    return Object.keys(seen).sort(P.lessonOrder);
  }

  function cellOf(pupil, lesson) {
    for (var i = 0; i < pupil.summary.lessons.length; i++)
      if (pupil.summary.lessons[i].lesson === lesson) return pupil.summary.lessons[i];
    return null;
  }

  function sorted(columns) {
    var list = pupils.slice();
    var key = function(p) {
      if (sort.column === 0) return p.name;
      var cell = cellOf(p, columns[sort.column - 1]);
      return cell ? cell.last : -1;
    };
    list.sort(function(a, b) {
      var x = key(a), y = key(b);
      var order = typeof x === 'string' ? x.localeCompare(y, 'fr') : x - y;
      if (order === 0) order = a.name.localeCompare(b.name, 'fr');
      return sort.ascending ? order : -order;
    });
    return list;
  }

  function draw() {
    var columns = lessons();
    var head = $('table').tHead;
    var body = $('table').tBodies[0];
    clear(head);
    clear(body);
    var row = head.insertRow();
    ['Élève'].concat(columns).forEach(function(title, index) {
      var th = document.createElement('th');
      th.textContent = title;
      th.scope = 'col';
      if (index === 0) th.className = 'pupil';
      if (index === sort.column) th.setAttribute('aria-sort', sort.ascending ? 'ascending' : 'descending');
      th.addEventListener('click', function() {
        sort = {column: index, ascending: sort.column === index ? !sort.ascending : index === 0};
        draw();
      });
      row.appendChild(th);
    });
    sorted(columns).forEach(function(pupil) {
      var tr = body.insertRow();
      var name = tr.insertCell();
      name.className = 'pupil';
      name.textContent = pupil.name;
      columns.forEach(function(lesson) {
        var td = tr.insertCell();
        var cell = cellOf(pupil, lesson);
        if (!cell) return;
        td.appendChild(document.createTextNode(cell.last + ' / ' + cell.best + ' '));
        var count = document.createElement('span');
        count.className = 'count';
        count.textContent = '(' + cell.quizzes + ')';
        td.appendChild(count);
      });
    });
    var words = {};
    pupils.forEach(function(p) { p.summary.words.forEach(function(w) { words[w.english] = (words[w.english] || 0) + w.times; }); });
    var list = Object.keys(words).map(function(w) { return {english: w, times: words[w]}; });
    list.sort(function(a, b) { return b.times - a.times || a.english.localeCompare(b.english, 'en'); });
    clear($('words'));
    list.slice(0, 24).forEach(function(w) {
      var item = document.createElement('li');
      item.textContent = w.english + ' (' + w.times + ')';
      $('words').appendChild(item);
    });
    $('class').hidden = pupils.length === 0;
    ['download', 'print', 'clear'].forEach(function(id) { $(id).disabled = pupils.length === 0; });
  }

  // Every pupil's records in one progress file, each line with its pupil.
  api.table = function() {
    var all = [];
    pupils.forEach(function(p) {
      p.records.forEach(function(r) {
        var copy = Object.assign({}, r);
        if (!copy.learner) copy.learner = p.name;
        all.push(copy);
      });
    });
    return P.toCsv(all);
  };

  function addFiles(list) {
    return Promise.all(Array.from(list).map(function(file) {
      return file.arrayBuffer().then(function(buffer) { api.add(file.name, new Uint8Array(buffer)); });
    }));
  }

  $('choose').addEventListener('click', function() { $('files').click(); });
  $('files').addEventListener('change', function(e) { addFiles(e.target.files).then(function() { e.target.value = ''; }); });
  var drop = $('drop');
  ['dragenter', 'dragover'].forEach(function(name) {
    drop.addEventListener(name, function(e) { e.preventDefault(); drop.classList.add('over'); });
  });
  ['dragleave', 'drop'].forEach(function(name) {
    drop.addEventListener(name, function() { drop.classList.remove('over'); });
  });
  drop.addEventListener('drop', function(e) {
    e.preventDefault();
    if (e.dataTransfer && e.dataTransfer.files) addFiles(e.dataTransfer.files);
  });
  // A file dropped beside the zone is not opened by the browser in place
  // of the class.
  window.addEventListener('dragover', function(e) { e.preventDefault(); });
  window.addEventListener('drop', function(e) { e.preventDefault(); });
  $('download').addEventListener('click', function() {
    var url = URL.createObjectURL(new Blob([api.table()], {type: 'text/csv'}));
    var link = document.createElement('a');
    link.href = url;
    link.download = 'CLASSE.CSV';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(url); }, 10000);
  });
  $('print').addEventListener('click', function() { window.print(); });
  $('clear').addEventListener('click', function() {
    pupils.length = 0;
    clear($('refused'));
    draw();
  });
})();

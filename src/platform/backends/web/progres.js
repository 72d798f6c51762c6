// Progress files (PROGRES.CSV) in the browser, for the course's page and
// the teacher's class view: read (the same rules as the course: UTF-8, ";"
// between fields, RFC 4180 quotes, the header first, a torn last line
// skipped), summed up per lesson, drawn as a small SVG chart and written
// back in the same format. No network, no library: the page's own code.
(function() {
  'use strict';

  var BOM = '\ufeff';
  var HEADER = 'date;prénom;leçon;exercice;questions;erreurs;abandons;note;mots abandonnés';
  // The lessons in the course's own order; others follow, A to Z.
  var LESSONS = ['LES COULEURS', 'LES NOMBRES', 'LES ANIMAUX', 'LES VETEMENTS', 'LE CORPS', 'DIVERS',
                 'LES PHRASES', 'LES TEXTES', 'CONJUGAISON'];
  var LIMIT = 16 * 1024 * 1024;

  // The fields of one line, or null when it is not a whole CSV line.
  function splitLine(line) {
    var fields = [];
    var at = 0;
    for (;;) {
      var field = '';
      if (line.charAt(at) === '"') {
        at++;
        for (;;) {
          if (at >= line.length) return null;
          var c = line.charAt(at);
          if (c === '"') {
            if (line.charAt(at + 1) === '"') { field += '"'; at += 2; continue; }
            at++;
            break;
          }
          field += c;
          at++;
        }
        if (at < line.length && line.charAt(at) !== ';') return null;
      } else {
        var end = line.indexOf(';', at);
        if (end < 0) end = line.length;
        field = line.slice(at, end);
        if (field.indexOf('"') >= 0) return null;
        at = end;
      }
      fields.push(field);
      if (at >= line.length) return fields;
      at++;
    }
  }

  function count(text, limit) {
    if (!/^\d{1,5}$/.test(text)) return null;
    var n = Number(text);
    return n <= limit ? n : null;
  }

  function readRecord(line) {
    var f = splitLine(line);
    if (!f || f.length !== 9 || !f[0] || !f[2]) return null;
    var numbers = [count(f[4], 9999), count(f[5], 99999), count(f[6], 9999), count(f[7], 20)];
    if (numbers.indexOf(null) >= 0) return null;
    return {date: f[0], learner: f[1], lesson: f[2], quiz: f[3], questions: numbers[0], mistakes: numbers[1],
            givenUp: numbers[2], mark: numbers[3], words: f[8] ? f[8].split(', ') : []};
  }

  // {records} from a file's bytes, or {reason} (in French) when it is not a
  // progress file.
  function parse(bytes) {
    if (bytes.length > LIMIT) return {reason: 'le fichier dépasse 16 Mo'};
    var text;
    try {
      text = new TextDecoder('utf-8', {fatal: true, ignoreBOM: true}).decode(bytes);
    } catch (e) {
      return {reason: 'ce n\'est pas un fichier texte UTF-8'};
    }
    if (text.charAt(0) === BOM) text = text.slice(1);
    var lines = text.split('\n');
    // The last piece has no line end: empty after a whole file, else torn.
    lines.pop();
    if (!lines.length || lines[0].replace(/\r$/, '') !== HEADER)
      return {reason: 'la première ligne n\'est pas celle d\'un fichier de notes de lexitut'};
    var records = [];
    for (var i = 1; i < lines.length; i++) {
      var record = readRecord(lines[i].replace(/\r$/, ''));
      if (record) records.push(record);
    }
    return {records: records};
  }

  function lessonOrder(a, b) {
    var i = LESSONS.indexOf(a), j = LESSONS.indexOf(b);
    if (i >= 0 && j >= 0) return i - j;
    if (i >= 0) return -1;
    if (j >= 0) return 1;
    return a < b ? -1 : a > b ? 1 : 0;
  }

  // Per lesson: quizzes, last, best, every mark in order; the words given
  // up, most often first.
  function summarize(records) {
    var lessons = {};
    var words = {};
    records.forEach(function(r) {
      var l = lessons[r.lesson] || (lessons[r.lesson] = {lesson: r.lesson, quizzes: 0, last: 0, best: 0, marks: []});
      l.quizzes++;
      l.last = r.mark;
      l.best = Math.max(l.best, r.mark);
      l.marks.push(r.mark);
      r.words.forEach(function(w) { if (w) words[w] = (words[w] || 0) + 1; });
    });
    var names = Object.keys(lessons).sort(lessonOrder);
    var list = Object.keys(words).map(function(w) { return {english: w, times: words[w]}; });
    list.sort(function(a, b) { return b.times - a.times || (a.english < b.english ? -1 : a.english > b.english ? 1 : 0); });
    return {lessons: names.map(function(n) { return lessons[n]; }), words: list};
  }

  // The marks over time as an SVG line out of 20, drawn with the DOM.
  function chart(marks, width, height) {
    var ns = 'http://www.w3.org/2000/svg';
    width = width || 240;
    height = height || 48;
    var svg = document.createElementNS(ns, 'svg');
    svg.setAttribute('viewBox', '0 0 ' + width + ' ' + height);
    svg.setAttribute('width', width);
    svg.setAttribute('height', height);
    svg.setAttribute('class', 'marks-chart');
    svg.setAttribute('role', 'img');
    var pad = 4;
    var x = function(i) { return marks.length < 2 ? width / 2 : pad + i * (width - 2 * pad) / (marks.length - 1); };
    var y = function(m) { return height - pad - m * (height - 2 * pad) / 20; };
    [0, 10, 20].forEach(function(m) {
      var line = document.createElementNS(ns, 'line');
      line.setAttribute('x1', 0); line.setAttribute('x2', width);
      line.setAttribute('y1', y(m)); line.setAttribute('y2', y(m));
      line.setAttribute('class', 'grid');
      svg.appendChild(line);
    });
    var points = marks.map(function(m, i) { return x(i).toFixed(1) + ',' + y(m).toFixed(1); }).join(' ');
    var path = document.createElementNS(ns, 'polyline');
    path.setAttribute('points', points);
    path.setAttribute('class', 'marks');
    svg.appendChild(path);
    if (marks.length <= 60) {
      marks.forEach(function(m, i) {
        var dot = document.createElementNS(ns, 'circle');
        dot.setAttribute('cx', x(i).toFixed(1)); dot.setAttribute('cy', y(m).toFixed(1)); dot.setAttribute('r', 2);
        svg.appendChild(dot);
      });
    }
    var title = document.createElementNS(ns, 'title');
    title.textContent = 'notes sur 20 : ' + marks.join(', ');
    svg.appendChild(title);
    return svg;
  }

  function field(text) {
    text = String(text).replace(/[\r\n]/g, ' ');
    return /[;"]/.test(text) ? '"' + text.replace(/"/g, '""') + '"' : text;
  }

  // Records in the course's own format, header first, as UTF-8 bytes.
  function toCsv(records) {
    var lines = [BOM + HEADER];
    records.forEach(function(r) {
      lines.push([r.date, r.learner, r.lesson, r.quiz, r.questions, r.mistakes, r.givenUp, r.mark,
                  r.words.join(', ')].map(field).join(';'));
    });
    return new TextEncoder().encode(lines.join('\r\n') + '\r\n');
  }

  window.LexitutProgress = {HEADER: HEADER, BOM: BOM, LESSONS: LESSONS, parse: parse, summarize: summarize,
                            chart: chart, toCsv: toCsv, lessonOrder: lessonOrder};
})();

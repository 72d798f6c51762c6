// Reads the course's table of object items, src/vocabulary/object_items.def:
// the one the lessons and the tests read. For each item it gives its number
// (n), lesson, the four words, the palette it is shown in (mode), the
// picture's file stem, its place (at) and its frame.
'use strict';
const fs = require('fs');
const path = require('path');

const TABLE = path.join(__dirname, '..', '..', '..', 'src', 'vocabulary', 'object_items.def');

// Strings, names, numbers and punctuation, comments left out.
function tokens(text) {
  const out = [];
  const token = /"([^"\n]*)"|\/\/[^\n]*|([A-Za-z_]\w*)|(-?\d+)|([(),])|(\S)/g;
  let m;
  while ((m = token.exec(text))) {
    if (m[1] !== undefined) out.push({ string: m[1] });
    else if (m[2]) out.push({ name: m[2] });
    else if (m[3]) out.push({ number: Number(m[3]) });
    else if (m[4]) out.push({ mark: m[4] });
    else if (m[5]) throw new Error(`${TABLE}: unexpected "${m[5]}"`);
  }
  return out;
}

// OBJECT_ITEM(value, ...) rows; a value is a string, a number, a name, or a
// name with numbers in brackets such as FRAME(50, 45, 100, 102).
function rows(list) {
  let k = 0;
  const expect = (mark) => {
    if (list[k]?.mark !== mark) throw new Error(`${TABLE}: "${mark}" expected`);
    k++;
  };
  const value = () => {
    const t = list[k++];
    if (t?.name && list[k]?.mark === '(') {
      k++;
      const numbers = [];
      while (list[k]?.mark !== ')') {
        if (numbers.length) expect(',');
        if (list[k]?.number === undefined) throw new Error(`${TABLE}: a number expected in ${t.name}`);
        numbers.push(list[k++].number);
      }
      k++;
      return { call: t.name, numbers };
    }
    if (!t || t.mark) throw new Error(`${TABLE}: a value expected`);
    return t.string ?? t.number ?? t.name;
  };
  const out = [];
  while (k < list.length) {
    if (list[k].name !== 'OBJECT_ITEM') throw new Error(`${TABLE}: OBJECT_ITEM expected`);
    k++;
    expect('(');
    const args = [value()];
    while (list[k]?.mark === ',') {
      k++;
      args.push(value());
    }
    expect(')');
    out.push(args);
  }
  return out;
}

function numbersOf(arg, call, count) {
  if (arg?.call !== call || arg.numbers.length !== count) {
    throw new Error(`${TABLE}: ${call} with ${count} numbers expected`);
  }
  return arg.numbers;
}

function readObjectTable() {
  return rows(tokens(fs.readFileSync(TABLE, 'utf8'))).map((args, k) => {
    const [n, theme, english, englishUpper, french, phonetic, mode, plural, takesAn, feminine, takesThe, at, frame] =
      args;
    const bars = args.slice(13);
    if (n !== k + 1) throw new Error(`${TABLE}: item ${k + 1} numbered ${n}`);
    return {
      n,
      theme,
      english,
      englishUpper,
      french,
      phonetic,
      mode,
      plural,
      takesAn,
      feminine,
      takesThe,
      // The lessons name the picture file by the French word's first 8 letters.
      stem: Array.from(french).slice(0, 8).join(''),
      at: numbersOf(at, 'AT', 2),
      frame: numbersOf(frame, 'FRAME', 4),
      bars: bars.map((bar) => numbersOf(bar, 'BAR', 4)),
    };
  });
}

module.exports = { readObjectTable };

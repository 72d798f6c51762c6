// The drawings of the object pictures, by item number: a Twemoji graphic by
// code point, or one of our own drawings. Each item's file stem, palette,
// place and frame come from the course's own table of items
// (src/vocabulary/object_items.def, read by table.js), the one the lessons
// draw by.
//
// `map` overrides the palette index chosen for a source colour; 'none'
// leaves shapes of that colour out. `transform` is an SVG transform applied
// to the drawing before it is fitted into the frame.
'use strict';
const { readObjectTable } = require('./table');

// Palette indices, for readability of the maps.
const K = 0; // black
const B = 1; // background colour (light cyan / light green)
const M = 2; // light magenta / light red
const W = 3; // white / yellow

const ITEMS = [
  // Miscellaneous objects, palette 1 (black, light cyan, light magenta, white)
  { n: 1, own: 'bottle', margin: 1 },
  { n: 2, emoji: '270f', transform: 'rotate(45 18 18)', seams: true,
    map: { '#FFCC4D': M, '#D99E82': W, '#292F33': K, '#CCD6DD': W, '#99AAB5': W, '#EA596E': M } },
  { n: 3, own: 'cake', margin: 1, stretchX: 1.15 },
  { n: 4, emoji: '1f4fa', map: { '#55ACEE': W, '#66757F': M } },
  { n: 5, own: 'tree' },
  { n: 6, emoji: '1f3e0' },
  { n: 7, own: 'moon' },
  { n: 8, own: 'table' },
  { n: 9, own: 'sun' },
  // Clothes, palette 1
  { n: 10, own: 'coat' },
  { n: 11, emoji: '1f9e6', margin: 1, seams: true, map: { '#55ACEE': M, '#1C6399': M, '#FFCC4D': W } },
  { n: 12, own: 'shirt' },
  { n: 13, own: 'scarf' },
  { n: 14, own: 'pullover' },
  { n: 15, emoji: '1f3a9', margin: 1, map: { '#744EAA': M, '#66757F': W } },
  { n: 16, emoji: '1f456', seams: true, map: { '#3B88C3': M, '#226699': M } },
  { n: 17, own: 'jacket' },
  { n: 18, own: 'beanie', margin: 0 },
  { n: 19, emoji: '1f457', seams: true, map: { '#55ACEE': M, '#BBDDF5': W, '#3B88C3': M } },
  { n: 20, own: 'glove', stretchX: 1.2 },
  { n: 21, own: 'shoes' },
  { n: 22, emoji: '1f462' },
  { n: 23, own: 'skirt' },
  // Animals, palette 0 (black, light green, light red, yellow)
  { n: 24, emoji: '1f415' },
  { n: 25, emoji: '1f408' },
  { n: 26, emoji: '1f41f', seams: true, map: { '#55ACEE': M, '#3B88C3': W, '#226699': M } },
  { n: 27, own: 'cow' },
  { n: 28, own: 'hen' },
  { n: 29, emoji: '1f422', margin: 1, stretchX: 1.1, seams: true, map: { '#77B255': W, '#3E721D': K, '#5C913B': M } },
  { n: 30, emoji: '1f407', seams: true, map: { '#99AAB5': W, '#CCD6DD': W, '#F4ABBA': M } },
  { n: 31, own: 'elephant' },
  { n: 32, emoji: '1f40d', seams: true, stretchX: 0.65, map: { '#77B255': W, '#DD2E44': M } },
  { n: 33, emoji: '1f40e' },
  { n: 34, own: 'duck' },
  { n: 35, own: 'frog' },
  { n: 36, own: 'ostrich' },
  { n: 37, emoji: '1f980' },
  { n: 38, own: 'goat' },
  { n: 39, emoji: '1f416',
    // The snout with its nostrils, a curly tail.
    extra: '<ellipse cx="1.5" cy="20.5" rx="1.4" ry="3.1" fill="#F4ABBA" stroke="#000" stroke-width=".4"/>' +
      '<circle cx="1.4" cy="19.4" r=".5"/><circle cx="1.4" cy="21.6" r=".5"/>' +
      '<path fill="none" stroke="#F4ABBA" stroke-width="1" stroke-linecap="round" d="M33.8 21c1.8-1 3.4.2 2.6 1.7-.7 1.2-2.2.5-1.6-.6"/>',
    map: { '#F4ABBA': M } },
  { n: 40, emoji: '1f427' },
  { n: 41, emoji: '1f98b', map: { '#55ACEE': W, '#1C6399': M } },
  { n: 42, own: 'monkey' },
  { n: 43, emoji: '1f998' },
  { n: 44, own: 'hippo' },
  { n: 45, own: 'zebra' },
  { n: 46, emoji: '1f981' },
  { n: 47, own: 'gazelle' },
  { n: 48, emoji: '1f42b' },
  { n: 49, own: 'leopard' },
];

// Each drawing takes its item's row of the table (stem, mode, at, frame...).
const TABLE = readObjectTable();
for (const row of TABLE) {
  const item = ITEMS.find((drawing) => drawing.n === row.n);
  if (!item) throw new Error(`no drawing for item ${row.n} (${row.stem})`);
  Object.assign(item, row);
}
if (ITEMS.length !== TABLE.length) throw new Error(`${ITEMS.length} drawings for ${TABLE.length} items`);

module.exports = { ITEMS, K, B, M, W };

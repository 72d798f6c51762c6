// The 49 object pictures: file stem, the place and frame the lessons give
// each picture, the palette it is shown in, and the drawing it is made from
// (a Twemoji graphic by code point, or one of our own drawings).
//
// `map` overrides the palette index chosen for a source colour; 'none'
// leaves shapes of that colour out. `transform` is an SVG transform applied
// to the drawing before it is fitted into the frame.
'use strict';

// Palette indices, for readability of the maps.
const K = 0; // black
const B = 1; // background colour (light cyan / light green)
const M = 2; // light magenta / light red
const W = 3; // white / yellow

const ITEMS = [
  // Miscellaneous objects, palette 1 (black, light cyan, light magenta, white)
  { n: 1, stem: 'bouteill', at: [50, 45], frame: [50, 45, 100, 102], own: 'bottle' },
  { n: 2, stem: 'crayon', at: [50, 45], frame: [50, 45, 96, 131], emoji: '270f', transform: 'rotate(45 18 18)', seams: true,
    map: { '#FFCC4D': M, '#D99E82': W, '#292F33': K, '#CCD6DD': W, '#99AAB5': W, '#EA596E': M } },
  { n: 3, stem: 'gâteau', at: [50, 45], frame: [50, 45, 111, 84], own: 'cake' },
  { n: 4, stem: 'télévisi', at: [50, 45], frame: [50, 45, 140, 134], emoji: '1f4fa', map: { '#55ACEE': W, '#66757F': M } },
  { n: 5, stem: 'arbre', at: [50, 45], frame: [50, 45, 132, 150], own: 'tree' },
  { n: 6, stem: 'maison', at: [50, 45], frame: [50, 45, 140, 131], emoji: '1f3e0' },
  { n: 7, stem: 'lune', at: [50, 45], frame: [50, 45, 140, 117], own: 'moon', blackWeight: 1 },
  { n: 8, stem: 'table', at: [30, 45], frame: [30, 45, 152, 122], own: 'table' },
  { n: 9, stem: 'soleil', at: [50, 45], frame: [50, 45, 133, 130], own: 'sun' },
  // Clothes, palette 1
  { n: 10, stem: 'manteau', at: [50, 45], frame: [50, 45, 120, 144], own: 'coat' },
  { n: 11, stem: 'chausset', at: [50, 45], frame: [50, 45, 110, 103], emoji: '1f9e6', seams: true, map: { '#55ACEE': M, '#1C6399': M, '#FFCC4D': W } },
  { n: 12, stem: 'chemise', at: [50, 45], frame: [50, 45, 109, 102], own: 'shirt' },
  { n: 13, stem: 'écharpe', at: [50, 45], frame: [50, 45, 113, 107], emoji: '1f9e3' },
  { n: 14, stem: 'pull', at: [50, 45], frame: [50, 45, 118, 111], own: 'pullover' },
  { n: 15, stem: 'chapeau', at: [50, 45], frame: [50, 45, 96, 91], emoji: '1f3a9', map: { '#744EAA': M, '#66757F': W } },
  { n: 16, stem: 'pantalon', at: [50, 45], frame: [50, 45, 112, 147], emoji: '1f456', seams: true, map: { '#3B88C3': M, '#226699': M } },
  { n: 17, stem: 'blouson', at: [50, 45], frame: [50, 45, 108, 101], own: 'jacket' },
  { n: 18, stem: 'bonnet', at: [50, 45], frame: [50, 45, 82, 75], own: 'beanie', margin: 0 },
  { n: 19, stem: 'robe', at: [50, 45], frame: [50, 45, 115, 152], emoji: '1f457', seams: true, map: { '#55ACEE': M, '#BBDDF5': W, '#3B88C3': M } },
  { n: 20, stem: 'gant', at: [50, 45], frame: [50, 45, 115, 98], own: 'glove', transform: 'rotate(-15 18 18)' },
  { n: 21, stem: 'chaussur', at: [50, 45], frame: [50, 45, 119, 111], own: 'shoes' },
  { n: 22, stem: 'botte', at: [50, 45], frame: [50, 45, 119, 111], emoji: '1f462' },
  { n: 23, stem: 'jupe', at: [50, 45], frame: [50, 45, 90, 112], own: 'skirt' },
  // Animals, palette 0 (black, light green, light red, yellow)
  { n: 24, stem: 'chien', at: [50, 45], frame: [50, 45, 132, 127], emoji: '1f415' },
  { n: 25, stem: 'chat', at: [50, 45], frame: [50, 45, 115, 127], emoji: '1f408' },
  { n: 26, stem: 'poisson', at: [50, 45], frame: [50, 45, 121, 109], emoji: '1f41f', seams: true, map: { '#55ACEE': M, '#3B88C3': W, '#226699': M } },
  { n: 27, stem: 'vache', at: [50, 45], frame: [50, 45, 160, 120], emoji: '1f404',
    // A pink muzzle and udder.
    extra: '<ellipse cx="3.6" cy="19.2" rx="3.4" ry="2.5" fill="#F4ABBA"/><circle cx="2.4" cy="18.6" r=".6"/>' +
      '<path fill="#F4ABBA" d="M19.5 30.5h6c0 1.6-1.3 2.5-3 2.5s-3-.9-3-2.5z"/>',
    map: { '#F4ABBA': M } },
  { n: 28, stem: 'poule', at: [50, 45], frame: [50, 45, 146, 138], emoji: '1f413' },
  { n: 29, stem: 'tortue', at: [50, 45], frame: [50, 45, 124, 90], emoji: '1f422', seams: true, map: { '#77B255': W, '#3E721D': K, '#5C913B': M } },
  { n: 30, stem: 'lapin', at: [50, 45], frame: [50, 45, 116, 108], emoji: '1f407', seams: true, map: { '#99AAB5': W, '#CCD6DD': W, '#F4ABBA': M } },
  { n: 31, stem: 'éléphant', at: [50, 45], frame: [50, 45, 147, 108], emoji: '1f418', seams: true, map: { '#99AAB5': W, '#66757F': K } },
  { n: 32, stem: 'serpent', at: [50, 45], frame: [50, 45, 100, 127], emoji: '1f40d', seams: true, stretchX: 0.65, map: { '#77B255': W, '#DD2E44': M } },
  { n: 33, stem: 'cheval', at: [50, 45], frame: [50, 45, 130, 118], emoji: '1f40e' },
  { n: 34, stem: 'canard', at: [50, 45], frame: [50, 45, 122, 138], emoji: '1f986', map: { '#3E721D': B } },
  { n: 35, stem: 'grenouil', at: [50, 45], frame: [50, 45, 108, 93], emoji: '1f438', seams: true, map: { '#77B255': B, '#5C913B': B, '#C6E5B3': W } },
  { n: 36, stem: 'autruche', at: [50, 45], frame: [50, 45, 123, 119], own: 'ostrich' },
  { n: 37, stem: 'crabe', at: [50, 45], frame: [50, 45, 118, 110], emoji: '1f980' },
  { n: 38, stem: 'chèvre', at: [50, 45], frame: [50, 45, 126, 103], emoji: '1f410' },
  { n: 39, stem: 'porc', at: [50, 45], frame: [50, 45, 134, 107], emoji: '1f416',
    // The snout with its nostrils, a curly tail.
    extra: '<ellipse cx="1.5" cy="20.5" rx="1.4" ry="3.1" fill="#F4ABBA" stroke="#000" stroke-width=".4"/>' +
      '<circle cx="1.4" cy="19.4" r=".5"/><circle cx="1.4" cy="21.6" r=".5"/>' +
      '<path fill="none" stroke="#F4ABBA" stroke-width="1" stroke-linecap="round" d="M33.8 21c1.8-1 3.4.2 2.6 1.7-.7 1.2-2.2.5-1.6-.6"/>',
    map: { '#F4ABBA': M } },
  { n: 40, stem: 'pingouin', at: [50, 45], frame: [50, 45, 97, 117], emoji: '1f427' },
  { n: 41, stem: 'papillon', at: [50, 45], frame: [50, 45, 114, 107], emoji: '1f98b', map: { '#55ACEE': W, '#1C6399': M } },
  { n: 42, stem: 'singe', at: [50, 45], frame: [50, 45, 120, 112], emoji: '1f412' },
  { n: 43, stem: 'kangouro', at: [50, 45], frame: [50, 45, 120, 112], emoji: '1f998' },
  { n: 44, stem: 'hippopot', at: [50, 45], frame: [50, 45, 140, 114], emoji: '1f99b', seams: true, map: { '#99AAB5': M, '#9AAAB4': M, '#67757F': M, '#66757F': M, '#F5F8FA': W } },
  { n: 45, stem: 'zèbre', at: [50, 45], frame: [50, 45, 127, 107], own: 'zebra', map: { '#C1694F': W, '#8A4B38': W } },
  { n: 46, stem: 'lion', at: [50, 45], frame: [50, 45, 144, 115], emoji: '1f981' },
  { n: 47, stem: 'gazelle', at: [50, 45], frame: [50, 45, 130, 130], own: 'gazelle' },
  { n: 48, stem: 'chameau', at: [50, 45], frame: [50, 45, 137, 125], emoji: '1f42b' },
  { n: 49, stem: 'léopard', at: [50, 45], frame: [50, 45, 140, 135], emoji: '1f406', map: { '#F4900C': K, '#FFAC33': W } },
];

for (const item of ITEMS) item.mode = item.n <= 23 ? 1 : 0;

module.exports = { ITEMS, K, B, M, W };

// Our own drawings, for the words that have no fitting emoji (and the pair
// of shoes, made of one emoji shoe twice). Flat fills in the colours of the
// palette they are shown in; black strokes mark the inner lines.
'use strict';
const fs = require('fs');
const path = require('path');
const { parseSvg } = require('./raster');

// Palette-1 colours (miscellaneous objects, clothes).
const CY = '#55FFFF';
const MG = '#FF55FF';
const WH = '#FFFFFF';
// Palette-0 colours (animals).
const GR = '#55FF55';
const RD = '#FF5555';
const YE = '#FFFF55';
const BK = '#000000';

const line = (w, colour = BK) =>
  `fill="none" stroke="${colour}" stroke-width="${w}" stroke-linecap="round" stroke-linejoin="round"`;

function svg(viewBox, body) {
  return { viewBox, body };
}

const DRAWINGS = {
  // A glass bottle with a cap and a label.
  bottle: svg([0, 0, 36, 40], `
    <rect x="14.5" y="0.5" width="7" height="4.5" rx="0.8" fill="${MG}"/>
    <path fill="${CY}" d="M15.5 5h5v6.5c0 2.2 5.5 3.2 5.5 7.5v17.5c0 1.8-1.2 3-3 3h-10c-1.8 0-3-1.2-3-3V19c0-4.3 5.5-5.3 5.5-7.5z"/>
    <rect x="10" y="23" width="16" height="9" fill="${WH}"/>
    <path ${line(0.9)} d="M10 23h16M10 32h16"/>
    <path ${line(0.9)} d="M14.5 5h7"/>
    <rect x="12.5" y="17" width="2" height="4.5" fill="${WH}"/>
    <rect x="12.5" y="33.5" width="2" height="3" fill="${WH}"/>`),

  // A wooden table in three-quarter view: the top, its front edge, four legs.
  table: svg([0, 0, 64, 40], `
    <rect x="11" y="14" width="3.5" height="20" fill="${MG}"/>
    <rect x="49.5" y="14" width="3.5" height="20" fill="${MG}"/>
    <path ${line(0.7)} d="M11 14v20h3.5V14M49.5 14v20h3.5V14"/>
    <path fill="${WH}" d="M9 4h46l8 9H1z"/>
    <rect x="1" y="13" width="62" height="4" fill="${MG}"/>
    <path ${line(0.7)} d="M1 13h62"/>
    <path fill="${MG}" d="M3 17h4.5v22H3zM56.5 17H61v22h-4.5z"/>
    <path ${line(0.7)} d="M3 17v22h4.5V17M56.5 17v22H61V17"/>
    <path ${line(0.5)} d="M17 7.5h30M13 10.5h38"/>`),

  // A long coat with lapels, two rows of buttons and pockets.
  coat: svg([0, 0, 36, 62], `
    <path fill="${MG}" d="M8 7L1.5 12 0 44h6l2.5-24zM28 7l6.5 5L36 44h-6l-2.5-24z"/>
    <path fill="${WH}" d="M0 41h6v3H0zM30 41h6v3h-6z"/>
    <path ${line(0.6)} d="M0 41h6M30 41h6"/>
    <path fill="${MG}" d="M8 7l5.5-3h9L28 7l2.5 54h-25z"/>
    <path fill="${WH}" d="M13.5 4L18 18l-6-9zM22.5 4L18 18l6-9z"/>
    <path ${line(0.6)} d="M13.5 4L18 18l-6-9zM22.5 4L18 18l6-9z"/>
    <path ${line(0.7)} d="M18 18v43M8.5 20l-.5 14M27.5 20l.5 14"/>
    <circle cx="15" cy="24" r="1.3" fill="${BK}"/>
    <circle cx="15" cy="33" r="1.3" fill="${BK}"/>
    <circle cx="15" cy="42" r="1.3" fill="${BK}"/>
    <circle cx="21" cy="24" r="1.3" fill="${BK}"/>
    <circle cx="21" cy="33" r="1.3" fill="${BK}"/>
    <circle cx="21" cy="42" r="1.3" fill="${BK}"/>
    <path ${line(0.7)} d="M8.5 46h5M22.5 46h5"/>`),

  // A buttoned shirt with collar, long sleeves and a pocket.
  shirt: svg([0, 0, 36, 36], `
    <path fill="${WH}" d="M9.5 6L2.5 10 0 30h5.5L9 16zM26.5 6l7 4L36 30h-5.5L27 16z"/>
    <path fill="${MG}" d="M0 27.5h5.5V30H0zM30.5 27.5H36V30h-5.5z"/>
    <path fill="${WH}" d="M9.5 6L14 4h8l4.5 2 .5 30H9z"/>
    <path ${line(0.7)} d="M9 16l.5 20M27 16l-.5 20M18 10v26"/>
    <path fill="${MG}" d="M14 3.5L18 9l-5 3.5-1.5-6.5zM22 3.5L18 9l5 3.5 1.5-6.5z"/>
    <path ${line(0.6)} d="M14 3.5L18 9l-5 3.5-1.5-6.5zM22 3.5L18 9l5 3.5 1.5-6.5z"/>
    <circle cx="18" cy="15" r="0.9" fill="${BK}"/>
    <circle cx="18" cy="21" r="0.9" fill="${BK}"/>
    <circle cx="18" cy="27" r="0.9" fill="${BK}"/>
    <circle cx="18" cy="33" r="0.9" fill="${BK}"/>
    <path ${line(0.6)} d="M20.5 15h4v4.5h-4z"/>`),

  // A knitted pullover: round neck, ribbed cuffs and hem, a zigzag band.
  pullover: svg([0, 0, 40, 36], `
    <path fill="${MG}" d="M11 4L3 8 0 31h6l4-16zM29 4l8 4 3 23h-6l-4-16z"/>
    <path fill="${MG}" d="M11 4l5-1.5h8L29 4l1 29H10z"/>
    <path fill="${WH}" d="M15.5 2.5h9c0 3-2 5-4.5 5s-4.5-2-4.5-5z"/>
    <path ${line(0.6)} d="M15.5 2.5h9c0 3-2 5-4.5 5s-4.5-2-4.5-5z"/>
    <path fill="${WH}" d="M10.4 17h19.3v6H10.4z"/>
    <path ${line(0.6)} d="M10.4 17h19.3M10.4 23h19.3"/>
    <path fill="${MG}" d="M10.4 22l3.2-4 3.2 4 3.2-4 3.2 4 3.2-4 3.3 4z"/>
    <path fill="${WH}" d="M10 30h20v4H10zM0 28h6v3.5H0zM34 28h6v3.5h-6z"/>
    <path ${line(0.6)} d="M10 30h20M0 28h6M34 28h6M10 17l.4-2M30 17l-.4-2"/>
    <path ${line(0.45)} d="M13 30.5v3M16 30.5v3M19 30.5v3M22 30.5v3M25 30.5v3M28 30.5v3"/>`),

  // A knitted cap with a folded brim and a pompom.
  beanie: svg([0, 0, 36, 32], `
    <circle cx="18" cy="5.5" r="5" fill="${WH}"/>
    <path fill="${MG}" d="M3 24c0-10 6.5-15 15-15s15 5 15 15z"/>
    <path ${line(1.1)} d="M12 12.5l-2 11M18 9.5v14M24 12.5l2 11"/>
    <rect x="1.5" y="22" width="33" height="8.5" rx="1.5" fill="${WH}"/>
    <path ${line(1.1)} d="M1.5 22h33"/>`),

  // A pleated skirt with its waistband.
  skirt: svg([0, 0, 30, 40], `
    <path fill="${MG}" d="M6.5 5h17L30 38H0z"/>
    <rect x="6" y="1" width="18" height="5" fill="${WH}"/>
    <path ${line(0.8)} d="M6 6h18"/>
    <path ${line(0.8)} d="M10.5 8.5L7.5 37M15 8.5V37M19.5 8.5L22.5 37"/>
    <circle cx="20.5" cy="3.5" r="1" fill="${BK}"/>`),

  // An ostrich standing: dark plumage, white-tipped tail, long neck and legs.
  ostrich: svg([0, 0, 40, 50], `
    <path ${line(2.2, RD)} d="M15 31l-2 8 1 9M20 31l3 8-1 9"/>
    <path ${line(1.2, RD)} d="M14 48h-3.5M22 48h3.5"/>
    <path fill="${RD}" d="M24 23c2-7 3-13 4-18l3 .5c-.5 5-1.5 11-3.5 18.5z"/>
    <ellipse cx="30" cy="5" rx="3.4" ry="2.6" fill="${RD}"/>
    <path fill="${YE}" d="M32.5 3.8l4.5 1.4-4.5 1.6z"/>
    <circle cx="30.5" cy="4.2" r="0.9" fill="${BK}"/>
    <path fill="${BK}" d="M4 20c4-5 14-6 20-2 4 3 4 9 0 12-5 4-14 4-19 0-2-2-3-4-4-6 1 0 2 0 3-1z"/>
    <path fill="${YE}" d="M1 18c2-2 5-1 6 1-1 2-4 3-6 2-1-1-1-2 0-3zM2 24c2-1 5 0 5 2-1 2-4 2-5 1-1-1-1-2 0-3z"/>
    <path ${line(0.6)} d="M1 18c2-2 5-1 6 1-1 2-4 3-6 2-1-1-1-2 0-3zM2 24c2-1 5 0 5 2-1 2-4 2-5 1-1-1-1-2 0-3z"/>
    <path fill="${YE}" d="M12 20c3-1 7-1 9 1-2 1-6 2-9 1z"/>`),

  // A gazelle standing side-on: slender legs, dark side stripe, ringed horns.
  gazelle: svg([0, -6, 42, 50], `
    <path ${line(1.3, BK)} d="M35 5c-3-3-4-6-3-10M33.5 5.5c-3.5-2.5-5-5.5-4.5-9.5"/>
    <path ${line(1.6, YE)} d="M10 27l-1.5 9 .5 8M14 28l1 8-.5 8M25 28l-1 8 .5 8M29 27l1.5 9-.5 8"/>
    <path ${line(0.9)} d="M8.2 44h1.5M13.8 44h1.5M24 44h1.5M29.3 44h1.5"/>
    <path fill="${YE}" d="M6 20c3-4 16-5 23-3 3-3 4-8 4-11l4-1c2 1 3 3 5 4 0 1-1 2-2 2l-3 .5c-1 4-2 9-5 13-4 4-18 5-23 2-2-1-3-3-3-6z"/>
    <path fill="${BK}" d="M9 23c6 1 14 1 20-1-5 2.5-14 3-20 2.2z"/>
    <path fill="${BK}" d="M6.5 19c-2-1-3-3-3.5-5 2 0 3 2 3.8 3.5z"/>
    <path fill="${YE}" d="M34 4.5c-1-2-1-4 .5-5 .5 1.5.5 3.5 0 5z"/>
    <circle cx="37" cy="6.2" r="0.9" fill="${BK}"/>
    <circle cx="41.4" cy="8.6" r="0.6" fill="${BK}"/>`),

  // The sun: a white disk and twelve rays.
  sun: svg([-18, -18, 36, 36], `
    ${Array.from({ length: 12 }, (_, k) => `<path fill="${MG}" transform="rotate(${k * 30})" d="M-2.6-11L0-17.5 2.6-11z"/>`).join('')}
    <circle r="10" fill="${WH}"/>`),

  // A pair of shoes: the emoji shoe twice, the second one behind.
  shoes: (emojiDir) => {
    const shoe = parseSvg(fs.readFileSync(path.join(emojiDir, '1f45e.svg'), 'utf8')).body;
    return svg([0, 0, 44, 36], `<g transform="translate(8 -6)">${shoe}</g><g transform="translate(0 0)">${shoe}</g>`);
  },
};

module.exports = { DRAWINGS, CY, MG, WH, GR, RD, YE, BK };

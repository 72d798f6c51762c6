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

// A five-pointed star round (x, y), its points r from the centre.
function star(x, y, r) {
  const pts = Array.from({ length: 10 }, (_, k) => {
    const a = (Math.PI * k) / 5 - Math.PI / 2;
    const d = k % 2 ? r * 0.42 : r;
    return `${(x + d * Math.cos(a)).toFixed(2)} ${(y + d * Math.sin(a)).toFixed(2)}`;
  });
  return `M${pts.join('L')}z`;
}

// A fluffy ball round (x, y): n tufts between radius r and the inner
// radius q.
function fluff(x, y, r, q, n) {
  const pts = Array.from({ length: 2 * n }, (_, k) => {
    const a = (Math.PI * k) / n;
    const d = k % 2 ? q : r;
    return `${(x + d * Math.cos(a)).toFixed(2)} ${(y + d * Math.sin(a)).toFixed(2)}`;
  });
  return `M${pts.join('L')}z`;
}

function svg(viewBox, body) {
  return { viewBox, body };
}

const DRAWINGS = {
  // A bottle of wine: a cap, a long neck, a label.
  bottle: svg([0, 0, 36, 40], `
    <rect x="14.5" y="0.5" width="7" height="4.5" rx="0.8" fill="${WH}"/>
    <path fill="${MG}" d="M15.5 5h5v6.5c0 2.2 5.5 3.2 5.5 7.5v17.5c0 1.8-1.2 3-3 3h-10c-1.8 0-3-1.2-3-3V19c0-4.3 5.5-5.3 5.5-7.5z"/>
    <path ${line(0.9)} d="M14.5 5h7"/>
    <rect x="10" y="23" width="16" height="9" fill="${WH}"/>
    <path ${line(0.8)} d="M13.5 26.5h9M15 29h6"/>
    <rect x="12.3" y="15.5" width="2" height="5.5" fill="${WH}"/>`),

  // A birthday cake on its plate: two layers, cream, three candles.
  cake: svg([0, 0, 48, 32], `
    <path fill="${WH}" d="M1 27.5h46c0 2.5-2 4-5 4H6c-3 0-5-1.5-5-4z"/>
    <path fill="${MG}" d="M6 12h36v15.5H6z"/>
    <path fill="${WH}" d="M6 11h36v3.5c0 1.5-1.6 1.5-1.8 0-.3 2.5-2.7 2.5-3 0-.3 1.5-1.6 1.5-1.8 0-.3 2.5-2.7 2.5-3 0-.3 1.5-1.6 1.5-1.8 0-.3 2.5-2.7 2.5-3 0-.3 1.5-1.6 1.5-1.8 0-.3 2.5-2.7 2.5-3 0-.3 1.5-1.6 1.5-1.8 0-.3 2.5-2.7 2.5-3 0-.3 1.5-1.6 1.5-1.8 0-.3 2.5-2.7 2.5-3 0-.3 1.5-1.6 1.5-1.8 0V11z"/>
    <path fill="${WH}" d="M6 20.5h36v2.2H6z"/>
    <path ${line(0.7)} d="M6 20.5h36M6 22.7h36"/>
    <g fill="${WH}"><rect x="14" y="3.5" width="2.6" height="7.5"/><rect x="22.7" y="3.5" width="2.6" height="7.5"/><rect x="31.4" y="3.5" width="2.6" height="7.5"/></g>
    <path ${line(0.6)} d="M14 6.5l2.6-1.5M14 9.5l2.6-1.5M22.7 6.5l2.6-1.5M22.7 9.5l2.6-1.5M31.4 6.5l2.6-1.5M31.4 9.5l2.6-1.5"/>
    <g fill="${MG}"><path d="M15.3 0c1.6 1.4 1.8 3.3 0 3.5-1.8-.2-1.6-2.1 0-3.5z"/><path d="M24 0c1.6 1.4 1.8 3.3 0 3.5-1.8-.2-1.6-2.1 0-3.5z"/><path d="M32.7 0c1.6 1.4 1.8 3.3 0 3.5-1.8-.2-1.6-2.1 0-3.5z"/></g>`),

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
    <path ${line(0.7)} d="M18 18v42.3M8.5 20l-.5 14M27.5 20l.5 14"/>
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

  // A knitted cap: a fluffy pompom, a dome with a broad stripe, a
  // turned-up ribbed brim in the same wool.
  beanie: svg([0, 0, 27, 27], `
    <path fill="${WH}" d="${fluff(13.5, 5, 4.8, 3.4, 12)}"/>
    <path fill="${MG}" d="M3 20c0-7.5 4.2-12 10.5-12S24 12.5 24 20z"/>
    <path fill="${WH}" d="M4.6 13.2h17.8c.6 1 1 2 1.3 3.2H3.3c.3-1.2.7-2.2 1.3-3.2z"/>
    <rect x="1" y="19" width="25" height="7.5" rx="1.5" fill="${MG}"/>
    <path ${line(0.9)} d="M1.5 19.2h24M4.5 21v3.5M8 21v3.5M11.5 21v3.5M15.5 21v3.5M19 21v3.5M22.5 21v3.5"/>`),

  // A flared skirt: a narrow waistband with its button, pleats fanning out
  // from the waist to the dips of a wavy hem.
  skirt: svg([0, 0, 32, 46], `
    <path fill="${MG}" d="M10.5 4.5h11c1.5 1 2.3 2.5 2.8 4.5l7.2 31${'c-1.7 3-3.45 3-5.17 0'.repeat(6)}L7.7 9c.5-2 1.3-3.5 2.8-4.5z"/>
    <rect x="10" y="1" width="12" height="4.5" rx="0.8" fill="${WH}"/>
    <path ${line(0.8)} d="M10.3 5.5h11.4"/>
    <path ${line(0.8)} d="M12.3 6.5L5.7 40M14.6 6.5l-3.8 33.5M17.4 6.5l3.8 33.5M19.7 6.5L26.3 40"/>
    <circle cx="19.5" cy="3.2" r="1" fill="${BK}"/>`),

  // The moon at night: a white crescent and stars on a patch of black sky.
  moon: svg([0, 0, 40, 31.5], `
    <rect width="40" height="31.5" rx="2" fill="${BK}"/>
    <circle cx="15" cy="16" r="11.5" fill="${WH}"/>
    <circle cx="20" cy="12.5" r="10.5" fill="${BK}"/>
    ${[[31, 7, 3.6], [32, 22, 2.6], [23, 27, 1.8]].map(([x, y, r]) => `<path fill="${WH}" d="${star(x, y, r)}"/>`).join('')}
    <g fill="${WH}"><rect x="5" y="3.5" width="1.2" height="1.2"/><rect x="25.5" y="15" width="1.2" height="1.2"/><rect x="36" y="13.5" width="1.2" height="1.2"/><rect x="4" y="27" width="1.2" height="1.2"/></g>`),

  // A zipped jacket: a turned-down white collar, the zip with its pull,
  // two flap pockets, ribbed cuffs and waistband.
  jacket: svg([0, 0, 48, 46], `
    <path fill="${MG}" d="M15 3L5 7.5 1 38h7l3.5-24zM33 3l10 4.5L47 38h-7l-3.5-24z"/>
    <path fill="${WH}" d="M1 37h7v5H1zM40 37h7v5h-7z"/>
    <path ${line(0.8)} d="M1 37h7M40 37h7M2.7 38.5v3M4.5 38.5v3M6.3 38.5v3M41.7 38.5v3M43.5 38.5v3M45.3 38.5v3"/>
    <path fill="${MG}" d="M15 3h18l3.5 11L37 39H11l.5-25z"/>
    <path fill="${WH}" d="M11 38h26v6H11z"/>
    <path ${line(0.8)} d="M11 38h26M14 39.5v3M17 39.5v3M20 39.5v3M23 39.5v3M26 39.5v3M29 39.5v3M32 39.5v3M35 39.5v3"/>
    <path ${line(1)} d="M24 5v33M11.5 14l.5 24M36.5 14l-.5 24"/>
    <path fill="${WH}" d="M14.5 2.5L24 5l-3.5 7-7-5zM33.5 2.5L24 5l3.5 7 7-5z"/>
    <path ${line(0.8)} d="M14.5 2.5L24 5l-3.5 7-7-5zM33.5 2.5L24 5l3.5 7 7-5z"/>
    <rect x="22.5" y="12.5" width="3" height="4.5" fill="${WH}"/>
    <path ${line(0.7)} d="M22.5 12.5h3v4.5h-3z"/>
    <path fill="${WH}" d="M13.5 24h7v2.5h-7zM27.5 24h7v2.5h-7z"/>
    <path ${line(0.8)} d="M13.5 24h7v8h-7zM27.5 24h7v8h-7zM13.5 26.5h7M27.5 26.5h7"/>`),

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

  // A gazelle standing side-on: fawn back, dark side stripe, pale belly,
  // slender legs and long ringed horns curving back.
  gazelle: svg([0, -8, 44, 48], `
    <path ${line(0.7)} d="M32.4 3.2C30.8-.2 30.2-3.8 31.2-7.4M35.6 3.4C34.6 0 34.8-3.6 36.4-7.6"/>
    <path ${line(2, RD)} d="M10 24l-1 6.5.4 7M13.5 25l.9 6-.4 6.5M24.5 25l-.7 6 .4 6.5M28 24l1.2 6.5-.4 7"/>
    <path ${line(1.2)} d="M8.8 38h1.4M13.4 38h1.4M23.6 38h1.4M28.2 38h1.4"/>
    <path ${line(1.1)} d="M7 17.5c-1.8.4-2.8 1.8-3 3.6"/>
    <path fill="${RD}" d="M26 18c1-4.5 2.3-9 4.6-12.8l4.4 1.8c-1.3 4.1-2.3 8.8-3.7 13z"/>
    <ellipse cx="19" cy="20" rx="12.5" ry="7" fill="${RD}"/>
    <path fill="${YE}" d="M8 22.5c6.5 2 15 2 22.5-.3-1.5 3.8-5.5 4.8-11.5 4.8-5.2 0-9.5-1.3-11-4.5z"/>
    <path fill="${BK}" d="M7.4 21.2c6.8 2.1 15.5 2.1 23.1-.4l.1 1.6c-7.5 2.4-16.2 2.4-23-.2z"/>
    <path fill="${RD}" d="M31 5.5c.8-2.8 4-3.4 6-1.8l3.4 3.3c.6 1-.1 2.2-1.4 2.2h-4.2c-2.2 0-3.8-1.5-3.8-3.7z"/>
    <path fill="${YE}" d="M35.5 6.8l3.6.5c.4.9-.2 1.7-1.2 1.7h-2.2z"/>
    <path fill="${RD}" d="M31.8 4.3l-4.4-2.3 1.7 3.5z"/>
    <circle cx="35" cy="5.2" r="0.85" fill="${BK}"/>
    <circle cx="40" cy="7.4" r="0.5" fill="${BK}"/>`),

  // A tree in blossom: a lumpy pink crown with white flowers, on a pale
  // trunk with dark bark marks that forks into two branches under the crown.
  tree: svg([0, 0, 36, 48], `
    <path fill="${WH}" d="M12.5 47.5c2-3 3-7.5 3.3-13L9 28.5l2.2-1.6 5 4.6.3-8h3l.3 8 5-4.6 2.2 1.6-6.8 6c.3 5.5 1.3 10 3.3 13z"/>
    <path ${line(0.7)} d="M16.5 44.5h2M18.8 41h1.6M16.4 37.5h1.8M18.6 34h1.5M11 29.8l1.3-1M24.8 28.8l1.2 1M15.5 47h1.5M20 46.5h1.6"/>
    <g fill="${MG}">
      <circle cx="18" cy="8.5" r="8"/><circle cx="9" cy="13" r="7"/><circle cx="27" cy="13" r="7"/>
      <circle cx="6.5" cy="20.5" r="6"/><circle cx="29.5" cy="20.5" r="6"/><circle cx="12" cy="23.5" r="5"/>
      <circle cx="24" cy="23.5" r="5"/><circle cx="18" cy="16.5" r="9"/>
    </g>
    <path ${line(0.55)} d="M7 15.5c1.2-1.6 3-2.4 5-2.2M22.5 9.5c1.5-1.2 3.5-1.5 5.2-.8M14 21.5c1.4-1.5 3.5-2 5.4-1.4M25.5 19.5c1.4-.6 3-.4 4.2.4M17 6.8c1.2-.9 2.7-1.1 4-.6"/>
    <g fill="${WH}">
      <circle cx="12.5" cy="11" r="1.3"/><circle cx="24" cy="15" r="1.3"/><circle cx="29" cy="24" r="1.3"/>
      <circle cx="6" cy="19" r="1.3"/><circle cx="18" cy="25" r="1.3"/><circle cx="19" cy="3.8" r="1.3"/>
      <circle cx="10" cy="26" r="1.3"/><circle cx="21" cy="12" r="1.3"/><circle cx="30" cy="15.5" r="1.3"/>
    </g>`),

  // A zebra: the emoji horse, white with black stripes.
  zebra: (emojiDir) => {
    const horse = parseSvg(fs.readFileSync(path.join(emojiDir, '1f40e.svg'), 'utf8')).body;
    const body = [...horse.matchAll(/<path fill="#(C1694F|8A4B38)" d="([^"]+)"\/>/g)].map((m) => `<path d="${m[2]}"/>`);
    const stripes = Array.from({ length: 20 }, (_, k) => `<rect x="${-8 + k * 3.4}" y="-10" width="1.4" height="60"/>`).join('');
    return svg([0, 0, 36, 36], `<defs><clipPath id="zebra-body">${body.join('')}</clipPath></defs>${horse}
      <g clip-path="url(#zebra-body)"><g fill="${BK}" transform="rotate(-18 18 18)">${stripes}</g></g>`);
  },

  // The sun: a round smiling face with straight rays all round.
  sun: svg([-18, -18, 36, 36], `
    ${Array.from({ length: 12 }, (_, k) => `<path ${line(1.1, MG)} transform="rotate(${k * 30})" d="M0-12.2V-17.3"/>`).join('')}
    <circle r="10" fill="${MG}"/>
    <ellipse cx="-3.6" cy="-2.8" rx="1.2" ry="1.6" fill="${BK}"/>
    <ellipse cx="3.6" cy="-2.8" rx="1.2" ry="1.6" fill="${BK}"/>
    <path ${line(0.9)} d="M-5 2.5c2.6 3.6 7.4 3.6 10 0"/>
    <circle cx="-6.3" cy="1.8" r="1.4" fill="${WH}"/><circle cx="6.3" cy="1.8" r="1.4" fill="${WH}"/>`),

  // A woollen glove: four fingers, the thumb, a ribbed cuff.
  glove: svg([0, 0, 36, 36], `
    <g fill="${MG}">
      <rect x="10.5" y="4.5" width="3.8" height="14" rx="1.9"/>
      <rect x="14.3" y="2.5" width="3.8" height="15" rx="1.9"/>
      <rect x="18.1" y="3.5" width="3.8" height="15" rx="1.9"/>
      <rect x="21.9" y="6.5" width="3.5" height="12" rx="1.75"/>
      <path d="M10.5 14h14.9v8c0 3-.8 5.5-1.3 6H11.6c-.7-1-1.3-3-1.3-6z"/>
      <path d="M11.5 22.5c-2.6-2-5.2-4.6-6.8-6.8-.9-1.2.7-2.8 2-1.8 2 1.5 4 3.3 5.3 4.5z"/>
    </g>
    <path ${line(0.6)} d="M14.3 8.5v8M18.1 7v9M21.9 9v7.5M11 18.8c.6 1.2 1 2.3.8 3.5"/>
    <rect x="10.6" y="27.5" width="14.4" height="6.5" fill="${WH}"/>
    <path ${line(0.6)} d="M10.6 27.5h14.4"/>
    <path ${line(0.45)} d="M13.3 28.8v4M16.1 28.8v4M18.9 28.8v4M21.7 28.8v4"/>`),

  // A pair of shoes: the emoji shoe twice, the second one behind.
  shoes: (emojiDir) => {
    const shoe = parseSvg(fs.readFileSync(path.join(emojiDir, '1f45e.svg'), 'utf8')).body;
    return svg([0, 0, 44, 36], `<g transform="translate(10.5 -9)">${shoe}</g><g transform="translate(0 0)">${shoe}</g>`);
  },
};

module.exports = { DRAWINGS, CY, MG, WH, GR, RD, YE, BK };

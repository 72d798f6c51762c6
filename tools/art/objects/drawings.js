// Our own drawings, for the words that have no fitting emoji or whose emoji
// cannot be told at the lessons' size in four colours (and the pair of
// shoes, made of one emoji shoe twice). Flat fills in the colours of the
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

  // A buttoned shirt, white checked with light magenta: a pointed
  // turned-down collar open at the neck, a white placket with a column of
  // black buttons, a pocket, long sleeves with buttoned cuffs, a curved
  // tail; no tie or bow at the neck.
  shirt: (() => {
    const outline = 'M11 5L3 9 0 32h6l3.5-16L10 36h16l.5-20L30 32h6L33 9l-8-4-3-1h-8z';
    return svg([0, 0, 36, 38], `
      <defs><clipPath id="shirt-cloth"><path d="${outline}"/></clipPath></defs>
      <path fill="${WH}" d="${outline}"/>
      <path fill="${WH}" d="M10 34c4 2.5 12 2.5 16 0v2c-4 2.5-12 2.5-16 0z"/>
      <g clip-path="url(#shirt-cloth)" fill="${MG}">
        ${[1, 5, 9, 12.5, 21, 24.5, 28, 32].map((x) => `<rect x="${x}" y="0" width="1.6" height="40"/>`).join('')}
        ${[9, 13.5, 18, 22.5, 27, 31.5].map((y) => `<rect x="0" y="${y}" width="40" height="1.6"/>`).join('')}
      </g>
      <path fill="${WH}" d="M16 8h4v28h-4z"/>
      <path ${line(0.6)} d="M16 9v27M20 9v27M9.5 16L10 36M26.5 16L26 36"/>
      <path fill="${MG}" d="M0 29h6v3H0zM30 29h6v3h-6z"/>
      <path ${line(0.6)} d="M0 29h6M30 29h6"/>
      <circle cx="3" cy="30.6" r=".8" fill="${BK}"/><circle cx="33" cy="30.6" r=".8" fill="${BK}"/>
      <path fill="${MG}" d="M14 3.5h8L18 8z"/>
      <path fill="${WH}" stroke="${BK}" stroke-width=".8" stroke-linejoin="round" d="M14 3.5L18 8l-3.5 4.5L11 5zM22 3.5L18 8l3.5 4.5L25 5z"/>
      ${[12, 17, 22, 27, 32].map((y) => `<circle cx="18" cy="${y}" r="1.1" fill="${BK}"/>`).join('')}
      <path fill="${WH}" stroke="${BK}" stroke-width=".6" d="M21.5 15h4v4.5c-.7.8-3.3.8-4 0z"/>`);
  })(),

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

  // A knitted bonnet: no peak, a ribbed body whose long tip flops over to
  // one side and ends in a small pompom, a turned-up ribbed white brim;
  // the floppy tip is what no cake has.
  beanie: svg([0, 0, 28, 25], `
    <path fill="${MG}" d="M3 17C2.5 9 5.5 2 12 1c5-.8 9.5 1 11.5 5 .8 1.5 1 3 .8 4.5-.2 1.3-1.8 1.6-2.4.3-.5-1.2-1.3-2.2-2.4-2.5C22 11 25 14 25 17z"/>
    <path ${line(0.8)} d="M7 16.5c0-5 1.5-9.5 4.5-12.5M11.5 16.5c0-4.5 1-8 3-11M16 16.5c.2-3 .8-5.5 2.5-8M20.5 16.5c0-1.5 0-3-.6-4.5"/>
    <circle cx="23.8" cy="12" r="3.4" fill="${WH}"/>
    <rect x="1" y="16.5" width="26" height="7.5" rx="1.5" fill="${MG}"/>
    <path ${line(0.8)} d="M1.5 16.8h25M4 18.5v4M7 18.5v4M10 18.5v4M13 18.5v4M16 18.5v4M19 18.5v4M22 18.5v4M25 18.5v4"/>`),

  // A flared skirt laid flat, seen from the front, in white polka dots
  // (a pattern of cloth, which a lampshade rarely has): a tall white
  // waistband fastened by a big black button on its tab, the A-line
  // widening to a hem that falls in three broad, shallow waves, a short
  // fold rising from between each two (four deep flutes parted by long
  // folds were taken for a jellyfish's tentacles). Nothing above the
  // waistband (no hanger, no straps, no legs), so it is a skirt and not a
  // dress or a girl.
  skirt: (() => {
    const [top, hemY, waistL, waistR, left, right, flutes] = [8.5, 42, 8.5, 23.5, 0.5, 31.5, 3];
    const at = (k) => right - ((right - left) * k) / flutes;
    // Each wave bulges a little below the hem line between two folds.
    const hem = Array.from({ length: flutes }, (_, k) =>
      `C${(at(k) - 0.3).toFixed(2)} ${hemY + 2.6} ${(at(k + 1) + 0.3).toFixed(2)} ${hemY + 2.6} ${at(k + 1).toFixed(2)} ${hemY}`).join('');
    const cloth = `M${waistL} ${top}H${waistR}C${waistR + 2} ${top + 10} ${right - 1} ${hemY - 12} ${right} ${hemY}` +
      `${hem}C${left + 1} ${hemY - 12} ${waistL - 2} ${top + 10} ${waistL} ${top}z`;
    const folds = Array.from({ length: flutes - 1 }, (_, k) => {
      const x = at(k + 1);
      const x0 = waistL + (waistR - waistL) * (1 - (k + 1) / flutes);
      const xm = x0 + (x - x0) * 0.55;
      return `M${xm.toFixed(2)} ${hemY - 6}C${(xm + (x - xm) * 0.4).toFixed(2)} ${hemY - 1.5} ${x.toFixed(2)} ${hemY - 4} ${x.toFixed(2)} ${hemY + 0.6}`;
    }).join('');
    // Dots in staggered rows, cut off by the cloth's edge.
    const dots = [];
    for (let row = 0, y = top + 3.5; y <= hemY + 4; y += 6.5, row++)
      for (let x = 2.5 + (row % 2 ? 3.75 : 0); x <= 31; x += 7.5) dots.push(`<circle cx="${x}" cy="${y.toFixed(2)}" r="2.3"/>`);
    const band = 7;
    return svg([0, 0, 32, 48], `
      <defs><clipPath id="skirt-cloth"><path d="${cloth}"/></clipPath></defs>
      <path fill="${MG}" d="${cloth}"/>
      <g clip-path="url(#skirt-cloth)" fill="${WH}">${dots.join('')}</g>
      <path ${line(1)} d="${folds}"/>
      <rect x="${waistL - 1}" y="${top - band}" width="${waistR - waistL + 2}" height="${band + 0.5}" rx="1" fill="${WH}" stroke="${BK}" stroke-width="1"/>
      <path fill="${WH}" stroke="${BK}" stroke-width="1" d="M${waistR + 0.5} ${top - band}h${7 - band / 2}a${band / 2} ${band / 2} 0 0 1 0 ${band}H${waistR + 0.5}z"/>
      <circle cx="${waistR + 7.5 - band / 2}" cy="${top - band / 2}" r="1.9" fill="${BK}"/>`);
  })(),

  // The moon of children's books: a big white crescent whose inner edge is
  // a sleeping face in profile (forehead, a pointed nose, lips, a chin),
  // with a closed eye, a pink cheek and a smile, the pair of the smiling
  // sun; two small stars beside it. It stands on the lessons' background
  // with no patch of sky, so the moon and not the night is what is named;
  // the face is what a banana has not.
  moon: svg([0, 0, 40, 32], `
    <path fill="${WH}" d="M23.5 2.5A15.8 15.8 0 1 0 23.5 29.5
      C20.5 28.8 18.8 27.3 19 25.3C19.6 24.2 19.4 22.8 18.2 22.2C18.8 21.2 18.7 20.2 18 19.4
      C19.8 19.2 22.2 18.6 23.9 17.6C25.2 16.8 24.6 15 23.2 14.8C20.6 14.2 18.3 13.5 17.4 12
      C16.8 10.6 16.9 9.6 17.3 8.5C18.3 5.5 20.5 3.5 23.5 2.5z"/>
    <path ${line(1.1)} d="M10.6 11.6q2.4 2.4 4.8 0"/>
    <circle cx="12.2" cy="18.2" r="2.1" fill="${MG}"/>
    <path ${line(0.9)} d="M17.8 20.2q-1.5 .6-2.7-.6"/>
    ${[[33, 8, 4.2], [33.5, 23, 2.7]].map(([x, y, r]) => `<path fill="${WH}" d="${star(x, y, r)}"/>`).join('')}`),

  // A zipped jacket, short and full: the body puffs out over a tight
  // ribbed waistband, with a ribbed stand-up collar and ribbed cuffs, the
  // white zip with its teeth and a big black pull down the middle (what a
  // pullover or a cardigan has not), and two slanted pockets.
  jacket: svg([0, 0, 48, 46], `
    <path fill="${MG}" d="M15 4L5 8.5 1 38h7l3.5-24zM33 4l10 4.5L47 38h-7l-3.5-24z"/>
    <path fill="${WH}" d="M1 37h7v5H1zM40 37h7v5h-7z"/>
    <path ${line(0.8)} d="M1 37h7M40 37h7M2.7 38.5v3M4.5 38.5v3M6.3 38.5v3M41.7 38.5v3M43.5 38.5v3M45.3 38.5v3"/>
    <path fill="${MG}" d="M15 4h18l3.5 10 1.5 20c0 3-1.5 5-4 5H13c-2.5 0-4-2-4-5l1.5-20z"/>
    <path fill="${WH}" d="M13 38h22v6H13z"/>
    <path ${line(0.8)} d="M13 38h22M16 39.5v3M19 39.5v3M22 39.5v3M26 39.5v3M29 39.5v3M32 39.5v3"/>
    <path ${line(1)} d="M11.5 14l-1 20M36.5 14l1 20"/>
    <path fill="${WH}" d="M22.6 5h2.8v33h-2.8z"/>
    <path ${line(0.7)} d="M22.6 5v33M25.4 5v33M24 6v32"/>
    <path ${line(0.6)} d="${Array.from({ length: 16 }, (_, k) => `M22.8 ${8 + 2 * k}h2.4`).join('')}"/>
    <path fill="${WH}" stroke="${BK}" stroke-width=".8" d="M15 4c2-2 16-2 18 0l-.8 4.5c-3-1.5-13.4-1.5-16.4 0z"/>
    <path ${line(0.6)} d="M18 2.8l.3 4.3M21 2.4v4.4M27 2.4v4.4M30 2.8l-.3 4.3"/>
    <rect x="21.5" y="9" width="5" height="6" rx="1" fill="${BK}"/>
    <rect x="23" y="10.5" width="2" height="3" fill="${WH}"/>
    <path ${line(1.8)} d="M14 31l4-8M34 31l-4-8"/>`),

  // A cow side-on: cream coat with black patches, a pink muzzle and udder,
  // short horns, hooves, a tail ending in a tuft.
  cow: svg([0, 0, 100, 66], `
    <path ${line(2, YE)} d="M92 17c3 5 3.5 14 2.5 24"/>
    <path fill="${BK}" d="M94.5 39c2 1 2.5 5 .5 8-1.5-1-3.5-1-4 0-.5-3 1-7 3.5-8z"/>
    <path fill="${YE}" stroke="${BK}" stroke-width="1" d="M37 40h7v18h-7zM80 38h7v20h-7z"/>
    <path fill="${BK}" d="M37 57h7v4h-7zM80 57h7v4h-7z"/>
    <path fill="${YE}" d="M27 17c8-5 26-5 38-5 10 0 22-1 27 4 4 4 4 14 2 22-2 6-6 8-12 8H36c-7 0-11-5-11-14 0-6 0-11 2-15z"/>
    <path fill="${BK}" d="M46 12c6-1 14-1 20 0 1 5-2 10-6 12-5 2-10 0-12-3-2-3-3-6-2-9z"/>
    <path fill="${BK}" d="M80 14c5 0 10 1 12 3 1 5 1 11-1 15-4 2-9 0-11-4-2-5-2-10 0-14z"/>
    <path fill="${BK}" d="M55 32c5-2 11-1 13 2 1 4-2 8-7 8-5 0-8-3-8-6 0-2 1-3 2-4z"/>
    <path fill="${RD}" d="M64 44h12c0 4-2.5 6-6 6s-6-2-6-6z"/>
    <path ${line(1.6, RD)} d="M67 49v2.5M73 49v2.5"/>
    <path fill="${YE}" d="M28 40h7v18h-7zM71 40h7v18h-7z"/>
    <path fill="${BK}" d="M28 57h7v4h-7zM71 57h7v4h-7z"/>
    <path ${line(1)} d="M35 41v16M71 44v13"/>
    <path fill="${YE}" stroke="${BK}" stroke-width="1" d="M24 17.5c3-1.5 6.5 0 8 2-2 1.5-5.5 1.5-8 .5z"/>
    <path ${line(2.6, YE)} d="M12.5 12.5c-2-2-3-5-2.5-8.5M22.5 12.5c2-2 3.5-5 3-8.5"/>
    <path fill="${YE}" stroke="${BK}" stroke-width="1" d="M10 11c4-2 11-2 15 0 3 2 3 7 1 12L19 33c-3 4-10 5-14 2-4-3-4-8-1-11l2-3c1-4 1-8 4-10z"/>
    <ellipse cx="10" cy="31" rx="7.5" ry="5.5" fill="${RD}" stroke="${BK}" stroke-width="1"/>
    <circle cx="7" cy="31" r="1.2"/><circle cx="12.5" cy="32" r="1.2"/>
    <circle cx="17.5" cy="18" r="1.8"/>`),

  // An elephant side-on, trunk raised: big ear, tusks, pillar legs with
  // toenails, a thin tail with a tuft.
  elephant: svg([0, 0, 88, 54], `
    <path ${line(1.5, YE)} d="M84 16c2 4 3 8 2 13"/>
    <path fill="${BK}" d="M85.5 27.5c1.5 1 1.8 3.5.5 5.5-1-.5-2-.6-2.5 0-.5-2 .4-4.5 2-5.5z"/>
    <path fill="${YE}" stroke="${BK}" stroke-width="1" d="M46 30h10v22.5H46zM72 30h10v22.5H72z"/>
    <ellipse cx="60" cy="21" rx="26" ry="18" fill="${YE}"/>
    <path fill="${YE}" d="M36 28h11v25H36zM62 28h11v25H62z"/>
    <path ${line(1)} d="M47 32v20M73 32v20"/>
    <path ${line(0.9)} d="M38 53c0-1.5 1.5-1.5 1.5 0M42 53c0-1.5 1.5-1.5 1.5 0M64 53c0-1.5 1.5-1.5 1.5 0M68 53c0-1.5 1.5-1.5 1.5 0"/>
    <path ${line(7.5, YE)} d="M17 17c-6-1-10-5-11-10-.5-3 0-5 1.5-6.5"/>
    <path ${line(0.9)} d="M13 15.5l-1.5 2.8M9.5 13l-2.5 2M7.5 9.5l-3 1M6.8 6l-3.2-.2"/>
    <path fill="${BK}" d="M5 1.2c1.2-1.8 3.4-1.6 4.4-.4l-2.2 1.8z"/>
    <circle cx="27" cy="17" r="13.5" fill="${YE}"/>
    <path fill="${BK}" d="M16 24c2 3 5 4.5 9 3.5l-2-5z"/>
    <path fill="${YE}" stroke="${BK}" stroke-width="1" d="M19 25C15 28.5 9 29 3 24.5c2 7.5 11 11 20 6.5z"/>
    <path fill="${YE}" stroke="${BK}" stroke-width="1.2" d="M33 8c6-5 15-4 17 3 2 8 0 17-4 22-3 3-8 2-10-2-1-3 0-6-1-9-2-5-4-10-2-14z"/>
    <path ${line(0.9)} d="M40 14c2 4 2 9 0 13"/>
    <circle cx="22" cy="13" r="1.8"/>
    <path ${line(0.9)} d="M19.5 9.5c1.5-1 3.5-1 5 0"/>`),

  // A mallard drake standing: green head (the background's green, held by
  // its outline), a long flat yellow bill, white collar (in yellow),
  // chestnut breast, curled tail, webbed feet.
  duck: svg([0, 0, 63, 84], `
    <path ${line(2.4, RD)} d="M30 60l-1 15M40 60l1.5 15"/>
    <path fill="${RD}" d="M28.5 74l-7 5c-1 1 0 2 1 2h12zM41 74l-5 7h12c1 0 2-1 1-2z"/>
    <path ${line(0.8)} d="M25.5 80.5l3-6 1 6M38.5 80.5l2.5-6 2.5 6"/>
    <path fill="${YE}" d="M15 50c0-9 8-14 20-14l20-2c4-.5 7 2 7 5-1 11-8 22-22 23H28c-8 0-13-5-13-12z"/>
    <path fill="${BK}" d="M55 34.5c3-2 6-1.5 6.5 1-1.5-1.2-3-.8-3.5.5z"/>
    <path ${line(1.3)} d="M57 34c1-3 4-4 5.5-2.5 1.2 1.2-.2 3-1.6 2.2"/>
    <path fill="${YE}" stroke="${BK}" stroke-width="1.1" d="M29 44c9-4 20-4 28-1-3 9-11 14-21 13-5-1-8-6-7-12z"/>
    <path ${line(0.9)} d="M38 45.5c5-.5 10 0 14 1.5M36 50c5 0 9 .5 13-.5"/>
    <path fill="${RD}" d="M15 50c0-8 4-13 11-14 4 6 4 16-2 24-6-1-9-5-9-10z"/>
    <path fill="${RD}" d="M17.3 33h13l.3 5H17z"/>
    <path fill="${GR}" stroke="${BK}" stroke-width="1" d="M17.7 32L19 18h10l1.3 14z"/>
    <ellipse cx="21" cy="13.5" rx="10" ry="9" fill="${GR}" stroke="${BK}" stroke-width="1"/>
    <path fill="${GR}" d="M18.5 18h10v6h-10z"/>
    <path fill="${YE}" stroke="${BK}" stroke-width="1" d="M17.3 31h13l.3 3.5H17z"/>
    <path fill="${YE}" stroke="${BK}" stroke-width="1" d="M12.5 10.5C8 10.5 2 11.5 0 14c-1 2.5.5 4.5 3 4.5l10.5-.5z"/>
    <path ${line(0.8)} d="M1 16h12"/>
    <circle cx="16.6" cy="10.5" r="1.5"/>`),

  // A frog sitting, seen from the front, in the green of the background
  // held by its black outline: wide folded hind legs with webbed feet, a
  // wide body, a yellow belly, big bulging eyes on top, a wide smile.
  frog: svg([0, 0, 56, 40], `
    <g fill="${GR}" stroke="${BK}" stroke-width="1.1" stroke-linejoin="round">
      <path d="M9 36c-6-1-9-6-7-12 2-6 9-8 13-4 3 3 3 9 1 14z"/>
      <path d="M47 36c6-1 9-6 7-12-2-6-9-8-13-4-3 3-3 9-1 14z"/>
      <path d="M1 39l4-5 3 1 3-1 4 1 2 4zM55 39l-4-5-3 1-3-1-4 1-2 4z"/>
      <ellipse cx="28" cy="24" rx="17" ry="13"/>
      <circle cx="17" cy="10" r="7.5"/><circle cx="39" cy="10" r="7.5"/>
      <path d="M21 31l-2 6-5 2.5h9.5l1.5-8zM35 31l2 6 5 2.5h-9.5l-1.5-8z"/>
    </g>
    <path fill="${GR}" d="M14 14h28v8H14z"/>
    <ellipse cx="28" cy="29" rx="9" ry="6.5" fill="${YE}" stroke="${BK}" stroke-width=".9"/>
    <path ${line(1.3)} d="M13 19.5c6 5.5 24 5.5 30 0"/>
    <circle cx="17" cy="9.5" r="5" fill="${YE}" stroke="${BK}" stroke-width=".9"/>
    <circle cx="39" cy="9.5" r="5" fill="${YE}" stroke="${BK}" stroke-width=".9"/>
    <circle cx="17.5" cy="10" r="2.5"/><circle cx="38.5" cy="10" r="2.5"/>
    <circle cx="25.5" cy="16.5" r=".8"/><circle cx="30.5" cy="16.5" r=".8"/>
    <path ${line(0.8)} d="M4 36.5l1.5-2.5M8 37.5V35M12 37.5l-.5-2.5M52 36.5L50.5 34M48 37.5V35M44 37.5l.5-2.5"/>`),

  // An ostrich standing: a big round black body with bushy white
  // (yellow) plumes on the tail and the wing, a thick straight neck and a
  // small head in pale (yellow) down with a big lashed eye and a flat
  // beak, massive bare thighs on thick legs, and two big toes on each
  // foot. The thick pale neck and the heavy thighs keep it from a
  // flamingo, whose neck and legs are thin and pink.
  ostrich: svg([0, -12, 64, 77], `
    <path ${line(2.7, RD)} d="M25.5 45l.5 5-1 10M36 45l2 5-1 10"/>
    <path ${line(1.9, RD)} d="M25 60.5h-7M37 60.5h-7"/>
    <path ${line(1.4, RD)} d="M25 60.5l-4-3M37 60.5l-4-3"/>
    <path fill="${RD}" stroke="${BK}" stroke-width=".9" d="M20 33c3-2 10-2 11 2l-2.5 10.5c-1.2 2-4 2-4.8 0zM31 33c4-2 10-1 10.5 2.5l-2.5 10c-1.2 2-4 2-4.8 0z"/>
    <path ${line(5, YE)} d="M40.5 25c3-8 5-18 6.5-31"/>
    <path ${line(0.7)} d="M42.5 19.5l2-.4M44 13l2-.3M45.2 6.5l1.9-.2M45.9 0l1.9-.2"/>
    <ellipse cx="48" cy="-6.8" rx="4.8" ry="3.9" fill="${YE}"/>
    <path fill="${RD}" stroke="${BK}" stroke-width=".8" d="M51 -9.2c3-.3 6 .5 8.5 2.3-2.2 2-5.4 2.8-8.5 2.6z"/>
    <path ${line(0.6)} d="M52 -6.8h6.5"/>
    <circle cx="48.4" cy="-7.8" r="1.6"/>
    <path ${line(0.6)} d="M47.4 -9.8l-.6-1.2M48.6 -10l.1-1.3M49.7 -9.6l.7-1.1"/>
    <path fill="${BK}" d="M8 21c6-6 20-7 30-4 6 2 10 6 9 11-1 6-7 9-15 10-10 1-19 0-23-4-4-3.5-4-9-1-13z"/>
    <g fill="${YE}">
      <path d="${fluff(7, 15, 5, 3.6, 9)}"/><path d="${fluff(3.5, 21, 5, 3.6, 9)}"/><path d="${fluff(3.5, 27.5, 4.6, 3.3, 8)}"/>
      <path d="${fluff(9, 29, 4.5, 3.2, 8)}"/><path d="${fluff(10.5, 34, 4, 2.9, 8)}"/>
      <path d="${fluff(17, 34.5, 3.8, 2.7, 8)}"/><path d="${fluff(23, 36, 3.8, 2.7, 8)}"/><path d="${fluff(29, 35.5, 3.4, 2.4, 8)}"/>
    </g>
    <path ${line(0.9)} d="M9 16c-3 1-5 3-6 6M12 22c-3 1-5 3-6 5.5M13 27c-2.5 1-4 3-4.5 5.5M20 33.5c0 1.5.5 2.5 1.5 3.5M25.5 33.5c0 1.5.5 2.5 1.5 3.5"/>`),

  // A gazelle in full bound over a tuft of dry savanna grass, the pose of
  // "rapide comme une gazelle": the forelegs folded under the chest, the
  // thin hind legs stretched out behind, the short black tail flicked up.
  // A compact light red (fawn) body with a broad black band along the flank
  // over a yellow (pale) belly and a yellow rump; a small head held high
  // with a big dark eye ringed in pale, the pale and black stripes to the
  // muzzle and a pointed ear laid back; two black ringed horns that open in a V and hook their
  // tips forward, a lyre. The lyre, set well apart so it reads as two
  // horns, keeps it from a deer (antlers, or no horns), from the bigger
  // antelopes (straight or spiral horns, heavy body) and from the goat
  // (a beard, swept-back horns, standing square).
  gazelle: (() => {
    const body = 'M15 40C15 34.5 19 31.5 24 31L40 29.5C46.5 29 50 32.5 50 37.5 50 42.5 46.5 46 40.5 46.5L24 48C18.5 48.5 15 45.5 15 40Z';
    return svg([0, -10, 72, 85], `
      <defs><clipPath id="gazelle-body"><path d="${body}"/></clipPath></defs>
      <path ${line(1.3, YE)} d="M34 74C33 70 31 67 28 65M36 74C36 70 37 67 39 64.5M38 74C39 71 41 69 44 68M32 74C30.5 71.5 28 70 25 69.5M37 74V63.5"/>
      <path ${line(2.2, RD)} d="M20 44L11.5 50.5 1.5 54M24.5 45L17 53 7 59"/>
      <path ${line(2.4)} d="M1.5 54l-1 .4M7 59l-1.1.8"/>
      <path ${line(2.2, RD)} d="M42 44L45.5 51.5 41 57.5M47 43L53.5 48.5 50 55.5"/>
      <path ${line(2.4)} d="M41 57.5l-.8 1M50 55.5l-.8 1"/>
      <path ${line(2.4)} d="M16 36C14.3 33.5 13.2 31 13 28.5"/>
      <path fill="${RD}" d="${body}"/>
      <g clip-path="url(#gazelle-body)">
        <path fill="${YE}" d="M0 43C20 42 35 40.5 72 39V70H0z"/>
        <path fill="${BK}" d="M0 39C20 38 35 36.5 72 35V40C35 41.5 20 43 0 44z"/>
        <ellipse cx="15" cy="39.5" rx="4" ry="7.5" fill="${YE}"/>
      </g>
      <path fill="${RD}" d="M40 32C43 26 47 20 50.5 14.5L58 16.5C56 22 53.5 27 50 34Z"/>
      <path ${line(1.3, YE)} d="M49.5 32C52 26.5 54.5 22 56.5 17"/>
      <path ${line(2.2)} d="M52.5 8C49.5 5 46.5 1 45.5-3 45-5.5 45.8-7.5 48-8.5M58 7C57.5 3 57-1 57.5-4.5 57.8-6.8 59-8.3 61-9"/>
      <path ${line(1.2, YE)} d="M49.5 6.3l2-1.3M47.3 3.2l2-1.3M45.6-.2l2.1-.9M56.6 4.5h2.4M56.3 1.3h2.4M56.3-1.9h2.4"/>
      <path fill="${RD}" d="M51.5 9C48 6.5 45 4.5 41.5 3.5 42.5 7.5 46.5 10.5 51 12.5Z"/>
      <path fill="${RD}" d="M50 12C50 8 53 6 57 6 60 6 62 7.5 63.5 9.5L68 15C69 17 68 19 65.5 19H61C58 19 55 18 52.5 16.5 50.8 15.3 50 13.8 50 12Z"/>
      <path ${line(1.4, YE)} d="M57 7.8C60.5 7.8 62.5 9.8 64 11.5L67 15"/>
      <path ${line(1.4)} d="M58.5 13.5C61.5 14 63.5 15.5 65 17.5"/>
      <circle cx="56.3" cy="11.3" r="3.3" fill="${YE}"/>
      <circle cx="56.3" cy="11.3" r="2.3" fill="${BK}"/>
      <circle cx="67.5" cy="16" r=".9" fill="${BK}"/>`);
  })(),

  // A goat side-on: two thin horns rising and swept back to a point (not
  // a ram's curl), a long beard, ears out sideways,
  // a short upturned tail, thin legs with hooves.
  goat: svg([0, -4, 67, 53], `
    <path fill="${YE}" stroke="${BK}" stroke-width="1" d="M26 30h4.5v15H26zM53 30h4.5v15H53z"/>
    <path fill="${BK}" d="M26 44h4.5v3H26zM53 44h4.5v3H53z"/>
    <path ${line(2.2, YE)} d="M61 15c1.5-2 3-4 3.5-7"/>
    <path fill="${YE}" d="M20 14c8-2 28-3 38-1 5 1 6 8 5 14-1 5-4 7-9 7H26c-6 0-9-3-10-8-.5-5 1-10 4-12z"/>
    <path fill="${YE}" d="M19 32h4.5v13H19zM58.5 30H63v15h-4.5z"/>
    <path fill="${BK}" d="M19 44h4.5v3H19zM58.5 44H63v3h-4.5z"/>
    <path ${line(0.9)} d="M23.5 33v10M58.5 32v10"/>
    <path fill="${YE}" d="M12 6l7-1 7 10-5 10c-3 2-6 1-8-2z"/>
    <path ${line(1.6, BK)} d="M12.5 5c.5-4.5 3-8 7.5-10.5M17 6c1.5-4 4.5-7 10-8.5"/>
    <path fill="${YE}" stroke="${BK}" stroke-width="1" d="M17 7c3-1 6 0 8 2-2 1.5-6 1.5-8 .5z"/>
    <path fill="${YE}" d="M9 5c3-1.5 7-1 8.5 2 1.5 3 1 6-.5 9L12 21c-2 2-6 2.5-8 1-2-1.5-2-4-1-6z"/>
    <path fill="${BK}" d="M3.5 19.5c2.5 1 5.5 1 8 0l-4 13.5z"/>
    <circle cx="11" cy="9.5" r="1.4"/>
    <circle cx="4.2" cy="17.3" r=".7"/>`),

  // A leopard standing side-on, heavily built: a deep body on thick legs
  // with broad paws, a big round head with small ears, a long tail curving
  // up. Its coat has rosettes (black rings round a darker centre), the head
  // and legs small solid spots, and the face has no tear lines, so that it
  // is not taken for a cheetah.
  leopard: (() => {
    // A rosette: a ring of black broken in three or four places round a
    // light red centre.
    const rosette = ([x, y, r], k) => {
      const c = 2 * Math.PI * r;
      const gap = 1.1;
      const n = k % 2 ? 3 : 4;
      return `<circle cx="${x}" cy="${y}" r="${r - 1.5}" fill="${RD}"/>` +
        `<circle cx="${x}" cy="${y}" r="${r - 0.8}" fill="none" stroke="${BK}" stroke-width="1.6" ` +
        `stroke-dasharray="${(c / n - gap).toFixed(2)} ${gap}" transform="rotate(${k * 37} ${x} ${y})"/>`;
    };
    const rosettes = [
      [30, 37, 3.4], [40.5, 34, 3.5], [51, 33.5, 3.5], [61.5, 34, 3.5], [70.5, 38, 3],
      [25.5, 46, 3], [35.5, 43.5, 3.5], [46, 42.5, 3.6], [56.5, 42.5, 3.6], [66.5, 45, 3.4],
      [41, 51.5, 3.2], [51.5, 51.5, 3.2], [61, 52, 3],
    ].map(rosette).join('');
    return svg([0, 0, 84, 80], `
      <path fill="${YE}" d="M34 50h8.5v19c0 1.5-1 2.5-2.5 2.5h-6zM57 50h8.5v19c0 1.5-1 2.5-2.5 2.5h-6z"/>
      <path ${line(5.5, YE)} d="M74 41c6-4 8-11 5-18-3-7-3-13 0-17 1.6-2 3.6-2 4.4-.4"/>
      <path fill="${YE}" d="M19 35c6-6.5 30-8 47-6.5 10 1 14 8.5 12.5 16-1.5 7-7 11-15 11H30c-8.5 0-14-5-14-12 0-4 1-7 3-8.5z"/>
      <path fill="${YE}" d="M20 50h10v19.5c0 1.8-1 3-3 3h-7zM67 50h10v19.5c0 1.8-1 3-3 3h-7z"/>
      <path fill="${YE}" d="M17 69c0-1.8 1.5-3 3.5-3H29c2 0 3 1.2 3 3v3.5H17zM64 69c0-1.8 1.5-3 3.5-3H76c2 0 3 1.2 3 3v3.5H64z"/>
      <path ${line(0.8)} d="M20.5 72.5v-2.4M24 72.5v-2.4M27.5 72.5v-2.4M67.5 72.5v-2.4M71 72.5v-2.4M74.5 72.5v-2.4M37 71.5v-2M40 71.5v-2M60 71.5v-2M63 71.5v-2"/>
      ${rosettes}
      <circle cx="7" cy="20" r="3.8" fill="${YE}" stroke="${BK}" stroke-width="1"/>
      <circle cx="23" cy="19" r="3.8" fill="${YE}" stroke="${BK}" stroke-width="1"/>
      <circle cx="7" cy="20" r="1.6" fill="${RD}"/><circle cx="23" cy="19" r="1.6" fill="${RD}"/>
      <ellipse cx="15" cy="31" rx="13.5" ry="12.5" fill="${YE}"/>
      <ellipse cx="9.5" cy="28" rx="1.8" ry="2"/><ellipse cx="19.5" cy="28" rx="1.8" ry="2"/>
      <path fill="${RD}" stroke="${BK}" stroke-width=".8" d="M12 33.5h5.5l-2.75 3.2z"/>
      <path ${line(0.9)} d="M14.75 36.7v2c-1 1.6-3.2 1.6-4.4.5M14.75 38.7c1 1.6 3.2 1.6 4.4.5"/>
      <g fill="${BK}">
        <circle cx="11" cy="22" r="1"/><circle cx="15" cy="21" r="1"/><circle cx="19" cy="22" r="1"/>
        <circle cx="4.5" cy="32" r="1"/><circle cx="25.5" cy="32" r="1"/><circle cx="5.5" cy="36.5" r=".9"/><circle cx="24.5" cy="36.5" r=".9"/>
        <circle cx="23" cy="55" r="1.3"/><circle cx="27" cy="59" r="1.3"/><circle cx="23.5" cy="63" r="1.2"/>
        <circle cx="70" cy="55" r="1.3"/><circle cx="74" cy="59" r="1.3"/><circle cx="70.5" cy="63" r="1.2"/>
        <circle cx="37" cy="58" r="1.2"/><circle cx="39.5" cy="63" r="1.1"/><circle cx="62" cy="58" r="1.2"/><circle cx="60" cy="63" r="1.1"/>
        <circle cx="78" cy="32" r="1.4"/><circle cx="77" cy="24" r="1.4"/><circle cx="78.5" cy="15" r="1.4"/>
        <path d="M80.5 3.2c1.6-.3 3 .6 2.9 2.2l-3.5 1.6c-.8-1.4-.6-2.9.6-3.8z"/>
      </g>`);
  })(),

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

  // A zebra standing side-on: a horse's long head with a dark muzzle and
  // upright ears, a striped mane, stripes round the neck, body and legs,
  // hooves, a tufted tail.
  zebra: (() => {
    const body = 'M20 13c8-3 26-4 36-2 5 1 7 6 6 12-1 5-4 8-9 8H26c-6 0-9-3-10-8 0-4 1-8 4-10z';
    const neck = 'M11 3l6-3 12 12-3 15-10-1-4-13z';
    const head = 'M9 1c3-2 7-1 8 2l-1 5-7 13c-1 2-4 3-6 2s-3-3-2.5-5l4-13c.5-2 2-3.5 4.5-4z';
    const legs = 'M17 30h4.5v16H17zM27 30h4.5v16H27zM49 30h4.5v16H49zM58 30h4.5v16H58z';
    // Bands a `w` wide, `gap` apart along the direction (dx, dy), each
    // crossing it at right angles.
    const bands = (x, y, dx, dy, n, gap, w) => {
      const len = Math.hypot(dx, dy);
      const [ux, uy] = [dx / len, dy / len];
      const [px, py] = [-uy * 80, ux * 80];
      return Array.from({ length: n }, (_, k) => {
        const cx = x + ux * gap * k;
        const cy = y + uy * gap * k;
        const pts = [[cx - px, cy - py], [cx + px, cy + py], [cx + px + ux * w, cy + py + uy * w], [cx - px + ux * w, cy - py + uy * w]];
        return `<path d="M${pts.map((q) => q.map((v) => v.toFixed(2)).join(' ')).join('L')}z"/>`;
      }).join('');
    };
    return svg([0, -4, 68, 54], `
      <defs><clipPath id="zebra-body"><path d="${body}"/></clipPath>
      <clipPath id="zebra-neck"><path d="${neck}"/></clipPath>
      <clipPath id="zebra-legs"><path d="${legs}"/></clipPath></defs>
      <path ${line(1.6, YE)} d="M61 14c2 4 2.5 9 2 14"/>
      <path fill="${BK}" d="M63 26c1.8 1.2 2 4.5.5 7-1-.6-2.6-.8-3 0-.8-2.5.5-5.5 2.5-7z"/>
      <path fill="${YE}" d="M27 30h4.5v16H27zM58 30h4.5v16H58z"/>
      <path fill="${YE}" d="${body}"/>
      <path fill="${YE}" d="M17 30h4.5v16H17zM49 30h4.5v16H49z"/>
      <g clip-path="url(#zebra-legs)" fill="${BK}">${bands(10, 32, 0, 1, 4, 3.5, 1.3)}</g>
            <path fill="${BK}" d="M17 45h4.5v3H17zM27 45h4.5v3H27zM49 45h4.5v3H49zM58 45h4.5v3H58z"/>
      <g clip-path="url(#zebra-body)" fill="${BK}">${bands(23, 0, 1, 0, 11, 3.6, 1.7)}</g>
      <path ${line(3.4, BK)} d="M13 0l15 11"/>
      <path ${line(1.3, YE)} d="M15.2 1.2l.3 .2M18.6 3.7l.3.2M22 6.2l.3.2M25.4 8.7l.3.2"/>
      <path fill="${YE}" d="${neck}"/>
      <g clip-path="url(#zebra-neck)" fill="${BK}">${bands(14, 4, 1, 0.7, 6, 3.6, 1.7)}</g>
      <path fill="${YE}" d="${head}"/>
      <path fill="${BK}" d="M2.5 15c1.5 1 4 1.5 6 .5L7 21c-1 2-4 3-6 2s-3-3-2.5-5z"/>
      <path fill="${YE}" stroke="${BK}" stroke-width=".9" d="M10.5 1.5l1-5.5 2.5 5z"/>
      <circle cx="11" cy="6.5" r="1.3"/>
      <path ${line(0.8)} d="M14 9.5c1 1.5 1 3 .3 4.5"/>`);
  })(),

  // The sun: a round smiling face with straight rays all round.
  sun: svg([-18, -18, 36, 36], `
    ${Array.from({ length: 12 }, (_, k) => `<path ${line(1.1, MG)} transform="rotate(${k * 30})" d="M0-12.2V-17.3"/>`).join('')}
    <circle r="10" fill="${MG}"/>
    <ellipse cx="-3.6" cy="-2.8" rx="1.2" ry="1.6" fill="${BK}"/>
    <ellipse cx="3.6" cy="-2.8" rx="1.2" ry="1.6" fill="${BK}"/>
    <path ${line(0.9)} d="M-5 2.5c2.6 3.6 7.4 3.6 10 0"/>
    <circle cx="-6.3" cy="1.8" r="1.4" fill="${WH}"/><circle cx="6.3" cy="1.8" r="1.4" fill="${WH}"/>`),

  // One glove put down at a slant, back up, as it lies on a table: the four
  // fingers side by side and falling a little towards the little finger,
  // the thumb out to the side, three stitched lines on the back, and a wide
  // flared white ribbed cuff whose dark opening shows it is empty. A hand
  // never lies like that with a hollow cuff (upright with spread fingers it
  // read as a hand waving); the separate finger tips are what a mitten has
  // not.
  glove: (() => {
    // A finger: a rounded tube `w` wide and `len` long from its base at
    // (x, y), leaning `a` degrees; drawn upright, the whole glove is turned.
    const finger = ([x, y, len, w, a]) =>
      `<rect x="${x - w / 2}" y="${y - len}" width="${w}" height="${len + 4}" rx="${w / 2}" transform="rotate(${a} ${x} ${y})"/>`;
    const fingers = [[13.8, 22, 11, 3.9, -4], [18.2, 21, 13.5, 4.1, 1.5], [22.6, 21, 12.5, 4.1, 7], [26.8, 22.5, 9.5, 3.7, 13]];
    return svg([-6, 0, 54, 54], `<g transform="rotate(50 21 30)">
      <g fill="${MG}" stroke="${BK}" stroke-width=".9">
        <rect x="9.5" y="25" width="5" height="12" rx="2.5" transform="rotate(-38 12 36)"/>${fingers.map(finger).join('')}
      </g>
      <path fill="${MG}" d="M12 21.5c4-1 12-1 16.5 0l.5 16h-17z"/>
      <path ${line(0.8)} d="M16.2 27v6.5M20.2 26v7.5M24.2 27v6.5"/>
      <path fill="${WH}" stroke="${BK}" stroke-width=".9" d="M11.5 36.5h18l3.5 13h-25z"/>
      <path ${line(0.8)} d="M14 38v11M17 38v11.5M20.2 38v11.5M23.4 38v11.5M26.6 38v11.5"/>
      <ellipse cx="20.5" cy="49.5" rx="12.5" ry="3" fill="${WH}" stroke="${BK}" stroke-width=".9"/>
      <ellipse cx="20.5" cy="49.7" rx="10.5" ry="2" fill="${BK}"/>
    </g>`);
  })(),

  // A hen standing side-on, a russet hen with a golden neck: a big red
  // comb and wattle on the yellow head, a short yellow beak, a black
  // tail, yellow legs, and her egg beside her.
  hen: svg([0, 0, 64, 60], `
    <path fill="${BK}" d="M45 30c1-5 4-9 8-11 3-1.5 6-1 7.5 1 .5 4-2 9-6 12z"/>
    <path ${line(2.2, YE)} d="M28 46v9M36 46v9"/>
    <path ${line(1.4, YE)} d="M28 55l-4 2.5M28 55l.5 3M28 55l4 2M36 55l-4 2.5M36 55l.5 3M36 55l4 2"/>
    <path fill="${RD}" d="M12 32c0-7 6-11 14-11h14c8 0 14 4 14 10 0 10-9 17-21 17h-6c-9 0-15-6-15-16z"/>
    <path fill="${YE}" stroke="${BK}" stroke-width="1" d="M13 31c-3-5-3-10-2-14l10-2c1 5 1 9 4 12-3 4-8 6-12 4z"/>
    <path ${line(0.9)} d="M27 30c6-2 13-2 18 1M29 35c5-1 10-1 14 1M31 40c4-.5 8 0 10 1.5"/>
    <circle cx="14" cy="12" r="7.5" fill="${YE}"/>
    <path fill="${RD}" stroke="${BK}" stroke-width=".9" d="M8 6c-1-3 1-5 3-4 0-2.5 3-3.5 4.5-1.5C17 -1.5 20.5-.5 20 2.5c2.5 0 3.5 2.5 1.5 4.5-4-1.5-9-2-13.5-1z"/>
    <path fill="${RD}" stroke="${BK}" stroke-width=".9" d="M8.5 16c-1 3-.5 6 1.5 7 2-.5 2.5-3.5 1.5-7z"/>
    <path fill="${YE}" stroke="${BK}" stroke-width=".9" stroke-linejoin="round" d="M7 11l-6 2.5 6 2z"/>
    <circle cx="12" cy="10.5" r="1.4"/>
    <ellipse cx="52" cy="53" rx="5" ry="6.5" fill="${YE}" stroke="${BK}" stroke-width="1"/>`),

  // A monkey sitting, seen from the front, holding up a banana: a round face
  // with big round ears, a pale face and muzzle, long arms, a pale belly,
  // the long tail curled up beside it.
  monkey: svg([0, 0, 52, 50], `
    <path ${line(2.6, RD)} d="M35 44c8 1 13-3 13-10s-6-9-8-5c-2 4 3 6 4 3"/>
    <ellipse cx="25" cy="35" rx="11" ry="12" fill="${RD}"/>
    <ellipse cx="25" cy="37" rx="6.5" ry="8" fill="${YE}" stroke="${BK}" stroke-width=".8"/>
    <path fill="${RD}" stroke="${BK}" stroke-width="1" d="M15 42c-4 0-7 2-7 5h9c1-1 2-3 2-5zM35 42c4 0 7 2 7 5h-9c-1-1-2-3-2-5z"/>
    <path ${line(3.4)} d="M15 30c-4 4-5 9-2 12"/>
    <path ${line(2, RD)} d="M15 30c-4 4-5 9-2 12"/>
    <path ${line(3.4)} d="M34 29c5-1 8-5 9-11"/>
    <path ${line(2, RD)} d="M34 29c5-1 8-5 9-11"/>
    <path fill="${YE}" stroke="${BK}" stroke-width="1" stroke-linejoin="round" d="M36.5 4.5c6-1 11 3.5 11.5 11-2-4-6.5-7-11.5-7.5z"/>
    <path fill="${BK}" d="M35.5 3.5l2-1 .8 3-2 .8z"/>
    <circle cx="43" cy="17.5" r="2.3" fill="${RD}" stroke="${BK}" stroke-width=".8"/>
    <circle cx="13" cy="14" r="5" fill="${RD}" stroke="${BK}" stroke-width="1"/>
    <circle cx="37" cy="14" r="5" fill="${RD}" stroke="${BK}" stroke-width="1"/>
    <circle cx="13" cy="14" r="2.6" fill="${YE}"/><circle cx="37" cy="14" r="2.6" fill="${YE}"/>
    <circle cx="25" cy="13" r="11" fill="${RD}"/>
    <path fill="${YE}" d="M25 10c-2-3-8-3-8.5 2-.5 3 1 5 2.5 6-1 4 2 7 6 7s7-3 6-7c1.5-1 3-3 2.5-6-.5-5-6.5-5-8.5-2z"/>
    <circle cx="21.3" cy="11.5" r="1.6"/><circle cx="28.7" cy="11.5" r="1.6"/>
    <circle cx="23.8" cy="17.5" r=".6"/><circle cx="26.2" cy="17.5" r=".6"/>
    <path ${line(0.9)} d="M21.5 20.5c2 1.8 5 1.8 7 0"/>`),

  // A hippopotamus side-on, its huge head with the mouth wide open: black
  // inside, a light red tongue, yellow tusks; small ears and eyes on top
  // of the head, nostrils on the snout, a barrel body on short legs.
  hippo: svg([0, 0, 80, 56], `
    <path ${line(1.6, RD)} d="M77 26c2 2 3 5 2 8"/>
    <path fill="${RD}" stroke="${BK}" stroke-width="1" d="M47 40h8v15h-8zM68 38h8v17h-8z"/>
    <ellipse cx="54" cy="29" rx="25" ry="16" fill="${RD}"/>
    <path fill="${RD}" d="M40 38h9v17h-9zM61 38h9v17h-9z"/>
    <path ${line(0.9)} d="M49 42v12M61 42v12M42 55v-2M45.5 55v-2M63 55v-2M66.5 55v-2"/>
    <path fill="${BK}" d="M33 27L5 14 3 42z"/>
    <path fill="${RD}" stroke="${BK}" stroke-width="1" stroke-linejoin="round" d="M33 30L6 38c-4 1-5 4-4 7 1 2 5 3 9 2l22-5c5-1.5 7-6 6-9.5z"/>
    <path fill="${RD}" stroke="${BK}" stroke-width=".8" d="M9 37c5-2 13-4 19-4-3 3-11 5.5-19 5z"/>
    <path fill="${RD}" d="M40 26c0-14-8-22-19-23L9 2C4 2 0 5 0 9.5 0 13 2 15.5 5 16l28 11c3 1 7 1 7-1z"/>
    <path ${line(0.9)} d="M5 16l28 11"/>
    <path fill="${YE}" stroke="${BK}" stroke-width=".7" stroke-linejoin="round" d="M8 17l1.5 6 2-5zM17 20.5l1.5 5.5 2-4.5zM8 39l1.5-6 2 5.5zM17 36.5l1.5-5.5 2 4.5z"/>
    <path fill="${RD}" stroke="${BK}" stroke-width="1" d="M30 4c-.5-3 1.5-4.5 3.5-4 2 .6 2.2 3 .7 5z"/>
    <circle cx="25" cy="5.5" r="3" fill="${RD}" stroke="${BK}" stroke-width=".9"/>
    <circle cx="25" cy="5.3" r="1.3"/>
    <ellipse cx="4" cy="6.5" rx="1.3" ry=".9"/><ellipse cx="9" cy="5" rx="1.3" ry=".9"/>
    <path ${line(0.9)} d="M36 15c2 4 2.5 9 1 14"/>`),

  // A woollen scarf worn round a neck, seen from the front: the loop
  // round the (unseen) neck, its two striped ends hanging down in front,
  // one crossed over the other, with their fringes.
  scarf: (() => {
    const stripes = (id, ys) => `<g clip-path="url(#${id})" fill="${WH}">${ys.map((y) => `<rect x="-10" y="${y}" width="70" height="3"/>`).join('')}</g>`;
    const loop = 'M24 1c11 0 20 4 20 10 0 6-9 11-20 11S4 17 4 11 13 1 24 1zm0 2.5c-8 0-14 1.8-14 4.5s6 4.8 14 4.8 14-2 14-4.8-6-4.5-14-4.5z';
    const endA = 'M13 17l10 3-2.5 24H10z';
    const endB = 'M25 19l9-3 5 24-9 2z';
    return svg([0, 0, 48, 50], `
      <defs><clipPath id="scarf-a"><path d="${endA}"/></clipPath><clipPath id="scarf-b"><path d="${endB}"/></clipPath>
      <clipPath id="scarf-loop"><path fill-rule="evenodd" d="${loop}"/></clipPath></defs>
      <path fill="${MG}" fill-rule="evenodd" d="${loop}"/>
      <g clip-path="url(#scarf-loop)" fill="${WH}">${[7, 15, 33, 41].map((x) => `<rect x="${x}" y="0" width="2.6" height="30"/>`).join('')}</g>
      <path ${line(0.8)} d="M10 8c0 2.7 6 4.8 14 4.8S38 10.7 38 8"/>
      <path fill="${MG}" d="${endB}"/>
      ${stripes('scarf-b', [23, 30, 37])}
      <path ${line(0.9)} d="${endB}"/>
      <path ${line(0.7, WH)} d="M31 42.5l.3 3M33 42l.3 3.3M35 41.6l.4 3.2M37 41.1l.4 3"/>
      <path fill="${MG}" d="${endA}"/>
      ${stripes('scarf-a', [24, 31, 38])}
      <path ${line(0.9)} d="${endA}"/>
      <path ${line(0.7, WH)} d="M11 44.5v4M13.3 44.5v4M15.6 44.5v4M17.9 44.5v4"/>
      <path fill="${MG}" stroke="${BK}" stroke-width=".8" d="M17 16c4 2 10 2 14 0l1 4.5c-4 2.5-12 2.5-16 0z"/>`);
  })(),

  // A pair of shoes: the emoji shoe twice, the second one behind.
  shoes: (emojiDir) => {
    const shoe = parseSvg(fs.readFileSync(path.join(emojiDir, '1f45e.svg'), 'utf8')).body;
    return svg([0, 0, 44, 36], `<g transform="translate(10.5 -9)">${shoe}</g><g transform="translate(0 0)">${shoe}</g>`);
  },
};

module.exports = { DRAWINGS, CY, MG, WH, GR, RD, YE, BK };

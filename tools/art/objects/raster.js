// Renders a flat-colour SVG drawing into a small four-colour CGA picture:
// every fill is first replaced by one of the palette's colours, the drawing
// is rendered without anti-aliasing at several times the target size, each
// target pixel takes the colour most of its block has, and a black line is
// drawn round the silhouette.
'use strict';
const { Resvg } = require('@resvg/resvg-js');

const PALETTES = [
  ['#000000', '#55FF55', '#FF5555', '#FFFF55'], // mode 0
  ['#000000', '#55FFFF', '#FF55FF', '#FFFFFF'], // mode 1
];

const SCALE = 8; // rendered pixels per target pixel, each way
// Black counts a little more in a block's vote, so that thin dark details survive.
const BlackWeight = 1.6;
const TRANSPARENT = 255;

function hexRgb(hex) {
  let h = hex.replace('#', '');
  if (h.length === 3) h = h.split('').map((c) => c + c).join('');
  return [parseInt(h.slice(0, 2), 16), parseInt(h.slice(2, 4), 16), parseInt(h.slice(4, 6), 16)];
}

// The inner part of an <svg> document and its view box.
function parseSvg(text) {
  const open = text.match(/<svg[^>]*>/);
  const vb = open[0].match(/viewBox="([^"]+)"/);
  const body = text.slice(open.index + open[0].length, text.lastIndexOf('</svg>'));
  return { body, viewBox: vb ? vb[1].split(/[ ,]+/).map(Number) : [0, 0, 36, 36] };
}

// Colours used by fills, in order of first appearance.
function fillColours(body) {
  const seen = [];
  for (const m of body.matchAll(/fill="(#[0-9A-Fa-f]{3,6})"/g)) {
    const c = normalise(m[1]);
    if (!seen.includes(c)) seen.push(c);
  }
  return seen;
}

function normalise(hex) {
  const [r, g, b] = hexRgb(hex);
  return '#' + [r, g, b].map((v) => v.toString(16).padStart(2, '0')).join('').toUpperCase();
}

// Default choice of a palette index for a source colour: dark colours become
// black, the rest go to the nearest of the three other colours.
function autoIndex(hex, mode) {
  const [r, g, b] = hexRgb(hex);
  const lum = (0.299 * r + 0.587 * g + 0.114 * b) / 255;
  if (lum < 0.22) return 0;
  let best = 1;
  let bestD = Infinity;
  for (let i = 1; i < 4; i++) {
    const [pr, pg, pb] = hexRgb(PALETTES[mode][i]);
    const d = 2 * (r - pr) ** 2 + 4 * (g - pg) ** 2 + 3 * (b - pb) ** 2;
    if (d < bestD) {
      bestD = d;
      best = i;
    }
  }
  return best;
}

// Gives every source colour (fills and strokes) a colour of its own that
// stands for its number, so the rendered pixels tell which colour of the
// drawing they come from. Returns the new body and the palette index of
// each number; `map` overrides the palette index of a source colour, and
// 'none' leaves shapes of that colour out. Unfilled shapes (black by
// default) stay black, number 0.
function numberColours(body, mode, map) {
  const ids = ['#000000'];
  const palette = [0];
  const recoloured = body.replace(/(fill|stroke)="(#[0-9A-Fa-f]{3,6})"/g, (all, attr, hex) => {
    const c = normalise(hex);
    const idx = c in map ? map[c] : autoIndex(c, mode);
    if (idx === 'none') return `${attr}="none"`;
    let id = ids.indexOf(c);
    if (id < 0) {
      id = ids.length;
      ids.push(c);
      palette.push(idx);
    }
    return `${attr}="${idColour(id)}"`;
  });
  return { body: recoloured, palette };
}

function idColour(id) {
  return '#' + [(id % 32) * 8, Math.floor(id / 32) * 8, 0].map((v) => v.toString(16).padStart(2, '0')).join('');
}

function render(svgText, width, height) {
  const r = new Resvg(svgText, {
    fitTo: { mode: 'original' },
    shapeRendering: 0, // no anti-aliasing: every pixel is one of the fills
    background: 'rgba(0,0,0,0)',
  });
  const img = r.render();
  if (img.width !== width || img.height !== height)
    throw new Error(`rendered ${img.width}x${img.height}, wanted ${width}x${height}`);
  return img.pixels;
}

// Bounding box (in user units) of what `group` draws, found by rendering it
// on a generous canvas.
function boundingBox(group, viewBox) {
  const [vx, vy, vw, vh] = viewBox;
  const pad = Math.max(vw, vh);
  const box = [vx - pad, vy - pad, vw + 2 * pad, vh + 2 * pad];
  const k = 8; // pixels per unit
  const w = Math.round(box[2] * k);
  const h = Math.round(box[3] * k);
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="${box.join(' ')}" width="${w}" height="${h}">${group}</svg>`;
  const px = render(svg, w, h);
  let x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (let y = 0; y < h; y++)
    for (let x = 0; x < w; x++)
      if (px[(y * w + x) * 4 + 3] >= 128) {
        if (x < x0) x0 = x;
        if (x > x1) x1 = x;
        if (y < y0) y0 = y;
        if (y > y1) y1 = y;
      }
  return [box[0] + x0 / k, box[1] + y0 / k, (x1 - x0 + 1) / k, (y1 - y0 + 1) / k];
}

// Draws `source` ({body, viewBox}) into a boxW x boxH grid of palette
// indices (TRANSPARENT where nothing is drawn), as large as fits, centred
// (or standing on the bottom / hanging from the top, by `align`). With
// `seams`, a black line parts two colours of the drawing that became the
// same palette colour.
function rasterise(source, mode, opts, boxW, boxH) {
  const { body, palette } = numberColours(source.body, mode, opts.map || {});
  const group = `<g transform="${opts.transform || ''}">${body}</g>`;
  const bb = boundingBox(group, source.viewBox);
  // Target pixels per unit; `stretchX` widens a drawing that would leave a
  // wide frame half empty.
  const sx = opts.stretchX || 1;
  const unit = Math.min(boxW / (bb[2] * sx), boxH / bb[3]);
  const w = Math.max(1, Math.min(boxW, Math.round(bb[2] * sx * unit)));
  const h = Math.max(1, Math.min(boxH, Math.round(bb[3] * unit)));
  const W = w * SCALE;
  const H = h * SCALE;
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="${bb.join(' ')}" width="${W}" height="${H}" preserveAspectRatio="none">${group}</svg>`;
  const px = render(svg, W, H);
  const grid = new Uint8Array(boxW * boxH).fill(TRANSPARENT);
  const idGrid = new Int16Array(boxW * boxH).fill(-1);
  const ox = Math.floor((boxW - w) / 2);
  const oy = opts.align === 'top' ? 0 : opts.align === 'bottom' ? boxH - h : Math.floor((boxH - h) / 2);
  for (let ty = 0; ty < h; ty++)
    for (let tx = 0; tx < w; tx++) {
      const votes = [0, 0, 0, 0, 0];
      const idVotes = new Map();
      for (let sy = 0; sy < SCALE; sy++)
        for (let sx = 0; sx < SCALE; sx++) {
          const o = ((ty * SCALE + sy) * W + tx * SCALE + sx) * 4;
          if (px[o + 3] < 128) {
            votes[4] += 1;
            continue;
          }
          const id = Math.min(palette.length - 1, Math.round(px[o] / 8) + 32 * Math.round(px[o + 1] / 8));
          const i = palette[id];
          votes[i] += i === 0 ? BlackWeight : 1;
          idVotes.set(id, (idVotes.get(id) || 0) + 1);
        }
      let best = 4;
      for (let i = 0; i < 4; i++) if (votes[i] > votes[best]) best = i;
      if (best === 4) continue;
      const at = (oy + ty) * boxW + ox + tx;
      grid[at] = best;
      let bestId = -1;
      let bestN = 0;
      for (const [id, n] of idVotes)
        if (palette[id] === best && n > bestN) {
          bestN = n;
          bestId = id;
        }
      idGrid[at] = bestId;
    }
  if (opts.seams) {
    const mark = [];
    for (let y = 0; y < boxH; y++)
      for (let x = 0; x < boxW; x++) {
        const a = y * boxW + x;
        if (grid[a] === TRANSPARENT || grid[a] === 0) continue;
        for (const b of [x + 1 < boxW ? a + 1 : -1, y + 1 < boxH ? a + boxW : -1])
          if (b >= 0 && grid[b] === grid[a] && idGrid[b] !== idGrid[a]) mark.push(a);
      }
    for (const a of mark) grid[a] = 0;
  }
  return grid;
}

module.exports = { PALETTES, TRANSPARENT, parseSvg, fillColours, rasterise, hexRgb, autoIndex };

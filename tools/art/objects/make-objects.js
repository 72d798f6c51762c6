#!/usr/bin/env node
// Draws the object pictures into <data>/anglpic (default: the source
// tree's data directory) and, with --preview DIR, preview sheets at 2x.
//
//   node tools/art/objects/make-objects.js [DATA_DIR] [--preview DIR]
//
// The items, their file names, palettes, places and frames are the course's
// own table (src/vocabulary/object_items.def, through items.js), so each
// picture is made for the frame the lessons draw round it.
//
// The same inputs give the same bytes: the drawings are fixed, the renderer
// is pinned by package-lock.json and runs without anti-aliasing.
'use strict';
const fs = require('fs');
const path = require('path');
const { ITEMS } = require('./items');
const { DRAWINGS } = require('./drawings');
const { PALETTES, TRANSPARENT, parseSvg, rasterise, hexRgb } = require('./raster');
const { encodePcx } = require('./pcx');
const { encodePng } = require('./png');

const EMOJI_DIR = path.join(path.dirname(require.resolve('@twemoji/svg/package.json')));

// `drop` lists shapes of an emoji (by their order in the file) to leave
// out; `extra` is drawn over it, in the emoji's own units.
function sourceOf(item) {
  if (item.emoji) {
    const source = parseSvg(fs.readFileSync(path.join(EMOJI_DIR, item.emoji + '.svg'), 'utf8'));
    if (item.drop) {
      let k = 0;
      source.body = source.body.replace(/<(path|circle|ellipse)\b[^>]*\/>/g, (shape) => (item.drop.includes(k++) ? '' : shape));
    }
    if (item.extra) source.body += item.extra;
    return source;
  }
  const d = DRAWINGS[item.own];
  if (!d) throw new Error('no drawing ' + item.own);
  return typeof d === 'function' ? d(EMOJI_DIR) : d;
}

// Size of an item's picture: its columns end at the frame's right edge and
// its rows at the frame's bottom, so nothing shows outside the frame.
function pictureSize(item) {
  const [x1, y1, x2, y2] = item.frame;
  const [px, py] = item.at;
  if (px !== x1 || py !== y1) throw new Error('picture not at the frame corner');
  return { width: Math.floor((x2 - px + 1) / 4) * 4, height: y2 - py + 1 };
}

// A 3-pixel frame line covers two pixels inside each edge, so the drawing
// (its outline included) stays two pixels further in.
function drawItem(item) {
  const { width, height } = pictureSize(item);
  const [x1, y1, x2, y2] = item.frame;
  const inner = { x0: 2, y0: 2, x1: Math.min(width - 1, x2 - x1 - 2), y1: y2 - y1 - 2 };
  const margin = (item.margin ?? 2) + 1; // gap to the frame + the outline
  const boxW = inner.x1 - inner.x0 + 1 - 2 * margin;
  const boxH = inner.y1 - inner.y0 + 1 - 2 * margin;
  const grid = rasterise(sourceOf(item), item.mode, item, boxW, boxH);
  const pic = new Uint8Array(width * height).fill(TRANSPARENT);
  const ox = inner.x0 + margin;
  const oy = inner.y0 + margin;
  for (let y = 0; y < boxH; y++)
    for (let x = 0; x < boxW; x++) pic[(oy + y) * width + ox + x] = grid[y * boxW + x];
  outline(pic, width, height);
  for (let i = 0; i < pic.length; i++) if (pic[i] === TRANSPARENT) pic[i] = 1;
  return { width, height, pixels: pic };
}

// Black line round the silhouette: every empty pixel next to the drawing.
function outline(pic, width, height) {
  const mark = [];
  for (let y = 0; y < height; y++)
    for (let x = 0; x < width; x++) {
      if (pic[y * width + x] !== TRANSPARENT) continue;
      const near = [
        [x - 1, y], [x + 1, y], [x, y - 1], [x, y + 1],
      ].some(([u, v]) => u >= 0 && v >= 0 && u < width && v < height && pic[v * width + u] !== TRANSPARENT);
      if (near) mark.push(y * width + x);
    }
  for (const i of mark) pic[i] = 0;
}

// Preview: each item as the lessons show it (picture area in colour 1, the
// picture, the 3-pixel frame), at 2x, several to a sheet.
function previewSheet(drawn, file, S = 2) {
  const tileW = 150;
  const tileH = 125;
  const cols = S > 2 ? 2 : 4;
  const rows = Math.ceil(drawn.length / cols);
  const W = cols * tileW * S;
  const H = rows * tileH * S;
  const rgb = Buffer.alloc(W * H * 3, 40);
  drawn.forEach(({ item, pic }, k) => {
    const screen = new Uint8Array(tileW * tileH).fill(1);
    const [fx1, fy1, fx2, fy2] = item.frame;
    const dx = -20 - (item.at[0] === 30 ? 0 : 0);
    const dy = -38;
    const put = (x, y, c) => {
      const u = x + dx;
      const v = y + dy;
      if (u >= 0 && v >= 0 && u < tileW && v < tileH) screen[v * tileW + u] = c;
    };
    for (let y = 0; y < pic.height; y++)
      for (let x = 0; x < pic.width; x++) put(item.at[0] + x, item.at[1] + y, pic.pixels[y * pic.width + x]);
    for (let t = -1; t <= 1; t++) {
      for (let x = fx1 - 1; x <= fx2 + 1; x++) {
        put(x, fy1 + t, 0);
        put(x, fy2 + t, 0);
      }
      for (let y = fy1; y <= fy2; y++) {
        put(fx1 + t, y, 0);
        put(fx2 + t, y, 0);
      }
    }
    const pal = PALETTES[item.mode].map(hexRgb);
    const tx = (k % cols) * tileW;
    const ty = Math.floor(k / cols) * tileH;
    for (let y = 0; y < tileH * S; y++)
      for (let x = 0; x < tileW * S; x++) {
        const c = pal[screen[Math.floor(y / S) * tileW + Math.floor(x / S)]];
        const o = ((ty * S + y) * W + tx * S + x) * 3;
        rgb[o] = c[0];
        rgb[o + 1] = c[1];
        rgb[o + 2] = c[2];
      }
  });
  fs.writeFileSync(file, encodePng(W, H, rgb));
}

function main() {
  const args = process.argv.slice(2);
  let preview = null;
  let only = null;
  let zoom = 2;
  const rest = [];
  for (let i = 0; i < args.length; i++) {
    if (args[i] === '--preview') preview = args[++i];
    else if (args[i] === '--zoom') zoom = Number(args[++i]);
    else if (args[i] === '--only') only = args[++i].split(',').map(Number);
    else rest.push(args[i]);
  }
  const dataDir = rest[0] || path.join(__dirname, '..', '..', '..', 'data');
  const outDir = path.join(dataDir, 'anglpic');
  fs.mkdirSync(outDir, { recursive: true });
  const drawn = [];
  for (const item of ITEMS) {
    if (only && !only.includes(item.n)) continue;
    const pic = drawItem(item);
    const bytes = (pic.width / 4) * pic.height;
    if (bytes > 2495) throw new Error(`${item.stem}: ${bytes} bytes of picture data`);
    fs.writeFileSync(path.join(outDir, item.stem + '.pcc'), encodePcx(pic.width, pic.height, pic.pixels, item.mode));
    drawn.push({ item, pic });
  }
  if (preview) {
    fs.mkdirSync(preview, { recursive: true });
    // One sheet for each palette that has a picture among those drawn.
    for (const mode of [1, 0]) {
      const sheet = drawn.filter((d) => d.item.mode === mode);
      if (sheet.length) previewSheet(sheet, path.join(preview, `objects-${mode}.png`), zoom);
    }
  }
}

main();

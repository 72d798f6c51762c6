// PCX writer of the course's picture format (the same bytes as EncodePcx in
// src/pictures): 2 bits a pixel, one plane, each row run-length encoded on
// its own, the real palette colours in the header, the picture's height at
// offset 70 where the course's reader looks for it.
'use strict';
const { PALETTES, hexRgb } = require('./raster');

function encodePcx(width, height, pixels, mode) {
  if (width % 4 !== 0) throw new Error('width must be a multiple of 4');
  const bytesPerLine = width / 4;
  const header = Buffer.alloc(128, 0);
  header[0] = 10; // PCX
  header[1] = 5; // version with a palette in the header
  header[2] = 1; // run-length encoded
  header[3] = 2; // bits a pixel
  header.writeUInt16LE(0, 4);
  header.writeUInt16LE(0, 6);
  header.writeUInt16LE(width - 1, 8);
  header.writeUInt16LE(height - 1, 10);
  header.writeUInt16LE(72, 12);
  header.writeUInt16LE(72, 14);
  for (let i = 0; i < 4; i++) {
    const [r, g, b] = hexRgb(PALETTES[mode][i]);
    header[16 + 3 * i] = r;
    header[17 + 3 * i] = g;
    header[18 + 3 * i] = b;
  }
  header[65] = 1; // planes
  header.writeUInt16LE(bytesPerLine, 66);
  header.writeUInt16LE(1, 68); // colour palette
  header.writeUInt16LE(height, 70);

  const out = [];
  const row = new Uint8Array(bytesPerLine);
  for (let y = 0; y < height; y++) {
    for (let b = 0; b < bytesPerLine; b++) {
      let byte = 0;
      for (let k = 0; k < 4; k++) byte = (byte << 2) | (pixels[y * width + 4 * b + k] & 3);
      row[b] = byte;
    }
    for (let b = 0; b < bytesPerLine; ) {
      let run = 1;
      while (b + run < bytesPerLine && run < 63 && row[b + run] === row[b]) run++;
      if (run > 1 || row[b] >= 192) out.push(192 | run);
      out.push(row[b]);
      b += run;
    }
  }
  return Buffer.concat([header, Buffer.from(out)]);
}

module.exports = { encodePcx };

// The course's table of object items (src/vocabulary/object_items.def, the
// one the lessons and the tests read), as the build's lexitut_object_table
// writes it out: from the file LEXITUT_OBJECT_TABLE names (tools/art/make-all
// writes it), or else from the tool in make-all's build directory. For each
// item it gives its number (n), lesson, the four words, the palette it is
// shown in (mode), the picture's file stem, its place (at), its frame and
// its eraser bars.
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

function tableText() {
  if (process.env.LEXITUT_OBJECT_TABLE) return fs.readFileSync(process.env.LEXITUT_OBJECT_TABLE, 'utf8');
  const build = process.env.LEXITUT_ART_BUILD || path.join(__dirname, '..', '..', '..', 'build', 'art');
  const tool = path.join(build, 'tools', 'object_table', 'lexitut_object_table');
  if (!fs.existsSync(tool)) throw new Error(`no ${tool}: run tools/art/make-all, or name the table in LEXITUT_OBJECT_TABLE`);
  return execFileSync(tool, { encoding: 'utf8' });
}

function readObjectTable() {
  return JSON.parse(tableText()).items.map(({ number, ...row }) => ({ n: number, ...row }));
}

module.exports = { readObjectTable };

// The page as a learner uses it: real key events (a dead-key accent too),
// the touch keys alone, the texts kept across a reload, exported and
// imported, two tabs at once, every way the course ends, storage that
// fails, and an idle tab.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { unzipSync } from 'fflate';
import { canCheck, engineName, lastWaitShot, launch, openCourse, openPage, rgbHash, runNativeKeys, screenRgb, serveSite,
         settle, shownScreenErrors, siteGzippedBytes, skipUnless, typeKeys } from './support.mjs';

// What a first visit transfers is measured by scripts/bench-web; the files
// themselves, gzipped as a host sends them, are a fixed size that a change
// can push past the 250 KB a first visit may take (the requests' headers
// take about 2 KB more).
test('the site, gzipped, leaves a first visit within 250 KB', () => {
  const bytes = siteGzippedBytes();
  assert.ok(bytes <= 248 * 1024, `the site's files gzipped: ${(bytes / 1024).toFixed(1)} KB`);
});

let server, browser;
before(async () => { server = await serveSite(); browser = await launch(); });
after(async () => { await browser.close(); await server.close(); });

// A key of a French keyboard as Chromium reports it: the letter in one
// key event; with `dead`, after the dead key "^" (which gives nothing).
// Elsewhere the driver types the letter itself (no dead key, no code).
async function frenchKey(page, letter, code, dead = false) {
  if (engineName !== 'chromium') {
    await page.keyboard.press(letter);
    await settle(page);
    return;
  }
  const cdp = await page.context().newCDPSession(page);
  if (dead) {
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'Dead', code: 'BracketLeft', windowsVirtualKeyCode: 221 });
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Dead', code: 'BracketLeft', windowsVirtualKeyCode: 221 });
  }
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: letter, code, text: letter, unmodifiedText: letter });
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: letter, code });
  await cdp.detach();
  await settle(page);
}

async function trace(page) {
  const text = await page.evaluate(() => window.lexitut.module.FS.readFile('/trace', { encoding: 'utf8' }));
  return text.split('\n').filter((l) => l !== '');
}

// The answer to the first question of the animals quiz with seed 1, as the
// native program gives it up after two wrong tries ("a cat.").
async function firstAnimal(prefix) {
  const run = await runNativeKeys(prefix + 'zz<Enter>zz<Enter>\n');
  const shown = run.trace.map((l) => JSON.parse(l)).find((e) => e.ev === 'text' && e.x === 200 && e.y === 46 && e.colour === 2);
  return shown.text.replace(/^an? /, '').replace(/\.$/, '');
}

const course = (options = {}) => openCourse(browser, server.url, { env: { LEXITUT_SEED: '1' }, ...options });

test('typed keys: title, menus, an animals quiz answered (with a dead-key accent), the lesson', async (t) => {
  const { context, page } = await course();
  try {
    await typeKeys(page, ['x', '1', 'Enter', '3', 'Enter', '2', 'Enter', 'f']);
    await frenchKey(page, 'ê', 'KeyE', canCheck(t, 'deadKeys', 'the dead key before ê'));
    await typeKeys(page, ['t']);
    await frenchKey(page, 'é', 'Digit2');
    const animal = await firstAnimal('x1<Enter>3<Enter>2<Enter>');
    await typeKeys(page, ['Enter', ...animal, 'Enter', 'Enter', 'Escape', '1', 'Enter']);
    // Tab is the course's (the translation), never a focus move.
    const focused = await page.evaluate(() => document.activeElement.tagName);
    await typeKeys(page, ['Tab']);
    assert.equal(await page.evaluate(() => document.activeElement.tagName), focused);

    const native = await runNativeKeys(`x1<Enter>3<Enter>2<Enter>fêté<Enter>${animal}<Enter><Enter><Esc>1<Enter><Tab>\n`);
    assert.ok(native.trace.some((l) => l.includes('"text":"ê"')), 'the accented letter is drawn');
    assert.ok(native.trace.some((l) => l.includes('"text":"BRAVO!"')));
    assert.equal(rgbHash(await screenRgb(page)), lastWaitShot(native));
    assert.equal(await shownScreenErrors(page), 0, 'pixels the page shows wrong');

    // The screen keeps the monitor's 4:3 shape on the page.
    const box = await page.locator('#screen').boundingBox();
    assert.ok(Math.abs(box.width / box.height - 4 / 3) < 0.01, `${box.width} x ${box.height}`);
  } finally {
    await context.close();
  }
});

// Which keys the page gives the course (each as the plain key named after
// it gives it) and which it leaves to the browser, modifiers included.
test('keys: the course takes its own keys and leaves the browser its shortcuts', async (t) => {
  const cases = [
    // key, code, modifiers, the plain key it gives (null: the browser's)
    ['Enter', 'Enter', [], 'Enter'],
    ['Enter', 'NumpadEnter', ['ctrl'], 'Enter'],
    ['Tab', 'Tab', [], 'Tab'],
    ['ArrowLeft', 'ArrowLeft', ['alt'], null],  // the browser's Back
    ['PageDown', 'PageDown', ['meta'], 'PageDown'],
    ['a', 'KeyA', [], 'a'],
    ['a', 'KeyA', ['ctrl'], null],
    ['r', 'KeyR', ['meta'], null],
    ['q', 'KeyQ', ['alt'], null],
    ['@', 'Digit0', ['ctrl', 'alt', 'altgraph'], '@'],  // AltGr as Windows reports it
    ['é', 'Digit2', [], 'é'],
    ['F1', 'F1', [], null],
    ['F2', 'F2', [], 'F2'],
    ['F3', 'F3', ['ctrl'], 'F3'],
    ['F5', 'F5', [], null],
    ['F11', 'F11', [], null],
    ['Cancel', 'Pause', ['ctrl'], 'Cancel'],  // Ctrl+Pause: Ctrl-Break
    ['Pause', 'Pause', ['ctrl'], 'Cancel'],   // as some browsers report it
    ['Pause', 'Pause', [], null],             // Pause alone is no key of the course
    ['Unidentified', 'ArrowUp', [], 'ArrowUp'],
    ['Unidentified', 'KeyA', [], null],
    ['Dead', 'BracketLeft', [], null],
    ['Shift', 'ShiftLeft', ['shift'], null],
  ];
  const { context, page } = await course();
  try {
    const results = await page.evaluate((cases) => {
      const screen = window.lexitut.module.lexitutScreen;
      const send = screen.send;
      let sent = [];
      screen.send = (packed) => sent.push(packed);  // kept from the program
      const press = (key, code, modifiers) => {
        sent = [];
        const event = new KeyboardEvent('keydown', {
          key, code, bubbles: true, cancelable: true,
          ctrlKey: modifiers.includes('ctrl'), altKey: modifiers.includes('alt'),
          metaKey: modifiers.includes('meta'), shiftKey: modifiers.includes('shift'),
          modifierAltGraph: modifiers.includes('altgraph'),
        });
        document.body.dispatchEvent(event);
        return { taken: event.defaultPrevented, sent };
      };
      // Whether a made-up event can carry AltGraph (it cannot in WebKit).
      const altGraph = new KeyboardEvent('keydown', { modifierAltGraph: true }).getModifierState('AltGraph');
      try {
        return cases.map(([key, code, modifiers, plain]) => (modifiers.includes('altgraph') && !altGraph ? null
          : { got: press(key, code, modifiers), plain: plain === null ? null : press(plain, '', []) }));
      } finally {
        screen.send = send;
      }
    }, cases);
    cases.forEach(([key, code, modifiers, plain], i) => {
      const name = `${[...modifiers, key].join('+')} (${code})`;
      if (results[i] === null) {
        t.diagnostic(`${engineName}: ${name} left out: a script's key event cannot carry AltGraph here`);
        return;
      }
      const { got, plain: reference } = results[i];
      if (plain === null) {
        assert.deepEqual(got, { taken: false, sent: [] }, `${name} stays the browser's`);
      } else {
        assert.equal(reference.sent.length, 1, `${plain} is the course's`);
        assert.deepEqual(got, reference, `${name} gives what ${plain} gives`);
      }
    });
    const plainOf = (key) => results[cases.findIndex((c) => c[3] === key)].plain.sent[0];
    assert.equal(new Set(['Enter', 'Tab', 'PageDown', 'a', 'é', 'F2', 'F3', 'Cancel', 'ArrowUp'].map(plainOf)).size, 9,
                 'each key gives its own event');
  } finally {
    await context.close();
  }
});

test('touch: the on-screen keys and the phone keyboard reach the dictionary and answer', async (t) => {
  // Where touch cannot be emulated the bar is shown by its button and
  // pressed with the mouse (the same pointer events).
  const touch = canCheck(t, 'touch', 'the touch screen (the bar shown by itself, taps)');
  const viewport = { width: 900, height: 700 };
  const { context, page } = await course({ context: touch ? { hasTouch: true, isMobile: true, viewport } : { viewport } });
  try {
    if (touch) assert.equal(await page.locator('#keybar').isVisible(), true, 'the key bar is shown on a touch screen');
    else await page.click('#toggle-keys');
    const tap = async (selector) => { await (touch ? page.tap(selector) : page.click(selector)); await settle(page); };
    await tap('#keybar [data-key="Enter"]');
    await tap('#keybar [data-key="1"]');
    await tap('#keybar [data-key="Enter"]');
    await tap('#keybar [data-key="3"]');
    await tap('#keybar [data-key="Enter"]');
    await tap('#keybar [data-key="2"]');
    await tap('#keybar [data-key="Enter"]');
    await (touch ? page.tap('#clavier') : page.click('#clavier'));
    assert.equal(await page.evaluate(() => document.activeElement.id), 'typing');
    // What a phone's keyboard gives: text input, no key events. A wrong
    // letter is rubbed out with the bar's ⌫.
    const animal = await firstAnimal('<Enter>1<Enter>3<Enter>2<Enter>');
    for (const letter of animal.slice(0, 1) + 'q') {
      await page.keyboard.insertText(letter);
      await settle(page);
    }
    await tap('#keybar [data-key="Backspace"]');
    await page.keyboard.insertText(animal.slice(1));
    await settle(page);
    await tap('#keybar [data-key="Enter"]');
    const native = await runNativeKeys(`<Enter>1<Enter>3<Enter>2<Enter>${animal.slice(0, 1)}q<BS>${animal.slice(1)}<Enter>\n`);
    assert.ok(native.trace.some((l) => l.includes('"text":"BRAVO!"')));
    assert.equal(rgbHash(await screenRgb(page)), lastWaitShot(native));
  } finally {
    await context.close();
  }
});

const textLines = ['Tom gets up', 'at seven', 'and washes his', 'face.', 'He eats bread', 'and drinks',
  'a cup of milk.', '', 'Then he puts on', 'his coat and', 'his shoes.', 'He goes out.',
  'The bus takes', 'him to school.', 'He is very happy', 'there.'];

// From the title screen, or (`inTexts`) from the texts menu, where it ends.
async function writeText(page, name, inTexts = false) {
  await typeKeys(page, [...(inTexts ? [] : ['x', '3', 'Enter']), '2', 'Enter', ...name, 'Enter', 'o', 'Enter']);
  for (const line of textLines) {
    if (line) await page.keyboard.type(line);
    await page.keyboard.press('Enter');
    await settle(page);
  }
}

test('texts: written, kept over a reload, listed, reordered, exported exactly, deleted', async () => {
  const env = { LEXITUT_SEED: '3000000000', LEXITUT_TRACE: '/trace' };
  const { context, page } = await course({ env });
  try {
    await writeText(page, 'essai');
    await page.evaluate(() => window.lexitut.module.lexitutSynced());
    await page.reload();
    await page.evaluate((e) => { window.lexitut.start({ env: e }); }, env);
    await settle(page);
    // Listed in capitals, loaded for the reordering exercise.
    await typeKeys(page, ['x', '3', 'Enter', '1', 'Enter', 'Enter', 'o']);
    const lines = await trace(page);
    assert.ok(lines.some((l) => l.includes('"text":"ESSAI"')), 'listed');
    assert.ok(lines.some((l) => l.includes('"op":"open","path":"stexte\\\\ESSAI.txt"')), 'loaded');
    assert.ok(lines.some((l) => l.includes('"text":"The bus takes"')), 'shown for reordering');

    // The zip holds the file byte for byte as the course wrote it.
    const expected = [];
    let piece = [];
    for (const line of textLines) {
      piece.push(line || ' ');  // an empty line is written as one blank
      if (piece.length === 4) { expected.push(...piece, '\\'); piece = []; }
    }
    const download = page.waitForEvent('download');
    await page.click('#export');
    const zip = readFileSync(await (await download).path());
    const files = unzipSync(new Uint8Array(zip));
    assert.deepEqual(Object.keys(files), ['ESSAI.TXT']);
    assert.equal(Buffer.from(files['ESSAI.TXT']).toString('latin1'), expected.map((l) => l + '\r\n').join(''));

    // Deleted: gone from the list after another reload.
    await page.reload();
    await page.evaluate((e) => { window.lexitut.start({ env: e }); }, env);
    await settle(page);
    await typeKeys(page, ['x', '3', 'Enter', '3', 'Enter', 'Enter', 'o']);
    await page.evaluate(() => window.lexitut.module.lexitutSynced());
    await page.reload();
    await page.evaluate(() => { window.lexitut.start({}); });
    await settle(page);
    assert.deepEqual(await page.evaluate(() => window.lexitut.module.FS.readdir('/home/web_user/STEXTE')), ['.', '..']);
  } finally {
    await context.close();
  }
});

test('texts: a named learner\'s texts are kept over a reload, apart from the default learner\'s, and exported', async () => {
  const tom = { LEXITUT_SEED: '1', LEXITUT_LEARNER: 'Tom' };
  const { context, page } = await course({ env: tom });
  try {
    await writeText(page, 'essai');
    await page.evaluate(() => window.lexitut.module.lexitutSynced());
    await page.reload();
    await page.evaluate((e) => { window.lexitut.start({ env: e }); }, tom);
    await settle(page);
    const folders = () => page.evaluate(() => {
      const FS = window.lexitut.module.FS;
      const names = (dir) => { try { return FS.readdir(dir).filter((n) => n[0] !== '.').sort(); } catch (e) { return null; } };
      return { tom: names('/home/web_user/eleves/Tom/STEXTE'), own: names('/home/web_user/STEXTE') };
    });
    assert.deepEqual(await folders(), { tom: ['ESSAI.TXT'], own: [] }, 'Tom\'s text came back, in his folder only');
    const download = page.waitForEvent('download');
    await page.click('#export');
    const files = unzipSync(new Uint8Array(readFileSync(await (await download).path())));
    assert.deepEqual(Object.keys(files), ['ESSAI.TXT'], 'the export is Tom\'s texts');

    // The default learner sees none of Tom's texts, and exports none.
    await page.reload();
    await page.evaluate(() => { window.lexitut.start({ env: { LEXITUT_SEED: '1' } }); });
    await settle(page);
    assert.deepEqual(await listed(page), []);
    await page.click('#export');
    assert.match(await page.textContent('#notice'), /Aucun texte à exporter/);
    assert.deepEqual((await folders()).tom, ['ESSAI.TXT'], 'Tom\'s text still kept');
  } finally {
    await context.close();
  }
});

test('texts: a file written under another name and renamed (as a safe save does) is kept as renamed', async () => {
  const { context, page } = await course();
  try {
    await page.evaluate(async () => {
      const { FS, lexitutSynced } = window.lexitut.module;
      const fd = FS.open('/home/web_user/STEXTE/ESSAI.$$$', 'w');
      FS.write(fd, new Uint8Array([0x61, 0x0d, 0x0a]), 0, 3);
      FS.close(fd);
      await lexitutSynced();
      FS.rename('/home/web_user/STEXTE/ESSAI.$$$', '/home/web_user/STEXTE/ESSAI.TXT');
      await lexitutSynced();
    });
    await page.reload();
    await page.evaluate(() => { window.lexitut.start({}); });
    await settle(page);
    assert.deepEqual(await page.evaluate(() => window.lexitut.module.FS.readdir('/home/web_user/STEXTE').sort()),
                     ['.', '..', 'ESSAI.TXT']);
  } finally {
    await context.close();
  }
});

// What IndexedDB holds for the texts folder, as the next visit will find it.
async function stored(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/home/web_user/STEXTE');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const keys = open.result.transaction(['FILE_DATA']).objectStore('FILE_DATA').getAllKeys();
      keys.onsuccess = () => {
        resolve(keys.result.map((k) => k.replace('/home/web_user/STEXTE/', '')).sort());
        open.result.close();
      };
    };
  }));
}

async function listed(page) {
  return page.evaluate(() => window.lexitut.module.FS.readdir('/home/web_user/STEXTE').filter((n) => n[0] !== '.').sort());
}

const synced = (page) => page.evaluate(() => window.lexitut.module.lexitutSynced());

async function storedBytes(page, name) {
  return Buffer.from(await page.evaluate((n) => Array.from(window.lexitut.module.FS.readFile('/home/web_user/STEXTE/' + n)), name));
}

// Files given to the page's import, and the French line it says for each.
async function importFiles(page, files) {
  return page.evaluate((list) => window.lexitut.importFiles(list.map(([name, bytes]) => ({ name, bytes: new Uint8Array(bytes) }))),
                       files.map(([name, bytes]) => [name, [...bytes]]));
}

test('import: UTF-8, Windows-1252 and the course\'s own files become texts; the others are refused with the reason', async () => {
  const { context, page } = await course();
  try {
    const cases = [
      // file, bytes, what the page says, the stored text (CP437 bytes as latin1)
      ['chat.txt', Buffer.from('The cat sat on the old mat\nand it was happy\nthere.\n', 'utf8'),
       'chat.txt : importé comme CHAT ; mis en lignes de 16 caractères et en 4 morceaux',
       'The cat sat on\r\n\\\r\nthe old mat\r\n\\\r\nand it was happy\r\n\\\r\nthere.\r\n\\\r\n'],
      ['été.txt', Buffer.from('\ufeffUn été\r\nà la plage,\r\nça va ?\r\nOui.\r\n', 'utf8'),
       'été.txt : importé comme ÉTÉ ; mis en lignes de 16 caractères et en 4 morceaux',
       'Un \x82t\x82\r\n\\\r\n\x85 la plage,\r\n\\\r\n\x87a va ?\r\n\\\r\nOui.\r\n\\\r\n'],
      ['win.txt', Buffer.from([0x4c, 0x92, 0xe9, 0x74, 0xe9, 0x0d, 0x0a, 0x61, 0x0a, 0x62, 0x0a, 0x63, 0x0a]),
       'win.txt : importé comme WIN ; mis en lignes de 16 caractères et en 4 morceaux ; 1 caractère remplacé par des lettres proches',
       "L'\x82t\x82\r\n\\\r\na\r\n\\\r\nb\r\n\\\r\nc\r\n\\\r\n"],
      ['Œuvre.TXT', Buffer.from('À Noël\nÊtre\nœuf\nfin\n', 'utf8'),
       'Œuvre.TXT : importé comme OEUVRE ; mis en lignes de 16 caractères et en 4 morceaux ; 3 caractères remplacés par des lettres proches',
       'A No\x89l\r\n\\\r\nEtre\r\n\\\r\noeuf\r\n\\\r\nfin\r\n\\\r\n'],
      ['dos.TXT', Buffer.from([0x82, 0x74, 0x82, 0x0d, 0x0a, 0x5c, 0x0d, 0x0a]), 'dos.TXT : importé comme DOS',
       '\x82t\x82\r\n\\\r\n'],
      ['notes.md', Buffer.from('x'), 'notes.md : refusé, ce n\'est pas un fichier .TXT'],
      ['beaucouptrop.txt', Buffer.from('a\nb\nc\nd\n'), 'beaucouptrop.txt : refusé, le nom doit avoir de 1 à 8 lettres (lettres accentuées, - et _ compris)'],
      ['con.txt', Buffer.from('a\nb\nc\nd\n'), 'con.txt : refusé, le nom doit avoir de 1 à 8 lettres (lettres accentuées, - et _ compris)'],
      ['vide.txt', Buffer.alloc(0), 'vide.txt : refusé, le fichier est vide'],
      ['image.txt', Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13]), 'image.txt : refusé, ce n\'est pas un fichier texte'],
      ['court.txt', Buffer.from('Hello!\n'), 'court.txt : refusé, le texte est trop court : il faut au moins 4 lignes, une par morceau'],
      ['gros.txt', Buffer.alloc(70000, 0x61), 'gros.txt : refusé, le fichier est trop grand pour être un texte'],
    ];
    const said = await importFiles(page, cases.map(([name, bytes]) => [name, bytes]));
    assert.deepEqual(said, cases.map((c) => c[2]));
    assert.deepEqual(await listed(page), ['CHAT.TXT', 'DOS.TXT', 'OEUVRE.TXT', 'WIN.TXT', 'ÉTÉ.TXT']);
    assert.deepEqual(await stored(page), ['CHAT.TXT', 'DOS.TXT', 'OEUVRE.TXT', 'WIN.TXT', 'ÉTÉ.TXT'],
                     'in IndexedDB when the import says so, no work file left');
    for (const [name, , , text] of cases.filter((c) => c[3])) {
      const file = name === 'Œuvre.TXT' ? 'OEUVRE.TXT' : name.toUpperCase();
      assert.equal((await storedBytes(page, file)).toString('latin1'), text, name);
    }

    // The zip Export makes comes back; each name already there is asked
    // about first ("Remplacer CHAT ?"), and kept when the answer is no.
    const asked = [];
    page.on('dialog', (dialog) => {
      asked.push(dialog.message());
      if (dialog.message() === 'Remplacer CHAT ?') dialog.dismiss(); else dialog.accept();
    });
    const zip = Buffer.from(await page.evaluate(() => Array.from(window.lexitut.exportTexts())));
    await page.evaluate(() => window.lexitut.module.FS.writeFile('/home/web_user/STEXTE/CHAT.TXT', 'changed\r\n\\\r\n'));
    await page.setInputFiles('#import-files', [
      { name: 'lexitut-textes.zip', mimeType: 'application/zip', buffer: zip },
      { name: 'abime.zip', mimeType: 'application/zip', buffer: Buffer.from('PK not a zip') },
    ]);
    await page.waitForFunction(() => document.querySelectorAll('#messages li').length === 6);
    assert.deepEqual(asked.sort(), ['Remplacer CHAT ?', 'Remplacer DOS ?', 'Remplacer OEUVRE ?', 'Remplacer WIN ?', 'Remplacer ÉTÉ ?']);
    assert.deepEqual(await page.locator('#messages li').allTextContents(), [
      'abime.zip : refusé, ce n\'est pas un fichier zip lisible',
      'CHAT.TXT : pas importé, CHAT reste comme il était',
      'DOS.TXT : a remplacé DOS',
      'OEUVRE.TXT : a remplacé OEUVRE',
      'WIN.TXT : a remplacé WIN',
      'ÉTÉ.TXT : a remplacé ÉTÉ',
    ]);
    assert.equal((await storedBytes(page, 'CHAT.TXT')).toString('latin1'), 'changed\r\n\\\r\n');
    assert.equal((await storedBytes(page, 'ÉTÉ.TXT')).toString('latin1'), cases[1][3], 'the exported text reads back the same');
  } finally {
    await context.close();
  }
});

// The local header of each file in a zip: its name, its flags, its date.
function zipEntries(zip) {
  const entries = [];
  for (let at = 0; zip.readUInt32LE(at) === 0x04034b50;) {
    const flags = zip.readUInt16LE(at + 6);
    const time = zip.readUInt16LE(at + 10);
    const date = zip.readUInt16LE(at + 12);
    const packed = zip.readUInt32LE(at + 18);
    const nameLength = zip.readUInt16LE(at + 26);
    const extra = zip.readUInt16LE(at + 28);
    entries.push({ name: zip.subarray(at + 30, at + 30 + nameLength).toString('utf8'), utf8Name: (flags & 0x800) !== 0,
                   date: new Date(1980 + (date >> 9), ((date >> 5) & 15) - 1, date & 31, time >> 11, (time >> 5) & 63, (time & 31) * 2) });
    at += 30 + nameLength + extra + packed;
  }
  return entries;
}

test('export: each text in UTF-8 with CR LF, its own date, its name marked UTF-8', async () => {
  const { context, page } = await course();
  try {
    await importFiles(page, [['élève.txt', Buffer.from('Un élève\nà l\'école\ndit\n« bonjour »\n', 'utf8')],
                             ['tom.txt', Buffer.from('a\nb\nc\nd\n')]]);
    const dated = new Date(2024, 4, 17, 9, 30, 0);
    await page.evaluate((t) => window.lexitut.module.FS.utime('/home/web_user/STEXTE/TOM.TXT', t, t), dated.getTime());
    const download = page.waitForEvent('download');
    await page.click('#export');
    const zip = readFileSync(await (await download).path());
    const entries = zipEntries(zip);
    assert.deepEqual(entries.map((e) => [e.name, e.utf8Name]), [['TOM.TXT', false], ['ÉLEVE.TXT', true]]);
    assert.equal(entries[0].date.getTime(), dated.getTime());
    assert.ok(Math.abs(entries[1].date - Date.now()) < 5 * 60000, `${entries[1].date}: the day it was made`);
    const files = unzipSync(new Uint8Array(zip));
    assert.equal(Buffer.from(files['ÉLEVE.TXT']).toString('utf8'),
                 'Un élève\r\n\\\r\nà l\'école\r\n\\\r\ndit\r\n\\\r\n« bonjour »\r\n\\\r\n');
  } finally {
    await context.close();
  }
});

// Two tabs of the course, both open before either writes (a child who
// opened it twice, a teacher's forgotten tab).
test('two tabs: each keeps the other\'s texts, and lists what the other saved or erased', async () => {
  const context = await browser.newContext();
  try {
    const open = async () => {
      const page = await context.newPage();
      page.on('pageerror', (error) => console.error('page error:', error.message));
      await page.goto(server.url + '?test');
      await page.evaluate(() => { window.lexitut.start({ env: { LEXITUT_SEED: '1' } }); });
      await settle(page);
      return page;
    };
    const a = await open();
    const b = await open();
    await writeText(a, 'aaa');
    await synced(a);
    await writeText(b, 'bbb');
    await synced(b);
    assert.deepEqual(await stored(a), ['AAA.TXT', 'BBB.TXT'], 'B\'s save kept A\'s text');

    // B lists A's text; A lists B's and erases its own.
    await typeKeys(b, ['1', 'Enter']);
    assert.deepEqual(await listed(b), ['AAA.TXT', 'BBB.TXT']);
    await typeKeys(b, ['Escape']);
    await typeKeys(a, ['3', 'Enter']);
    assert.deepEqual(await listed(a), ['AAA.TXT', 'BBB.TXT']);
    await typeKeys(a, ['Enter', 'o']);
    await synced(a);
    assert.deepEqual(await stored(a), ['BBB.TXT']);
    assert.deepEqual(await listed(a), ['BBB.TXT']);
    await typeKeys(b, ['3', 'Enter']);
    assert.deepEqual(await listed(b), ['BBB.TXT'], 'B no longer lists what A erased');
    for (const page of [a, b]) assert.equal(await page.locator('#storage').isHidden(), true);

    // A text imported while another is being typed in the same tab: the
    // typing goes on, and both are kept.
    await typeKeys(a, ['2', 'Enter', ...'ccc', 'Enter', 'o', 'Enter']);
    for (const line of textLines.slice(0, 5)) {
      await a.keyboard.type(line);
      await a.keyboard.press('Enter');
      await settle(a);
    }
    assert.deepEqual(await importFiles(a, [['ddd.txt', Buffer.from('a\nb\nc\nd\n')]]),
                     ['ddd.txt : importé comme DDD ; mis en lignes de 16 caractères et en 4 morceaux']);
    for (const line of textLines.slice(5)) {
      if (line) await a.keyboard.type(line);
      await a.keyboard.press('Enter');
      await settle(a);
    }
    await synced(a);
    assert.deepEqual(await stored(a), ['BBB.TXT', 'CCC.TXT', 'DDD.TXT']);
    assert.equal((await storedBytes(a, 'CCC.TXT')).toString('latin1').split('\r\n').length, 21, 'the typed text is whole');
  } finally {
    await context.close();
  }
});

test('the ways out: 5 FIN says goodbye and starts again; a run-time error and a missing picture are shown', async () => {
  let { context, page } = await course();
  try {
    await typeKeys(page, ['x', '5']);
    await page.keyboard.press('Enter');
    await page.waitForSelector('#goodbye:not([hidden])');
    assert.equal(await page.textContent('#goodbye-title'), 'Au revoir !');
    assert.equal(await page.evaluate(() => window.lexitut.exitCode), 0);
    await Promise.all([page.waitForEvent('load'), page.click('#restart')]);
    await page.evaluate(() => { window.lexitut.start({}); });
    await settle(page);
    assert.equal(await page.locator('#goodbye').isHidden(), true);

    // A text directory that refuses new files: the run-time error report.
    await page.evaluate(() => window.lexitut.module.FS.chmod('/home/web_user/STEXTE', 0o555));
    await typeKeys(page, ['x', '3', 'Enter', '2', 'Enter', 'a', 'Enter', 'o']);
    await page.keyboard.press('Enter');
    await page.waitForSelector('#goodbye:not([hidden])');
    assert.match(await page.textContent('#goodbye-detail'), /Runtime error 5 at CreateText/);
    assert.equal(await page.evaluate(() => window.lexitut.exitCode), 5);
  } finally {
    await context.close();
  }

  // A picture missing from the installation.
  ({ context, page } = await openPage(browser, server.url + '?test'));
  try {
    const result = await page.evaluate(() => window.lexitut.start(
      { keys: 'x\n', nodata: true, files: [['anglpic/readme.txt', new TextEncoder().encode('not a picture')]] }));
    assert.equal(result.code, 2);
    await page.waitForSelector('#goodbye:not([hidden])');
    assert.match(await page.textContent('#goodbye-detail'), /picture not found: anglpic\\zelmor\.pcc/);
  } finally {
    await context.close();
  }
});

test('storage: finishing, replacing and deleting texts raise no alarm; a real failure does, in French only', async () => {
  let { context, page } = await course();
  try {
    await writeText(page, 'essai');
    await synced(page);
    await writeText(page, 'essai', true);
    await synced(page);
    assert.deepEqual(await stored(page), ['ESSAI.TXT']);
    await typeKeys(page, ['3', 'Enter', 'Enter', 'o']);
    await synced(page);
    assert.deepEqual(await stored(page), []);
    assert.equal(await page.locator('#storage').isHidden(), true);
    assert.equal(await page.evaluate(() => window.lexitut.storageFailures), undefined);
  } finally {
    await context.close();
  }

  ({ context, page } = await course({ init: () => { Object.defineProperty(window, 'indexedDB', { value: undefined }); } }));
  try {
    assert.equal(await page.textContent('#storage'),
                 'Ce navigateur ne peut pas garder tes textes : ils seront perdus quand tu fermeras cet onglet.');
    await typeKeys(page, ['x']);
  } finally {
    await context.close();
  }
  ({ context, page } = await course({ init: () => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function() {
      if (String(arguments[1]).includes('STEXTE/')) throw new DOMException('quota', 'QuotaExceededError');
      return put.apply(this, arguments);
    };
  } }));
  try {
    assert.equal(await page.locator('#storage').isHidden(), true);
    await writeText(page, 'a');
    await page.waitForSelector('#storage:not([hidden])');
    assert.equal(await page.textContent('#storage'), 'Attention : ton texte n\'a pas pu être enregistré dans le navigateur.');
  } finally {
    await context.close();
  }
});

test('an idle tab on a menu uses under 1% of a core', skipUnless('cdp'), async () => {
  const { context, page } = await course();
  try {
    await typeKeys(page, ['x']);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    const busy = async () => {
      const { metrics } = await cdp.send('Performance.getMetrics');
      return metrics.find((m) => m.name === 'TaskDuration').value;
    };
    const start = await busy();
    const startAt = Date.now();
    await new Promise((done) => setTimeout(done, 10000));
    const share = (await busy() - start) / ((Date.now() - startAt) / 1000);
    assert.ok(share < 0.01, `busy ${(share * 100).toFixed(3)}% of the time`);
  } finally {
    await context.close();
  }
});

// No network: the site's server itself is gone (every engine's driver can
// stop a server; not every one can take a tab offline).
test('offline: once visited, the page opens with no network', async () => {
  const own = await serveSite();
  const { context, page } = await openPage(browser, own.url);
  try {
    await page.waitForFunction(() => window.lexitut.frames > 0);
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await own.close();
    await page.reload();
    await page.waitForFunction(() => window.lexitut.frames > 0, null, { timeout: 15000 });
  } finally {
    await context.close();
  }
});

test('speech: F2 and the Écouter key say the screen\'s English with an English voice; F3 is shown and kept', async () => {
  // On the prototype: WebKit may drop what is set on the object itself.
  const voices = (list) => `
    window.spoken = [];
    SpeechSynthesis.prototype.getVoices = () => ${JSON.stringify(list)};
    SpeechSynthesis.prototype.speak = (u) => window.spoken.push({ text: u.text, lang: u.lang });`;
  let { context, page } = await course({ init: voices([]) });
  try {
    assert.equal(await page.locator('#ecouter').isDisabled(), true, 'no English voice: Écouter is disabled');
    assert.equal(await page.locator('#voice-note').isVisible(), true);
  } finally {
    await context.close();
  }

  ({ context, page } = await course({ init: voices([{ lang: 'fr-FR', name: 'fr' }, { lang: 'en-GB', name: 'en' }]) }));
  try {
    assert.equal(await page.locator('#ecouter').isDisabled(), false);
    await typeKeys(page, ['x', '1', 'Enter', '3', 'Enter', '1', 'Enter', 'F2']);
    await page.click('#ecouter');
    await settle(page);
    const native = await runNativeKeys('x1<Enter>3<Enter>1<Enter><F2>\n');
    const said = native.trace.map((l) => JSON.parse(l)).filter((e) => e.ev === 'speak').map((e) => e.text);
    assert.equal(said.length, 1);
    assert.deepEqual(await page.evaluate(() => window.spoken), [{ text: said[0], lang: 'en-GB' }, { text: said[0], lang: 'en-GB' }]);

    await typeKeys(page, ['F3']);
    assert.equal(await page.textContent('#speech-state'), 'Écoute automatique : oui');
    await page.reload();
    await page.evaluate(() => { window.lexitut.start({}); });
    await settle(page);
    assert.equal(await page.textContent('#speech-state'), 'Écoute automatique : oui', 'kept in local storage');
  } finally {
    await context.close();
  }
});

test('a scripted run given in the address: keys, seed and shots', async () => {
  const { context, page } = await openPage(browser, server.url + '?keys=' + encodeURIComponent('x<Esc>\n') + '&seed=1&shots=1');
  try {
    await page.waitForFunction(() => window.lexitut.done);
    const result = await page.evaluate(() => window.lexitut.done);
    const native = await runNativeKeys('x<Esc>\n');
    assert.equal(result.code, 0);
    assert.deepEqual(result.trace, native.trace);
    assert.deepEqual(result.shots.sort(), native.shots);
  } finally {
    await context.close();
  }
});

// The page on phones, tablets and desktops: taps on the screen, a phone's
// keyboard that composes words, the page's controls from the keyboard,
// leaving while a text is typed, the messages, and layouts without a page
// scroll (measured in Chromium's device emulation).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { engineName, lastWaitShot, launch, openCourse, rgbHash, runNativeKeys, screenRgb, serveSite, settle,
         skipUnless, typeKeys } from './support.mjs';

let server, browser, chromiumOnly;
before(async () => {
  server = await serveSite();
  browser = await launch();
  chromiumOnly = engineName === 'chromium' ? false : `${engineName}: needs Chromium (device emulation, input-method events)`;
});
after(async () => { await browser.close(); await server.close(); });

const traced = { LEXITUT_SEED: '1', LEXITUT_TRACE: '/trace' };
const phone = { viewport: { width: 360, height: 640 }, hasTouch: true };

async function keyCodes(page) {
  const text = await page.evaluate(() => window.lexitut.module.FS.readFile('/trace', { encoding: 'utf8' }));
  return text.split('\n').filter((l) => l.includes('"ev":"key"')).map((l) => JSON.parse(l).code);
}

// A tap at a pixel of the course's 320 x 200 screen.
async function tapScreen(page, x, y) {
  const box = await page.locator('#screen').boundingBox();
  await page.touchscreen.tap(box.x + (x + 0.5) * box.width / 320, box.y + (y + 0.5) * box.height / 200);
  await settle(page);
}

// The answer to the animals quiz's first question with seed 1 ("cat").
async function firstAnimal() {
  const run = await runNativeKeys('<Enter>1<Enter>3<Enter>2<Enter>zz<Enter>zz<Enter>\n');
  const shown = run.trace.map((l) => JSON.parse(l)).find((e) => e.ev === 'text' && e.x === 200 && e.y === 46 && e.colour === 2);
  return shown.text.replace(/^an? /, '').replace(/\.$/, '');
}

test('taps: the title, the menu items and the score screen answer a tap as their keys do; elsewhere a tap is nothing', skipUnless('touch'), async () => {
  const { context, page } = await openCourse(browser, server.url, { env: traced, context: phone });
  try {
    await tapScreen(page, 160, 100);  // the title waits for any key: Enter
    assert.deepEqual(await keyCodes(page), [13]);
    await tapScreen(page, 40, 150);   // beside the main menu's box
    await tapScreen(page, 200, 10 + 22);  // on its title
    assert.deepEqual(await keyCodes(page), [13], 'no key from a tap beside the items');
    await tapScreen(page, 200, 10 + 15 + 20 * 1 + 7);  // "1 DICTIONNAIRE"
    await tapScreen(page, 200, 10 + 15 + 20 * 3 - 2);  // "3 LES ANIMAUX", at the row's top edge
    assert.deepEqual(await keyCodes(page), [13, 49, 13, 51, 13]);
    const native = await runNativeKeys('<Enter>1<Enter>3<Enter>\n');
    assert.equal(rgbHash(await screenRgb(page)), lastWaitShot(native));

    // In an answer field a tap is no key.
    await typeKeys(page, ['2', 'Enter']);
    const before = (await keyCodes(page)).length;
    await tapScreen(page, 160, 100);
    assert.equal((await keyCodes(page)).length, before);
    // The score screen waits for any key: a tap goes on to the lesson's menu.
    const animal = await firstAnimal();
    await typeKeys(page, [...animal, 'Enter', 'Escape']);
    await tapScreen(page, 160, 100);
    assert.equal((await keyCodes(page)).at(-1), 13);
    const scored = await runNativeKeys(`<Enter>1<Enter>3<Enter>2<Enter>${animal}<Enter><Esc><Enter>\n`);
    assert.ok(scored.trace.some((l) => l.includes('"text":"2 INTERROGATION"')), 'back at the lesson\'s menu');
    assert.equal(rgbHash(await screenRgb(page)), lastWaitShot(scored));

    // F3 beside "Écouter"; the help line names the keys as the bar does.
    await page.tap('#auto-speech');
    await settle(page);
    assert.equal(await page.textContent('#speech-state'), 'Écoute automatique : oui');
    assert.equal(await page.getAttribute('#auto-speech', 'aria-pressed'), 'true');
    const help = await page.textContent('#help');
    assert.match(help, /Échap/);
    assert.match(help, /Entrée/);
    assert.doesNotMatch(help, /\bESC\b|\bENTER\b/);
  } finally {
    await context.close();
  }
});

test('phone keyboard: no capitals, corrections or suggestions; a composed word shows letter by letter', async (t) => {
  const { context, page } = await openCourse(browser, server.url, { env: traced, context: phone });
  try {
    const field = page.locator('#typing');
    for (const [name, value] of [['autocapitalize', 'none'], ['autocorrect', 'off'], ['autocomplete', 'off'],
                                 ['spellcheck', 'false'], ['inputmode', 'text']])
      assert.equal(await field.getAttribute(name), value, name);
    if (chromiumOnly) { t.skip(chromiumOnly); return; }

    await typeKeys(page, ['Enter', '1', 'Enter', '3', 'Enter', '2', 'Enter']);
    await page.tap('#clavier');
    const animal = await firstAnimal();
    const cdp = await context.newCDPSession(page);
    const compose = async (text) => {
      await cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
      await settle(page);
    };
    const start = (await keyCodes(page)).length;
    const typed = async () => (await keyCodes(page)).slice(start);
    await compose(animal[0]);
    assert.deepEqual(await typed(), [animal.charCodeAt(0)], 'the first letter, before the word is committed');
    await compose(animal[0] + 'q');
    await compose(animal.slice(0, 2));  // the keyboard changed its mind: q rubbed out
    assert.deepEqual(await typed(), [animal.charCodeAt(0), 'q'.charCodeAt(0), 8, animal.charCodeAt(1)]);
    await compose(animal);
    await cdp.send('Input.insertText', { text: animal });  // committed: nothing new
    await settle(page);
    await cdp.detach();
    await page.tap('#keybar [data-key="Enter"]');
    await settle(page);
    const native = await runNativeKeys(`<Enter>1<Enter>3<Enter>2<Enter>${animal[0]}q<BS>${animal.slice(1)}<Enter>\n`);
    assert.ok(native.trace.some((l) => l.includes('"text":"BRAVO!"')));
    assert.equal(rgbHash(await screenRgb(page)), lastWaitShot(native));
    assert.equal(await page.inputValue('#typing'), ' ', 'the field is empty again');
  } finally {
    await context.close();
  }
});

test('page controls: with the focus on one, Enter and Space work it and Tab moves on; the course gets none', async () => {
  const { context, page } = await openCourse(browser, server.url, { env: traced });
  try {
    await typeKeys(page, ['x']);
    const before = await keyCodes(page);
    const keysShown = () => page.locator('#keybar').isVisible();
    const shown = await keysShown();
    await page.focus('#toggle-keys');
    await page.keyboard.press('Enter');
    assert.equal(await keysShown(), !shown, 'Enter pressed the button');
    await page.keyboard.press(' ');
    assert.equal(await keysShown(), shown, 'Space pressed it again');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'export');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'toggle-keys');
    assert.deepEqual(await keyCodes(page), before, 'no key reached the course');

    // Back in the course, Tab and Enter are the course's again.
    await page.evaluate(() => document.activeElement.blur());
    await typeKeys(page, ['Tab', 'Enter']);
    assert.deepEqual((await keyCodes(page)).slice(before.length), [9, 13]);
  } finally {
    await context.close();
  }
});

test('leaving: closing or reloading asks first only while a text is being typed', async () => {
  const { context, page } = await openCourse(browser, server.url, { env: traced });
  try {
    const asks = () => page.evaluate(() => {
      const event = new Event('beforeunload', { cancelable: true });
      window.dispatchEvent(event);
      return event.defaultPrevented;
    });
    await typeKeys(page, ['x', '3', 'Enter', '2', 'Enter', ...'essai', 'Enter']);
    assert.equal(await asks(), false, 'asked to confirm the name: nothing to lose yet');
    await typeKeys(page, ['o', 'Enter', ...'Tom', 'Enter']);
    assert.equal(await asks(), true, 'a line typed');
    for (let line = 1; line < 16; line++) await typeKeys(page, ['a', 'Enter']);
    await page.evaluate(() => window.lexitut.module.lexitutSynced());
    assert.equal(await asks(), false, 'the text finished and saved');
  } finally {
    await context.close();
  }
});

test('messages: the latest replaces the one before, × puts it away, and the screen never moves', async () => {
  const { context, page } = await openCourse(browser, server.url);
  try {
    const screenBox = () => page.locator('#screen').boundingBox();
    const box = await screenBox();
    const file = (name) => ({ name, mimeType: 'text/plain', buffer: Buffer.from('a\nb\nc\nd\n') });
    await page.setInputFiles('#import-files', [file('un.txt'), file('notes.md')]);
    await page.waitForFunction(() => document.querySelectorAll('#messages li').length === 2);
    assert.deepEqual(await screenBox(), box, 'a message does not move the screen');
    await page.setInputFiles('#import-files', [file('deux.txt')]);
    await page.waitForFunction(() => document.querySelector('#messages li').textContent.startsWith('deux.txt'));
    assert.deepEqual(await page.locator('#messages li').allTextContents(),
                     ['deux.txt : importé comme DEUX ; mis en lignes de 16 caractères et en 4 morceaux']);

    // A storage notice takes the message's place.
    await page.evaluate(() => window.lexitut.module.lexitutPage.storageFailed('quota'));
    assert.equal(await page.locator('#storage').isVisible(), true);
    assert.equal(await page.locator('#messages li').count(), 0);
    await page.click('#notice-close');
    assert.equal(await page.locator('#notice').isHidden(), true);
    assert.deepEqual(await screenBox(), box);
  } finally {
    await context.close();
  }
});

// Each size as [width, height, touch, scrolls]; phones and tablets both ways
// round. 640 x 304 and 667 x 325 are what a browser's tab shows of a phone
// held sideways: the keys beside a screen of nearly the full height do not
// fit whatever the column's width, so the column scrolls, its last resort.
const layouts = [
  [360, 640, true], [375, 667, true], [390, 844, true], [640, 360, true], [667, 375, true], [740, 360, true],
  [844, 390, true], [640, 304, true, 'scrolls'], [667, 325, true, 'scrolls'], [768, 1024, true], [1024, 768, true],
  [1280, 800, false], [1920, 1080, false],
];

// The controls shown in `box` (the side column, or the "Plus…" panel): the
// ones outside the page or outside the box as it shows without a scroll,
// the ones whose label is cut, and the smallest side of any.
function shownControls(boxId) {
  const rect = (el) => el.getBoundingClientRect();
  const box = document.getElementById(boxId);
  const b = rect(box);
  const scrolls = box.scrollHeight > box.clientHeight + 1;
  // A column that scrolls: below its fold is not outside.
  const bottom = scrolls ? b.top - box.scrollTop + box.scrollHeight : Math.min(innerHeight, b.top + box.clientHeight);
  const controls = [...box.querySelectorAll('button, input:not([type=file]), select')]
    .filter((el) => el.offsetParent !== null);
  return {
    ids: controls.map((el) => el.id || el.textContent),
    scrolls: scrolls || box.scrollWidth > box.clientWidth + 1,
    outside: controls.filter((el) => {
      const r = rect(el);
      return r.left < Math.max(0, b.left) - 0.5 || r.top < Math.max(0, b.top) - 0.5 ||
             r.right > Math.min(innerWidth, b.left + box.clientWidth) + 0.5 ||
             r.bottom > bottom + 0.5;
    }).map((el) => el.id || el.textContent),
    clipped: controls.filter((el) => el.scrollWidth > el.clientWidth + 1).map((el) => el.textContent),
    smallest: Math.min(...controls.map((el) => Math.min(rect(el).width, rect(el).height))),
  };
}

test('layouts: from 360 x 640 to a desktop, every control on the page with no scroll (some behind "Plus…"); the screen as wide (portrait) or nearly as tall (phone sideways) as the page; keys of 44 px on touch', async (t) => {
  if (chromiumOnly) { t.skip(chromiumOnly); return; }
  for (const [width, height, touch, scrolls] of layouts) {
    const name = `${width} x ${height}${touch ? ' touch' : ''}`;
    const { context, page } = await openCourse(browser, server.url, {
      context: { viewport: { width, height }, deviceScaleFactor: touch ? 2 : 1, isMobile: touch, hasTouch: touch } });
    try {
      const m = await page.evaluate(() => {
        const rect = (el) => el.getBoundingClientRect();
        const screen = window.lexitut.module.lexitutScreen;
        const keybar = document.getElementById('keybar');
        return {
          scroll: [document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight],
          canvas: rect(document.getElementById('screen')).toJSON(),
          pixels: [screen.visible.width, screen.visible.height, screen.scaled.width, screen.scaled.height],
          sideWidth: rect(document.getElementById('side')).width,
          keyColumns: keybar.hidden ? 0 : getComputedStyle(keybar).gridTemplateColumns.split(' ').length,
          keys: keybar.hidden ? 0 : document.querySelectorAll('#keybar button').length,
          more: document.getElementById('more').offsetParent !== null,
          group: [document.getElementById('more-panel').getAttribute('role'),
                  document.getElementById('more-panel').getAttribute('aria-label')],
          // Every control of the column, shown or not (a closed "Mes progrès" aside).
          all: [...document.querySelectorAll('#side button, #side input:not([type=file]), #side select')]
            .filter((el) => el.id !== 'more' && !el.closest('[hidden]')).map((el) => el.id || el.textContent),
        };
      });
      m.column = await page.evaluate(shownControls, 'side');
      assert.deepEqual(m.scroll, [width, height], `${name}: no page scroll`);
      assert.equal(m.column.scrolls, !!scrolls, `${name}: the column ${scrolls ? 'scrolls' : 'holds what it shows without a scroll'}`);
      if (scrolls) {
        // Scrolled, it stays where it is on a resize that changes nothing.
        const kept = await page.evaluate(() => {
          const side = document.getElementById('side');
          side.scrollTop = side.scrollHeight;
          const at = side.scrollTop;
          window.dispatchEvent(new Event('resize'));
          return [at > 0, side.scrollTop === at];
        });
        assert.deepEqual(kept, [true, true], `${name}: the column keeps its scroll`);
      }
      assert.deepEqual(m.group, m.more ? ['group', 'Plus'] : [null, null], `${name}: a "Plus" group only with "Plus…"`);
      assert.deepEqual(m.column.outside, [], `${name}: every control of the column on the page`);
      assert.deepEqual(m.column.clipped, [], `${name}: every label whole`);
      const { width: w, height: h } = m.canvas;
      assert.ok(Math.abs(w / h - 4 / 3) < 0.01, `${name}: 4:3 (${w} x ${h})`);
      if (touch && height > width) assert.ok(w >= width - 16 - 1, `${name}: full width (${w})`);
      // Sideways, the full height, unless the keys need a fourth column
      // (the column's least width, four keys of 44 px and their gaps), and
      // never less than nine tenths of it.
      if (touch && width > height && height <= 600)
        assert.ok(h >= height - 16 - 1 || (m.keyColumns === 4 && m.sideWidth <= 4 * 44 + 3 * 5 + 1.5 && h >= 0.9 * (height - 16)),
                  `${name}: full height, or the column only as wide as four keys (${w} x ${h}, column ${m.sideWidth})`);
      if (touch) {
        assert.equal(m.keys, 18, `${name}: the key bar is shown`);
        assert.ok(m.column.smallest >= 44, `${name}: keys and buttons of ${m.column.smallest} px`);
      }
      // Sharp: a whole-factor enlargement at least as large as the canvas, then smoothed down.
      const [cw, ch, sw, sh] = m.pixels;
      assert.ok(sw % 320 === 0 && sw / 320 === sh / 200 && sw >= cw && sh >= ch, `${name}: ${m.pixels}`);

      // What the column has no room for is in the "Plus…" panel, over the
      // screen, all of it shown there too.
      let folded = [];
      if (m.more) {
        assert.ok(m.column.ids.includes('ecouter') && m.column.ids.includes('more'), `${name}: Écouter and Plus… in the column`);
        await page.tap('#more');
        const p = {
          panel: await page.evaluate(shownControls, 'more-panel'),
          box: await page.evaluate(() => document.getElementById('more-panel').getBoundingClientRect().toJSON()),
        };
        assert.equal(p.panel.scrolls, false, `${name}: the panel holds its buttons without a scroll`);
        assert.deepEqual(p.panel.outside, [], `${name}: every control of the panel on the page`);
        assert.deepEqual(p.panel.clipped, [], `${name}: every label of the panel whole`);
        if (touch) assert.ok(p.panel.smallest >= 44, `${name}: the panel's buttons of ${p.panel.smallest} px`);
        for (const side of ['x', 'y', 'width', 'height'])
          assert.ok(Math.abs(p.box[side] - m.canvas[side]) < 1, `${name}: the panel over the screen (${side})`);
        folded = p.panel.ids;
        await page.keyboard.press('Escape');
        assert.equal(await page.locator('#more-panel').isVisible(), false, `${name}: Échap closes the panel`);
      }
      assert.deepEqual([...m.column.ids.filter((id) => id !== 'more'), ...folded].sort(), [...m.all].sort(),
                       `${name}: every control in the column or in the panel`);
    } finally {
      await context.close();
    }
  }
});

test('layouts: with the phone\'s keyboard open the screen takes what is left', async (t) => {
  if (chromiumOnly) { t.skip(chromiumOnly); return; }
  const { context, page } = await openCourse(browser, server.url, { context: { ...phone, isMobile: true } });
  try {
    await page.tap('#clavier');
    await page.setViewportSize({ width: 360, height: 380 });  // what a keyboard leaves
    await page.waitForFunction(() => document.getElementById('screen').getBoundingClientRect().height < 250);
    const m = await page.evaluate(() => ({
      scroll: document.scrollingElement.scrollHeight,
      canvas: document.getElementById('screen').getBoundingClientRect().toJSON(),
      keys: document.getElementById('keybar').getBoundingClientRect().toJSON(),
    }));
    assert.equal(m.scroll, 380);
    assert.ok(m.canvas.height >= 380 - 16 - 6 - m.keys.height - 1, `screen ${m.canvas.height} px high`);
    assert.ok(m.keys.bottom <= 380, 'the keys stay on the page');
  } finally {
    await context.close();
  }
});

test('"Plus…" on a phone held sideways: opens over the screen, its buttons work, Échap, a tap beside it or the same button close it, and the screen and the keys are as they were', async () => {
  const touch = engineName !== 'webkit';
  const { context, page } = await openCourse(browser, server.url, {
    env: traced, context: { viewport: { width: 667, height: 375 }, hasTouch: touch, isMobile: touch } });
  try {
    if (await page.locator('#keybar').isHidden()) await page.click('#toggle-keys');  // no touch screen
    await typeKeys(page, ['Enter', '1', 'Enter']);  // the dictionary's menu
    const state = () => page.evaluate(() => ({
      screen: document.getElementById('screen').getBoundingClientRect().toJSON(),
      keys: [...document.querySelectorAll('#keybar button, #ecouter, #more')].map((el) => el.getBoundingClientRect().toJSON()),
      column: document.getElementById('side').className + ' ' + document.documentElement.className,
    }));
    const before = await state();
    const shown = rgbHash(await screenRgb(page));
    const codes = await keyCodes(page);
    const open = () => page.locator('#more-panel').isVisible();
    assert.equal(await page.locator('#more').isVisible(), true, 'Plus… in the column');
    assert.equal(await page.locator('#fullscreen').isVisible(), false, 'the parents\' buttons behind it');
    assert.equal(await open(), false);

    await page.click('#more');
    assert.equal(await open(), true);
    assert.equal(await page.getAttribute('#more', 'aria-expanded'), 'true');
    const box = await page.locator('#more-panel').boundingBox();
    for (const side of ['x', 'y', 'width', 'height'])
      assert.ok(Math.abs(box[side] - before.screen[side]) < 1, `over the screen (${side})`);
    // Its buttons work and leave it open.
    await page.click('#export');
    await page.waitForFunction(() => document.querySelector('#messages li')?.textContent === 'Aucun texte à exporter.');
    await page.click('#toggle-keys');
    assert.equal(await page.locator('#keybar').isHidden(), true, 'Touches à l\'écran hides the keys');
    await page.click('#toggle-keys');
    assert.equal(await page.locator('#keybar').isVisible(), true);
    await page.click('#auto-speech');
    assert.equal(await page.textContent('#speech-state'), 'Écoute automatique : oui');
    await page.click('#show-progress');
    // The marks take the whole course, not the screen only.
    const course = await page.locator('#course').boundingBox();
    const wide = await page.locator('#more-panel').boundingBox();
    for (const side of ['x', 'y', 'width', 'height'])
      assert.ok(Math.abs(wide[side] - course[side]) < 1, `with "Mes progrès", the panel over the course (${side})`);
    const marks = await page.locator('#progress-panel').boundingBox();
    assert.ok(marks.y >= wide.y && marks.x >= wide.x && marks.x + marks.width <= wide.x + wide.width + 0.5 &&
              marks.y + marks.height <= wide.y + wide.height + 0.5, '"Mes progrès" opens inside the panel');
    // A field in it keeps its keys: a name that cannot be one is refused.
    await page.evaluate(() => {
      const select = document.getElementById('learner');
      select.value = '\n';
      select.dispatchEvent(new Event('change'));
    });
    await page.focus('#new-learner');
    await page.keyboard.type('a+b');
    await page.keyboard.press('Enter');
    assert.match(await page.textContent('#progress-empty'), /^« a\+b » ne peut pas être un prénom/);
    assert.equal(await open(), true);
    await page.click('#show-progress');
    const back = await page.locator('#more-panel').boundingBox();
    for (const side of ['x', 'y', 'width', 'height'])
      assert.ok(Math.abs(back[side] - box[side]) < 1, `"Mes progrès" closed, the panel over the screen again (${side})`);
    await page.click('#notice-close');
    assert.equal(await open(), true, 'the message\'s × is above the panel\'s veil');
    await page.keyboard.press('Escape');
    assert.equal(await open(), false, 'Échap closes it');
    assert.equal(await page.getAttribute('#more', 'aria-expanded'), 'false');

    // A tap beside it (on a key) closes it and types nothing; so does Plus… again.
    await page.click('#more');
    const one = await page.locator('#keybar [data-key="1"]').boundingBox();
    await page.mouse.click(one.x + one.width / 2, one.y + one.height / 2);
    assert.equal(await open(), false, 'a tap beside it closes it');
    await page.click('#more');
    await page.click('#more');
    assert.equal(await open(), false, 'Plus… again closes it');

    // From the keyboard: the focus goes into the panel, Tab walks its
    // buttons, Échap gives it back to Plus….
    await page.focus('#more');
    await page.keyboard.press('Enter');
    assert.equal(await open(), true);
    const focused = () => page.evaluate(() => document.activeElement.id);
    const first = await focused();
    assert.ok(['auto-speech', 'fullscreen'].includes(first), `the focus on the panel's first button (${first})`);
    await page.keyboard.press('Tab');
    assert.notEqual(await focused(), first);
    assert.equal(await page.evaluate(() => document.getElementById('more-panel').contains(document.activeElement)), true);
    await page.keyboard.press('Escape');
    assert.equal(await open(), false);
    assert.equal(await focused(), 'more');
    // Tab past its last control never lands in the course's typing field
    // (that would hide the buttons and open a phone's keyboard).
    await page.keyboard.press('Enter');
    await page.focus('#show-progress');
    await page.keyboard.press('Tab');
    assert.notEqual(await focused(), 'typing');
    assert.equal(await page.evaluate(() => document.documentElement.classList.contains('keyboard-open')), false);
    if (await open()) await page.keyboard.press('Escape');
    await page.evaluate(() => document.activeElement.blur());

    assert.deepEqual(await keyCodes(page), codes, 'no key reached the course');
    assert.deepEqual(await state(), before, 'the screen and the keys as they were');
    assert.equal(rgbHash(await screenRgb(page)), shown);
    await typeKeys(page, ['Escape']);
    assert.deepEqual((await keyCodes(page)).slice(codes.length), [27], 'with the panel closed Échap is the course\'s again');

    // Wider, the keys hidden from the panel leave the column room for all:
    // "Plus…" goes, and Échap gives the focus to the control still shown.
    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForFunction(() => document.getElementById('screen').getBoundingClientRect().height > 360);
    // (A click with no pointer, as Enter gives: Firefox's driver loses
    // the focused button's Enter after the resize.)
    await page.evaluate(() => document.getElementById('more').click());
    await page.focus('#toggle-keys');
    await page.evaluate(() => document.activeElement.click());
    assert.equal(await page.locator('#keybar').isHidden(), true);
    await page.keyboard.press('Escape');
    assert.equal(await page.getAttribute('#more', 'aria-expanded'), 'false');
    const unfolded = await page.locator('#more').isHidden();
    assert.equal(await focused(), unfolded ? 'toggle-keys' : 'more', 'the focus on a control still shown');
  } finally {
    await context.close();
  }
});

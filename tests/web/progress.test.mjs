// The learner's marks in the page (a quiz finished, the page reloaded, the
// record in the panel and in the exported file) and the teacher's class
// view (three pupils' files and a bad one, sorting, the whole class as one
// file, and the printed layout on one A4 page).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { launch, openCourse, openPage, root, serveSite, settle, skipUnless, typeKeys } from './support.mjs';

let server, browser;
before(async () => { server = await serveSite(); browser = await launch(); });
after(async () => { await browser.close(); await server.close(); });

const fixtures = join(root, 'tests/web/fixtures');
const header = '\ufeffdate;prénom;leçon;exercice;questions;erreurs;abandons;note;mots abandonnés\r\n';

test('marks: a quiz finished is in the panel and in the exported file after a reload', async () => {
  const env = { LEXITUT_SEED: '1' };
  const { context, page } = await openCourse(browser, server.url, { env });
  try {
    // A conjugation quiz: the first line given up, then Esc: 1 question, 0/20.
    await typeKeys(page, ['x', '4', 'Enter', '2', 'Enter', 'a', 'Enter', 'b', 'Enter', 'Escape', 'Enter']);
    await page.reload();
    await page.evaluate((e) => { window.lexitut.start({ env: e }); }, env);
    await settle(page);
    await page.click('#show-progress');
    const lessons = await page.textContent('#progress-lessons');
    assert.match(lessons, /CONJUGAISON/);
    assert.match(lessons, /1 fois · dernière note 0\/20 · meilleure 0\/20/);
    assert.equal(await page.textContent('#progress-words'), 'AM');
    assert.equal(await page.locator('#progress-lessons svg polyline').count(), 1);

    const download = page.waitForEvent('download');
    await page.click('#export-progress');
    const bytes = readFileSync(await (await download).path());
    const inCourse = Buffer.from(await page.evaluate(() =>
      Array.from(window.lexitut.module.FS.readFile('/home/web_user/PROGRES.CSV'))));
    assert.ok(bytes.equals(inCourse), 'exported byte for byte');
    const text = bytes.toString('utf8');
    assert.ok(text.startsWith(header), 'the header, with its byte order mark');
    assert.match(text.slice(header.length),
      /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d;;CONJUGAISON;INTERROGATION;1;2;1;0;\w+\r\n$/);

    // A new learner chosen in the page: the course starts again as Zoé,
    // whose marks go to her own folder.
    // A name that cannot be one is refused with the rule.
    await page.evaluate(() => {
      const select = document.getElementById('learner');
      select.value = '\n';  // "Nouvel élève…"
      select.dispatchEvent(new Event('change', { bubbles: true }));
      document.getElementById('new-learner').value = '../Zoé';
    });
    await page.click('#new-learner-ok');
    assert.match(await page.textContent('#progress-empty'), /« \.\.\/Zoé » ne peut pas être un prénom/);
    await page.evaluate(() => { document.getElementById('new-learner').value = 'Zoé'; });
    const reloaded = page.waitForEvent('load');
    await page.click('#new-learner-ok');
    await reloaded;
    await page.evaluate((e) => { window.lexitut.start({ env: e }); }, env);
    await settle(page);
    await typeKeys(page, ['x', '4', 'Enter', '2', 'Enter', 'a', 'Enter', 'b', 'Enter', 'Escape', 'Enter']);
    const files = await page.evaluate(() => {
      const FS = window.lexitut.module.FS;
      return [Array.from(FS.readFile('/home/web_user/PROGRES.CSV')),
              Array.from(FS.readFile('/home/web_user/eleves/Zoé/PROGRES.CSV'))];
    });
    assert.ok(Buffer.from(files[0]).equals(inCourse), 'the default learner\'s marks untouched');
    assert.match(Buffer.from(files[1]).toString('utf8'), /;Zoé;CONJUGAISON;INTERROGATION;1;2;1;0;\w+\r\n$/);
    await page.click('#show-progress');
    assert.equal(await page.locator('#learner').inputValue(), 'Zoé');
  } finally {
    await context.close();
  }
});

test('marks: two tabs of one learner each keep their records', async () => {
  const env = { LEXITUT_SEED: '1' };
  const { context, page } = await openCourse(browser, server.url, { env });
  try {
    const other = await context.newPage();
    await other.goto(server.url + '?test');
    await other.evaluate((e) => { window.lexitut.start({ env: e }); }, env);
    await settle(other);
    const quiz = ['x', '4', 'Enter', '2', 'Enter', 'a', 'Enter', 'b', 'Enter', 'Escape', 'Enter'];
    await typeKeys(page, quiz);
    await typeKeys(other, quiz);
    const stored = await page.evaluate(() => window.localStorage.getItem('lexitut.progres.'));
    const lines = stored.split('\r\n');
    assert.equal(lines.length, 4, stored);  // the header, two records, and the end
    assert.match(lines[1], /;;CONJUGAISON;/);
    assert.match(lines[2], /;;CONJUGAISON;/);
    const inOther = await other.evaluate(() =>
      new TextDecoder('utf-8', { ignoreBOM: true }).decode(window.lexitut.module.FS.readFile('/home/web_user/PROGRES.CSV')));
    assert.equal(inOther, stored);
  } finally {
    await context.close();
  }
});

async function dropFiles(page, names) {
  await page.setInputFiles('#files', names.map((name) => ({ name, mimeType: 'text/csv',
                                                          buffer: readFileSync(join(fixtures, name)) })));
  await page.waitForFunction((n) => document.querySelectorAll('#table tbody tr').length +
    document.querySelectorAll('#refused li').length >= n, names.length);
}

test('class: three pupils and a bad file; sorted; the whole class as one file', async () => {
  const { context, page } = await openPage(browser, server.url + 'classe.html');
  try {
    await dropFiles(page, ['PROGRES-Léa.CSV', 'PROGRES-Tom.CSV', 'Zoé.csv', 'notes.csv']);
    const refused = await page.textContent('#refused');
    assert.match(refused, /notes\.csv refusé : la première ligne n'est pas celle d'un fichier de notes de lexitut/);
    const rows = () => page.evaluate(() => Array.from(document.querySelectorAll('#table tbody tr'),
                                                      (tr) => Array.from(tr.cells, (c) => c.textContent)));
    const heads = await page.evaluate(() => Array.from(document.querySelectorAll('#table thead th'), (th) => th.textContent));
    assert.deepEqual(heads, ['Élève', 'LES COULEURS', 'LES NOMBRES', 'LES ANIMAUX', 'CONJUGAISON', 'LES "PHRASES";']);
    assert.deepEqual(await rows(), [
      ['Léa', '', '', '20 / 20 (2)', '18 / 18 (1)', ''],
      ['Tom', '', '15 / 15 (1)', '16 / 16 (1)', '', ''],  // the torn last line is not a record
      ['Zoé', '18 / 18 (1)', '', '', '', '20 / 20 (1)'],
    ]);
    // Sorted by the animals' last mark, best first, then the other way.
    await page.click('#table thead th:nth-child(4)');
    assert.deepEqual((await rows()).map((r) => r[0]), ['Léa', 'Tom', 'Zoé']);
    await page.click('#table thead th:nth-child(4)');
    assert.deepEqual((await rows()).map((r) => r[0]), ['Zoé', 'Tom', 'Léa']);
    const words = await page.evaluate(() => Array.from(document.querySelectorAll('#words li'), (li) => li.textContent));
    assert.deepEqual(words.slice(0, 2), ['cat (2)', 'dog (2)']);

    const download = page.waitForEvent('download');
    await page.click('#download');
    const table = readFileSync(await (await download).path()).toString('utf8');
    const lines = table.split('\r\n');
    assert.equal(lines[0] + '\r\n', header);
    assert.equal(lines.length, 1 + 7 + 1);
    assert.ok(lines.includes('2026-12-05T09:00:00+01:00;Zoé;LES COULEURS;INTERROGATION;10;2;1;18;grey'));
    assert.ok(lines.includes('2026-12-05T09:05:00+01:00;Zoé;"LES ""PHRASES"";";LES COULEURS;9;0;0;20;'));
    // Read back by the class view itself, the same three pupils' records.
    const again = await page.evaluate((bytes) => window.LexitutProgress.parse(new Uint8Array(bytes)).records.length,
                                      Array.from(Buffer.from(table, 'utf8')));
    assert.equal(again, 7);
  } finally {
    await context.close();
  }
});

test('class: thirty pupils print on one A4 landscape page', skipUnless('playwright'), async () => {
  const { context, page } = await openPage(browser, server.url + 'classe.html');
  try {
    await page.evaluate(() => {
      const lessons = window.LexitutProgress.LESSONS;
      for (let p = 1; p <= 30; p++) {
        let text = window.LexitutProgress.BOM + window.LexitutProgress.HEADER + '\r\n';
        for (const lesson of lessons)
          text += `2026-12-0${1 + (p % 9)}T10:00:00+01:00;Élève numéro ${p};${lesson};INTERROGATION;10;3;1;${p % 21};dog, cat\r\n`;
        window.lexitutClass.add(`eleve${p}.csv`, new TextEncoder().encode(text));
      }
    });
    assert.equal(await page.locator('#table tbody tr').count(), 30);
    const pdf = (await page.pdf({ preferCSSPageSize: true, printBackground: true })).toString('latin1');
    const pages = (pdf.match(/\/Type\s*\/Page\b/g) || []).length;
    assert.equal(pages, 1);
  } finally {
    await context.close();
  }
});

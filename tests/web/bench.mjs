// The web edition's budgets, measured in Debian's headless Chromium on
// localhost: what a first visit transfers (gzipped, as a web host sends
// it, the service worker's caching included), the time from navigation to
// the title screen drawn, and from a key to the frame it brings.
import { launch, serveSite, settle, siteGzippedBytes } from './support.mjs';

const runs = Number(process.env.LEXITUT_BENCH_RUNS || 10);
const keys = Number(process.env.LEXITUT_BENCH_KEYS || 200);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const max = (values) => Math.max(...values);
const p95 = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length * 0.95)];
const kb = (bytes) => (bytes / 1024).toFixed(1) + ' KB';

const server = await serveSite({ gzip: true });
const browser = await launch();
try {
  // Each file gzipped once: the least a first visit can transfer.
  const files = siteGzippedBytes();

  // A first visit: a fresh profile, until the service worker holds the site.
  const transfers = [];
  const titles = [];
  for (let i = 0; i < runs; i++) {
    const context = await browser.newContext();
    const page = await context.newPage();
    const before = server.stats.bytes;
    await page.goto(server.url);
    await page.waitForFunction(() => window.lexitut.frames > 0);
    titles.push(await page.evaluate(() => window.lexitut.firstFrameAt));
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    transfers.push(server.stats.bytes - before);
    await context.close();
  }

  // Keys on the main menu: each Down moves the bar and draws a frame.
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(server.url);
  await settle(page);
  await page.keyboard.press('x');
  await settle(page);
  await page.evaluate(() => { window.lexitut.module.lexitutScreen.keyToFrame.length = 0; });
  for (let i = 0; i < keys; i++) {
    await page.keyboard.press(i % 2 ? 'ArrowUp' : 'ArrowDown');
    await settle(page);
  }
  const keyToFrame = await page.evaluate(() => window.lexitut.module.lexitutScreen.keyToFrame.slice());
  await context.close();

  console.log(`site files, each gzipped once:        ${kb(files)}`);
  console.log(`first visit transferred (gzipped):    ${kb(median(transfers))} median, ${kb(max(transfers))} most (${runs} visits)`);
  console.log(`navigation to the title screen drawn: ${median(titles).toFixed(0)} ms median, ${max(titles).toFixed(0)} ms most`);
  console.log(`key to its frame drawn:               ${median(keyToFrame).toFixed(2)} ms median, ${p95(keyToFrame).toFixed(2)} ms at 95%, ${max(keyToFrame).toFixed(2)} ms most (${keyToFrame.length} keys)`);
} finally {
  await browser.close();
  await server.close();
}

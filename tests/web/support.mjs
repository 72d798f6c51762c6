// What the browser tests share: a static server for the built site, the
// browser engine of this run (engines.mjs: Debian's Chromium, Firefox or
// WebKitGTK, never a downloaded browser), a scenario file read as the
// desktop's scenario runner reads it, and the native headless run of the
// same script to compare with.
import { decodePng, engineName, lacks, launchEngine, shownScreen } from './engines.mjs';
import { createServer } from 'node:http';
import { execFile, execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { gzipSync } from 'node:zlib';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, extname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const site = process.env.LEXITUT_SITE || join(root, 'build/web/site');
export const nativeProgram = process.env.LEXITUT_NATIVE || join(root, 'build/test/lexitut');
// The desktop's scenario runner, the one reader of the scenario format.
const scenarioRunner = join(dirname(nativeProgram), 'tests/scenario_runner');
export const dataDir = join(root, 'data');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
  '.data': 'application/octet-stream',
};

// Serves the site folder on a free localhost port; {url, close,
// requests, bytes}. With `gzip`, bodies are sent gzipped (level 9) to
// browsers that take it, and unchanged files answer a revalidation with
// 304, as a web host does; `bytes` counts the bodies sent.
export function serveSite({ gzip = false } = {}) {
  return new Promise((resolveServer) => {
    const requests = [];
    const stats = { bytes: 0 };
    const server = createServer((request, response) => {
      const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
      const file = join(site, path === '/' ? 'index.html' : path);
      requests.push(path);
      if (!file.startsWith(site) || !existsSync(file)) {
        response.writeHead(404);
        response.end();
        return;
      }
      const body = readFileSync(file);
      const headers = { 'Content-Type': types[extname(file)] || 'application/octet-stream',
                        'Cache-Control': 'no-cache' };
      if (gzip) {
        const tag = '"' + sha256(body).slice(0, 16) + '"';
        headers.ETag = tag;
        if (request.headers['if-none-match'] === tag) {
          response.writeHead(304, headers);
          response.end();
          return;
        }
      }
      let sent = body;
      if (gzip && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        sent = gzipSync(body, { level: 9 });
        headers['Content-Encoding'] = 'gzip';
      }
      stats.bytes += sent.length;
      response.writeHead(200, headers);
      response.end(sent);
    });
    server.listen(0, '127.0.0.1', () => {
      const url = `http://localhost:${server.address().port}/`;
      const close = () => new Promise((done) => { server.close(done); server.closeAllConnections(); });
      resolveServer({ url, requests, stats, close });
    });
  });
}

// The browser of this run (LEXITUT_BROWSER: chromium, firefox, webkit).
export async function launch(options = {}) {
  return launchEngine(options);
}

export { engineName };

// How many of the screen's 320 x 200 pixels the page's canvas, as the engine
// shows it, gets wrong (each shown colour read as the nearest of the
// screen's own); 0 when it shows what the course drew.
export async function shownScreenErrors(page) {
  const drawn = await screenRgb(page);
  const palette = new Map();
  for (let i = 0; i < drawn.length; i += 3) palette.set(drawn.readUIntBE(i, 3), [drawn[i], drawn[i + 1], drawn[i + 2]]);
  const shown = await shownScreen(page, [...palette.values()]);
  let errors = 0;
  for (let i = 0; i < drawn.length; i += 3)
    if (shown[i] !== drawn[i] || shown[i + 1] !== drawn[i + 1] || shown[i + 2] !== drawn[i + 2]) errors++;
  return errors;
}

// What the engine of this run cannot be driven to do, as a test's options:
// test(name, skipUnless('touch'), ...) is skipped there, with the reason.
export function skipUnless(...features) {
  const missing = features.find((feature) => lacks[feature]);
  return missing ? { skip: `${engineName}: ${lacks[missing]}` } : {};
}

// The same for one check inside a test: false (and the reason printed) when
// the engine cannot be driven to do it.
export function canCheck(t, feature, check) {
  if (!lacks[feature]) return true;
  t.diagnostic(`${engineName}: ${check} left out: ${lacks[feature]}`);
  return false;
}

// Opens the page (query e.g. "?test") in a fresh context; logs its errors.
// `init`, if given, is a script the context runs in the page before its own.
export async function openPage(browser, url, contextOptions = {}, init) {
  const context = await browser.newContext(contextOptions);
  if (init) await context.addInitScript(init);
  const page = await context.newPage();
  page.on('pageerror', (error) => console.error('page error:', error.message));
  await page.goto(url);
  return { context, page };
}

// The screen the course last drew, as 320 x 200 RGB bytes, read back from
// the page's one-pixel-per-pixel canvas.
export async function screenRgb(page) {
  const bytes = await page.evaluate(() => {
    const source = window.lexitut.module.lexitutScreen.source;
    const rgba = source.getContext('2d').getImageData(0, 0, 320, 200).data;
    const rgb = [];
    for (let i = 0; i < rgba.length; i += 4) rgb.push(rgba[i], rgba[i + 1], rgba[i + 2]);
    return rgb;
  });
  return Buffer.from(bytes);
}

// --- scenarios ---------------------------------------------------------

// What a scenario file asks of its run: extra environment, files made
// before it (their bytes as the run gets them), and whether the
// installation data is left out, as the scenario runner reads them.
export function readScenario(path) {
  const setup = JSON.parse(execFileSync(scenarioRunner, ['--setup', path], { encoding: 'utf8' }));
  return {
    keys: readFileSync(path, 'utf8'),
    env: setup.env,
    files: setup.files.map(([name, hex]) => [name, Buffer.from(hex, 'hex')]),
    nodata: setup.nodata,
  };
}

// Both sides of a comparison see the same free disk space (the chooser
// shows it), whatever the machine's disk holds.
const comparedEnv = { LEXITUT_DISK_FREE: '1457664' };

const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

// RGB bytes of a PNG, through netpbm's pngtopnm (P6, 8 bits).
export function pngRgb(path) {
  return decodePng(readFileSync(path)).rgb;
}

// The native headless run of a scenario, in a fresh directory, as the
// desktop's scenario runner does it (LEXITUT_SEED=1 unless the file says).
export async function runNative(scenario, scriptPath) {
  const dir = mkdtempSync(join(tmpdir(), 'lexitut-native-'));
  try {
    const run = join(dir, 'run');
    mkdirSync(run);
    for (const [name, bytes] of scenario.files) {
      mkdirSync(dirname(join(run, name)), { recursive: true });
      writeFileSync(join(run, name), bytes);
    }
    const env = { ...process.env, LEXITUT_KEYS: scriptPath, LEXITUT_TRACE: join(dir, 'trace'),
                  LEXITUT_SEED: '1', LEXITUT_SHOTS: join(dir, 'shots'), ...comparedEnv, ...scenario.env };
    delete env.LEXITUT_TEXTS;
    delete env.LEXITUT_VIDEO;
    // No installation data: an empty directory stands in for it.
    env.LEXITUT_DATA = scenario.nodata ? join(dir, 'nodata') : dataDir;
    mkdirSync(env.LEXITUT_DATA, { recursive: true });
    const result = await new Promise((done) => {
      execFile(nativeProgram, [], { cwd: run, env, encoding: 'utf8', timeout: 60000 },
               (error, stdout, stderr) => done({ status: error ? error.code : 0, stdout, stderr }));
    });
    const tracePath = join(dir, 'trace');
    const trace = existsSync(tracePath)
      ? readFileSync(tracePath, 'utf8').split('\n').filter((l) => l !== '') : [];
    const shotDir = join(dir, 'shots');
    const shots = existsSync(shotDir)
      ? readdirSync(shotDir).sort().map((name) => [name, sha256(pngRgb(join(shotDir, name)))]) : [];
    return { code: result.status, stdout: result.stdout, stderr: result.stderr, trace, shots };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// The same scenario run in the page, through its scripted-run interface.
export async function runInBrowser(browser, url, scenario) {
  const { context, page } = await openPage(browser, url + '?test');
  try {
    return await page.evaluate((run) => {
      run.files = run.files.map(([name, bytes]) => [name, new Uint8Array(bytes)]);
      return window.lexitut.start(run);
    }, { keys: scenario.keys, seed: 1, shots: true, env: { ...comparedEnv, ...scenario.env }, nodata: scenario.nodata,
         files: scenario.files.map(([name, bytes]) => [name, [...bytes]]) });
  } finally {
    await context.close();
  }
}

// The native run of a key script given as text (no files, seed 1 unless
// `env` says otherwise).
export async function runNativeKeys(keys, env = {}) {
  const dir = mkdtempSync(join(tmpdir(), 'lexitut-keys-'));
  try {
    const path = join(dir, 'script.keys');
    writeFileSync(path, keys);
    return await runNative({ keys, env, files: [], nodata: false }, path);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

export const rgbHash = sha256;

// The site's files, each gzipped as a web host sends them: what a first
// visit transfers but for the requests themselves.
export function siteGzippedBytes() {
  let bytes = 0;
  for (const name of readdirSync(site)) bytes += gzipSync(readFileSync(join(site, name)), { level: 9 }).length;
  return bytes;
}

// The screen of the last wait of a run ("final.png" is the screen at the end).
export function lastWaitShot(run) {
  const waits = run.shots.filter(([name]) => name !== 'final.png');
  return waits[waits.length - 1][1];
}

// Starts the learner's course in a fresh page (with `env`, e.g. a seed) and
// waits for its first key wait.
export async function openCourse(browser, url, { env = {}, context: contextOptions = {}, init } = {}) {
  const { context, page } = await openPage(browser, url + '?test', contextOptions, init);
  await page.evaluate((e) => { window.lexitut.start({ env: e }); }, env);
  await settle(page);
  return { context, page };
}

// Waits until the program is blocked for a key with nothing left to read.
export async function settle(page) {
  await page.waitForFunction(() => window.lexitut.waitingForKey && window.lexitut.waitingForKey(),
                             null, { timeout: 20000 });
}

// Keys one at a time, each taken before the next (as a learner types).
export async function typeKeys(page, keys) {
  for (const key of keys) {
    await page.keyboard.press(key);
    await settle(page);
  }
}

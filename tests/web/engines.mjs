// The three browser engines the web edition is tested in, behind one small
// interface: a browser launched, contexts (a fresh profile each: storage,
// service worker, viewport, touch), pages. Chromium is driven by
// playwright-core and its objects are used as they are; Firefox (Debian's
// firefox-esr, puppeteer-core over WebDriver BiDi) and WebKit (WebKitGTK's
// WebKitWebDriver and MiniBrowser under Xvfb, selenium-webdriver) are given
// the part of Playwright's API the tests use:
//
//   browser.newContext({viewport, hasTouch, isMobile}), browser.close()
//   context.addInitScript(fn | source), context.newPage(), context.close()
//   page.goto(url), page.reload(), page.url(), page.close(), page.evaluate(fn, arg),
//   page.waitForFunction(fn, arg, {timeout}), page.waitForSelector(selector),
//   page.waitForTimeout(ms), page.waitForEvent('load' | 'download'),
//   page.keyboard.{press(key) (also "Shift+Tab"), down, up, type(text),
//   insertText(text)}, page.click(selector, {position}), page.tap(selector,
//   {position}), page.mouse.click(x, y), page.touchscreen.tap(x, y),
//   page.focus(selector), page.textContent(selector), page.setViewportSize(),
//   page.setInputFiles(selector, [{name, mimeType, buffer}]),
//   page.getAttribute(selector, name), page.inputValue(selector),
//   page.locator(selector).{isVisible, isHidden, isDisabled, boundingBox,
//   textContent, allTextContents, getAttribute, inputValue, count, click,
//   tap}, page.context(), page.bringToFront(), page.on('pageerror' |
//   'dialog') (a dialog: message(), type(), accept(), dismiss();
//   WebKit's driver reports no page errors, so 'pageerror' never fires there)
//
// Several pages of one context are tabs sharing its storage.
//
// The engine is chosen by LEXITUT_BROWSER (chromium, firefox, webkit;
// chromium when unset). What an engine's driver cannot do is listed in
// `lacks`, with the reason printed where a test leaves a check out.
import { chromium } from 'playwright-core';
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const engineName = process.env.LEXITUT_BROWSER || 'chromium';

const lacksByEngine = {
  chromium: {},
  firefox: {
    playwright: 'the test uses Playwright calls that the Firefox adapter does not offer',
    cdp: 'Firefox has no DevTools protocol (its metrics and raw key events are Chromium\'s)',
    deadKeys: 'WebDriver BiDi sends characters, not a dead key followed by a letter',
  },
  webkit: {
    playwright: 'the test uses Playwright calls that the WebKit adapter does not offer',
    cdp: 'WebKit has no DevTools protocol (its metrics and raw key events are Chromium\'s)',
    deadKeys: 'WebDriver sends characters, not a dead key followed by a letter',
    touch: 'WebKitWebDriver has no touch emulation (touch actions arrive as a mouse)',
  },
};
if (!lacksByEngine[engineName]) throw new Error(`LEXITUT_BROWSER=${engineName}: chromium, firefox or webkit`);
export const lacks = lacksByEngine[engineName];

export async function launchEngine(options = {}) {
  if (engineName === 'firefox') return launchFirefox();
  if (engineName === 'webkit') return launchWebKit();
  const args = ['--mute-audio'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: process.env.LEXITUT_CHROMIUM || '/usr/bin/chromium', args, ...options });
}

// --- what both adapters share ------------------------------------------

const pause = (ms) => new Promise((done) => setTimeout(done, ms));

// `promise`, or an error naming `what` once `ms` have passed.
function withTimeout(promise, ms, what) {
  let timer;
  const late = new Promise((_, fail) => {
    timer = setTimeout(() => fail(new Error(`${what}: no answer in ${ms / 1000} s`)), ms);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

// A function (or an expression) with its argument, as the source of an
// expression evaluated in the page.
function callSource(fn, arg) {
  if (typeof fn === 'string') return `(${fn})`;
  return `(${fn.toString()})(${arg === undefined ? '' : JSON.stringify(arg)})`;
}

// In-page helpers, as expressions over `selector`.
const inPage = {
  visible: (selector) => {
    const element = document.querySelector(selector);
    if (!element) return false;
    const box = element.getBoundingClientRect();
    return box.width > 0 && box.height > 0 && getComputedStyle(element).visibility !== 'hidden';
  },
  box: (selector) => {
    const element = document.querySelector(selector);
    if (!element) return null;
    const box = element.getBoundingClientRect();
    return box.width > 0 && box.height > 0 ? { x: box.x, y: box.y, width: box.width, height: box.height } : null;
  },
};

// Files given to an <input type=file> as the page's own picker gives them.
function setFilesSource(selector, files) {
  const list = files.map((f) => ({ name: f.name, type: f.mimeType || '', bytes: [...f.buffer] }));
  return callSource(({ selector, list }) => {
    const input = document.querySelector(selector);
    const transfer = new DataTransfer();
    for (const f of list) transfer.items.add(new File([new Uint8Array(f.bytes)], f.name, { type: f.type }));
    input.files = transfer.files;
    input.dispatchEvent(new Event('input', { bubbles: true }));
    input.dispatchEvent(new Event('change', { bubbles: true }));
  }, { selector, list });
}

// The bytes of the next file the page hands to the browser as a download
// (a link to a blob with a download name), caught in the page, where the
// driver gives no downloaded file back (WebKit's).
const catchDownload = callSource(() => {
  window.lexitutDownload = null;
  const click = HTMLAnchorElement.prototype.click;
  HTMLAnchorElement.prototype.click = function() {
    if (this.download && this.href.startsWith('blob:')) {
      const name = this.download;
      fetch(this.href).then((r) => r.arrayBuffer()).then((b) => {
        window.lexitutDownload = { name, bytes: Array.from(new Uint8Array(b)) };
      });
      HTMLAnchorElement.prototype.click = click;
      return undefined;
    }
    return click.call(this);
  };
});

// A Playwright-like page over a `raw` driver with: evaluate(source) (the
// value of an expression, awaited), goto, reload, press(key), type(text),
// click(selector), tap(selector), and init scripts run by `context`.
// The folders the caught downloads are written to go when the tests end.
const downloadDirs = [];
process.on('exit', () => { for (const dir of downloadDirs) rmSync(dir, { recursive: true, force: true }); });

class AdaptedPage {
  constructor(raw, context) {
    this.raw = raw;
    this.contextObject = context;
    this.address = 'about:blank';
    this.keyboard = {
      press: (key) => raw.press(key),
      down: (key) => raw.down(key),
      up: (key) => raw.up(key),
      type: (text) => raw.type(text),
      // What a phone's keyboard gives: text in the focused field, no key events.
      insertText: (text) => this.evaluate((t) => { document.execCommand('insertText', false, t); }, text),
    };
    this.mouse = { click: (x, y) => raw.clickAt(x, y) };
    this.touchscreen = { tap: (x, y) => raw.tapAt(x, y) };
  }
  url() { return this.address; }
  close() { return this.raw.close(); }
  bringToFront() { return this.raw.front(); }
  waitForTimeout(ms) { return pause(ms); }
  setViewportSize(size) { return this.raw.setViewport(size); }
  focus(selector) { return this.evaluate((s) => document.querySelector(s).focus(), selector); }
  // A point of the element: `position` from its top left, else its centre.
  async pointOf(selector, position) {
    const box = await this.evaluate(inPage.box, selector);
    if (!box) throw new Error(`${selector}: not shown`);
    return position ? [box.x + position.x, box.y + position.y] : [box.x + box.width / 2, box.y + box.height / 2];
  }
  context() { return this.contextObject; }
  on(name, handler) {
    if (name === 'dialog' && this.raw.onDialog) this.raw.onDialog(handler);
    return this;
  }
  evaluate(fn, arg) { return this.raw.evaluate(callSource(fn, arg)); }
  async goto(url) { await this.raw.goto(url); this.address = url; }
  async reload() { await this.raw.reload(); }
  async waitForFunction(fn, arg, { timeout = 30000 } = {}) {
    const source = callSource(fn, arg);
    const end = Date.now() + timeout;
    for (;;) {
      let value;
      try {
        value = await this.raw.evaluate(source);
      } catch (error) {
        if (Date.now() > end) throw error;  // a page being replaced answers nothing for a moment
      }
      if (value) return value;
      if (Date.now() > end) throw new Error(`waitForFunction: timed out after ${timeout} ms: ${source.slice(0, 120)}`);
      await pause(15);
    }
  }
  waitForSelector(selector, { timeout = 30000 } = {}) {
    return this.waitForFunction(inPage.visible, selector, { timeout });
  }
  async waitForEvent(name, { timeout = 30000 } = {}) {
    if (name === 'load') {
      // The page now shown is marked; the next one has no mark.
      await this.evaluate(() => { window.lexitutOldPage = true; });
      return (async () => {
        await pause(20);
        await this.waitForFunction(() => !window.lexitutOldPage && document.readyState === 'complete', undefined, { timeout });
      })();
    }
    if (name === 'download' && this.raw.nextDownload) return this.raw.nextDownload(timeout);
    if (name === 'download') {
      await this.raw.evaluate(catchDownload);
      return (async () => {
        const got = await this.waitForFunction(() => window.lexitutDownload, undefined, { timeout });
        const dir = mkdtempSync(join(tmpdir(), 'lexitut-download-'));
        downloadDirs.push(dir);
        const file = join(dir, got.name);
        writeFileSync(file, Buffer.from(got.bytes));
        return { path: async () => file, suggestedFilename: () => got.name };
      })();
    }
    throw new Error(`waitForEvent('${name}') is Chromium's only`);
  }
  async click(selector, { position } = {}) {
    if (!position) return this.raw.click(selector);
    return this.raw.clickAt(...await this.pointOf(selector, position));
  }
  async tap(selector, { position } = {}) {
    return this.raw.tapAt(...await this.pointOf(selector, position));
  }
  textContent(selector) {
    return this.evaluate((s) => { const e = document.querySelector(s); return e ? e.textContent : null; }, selector);
  }
  getAttribute(selector, name) {
    return this.evaluate(([s, n]) => document.querySelector(s).getAttribute(n), [selector, name]);
  }
  inputValue(selector) { return this.evaluate((s) => document.querySelector(s).value, selector); }
  setInputFiles(selector, files) { return this.raw.evaluate(setFilesSource(selector, files)); }
  locator(selector) {
    return {
      isVisible: () => this.evaluate(inPage.visible, selector),
      isHidden: async () => !(await this.evaluate(inPage.visible, selector)),
      isDisabled: () => this.evaluate((s) => document.querySelector(s).disabled, selector),
      boundingBox: () => this.evaluate(inPage.box, selector),
      textContent: () => this.textContent(selector),
      getAttribute: (name) => this.getAttribute(selector, name),
      inputValue: () => this.inputValue(selector),
      count: () => this.evaluate((s) => document.querySelectorAll(s).length, selector),
      allTextContents: () => this.evaluate((s) => Array.from(document.querySelectorAll(s), (e) => e.textContent), selector),
      click: (options) => this.click(selector, options),
      tap: (options) => this.tap(selector, options),
    };
  }
  // The picture of `selector` as the engine shows it: PNG bytes and where
  // the element is in them (CSS pixels times the device's ratio).
  elementPng(selector) { return this.raw.elementPng(selector); }
}

// --- Firefox: puppeteer-core over WebDriver BiDi --------------------------

// Touch is a preference of the whole browser in Firefox: contexts that ask
// for it share a second browser started with a touch screen.
const touchPrefs = { 'dom.maxtouchpoints.testing.value': 5, 'dom.w3c_touch_events.enabled': 1,
                     'ui.primaryPointerCapabilities': 1 /* coarse */ };

async function launchFirefox() {
  const { default: puppeteer } = await import('puppeteer-core');
  const start = (extraPrefsFirefox = {}) => puppeteer.launch({
    browser: 'firefox', protocol: 'webDriverBiDi', headless: true,
    executablePath: process.env.LEXITUT_FIREFOX || '/usr/bin/firefox-esr',
    extraPrefsFirefox: { 'media.volume_scale': '0.0', ...extraPrefsFirefox },
  });
  const plain = await start();
  let touch = null;
  return {
    async newContext({ viewport, hasTouch = false, isMobile = false, deviceScaleFactor } = {}) {
      let browser = plain;
      if (hasTouch) browser = await (touch ||= start(touchPrefs));
      // Downloads land in a folder of the context's own.
      const downloads = mkdtempSync(join(tmpdir(), 'lexitut-downloads-'));
      const context = await browser.createBrowserContext({ downloadBehavior: { policy: 'allow', downloadPath: downloads } });
      const inits = [];
      const wrapper = {
        addInitScript: async (script) => { inits.push(typeof script === 'function' ? `(${script})()` : script); },
        close: async () => {
          await context.close();
          rmSync(downloads, { recursive: true, force: true });
        },
        async newPage() {
          // On a loaded machine Firefox now and then discards the tab it is
          // making ("no such frame"): another is made.
          let page;
          for (let attempt = 1; !page; attempt++) {
            try {
              page = await context.newPage();
            } catch (error) {
              if (attempt === 3 || !/no such frame|DiscardedBrowsingContext/.test(String(error))) throw error;
              await pause(200);
            }
          }
          page.setDefaultTimeout(120000);  // a loaded machine is slow to start a page
          await page.setViewport({ ...(viewport || { width: 1280, height: 720 }), hasTouch, isMobile,
                                   ...(deviceScaleFactor ? { deviceScaleFactor } : {}) });
          for (const source of inits) await page.evaluateOnNewDocument(source);
          const adapted = new AdaptedPage(firefoxRaw(page, { hasTouch, isMobile }, downloads), wrapper);
          adapted.on = (name, handler) => { page.on(name, handler); return adapted; };
          return adapted;
        },
      };
      return wrapper;
    },
    async close() {
      await plain.close();
      if (touch) await (await touch).close();
    },
  };
}

function firefoxRaw(page, emulation, downloads) {
  return {
    // The next file downloaded into the context's folder, once whole (no
    // ".part" beside it and its size unchanged between two looks).
    nextDownload: async (timeout) => {
      const before = new Set(readdirSync(downloads));
      return (async () => {
        const end = Date.now() + timeout;
        let seen = null;
        for (;;) {
          const names = readdirSync(downloads);
          const name = names.find((n) => !before.has(n) && !n.endsWith('.part'));
          if (name && !names.some((n) => n.endsWith('.part'))) {
            const size = statSync(join(downloads, name)).size;
            if (seen && seen.name === name && seen.size === size) {
              return { path: async () => join(downloads, name), suggestedFilename: () => name };
            }
            seen = { name, size };
          }
          if (Date.now() > end) throw new Error(`no download in ${timeout / 1000} s`);
          await pause(50);
        }
      })();
    },
    evaluate: (source) => page.evaluate(source),
    goto: (url) => page.goto(url),
    reload: () => page.reload(),
    press: (key) => pressCombination(key, (k) => page.keyboard.down(k), (k) => page.keyboard.up(k),
                                     (k) => page.keyboard.press(k)),
    down: (key) => page.keyboard.down(key),
    up: (key) => page.keyboard.up(key),
    type: (text) => page.keyboard.type(text),
    click: (selector) => page.click(selector),
    clickAt: (x, y) => page.mouse.click(x, y),
    tapAt: (x, y) => page.touchscreen.tap(x, y),
    setViewport: (size) => page.setViewport({ ...emulation, ...size }),
    close: () => page.close(),
    front: () => page.bringToFront(),
    elementPng: async (selector) => {
      const element = await page.$(selector);
      return { png: Buffer.from(await element.screenshot()), crop: null };
    },
  };
}

// "Shift+Tab": the modifiers held around the key.
async function pressCombination(key, down, up, press) {
  const parts = key.length > 1 ? key.split('+') : [key];
  const last = parts.pop() || '+';
  for (const modifier of parts) await down(modifier);
  await press(last);
  for (const modifier of parts.reverse()) await up(modifier);
}

// --- WebKit: WebKitWebDriver and MiniBrowser under Xvfb --------------------

// One free TCP port on localhost.
function freePort() {
  return new Promise((done, fail) => {
    const server = createServer();
    server.on('error', fail);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => done(port));
    });
  });
}

// A helper process tied to this one: it runs in a process group of its own
// (with what it starts, e.g. a MiniBrowser) under a shell that ends the
// group as soon as our end of its input closes, when we stop it or die.
function spawnTied(command, args, { env = process.env, fd3 = false } = {}) {
  const child = spawn('sh', ['-c', '"$@" & cat >/dev/null; kill -TERM 0', 'sh', command, ...args],
                      { detached: true, env, stdio: ['pipe', 'ignore', 'ignore', ...(fd3 ? ['pipe'] : [])] });
  child.stop = () => child.stdin.end();
  return child;
}

// An Xvfb display of our own (its number chosen by Xvfb).
function startXvfb() {
  return new Promise((done, fail) => {
    const xvfb = spawnTied('Xvfb', ['-displayfd', '3', '-screen', '0', '1600x1200x24', '-nolisten', 'tcp'], { fd3: true });
    let number = '';
    xvfb.on('error', fail);
    xvfb.stdio[3].on('data', (chunk) => {
      number += chunk;
      if (number.includes('\n')) done({ display: ':' + number.trim(), process: xvfb });
    });
    xvfb.on('exit', (code) => fail(new Error(`Xvfb ended (${code})`)));
  });
}

async function waitForPort(port, ms) {
  const end = Date.now() + ms;
  for (;;) {
    try {
      const response = await fetch(`http://127.0.0.1:${port}/status`);
      if (response.ok) return;
    } catch {
      if (Date.now() > end) throw new Error(`WebKitWebDriver did not answer on port ${port}`);
    }
    await pause(50);
  }
}

// Each WebKitWebDriver holds one session (one MiniBrowser, a fresh profile):
// a context is a session, and the drivers are a pool of that many contexts.
async function launchWebKit() {
  const { Builder, Key } = await import('selenium-webdriver');
  const children = [];
  const xvfb = await startXvfb();
  children.push(xvfb.process);
  const size = Number(process.env.LEXITUT_WEBKIT_SESSIONS || 4);
  const idle = [];
  const waiting = [];
  const startDriver = async () => {
    const port = await freePort();
    const child = spawnTied(process.env.LEXITUT_WEBKIT_DRIVER || 'WebKitWebDriver', [`--port=${port}`],
                            { env: { ...process.env, DISPLAY: xvfb.display } });
    children.push(child);
    await waitForPort(port, 20000);
    return { port, child };
  };
  // A driver that does not answer (seen on a loaded machine) is replaced.
  const replace = async (slot) => {
    slot.child.stop();
    children.splice(children.indexOf(slot.child), 1);
    return startDriver();
  };
  idle.push(...await Promise.all(Array.from({ length: size }, startDriver)));
  const stopAll = () => { for (const child of children.splice(0).reverse()) child.stop(); };
  const take = () => (idle.length ? Promise.resolve(idle.shift()) : new Promise((done) => waiting.push(done)));
  const give = (slot) => (waiting.length ? waiting.shift()(slot) : idle.push(slot));
  const capabilities = {
    browserName: 'MiniBrowser',
    'webkitgtk:browserOptions': {
      binary: process.env.LEXITUT_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
      args: ['--automation'],
    },
    // A dialog stays open for the test's 'dialog' handler to answer.
    unhandledPromptBehavior: 'ignore',
  };
  const sessions = new Set();
  return {
    async newContext({ viewport } = {}) {
      // A touch screen cannot be emulated: the context is an ordinary one,
      // and a tap says why it cannot be made.
      let slot = await take();
      let driver;
      for (let attempt = 1; !driver; attempt++) {
        try {
          driver = await withTimeout(
            new Builder().usingServer(`http://127.0.0.1:${slot.port}`).withCapabilities(capabilities).build(),
            60000, 'a new WebKit session');
        } catch (error) {
          slot = await replace(slot).catch((e) => { give(slot); throw e; });
          if (attempt === 3) {
            give(slot);
            throw error;
          }
        }
      }
      sessions.add(driver);
      const inits = [];
      // The session's commands go to one window at a time: each page's
      // commands are queued and switch to its own window first.
      const session = { driver, queue: Promise.resolve(), current: await driver.getWindowHandle(), pages: 0 };
      let closed = false;
      const wrapper = {
        addInitScript: async (script) => { inits.push(typeof script === 'function' ? `(${script})()` : script); },
        async close() {
          if (closed) return;
          closed = true;
          session.closed = true;
          sessions.delete(driver);
          try {
            await withTimeout(driver.quit(), 30000, 'closing a WebKit session');
          } catch {
            slot = await replace(slot);
          } finally {
            give(slot);
          }
        },
        async newPage() {
          let handle = session.current;
          if (session.pages++ > 0) {
            handle = await inSession(session, null, async () => {
              await driver.switchTo().newWindow('tab');
              return driver.getWindowHandle();
            });
            session.current = handle;
          }
          if (viewport) await inSession(session, handle, () => setViewport(driver, viewport));
          return new AdaptedPage(webkitRaw(session, handle, Key, inits), wrapper);
        },
      };
      return wrapper;
    },
    async close() {
      await Promise.all([...sessions].map((driver) => driver.quit().catch(() => {})));
      stopAll();
    },
  };
}

// The window made the size that gives the page `viewport` (the window's
// own frame measured once).
async function setViewport(driver, { width, height }) {
  const window = driver.manage().window();
  await window.setRect({ width, height });
  const inner = await driver.executeScript('return [innerWidth, innerHeight];');
  if (inner[0] !== width || inner[1] !== height)
    await window.setRect({ width: 2 * width - inner[0], height: 2 * height - inner[1] });
}

// Key names as Playwright gives them, as WebDriver's key codes.
function webdriverKey(Key, name) {
  const named = {
    Enter: Key.ENTER, Escape: Key.ESCAPE, Tab: Key.TAB, Backspace: Key.BACK_SPACE, Delete: Key.DELETE,
    ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN, ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT,
    PageUp: Key.PAGE_UP, PageDown: Key.PAGE_DOWN, Home: Key.HOME, End: Key.END, Insert: Key.INSERT,
    Shift: Key.SHIFT, Control: Key.CONTROL, Alt: Key.ALT, Meta: Key.META, Pause: Key.PAUSE, Space: ' ',
    NumpadEnter: Key.ENTER,
  };
  for (let i = 1; i <= 12; i++) named['F' + i] = Key['F' + i];
  if (name in named) return named[name];
  if ([...name].length === 1) return name;
  throw new Error(`WebKit: no WebDriver key for "${name}"`);
}

// Runs `command` on the session once the commands before it are done, in
// the window `handle` (null: wherever the session is).
function inSession(session, handle, command) {
  const run = session.queue.then(async () => {
    if (handle && session.current !== handle) {
      await session.driver.switchTo().window(handle);
      session.current = handle;
    }
    return withTimeout(command(), 120000, 'a WebKit command');
  });
  session.queue = run.catch(() => {});
  return run;
}

function webkitRaw(session, handle, Key, inits) {
  const driver = session.driver;
  const dialogHandlers = [];
  const run = (command) => inSession(session, handle, command);
  // Init scripts cannot run before the page's own here: they run once the
  // page has loaded, which for a "?test" page is still before the course starts.
  const afterLoad = async () => { for (const source of inits) await driver.executeScript(source); };
  // A value is read at once; a promise is kept in the page and its outcome
  // read back by later calls (no script is left waiting in the page, where
  // a page that goes away would hold the session until a time-out, and
  // other tabs' commands go on meanwhile).
  const evaluate = async (source) => {
    let result = await run(() => driver.executeScript(`
      const value = ${source};
      if (value && typeof value.then === 'function') {
        const pending = window.lexitutPending = window.lexitutPending || { next: 0 };
        const id = pending.next++;
        Promise.resolve(value).then(
          (v) => { pending[id] = v === undefined ? { undefined: true } : { value: v }; },
          (error) => { pending[id] = { error: String(error && error.stack || error) }; });
        return { pending: id };
      }
      return value === undefined ? { undefined: true } : { value };`));
    if (result && result.pending !== undefined) {
      const id = result.pending;
      for (;;) {
        result = await run(() => driver.executeScript(`
          const pending = window.lexitutPending;
          if (!pending) return { error: 'the page went away' };
          const outcome = pending[${id}];
          if (outcome) delete pending[${id}];
          return outcome || null;`));
        if (result) break;
        await pause(15);
      }
    }
    if (result && result.error) throw new Error(result.error);
    return result && !result.undefined ? result.value : undefined;
  };
  const key = (name) => webdriverKey(Key, name);
  const pointer = (x, y) => driver.actions().move({ x: Math.round(x), y: Math.round(y), origin: 'viewport' }).click().perform();
  return {
    evaluate,
    goto: (url) => run(async () => { await driver.get(url); await afterLoad(); }),
    reload: () => run(async () => { await driver.navigate().refresh(); await afterLoad(); }),
    // "Shift+Tab" in one chain of actions: WebKitWebDriver forgets a key
    // held down by an earlier one.
    press: (name) => run(() => {
      const parts = name.length > 1 ? name.split('+') : [name];
      const last = parts.pop() || '+';
      let chain = driver.actions();
      for (const modifier of parts) chain = chain.keyDown(key(modifier));
      chain = chain.sendKeys(key(last));
      for (const modifier of parts.reverse()) chain = chain.keyUp(key(modifier));
      return chain.perform();
    }),
    down: (name) => run(() => driver.actions().keyDown(key(name)).perform()),
    up: (name) => run(() => driver.actions().keyUp(key(name)).perform()),
    type: (text) => run(() => driver.actions().sendKeys(text).perform()),
    click: (selector) => run(async () => (await driver.findElement({ css: selector })).click()),
    clickAt: (x, y) => run(() => pointer(x, y)),
    tapAt: () => { throw new Error(`a tap in WebKit: ${lacks.touch}; mark the test skipUnless('touch')`); },
    setViewport: (size) => run(() => setViewport(driver, size)),
    close: () => run(async () => {
      await driver.close();
      const left = await driver.getAllWindowHandles();
      if (left.length) {
        await driver.switchTo().window(left[0]);
        session.current = left[0];
      }
    }),
    front: () => run(() => driver.switchTo().window(handle)),
    // The page's dialogs, looked for while a handler listens; one that no
    // handler answers is dismissed, as Playwright does.
    onDialog: (handler) => {
      dialogHandlers.push(handler);
      if (dialogHandlers.length > 1) return;
      (async () => {
        while (!session.closed) {
          const text = await run(() => driver.switchTo().alert().getText()).catch(() => null);
          if (text !== null && !session.closed) {
            let answer = null;
            const answered = (accept) => {
              answer ||= run(() => (accept ? driver.switchTo().alert().accept() : driver.switchTo().alert().dismiss()));
              return answer;
            };
            const dialog = { message: () => text, type: () => 'confirm', defaultValue: () => '',
                             accept: () => answered(true), dismiss: () => answered(false) };
            for (const listener of dialogHandlers) listener(dialog);
            await (answer || answered(false)).catch(() => {});
          }
          await pause(30);
        }
      })();
    },
    // The element's own screenshot is offset in WebKitGTK: the window's,
    // with the element's place in it.
    elementPng: async (selector) => {
      const crop = await evaluate(callSource((s) => {
        const box = document.querySelector(s).getBoundingClientRect();
        const ratio = window.devicePixelRatio || 1;
        return { x: box.x * ratio, y: box.y * ratio, width: box.width * ratio, height: box.height * ratio };
      }, selector));
      return { png: Buffer.from(await run(() => driver.takeScreenshot()), 'base64'), crop };
    },
  };
}

// --- the screen as shown --------------------------------------------------

// RGB bytes and size of a PNG (netpbm's pngtopnm, as for the native shots).
export function decodePng(png) {
  const ppm = execFileSync('pngtopnm', [], { input: png, maxBuffer: 1 << 28 });
  let at = 0;
  const fields = [];
  while (fields.length < 4) {
    while (/\s/.test(String.fromCharCode(ppm[at]))) at++;
    const start = at;
    while (!/\s/.test(String.fromCharCode(ppm[at]))) at++;
    fields.push(ppm.subarray(start, at).toString());
  }
  return { width: Number(fields[1]), height: Number(fields[2]), rgb: ppm.subarray(at + 1) };
}

// The page's screen as the engine shows it, read back at the centre of each
// of its 320 x 200 pixels; each colour taken as the nearest of `palette`
// (the screen's own colours: scaling smooths their edges).
export async function shownScreen(page, palette) {
  let png, crop;
  if (engineName === 'chromium') {
    png = await page.locator('#screen').screenshot();
    crop = null;
  } else {
    ({ png, crop } = await page.elementPng('#screen'));
  }
  const image = decodePng(png);
  const area = crop || { x: 0, y: 0, width: image.width, height: image.height };
  const out = Buffer.alloc(320 * 200 * 3);
  for (let y = 0; y < 200; y++) {
    for (let x = 0; x < 320; x++) {
      const px = Math.floor(area.x + (x + 0.5) * area.width / 320);
      const py = Math.floor(area.y + (y + 0.5) * area.height / 200);
      const at = (py * image.width + px) * 3;
      let best = palette[0];
      let bestDistance = Infinity;
      for (const colour of palette) {
        const d = (colour[0] - image.rgb[at]) ** 2 + (colour[1] - image.rgb[at + 1]) ** 2 + (colour[2] - image.rgb[at + 2]) ** 2;
        if (d < bestDistance) { bestDistance = d; best = colour; }
      }
      out.set(best, (y * 320 + x) * 3);
    }
  }
  return out;
}

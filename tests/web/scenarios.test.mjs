// Every key script of tests/scenarios gives in the browser the trace, line
// for line, and the screen at every wait, pixel for pixel, that the native
// headless run of the same script and seed gives.
import { describe, test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { join } from 'node:path';
import { launch, readScenario, root, runInBrowser, runNative, serveSite } from './support.mjs';

const dir = join(root, 'tests/scenarios');
let server, browser;
before(async () => { server = await serveSite(); browser = await launch(); });
after(async () => { await browser.close(); await server.close(); });

describe('scenarios in the browser', { concurrency: 4 }, () => {
  for (const name of readdirSync(dir).filter((n) => n.endsWith('.keys')).sort()) {
    test(`scenario ${name} runs the same in the browser`, async () => {
      const path = join(dir, name);
      const scenario = readScenario(path);
      const [native, web] = await Promise.all([runNative(scenario, path),
                                               runInBrowser(browser, server.url, scenario)]);
      assert.equal(web.code, native.code, `exit code; browser stderr: ${web.stderr}`);
      assert.deepEqual(web.trace, native.trace);
      assert.deepEqual([...web.shots].sort(), native.shots);
    });
  }
});

// The README's picture of the page (docs/screens/web.png): the main menu in
// a 1024 x 768 browser window, with the bar of touch keys shown.
//   node tests/web/screenshot.mjs   (after scripts/build-web)
import { join } from 'node:path';
import { launch, openCourse, root, serveSite, typeKeys } from './support.mjs';

const server = await serveSite();
const browser = await launch();
try {
  const { page } = await openCourse(browser, server.url, { context: { viewport: { width: 1024, height: 768 } } });
  await page.click('#toggle-keys');
  await typeKeys(page, ['x']);
  await page.screenshot({ path: join(root, 'docs/screens/web.png') });
} finally {
  await browser.close();
  await server.close();
}

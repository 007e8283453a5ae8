// First visit over a slow phone link: the time from asking for the page to the game's first frame
// (the loading screen gone), in headless Chromium with the network held to 1.6 Mbit/s down,
// 0.75 Mbit/s up and 150 ms of latency, no service worker (nothing stored yet), and the files sent
// compressed as a web host sends them.
// Run from web/ after the web build: node ../bench/web_slow_link.mjs [SITE]
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../web/test/server.mjs';
import { PHONE, launch } from '../web/test/game.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = await serve(process.argv[2] || join(here, '../build/web/site'), { gzip: true });
const browser = await launch();
try {
  const context = await browser.newContext({ ...PHONE, serviceWorkers: 'block' });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8,
  });
  const start = Date.now();
  await page.goto(`${site.url}/tiletube.html`);
  await page.waitForFunction(() => document.getElementById('overlay').classList.contains('hidden'), null,
    { timeout: 120000, polling: 50 });
  console.log(`first frame after ${((Date.now() - start) / 1000).toFixed(1)} s at 1.6 Mbit/s with 150 ms latency`);
} finally {
  await browser.close();
  await site.close();
}

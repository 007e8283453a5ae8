// Frame times of the web build in headless Chromium (its software WebGL), with the QA bot playing:
// the phone's canvas (390x844 page units at 3 pixels each) and a 540x960 page at 1 pixel each.
// Prints, per size, the time from navigation to the first stage spawned and to the first game
// frame after it, and the median, 99th percentile and longest interval between animation frames
// over the given seconds of play.
//   node bench/web_frames.mjs [site folder, default build/web/site] [seconds of play, default 20]
//       [more of the page's query, e.g. 'world-scale=1' to draw the world at the full canvas]
import { resolve } from 'node:path';
import { serve } from '../web/test/server.mjs';
import { launch, open, waitForLine, PHONE } from '../web/test/game.mjs';

const site = resolve(process.argv[2] || 'build/web/site');
const seconds = Number(process.argv[3] || 20);
const extra = process.argv[4] ? `&${process.argv[4]}` : '';
const SIZES = [
  { name: 'phone 390x844 at 3 (1170x2532 pixels)', context: PHONE },
  { name: '540x960 at 1', context: { viewport: { width: 540, height: 960 }, deviceScaleFactor: 1 } },
];

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
}

const server = await serve(site);
const browser = await launch();
try {
  for (const size of SIZES) {
    const context = await browser.newContext(size.context);
    const started = Date.now();
    const game = await open(context, server.url, `?dev=1&trace=console&seed=1&autoplay&prefs=:memory:${extra}`);
    const spawned = await waitForLine(game, (l) => l.e === 'stageSpawned', 120000);
    const spawnMs = spawned.wall - started;
    await waitForLine(game, (l) => l.e === 'stageStarted', 120000);
    // Animation-frame intervals, taken in the page while the bot plays.
    const intervals = await game.page.evaluate(async (ms) => {
      const out = [];
      let last = performance.now();
      const end = last + ms;
      await new Promise((done) => {
        const tick = (now) => {
          out.push(now - last);
          last = now;
          if (now < end) requestAnimationFrame(tick);
          else done();
        };
        requestAnimationFrame(tick);
      });
      return out.slice(1);
    }, seconds * 1000);
    const sorted = [...intervals].sort((a, b) => a - b);
    const median = percentile(sorted, 0.5);
    console.log(`${size.name}: first stage spawned ${spawnMs} ms after navigation; ` +
      `${intervals.length} frames in ${seconds} s of play: median ${median.toFixed(1)} ms ` +
      `(${(1000 / median).toFixed(1)} fps), 99th percentile ${percentile(sorted, 0.99).toFixed(1)} ms, ` +
      `longest ${sorted[sorted.length - 1].toFixed(1)} ms`);
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
}

// The web build on a phone: headless Chromium with a portrait touch screen at 3 pixels per unit.
// Run after the web build: `npm test` in web/ (SITE names another built site folder).
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync, readdirSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from './server.mjs';
import { PHONE, fingerDown, launch, open, tapAt, touchSession, waitForLine, windowOpened } from './game.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const SITE = process.env.SITE || join(here, '../../build/web/site');
const SHOTS = process.env.SHOTS || join(SITE, '../screenshots');
mkdirSync(SHOTS, { recursive: true });

// Where Play sits on the main menu of this screen, as fractions of the page (x right, y down).
const PLAY = [0.5, 0.75];
// The steering hint's "GOT IT": the panel (1000 units tall) is centred on the screen and the
// button's centre sits 390 units below the panel's; on this tall screen a unit is 1/1080 of the
// width, so that is 0.167 of the height.
const GOT_IT = [0.5, 0.667];
// A finger put down and slid a thumb's length right and a little up (0.15 screen heights across
// and 0.07 up) pushes the knob, which rests pointing straight down, to about 130 degrees round the
// tube: the right-hand side, where the first stage's one gap is.
const STEER_RIGHT = [[0.35, 0.7], [0.68, 0.63]];
// From there a finger put down again on the right and slid across to the left swings the knob over
// the bottom to about -130 degrees: the left-hand side.
const STEER_LEFT = [[0.85, 0.5], [0.2, 0.5]];

let site;
let browser;
before(async () => {
  site = await serve(SITE);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await site?.close();
});

const menuOpened = windowOpened('UI/MainMenuWindow');
const started = (l) => l.e === 'stageStarted';
const finished = (l) => l.e === 'stageFinished';
const logged = (text) => (l) => l.e === 'log' && l.text === text;
const windowClosed = (path) => (l) => l.e === 'window' && l.path === path && l.open === false;
const announced = (l) => l.e === 'announcement' && l.text === '+1';

// Taps Play and presses the steering hint away where it shows; `then` runs as soon as play goes on
// after the countdown that follows (the first ring comes about nine frames later), and the game is
// checked to run again.
// Returns the trace index from where the stage's own lines start.
async function startFirstStage(game, { hintShot, then } = {}) {
  const { page } = game;
  await touchSession(page);
  const tapped = game.trace.length;
  await tapAt(page, ...PLAY);
  await waitForLine(game, started, 20000, tapped);
  const hint = game.trace.indexOf(await waitForLine(game, windowOpened('PopUps/TutorialWindow'), 20000, tapped));
  assert.ok(game.trace.slice(hint).some((l) => l.e === 'timeScale' && l.value === 0), 'the hint freezes the game');
  // Its pop-up animation runs on unscaled time; the button takes a press once it is there.
  await page.waitForTimeout(700);
  if (hintShot) await page.screenshot({ path: join(SHOTS, hintShot) });
  await tapAt(page, ...GOT_IT);
  // Play goes on after the countdown that follows the card; the finger steers from then.
  await waitForLine(game, (l) => l.e === 'pause' && l.reason === 'countdown' && l.state === 'released', 10000, hint);
  const result = then ? await then() : undefined;
  await waitForLine(game, windowClosed('PopUps/TutorialWindow'), 10000, hint);
  await waitForLine(game, (l) => l.e === 'timeScale' && l.value === 1, 10000, hint);
  return { from: tapped, result };
}

// The finger that steers right, put down and slid; it stays down.
async function steerRight(page) {
  const finger = await fingerDown(page, STEER_RIGHT[0]);
  await finger.moveTo(STEER_RIGHT[1]);
  return finger;
}

describe('web build on a phone', () => {
  test('the whole download is under 6 MB compressed', () => {
    let total = 0;
    const sizes = {};
    for (const name of readdirSync(SITE)) {
      sizes[name] = gzipSync(readFileSync(join(SITE, name)), { level: 9 }).length;
      total += sizes[name];
    }
    console.log('compressed sizes (gzip -9, bytes):', JSON.stringify(sizes), 'total', total);
    assert.ok(total < 6 * 1024 * 1024, `download is ${total} bytes`);
  });

  test('menu, play, a win that a reload keeps, and sound after the first touch', async () => {
    const context = await browser.newContext(PHONE);
    const game = await open(context, site.url, '?trace=console');
    const { page } = game;
    await waitForLine(game, menuOpened);
    // The canvas fills the page at the device's pixel ratio, and the page owns every touch.
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      const menu = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
      c.dispatchEvent(menu);
      return { w: c.width, h: c.height, touch: getComputedStyle(document.body).touchAction,
        select: getComputedStyle(document.body).userSelect, menuBlocked: menu.defaultPrevented };
    });
    assert.deepEqual(canvas, { w: 1170, h: 2532, touch: 'none', select: 'none', menuBlocked: true });
    await page.waitForTimeout(500);
    await page.screenshot({ path: join(SHOTS, 'menu.png') });
    assert.equal(game.trace.find(logged('Sound started')), undefined, 'no sound before a touch');

    const tapped = game.trace.length;
    // The finger steers the ball through the gap and stays down until the stage ends.
    const { result: finger } = await startFirstStage(game, { hintShot: 'play-hint.png', then: () => steerRight(page) });
    await waitForLine(game, logged('Sound started'), 10000, tapped);
    // The page did not move under the finger.
    assert.deepEqual(await page.evaluate(() => [window.scrollX, window.scrollY, visualViewport.scale]), [0, 0, 1]);
    await page.waitForTimeout(500);
    await page.screenshot({ path: join(SHOTS, 'play.png') });

    // Frame time in this browser's software WebGL, measured over three seconds of play.
    const frameMs = await page.evaluate(() => new Promise((done) => {
      let frames = 0;
      const t0 = performance.now();
      const tick = () => (++frames, performance.now() - t0 < 3000 ? requestAnimationFrame(tick) : done((performance.now() - t0) / frames));
      requestAnimationFrame(tick);
    }));
    console.log(`frame time in headless Chromium (software WebGL, 1170x2532): ${frameMs.toFixed(1)} ms`);

    const result = await waitForLine(game, finished, 60000, tapped);
    await finger.lift();
    assert.equal(result.success, true);
    assert.ok(game.trace.some(announced), 'a ring was passed');
    await waitForLine(game, windowOpened('UI/StageFinishedWindow'), 20000, tapped);
    // No advert comes this early in a first session: the result shows once its window is in.
    await page.waitForTimeout(1200);
    await page.screenshot({ path: join(SHOTS, 'result-win.png') });
    const prefs = {};
    for (const l of game.trace) if (l.e === 'pref') prefs[l.key] = l.value;
    assert.equal(prefs.CurrentStage, 1);
    assert.ok(prefs.Gold_Amount > 0);

    // A reload (here a run that ends after a few frames and lists what it has) keeps both.
    const reloaded = await open(context, site.url, '?trace=console&frames=20');
    const exit = await waitForLine(reloaded, (l) => l.e === 'exit');
    assert.equal(exit.prefs.CurrentStage, prefs.CurrentStage);
    assert.equal(exit.prefs.Gold_Amount, prefs.Gold_Amount);
    const texts = exit.labels.map((l) => l.text);
    assert.ok(texts.includes(String(prefs.Gold_Amount)), `gold shown: ${texts}`);
    assert.ok(texts.includes('Level 2'), `stage shown: ${texts}`);
    await context.close();
  });

  test('a touch drag steers the ball round the tube', async () => {
    const context = await browser.newContext(PHONE);
    const game = await open(context, site.url, '?trace=console');
    await waitForLine(game, menuOpened);
    // Each ring passed shows its "+1" where the ball is: pushed right, the ball takes the gap on the
    // right-hand wall; pushed back over the bottom, it passes the next (open) ring on the left.
    const { from, result: first } = await startFirstStage(game, { then: () => steerRight(game.page) });
    // A ball that meets a wall ends the stage: that is a miss, not a wait.
    const nextRing = async (from) => {
      const line = await waitForLine(game, (l) => announced(l) || finished(l), 40000, from);
      assert.equal(line.e, 'announcement', 'the ball met a wall');
      return line;
    };
    const right = await nextRing(from);
    await first.lift();
    const finger = await fingerDown(game.page, STEER_LEFT[0]);
    await finger.moveTo(STEER_LEFT[1]);
    const left = await nextRing(game.trace.indexOf(right) + 1);
    await finger.lift();
    console.log(`ball at the rings passed (screen x): right ${right.x}, left ${left.x}`);
    assert.ok(right.x > 0.6, `ball on the right at ${right.x}`);
    assert.ok(left.x < 0.4, `ball on the left at ${left.x}`);
    await context.close();
  });

  test('a stage is lost: the first one with the ball left alone meets its wall', async () => {
    const context = await browser.newContext(PHONE);
    const game = await open(context, site.url, '?trace=console');
    const { page } = game;
    await waitForLine(game, menuOpened);
    const { from } = await startFirstStage(game);
    // The start slot is blocked: hands off, the ball rolls into the first ring's platforms.
    const result = await waitForLine(game, finished, 60000, from);
    assert.equal(result.success, false);
    const stage = game.trace.slice(from, game.trace.indexOf(result));
    assert.ok(stage.some((l) => l.e === 'ballKilled'), 'the ball died');
    assert.ok(!stage.some(announced), 'no ring was passed');
    await waitForLine(game, windowOpened('UI/StageFinishedWindow'), 20000, from);
    await page.waitForTimeout(1200);
    await page.screenshot({ path: join(SHOTS, 'result-loss.png') });
    // Nothing was won: the stage to play is still the first.
    const stored = game.trace.filter((l) => l.e === 'pref' && l.key === 'CurrentStage');
    assert.ok(stored.every((l) => l.value === 0), `CurrentStage written: ${JSON.stringify(stored)}`);
    await context.close();
  });

  test('a hidden tab stops the game time and the music, and both come back', async () => {
    const context = await browser.newContext(PHONE);
    const game = await open(context, site.url, '?trace=console');
    const { page } = game;
    await waitForLine(game, menuOpened);
    await tapAt(page, ...PLAY);
    await waitForLine(game, logged('Sound started'));
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    const soundState = () => page.evaluate(() => Object.values(AL.contexts).map((c) => c.audioCtx.state).join());
    await setHidden(true);
    const paused = await waitForLine(game, logged('Paused: the page is hidden'));
    await page.waitForTimeout(300);
    assert.equal(await soundState(), 'suspended');
    await page.waitForTimeout(1700);
    await setHidden(false);
    const resumed = await waitForLine(game, logged('Resumed: the page is shown'));
    // Two seconds hidden, and not one frame nor a moment of game time went by.
    assert.ok(resumed.wall - paused.wall >= 1900);
    assert.equal(resumed.f, paused.f);
    assert.equal(resumed.t, paused.t);
    await page.waitForTimeout(300);
    assert.equal(await soundState(), 'running');
    // The stage in play waits behind "Tap to go on" (test/pause.test.mjs); a tap lets it go on.
    await waitForLine(game, windowOpened('PopUps/TapToGoOnCard'), 10000);
    await tapAt(page, 0.5, 0.5);
    const next = await waitForLine(game, (l) => l.f > resumed.f, 20000);
    assert.ok(next.t - resumed.t < (next.wall - resumed.wall) / 1000 + 0.2, 'time goes on from where it stopped');
    await context.close();
  });

  test('the back gesture is the back key, and the page stays', async () => {
    const context = await browser.newContext(PHONE);
    const game = await open(context, site.url, '?trace=console');
    await waitForLine(game, menuOpened);
    const before = game.trace.length;
    await game.page.goBack();
    await waitForLine(game, windowOpened('PopUps/QuitGameWindow'), 10000, before);
    assert.match(game.page.url(), /tiletube\.html/);
    await context.close();
  });

  test('the query is the command line: the bot plays one stage and the run ends', async () => {
    const context = await browser.newContext(PHONE);
    const game = await open(context, site.url, '?trace=console&seed=7&autoplay&stages=1&prefs=:memory:');
    const result = await waitForLine(game, finished, 120000);
    assert.equal(result.success, true);
    const exit = await waitForLine(game, (l) => l.e === 'exit', 30000);
    assert.equal(exit.prefs.CurrentStage, 1);
    // prefs=:memory: kept nothing in the browser's storage.
    assert.equal(await game.page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('tiletube.')).length), 0);
    await context.close();
  });

  test('a second visit starts without the network', async () => {
    const context = await browser.newContext(PHONE);
    const game = await open(context, site.url, '?trace=console');
    await waitForLine(game, menuOpened);
    await game.page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      // Installed and holding every file once the worker controls the page.
      if (!navigator.serviceWorker.controller)
        await new Promise((ok) => navigator.serviceWorker.addEventListener('controllerchange', ok, { once: true }));
    });
    await game.page.close();
    await context.setOffline(true);
    const served = site.requests.length;
    const offline = await open(context, site.url, '?trace=console');
    await waitForLine(offline, menuOpened);
    assert.equal(site.requests.length, served, 'nothing was asked of the server');
    await context.close();
  });
});

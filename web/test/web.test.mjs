// The web build on a phone: headless Chromium with a portrait touch screen at 3 pixels per unit.
// Run after the web build: `npm test` in web/ (SITE names another built site folder).
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { gzipSync } from 'node:zlib';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from './server.mjs';
import { PHONE, decodePng, differingShare, fingerDown, launch, open, shownFailure, snapshot, tapAt, touchSession,
  waitForLine, windowOpened } from './game.mjs';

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
  const opened = await waitForLine(game, windowOpened('PopUps/TutorialWindow'), 20000, tapped);
  const hint = game.trace.indexOf(opened);
  // The hint stands time still in the frame it opens. A frame's lines reach the test as separate
  // console messages, a few milliseconds apart, so the freeze (traced after the window) is waited
  // for rather than looked up at once.
  const freeze = await waitForLine(game, (l) => l.e === 'timeScale' && l.value === 0, 5000, tapped);
  assert.equal(freeze.f, opened.f, 'the hint freezes the game in the frame it opens');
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
  test('the whole download is under 2.0 MB compressed', () => {
    let total = 0;
    const sizes = {};
    for (const name of readdirSync(SITE)) {
      sizes[name] = gzipSync(readFileSync(join(SITE, name)), { level: 9 }).length;
      total += sizes[name];
    }
    console.log('compressed sizes (gzip -9, bytes):', JSON.stringify(sizes), 'total', total);
    assert.ok(total < 2.0e6, `download is ${total} bytes`);
    // The pack holds what the game reads: the font cut down to its texts' characters (the game's
    // start checks every text against it, so a load that plays proves it whole), none of the
    // designers' scripts and tables.
    const packed = {};
    for (const m of readFileSync(join(SITE, 'tiletube.js'), 'utf8').matchAll(/"filename":"([^"]+)","start":(\d+),"end":(\d+)/g))
      packed[m[1]] = Number(m[3]) - Number(m[2]);
    assert.ok(packed['/data/fonts/DejaVuSans.ttf'] > 0, 'the font is packed');
    assert.ok(packed['/data/fonts/DejaVuSans.ttf'] < 100e3, `the packed font is ${packed['/data/fonts/DejaVuSans.ttf']} bytes`);
    assert.deepEqual(Object.keys(packed).filter((name) => /\.py$|\/stages\/(curve\.|tuning\.csv)/.test(name)), []);
  });

  test('menu, play, a win that a reload keeps, and sound after the first touch', async () => {
    const context = await browser.newContext(PHONE);
    // A separate set of settings, kept in the browser's storage like the player's own.
    const game = await open(context, site.url, '?dev=1&trace=console&prefs=win');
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
    const reloaded = await open(context, site.url, '?dev=1&trace=console&frames=20&prefs=win');
    const exit = await waitForLine(reloaded, (l) => l.e === 'exit');
    assert.equal(exit.prefs.CurrentStage, prefs.CurrentStage);
    assert.equal(exit.prefs.Gold_Amount, prefs.Gold_Amount);
    const texts = exit.labels.map((l) => l.text);
    assert.ok(texts.includes(String(prefs.Gold_Amount)), `gold shown: ${texts}`);
    assert.ok(texts.includes('Level 2'), `stage shown: ${texts}`);
    // A run that ends says so, and offers to play again.
    await reloaded.page.waitForFunction(() => document.getElementById('overlay').dataset.failure === 'ended');
    assert.deepEqual(await shownFailure(reloaded.page), { kind: 'ended', text: 'This run has ended.', button: 'Play again' });
    await context.close();
  });

  test('a touch drag steers the ball round the tube', async () => {
    const context = await browser.newContext(PHONE);
    const game = await open(context, site.url, '?dev=1&trace=console');
    await waitForLine(game, menuOpened);
    // Each ring passed shows its "+1" where the ball is: pushed right and held there, the ball rolls
    // round to the right-hand wall and takes the first stage's gaps there.
    const { from, result: finger } = await startFirstStage(game, { then: () => steerRight(game.page) });
    const result = await waitForLine(game, finished, 60000, from);
    await finger.lift();
    const passed = game.trace.slice(from, game.trace.indexOf(result)).filter(announced);
    console.log(`ball at the rings passed (screen x): ${passed.map((l) => l.x.toFixed(2)).join(', ')}`);
    assert.equal(result.success, true, 'the ball met a wall');
    assert.ok(passed.some((l) => l.x > 0.6), `ball on the right at a ring: ${passed.map((l) => l.x)}`);
    await context.close();
  });

  test('a stage is lost: the first one with the ball left alone meets its wall', async () => {
    const context = await browser.newContext(PHONE);
    const game = await open(context, site.url, '?dev=1&trace=console');
    const { page } = game;
    await waitForLine(game, menuOpened);
    const { from } = await startFirstStage(game);
    // Hands off, the ball rolls on in the start slot through the free run after the card and into
    // the platforms of the first ring that blocks it.
    const result = await waitForLine(game, finished, 60000, from);
    assert.equal(result.success, false);
    const stage = game.trace.slice(from, game.trace.indexOf(result));
    assert.ok(stage.some((l) => l.e === 'ballKilled'), 'the ball died');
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
    const game = await open(context, site.url, '?dev=1&trace=console');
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

  test('the back gesture is the back key; Leave goes back to the page before, or is not offered', async () => {
    const context = await browser.newContext(PHONE);
    // Opened from another page: the back gesture opens the quit window and the page stays; Leave
    // goes back to where the player came from.
    const page = await context.newPage();
    await page.goto(`${site.url}/manifest.webmanifest`);
    const game = await open(context, site.url, '?dev=1&trace=console', { page });
    await waitForLine(game, menuOpened);
    let before = game.trace.length;
    await page.goBack();
    await waitForLine(game, windowOpened('PopUps/QuitGameWindow'), 10000, before);
    assert.match(page.url(), /tiletube\.html/);
    const shown = await snapshot(game, 'quit');
    const leave = shown.labels.find((l) => l.path.endsWith('QuitGameButton/Label'));
    assert.ok(leave, `Leave shown: ${JSON.stringify(shown.labels.map((l) => l.path))}`);
    const [x, y, w, h] = leave.rect;
    const { width, height } = page.viewportSize();
    const scale = 1170 / width;
    await page.touchscreen.tap((x + w / 2) / scale, height - (y + h / 2) / scale);
    await page.waitForURL(/manifest\.webmanifest/, { timeout: 10000 });
    await page.close();

    // Opened on its own (a tab whose history starts with the game), there is nowhere to go back
    // to: the quit window offers only to stay.
    const alone = await open(context, site.url, '?dev=1&trace=console', { page: await context.newPage(), replace: true });
    assert.equal(await alone.page.evaluate(() => history.length), 1);
    await waitForLine(alone, menuOpened);
    before = alone.trace.length;
    await alone.page.evaluate(() => history.back());
    await waitForLine(alone, windowOpened('PopUps/QuitGameWindow'), 10000, before);
    const only = await snapshot(alone, 'quit-alone');
    const paths = only.labels.map((l) => l.path);
    assert.ok(!paths.some((p) => p.includes('QuitGameButton')), `no Leave: ${paths}`);
    assert.ok(paths.some((p) => p.includes('StayButton')), `Stay shown: ${paths}`);
    await context.close();
  });

  test('the query is the command line: the bot plays one stage and the run ends', async () => {
    const context = await browser.newContext(PHONE);
    const game = await open(context, site.url, '?dev=1&trace=console&seed=7&autoplay&stages=1');
    const result = await waitForLine(game, finished, 120000);
    assert.equal(result.success, true);
    const exit = await waitForLine(game, (l) => l.e === 'exit', 30000);
    assert.equal(exit.prefs.CurrentStage, 1);
    // A run that plays by itself keeps nothing in the browser's storage.
    assert.equal(await game.page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('tiletube.')).length), 0);
    await context.close();
  });

  test('a second visit starts without the network', async () => {
    // A server of its own: requests that other tests' pages leave behind do not count here.
    const host = await serve(SITE);
    const context = await browser.newContext(PHONE);
    const game = await open(context, host.url, '?dev=1&trace=console');
    await waitForLine(game, menuOpened);
    await game.page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      // Installed and holding every file once the worker controls the page.
      if (!navigator.serviceWorker.controller)
        await new Promise((ok) => navigator.serviceWorker.addEventListener('controllerchange', ok, { once: true }));
    });
    await game.page.close();
    await context.setOffline(true);
    const served = host.requests.length;
    const offline = await open(context, host.url, '?dev=1&trace=console');
    await waitForLine(offline, menuOpened);
    // Only the browser's own look for a newer service worker may go out (the browser sends it past
    // the emulated offline state; without a network it fails and the stored build plays).
    assert.deepEqual(host.requests.slice(served).filter((p) => p !== '/sw.js'), [], 'nothing else was asked of the server');
    await context.close();
    await host.close();
  });

  test("a portal's link plays: its parameters are ignored, its language taken, the console stays clean", async () => {
    const context = await browser.newContext(PHONE);
    // Exactly the link a player follows: no trace, so the page is read as the player sees it.
    const game = await open(context, site.url, '?utm_source=a&fbclid=b&lang=de');
    const { page } = game;
    await page.waitForFunction(() => document.getElementById('overlay').classList.contains('hidden'), null, { timeout: 60000 });
    assert.equal(await shownFailure(page), null);
    // The game chose its language from the link on this first start and stored it.
    await page.waitForFunction(() => localStorage.getItem('tiletube.prefs.LANG') === 's:de-de', null, { timeout: 20000 });
    await page.waitForTimeout(1000);
    await page.screenshot({ path: join(SHOTS, 'portal-link.png') });
    const errors = game.console.filter((m) => m.type === 'error');
    assert.deepEqual(errors, [], 'no console.error on a clean load');
    assert.ok(!game.console.some((m) => m.text.startsWith('[info]')), 'no info lines without a trace');
    await page.close();

    // With a trace, the ignored names are listed once; the menu is German.
    const traced = await open(context, site.url, '?dev=1&trace=console&utm_source=a&fbclid=b&utm_source=c');
    await waitForLine(traced, menuOpened);
    const ignored = traced.trace.filter((l) => l.e === 'log' && l.text.startsWith('Ignored page parameters'));
    assert.deepEqual(ignored.map((l) => l.text), ['Ignored page parameters: utm_source, fbclid']);
    const menu = await snapshot(traced, 'menu');
    assert.ok(menu.labels.some((l) => l.text === 'Spielen'), JSON.stringify(menu.labels.map((l) => l.text)));
    await context.close();
  });

  test("a link's settings never reach the player's own", async () => {
    const context = await browser.newContext(PHONE);
    const stored = (page) => page.evaluate(() => Object.fromEntries(Object.keys(localStorage)
      .filter((k) => k.startsWith('tiletube.prefs.')).map((k) => [k, localStorage.getItem(k)])));
    const first = await open(context, site.url, '');
    await first.page.waitForFunction(() => localStorage.getItem('tiletube.prefs.LANG') !== null, null, { timeout: 60000 });
    const own = await stored(first.page);
    await first.page.close();
    for (const query of ['?pref-int=Gold_Amount=999999&pref-int=CurrentStage=30',
      '?dev=1&trace=console&pref-int=Gold_Amount=999999&frames=30']) {
      const game = await open(context, site.url, query);
      if (query.includes('trace')) {
        // The developer's run has its value, in memory.
        const exit = await waitForLine(game, (l) => l.e === 'exit');
        assert.equal(exit.prefs.Gold_Amount, 999999);
      } else {
        await game.page.waitForFunction(() => document.getElementById('overlay').classList.contains('hidden'), null, { timeout: 60000 });
        await game.page.waitForTimeout(1000);
      }
      assert.deepEqual(await stored(game.page), own, query);
      await game.page.close();
    }
    await context.close();
  });

  test('a second build deployed over the first reaches the player, and the menu says so', async () => {
    // Two builds of the site that differ in their page; served as a static host would, with files
    // the browser may keep for an hour without asking.
    const dir = mkdtempSync(join(tmpdir(), 'tiletube-builds-'));
    const first = join(dir, 'first');
    const second = join(dir, 'second');
    cpSync(SITE, first, { recursive: true });
    cpSync(SITE, second, { recursive: true });
    const page2 = join(second, 'tiletube.html');
    writeFileSync(page2, readFileSync(page2, 'utf8').replace('<title>', '<meta name="build" content="second">\n<title>'));
    const worker = join(second, 'sw.js');
    writeFileSync(worker, readFileSync(worker, 'utf8').replace(/const CACHE = '([^']+)'/, "const CACHE = '$1-second'"));
    const host = await serve(first, { cacheControl: 'max-age=3600' });
    const context = await browser.newContext(PHONE);
    const build = (page) => page.evaluate(() => document.querySelector('meta[name=build]')?.content || 'first');
    try {
      const game = await open(context, host.url, '?dev=1&trace=console');
      await waitForLine(game, menuOpened);
      await game.page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller)
          await new Promise((ok) => navigator.serviceWorker.addEventListener('controllerchange', ok, { once: true }));
      });
      host.setRoot(second);
      // One reload: the stored first build plays, the second is stored beside it, and the menu says so.
      const from = game.trace.length;
      await game.page.reload();
      await waitForLine(game, menuOpened, 60000, from);
      assert.equal(await build(game.page), 'first');
      // Chromium holds a worker's update check until its own start has settled (up to a minute
      // after launch, when this test runs first), so the wait allows for that.
      await waitForLine(game, (l) => l.e === 'log' && l.text.startsWith('A new version is ready'), 90000, from);
      const menu = await snapshot(game, 'update');
      assert.ok(menu.labels.some((l) => l.text === 'A new version is ready: it starts next time'),
        JSON.stringify(menu.labels.map((l) => l.text)));
      await game.page.screenshot({ path: join(SHOTS, 'update-ready.png') });
      // By the time the menu says so: one cache, the second build's, holding its own page.
      const caches = await game.page.evaluate(async () => {
        const names = (await caches.keys()).filter((n) => n.startsWith('tiletube-'));
        const hit = names.length === 1 ? await (await caches.open(names[0])).match('tiletube.html') : undefined;
        return { names, second: !!hit && (await hit.text()).includes('content="second"') };
      });
      assert.equal(caches.names.length, 1, caches.names.join());
      assert.match(caches.names[0], /-second$/);
      assert.equal(caches.second, true, "the new cache holds the second build's page");
      // The next start is the second build, and it has nothing new to announce.
      const next = game.trace.length;
      await game.page.reload();
      await waitForLine(game, menuOpened, 60000, next);
      assert.equal(await build(game.page), 'second');
    } finally {
      await context.close();
      await host.close();
      rmSync(dir, { recursive: true, force: true });
    }
  });

  // The start fails in each way a player's phone meets; the page says so in the player's language,
  // and its button starts the game again once the cause is gone.
  const dataEntry = (name) => {
    const script = readFileSync(join(SITE, 'tiletube.js'), 'utf8');
    const at = script.indexOf(`"filename":"/data/${name}"`);
    const entry = /"start":(\d+),"end":(\d+)/.exec(script.slice(at));
    return { start: Number(entry[1]), end: Number(entry[2]) };
  };
  const failures = [
    { name: 'a dropped data download', kind: 'download', lang: 'en', text: 'The download was interrupted. Check the connection and try again.',
      fault: (host) => host.fault('/tiletube.data', 'drop') },
    { name: 'a corrupted data file', kind: 'data', lang: 'de', text: 'Die Dateien des Spiels konnten nicht gelesen werden.',
      fault: (host) => host.fault('/tiletube.data', (bytes) => {
        const copy = Buffer.from(bytes);
        const { start } = dataEntry('build.json');
        copy.write('{{{{', start, 'latin1');
        return copy;
      }) },
    { name: 'a missing WebAssembly file', kind: 'file', lang: 'fr', text: 'Une partie du jeu est introuvable sur le serveur.',
      fault: (host) => host.fault('/tiletube.wasm', 'missing') },
    { name: 'no WebGL2', kind: 'webgl', lang: 'es', retryCures: false,
      text: 'Este navegador no puede mostrar el juego: no tiene WebGL2. Prueba un Chrome, Safari o Firefox actual.',
      prepare: (context) => context.addInitScript(() => {
        const getContext = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
          return type === 'webgl2' ? null : getContext.call(this, type, ...rest);
        };
      }) },
  ];
  for (const failure of failures) {
    test(`a failed start shows a message with a retry: ${failure.name}`, async () => {
      const host = await serve(SITE);
      // No service worker: each load asks the server, as a first visit does.
      const context = await browser.newContext({ ...PHONE, serviceWorkers: 'block', locale: failure.lang });
      try {
        if (failure.prepare) await failure.prepare(context);
        if (failure.fault) failure.fault(host);
        const game = await open(context, host.url, '?dev=1&trace=console');
        game.page.on('pageerror', () => {});
        await game.page.waitForFunction(() => document.getElementById('overlay').classList.contains('failed'), null, { timeout: 60000 });
        const shown = await shownFailure(game.page);
        assert.equal(shown.kind, failure.kind);
        assert.equal(shown.text, failure.text);
        await game.page.screenshot({ path: join(SHOTS, `failure-${failure.kind}.png`) });
        if (failure.retryCures === false) return;
        game.errors.length = 0;
        const from = game.trace.length;
        await game.page.click('#retry');
        await waitForLine(game, menuOpened, 60000, from);
        assert.equal(await shownFailure(game.page), null);
      } finally {
        await context.close();
        await host.close();
      }
    });
  }

  test('a lost WebGL context comes back with the same picture', async () => {
    const context = await browser.newContext(PHONE);
    const game = await open(context, site.url, '?dev=1&trace=console');
    const { page } = game;
    await waitForLine(game, menuOpened);
    await page.waitForTimeout(1500);
    const shot = async () => decodePng(await page.screenshot());
    const before = await shot();
    const from = game.trace.length;
    await page.evaluate(() => {
      window.loseContext = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
      window.loseContext.loseContext();
    });
    await waitForLine(game, (l) => l.e === 'log' && l.text === 'WebGL context lost', 10000, from);
    await page.waitForTimeout(300);
    const lost = await shot();
    await page.evaluate(() => window.loseContext.restoreContext());
    await waitForLine(game, (l) => l.e === 'log' && l.text === 'WebGL context restored', 10000, from);
    await page.waitForTimeout(1500);
    const after = await shot();
    writeFileSync(join(SHOTS, 'context-restored.png'), await page.screenshot());
    // The comparison tells a lost picture from the game's: the lost one differs nearly everywhere.
    const lostShare = differingShare(before, lost);
    const restoredShare = differingShare(before, after);
    console.log(`pixels differing from the picture before the loss: lost ${(100 * lostShare).toFixed(1)} %, restored ${(100 * restoredShare).toFixed(2)} %`);
    assert.ok(lostShare > 0.5, `the lost canvas differs from the game's picture (${lostShare})`);
    assert.ok(restoredShare < 0.02, `restored picture differs in ${(100 * restoredShare).toFixed(2)} % of its pixels`);
    assert.deepEqual(game.errors, []);
    await context.close();
  });

  test("a notch and a home bar keep the HUD clear of them", async () => {
    const context = await browser.newContext(PHONE);
    const page = await context.newPage();
    const insets = { top: 47, bottom: 34 };
    await (await context.newCDPSession(page)).send('Emulation.setSafeAreaInsetsOverride', { insets });
    const game = await open(context, site.url, '?dev=1&trace=console', { page });
    await waitForLine(game, menuOpened);
    await page.waitForTimeout(800);
    await page.screenshot({ path: join(SHOTS, 'notch.png') });
    const shown = await snapshot(game, 'notch');
    const { height } = page.viewportSize();
    const topLimit = (height - insets.top) * 3;   // framebuffer pixels, origin bottom-left
    const bottomLimit = insets.bottom * 3;
    const hud = shown.objects.filter((o) => o.path.startsWith('UI/') || o.path.startsWith('QuorAdvertOverlay/'));
    assert.ok(hud.some((o) => o.path.includes('MainMenuGold')), 'the gold counter is shown');
    assert.ok(hud.some((o) => o.path.includes('SettingsOpenButton')), 'the settings button is shown');
    for (const o of hud) {
      const [, y, , h] = o.rect;
      assert.ok(y + h <= topLimit + 0.5 && y >= bottomLimit - 0.5, `${o.path} at ${o.rect} reaches into the insets`);
    }
    await context.close();
  });
  test('storage that refuses writes: the game plays on and says once that progress is not saved', async () => {
    const context = await browser.newContext(PHONE);
    // As a browser with its storage full or switched off for the site.
    await context.addInitScript(() => {
      Storage.prototype.setItem = function () { throw new DOMException('full', 'QuotaExceededError'); };
    });
    const game = await open(context, site.url, '?dev=1&trace=console');
    await waitForLine(game, menuOpened);
    const shown = await snapshot(game, 'storage');
    const notices = shown.labels.filter((l) => l.text === 'Progress is not being saved yet - retrying');
    assert.equal(notices.length, 1, JSON.stringify(shown.labels.map((l) => l.text)));
    await context.close();
  });
});

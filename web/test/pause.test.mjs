// A stage on a phone taken away mid-play: turned sideways, its tab hidden, its WebGL context lost.
// The stage stands while it is away, and when it is back it waits behind "Tap to go on"; the tap
// starts the countdown, after which play goes on. Run after the web build: `npm test` in web/.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from './server.mjs';
import { PHONE, launch, open, tapAt, touchSession, waitForLine, windowOpened } from './game.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const SITE = process.env.SITE || join(here, '../../build/web/site');
const SHOTS = process.env.SHOTS || join(SITE, '../screenshots');
mkdirSync(SHOTS, { recursive: true });

// Where Play sits on the main menu of this screen, as fractions of the page (x right, y down).
const PLAY = [0.5, 0.75];
// Stage 6: no tutorial step or feature window over its start, and a few seconds of rolling before
// its first ring, which it meets if nobody steers.
const QUERY = '?dev=1&trace=console&prefs=:memory:&pref-int=CurrentStage%3D5';
const CARD = 'PopUps/TapToGoOnCard';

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

const pause = (reason, state) => (l) => l.e === 'pause' && l.reason === reason && l.state === state;
const finished = (l) => l.e === 'stageFinished';

// Opens the game on the plain stage and starts it; returns the game once the stage is in play.
async function playing() {
  const context = await browser.newContext(PHONE);
  const game = await open(context, site.url, QUERY);
  await waitForLine(game, windowOpened('UI/MainMenuWindow'));
  await touchSession(game.page);
  const from = game.trace.length;
  await tapAt(game.page, ...PLAY);
  await waitForLine(game, (l) => l.e === 'stageStarted', 20000, from);
  return { context, game };
}

// The game is away from `from` on: it pauses for `reason`, and once back it waits behind the card
// without the stage being decided; a tap on the card runs the countdown, then play goes on.
async function expectHeldThenGoOn(game, reason, from, comeBack, shot) {
  await waitForLine(game, pause(reason, 'held'), 10000, from);
  await game.page.waitForTimeout(1500);
  await comeBack();
  const back = game.trace.indexOf(await waitForLine(game, pause(reason, 'released'), 10000, from));
  await waitForLine(game, pause('tapToGoOn', 'held'), 10000, back - 1);
  await waitForLine(game, windowOpened(CARD), 10000, from);
  // Left alone behind the card, nothing moves on.
  await game.page.waitForTimeout(1500);
  assert.ok(!game.trace.slice(from).some(finished), `the stage ended while ${reason}`);
  assert.ok(!game.trace.slice(from).some((l) => l.e === 'ballKilled'), `the ball died while ${reason}`);
  assert.ok(!game.trace.slice(back).some((l) => l.e === 'timeScale' && l.value > 0), 'play went on by itself');
  if (shot) await game.page.screenshot({ path: join(SHOTS, shot) });
  const tapped = game.trace.length;
  await tapAt(game.page, 0.5, 0.5);
  await waitForLine(game, pause('tapToGoOn', 'released'), 10000, tapped);
  await waitForLine(game, pause('countdown', 'released'), 10000, tapped);
  await waitForLine(game, (l) => l.e === 'timeScale' && l.value === 1, 10000, tapped);
}

describe('a stage on a phone taken away mid-play', () => {
  test('turned sideways and back upright', async () => {
    const { context, game } = await playing();
    const { page } = game;
    const from = game.trace.length;
    await page.setViewportSize({ width: 844, height: 390 });
    const notice = await page.evaluate(() => getComputedStyle(document.getElementById('rotate')).display);
    assert.notEqual(notice, 'none', 'the page asks to turn the phone upright');
    await expectHeldThenGoOn(game, 'sideways', from, () => page.setViewportSize({ width: 390, height: 844 }),
      'pause-card.png');
    await context.close();
  });

  test('its tab hidden and shown again', async () => {
    const { context, game } = await playing();
    const { page } = game;
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    const from = game.trace.length;
    await setHidden(true);
    await waitForLine(game, (l) => l.e === 'log' && l.text === 'Paused: the page is hidden', 10000, from);
    await page.waitForTimeout(1000);
    // No frame runs while hidden: the game learns it was away on the first frame back.
    await setHidden(false);
    await expectHeldThenGoOn(game, 'pageHidden', from, async () => {}, null);
    await context.close();
  });

  test('its WebGL context lost and given back', async () => {
    const { context, game } = await playing();
    const { page } = game;
    const from = game.trace.length;
    await page.evaluate(() => {
      const gl = document.getElementById('canvas').getContext('webgl2');
      window.tiletubeLoseContext = gl.getExtension('WEBGL_lose_context');
      window.tiletubeLoseContext.loseContext();
    });
    await expectHeldThenGoOn(game, 'contextLost', from,
      () => page.evaluate(() => window.tiletubeLoseContext.restoreContext()), null);
    await context.close();
  });
});

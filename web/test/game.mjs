// Drives the web build in headless Chromium with a phone's screen and touch, and reads the game's
// trace from the browser console (one JSON line per message, as the desktop trace file).
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';

// Debian's chromium on PATH, or the one CHROMIUM names; never a browser download.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

export async function launch() {
  return chromium.launch({
    executablePath: chromiumPath(),
    // No connections of the browser's own: this machine's network is closed.
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--disable-quic'],
  });
}

// A portrait phone: 390x844 page units at 3 pixels each, touch only.
export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Opens the game with a query; the returned object collects trace lines as they arrive.
export async function open(context, baseUrl, query) {
  const page = await context.newPage();
  const game = { page, trace: [], errors: [] };
  page.on('console', (message) => {
    const text = message.text();
    if (!text.startsWith('{"f":')) return;
    const line = JSON.parse(text);
    line.wall = Date.now();
    game.trace.push(line);
  });
  page.on('pageerror', (error) => game.errors.push(error.message));
  await page.goto(`${baseUrl}/tiletube.html${query}`);
  return game;
}

// Waits until a trace line matches, and returns it.
export async function waitForLine(game, match, timeoutMs = 60000, from = 0) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const hit = game.trace.slice(from).find(match);
    if (hit) return hit;
    if (game.errors.length) throw new Error('page error: ' + game.errors.join('; '));
    if (Date.now() > deadline) {
      const tail = game.trace.slice(-8).map((l) => JSON.stringify(l)).join('\n');
      throw new Error(`no matching trace line within ${timeoutMs} ms; last lines:\n${tail}`);
    }
    await new Promise((ok) => setTimeout(ok, 50));
  }
}

export const windowOpened = (path) => (l) => l.e === 'window' && l.path === path && l.open === true;

// A touch at a point given as fractions of the page (x right, y down).
export async function tapAt(page, fx, fy) {
  const { width, height } = page.viewportSize();
  await page.touchscreen.tap(width * fx, height * fy);
}

// The page's touch events go through one DevTools session per page, opened ahead of the first
// touch: opening it takes a few frames, which a finger steering through a gap does not have.
const sessions = new WeakMap();
export async function touchSession(page) {
  if (!sessions.has(page)) sessions.set(page, await page.context().newCDPSession(page));
  return sessions.get(page);
}

// One finger put down at a point (fractions of the page); it stays down, can slide to other points,
// and is lifted. Each event waits for the page to take it, which takes a frame of software WebGL
// (a fifth of a second here): a quick slide is a couple of steps.
export async function fingerDown(page, at) {
  const { width, height } = page.viewportSize();
  const session = await touchSession(page);
  const point = ([fx, fy]) => ({ x: width * fx, y: height * fy, id: 1 });
  let where = at;
  await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point(at)] });
  return {
    async moveTo(to, steps = 2) {
      const from = where;
      for (let i = 1; i <= steps; i++) {
        const t = i / steps;
        await session.send('Input.dispatchTouchEvent', {
          type: 'touchMove', touchPoints: [point([from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t])] });
      }
      where = to;
    },
    async lift() {
      await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    },
  };
}

// Drives the web build in headless Chromium with a phone's screen and touch, and reads the game's
// trace from the browser console (one JSON line per message, as the desktop trace file).
import { execFileSync } from 'node:child_process';
import { inflateSync } from 'node:zlib';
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

// Opens the game with a query; the returned object collects trace lines as they arrive, and every
// console message ({ type, text }) besides.
// With replace, the game takes the place of the page's current entry in its history.
export async function open(context, baseUrl, query, { page = null, replace = false } = {}) {
  page = page || await context.newPage();
  const game = { page, trace: [], errors: [], console: [] };
  page.on('console', (message) => {
    const text = message.text();
    game.console.push({ type: message.type(), text });
    if (!text.startsWith('{"f":')) return;
    const line = JSON.parse(text);
    line.wall = Date.now();
    game.trace.push(line);
  });
  page.on('pageerror', (error) => game.errors.push(error.message));
  const url = `${baseUrl}/tiletube.html${query}`;
  if (replace) {
    await Promise.all([page.waitForURL(url), page.evaluate((u) => { setTimeout(() => location.replace(u), 0); }, url)]);
  } else {
    await page.goto(url);
  }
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

// A snapshot trace line (labels a player can see, with their rectangles) of the next frame, asked
// for from the page's console.
export async function snapshot(game, name) {
  const from = game.trace.length;
  await game.page.evaluate((n) => Module.tiletubeSnapshot(n), name);
  return waitForLine(game, (l) => l.e === 'snapshot' && l.name === name, 20000, from);
}

// The failure the page shows, or null while it shows none.
export function shownFailure(page) {
  return page.evaluate(() => {
    const overlay = document.getElementById('overlay');
    if (!overlay.classList.contains('failed') || overlay.classList.contains('hidden')) return null;
    return { kind: overlay.dataset.failure, text: document.getElementById('status').textContent,
      button: document.getElementById('retry').textContent };
  });
}

// An 8-bit RGB or RGBA PNG (what Chromium's screenshots are) as { width, height, channels, pixels }.
export function decodePng(buffer) {
  let at = 8;
  let width = 0, height = 0, channels = 0;
  const idat = [];
  while (at < buffer.length) {
    const length = buffer.readUInt32BE(at);
    const type = buffer.toString('latin1', at + 4, at + 8);
    const body = buffer.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error('only 8-bit, non-interlaced PNGs');
      channels = { 2: 3, 6: 4 }[body[9]];
      if (!channels) throw new Error('only RGB and RGBA PNGs');
    } else if (type === 'IDAT') {
      idat.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      let v = line[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[y * stride + x] = v & 255;
    }
  }
  return { width, height, channels, pixels };
}

// Share of pixels (0..1) whose colour differs by more than tolerance in a channel.
export function differingShare(a, b, tolerance = 24) {
  if (a.width !== b.width || a.height !== b.height) return 1;
  let differing = 0;
  for (let i = 0, n = a.width * a.height; i < n; i++) {
    for (let k = 0; k < 3; k++) {
      if (Math.abs(a.pixels[i * a.channels + k] - b.pixels[i * b.channels + k]) > tolerance) {
        differing++;
        break;
      }
    }
  }
  return differing / (a.width * a.height);
}

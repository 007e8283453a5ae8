// A static server for the built site on a loopback port, for the browser test.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { gzipSync } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
};

// Serves root on 127.0.0.1 at a free port; resolves to { url, close, requests, ... } where requests
// lists the paths asked for (the offline test reads it). Faults for the failure tests: fault(path,
// how) spoils the next answer for path: 'drop' sends half the file and cuts the connection,
// 'missing' answers 404, and a function gets the file's bytes and returns what to send instead.
// setRoot deploys another build; cacheControl is the header every answer carries; with gzip, files
// other than pictures go compressed to a browser that accepts it, as a web host sends them.
export async function serve(root, { cacheControl = 'no-cache', gzip = false } = {}) {
  const requests = [];
  const faults = new Map();
  let base = root;
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = normalize(join(base, path === '/' ? '/tiletube.html' : path));
    requests.push(path);
    if (!file.startsWith(normalize(base))) { res.writeHead(403).end(); return; }
    const fault = faults.get(path);
    faults.delete(path);
    if (fault === 'missing') { res.writeHead(404).end(); return; }
    let body;
    try {
      body = await readFile(file);
    } catch {
      res.writeHead(404).end();
      return;
    }
    if (typeof fault === 'function') body = fault(body);
    const headers = { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream', 'Cache-Control': cacheControl };
    if (gzip && extname(file) !== '.png' && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      body = gzipSync(body, { level: 9 });
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    res.writeHead(200, headers);
    if (fault === 'drop') {
      res.write(body.subarray(0, body.length >> 1));
      setTimeout(() => res.destroy(), 50);
      return;
    }
    res.end(body);
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}`, requests,
    fault: (path, how) => faults.set(path, how),
    setRoot: (dir) => { base = dir; },
    close: () => new Promise((ok) => { server.closeAllConnections?.(); server.close(ok); }),
  };
}

// Keeps the game on the device: the first visit stores every file of the build, and later visits
// start from the stored copy, with or without a network. Each build has its own cache (the build
// stamps its id below). When a new build is deployed, the browser finds this file changed and
// installs it beside the running game: it asks the server for each file again instead of taking
// the browser's HTTP cache at its word (that may still hold the old build's files; an unchanged
// file costs a short "not modified" answer), takes over, deletes the old caches and then tells the
// open pages, which say that a new version is ready. The running game keeps what it has loaded; the
// new build starts the next time the page opens.
'use strict';
const CACHE = 'tiletube-@BUILD_ID@';
const FILES = [
  'tiletube.html', 'tiletube.js', 'tiletube.wasm', 'tiletube.data',
  'manifest.webmanifest', 'icon-192.png', 'icon-512.png',
];

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'no-cache' }))))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('tiletube-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim())
      .then(() => self.clients.matchAll({ type: 'window' }))
      .then((pages) => pages.forEach((page) => page.postMessage('tiletube-build-stored'))));
});

// The stored copy first (the query, which carries the link's parameters, does not pick the file);
// anything not stored comes from the network. Only looks: opening the cache here would make it
// again after a newer worker deleted it.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches.match(event.request, { ignoreSearch: true, cacheName: CACHE })
      .then((hit) => hit || fetch(event.request)));
});

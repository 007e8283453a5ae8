// Keeps the game on the device: the first visit stores every file of the build, and later visits
// start from the stored copy, with or without a network. A new build has a new cache name (the
// build stamps it below), replaces the old copy on install and deletes it on activation.
'use strict';
const CACHE = 'tiletube-@BUILD_ID@';
const FILES = [
  'tiletube.html', 'tiletube.js', 'tiletube.wasm', 'tiletube.data',
  'manifest.webmanifest', 'icon-192.png', 'icon-512.png',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('tiletube-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The stored copy first (the query, which carries the game's options, does not pick the file);
// anything not stored comes from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((hit) => hit || fetch(event.request)));
});

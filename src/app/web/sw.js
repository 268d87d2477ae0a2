// The page's service worker: the game's files kept in a cache named after the build, so the game starts
// and plays with no network at all, and a new build served replaces them (and drops the old cache).
// scripts/web_offline.py fills in the build's version and its files.
"use strict";

const PREFIX = "zenvi-puzzles-";
const CACHE = PREFIX + "{{VERSION}}";
const FILES = {{FILES}};
const PAGE = "index.html";

self.addEventListener("install", (event) => {
  // "no-cache": each file checked with the server, so a new version's cache never takes a stale copy from the
  // HTTP cache, while a file the page has just loaded is not downloaded a second time.
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "no-cache" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith(PREFIX) && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The game's own files come from the cache (the page at any address of its folder, whatever it asks in its
// query); anything else goes to the network as it would without a worker.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const file = url.pathname.slice(scope.pathname.length) || PAGE;
  if (request.mode !== "navigate" && !FILES.includes(file)) return;
  const wanted = request.mode === "navigate" ? PAGE : file;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(wanted))
    .then((kept) => kept || fetch(request)));
});

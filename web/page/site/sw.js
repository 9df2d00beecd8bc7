// The site's service worker: it keeps the page's few files, so that the
// page installs and opens offline. The cache's name changes with the files
// (assemble.cmake puts their hash in), so a new build replaces the old one.
const cacheName = "stardate-@STARDATE_SITE_HASH@";
const files = ["./", "index.html", "stardate.css", "stardate-wasm.js", "stardate.js", "manifest.webmanifest", "icon.svg"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});
self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});
// The kept copy first: the files change only with a new build, which
// brings a new worker.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true })
    .then((kept) => kept || fetch(event.request)));
});

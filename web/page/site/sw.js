// The site's service worker: it keeps one release of the page's files, so
// that the page installs and opens offline. site_release.cmake writes in
// the release's id and each file's SHA-256, so a new release is a new
// worker, which the browser installs beside the running one; it waits
// there until the visitor takes it (the page's Reload) or closes the page.
const release = "@STARDATE_RELEASE@";
const files = {@STARDATE_RELEASE_FILES@
};
const cacheName = `stardate-${release}`;

const hex = (bytes) => [...new Uint8Array(bytes)].map((b) => b.toString(16).padStart(2, "0")).join("");
// Each file only as this release has it. First the copy the page has just
// loaded, which the HTTP cache holds (taken without asking the server), so
// that a first visit fetches each file once; should that copy not be this
// release's (the last release's, kept for a year; a proxy's old copy), the
// server's own, past the HTTP cache. A file still not of this release (a
// deploy half done) fails the install before anything is kept, and the
// browser tries again on a later visit. Paths of the same bytes ("./" and
// index.html) share one fetch.
const ofRelease = async (path, cache) => {
  const response = await fetch(new Request(path, { cache }));
  if (!response.ok) return null;
  const hash = hex(await crypto.subtle.digest("SHA-256", await response.clone().arrayBuffer()));
  return hash === files[path] ? response : null;
};
const fetchOfRelease = async (path) => {
  const response = (await ofRelease(path, "force-cache").catch(() => null)) || (await ofRelease(path, "reload"));
  if (response === null) throw new Error(`${path} is not the file of release ${release}`);
  return response;
};
self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const paths = Object.keys(files);
    const first = new Map();
    for (const path of paths) if (!first.has(files[path])) first.set(files[path], path);
    const fetched = new Map(await Promise.all([...first.values()].map(async (path) => [path, await fetchOfRelease(path)])));
    const cache = await caches.open(cacheName);
    await Promise.all(paths.map((path) => cache.put(path, fetched.get(first.get(files[path])).clone())));
  })());
});
// The visitor takes this release through the page's Reload, which asks
// the worker to take over; the page reloads once this worker controls it.
self.addEventListener("message", (event) => {
  if (event.data === "take over") self.skipWaiting();
});
self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});
// This release's copy first, from its own cache only: a page of one
// release never gets a file of the next, which may be installed beside it.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(event.request)));
});

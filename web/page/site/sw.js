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
// Each file from the server, never from the HTTP cache (which may hold the
// last release's for a year), and only as this release has it: a file of
// another release (a deploy half done, a proxy's old copy) fails the
// install before anything is kept, and the browser tries again on a
// later visit.
const fetchOfRelease = async (path) => {
  const response = await fetch(new Request(path, { cache: "reload" }));
  if (!response.ok) throw new Error(`${path}: HTTP ${response.status}`);
  const hash = hex(await crypto.subtle.digest("SHA-256", await response.clone().arrayBuffer()));
  if (hash !== files[path]) throw new Error(`${path} is not the file of release ${release}`);
  return [path, response];
};
self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const fetched = await Promise.all(Object.keys(files).map(fetchOfRelease));
    const cache = await caches.open(cacheName);
    await Promise.all(fetched.map(([path, response]) => cache.put(path, response)));
  })());
});
// Taken by the visitor: the page reloads once this worker controls it.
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

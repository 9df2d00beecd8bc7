// The site's side of its service worker (sw.js): it registers the worker
// and, when a new release has been installed beside the one this page
// runs, says so with a Reload button rather than changing the files under
// the visitor; the new release takes over only on that Reload.
(function () {
  "use strict";
  if (!("serviceWorker" in navigator)) return;
  const workers = navigator.serviceWorker;
  let taken = false;
  const offer = (waiting) => {
    if (document.getElementById("release-notice")) return;
    const notice = document.createElement("div");
    notice.id = "release-notice";
    notice.className = "release-notice";
    notice.setAttribute("role", "status");
    const words = document.createElement("p");
    words.textContent = "A new version is ready.";
    const reload = document.createElement("button");
    reload.type = "button";
    reload.textContent = "Reload";
    reload.addEventListener("click", () => {
      taken = true;
      reload.disabled = true;
      waiting.postMessage("take over");
    });
    notice.append(words, reload);
    document.querySelector("header").prepend(notice);
  };
  const whenInstalled = (worker) => {
    if (worker.state === "installed") offer(worker);
    else worker.addEventListener("statechange", () => { if (worker.state === "installed") offer(worker); });
  };
  workers.addEventListener("controllerchange", () => { if (taken) location.reload(); });
  // A page no worker runs yet has no release to leave: the first worker
  // takes it over at once.
  const watch = (registration) => {
    if (!workers.controller) return;
    if (registration.waiting) offer(registration.waiting);
    if (registration.installing) whenInstalled(registration.installing);
    registration.addEventListener("updatefound", () => whenInstalled(registration.installing));
  };
  // Once the page has loaded, so that its first result waits on no install.
  window.addEventListener("load", () => { workers.register("sw.js").then(watch).catch(() => {}); });
})();

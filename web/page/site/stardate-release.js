// The site's side of its service worker (sw.js): it registers the worker
// and, when a new release has been installed beside the one this page
// runs, says so with a Reload button rather than changing the files under
// the visitor; the new release takes over only on that Reload.
(function () {
  "use strict";
  if (!("serviceWorker" in navigator)) return;
  const workers = navigator.serviceWorker;
  let taken = false;
  // The notice lies over the page's bottom edge, where it moves nothing and
  // is seen wherever the visitor has scrolled; the page gains room below
  // its end and keeps a focused field above the notice (has-notice), so
  // that it covers nothing for good. It is put in empty and then filled,
  // so that a screen reader announces it.
  const offer = (waiting) => {
    if (document.getElementById("release-notice")) return;
    const notice = document.createElement("div");
    notice.id = "release-notice";
    notice.className = "release-notice";
    notice.setAttribute("role", "status");
    document.body.append(notice);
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
    setTimeout(() => {
      notice.append(words, reload);
      document.documentElement.style.setProperty("--notice-height", `${notice.offsetHeight}px`);
      document.documentElement.classList.add("has-notice");
    }, 50);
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

#!/usr/bin/python3
"""Tests the site's releases in a real headless Chromium, as a returning visitor gets them.

The site is served on 127.0.0.1 as an ordinary host serves it: every file
with a Cache-Control of a year, release 1's with a Last-Modified 30 days
back, and the WebAssembly as application/wasm. A visitor opens release 1 twice; then
release 2 is put in its place at the same address, once with only
index.html changed and once with only the engine (stardate.wasm), each
seen by a visitor of its own. Half deployed (release 2's worker among
release 1's files), it is refused and nothing changes; deployed, the
next load still runs release 1 and reads "A new version is ready"
(axe-clean, light and dark), and so does the one after; the notice's
Reload brings release 2; then again with the server gone. Every load
is held to one release: its index.html (the release id and the title),
the engine it compiled (a custom section the test writes into release
2's), the worker's caches and a result converted. The manifest's id,
colours and icons (PNGs of their stated sizes) are checked too.

    /usr/bin/python3 web/page/site_test.py build/web/site web/page/site_release.cmake \\
        web/page/site/sw.js axe.min.js [OUT]

With OUT, a screenshot of the notice at 360 px for each release 2 goes there.

Debian's chromium, chromium-driver, python3-selenium and cmake; CHROMIUM
and CHROMEDRIVER choose others.
"""
import functools
import hashlib
import http.server
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time

from selenium.webdriver.common.by import By

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page_driver import (LAYOUT_SHIFT_MAX, SHIFT_SIZES, Page, axe_violations, free_port, layout_shift,  # noqa: E402
                         set_theme, set_viewport, start_browser)

SERVER_LIFETIME_S = 600  # the server stops by itself after this, whatever happens to the test
OLD = time.time() - 30 * 24 * 3600
RESULT = "-327,277.44"  # the page opens on 4-11-1996, hour 13
NOTICE = "A new version is ready."
ENGINE_MARK = "stardate-test-release"


def fail(message):
    print(f"site test: {message}", file=sys.stderr)
    sys.exit(1)


class Handler(http.server.SimpleHTTPRequestHandler):
    """Files as a host serves them for long caching: a year, dated 30 days back."""

    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json"}

    def end_headers(self):
        self.send_header("Cache-Control", "public, max-age=31536000")
        super().end_headers()

    def log_message(self, *args):
        self.server.requests.append(self.path)


class Server:
    """The site's folder on 127.0.0.1:port, started and stopped at will, on the same port."""

    def __init__(self, folder, port):
        self.folder, self.port, self.httpd = folder, port, None
        self.requests = []

    def start(self):
        handler = functools.partial(Handler, directory=self.folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", self.port), handler)
        self.httpd.requests = self.requests
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()
        timer = threading.Timer(SERVER_LIFETIME_S, self.stop)
        timer.daemon = True
        timer.start()

    def stop(self):
        if self.httpd is not None:
            self.httpd.shutdown()
            self.httpd.server_close()
            self.httpd = None


def deploy(release, served, date):
    """Puts a release's files at the address, all dated `date` (as the server's Last-Modified)."""
    shutil.rmtree(served, ignore_errors=True)
    shutil.copytree(release, served)
    for name in os.listdir(served):
        os.utime(os.path.join(served, name), (date, date))


def release_of(folder):
    with open(os.path.join(folder, "index.html"), encoding="utf-8") as f:
        page = f.read()
    start = page.index('<meta name="stardate-release" content="') + 39
    return page[start:page.index('"', start)]


def wasm_with_mark(wasm, mark):
    """The WebAssembly with a custom section `ENGINE_MARK` holding `mark`: the same engine, other bytes."""
    def leb(n):
        out = b""
        while True:
            byte, n = n & 0x7F, n >> 7
            out += bytes([byte | (0x80 if n else 0)])
            if not n:
                return out
    name = ENGINE_MARK.encode()
    body = leb(len(name)) + name + mark.encode()
    return wasm + b"\x00" + leb(len(body)) + body


def changed_page(folder):
    path = os.path.join(folder, "index.html")
    with open(path, encoding="utf-8") as f:
        page = f.read()
    title = "<title>Star dates: TEMVO and KALUP</title>"
    if title not in page:
        fail(f"cannot change the page: no {title} in it")
    with open(path, "w", encoding="utf-8") as f:
        f.write(page.replace(title, title.replace("KALUP", "KALUP, release 2")))


def changed_engine(folder):
    path = os.path.join(folder, "stardate.wasm")
    with open(path, "rb") as f:
        wasm = f.read()
    with open(path, "wb") as f:
        f.write(wasm_with_mark(wasm, "release 2"))


def make_release(site, change, folder, release_script, worker):
    shutil.copytree(site, folder)
    change(folder)
    run = subprocess.run(["cmake", f"-DSITE={folder}", f"-DWORKER={worker}", "-P", release_script],
                         capture_output=True, text=True, check=False)
    if run.returncode != 0:
        fail(f"site_release.cmake failed: {run.stderr}")


def what_ran(page):
    """What the loaded page runs: its release id, title, engine mark, result, notice, caches."""
    return page.driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const notice = document.getElementById('release-notice');
        Promise.all([stardateWasm, caches.keys()]).then(([module, names]) => done({
            release: document.querySelector('meta[name=stardate-release]').content,
            title: document.title,
            engine: WebAssembly.Module.customSections(module, arguments[0])
                .map((b) => new TextDecoder().decode(b)).join() || 'as built',
            result: document.getElementById('temvo-result').textContent,
            notice: notice ? notice.textContent : null,
            controlled: !!navigator.serviceWorker.controller,
            caches: names.sort() }), (e) => done({ error: String(e) }));""", ENGINE_MARK)


def cached_release(page, cache_name):
    """The release id of the index.html and the SHA-256 of the stardate.wasm in a cache."""
    return page.driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        caches.open(arguments[0]).then(async (cache) => {
            const page = await (await cache.match('index.html')).text();
            const wasm = await (await cache.match('stardate.wasm')).arrayBuffer();
            const hash = [...new Uint8Array(await crypto.subtle.digest('SHA-256', wasm))]
                .map((b) => b.toString(16).padStart(2, '0')).join('');
            done([/stardate-release" content="([0-9a-f]*)"/.exec(page)[1], hash]);
        }).catch((e) => done(String(e)));""", cache_name)


def load(page, url, until=None):
    page.driver.get(url)
    wait_for(page, lambda: page.js("return !!window.stardatePage") and (until is None or until()))
    return what_ran(page)


def wait_for(page, condition, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        try:
            if condition():
                return True
        except Exception:  # a page between documents
            pass
        time.sleep(0.1)
    return False


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def check_release_reaches(what, site, work, release_script, worker, change, axe_source, shots, failures):
    """Release 1 visited twice, release 2 deployed with `change`: the notice, Reload, offline."""
    one, two = os.path.join(work, "one"), os.path.join(work, "two")
    shutil.copytree(site, one)
    make_release(site, change, two, release_script, worker)
    releases = {release_of(one): "release 1", release_of(two): "release 2"}
    if len(releases) != 2:
        fail(f"{what}: release 2 has the id of release 1")
    served = os.path.join(work, "served")
    deploy(one, served, OLD)
    server = Server(served, free_port())
    server.start()
    url = f"http://127.0.0.1:{server.port}/"
    user_data = tempfile.mkdtemp(prefix="stardate-site-")
    page = Page(start_browser(user_data), url)
    check = lambda good, message: good or failures.append(f"{what}: {message}")  # noqa: E731
    seen = {}  # each release's page, title and engine, from its first load
    loads = []

    def record(name, state, release):
        loads.append((name, state))
        if "error" in state:
            check(False, f"{name}: {state['error']}")
            return
        check(state["release"] == release, f"{name}: runs {releases.get(state['release'], state['release'])}, "
              f"not {releases[release]}")
        ran = (state["title"], state["engine"])
        check(seen.setdefault(state["release"], ran) == ran,
              f"{name}: release {state['release']} ran {ran}, before {seen[state['release']]}: a mix")
        check(state["result"] == RESULT, f"{name}: shows {state['result']!r}, not {RESULT!r}")

    try:
        first = load(page, url)
        record("load 1", first, release_of(one))
        # A first visit fetches each file once: the worker takes what the page
        # has just loaded, and index.html once for "./" and its own name.
        installed = wait_for(page, lambda: page.js("return !!navigator.serviceWorker.controller"))
        counts = {path: server.requests.count(path) for path in set(server.requests)}
        wanted = {"/" if name == "index.html" else f"/{name}" for name in os.listdir(one)}
        check(installed and set(counts) == wanted and all(n == 1 for n in counts.values()),
              f"the first visit fetched {counts}, not each of {sorted(wanted)} once")
        # The first worker takes the page over without reloading it.
        page.js("window.stillTheFirstLoad = true")
        claimed = wait_for(page, lambda: page.js("return !!navigator.serviceWorker.controller"))
        time.sleep(0.5)
        check(claimed and page.js("return window.stillTheFirstLoad === true"),
              f"the first worker took the page over: {claimed}, and it reloaded the page")
        ready = page.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            navigator.serviceWorker.ready.then((r) => done(r.active.state), (e) => done(String(e)));""")
        check(ready in ("activating", "activated"), f"the worker of release 1 is {ready}")
        second = load(page, url)
        record("load 2", second, release_of(one))
        check(second.get("controlled"), "load 2 is not run by the worker")
        check(second.get("notice") is None, f"load 2 shows the notice {second.get('notice')!r}")

        # A deploy half done: release 2's worker beside release 1's other
        # files. Its install fails on them and keeps nothing; the visitor
        # stays on release 1 and is told of nothing.
        shutil.copy(os.path.join(two, "sw.js"), served)
        del server.requests[:]
        half = load(page, url)
        record("load 3, half deployed", half, release_of(one))
        # The files release 2 changed, which the browser's copies are not.
        changed = {"/" if name == "index.html" else f"/{name}" for name in os.listdir(two)
                   if name != "sw.js" and sha256(os.path.join(one, name)) != sha256(os.path.join(two, name))}
        tried = wait_for(page, lambda: changed <= set(server.requests))
        check(tried, f"release 2's worker did not try to install: the server saw {server.requests}")
        time.sleep(1)
        after = what_ran(page)
        check(after.get("notice") is None and after.get("caches") == [f"stardate-{release_of(one)}"],
              f"half deployed, the page shows notice {after.get('notice')!r} and caches {after.get('caches')}")

        deploy(two, served, time.time())
        del server.requests[:]
        third = load(page, url)
        record("load 4, deployed", third, release_of(one))
        noticed = wait_for(page, lambda: page.js(
            "const n = document.getElementById('release-notice'); return !!n && n.checkVisibility()"))
        check(noticed, f"load 4 shows no notice of release 2: {what_ran(page)}; the server saw {server.requests}")
        # The new worker took the files release 2 changed from the server,
        # past the HTTP cache's copies of release 1, and no other.
        fetched = {path for path in server.requests if path != "/sw.js"}
        check(fetched == changed, f"release 2's worker fetched {sorted(fetched)} from the server, not {sorted(changed)}")
        if noticed:
            state = what_ran(page)
            check(state["notice"] == NOTICE + "Reload", f"the notice reads {state['notice']!r}")
            check(state["release"] == release_of(one), "the page changed release before Reload")
            check(state["caches"] == sorted(f"stardate-{r}" for r in releases),
                  f"with release 2 waiting, the caches are {state['caches']}")
            kept = cached_release(page, f"stardate-{release_of(two)}")
            want = [release_of(two), sha256(os.path.join(two, "stardate.wasm"))]
            check(kept == want, f"release 2's cache holds {kept}, not {want}")
            for theme in ("light", "dark"):
                set_theme(page, theme)
                violations = axe_violations(page, axe_source)
                check(violations == [], f"axe with the notice, {theme}: {violations}")
            set_theme(page, "light")
            # Loaded again, the page stays on release 1 while the visitor has not chosen.
            again = load(page, url, until=lambda: page.js(
                "const n = document.getElementById('release-notice'); return !!n && n.textContent !== ''"))
            record("load 5, before Reload", again, release_of(one))
            check(again.get("notice") == NOTICE + "Reload", f"load 5 shows the notice {again.get('notice')!r}")
            for width, height in SHIFT_SIZES:
                set_viewport(page, width, height)
                check_notice_place(page, f"{width} x {height}", check)
                if shots:
                    page.driver.save_screenshot(os.path.join(shots, f"site-notice-{width}-{change.__name__}.png"))
                page.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
            reload = page.driver.find_elements(By.CSS_SELECTOR, "#release-notice button")
            check(len(reload) == 1, "load 5 has no Reload button")
            if reload:
                reload[0].click()
            # The page reloads itself; the test does not navigate.
            wait_for(page, lambda: page.js("return !!window.stardatePage && document.querySelector("
                                           "'meta[name=stardate-release]').content") == release_of(two))
            fourth = what_ran(page)
            record("load 6, the Reload", fourth, release_of(two))
            check(fourth.get("notice") is None, f"after Reload the notice is {fourth.get('notice')!r}")
            check(fourth.get("caches") == [f"stardate-{release_of(two)}"],
                  f"after Reload the caches are {fourth.get('caches')}")
        record("load 7", load(page, url), release_of(two))
        server.stop()
        record("load 8, the server gone", load(page, url), release_of(two))
        record("load 9, the server gone", load(page, url), release_of(two))
        # The two releases differ where the change was made, and nowhere else.
        if len(seen) == 2:
            differs = [i for i in range(2) if seen[release_of(one)][i] != seen[release_of(two)][i]]
            check(differs == [0 if change is changed_page else 1],
                  f"the releases ran {seen}: release 2 is not the change made")
    finally:
        server.stop()
        page.driver.quit()
        shutil.rmtree(user_data, ignore_errors=True)
    return loads


def check_notice_place(page, size, check):
    """The notice of a new release, loaded at this size: it moved nothing, is in view wherever the page is
    scrolled, is announced politely, and leaves a focused field and the page's end clear of it."""
    load(page, page.url, until=lambda: page.js(
        "const n = document.getElementById('release-notice'); return !!n && n.checkVisibility()"))
    words = page.js("return document.getElementById('release-notice').textContent")
    check(words == NOTICE + "Reload", f"at {size} the notice reads {words!r}")
    time.sleep(0.5)
    shift = layout_shift(page)
    print(f"the load with the notice at {size}: layout shift {shift['sum']:.4f} ({shift['all']:.4f} with the "
          f"first half second's; budget {LAYOUT_SHIFT_MAX})")
    check(shift["all"] <= LAYOUT_SHIFT_MAX, f"at {size} the notice shifted the page by {shift}")
    role = page.js("return document.getElementById('release-notice').getAttribute('role')")
    check(role == "status", f"at {size} the notice's role is {role!r}, not status")
    seen = []
    for scroll in ("0", "document.documentElement.scrollHeight / 2", "document.documentElement.scrollHeight"):
        seen.append(page.js(f"""
            window.scrollTo(0, {scroll});
            const box = document.getElementById('release-notice').getBoundingClientRect();
            const end = document.querySelector('footer').lastElementChild.getBoundingClientRect();
            return [box.top >= 0 && box.bottom <= innerHeight,
                    {scroll} === document.documentElement.scrollHeight ? end.bottom <= box.top : true];"""))
    check(seen == [[True, True]] * 3, f"at {size}, scrolled to the top, middle and end, the notice is in view "
          f"and clear of the page's end: {seen}")
    # A field just under the notice, focused from the keyboard, comes up above it.
    covered = page.js("""
        const field = document.getElementById('star-date');
        const notice = document.getElementById('release-notice').getBoundingClientRect();
        window.scrollBy(0, field.getBoundingClientRect().top - notice.top + 4);
        field.blur();
        return field;""")
    page.driver.execute_script("arguments[0].focus()", covered)
    clear = page.js("""
        const field = document.getElementById('star-date').getBoundingClientRect();
        return field.bottom <= document.getElementById('release-notice').getBoundingClientRect().top;""")
    check(clear, f"at {size} a field focused under the notice stays under it")
    page.js("window.scrollTo(0, 0); document.activeElement.blur()")


def check_manifest(site, failures):
    """The manifest's id and colours, and its PNG icons of the sizes they say."""
    with open(os.path.join(site, "manifest.webmanifest"), encoding="utf-8") as f:
        manifest = json.load(f)
    for key in ("id", "background_color", "theme_color"):
        if not manifest.get(key) or "@" in manifest[key]:
            failures.append(f"the manifest's {key} is {manifest.get(key)!r}")
    pngs = {}
    for icon in manifest.get("icons", []):
        if icon["type"] != "image/png":
            continue
        with open(os.path.join(site, icon["src"]), "rb") as f:
            head = f.read(24)
        size = struct.unpack(">II", head[16:24]) if head[:8] == b"\x89PNG\r\n\x1a\n" else None
        if size is None or f"{size[0]}x{size[1]}" != icon["sizes"]:
            failures.append(f"{icon['src']} is {size}, not {icon['sizes']}")
        pngs[(icon["sizes"], icon.get("purpose", "any"))] = icon["src"]
    for want in [("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")]:
        if want not in pngs:
            failures.append(f"the manifest has no PNG icon of {want[0]} for {want[1]}: {manifest['icons']}")
    return manifest


def main():
    if len(sys.argv) not in (5, 6):
        fail("usage: site_test.py site-folder site_release.cmake sw.js axe.min.js [screenshot-folder]")
    site, release_script, worker, axe_file = (os.path.abspath(a) for a in sys.argv[1:5])
    shots = os.path.abspath(sys.argv[5]) if len(sys.argv) == 6 else None
    if shots:
        os.makedirs(shots, exist_ok=True)
    if shutil.which("cmake") is None:
        fail("cannot check: no cmake on PATH")
    with open(axe_file, encoding="utf-8") as f:
        axe_source = f.read()
    failures = []
    manifest = check_manifest(site, failures)
    results = {}
    for what, change in [("a new index.html", changed_page), ("a new engine", changed_engine)]:
        work = tempfile.mkdtemp(prefix="stardate-release-")
        try:
            results[what] = check_release_reaches(what, site, work, release_script, worker, change,
                                                  axe_source, shots, failures)
        finally:
            shutil.rmtree(work, ignore_errors=True)
    for what, loads in results.items():
        print(f"release 2 with {what}:")
        for name, state in loads:
            print(f"  {name}: release {state.get('release')}, engine {state.get('engine')}, "
                  f"notice {state.get('notice')!r}, caches {len(state.get('caches', []))}")
    sizes = {name: os.path.getsize(os.path.join(site, name)) for name in sorted(os.listdir(site))}
    print("site files: " + ", ".join(f"{name} {size}" for name, size in sizes.items()))
    print(f"manifest: id {manifest.get('id')!r}, colours {manifest.get('background_color')} and "
          f"{manifest.get('theme_color')}, {len(manifest.get('icons', []))} icons")
    if failures:
        fail("\n".join(failures))
    print("site test: release 2 (a new page, a new engine) reaches the visitor through the notice and "
          "Reload, offline after, one release in every load")


if __name__ == "__main__":
    main()

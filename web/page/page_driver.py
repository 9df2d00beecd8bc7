"""Runs the page in a real headless Chromium, for its tests and its benchmark.

The browser (Debian's chromium, chromium-driver and python3-selenium;
CHROMIUM and CHROMEDRIVER choose others), the page in it (`Page`, which
collects what its checks find wrong), the site served on 127.0.0.1
(`SiteServer`), and what the tests measure on a page: its requests,
axe-core's violations, its controls and its layout shift.
browser_test.py, site_test.py and page_bench.py use it.
"""
import http.server
import json
import os
import shutil
import socket
import sys
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

def fail(message):
    print(f"browser test: {message}", file=sys.stderr)
    sys.exit(1)


def start_browser(user_data):
    options = webdriver.ChromeOptions()
    options.binary_location = os.environ.get("CHROMIUM") or shutil.which("chromium") or ""
    if not options.binary_location:
        fail("cannot check: no chromium on PATH (apt-get install chromium), nor CHROMIUM set")
    for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--window-size=1280,1000", f"--user-data-dir={user_data}"):
        options.add_argument(flag)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium will not start as root without it
    options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
    driver_path = os.environ.get("CHROMEDRIVER") or shutil.which("chromedriver")
    if not driver_path:
        fail("cannot check: no chromedriver on PATH (apt-get install chromium-driver)")
    return webdriver.Chrome(service=Service(driver_path), options=options)


class Page:
    """The page in the browser, and what the checks found wrong."""

    def __init__(self, driver, url):
        self.driver = driver
        self.url = url
        self.failures = []
        self.wait = WebDriverWait(driver, 20)

    def check(self, good, message):
        if not good:
            self.failures.append(message)

    def verify(self):
        """Fails with every check found wrong since the last call, each on a line, and starts afresh."""
        failures, self.failures = self.failures, []
        if failures:
            raise AssertionError("\n".join(failures))

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def forget(self):
        """What the page keeps cleared, once what it was about to keep (a conversion's, a moment after it
        is shown) has been: a clear before that would be undone on a loaded machine."""
        self.driver.execute_async_script("const done = arguments[0]; "
                                         "setTimeout(() => { localStorage.clear(); done(); })")

    def text(self, element_id):
        return self.js("return document.getElementById(arguments[0]).textContent", element_id)

    def open(self, fragment=""):
        self.driver.get("about:blank")
        self.driver.get(self.url + fragment)
        self.wait.until(lambda d: d.execute_script("return !!window.stardatePage"))

    def fill(self, field, text, submit=False):
        element = self.driver.find_element(By.ID, field)
        element.send_keys(Keys.CONTROL, "a")
        element.send_keys(Keys.DELETE)
        if len(text) > 1000:  # typing 100 KB takes minutes
            self.js("arguments[0].value = arguments[1]", element, text)
            if submit:
                self.js("arguments[0].form.requestSubmit()", element)
            return
        element.send_keys(text + (Keys.ENTER if submit else ""))

    def fault(self):
        """The field marked invalid, whether it is focused and describedby the result."""
        return self.js("""
            const marked = [...document.querySelectorAll('[aria-invalid="true"]')];
            return marked.map((e) => [e.id, document.activeElement === e,
                                      e.getAttribute('aria-describedby')]);""")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def requests_of(page, url):
    """Every request the page at `url` made, from the browser's log since the last call."""
    requests = []
    for entry in page.driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message.get("method") == "Network.requestWillBeSent" and \
                message["params"].get("documentURL", "").startswith(url):
            requests.append(message["params"]["request"]["url"])
    return requests


def set_theme(page, theme):
    page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
        "features": [{"name": "prefers-color-scheme", "value": theme}]})


def set_viewport(page, width, height):
    """A viewport of exactly this size, as a phone's or a desktop's."""
    page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 700})


def axe_violations(page, axe_source):
    """axe-core's violations on the page as it is now."""
    page.js(axe_source)
    return page.driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        axe.run(document, { resultTypes: ['violations'] }).then(
            (r) => done(r.violations.map((v) => ({ id: v.id, impact: v.impact,
                nodes: v.nodes.map((n) => n.target.join(' ') + ': ' + n.failureSummary) }))),
            (e) => done([{ id: 'axe failed', impact: String(e), nodes: [] }]));""")


# The layout shift the page may cause, at a phone's and a desktop's size
# (Chromium calls under 0.1 good).
LAYOUT_SHIFT_MAX = 0.02


SHIFT_SIZES = [(360, 740), (1280, 800)]


class SiteServer:
    """The site's folder on 127.0.0.1, in threads, stopped by itself after `lifetime` seconds.

    `gate`, while clear, holds stardate.wasm back; `wasm_type` is the type it is served as."""

    def __init__(self, folder, lifetime=300):
        self.gate = threading.Event()
        self.gate.set()
        self.wasm_type = "application/wasm"
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=folder, **kwargs)

            def guess_type(self, path):
                return server.wasm_type if str(path).endswith(".wasm") else super().guess_type(path)

            def do_GET(self):
                if self.path.split("?")[0].endswith(".wasm"):
                    server.gate.wait(60)
                super().do_GET()

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()
        timer = threading.Timer(lifetime, self.stop)
        timer.daemon = True
        timer.start()

    def stop(self):
        if self.httpd is not None:
            self.gate.set()
            self.httpd.shutdown()
            self.httpd.server_close()
            self.httpd = None


def fresh_browser(width, height):
    """A browser with nothing kept from an earlier visit, at this size, and its profile to remove."""
    user_data = tempfile.mkdtemp(prefix="stardate-fresh-")
    driver = start_browser(user_data)
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 700})
    return driver, user_data


def layout_shift(page):
    """The page's cumulative layout shift so far (the layout-instability API's buffered entries, without
    those after recent input), and what moved in each shift. `all` counts those too: Chromium takes the
    first half second of a page, when no visitor has yet done anything, for recent input, and a test
    that gives no input holds the page to every shift."""
    found = page.driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        if (!PerformanceObserver.supportedEntryTypes.includes('layout-shift')) { done(null); return; }
        const entries = [];
        const observer = new PerformanceObserver((list) => entries.push(...list.getEntries()));
        observer.observe({ type: 'layout-shift', buffered: true });
        setTimeout(() => {
            entries.push(...observer.takeRecords());
            observer.disconnect();
            const counted = entries.filter((e) => !e.hadRecentInput);
            done({ sum: counted.reduce((sum, e) => sum + e.value, 0),
                   all: entries.reduce((sum, e) => sum + e.value, 0),
                   moved: entries.map((e) => e.value.toFixed(4) + ': ' + e.sources.map((s) =>
                       `${s.node ? s.node.id || s.node.nodeName : '?'} ${Math.round(s.previousRect.y)}` +
                       `->${Math.round(s.currentRect.y)}`).join(', ')) });
        }, 200);""")
    if found is None:
        fail("cannot check the layout shift: this browser has no layout-instability API")
    return found


def controls_of(page):
    """Every visible field and button, with where it lies and whether it is disabled."""
    return page.js("""
        return [...document.querySelectorAll('input, button, select, textarea')]
            .filter((e) => e.checkVisibility({ visibilityProperty: true }) && !e.closest('#release-notice')).map((e) => {
                const box = e.getBoundingClientRect();
                return [e.id || e.textContent, [box.x, box.y, box.width, box.height].map(Math.round),
                        e.matches(':disabled')];
            });""")

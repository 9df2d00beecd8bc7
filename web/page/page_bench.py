#!/usr/bin/python3
"""Measures the page's times in a real headless Chromium, each printed beside a page of one script measured in the same run.

The first result of stardate.html, the median of several loads: from
navigation and from the page's first script, at full speed and with the
CPU 4 times slower; beside it, when a page of one script (a data: URL)
runs its script, the browser's own start of a document, so that what the
page adds is the difference; the first paint of each (the page's shows
its first results when its engine was ready before it); and one
conversion through the form. A time
says as much of the machine's load as of the page, so this only prints
them; with --check, on a quiet machine, it fails when one is over its
budget.

    /usr/bin/python3 web/page/page_bench.py [--check] build/web/stardate.html

Debian's chromium, chromium-driver and python3-selenium; CHROMIUM and
CHROMEDRIVER choose others.
"""
import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page_driver import Page, start_browser  # noqa: E402

LOADS = 10
BUDGET_MS = {"throttled first result": 100, "throttled first result beyond one script": 60,
             "form conversion": 1.0}


def fail(message):
    print(f"page bench: {message}", file=sys.stderr)
    sys.exit(1)


# The time of the first paint with something in it, once it has come.
FIRST_PAINT = """const done = arguments[arguments.length - 1];
    new PerformanceObserver((list, observer) => {
        const paint = list.getEntriesByName('first-contentful-paint')[0];
        if (paint) { observer.disconnect(); done(paint.startTime); }
    }).observe({ type: 'paint', buffered: true });"""


def median_first_result(page, loads):
    """The median time from navigation to the first result, from the page's first script, and to its first
    paint (which shows the first results when the engine was ready first)."""
    times, own, paints = [], [], []
    for _ in range(loads):
        page.open()
        stamps = page.js("const d = document.documentElement.dataset; return [d.startMs, d.firstResultMs]")
        if None in stamps:
            fail(f"cannot time: the page noted {stamps} for its first script and first result")
        start, first = (float(t) for t in stamps)
        times.append(first)
        own.append(first - start)
        paints.append(page.driver.execute_async_script(FIRST_PAINT))
    return statistics.median(times), statistics.median(own), statistics.median(paints)


def median_blank_start(page, loads):
    """The browser's own start of a document: the median time a page of one script takes to run it, and to
    paint its line."""
    times, paints = [], []
    for _ in range(loads):
        page.driver.get("about:blank")
        page.driver.get("data:text/html,<p>Star dates</p><script>document.title = performance.now()</script>")
        times.append(float(page.driver.title))
        paints.append(page.driver.execute_async_script(FIRST_PAINT))
    return statistics.median(times), statistics.median(paints)


def form_conversion_ms(page):
    return page.js("""
        const form = document.getElementById('temvo-form');
        const date = document.getElementById('date');
        const start = performance.now();
        for (let i = 0; i < 200; i++) { date.value = `4-${1 + i % 28}-1996`; form.requestSubmit(); }
        return (performance.now() - start) / 200;""")


def main():
    args = sys.argv[1:]
    hold = args[:1] == ["--check"]
    args = args[1:] if hold else args
    if len(args) != 1:
        fail("usage: page_bench.py [--check] stardate.html")
    user_data = tempfile.mkdtemp(prefix="stardate-bench-")
    driver = start_browser(user_data)
    page = Page(driver, "file://" + os.path.abspath(args[0]))
    try:
        page.open()
        plain, plain_own, plain_paint = median_first_result(page, LOADS)
        blank, blank_paint = median_blank_start(page, LOADS)
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
        throttled, throttled_own, throttled_paint = median_first_result(page, LOADS)
        throttled_blank, throttled_blank_paint = median_blank_start(page, LOADS)
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})
        page.open()
        form_ms = form_conversion_ms(page)
        form_check = page.text("temvo-output")
    finally:
        driver.quit()
        shutil.rmtree(user_data, ignore_errors=True)
    if "Star date = " not in form_check:
        fail(f"cannot time the form: its last conversion printed {form_check!r}")

    # The page answers for the time from its first script, and for what it
    # adds to a visitor's wait beyond what a page of one script takes in the
    # same run; what comes before its first script is the browser's own
    # start of a document, which on a slow machine alone can pass a budget.
    measured = {"throttled first result": throttled_own,
                "throttled first result beyond one script": throttled - throttled_blank,
                "form conversion": form_ms}
    print(f"first result, median of {LOADS} loads: {plain:.1f} ms from navigation ({plain_own:.1f} ms from the "
          f"page's first script), a page of one script {blank:.1f} ms, so {plain - blank:.1f} ms beyond it")
    print(f"with the CPU 4x slower: {throttled:.1f} ms from navigation ({throttled_own:.1f} ms from the page's "
          f"first script; budget {BUDGET_MS['throttled first result']}), a page of one script "
          f"{throttled_blank:.1f} ms, so {throttled - throttled_blank:.1f} ms beyond it (budget "
          f"{BUDGET_MS['throttled first result beyond one script']})")
    print(f"first paint: {plain_paint:.1f} ms from navigation, a page of one line and one script "
          f"{blank_paint:.1f} ms; with the CPU 4x slower {throttled_paint:.1f} ms, beside {throttled_blank_paint:.1f} ms")
    print(f"one conversion through the form: {form_ms * 1000:.0f} us (budget {BUDGET_MS['form conversion']} ms)")
    over = [f"{name} {value:.2f} ms, over {BUDGET_MS[name]}" for name, value in measured.items()
            if value > BUDGET_MS[name]]
    if over and hold:
        fail("; ".join(over))
    for line in over:
        print(f"over budget, held only with --check on a quiet machine: {line}")


if __name__ == "__main__":
    main()

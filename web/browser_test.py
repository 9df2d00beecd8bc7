#!/usr/bin/python3
"""stardate.html in a real headless Chromium, as a user's browser runs it.

Opens the page from disk, fills each part from the keyboard and compares
every result and output block with the native programs for a table of
cases; checks that no request left the page and that the "now" part shows
the star date of the browser's clock (the zone set with TZ); takes
screenshots at 360 and 1280 px, light and dark; and measures the page's
size, the time from load to its first result and the time of one
conversion through the module (measurements, not timed tests).

    /usr/bin/python3 web/browser_test.py build/web/stardate.html build/programs OUT

Debian's chromium, chromium-driver and python3-selenium; CHROMIUM and
CHROMEDRIVER choose others.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

ZONE = "Pacific/Kiritimati"  # 14 hours east of UTC: the date differs from UTC's most of the day

TEMVO_CASES = [
    ("4-11-1996", "13"), ("4/11/1996", "13"), ("12-31-9999", "23"), ("1-1-1583", "0"),
    ("2-31-1900", "0"), ("1-1-0079", "5"), ("12-31-99", "23"), ("1-1-2323", "0"),
    ("4", "11"), ("", ""), ("13-1-1996", "5"), ("1-32-1996", "5"), ("1-1-1582", "5"),
    ("1-1-1996", "24"), ("18446744073709551620-11-1996", "13"), ("p", ""),
]
KALUP_CASES = [
    "41153.7", "0", "-0.5", "-1e-14", "-1000", "4.1153e4", "0.57", "-327,277.44", "41,153.70",
    "13.6986301369863", "2.7397", "2.7397260273972597", "0.11415525114155249", "-1066.875",
    "30444999.99", "30445000", "-35091000", "1e64", "41153,7", "abc", "", "1 ",
]


def fail(message):
    print(f"browser test: {message}", file=sys.stderr)
    sys.exit(1)


def native(folder, program, args, zone=None):
    env = dict(os.environ)
    if zone:
        env["TZ"] = zone
    run = subprocess.run([os.path.join(folder, program), *args], capture_output=True, text=True,
                         env=env, stdin=subprocess.DEVNULL, check=False)
    return run.stdout, run.returncode


def line_after(output, prefix):
    for line in output.split("\n"):
        if line.startswith(prefix):
            return line[len(prefix):]
    return None


def expected_result(output, status, found):
    """What the page shows large: the result of a good run, else the error line."""
    if status == 0 and found is not None:
        return found
    error = line_after(output, "ERROR: ")
    return "ERROR: " + error if error is not None else f"Status {status}"


def sentence_of(output):
    sentence = line_after(output, "Star date ")
    if sentence is None or " is " not in sentence:
        return None
    return sentence[sentence.rindex(" is ") + 4:]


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
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    driver_path = os.environ.get("CHROMEDRIVER") or shutil.which("chromedriver")
    if not driver_path:
        fail("cannot check: no chromedriver on PATH (apt-get install chromium-driver)")
    return webdriver.Chrome(service=Service(driver_path), options=options)


def text_of(driver, element_id):
    return driver.execute_script(f"return document.getElementById('{element_id}').textContent")


def main():
    if len(sys.argv) != 4:
        fail("usage: browser_test.py stardate.html native-program-folder screenshot-folder")
    page, programs, shots = (os.path.abspath(a) for a in sys.argv[1:])
    os.makedirs(shots, exist_ok=True)
    # The browser takes the zone of its clock from TZ, as temvo c does.
    os.environ["TZ"] = ZONE
    failures = []
    user_data = tempfile.mkdtemp(prefix="stardate-chromium-")
    driver = start_browser(user_data)
    try:
        url = "file://" + page
        driver.get(url)
        wait = WebDriverWait(driver, 20)
        wait.until(lambda d: text_of(d, "now-result") != "")
        first_result_ms = float(driver.execute_script(
            "return document.documentElement.dataset.firstResultMs"))

        def fill(field, text, submit=False):
            element = driver.find_element(By.ID, field)
            element.send_keys(Keys.CONTROL, "a")
            element.send_keys(Keys.DELETE)
            element.send_keys(text + (Keys.ENTER if submit else ""))

        for date, hour in TEMVO_CASES:
            fill("date", date)
            fill("hour", hour, submit=True)
            want, status = native(programs, "temvo", [date, hour])
            try:
                wait.until(lambda d: text_of(d, "temvo-output") == want)
            except Exception:  # the comparison below says what differs
                pass
            if text_of(driver, "temvo-output") != want:
                failures.append(f"temvo {date!r} {hour!r}: printed {text_of(driver, 'temvo-output')!r}, "
                                f"not {want!r}")
            shown = text_of(driver, "temvo-result")
            expected = expected_result(want, status, line_after(want, "Star date = "))
            if shown != expected:
                failures.append(f"temvo {date!r} {hour!r}: shows {shown!r}, not {expected!r}")
        for text in KALUP_CASES:
            fill("star-date", text, submit=True)
            want, status = native(programs, "kalup", [text])
            try:
                wait.until(lambda d: text_of(d, "kalup-output") == want)
            except Exception:  # the comparison below says what differs
                pass
            if text_of(driver, "kalup-output") != want:
                failures.append(f"kalup {text!r}: printed {text_of(driver, 'kalup-output')!r}, not {want!r}")
            shown = text_of(driver, "kalup-result")
            expected = expected_result(want, status, sentence_of(want))
            if shown != expected:
                failures.append(f"kalup {text!r}: shows {shown!r}, not {expected!r}")

        # "Now" is temvo c in the browser's zone; asked again should the hour
        # turn between the two readings.
        for _ in range(3):
            driver.execute_script("location.reload()")
            wait.until(lambda d: text_of(d, "now-result") != "")
            want, status = native(programs, "temvo", ["c"], zone=ZONE)
            if text_of(driver, "now-output") == want:
                break
        else:
            failures.append(f"now shows {text_of(driver, 'now-output')!r}, temvo c in {ZONE} {want!r}")
        if text_of(driver, "now-result") != line_after(want, "Star date = "):
            failures.append(f"now's result is {text_of(driver, 'now-result')!r}")

        # One conversion through the module, averaged over many.
        per_conversion_us = driver.execute_script("""
            const start = performance.now();
            for (let i = 0; i < 2000; i++) window.stardate.kalup(String(i * 17.3));
            return (performance.now() - start) * 1000 / 2000;""")

        # Nothing but the page itself was asked for by the page (the
        # browser's own new-tab page, before it, is not the page's).
        requests = []
        for entry in driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message.get("method") == "Network.requestWillBeSent" and \
                    message["params"].get("documentURL") == url:
                requests.append(message["params"]["request"]["url"])
        others = [r for r in requests if r != url]
        if not requests:
            failures.append("cannot check the requests: the browser logged none, not even the page")
        if others:
            failures.append(f"requests left the page: {others}")

        # The screenshots show each part with a result.
        fill("date", "4-11-1996")
        fill("hour", "13", submit=True)
        fill("star-date", "41153.7", submit=True)
        for width in (360, 1280):
            driver.set_window_size(width, 1000)
            height = driver.execute_script("return document.documentElement.scrollHeight")
            driver.set_window_size(width, max(height, 600))
            driver.save_screenshot(os.path.join(shots, f"stardate-{width}.png"))
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                               {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
        driver.save_screenshot(os.path.join(shots, "stardate-1280-dark.png"))
    finally:
        driver.quit()
        shutil.rmtree(user_data, ignore_errors=True)

    size = os.path.getsize(page)
    print(f"page size: {size} bytes ({size / 1024:.1f} KiB; aim 200 KB)")
    print(f"load to first result: {first_result_ms:.1f} ms (aim 100 ms)")
    print(f"one conversion through the module: {per_conversion_us:.2f} us")
    print(f"requests by the page: {len(requests)}, each of them the page itself, loaded")
    print(f"screenshots: {shots}/stardate-360.png, stardate-1280.png, stardate-1280-dark.png")
    if failures:
        fail("\n".join(failures))
    print(f"browser test: {len(TEMVO_CASES)} temvo and {len(KALUP_CASES)} kalup cases as the native "
          "programs print them, and the current star date")


if __name__ == "__main__":
    main()

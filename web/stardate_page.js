// The page: it moves the fields' text into the programs and their output
// onto the page, and nothing else. window.stardate is the same API as
// stardate.mjs, for a look from the console or a test.
(function () {
  "use strict";
  const $ = (id) => document.getElementById(id);
  // The line of an output that starts with `prefix`, without it.
  const lineAfter = (output, prefix) => {
    const line = output.split("\n").find((text) => text.startsWith(prefix));
    return line === undefined ? undefined : line.slice(prefix.length);
  };
  // The big result: `found` from a good run, or the program's error line.
  const show = (part, run, found) => {
    const result = $(part + "-result");
    const error = lineAfter(run.output, "ERROR: ");
    const good = run.status === 0 && found !== undefined;
    result.textContent = good ? found : error !== undefined ? "ERROR: " + error : "Status " + run.status;
    result.classList.toggle("error", !good);
    $(part + "-output").textContent = run.output;
  };
  const starDateOf = (run) => lineAfter(run.output, "Star date = ");
  const sentenceOf = (run) => {
    const sentence = lineAfter(run.output, "Star date ");
    const at = sentence === undefined ? -1 : sentence.lastIndexOf(" is ");
    return at < 0 ? undefined : sentence.slice(at + 4);
  };

  StardateEngine({ wasmBinary: stardateWasm }).then((engine) => {
    const api = StardateApi(engine);
    window.stardate = api;
    $("temvo-form").addEventListener("submit", (event) => {
      event.preventDefault();
      // The date and the hour as a command line gives them: M-D-YYYY and H.
      const run = api.temvo([$("date").value, $("hour").value]);
      show("temvo", run, starDateOf(run));
    });
    $("kalup-form").addEventListener("submit", (event) => {
      event.preventDefault();
      const run = api.kalup($("star-date").value);
      show("kalup", run, sentenceOf(run));
    });
    const now = () => {
      const run = api.temvoNow(new Date());
      show("now", run, starDateOf(run));
    };
    now();
    document.documentElement.dataset.firstResultMs = String(performance.now());
    // On each new minute, whatever the first one's remainder was.
    const nextMinute = () => setTimeout(() => { now(); nextMinute(); }, 60000 - (Date.now() % 60000) + 50);
    nextMinute();
  });
})();

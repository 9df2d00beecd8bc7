// The page: the fields' text goes through the library's readers as it is
// typed, the exact star date of the time read onto the page and the whole
// hour into temvo, the star date read into kalup, and their output into
// the details, with plain words beside it for what went wrong and what was
// understood. Every rule, range and name comes from the engine (its runs,
// readers, facts() and starDateOf()); what is written here is the page's
// own words. window.stardate is the engine's runs, readers and facts, for
// a look from the console or a test.
//
// This is the last part of the page's one closure, which assemble.cmake
// puts together from the parts that parts.cmake lists, each of one
// concern and of nothing but declarations: this starts the engine, wires
// the parts and opens the page.
const start = () => {
  // The first reading of a page's storage waits for the browser for some
  // milliseconds, which the WebAssembly's compiling then hides.
  const keptAtStart = stored();
  listHistory(historyOf(stored(historyKey)).map((e) => (e.star !== undefined
    ? { from: `Star date ${e.star}`, to: "", what: `star date ${e.star}` }
    : { from: `${e.date}, ${e.hour}`, to: "", what: `${e.date}, ${e.hour}` })));

  // The WebAssembly has been compiling since the head was read
  // (stardateWasm); a module that does not come (the wrong type, a failed
  // download, a browser without WebAssembly) or does not link, or an
  // engine that stops as it starts (on finding no WebAssembly), is an
  // engine that cannot start, which the page says.
  const instantiateWasm = (imports, done) => {
    stardateWasm.then((module) => WebAssembly.instantiate(module, imports).then((instance) => done(instance, module)))
      .catch(stardateShell.failed);
    return {};
  };
  const starting = new Promise((started) => started(StardateEngine({ instantiateWasm })));
  starting.catch((error) => { stardateShell.failed(error); throw error; }).then((engine) => {
    api = StardateRuns(engine);
    window.stardate = api;
    facts = api.facts();
    words = wordsFor(facts);
    picker = $("date-picker");
    // The fields of the results on screen, for Copy link and to be kept.
    shown = { date: $("date").defaultValue, hour: $("hour").defaultValue, star: $("star-date").defaultValue };

    wireTyping();
    wireForm();
    wireStarDate();
    const copyButton = (id, what, part, text) => $(id).addEventListener("click", (event) => {
      flush(part);
      copy(text(), what, event.currentTarget);
    });
    copyButton("temvo-copy", "The star date", "temvo", () => $("temvo-result").textContent);
    copyButton("kalup-copy", "The date and time", "kalup", () => $("kalup-result").textContent);
    copyButton("now-copy", "The star date of now", "now", () => nowText);
    copyButton("temvo-output-copy", "What temvo printed", "temvo", () => $("temvo-output").textContent);
    copyButton("kalup-output-copy", "What kalup printed", "kalup", () => $("kalup-output").textContent);
    // Copy link copies the link of the result on screen; from a file, it
    // says whom that link serves.
    for (const [id, part, fields] of [["temvo-link", "temvo", () => ({ date: shown.date, hour: shown.hour })],
      ["kalup-link", "kalup", () => ({ star: shown.star })]]) {
      copyButton(id, "The link", part, () => {
        if (location.protocol === "file:") setText($(id + "-note"), words.fileLink);
        return linkTo(fields());
      });
    }
    wireHistory();
    // A link's conversions, its converter in view.
    const openLink = (link, first) => {
      if (link.missing) page.temvoMissing();
      else if (link.temvo || first) page.temvo("open");
      if (link.kalup || first) page.kalup("open");
      const part = link.temvo ? "temvo" : "kalup";
      // Once the hints hold their ranges, which lengthen them.
      if (link.any) setTimeout(() => reveal($(part + "-title"), $(part + "-live")));
    };
    window.addEventListener("hashchange", () => openLink(readLink(), false));

    const link = readLink();
    if (!link.any && kept(keptAtStart)) ({ date: $("date").value, hour: $("hour").value, star: $("star-date").value } = JSON.parse(keptAtStart));
    openLink(link, true);
    page.now();
    document.documentElement.dataset.firstResultMs = String(performance.now());
    fillFacts();
    showHistory();
    // The controls come alive in the same frame as the first results, so
    // that nothing moves between the two.
    stardateShell.ready();
    nextMinute();
    window.stardatePage = page;
    return page;
  });
  // The forms wait for the engine rather than submitting before it is ready.
  for (const id of ["temvo-form", "kalup-form"]) {
    $(id).addEventListener("submit", (event) => event.preventDefault());
  }
};
// Without the head's script (its file did not load) no engine is coming.
if (typeof stardateShell === "undefined") {
  document.documentElement.className = "failed";
  $("engine-failed").hidden = false;
} else {
  start();
}

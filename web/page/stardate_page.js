// The page: the fields' text goes into the programs, and their output onto
// the page, with plain words beside it for what went wrong and what was
// understood. Every rule, range and name comes from the engine (its runs,
// facts() and temvoMode()); what is written here is the page's own words.
// window.stardate is the engine's runs (temvo, kalup, temvoNow) and facts,
// for a look from the console or a test.
(function () {
  "use strict";
  const $ = (id) => document.getElementById(id);
  // Without the head's script (its file did not load) no engine is coming.
  if (typeof stardateShell === "undefined") {
    document.documentElement.className = "failed";
    $("engine-failed").hidden = false;
    return;
  }
  // The DOM changes only when a text does, so that nothing is redrawn or
  // announced again for the same words.
  const setText = (element, text) => {
    if (element.textContent !== text) element.textContent = text;
  };
  // The line of an output that starts with `prefix`, without it.
  const lineAfter = (output, prefix) => {
    const line = output.split("\n").find((text) => text.startsWith(prefix));
    return line === undefined ? undefined : line.slice(prefix.length);
  };
  const announce = (text) => {
    const status = $("status");
    status.textContent = "";
    setTimeout(() => { status.textContent = text; }, 50);
  };

  // The page's words for each way a run can end, keyed by program and
  // status, each with the field it is about; made from the engine's facts,
  // so that every number in them is the C++'s. A mode word typed as a date
  // is not an error to temvo, but it is not a date either.
  const wordsFor = (facts) => {
    const range = ([low, high]) => `${low} to ${high}`;
    const windows = facts.twoDigitYears.map(([low, high, century]) =>
      `${low} to ${high} mean ${low + century} to ${high + century}`).join(", ");
    const dateExample = $("date").defaultValue;
    const starExample = $("star-date").defaultValue;
    return {
      facts: { year: range(facts.year), hour: range(facts.hour), "two-digit-years": windows },
      temvo: {
        2: { date: `Type the date as month-day-year, such as ${dateExample}.`,
          hour: `Type the hour, a whole number from ${range(facts.hour)}.` },
        3: { date: `The month must be a number from ${range(facts.month)}.` },
        4: { date: `The day must be a number from ${range(facts.day)}.` },
        5: { date: `The year must be from ${range(facts.year)}, or two digits: ${windows}.` },
        6: { hour: `The hour must be a whole number from ${range(facts.hour)}.` },
        // A year typed first: "1985-07-14".
        yearFirst: (year) => ({ date: `${year} was read as the month, which must be a number from ${range(facts.month)}: the date goes month-day-year.` }),
        // A link with only one of its two fields.
        link: { date: `The link gives an hour but no date: type the date as month-day-year, such as ${dateExample}.`,
          hour: `The link gives a date but no hour: type the hour, a whole number from ${range(facts.hour)}.` },
        prompts: { date: `"p" asks temvo to prompt for the date, which this form does itself: type the date as month-day-year, such as ${dateExample}.` },
        clock: { date: `"c" asks temvo for the current date, shown at the top of the page: here, type a date as month-day-year, such as ${dateExample}.` },
      },
      kalup: {
        2: { "star-date": `Type a star date as a number, such as ${starExample} or -0.5, or as temvo prints it, such as -327,277.44.` },
        207: { "star-date": `That star date lies outside the years ${range(facts.starYears)}, which kalup can name.` },
      },
      now: {
        8: { now: "This browser's clock gives no date that temvo can convert." },
      },
      fileLink: "This page was opened from a file, so the link works on this computer only.",
      twoDecimals: "Two decimals of a star date hold a time to within about three minutes.",
      other: (status) => `The program ended with status ${status}; what it printed is below.`,
    };
  };

  // What temvo counted (api.temvoReading), as "13:00 on March 1, 2000
  // (February 30 counts on into March)".
  const understood = (facts, { taken: [month, day, , hour], counted: [year, m, d] }) =>
    `${hour}:00 on ${facts.months[m - 1]} ${d}, ${year}` +
    (m === month ? "" : ` (${facts.months[month - 1]} ${day} counts on into ${facts.months[m - 1]})`);
  // Where temvo's numbers came from, when not from the fields named for them.
  const fieldNotes = ({ runs, more }, hourText) => {
    const notes = [];
    const fromHour = ["month", "day", "year"].filter((name, i) => runs[i].field === 1);
    if (fromHour.length > 0) notes.push(`The ${fromHour.join(" and ")} came from the hour field.`);
    if (runs[3].field === 0) {
      notes.push(`The hour, ${runs[3].text}, came from the date field${hourText.trim() === "" ? "" : "; the hour field was not used"}.`);
    } else if (more) {
      notes.push(`Only the ${runs[3].text} in the hour field was taken: temvo takes whole hours.`);
    }
    return notes.join(" ");
  };
  // kalup's sentence, with the clock time it means when its minute is 60 or
  // its day one past its month's end: "7:60 o'clock (8:00)".
  const carried = (facts, sentence, { named, carried: [year, month, day, hour, minute] }) => {
    if (named.join() === [year, month, day, hour, minute].join()) return sentence;
    const time = `${hour}:${String(minute).padStart(2, "0")}`;
    const same = named.slice(0, 3).join() === [year, month, day].join();
    return sentence.replace(/\.$/, ` (${same ? time : `${time} on ${facts.months[month - 1]} ${day}, ${year}`}).`);
  };
  // "-327,277.44: 327 years before 2323, 277.44 thousandths into the year".
  const explained = (facts, starDate) => {
    const parts = /^(-?)(\d+),(.+)$/.exec(starDate || "");
    if (parts === null) return "";
    const years = `${parts[2]} year${parts[2] === "1" ? "" : "s"}`;
    const when = parts[2] === "0" ? `the year ${facts.epochYear}`
      : `${years} ${parts[1] ? "before" : "after"} ${facts.epochYear}`;
    return `${starDate}: ${when}, ${parts[3].replace(/^0+(?=\d)/, "")} thousandths into the year`;
  };
  // The text a program was given, shown as it was; a very long one cut.
  const showGiven = (element, program, args) => {
    element.replaceChildren(`${program} was given `);
    args.forEach((arg, i) => {
      const code = document.createElement("code");
      code.textContent = arg.length > 200 ? `${arg.slice(0, 200)}… (${arg.length} characters)` : arg;
      element.append(i === 0 ? "" : " and ", code);
    });
    if (args.length === 0) element.append("no argument");
  };
  const showOutput = (part, output) => {
    const block = $(part + "-output");
    setText(block, output);
    // A block that may scroll sideways can be reached from the keyboard;
    // an empty one is no tab stop.
    if (output === "") block.removeAttribute("tabindex");
    else block.setAttribute("tabindex", "0");
  };

  // Marks `field` (or no field) as the one at fault, with `text` as why.
  const fieldsOf = { temvo: ["date", "hour"], kalup: ["star-date"] };
  const markFault = (part, field, moveFocus) => {
    for (const id of fieldsOf[part] || []) {
      const input = $(id);
      const hint = id + "-hint";
      if (id === field) {
        input.setAttribute("aria-invalid", "true");
        input.setAttribute("aria-describedby", `${part}-result ${hint}`);
        if (moveFocus) input.focus({ preventScroll: true });
      } else {
        input.removeAttribute("aria-invalid");
        input.setAttribute("aria-describedby", hint);
      }
    }
  };
  // The field marked at fault, or else the result.
  const faulted = (part) => $(fieldsOf[part].find((id) => $(id).hasAttribute("aria-invalid")) || part + "-result");
  // The big result: `found` when the run gave it, else the plain words.
  const show = (part, words, run, found, fault, moveFocus) => {
    const result = $(part + "-result");
    const good = fault === undefined && run.status === 0 && found !== undefined;
    let field;
    let text = found;
    if (!good) {
      const entry = fault !== undefined ? fault : words[part][run.status];
      field = entry === undefined ? undefined : Object.keys(entry)[0];
      text = entry === undefined ? words.other(run.status) : entry[field];
    }
    setText(result, text);
    result.classList.toggle("error", !good);
    showOutput(part, run.output);
    if (!good) $(part + "-details").open = false;
    const actions = $(part + "-actions");
    if (actions) actions.hidden = !good;
    markFault(part, good ? undefined : field, moveFocus);
    return good;
  };

  // The fields a link holds: #date=4-11-1996&hour=13, #star=41153.7;
  // `missing` names the one of date and hour that a link lacks.
  const readLink = () => {
    const params = new URLSearchParams(location.hash.slice(1));
    const fill = (id, key) => {
      if (params.has(key)) $(id).value = params.get(key);
      return params.has(key);
    };
    const date = fill("date", "date");
    const hour = fill("hour", "hour");
    const kalup = fill("star-date", "star");
    return { temvo: date || hour, missing: date === hour ? undefined : date ? "hour" : "date", kalup, any: date || hour || kalup };
  };
  const linkTo = (params) => `${location.href.split("#")[0]}#${new URLSearchParams(params)}`;
  // Scrolls the page so that `first` to `last` lies in the visual viewport
  // (above an on-screen keyboard), or at least `last`.
  const reveal = (first, last) => {
    const view = window.visualViewport || { offsetTop: 0, height: innerHeight };
    const seen = (element) => {
      const box = element.getBoundingClientRect();
      return box.top >= view.offsetTop && box.bottom <= view.offsetTop + view.height + 1;
    };
    if (!seen(last)) last.scrollIntoView({ block: "end" });
    if (!seen(first)) first.scrollIntoView({ block: "start" });
    if (!seen(last)) last.scrollIntoView({ block: "end" });
  };

  // After a conversion the visitor asked for, just after it is shown: the
  // address bar follows it, it is scrolled into view and it is kept. A new
  // address costs the browser a fifth of a millisecond, a look at where the
  // result lies a layout: the result need not wait for them.
  let pending = null;
  const settle = (params, first, last, keep) => {
    if (pending === null) {
      setTimeout(() => {
        history.replaceState(null, "", linkTo(pending.params));
        reveal(pending.first, pending.last);
        if (pending.keep) pending.keep();
        pending = null;
      });
    }
    pending = { params, first, last, keep: keep || (pending && pending.keep) };
  };

  const copy = async (text, what, button) => {
    try {
      await navigator.clipboard.writeText(text);
      button.classList.add("done");
      setTimeout(() => button.classList.remove("done"), 1500);
      announce(`${what} copied.`);
    } catch {
      announce(`${what} could not be copied here: select it and copy it.`);
    }
  };

  // The last conversion, kept in this browser only, so that the page (an
  // installed app too) opens on it when no link says otherwise. The first
  // reading of a page's storage waits for the browser for some
  // milliseconds, which the WebAssembly's compiling then hides.
  const keptKey = "stardate-last";
  const stored = () => {
    try {
      return localStorage.getItem(keptKey);
    } catch {
      return null;
    }
  };
  const keptAtStart = stored();

  // The WebAssembly has been compiling since the head was read
  // (stardateWasm); a module that does not come (the wrong type, a failed
  // download, a browser without WebAssembly) or does not link is an engine
  // that cannot start, which the page says.
  const instantiateWasm = (imports, done) => {
    stardateWasm.then((module) => WebAssembly.instantiate(module, imports).then((instance) => done(instance, module)))
      .catch(stardateShell.failed);
    return {};
  };
  StardateEngine({ instantiateWasm }).catch((error) => { stardateShell.failed(error); throw error; }).then((engine) => {
    const api = StardateRuns(engine);
    window.stardate = api;
    const facts = api.facts();
    const words = wordsFor(facts);
    const picker = $("date-picker");
    const pickerDay = (year, month, day) =>
      `${String(year).padStart(4, "0")}-${String(month).padStart(2, "0")}-${String(day).padStart(2, "0")}`;
    // The hints' ranges and the picker's, once the first results are shown.
    const fillFacts = () => {
      for (const span of document.querySelectorAll("[data-fact]")) span.textContent = words.facts[span.dataset.fact];
      picker.min = pickerDay(facts.year[0], 1, 1);
      picker.max = pickerDay(facts.year[1], 12, 31);
    };

    // What each program is given from its fields. People paste star dates
    // as they write them: "Stardate: 41153.7", "41 153.7", a Unicode minus,
    // a blank at the end, none of which kalup reads; the page gives kalup
    // the number alone (and shows what kalup was given).
    const temvoArgs = () => [$("date").value, $("hour").value];
    const kalupText = () => $("star-date").value.trimEnd().replace(/^\s*star ?date\s*:?\s*/i, "")
      .replace(/\u2212/g, "-").replace(/(\d)\s+(?=\d)/g, "$1");
    // The fields of the results on screen, for Copy link and to be kept.
    const shown = { date: $("date").defaultValue, hour: $("hour").defaultValue, star: $("star-date").defaultValue };

    // Whether `text` is what the page keeps: the three fields' texts, in
    // the form written here. Only such a text is read back into the fields.
    const kept = (text = stored()) => {
      try {
        const { date, hour, star } = JSON.parse(text);
        return [date, hour, star].every((v) => typeof v === "string") && JSON.stringify({ date, hour, star }) === text;
      } catch {
        return false;
      }
    };
    const showKept = () => { $("kept").hidden = !kept(); };
    const keep = () => {
      try {
        localStorage.setItem(keptKey, JSON.stringify(shown));
      } catch {
        // A browser that keeps nothing still converts.
      }
      showKept();
    };

    const page = {};
    // Each conversion: `user` when asked for by the visitor, who then gets
    // the focus on a field at fault, the result in view, the link in the
    // address bar and the conversion kept.
    page.temvo = (user) => {
      const args = temvoArgs();
      const run = api.temvo(args);
      const reading = api.temvoReading(args);
      showGiven($("temvo-given"), "temvo", args);
      const mode = api.temvoMode(args[0]);
      let fault = mode === "date" ? undefined : words.temvo[mode];
      // Too few numbers: the date is at fault when it lacks them whatever the hour.
      if (run.status === 2 && api.temvo([args[0], "0"]).status !== 2) fault = { hour: words.temvo[2].hour };
      else if (run.status === 2) fault = { date: words.temvo[2].date };
      // A year first, "1985-07-14": the month-day-year date offered.
      const [year, month, day] = reading.runs.map((run) => run.text);
      const fix = `${Number(month)}-${Number(day)}-${year}`;
      const yearFirst = run.status === 3 && year.length === 4 && reading.runs[2].field === 0 &&
        api.temvoReading([fix, args[1]]).status === 0;
      if (yearFirst) fault = words.temvo.yearFirst(year);
      if (yearFirst) setText($("temvo-fix"), `Use ${fix}`);
      $("temvo-fix").hidden = !yearFirst;
      const starDate = lineAfter(run.output, "Star date = ");
      const good = show("temvo", words, run, starDate, fault, user);
      setText($("temvo-understood"), good ? understood(facts, reading) : "");
      setText($("temvo-note"), good ? fieldNotes(reading, args[1]) : "");
      setText($("temvo-explained"), good ? explained(facts, starDate) : "");
      // The picker shows the date counted, and nothing after a refusal; it
      // is set only when that changes (a date input is slow to lay out) and
      // never under the visitor's typing.
      const pickerValue = good ? pickerDay(...reading.counted) : "";
      if (picker.value !== pickerValue && document.activeElement !== picker) picker.value = pickerValue;
      if (good) {
        page.temvoStarDate = starDate;
        [shown.date, shown.hour] = args;
      }
      if (user) settle({ date: args[0], hour: args[1] }, good ? $("temvo-result") : faulted("temvo"), $("temvo-live"), good && keep);
    };
    // A link with only one of the date and the hour: nothing converted, and
    // the missing field named.
    page.temvoMissing = (field) => {
      $(field).value = "";
      show("temvo", words, { status: 0, output: "" }, undefined, { [field]: words.temvo.link[field] }, false);
      for (const id of ["temvo-understood", "temvo-note", "temvo-explained"]) setText($(id), "");
      $("temvo-given").replaceChildren();
      $("temvo-fix").hidden = true;
      picker.value = "";
    };
    let convertedBack = false;
    page.kalup = (user) => {
      const text = kalupText();
      const run = api.kalup(text);
      showGiven($("kalup-given"), "kalup", [text]);
      const sentence = lineAfter(run.output, "Star date ");
      const at = sentence === undefined ? -1 : sentence.lastIndexOf(" is ");
      const found = at < 0 ? undefined : carried(facts, sentence.slice(at + 4), api.kalupReading(text));
      const good = show("kalup", words, run, found, undefined, user);
      const notes = [text === $("star-date").value.trimEnd() ? "" : `Read as ${text}`, convertedBack && good ? words.twoDecimals : ""];
      setText($("kalup-understood"), notes.filter(Boolean).join(". "));
      if (good) shown.star = text;
      if (user) settle({ star: text }, good ? $("kalup-result") : faulted("kalup"), $("kalup-live"), good && keep);
    };
    let nowText = "";
    page.now = (date = new Date()) => {
      const run = api.temvoNow(date);
      const realDate = lineAfter(run.output, "Real date = ");
      const starDate = lineAfter(run.output, "Star date = ");
      const good = show("now", words, run, starDate);
      const minute = `${date.getHours()}:${String(date.getMinutes()).padStart(2, "0")}`;
      const [day, hour] = good ? realDate.split(" ") : [];
      setText($("now-when"), good ? `${minute} local: ${day}, hour ${hour.split(":")[0]}` : "Now");
      nowText = good ? starDate : "";
      $("now-copy").hidden = !good;
    };

    $("temvo-form").addEventListener("submit", (event) => {
      event.preventDefault();
      page.temvo(true);
    });
    $("kalup-form").addEventListener("submit", (event) => {
      event.preventDefault();
      page.kalup(true);
    });
    // The picker fills the date field only with a whole date: one chosen
    // from its calendar at once, one typed when the visitor leaves the
    // picker or presses Enter. Typed 07141985, it holds a valid date (year
    // 1) from the year's first digit on.
    let typing = false;
    let typed = false;
    const pick = () => {
      typing = typed = false;
      if (picker.value === "") return;
      const [year, month, day] = picker.value.split("-").map(Number);
      $("date").value = `${month}-${day}-${year}`;
      page.temvo(true);
    };
    picker.addEventListener("keydown", (event) => {
      if (event.key === "Enter" && typed) pick();
      else if (!["Tab", "Shift", "Enter", "Escape", " "].includes(event.key)) typing = true;
    });
    picker.addEventListener("change", () => {
      if (typing) typed = true;
      else pick();
    });
    picker.addEventListener("blur", () => {
      if (typed) pick();
      typing = typed = false;
    });
    $("temvo-fix").addEventListener("click", () => {
      $("date").value = $("temvo-fix").textContent.slice(4);
      page.temvo(true);
      $("date").focus();
    });
    $("convert-back").addEventListener("click", () => {
      $("star-date").value = page.temvoStarDate;
      convertedBack = true;
      page.kalup(true);
      convertedBack = false;
    });
    const copyButton = (id, what, text) => $(id).addEventListener("click", (event) => copy(text(), what, event.currentTarget));
    copyButton("temvo-copy", "The star date", () => $("temvo-result").textContent);
    copyButton("kalup-copy", "The date and time", () => $("kalup-result").textContent);
    copyButton("now-copy", "The star date of now", () => nowText);
    copyButton("temvo-output-copy", "What temvo printed", () => $("temvo-output").textContent);
    copyButton("kalup-output-copy", "What kalup printed", () => $("kalup-output").textContent);
    // Copy link copies the link of the result on screen; from a file, it
    // says whom that link serves.
    for (const [id, fields] of [["temvo-link", () => ({ date: shown.date, hour: shown.hour })], ["kalup-link", () => ({ star: shown.star })]]) {
      copyButton(id, "The link", () => {
        if (location.protocol === "file:") setText($(id + "-note"), words.fileLink);
        return linkTo(fields());
      });
    }
    $("forget").addEventListener("click", () => {
      try {
        localStorage.removeItem(keptKey);
      } catch {
        // Nothing kept, nothing to forget.
      }
      showKept();
      announce("The last conversion is forgotten.");
    });
    // A link's conversions, its converter in view.
    const openLink = (link, first) => {
      if (link.missing) page.temvoMissing(link.missing);
      else if (link.temvo || first) page.temvo(false);
      if (link.kalup || first) page.kalup(false);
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
    showKept();
    // The controls come alive in the same frame as the first results, so
    // that nothing moves between the two.
    stardateShell.ready();
    // On each new minute, whatever the first one's remainder was.
    const nextMinute = () => setTimeout(() => { page.now(); nextMinute(); }, 60000 - (Date.now() % 60000) + 50);
    nextMinute();
    window.stardatePage = page;
    return page;
  });
  // The forms wait for the engine rather than submitting before it is ready.
  for (const id of ["temvo-form", "kalup-form"]) {
    $(id).addEventListener("submit", (event) => event.preventDefault());
  }
})();

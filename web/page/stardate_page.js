// The page: the fields' text goes into the programs, and their output onto
// the page, with plain words beside it for what went wrong and what was
// understood. Every rule, range and name comes from the engine (its runs,
// facts() and temvoMode()); what is written here is the page's own words.
// window.stardate is the engine's runs (temvo, kalup, temvoNow) and facts,
// for a look from the console or a test.
(function () {
  "use strict";
  document.documentElement.classList.remove("no-script");
  const $ = (id) => document.getElementById(id);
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
      other: (status) => `The program ended with status ${status}; what it printed is below.`,
    };
  };

  // "4-11-1996 13:00" (temvo's Real date line) as "13:00 on April 11, 1996".
  const understood = (facts, realDate) => {
    const parts = /^(\d+)-(\d+)-(-?\d+) (\d+:\d\d)$/.exec(realDate || "");
    if (parts === null) return "";
    return `${parts[4]} on ${facts.months[Number(parts[1]) - 1]} ${parts[2]}, ${parts[3]}`;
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
        if (moveFocus) input.focus();
      } else {
        input.removeAttribute("aria-invalid");
        input.setAttribute("aria-describedby", hint);
      }
    }
  };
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

  // The fields a link holds: #date=4-11-1996&hour=13, #star=41153.7.
  const readLink = () => {
    const params = new URLSearchParams(location.hash.slice(1));
    const fill = (id, key) => {
      if (params.has(key)) $(id).value = params.get(key);
      return params.has(key);
    };
    const temvo = [fill("date", "date"), fill("hour", "hour")].some(Boolean);
    return { temvo, kalup: fill("star-date", "star") };
  };
  const linkTo = (params) => `${location.href.split("#")[0]}#${new URLSearchParams(params)}`;
  // The address bar follows the last conversion just after it is shown:
  // a new address costs the browser a fifth of a millisecond, which the
  // result need not wait for.
  let pendingLink = null;
  const showLink = (params) => {
    if (pendingLink === null) {
      setTimeout(() => {
        history.replaceState(null, "", linkTo(pendingLink));
        pendingLink = null;
      });
    }
    pendingLink = params;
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

  // The WebAssembly has been compiling since the head was read (stardateWasm).
  const instantiateWasm = (imports, done) => {
    stardateWasm.then((module) => WebAssembly.instantiate(module, imports).then((instance) => done(instance, module)));
    return {};
  };
  StardateEngine({ instantiateWasm }).then((engine) => {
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

    // What each program is given from its fields. A pasted star date often
    // brings a blank at its end; kalup itself refuses one, so the page
    // drops it (and shows what kalup was given).
    const temvoArgs = () => [$("date").value, $("hour").value];
    const kalupText = () => $("star-date").value.trimEnd();
    const temvoLink = ([date, hour]) => ({ date, hour });

    const page = {};
    // Each conversion: `user` when asked for by the visitor, who then gets
    // the focus on a field at fault and the link in the address bar.
    page.temvo = (user) => {
      const args = temvoArgs();
      const run = api.temvo(args);
      showGiven($("temvo-given"), "temvo", args);
      const mode = api.temvoMode(args[0]);
      let fault = mode === "date" ? undefined : words.temvo[mode];
      // Too few numbers: the date is at fault when it lacks them whatever the hour.
      if (run.status === 2 && api.temvo([args[0], "0"]).status !== 2) fault = { hour: words.temvo[2].hour };
      else if (run.status === 2) fault = { date: words.temvo[2].date };
      const starDate = lineAfter(run.output, "Star date = ");
      const realDate = lineAfter(run.output, "Real date = ");
      const good = show("temvo", words, run, starDate, fault, user);
      setText($("temvo-understood"), good ? understood(facts, realDate) : "");
      setText($("temvo-explained"), good ? explained(facts, starDate) : "");
      if (good) {
        const [month, day0, year] = realDate.split(" ")[0].split("-").map(Number);
        // An impossible day (2-31) leaves it empty. Set only when it
        // changes: a date input is slow to lay out again.
        const day = pickerDay(year, month, day0);
        if (picker.value !== day) picker.value = day;
        page.temvoStarDate = starDate;
      }
      if (user) showLink(temvoLink(args));
    };
    page.kalup = (user) => {
      const text = kalupText();
      const run = api.kalup(text);
      showGiven($("kalup-given"), "kalup", [text]);
      const sentence = lineAfter(run.output, "Star date ");
      const at = sentence === undefined ? -1 : sentence.lastIndexOf(" is ");
      show("kalup", words, run, at < 0 ? undefined : sentence.slice(at + 4), undefined, user);
      if (user) showLink({ star: text });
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
    picker.addEventListener("change", () => {
      if (picker.value === "") return;
      const [year, month, day] = picker.value.split("-").map(Number);
      $("date").value = `${month}-${day}-${year}`;
      page.temvo(true);
    });
    $("convert-back").addEventListener("click", () => {
      $("star-date").value = page.temvoStarDate;
      page.kalup(true);
      $("kalup-result").scrollIntoView({ block: "nearest" });
    });
    const copyButton = (id, what, text) => $(id).addEventListener("click", (event) => copy(text(), what, event.currentTarget));
    copyButton("temvo-copy", "The star date", () => $("temvo-result").textContent);
    copyButton("kalup-copy", "The date and time", () => $("kalup-result").textContent);
    copyButton("now-copy", "The star date of now", () => nowText);
    copyButton("temvo-link", "The link", () => linkTo(temvoLink(temvoArgs())));
    copyButton("kalup-link", "The link", () => linkTo({ star: kalupText() }));
    copyButton("temvo-output-copy", "What temvo printed", () => $("temvo-output").textContent);
    copyButton("kalup-output-copy", "What kalup printed", () => $("kalup-output").textContent);
    window.addEventListener("hashchange", () => {
      const link = readLink();
      if (link.temvo) page.temvo(false);
      if (link.kalup) page.kalup(false);
    });

    readLink();
    page.temvo(false);
    page.kalup(false);
    page.now();
    document.documentElement.dataset.firstResultMs = String(performance.now());
    fillFacts();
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

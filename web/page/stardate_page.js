// The page: the fields' text goes through the library's readers as it is
// typed, the exact star date of the time read onto the page and the whole
// hour into temvo, the star date read into kalup, and their output into
// the details, with plain words beside it for what went wrong and what was
// understood. Every rule, range and name comes from the engine (its runs,
// readers, facts() and starDateOf()); what is written here is the page's
// own words. window.stardate is the engine's runs, readers and facts, for
// a look from the console or a test.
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
  // The status line says `text`, emptied first so that the same words are
  // said again; "" empties it, so that it never keeps an old result.
  let saying;
  const announce = (text) => {
    const status = $("status");
    clearTimeout(saying);
    status.textContent = "";
    if (text !== "") saying = setTimeout(() => { status.textContent = text; }, 50);
  };

  // The page's own words: for what a visitor typed that gives no date or
  // star date, for what was assumed in reading it, and for the rest; made
  // from the engine's facts, so that every number in them is the C++'s.
  // The readers' refusals are the library's own plain words, but for a
  // star date, whose words name a program.
  const wordsFor = (facts) => {
    const range = ([low, high]) => `${low} to ${high}`;
    const windows = facts.twoDigitYears.map(([low, high, century]) =>
      `${low} to ${high} mean ${low + century} to ${high + century}`).join(", ");
    const dateExample = $("date").defaultValue;
    const starExample = $("star-date").defaultValue;
    return {
      facts: { year: range(facts.year), "two-digit-years": windows },
      starDate: `Type a star date as a number, such as ${starExample} or -0.5, or as years and thousandths, such as -327,277.44.`,
      // A link with only one of its two fields.
      link: `The link gives an hour but no date: type the date, such as ${dateExample}.`,
      now: "This browser's clock gives no date that can be converted.",
      fileLink: "This page was opened from a file, so the link works on this computer only.",
      exact: (starDate) => `In full: ${starDate} is it to two decimals.`,
      readDayFirst: "Read day first",
      readMonthFirst: "Read month first",
      noHour: "No hour was given: 0:00, the start of the day.",
      timeFromDate: "The time came from the date field.",
      timeNotUsed: "The time in the date field was not used: the hour field's was.",
      readAs: { "decimal-comma": "the comma taken as a decimal point",
        "digit-groups": "the space taken as the comma between the years and the thousandths" },
      wholeHours: (hour, starDate) => `temvo takes whole hours: for ${hour}:00 it prints ${starDate}.`,
      temvoOwn: (typed, status) => `temvo ${status ? `ends with status ${status} for` : "prints another star date for"} ${typed}: it was given the date read.`,
      kalupOwn: (typed, status) => `kalup ends with status ${status} for ${typed}: it was given the star date read.`,
      kalupMinute: (named, time) => `kalup's minute is rounded, nothing carried: its ${named} is ${time}.`,
      forgotten: "The kept conversions are forgotten.",
    };
  };
  const sentence = (text) => (/[.!?]$/.test(text) ? text : `${text}.`);
  const pad = (n, width = 2) => String(n).padStart(width, "0");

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

  // Marks `field` (or no field) as the one at fault, the result saying why;
  // the focus moves to it when `moveFocus`. Says whether the focus moved,
  // in which case the field's description reads the words out, once.
  const fieldsOf = { temvo: ["date", "hour"], kalup: ["star-date"] };
  const markFault = (part, field, moveFocus) => {
    let moved = false;
    for (const id of fieldsOf[part]) {
      const input = $(id);
      const hint = id + "-hint";
      if (id === field) {
        input.setAttribute("aria-invalid", "true");
        input.setAttribute("aria-describedby", `${part}-result ${hint}`);
        if (moveFocus && document.activeElement !== input) {
          input.focus({ preventScroll: true });
          moved = true;
        }
      } else {
        input.removeAttribute("aria-invalid");
        input.setAttribute("aria-describedby", hint);
      }
    }
    return moved;
  };
  // The big result: `found`, or the words of `fault` ({ field: words }).
  // Asked for, a refusal is an error; while the visitor types, it says only
  // that the fields are not yet converted, and marks no field.
  const show = (part, found, fault, output, asked) => {
    const result = $(part + "-result");
    const good = fault === undefined;
    const field = good ? undefined : Object.keys(fault)[0];
    setText(result, good ? found : fault[field]);
    result.classList.toggle("error", !good && asked);
    result.classList.toggle("pending", !good && !asked);
    for (const element of [result, $(part + "-actions")]) element.classList.remove("stale");
    showOutput(part, output);
    if (!good) $(part + "-details").open = false;
    $(part + "-actions").hidden = !good;
    $(part + "-copy").hidden = !good;
    const moved = good || asked ? markFault(part, field, asked === "commit") : false;
    return { good, field, moved };
  };

  // The fields a link holds: #date=4-11-1996&hour=13, #star=41153.7; a
  // date with no hour is 0:00, and an hour with no date `missing` one.
  const readLink = () => {
    const params = new URLSearchParams(location.hash.slice(1));
    const fill = (id, key) => {
      if (params.has(key)) $(id).value = params.get(key);
      return params.has(key);
    };
    const date = fill("date", "date");
    const hour = fill("hour", "hour");
    if (date && !hour) $("hour").value = "";
    const kalup = fill("star-date", "star");
    return { temvo: date || hour, missing: hour && !date, kalup, any: date || hour || kalup };
  };
  const linkTo = (params) => `${location.href.split("#")[0]}#${new URLSearchParams(params)}`;
  // Scrolls the page so that `first` to `last` lies in the visual viewport
  // (above an on-screen keyboard), or at least `last`; then `more` below
  // them too, where that keeps `first` in view.
  const reveal = (first, last, more = last) => {
    const view = window.visualViewport || { offsetTop: 0, height: innerHeight };
    const seen = (element) => {
      const box = element.getBoundingClientRect();
      return box.top >= view.offsetTop && box.bottom <= view.offsetTop + view.height + 1;
    };
    if (!seen(last)) last.scrollIntoView({ block: "end" });
    if (!seen(first)) first.scrollIntoView({ block: "start" });
    if (!seen(last)) last.scrollIntoView({ block: "end" });
    const below = more.getBoundingClientRect().bottom - view.offsetTop - view.height;
    if (below > 0 && first.getBoundingClientRect().top - below >= view.offsetTop) scrollBy(0, below);
  };

  // After a conversion the visitor asked for, just after it is shown: the
  // address bar follows it, it is scrolled into view and it is kept. A new
  // address costs the browser a fifth of a millisecond, a look at where the
  // result lies a layout: the result need not wait for them. An address
  // the visitor went to meanwhile (a link, Back) is left as it is.
  let pending = null;
  const settle = (params, first, last, more, keep) => {
    if (pending === null) {
      const from = location.href;
      setTimeout(() => {
        if (location.href === from) {
          history.replaceState(null, "", pending.params === null ? from.split("#")[0] : linkTo(pending.params));
        }
        reveal(pending.first, pending.last, pending.more);
        if (pending.keep) pending.keep();
        pending = null;
      });
    }
    pending = { params, first, last, more, keep: keep || (pending && pending.keep) };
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
  const stored = (key = keptKey) => {
    try {
      return localStorage.getItem(key);
    } catch {
      return null;
    }
  };
  const keptAtStart = stored();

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
  // The last conversions asked for, newest first: a list of { date, hour }
  // and { star }, each of texts, in the form written here; any other
  // text is no list.
  const historyKey = "stardate-history";
  const historySize = 10;
  const entryOf = (e) => (typeof e.star === "string" ? { star: e.star } : { date: e.date, hour: e.hour });
  const historyOf = (text) => {
    try {
      const list = JSON.parse(text);
      const good = Array.isArray(list) && list.length <= historySize && list.every((e) =>
        e !== null && typeof e === "object" && Object.values(entryOf(e)).every((v) => typeof v === "string")) &&
        JSON.stringify(list.map(entryOf)) === text;
      return good ? list : [];
    } catch {
      return [];
    }
  };
  const write = (key, value) => {
    try {
      if (value === null) localStorage.removeItem(key);
      else localStorage.setItem(key, JSON.stringify(value));
    } catch {
      // A browser that keeps nothing still converts.
    }
  };

  // The history list, of each entry's texts and what it does. Before the
  // engine is ready, the entries as typed, with no result and doing
  // nothing, so that the list takes its place before the first results and
  // nothing below it moves when they come.
  const share = typeof navigator.share === "function";
  // The list made again keeps the focus where it was in it: on the button
  // at the same place, of the same entry or, fewer now, the last.
  const focusIn = (list) => {
    const item = document.activeElement.closest("#history-list li");
    if (!item) return () => {};
    const at = [[...list.children].indexOf(item), [...item.querySelectorAll("button")].indexOf(document.activeElement)];
    return () => list.children[Math.min(at[0], list.children.length - 1)]?.querySelectorAll("button")[at[1]].focus();
  };
  const listHistory = (views) => {
    const refocus = focusIn($("history-list"));
    $("history-list").replaceChildren(...views.map((view) => {
      const item = document.createElement("li");
      const open = document.createElement("button");
      open.type = "button";
      open.className = "entry";
      // What it does, said; then what was converted and what it gave, each
      // on a line of its own.
      const purpose = document.createElement("span");
      purpose.className = "visually-hidden";
      purpose.textContent = "Restore ";
      const from = document.createElement("span");
      from.textContent = view.from;
      const to = document.createElement("strong");
      to.textContent = view.to;
      open.append(purpose, from, " ", to);
      if (view.restore) open.addEventListener("click", view.restore);
      const button = (label, what, act) => {
        const b = document.createElement("button");
        b.type = "button";
        b.className = "quiet";
        const hidden = document.createElement("span");
        hidden.className = "visually-hidden";
        hidden.textContent = ` ${what}`;
        b.append(label, hidden);
        if (act) b.addEventListener("click", (event) => act(event.currentTarget));
        return b;
      };
      const actions = document.createElement("span");
      actions.className = "entry-actions";
      actions.append(button("Copy", view.what, view.copy),
        button(share ? "Share" : "Copy link", `the link to ${view.what}`, view.share));
      item.append(open, actions);
      return item;
    }));
    refocus();
    $("history").hidden = views.length === 0 && !kept();
  };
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
    const api = StardateRuns(engine);
    window.stardate = api;
    const facts = api.facts();
    const words = wordsFor(facts);
    const picker = $("date-picker");
    const pickerDay = (year, month, day) => `${pad(year, 4)}-${pad(month)}-${pad(day)}`;
    // The hints' ranges and the picker's, once the first results are shown.
    const fillFacts = () => {
      for (const span of document.querySelectorAll("[data-fact]")) span.textContent = words.facts[span.dataset.fact];
      picker.min = pickerDay(facts.year[0], 1, 1);
      picker.max = pickerDay(facts.year[1], 12, 31);
    };
    const refusal = (reading) => sentence(reading.message);
    // "21:30", "21:30:15.250"; "July 14, 1985", or "14 July 1985" when it
    // was read day first.
    const clockText = ([hour, minute, second, millisecond]) => `${hour}:${pad(minute)}` +
      (second || millisecond ? `:${pad(second)}` : "") + (millisecond ? `.${pad(millisecond, 3)}` : "");
    const dayText = (year, month, day, dayFirst) =>
      (dayFirst ? `${day} ${facts.months[month - 1]} ${year}` : `${facts.months[month - 1]} ${day}, ${year}`);

    // What the date and hour fields say, read as people write them: the
    // date, with a time typed after it when the hour field is empty; the
    // exact star date of that time; and the whole hour temvo would be
    // given. Or the field at fault and why.
    // The local clock to the minute, on which "today" and "now" are read.
    const clockNow = () => {
      const d = new Date();
      return [d.getFullYear(), d.getMonth() + 1, d.getDate(), d.getHours(), d.getMinutes(), 0, 0];
    };
    const temvoOf = (dateText, hourText) => {
      const date = api.read("dateTime", dateText, clockNow());
      if (date.status !== 0) return { fault: { date: refusal(date) } };
      const { year, month, day } = date;
      const timed = !date.notes.includes("time-assumed");
      const hourGiven = hourText.trim() !== "";
      const dateClock = [date.hour, date.minute, date.second, date.millisecond];
      let clock = dateClock;
      if (hourGiven) {
        const time = api.read("time", hourText);
        if (time.status !== 0) return { fault: { hour: refusal(time) } };
        clock = [time.hour, time.minute, time.second, time.millisecond];
      }
      const star = api.starDateOf(year, month, day, ...clock);
      if (star.status !== 0) return { fault: { date: refusal(star) } };
      const dayFirst = date.notes.includes("day-first");
      let understood = `${clockText(clock)} on ${dayText(year, month, day, dayFirst)}`;
      const when = understood;
      if (dayFirst) understood = `${words.readDayFirst}: ${understood}`;
      else if (date.notes.includes("ambiguous")) understood = `${words.readMonthFirst}: ${understood}`;
      if (date.notes.includes("two-digit-year")) understood += ` (${pad(year % 100)} read as ${year})`;
      const note = hourGiven ? (timed ? words.timeNotUsed : "") : timed ? words.timeFromDate : words.noHour;
      // The other reading of an ambiguous date, written so that it reads one way only.
      const { year: oy, month: om, day: od } = date.other;
      const other = date.ambiguous === 1 ? `${od} ${facts.months[om - 1]} ${oy}` : undefined;
      const otherText = other === undefined ? undefined : timed ? `${other} ${clockText(dateClock)}` : other;
      // temvo's star date of the whole hour, which it is given.
      const hourly = api.starDateOf(year, month, day, clock[0], 0, 0, 0);
      return { year, month, day, clock, star, when, understood, note, other, otherText, hourly,
        key: `date ${star.value}`, args: [`${month}-${day}-${year}`, String(clock[0])] };
    };
    // What the star-date field says, read as people write and paste it;
    // the text kalup is given for it: the field's own when kalup reads
    // that, else the star date read (in temvo's form when it was written
    // so and kalup reads that); and the real clock time kalup's reading of
    // it names, with its minute 60 or day past a month's end carried.
    const kalupOf = (typed) => {
      const trimmed = typed.trimEnd();
      const reading = api.read("starDate", typed);
      if (reading.status !== 0) {
        return { arg: trimmed, fault: { "star-date": reading.status === 2 ? words.starDate : refusal(reading) } };
      }
      const { year, part, value } = reading;
      const own = api.kalupReading(trimmed).status;
      let arg = trimmed;
      if (own !== 0) {
        const [whole, fraction] = String(part).split(".");
        const temvoForm = reading.notes.includes("temvo-form") && !/e/.test(String(part));
        arg = temvoForm ? `${year - facts.epochYear},${whole.padStart(3, "0")}${fraction === undefined ? "" : `.${fraction}`}`
          : String(value);
        if (api.kalupReading(arg).status !== 0) arg = String(value);
      }
      const { status, named, carried } = api.kalupReading(arg);
      // Never a made-up time: what kalup will not read is refused here too.
      if (status !== 0) return { arg, fault: { "star-date": words.starDate } };
      const timeText = ({ year: y, month: m, day: d, hour, minute }) => `${clockText([hour, minute])} on ${dayText(y, m, d)}`;
      return { arg, notes: own === 0 ? [] : reading.notes.filter((name) => name in words.readAs), own, value,
        found: timeText(carried), named: timeText(named), key: `star ${value}` };
    };
    // The fields of the results on screen, for Copy link and to be kept.
    const shown = { date: $("date").defaultValue, hour: $("hour").defaultValue, star: $("star-date").defaultValue };

    // The history list: each entry's conversion made again from its texts
    // (only ever as text), with Copy and Share.
    const entryView = (entry) => {
      if (entry.star !== undefined) {
        const k = kalupOf(entry.star);
        if (k.fault) return undefined;
        return { key: k.key, from: `Star date ${k.arg}`, to: k.found,
          what: `the date and time of star date ${k.arg}`, link: { star: entry.star } };
      }
      const t = temvoOf(entry.date, entry.hour);
      if (t.fault) return undefined;
      return { key: t.key, from: t.when, to: t.star.text, what: `the star date of ${t.when}`,
        link: { date: entry.date, hour: entry.hour } };
    };
    const showHistory = () => {
      const items = historyOf(stored(historyKey)).map((entry) => [entry, entryView(entry)]).filter(([, view]) => view);
      listHistory(items.map(([entry, view]) => Object.assign(view, {
        restore: () => page.restore(entry),
        copy: (b) => copy(view.to, "The result", b),
        share: (b) => {
          if (!share) return copy(linkTo(view.link), "The link", b);
          return navigator.share({ title: view.from, text: `${view.from}: ${view.to}`, url: linkTo(view.link) })
            .catch(() => {});
        },
      })));
    };
    // A conversion asked for goes first in the history, in place of one
    // that says the same; one restored from it stays where it is.
    const keep = (entry) => {
      write(keptKey, shown);
      if (entry !== null) {
        const key = entryView(entry).key;
        const rest = historyOf(stored(historyKey)).filter((e) => entryView(e)?.key !== key);
        write(historyKey, [entry, ...rest].slice(0, historySize));
      }
      showHistory();
    };

    // The announcement of a conversion the visitor asked for: said again
    // when the same words come twice; none when the focus moved to the
    // field at fault, whose description says them.
    const told = (shownResult, text) => announce(shownResult.moved ? "" : text);

    const page = {};
    // Each conversion: `asked` "commit" when asked for by the visitor, who
    // then gets the focus on a field at fault, the result in view, the
    // link in the address bar and the conversion kept; "restore" for one
    // from the history, which stays where it is in it; "open" for a link's
    // or the kept one's, shown as an error when refused; false as the
    // visitor types, which shows a refusal only as not yet converted.
    page.temvo = (asked) => {
      const fields = [$("date").value, $("hour").value];
      const t = temvoOf(...fields);
      const run = t.fault ? { output: "", status: 0 } : api.temvo(t.args);
      if (t.fault) $("temvo-given").replaceChildren();
      else showGiven($("temvo-given"), "temvo", t.args);
      setText($("temvo-hourly"), t.fault ? "" : words.wholeHours(t.clock[0], t.hourly.text));
      // What temvo makes of the fields as typed, where it is given other
      // text and prints otherwise.
      const typed = fields.map((text) => text.trimEnd()).filter(Boolean);
      const own = t.fault || typed.join("\n") === t.args.join("\n") ? run : api.temvo(typed);
      setText($("temvo-own"), own.status === run.status && own.output === run.output ? ""
        : words.temvoOwn(typed.join(" and "), own.status));
      const shownResult = show("temvo", t.fault ? undefined : t.star.text, t.fault, run.output, asked);
      const good = shownResult.good;
      setText($("temvo-understood"), good ? t.understood : "");
      setText($("temvo-note"), good ? t.note : "");
      setText($("temvo-explained"), good ? explained(facts, t.star.text) : "");
      $("temvo-fix").hidden = !good || t.other === undefined;
      if (good && t.other !== undefined) {
        setText($("temvo-fix"), `Use ${t.other}`);
        $("temvo-fix").dataset.text = t.otherText;
      }
      // The picker shows the date read, and nothing after a refusal; it is
      // set only when that changes (a date input is slow to lay out) and
      // never under the visitor's typing.
      const pickerValue = good ? pickerDay(t.year, t.month, t.day) : "";
      if ((good || asked) && picker.value !== pickerValue && document.activeElement !== picker) picker.value = pickerValue;
      if (good) {
        page.temvoStarDate = t.star;
        [shown.date, shown.hour] = fields;
      }
      if (asked === "commit" || asked === "restore") {
        const typing = fieldsOf.temvo.map($).find((input) => input === document.activeElement);
        // The field typed in (or at fault) with the result and its Copy,
        // or its message; and what was understood, where it fits too.
        settle(good ? { date: fields[0], hour: fields[1] } : null, good ? typing || $("temvo-title") : $(shownResult.field),
          $("temvo-result").parentElement, $("temvo-live"),
          good && (() => keep(asked === "commit" ? { date: fields[0], hour: fields[1] } : null)));
        told(shownResult, good ? `Star date ${t.star.text}: ${t.understood}.` : $("temvo-result").textContent);
      }
    };
    // A link with an hour but no date: nothing converted, the date named.
    page.temvoMissing = () => {
      $("date").value = "";
      show("temvo", undefined, { date: words.link }, "", "open");
      for (const id of ["temvo-understood", "temvo-note", "temvo-explained", "temvo-hourly", "temvo-own"]) setText($(id), "");
      $("temvo-given").replaceChildren();
      $("temvo-fix").hidden = true;
      picker.value = "";
    };
    // The star date Convert back gave the field, in full, and the two
    // decimals shown for it; none once the field says otherwise.
    let convertedBack = null;
    page.kalup = (asked) => {
      const typed = $("star-date").value;
      const k = kalupOf(typed);
      const run = api.kalup(k.arg);
      showGiven($("kalup-given"), "kalup", [k.arg]);
      const shownResult = show("kalup", k.found, k.fault, run.output, asked);
      const good = shownResult.good;
      const readAs = good && k.arg !== typed.trimEnd()
        ? `Read as ${k.arg}${k.notes.length ? `: ${k.notes.map((name) => words.readAs[name]).join("; ")}` : ""}` : "";
      const back = good && convertedBack !== null && convertedBack.value === k.value ? words.exact(convertedBack.text) : "";
      setText($("kalup-understood"), [readAs, back].filter(Boolean).join(". "));
      // What kalup makes of the text it was given, where that is not the
      // clock time shown; and where it would not read the field's own.
      setText($("kalup-own"), good ? [k.own === 0 ? "" : words.kalupOwn(typed.trimEnd(), k.own),
        k.named === k.found ? "" : words.kalupMinute(k.named, k.found)].filter(Boolean).join(" ") : "");
      if (good) shown.star = typed.trimEnd();
      if (asked === "commit" || asked === "restore") {
        const typing = document.activeElement === $("star-date") ? $("star-date") : $("kalup-title");
        settle(good ? { star: typed.trimEnd() } : null, good ? typing : $("star-date"), $("kalup-result").parentElement,
          $("kalup-live"), good && (() => keep(asked === "commit" ? { star: typed.trimEnd() } : null)));
        told(shownResult, $("kalup-result").textContent);
      }
    };
    // An entry of the history, its fields and result shown again.
    page.restore = (entry) => {
      if (entry.star !== undefined) {
        $("star-date").value = entry.star;
        page.kalup("restore");
      } else {
        [$("date").value, $("hour").value] = [entry.date, entry.hour];
        page.temvo("restore");
      }
    };
    // The first line: the exact star date of this minute on the local
    // clock; temvo c's whole hour in its details.
    let nowText = "";
    page.now = (date = new Date()) => {
      const run = api.temvoNow(date);
      const [year, month, day, hour, minute] = [date.getFullYear(), date.getMonth() + 1, date.getDate(),
        date.getHours(), date.getMinutes()];
      const star = Number.isNaN(year) ? { status: 1 } : api.starDateOf(year, month, day, hour, minute, 0, 0);
      const good = star.status === 0;
      setText($("now-result"), good ? star.text : words.now);
      $("now-result").classList.toggle("error", !good);
      showOutput("now", run.output);
      setText($("now-when"), good ? `${clockText([hour, minute])} on ${dayText(year, month, day)}, local time` : "");
      nowText = good ? star.text : "";
      $("now-copy").hidden = !good;
    };

    // As the visitor types, each key's result is shown in the next frame,
    // before it is drawn (a conversion takes a fifth of a millisecond), with
    // no address or history entry for each key: those wait for Enter. Until
    // that frame the old result is marked as not of these fields, and Copy
    // converts first. While the visitor types, a part's results keep the
    // tallest height they have had since its first key, so that nothing
    // below them moves as they change; the result stays in view above a
    // keyboard. Asked for, the results take their own height again.
    const follow = {};
    // How far down each part's details have been while typed in: they are
    // held there, and so is what follows them.
    const heldAt = {};
    const hold = (part) => {
      const details = $(part + "-details");
      const extra = parseFloat(details.style.paddingTop) || 0;
      const top = details.firstElementChild.getBoundingClientRect().top - details.parentElement.getBoundingClientRect().top - extra;
      heldAt[part] = Math.max(heldAt[part] ?? top, top);
      details.style.paddingTop = `${heldAt[part] - top}px`;
    };
    const follows = (part) => {
      follow[part] = undefined;
      page[part](false);
      hold(part);
      const field = document.activeElement;
      if (fieldsOf[part].includes(field.id)) reveal(field, $(part + "-result").parentElement);
    };
    const flush = (part) => {
      if (follow[part] !== undefined) {
        cancelAnimationFrame(follow[part]);
        follows(part);
      }
    };
    const typed = (part) => {
      for (const element of [$(part + "-result"), $(part + "-actions")]) element.classList.add("stale");
      if (follow[part] !== undefined) return;
      hold(part);
      follow[part] = requestAnimationFrame(() => follows(part));
    };
    for (const id of ["date", "hour"]) $(id).addEventListener("input", () => typed("temvo"));
    $("star-date").addEventListener("input", () => typed("kalup"));
    const release = (part) => {
      heldAt[part] = undefined;
      $(part + "-details").style.paddingTop = "";
    };
    const commit = (part) => {
      cancelAnimationFrame(follow[part]);
      follow[part] = undefined;
      release(part);
      page[part]("commit");
    };
    // Typing over, the focus gone from the part: its results take their
    // own height again, leaving no gap where a taller one was.
    for (const part of ["temvo", "kalup"]) {
      $(part + "-title").parentElement.addEventListener("focusout", (event) => {
        if (!event.currentTarget.contains(event.relatedTarget)) {
          flush(part);
          release(part);
        }
      });
    }

    $("temvo-form").addEventListener("submit", (event) => {
      event.preventDefault();
      commit("temvo");
    });
    $("kalup-form").addEventListener("submit", (event) => {
      event.preventDefault();
      commit("kalup");
    });
    // The picker fills the date field only with a whole date: one chosen
    // from its calendar at once, one typed when the visitor leaves the
    // picker or presses Enter. Typed 07141985, it holds a valid date (year
    // 1) from the year's first digit on.
    let typing = false;
    let typedIn = false;
    const pick = () => {
      typing = typedIn = false;
      if (picker.value === "") return;
      const [year, month, day] = picker.value.split("-").map(Number);
      $("date").value = `${month}-${day}-${year}`;
      commit("temvo");
    };
    picker.addEventListener("keydown", (event) => {
      if (event.key === "Enter" && typedIn) pick();
      else if (!["Tab", "Shift", "Enter", "Escape", " "].includes(event.key)) typing = true;
    });
    picker.addEventListener("change", () => {
      if (typing) typedIn = true;
      else pick();
    });
    picker.addEventListener("blur", () => {
      if (typedIn) pick();
      typing = typedIn = false;
    });
    $("temvo-fix").addEventListener("click", () => {
      $("date").value = $("temvo-fix").dataset.text;
      $("date").focus();
      commit("temvo");
    });
    // Convert back gives kalup the star date shown in full, so that it
    // names the time converted; the two decimals are for reading.
    $("convert-back").addEventListener("click", () => {
      flush("temvo");
      convertedBack = page.temvoStarDate;
      $("star-date").value = String(convertedBack.value);
      commit("kalup");
    });
    // "Use now": the local date and time, to the minute, in the fields.
    $("use-now").addEventListener("click", () => {
      const [year, month, day, hour, minute] = clockNow();
      $("date").value = dayText(year, month, day);
      $("hour").value = clockText([hour, minute]);
      commit("temvo");
    });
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
    // The list gone, the focus goes to the control before it.
    $("forget").addEventListener("click", () => {
      write(keptKey, null);
      write(historyKey, null);
      showHistory();
      if ($("history").hidden) $("kalup-details").firstElementChild.focus();
      announce(words.forgotten);
    });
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

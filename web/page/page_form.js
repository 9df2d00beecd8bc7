// This part runs the date and hour form, which temvo is given: its fields
// read, the exact star date of the time read, the picker, "Use now" and the
// other reading of a date.
//
const pickerDay = (year, month, day) => `${pad(year, 4)}-${pad(month)}-${pad(day)}`;
// The hints' ranges and the picker's, once the first results are shown.
const fillFacts = () => {
  for (const span of document.querySelectorAll("[data-fact]")) span.textContent = words.facts[span.dataset.fact];
  picker.min = pickerDay(facts.year[0], 1, 1);
  picker.max = pickerDay(facts.year[1], 12, 31);
};

// What the date and hour fields say, read as people write them: the
// date, with a time typed after it when the hour field is empty; the
// exact star date of that time; and the whole hour temvo would be
// given. Or the field at fault and why.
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

// Shows each conversion: `asked` "commit" when asked for by the visitor, who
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
// A link with an hour but no date converts nothing and names the date.
page.temvoMissing = () => {
  $("date").value = "";
  show("temvo", undefined, { date: words.link }, "", "open");
  for (const id of ["temvo-understood", "temvo-note", "temvo-explained", "temvo-hourly", "temvo-own"]) setText($(id), "");
  $("temvo-given").replaceChildren();
  $("temvo-fix").hidden = true;
  picker.value = "";
};

const wireForm = () => {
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
  // "Use now": the local date and time, to the minute, in the fields.
  $("use-now").addEventListener("click", () => {
    const [year, month, day, hour, minute] = clockNow();
    $("date").value = dayText(year, month, day);
    $("hour").value = clockText([hour, minute]);
    commit("temvo");
  });
};

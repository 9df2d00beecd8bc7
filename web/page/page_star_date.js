// This part runs the star-date field, which kalup is given, and Convert
// back.
//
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
  // The page never makes up a time: what kalup will not read is refused
  // here too.
  if (status !== 0) return { arg, fault: { "star-date": words.starDate } };
  const timeText = ({ year: y, month: m, day: d, hour, minute }) => `${clockText([hour, minute])} on ${dayText(y, m, d)}`;
  return { arg, notes: own === 0 ? [] : reading.notes.filter((name) => name in words.readAs), own, value,
    found: timeText(carried), named: timeText(named), key: `star ${value}` };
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

const wireStarDate = () => {
  // Convert back gives kalup the star date shown in full, so that it
  // names the time converted; the two decimals are for reading.
  $("convert-back").addEventListener("click", () => {
    flush("temvo");
    convertedBack = page.temvoStarDate;
    $("star-date").value = String(convertedBack.value);
    commit("kalup");
  });
};

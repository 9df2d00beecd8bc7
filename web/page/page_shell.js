// This is the page's shell, the first part of stardate_page.js's closure
// (parts.cmake lists them in their order): the DOM changed only when a
// text does, the status line, a part's big result, its output and the
// field at fault, scrolling into view, copying; and what the parts share
// once the engine runs (stardate_page.js sets it): the engine's runs
// (api), its facts, the page's words, the date picker, the fields of the
// results on screen and `page`, the conversions.
const $ = (id) => document.getElementById(id);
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

const sentence = (text) => (/[.!?]$/.test(text) ? text : `${text}.`);
const pad = (n, width = 2) => String(n).padStart(width, "0");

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
// Shows a part's big result: `found`, or the words of `fault` ({ field:
// words }).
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

let api;
let facts;
let words;
let picker;
let shown;
const page = {};
const refusal = (reading) => sentence(reading.message);
// "21:30", "21:30:15.250"; "July 14, 1985", or "14 July 1985" when it
// was read day first.
const clockText = ([hour, minute, second, millisecond]) => `${hour}:${pad(minute)}` +
  (second || millisecond ? `:${pad(second)}` : "") + (millisecond ? `.${pad(millisecond, 3)}` : "");
const dayText = (year, month, day, dayFirst) =>
  (dayFirst ? `${day} ${facts.months[month - 1]} ${year}` : `${facts.months[month - 1]} ${day}, ${year}`);

// The local clock to the minute, on which "today" and "now" are read.
const clockNow = () => {
  const d = new Date();
  return [d.getFullYear(), d.getMonth() + 1, d.getDate(), d.getHours(), d.getMinutes(), 0, 0];
};

// The announcement of a conversion the visitor asked for: said again
// when the same words come twice; none when the focus moved to the
// field at fault, whose description says them.
const told = (shownResult, text) => announce(shownResult.moved ? "" : text);

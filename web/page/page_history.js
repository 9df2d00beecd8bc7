// This part holds the history: the conversions kept in this browser and
// the list of them.
//
// The last conversion, kept in this browser only, so that the page (an
// installed app too) opens on it when no link says otherwise.
const keptKey = "stardate-last";
const stored = (key = keptKey) => {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
};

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

// Makes an entry's view in the history list: its conversion made again
// from its texts (only ever as text), with Copy and Share.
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

const wireHistory = () => {
  // The list gone, the focus goes to the control before it.
  $("forget").addEventListener("click", () => {
    write(keptKey, null);
    write(historyKey, null);
    showHistory();
    if ($("history").hidden) $("kalup-details").firstElementChild.focus();
    announce(words.forgotten);
  });
};

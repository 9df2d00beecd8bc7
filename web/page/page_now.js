// This part writes the now line, the page's first line: the exact star
// date of this minute on the local clock, with temvo c's whole hour in
// its details.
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

// On each new minute, whatever the first one's remainder was.
const nextMinute = () => setTimeout(() => { page.now(); nextMinute(); }, 60000 - (Date.now() % 60000) + 50);

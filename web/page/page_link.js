// This part handles the page's address: the fields a link holds, the link to
// a result, and the address bar following a conversion asked for.
//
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

// This part shows each key's result as the visitor types, and Enter's.
//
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

const wireTyping = () => {
  for (const id of ["date", "hour"]) $(id).addEventListener("input", () => typed("temvo"));
  $("star-date").addEventListener("input", () => typed("kalup"));
  // Once typing is over and the focus has left the part, its results take
  // their own height again, leaving no gap where a taller one was.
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
};

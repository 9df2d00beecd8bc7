// This is the page's first script, run from the head before the body is
// read, so that the first paint already has every field and button in its
// place: the root trades "no-script" (which hides them from a browser that
// runs no script) for "loading", under which they show disabled, with
// "Loading…" where the results will be. The page's script ends that once the
// engine runs (stardateShell.ready), or says that it could not start
// (stardateShell.failed); so does this script when the engine's script never
// ran (it did not load), and at once in a browser with no WebAssembly
// (turned off in its settings), whose engine cannot even begin. The page
// also notes when its first script ran, which its first result is timed
// from.
const stardateShell = (() => {
  "use strict";
  const root = document.documentElement;
  root.classList.replace("no-script", "loading");
  root.dataset.startMs = String(performance.now());
  const withBody = (then) => {
    if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", then);
    else then();
  };
  const controls = () => document.getElementById("controls");
  const shell = {
    ready() {
      if (!root.classList.contains("loading")) return false;
      root.classList.remove("loading");
      document.getElementById("status").textContent = "";
      controls().disabled = false;
      return true;
    },
    // The controls stay disabled: nothing pretends to work.
    failed(reason) {
      if (!root.classList.contains("loading")) return;
      root.classList.replace("loading", "failed");
      root.dataset.engineFailure = String(reason && reason.message ? reason.message : reason);
      withBody(() => {
        document.getElementById("engine-failed").hidden = false;
        if (!wasm) document.getElementById("engine-failed").classList.add("no-wasm");
      });
    },
    // The promise of the compiled module that `compile` starts; one that
    // fails, without WebAssembly, rather than a script that stops.
    compile(compile) {
      try {
        return wasm ? compile() : Promise.reject(new Error(noWasm));
      } catch (error) {
        return Promise.reject(error);
      }
    },
  };
  const wasm = typeof WebAssembly === "object";
  const noWasm = "this browser has no WebAssembly";
  if (!wasm) shell.failed(noWasm);
  // The engine's script, once the body is read, has run or will not. The
  // status line says what the results show meanwhile, for a screen reader.
  document.addEventListener("DOMContentLoaded", () => {
    if (root.classList.contains("loading")) document.getElementById("status").textContent = "Loading\u2026";
    if (typeof StardateEngine !== "function") shell.failed("the engine's script did not run");
  });
  return shell;
})();

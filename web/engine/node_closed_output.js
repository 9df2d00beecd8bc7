// Run before a program under Node. When standard output was closed as the
// program started, Node has already put /dev/null there, opened for reading
// and writing, where a shell's redirection to /dev/null opens it for writing
// only. Such an output becomes /dev/null opened for reading only, on which
// every write fails as on a closed descriptor, so that the program reports
// the write error and its status as it does natively ("kalup 41153.7 >&-":
// status 1). Linux only, where /proc tells how a descriptor was opened.
(() => {
  if (typeof process !== "object" || process.platform !== "linux") return;
  const fs = require("fs");
  try {
    const flags = /flags:\s*([0-7]+)/.exec(fs.readFileSync("/proc/self/fdinfo/1", "utf8"));
    const readWrite = 2;
    if (fs.readlinkSync("/proc/self/fd/1") !== "/dev/null" || (parseInt(flags[1], 8) & 3) !== readWrite) return;
    fs.closeSync(1);
    // Opening takes the lowest free descriptor, 1 again: nothing else can
    // be opened there.
    if (fs.openSync("/dev/null", "r") !== 1) throw new Error("descriptor 1 was taken");
  } catch {
    // Where /proc cannot tell, the output is left as Node made it.
  }
})();

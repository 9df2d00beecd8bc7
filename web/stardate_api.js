// The JavaScript side of the engine: text in, text out. Every rule
// (reading, ranges, arithmetic, texts) runs in the compiled C++ through the
// same flows as the console programs (web/stardate_module.h); this only
// moves the arguments in and the output out.
function StardateApi(engine) {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const withBytes = (bytes, use) => {
    const at = engine._malloc(bytes.length + 1);
    engine.HEAPU8.set(bytes, at);
    try {
      return use(at, bytes.length);
    } finally {
      engine._free(at);
    }
  };
  // Each argument followed by a NUL, as a command line hands them over.
  const commandLine = (args) => {
    const parts = args.map((arg) => encoder.encode(String(arg)));
    const bytes = new Uint8Array(parts.reduce((n, part) => n + part.length + 1, 0));
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.length + 1;
    }
    return bytes;
  };
  const outcome = (status) => {
    const at = engine._stardate_output();
    const size = engine._stardate_output_size();
    return { output: decoder.decode(engine.HEAPU8.slice(at, at + size)), status };
  };
  return {
    // temvo with these arguments, `input` its standard input (for "p").
    temvo(args = [], input = "") {
      return outcome(withBytes(commandLine(args), (argv, size) =>
        withBytes(encoder.encode(input), (text, length) =>
          engine._stardate_temvo(argv, size, text, length))));
    },
    // kalup with the one argument `text`; with none, the usage.
    kalup(text) {
      const args = text === undefined ? [] : [text];
      return outcome(withBytes(commandLine(args), (argv, size) => engine._stardate_kalup(argv, size)));
    },
    // temvo c at the time of `date`, in the page's local time.
    temvoNow(date = new Date()) {
      return outcome(engine._stardate_temvo_at(Math.floor(date.getTime() / 1000)));
    },
  };
}

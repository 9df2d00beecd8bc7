// Minifies the page's own scripts as served: terser (Debian's node-terser)
// drops their comments and blanks and shortens their local names; it changes
// no expression (no compressing), and names seen from another script, those
// at the top, stay.
//   NODE_PATH=/usr/share/nodejs node minify.cjs in.js out.js
const fs = require("fs");
const { minify } = require("terser");
minify(fs.readFileSync(process.argv[2], "utf8"), { compress: false, mangle: true, ecma: 2020 })
  .then(({ code }) => fs.writeFileSync(process.argv[3], code))
  .catch((error) => { console.error(`${process.argv[2]}: ${error.message} (line ${error.line})`); process.exit(1); });

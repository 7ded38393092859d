'use strict';
// Site build step: the welcome page, the page the desktop application opens on, asks for its
// fonts with its first bytes. Without it each face is found only when a layout first needs it,
// one after another, and the page's `load` waited for the last of them (about 80 ms of the
// application's start, measured with app/desktop/bench/startup.js). Only the latin faces,
// which the page's own text uses; the latin-ext faces are still fetched when a text needs them.
const fs = require('fs');
const path = require('path');

const FACES = ['inter-latin-400', 'inter-latin-500', 'inter-latin-600', 'inter-latin-700',
  'jetbrains-mono-latin-400', 'jetbrains-mono-latin-500'].map((f) => `fonts/${f}-normal.woff2`);
const BEFORE = '<link rel="stylesheet" href="css/app.css">';

function run({ dist }) {
  for (const f of FACES) if (!fs.existsSync(path.join(dist, f))) throw new Error(`fonte ausente na construção: ${f}`);
  const page = path.join(dist, 'index.html');
  const html = fs.readFileSync(page, 'utf8');
  if (!html.includes(BEFORE)) throw new Error(`index.html sem ${BEFORE}`);
  // Fonts are fetched without credentials (CORS mode): `crossorigin` makes the preload match.
  const links = FACES.map((f) => `<link rel="preload" href="${f}" as="font" type="font/woff2" crossorigin>\n`).join('');
  fs.writeFileSync(page, html.replace(BEFORE, links + BEFORE));
}

module.exports = { run, FACES };

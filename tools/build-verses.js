#!/usr/bin/env node
// Regenerates www/js/versiculos.js (the global VERS) from the references in the site's data
// scripts and the Almeida 1911 text. The table is committed, so the site builds without the
// text; rerun this after changing any `refs` in the data.
//
//   node tools/build-verses.js [--bible DIR]
//
// DIR (or the environment variable ALV_BIBLE) is the folder of per-book JSON files; by
// default the project's data/biblia/ALM1911.
'use strict';
const fs = require('fs');
const path = require('path');
const { collect } = require('./lib/data-refs');
const { openBible, bibleDir } = require('./lib/bible');
const { build, render } = require('./lib/verses');
const { options } = require('./lib/args');

const root = path.resolve(__dirname, '..');

// run({ src, bible, out }) -> { count, written } ; throws with every bad reference listed.
function run({ src = path.join(root, 'www'), bible, out } = {}) {
  // An explicit folder is taken from the working directory.
  const dir = bible ? path.resolve(bible) : bibleDir();
  const target = out || path.join(src, 'js', 'versiculos.js');
  const text = openBible(dir);
  const { refs } = collect(src);
  const { table, errors } = build(refs, text);
  if (errors.length) {
    throw new Error(`${errors.length} referência(s) inválida(s):\n  ` + errors.join('\n  '));
  }
  const script = render(table);
  const old = fs.existsSync(target) ? fs.readFileSync(target, 'utf8') : null;
  if (old !== script) fs.writeFileSync(target, script);
  return { count: table.length, refs: refs.size, written: old !== script, target };
}

if (require.main === module) {
  try {
    const { values: opt } = options({ bible: { type: 'string' } }, 'node tools/build-verses.js [--bible DIR]');
    const r = run({ bible: opt.bible });
    console.log(`build-verses: ${r.count} entradas de ${r.refs} referências em ${path.relative(root, r.target)}` +
      (r.written ? '' : ' (sem mudanças)'));
  } catch (e) {
    console.error('build-verses: ' + e.message);
    process.exit(1);
  }
}

module.exports = { run };

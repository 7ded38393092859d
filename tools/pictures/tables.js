'use strict';
// Writes the three illustration tables (www/js/imagens.js, imagens-gen.js, imagens-pro.js) from
// the manifest. `--check` only reports whether the committed tables are current.
const fs = require('fs');
const path = require('path');
const { build, ROOT } = require('./manifest');

const HEADS = {
  'imagens.js': ['// Illustration table of the diagram, keyed by node id. Written by tools/pictures/tables.js from its',
    '// manifest; a node without an entry shows the ornamental drawing made from its kind and icon.'],
  'imagens-gen.js': ['// Illustrations of the genealogy (keys "gen-" + person id), merged into the shared',
    '// table (created if absent). Written by tools/pictures/tables.js from its manifest.'],
  'imagens-pro.js': ['// Illustrations of the prophecy page (keys "pro-" + link id), merged into the shared',
    '// table (created if absent). Written by tools/pictures/tables.js from its manifest.'],
};

function records(table) {
  return Object.entries(table).map(([k, r]) => `  ${JSON.stringify(k)}: ${JSON.stringify(r)}`).join(',\n');
}

function texts() {
  const { tables } = build();
  const merge = (name, table) => [...HEADS[name], '(function (T) {', '  var R = {', records(table).replace(/^/gm, '  '), '  };',
    '  for (var k in R) T[k] = R[k];', '  window.IMAGES = T;', "})((typeof IMAGES === 'object' && IMAGES) || {});", ''].join('\n');
  return {
    'imagens.js': [...HEADS['imagens.js'], "var IMAGES = (typeof IMAGES === 'object' && IMAGES) || {};", '(function (T) {', '  var R = {',
      records(tables.dg).replace(/^/gm, '  '), '  };', '  // An entry already in the table (set before this script) is kept.',
      '  for (var k in R) if (!Object.prototype.hasOwnProperty.call(T, k)) T[k] = R[k];', '})(IMAGES);', ''].join('\n'),
    'imagens-gen.js': merge('imagens-gen.js', tables.gen),
    'imagens-pro.js': merge('imagens-pro.js', tables.pro),
  };
}

function main() {
  const { options } = require('../lib/args');
  const check = options({ check: { type: 'boolean', default: false } }, 'node tools/pictures/tables.js [--check]').values.check;
  let stale = [];
  for (const [name, text] of Object.entries(texts())) {
    const file = path.join(ROOT, 'www', 'js', name);
    const now = fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : '';
    if (now === text) continue;
    if (check) stale.push(name);
    else fs.writeFileSync(file, text);
  }
  if (stale.length) {
    console.error(`tabelas de ilustrações desatualizadas: ${stale.join(', ')}; rode "node tools/pictures/tables.js"`);
    process.exit(1);
  }
}

module.exports = { texts };
if (require.main === module) main();

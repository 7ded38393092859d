'use strict';
// Site build step: the committed verse table (www/js/versiculos.js) must match the references
// of the data scripts. Needs no Bible text; regenerate with `node tools/build-verses.js`.
const fs = require('fs');
const path = require('path');
const vm = require('vm');
const { collect } = require('../lib/data-refs');
const { expectedKeys } = require('../lib/verses');

const SHOW = 20;

function tableKeys(file) {
  if (!fs.existsSync(file)) return new Set();
  const ctx = {};
  vm.createContext(ctx);
  vm.runInContext(fs.readFileSync(file, 'utf8'), ctx, { filename: file });
  return new Set(Object.keys(ctx.VERS || {}));
}

function list(title, items) {
  const shown = items.slice(0, SHOW).map((r) => `    ${r}`).join('\n');
  return `  ${title} (${items.length}):\n${shown}${items.length > SHOW ? `\n    … e mais ${items.length - SHOW}` : ''}`;
}

// check(src) -> null when the table is current, or the message explaining what differs.
function check(src) {
  const { refs } = collect(src);
  const { keys, errors } = expectedKeys(refs);
  if (errors.length) return `${errors.length} referência(s) inválida(s) nos dados:\n  ` + errors.join('\n  ');
  const have = tableKeys(path.join(src, 'js', 'versiculos.js'));
  const missing = [...keys].filter((k) => !have.has(k)).sort();
  const extra = [...have].filter((k) => !keys.has(k)).sort();
  if (!missing.length && !extra.length) return null;
  const parts = ['a tabela de versículos js/versiculos.js não corresponde às referências dos dados;' +
    ' rode "node tools/build-verses.js" e faça commit do resultado'];
  if (missing.length) parts.push(list('faltam na tabela', missing.map((k) => `"${k}" (${refs.get(k).file})`)));
  if (extra.length) parts.push(list('sobram na tabela', extra.map((k) => `"${k}"`)));
  return parts.join('\n');
}

function run({ src }) {
  const msg = check(src);
  if (msg) throw new Error(msg);
}

module.exports = { run, check };

'use strict';
// One spelling per name: the data scripts, the page scripts, the pages and the captions of the
// pictures write every person, people and title the way the records do. The verse table is left
// out: it holds the Almeida 1911 as printed ("Aarão", "ancião de dias").
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { WWW } = require('./lib/load.js');

const ROOT = path.resolve(WWW, '..');

// [variant, preferred, context]. A variant is matched as whole words and regardless of case,
// except that the preferred form itself never counts; with a context, only on a line the
// context also matches (Zerá, son of Reuel, and Zera, son of Judah, are two persons).
const VARIANTS = [
  ['Média-Pérsia', 'Medo-Pérsia'],
  ['Aarão', 'Arão'],
  ['Ancião de dias', 'Ancião de Dias'],
  ['oriente próximo', 'Oriente Próximo'],
  ['Zerá', 'Zera', /Perez|Tamar|Judá/],
];

const escape = (s) => s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
// Letters around the variant would make it part of another word ("Aarãozinho").
const pattern = (variant) => new RegExp(`(?<![\\p{L}\\p{N}])${escape(variant)}(?![\\p{L}\\p{N}])`, 'giu');

// The variants found in a text, as "line: found (write preferred)".
function findVariants(text, variants = VARIANTS) {
  const out = [];
  text.split('\n').forEach((lineText, i) => {
    for (const [variant, preferred, context] of variants) {
      if (context && !context.test(lineText)) continue;
      for (const m of lineText.matchAll(pattern(variant))) {
        if (m[0] !== preferred) out.push(`${i + 1}: ${m[0]} (escreva ${preferred})`);
      }
    }
  });
  return out;
}

function files() {
  const list = [];
  const add = (dir, ext, skip = []) => {
    for (const f of fs.readdirSync(path.join(ROOT, dir))) {
      if (f.endsWith(ext) && !skip.includes(f)) list.push(path.join(dir, f));
    }
  };
  add('www/js', '.js', ['versiculos.js']);
  add('www', '.html');
  add('tools/pictures', '.js');
  return list;
}

test('the matcher takes whole words, any case, and spares the preferred form and other persons', () => {
  const cases = [
    ['Sucedeu a Aarão como sumo sacerdote.', ['1: Aarão (escreva Arão)']],
    ['Sucedeu a Arão como sumo sacerdote.', []],
    ['o AARÃO do texto', ['1: AARÃO (escreva Arão)']],
    ['Aarãozinho', []],
    ['representam a Média-Pérsia e a Grécia', ['1: Média-Pérsia (escreva Medo-Pérsia)']],
    ['os reis da Média e da Pérsia', []],
    ['vem o ancião de dias\nvem o Ancião de Dias', ['1: ancião de dias (escreva Ancião de Dias)']],
    ['os gêmeos Perez e Zerá', ['1: Zerá (escreva Zera)']],
    ["nomes('Gn 36:13', 'Naate, Zerá, Samá, Mizá')", []],
  ];
  for (const [text, found] of cases) assert.deepStrictEqual(findVariants(text), found, text);
});

test('no data script, page script, page or picture caption writes a variant of a name', () => {
  const seen = files();
  assert.ok(seen.includes(path.join('www', 'js', 'genealogia-data.js')) && seen.includes(path.join('www', 'index.html')));
  const bad = [];
  for (const f of seen) {
    for (const hit of findVariants(fs.readFileSync(path.join(ROOT, f), 'utf8'))) bad.push(`${f}:${hit}`);
  }
  assert.deepStrictEqual(bad, []);
});

test('every preferred form is in use', () => {
  const all = files().map((f) => fs.readFileSync(path.join(ROOT, f), 'utf8')).join('\n');
  for (const [, preferred] of VARIANTS) assert.ok(pattern(preferred).test(all), preferred);
});

'use strict';
// The verse table: the committed www/js/versiculos.js keeps the shape pages rely on, and the
// tool that writes it (tools/build-verses.js) with the site build's check that it is current.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { load } = require('./lib/load');
const { parse, link, compare } = require('../../tools/lib/refs');
const { run } = require('../../tools/build-verses');
const { check } = require('../../tools/build-steps/10-verses-check');
const { bibleDir } = require('../../tools/lib/bible');

const ROOT = path.resolve(__dirname, '..', '..');
const BIBLE = bibleDir();

test('every entry of the committed table keeps the shape of the table', () => {
  const { VERS } = load(['js/versiculos.js']);
  const keys = Object.keys(VERS);
  assert.deepStrictEqual(keys, [...keys].sort(compare), 'entries in canonical order');
  for (const [ref, e] of Object.entries(VERS)) {
    const p = parse(ref);
    assert.strictEqual(p.kind, 'passage', ref);
    assert.deepStrictEqual(Object.keys(e).filter((k) => !['l', 'v', 'm'].includes(k)), [], ref);
    assert.match(e.l, /^[1-3A-Z][A-Z]{2}\.[1-9]\d*(\.[1-9]\d*(-[1-9]\d*)?)?$/, ref);
    assert.strictEqual(e.l, link(p), ref);
    assert.ok(Array.isArray(e.v) && e.v.length >= 1 && e.v.length <= 8, `${ref}: 1 to 8 verses`);
    for (const pair of e.v) {
      assert.ok(Array.isArray(pair) && pair.length === 2, ref);
      assert.match(pair[0], /^[1-9]\d*:[1-9]\d*$/, ref);
      assert.match(pair[1], /^\S(.*\S)?$/, ref);
    }
    assert.ok(!('m' in e) || e.m === 1, `${ref}: m is 1 or absent`);
    // Where the reference names only verses of single chapters, the verses given and the mark
    // follow from the reference alone.
    if (p.segs.every((s) => s.v1 !== null && s.c1 === s.c2)) {
      const ids = [];
      for (const s of p.segs) for (let v = s.v1; v <= s.v2; v++) ids.push(`${s.c1}:${v}`);
      assert.deepStrictEqual(Array.from(e.v, (x) => x[0]), ids.slice(0, 8), ref);
      assert.strictEqual(e.m === 1, ids.length > 8, `${ref}: m only when it covers more`);
    } else if (p.segs.some((s) => s.c2 > s.c1)) {
      assert.strictEqual(e.m, 1, `${ref}: a span across chapters covers more than it shows`);
    }
  }
});

// A small site: data scripts of several kinds, with references in nested `refs` lists.
function fixture(files) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'verses-'));
  fs.mkdirSync(path.join(dir, 'js'));
  for (const [f, code] of Object.entries(files)) fs.writeFileSync(path.join(dir, 'js', f), code);
  return dir;
}
const SITE = {
  'base.js': "const HR_DATA = { events: [{ id: 'a', refs: ['Dn 8:14', 'Atos'] }],\n" +
    "  symbols: [{ id: 's', key: 'Dn 7:17, 23', refs: ['Ap 12:6, 14'] }] };\n",
  // Reads the content base while it loads, as the flows do.
  'flows.js': "var FLOWS = [{ nodes: [{ id: HR_DATA.events[0].id, refs: ['Dn 8:14', '1Sm 9 – 1Rs 11'] }] }];\n",
  // Records built while the script runs.
  'genealogia-data.js': 'const GEN = (function () { var P = {};\n' +
    '  function add(id, r) { P[id] = { id: id, refs: r ? [r] : [] }; }\n' +
    "  add('adao', 'Gn 5:1-5'); add('x', null); add('jaco', 'Gn 1–2'); return { P: P }; })();\n",
};

test('the tool writes the table from every data script, in canonical order, and the check accepts it', () => {
  const src = fixture(SITE);
  try {
    const r = run({ src, bible: BIBLE });
    assert.strictEqual(r.written, true);
    const { VERS } = load([path.join(src, 'js', 'versiculos.js')]);
    assert.deepStrictEqual(Object.keys(VERS), ['Gn 1–2', 'Gn 5:1-5', 'Dn 8:14', 'Ap 12:6, 14']);
    assert.strictEqual(check(src), null);
    // Deterministic: a second run leaves the file as it is.
    const before = fs.readFileSync(path.join(src, 'js', 'versiculos.js'), 'utf8');
    assert.strictEqual(run({ src, bible: BIBLE }).written, false);
    assert.strictEqual(fs.readFileSync(path.join(src, 'js', 'versiculos.js'), 'utf8'), before);
  } finally {
    fs.rmSync(src, { recursive: true, force: true });
  }
});

test('the check names what the table lacks and what it has too much, without the Bible text', () => {
  const src = fixture(SITE);
  try {
    run({ src, bible: BIBLE });
    fs.writeFileSync(path.join(src, 'js', 'imperios-data.js'), "var IMPERIOS = { apoc: [{ refs: ['Ap 13:1-10'] }] };\n");
    fs.writeFileSync(path.join(src, 'js', 'flows.js'), 'var FLOWS = [];\n');
    const msg = check(src);
    assert.match(msg, /node tools\/build-verses\.js/);
    assert.match(msg, /faltam na tabela \(1\):\n\s+"Ap 13:1-10" \(js\/imperios-data\.js\)/);
    assert.doesNotMatch(msg, /sobram/); // "Dn 8:14" is still cited by the content base
    fs.writeFileSync(path.join(src, 'js', 'base.js'), 'const HR_DATA = { events: [] };\n');
    assert.match(check(src), /sobram na tabela \(2\):\n\s+"Ap 12:6, 14"\n\s+"Dn 8:14"/);
    // No table at all is an out-of-date table when the data cites passages.
    fs.rmSync(path.join(src, 'js', 'versiculos.js'));
    assert.match(check(src), /faltam na tabela \(3\)/);
  } finally {
    fs.rmSync(src, { recursive: true, force: true });
  }
});

test('bad references fail the tool and the check, naming the reference and the data file', () => {
  const src = fixture({ ...SITE,
    'santuario-data.js': "var SANTUARIO = { itens: [{ id: 'arca', refs: ['Êx 25:10', 'Xy 1:1'] }],\n" +
      "  vestes: [{ refs: ['Gn 50:27'] }] };\n" });
  try {
    assert.throws(() => run({ src, bible: BIBLE }), (e) =>
      /2 referência\(s\) inválida\(s\)/.test(e.message) &&
      /js\/santuario-data\.js \(SANTUARIO\.itens\[0\]\.refs\[1\]\): abreviatura desconhecida "Xy" em "Xy 1:1"/.test(e.message) &&
      /js\/santuario-data\.js \(SANTUARIO\.vestes\[0\]\.refs\[0\]\): o versículo 50:27 não existe em GEN/.test(e.message));
    assert.ok(!fs.existsSync(path.join(src, 'js', 'versiculos.js')), 'nothing written on error');
    // The check, which has no text, still refuses the unknown abbreviation.
    assert.match(check(src), /santuario-data\.js .*"Xy 1:1"/);
  } finally {
    fs.rmSync(src, { recursive: true, force: true });
  }
});

test('malformed data is reported with its file', () => {
  for (const [code, re] of [
    ["var IMPERIOS = { reinos: [{ refs: 'Dn 2:38' }] };", /imperios-data\.js \(IMPERIOS\.reinos\[0\]\.refs\): "refs" não é uma lista/],
    ['var IMPERIOS = { reinos: [{ refs: [7] }] };', /imperios-data\.js .*referência não textual 7/],
    ['var IMPERIOS = (function () { throw new Error("quebrado"); })();', /js\/imperios-data\.js: o script de dados falhou ao carregar: quebrado/],
  ]) {
    const src = fixture({ 'imperios-data.js': code });
    try {
      assert.throws(() => check(src), re);
    } finally {
      fs.rmSync(src, { recursive: true, force: true });
    }
  }
});

test('a missing Bible folder is a clear error of the command', () => {
  const missing = path.join(os.tmpdir(), 'sem-biblia-' + process.pid);
  let err;
  try {
    execFileSync(process.execPath, [path.join(ROOT, 'tools', 'build-verses.js'), '--bible', missing], { stdio: 'pipe' });
  } catch (e) { err = e; }
  assert.ok(err, 'the command fails');
  assert.match(String(err.stderr), new RegExp(`texto bíblico não encontrado em ${missing}`));
});

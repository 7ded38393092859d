'use strict';
// The Daniel-and-Revelation page's pure layout: link order, chapter links, addresses, the
// arrangement of the panels, the bridge line paths, the highlight and the camera targets.
const test = require('node:test');
const assert = require('node:assert');
const { load } = require('./lib/load.js');

const ctx = load(['js/profecias-data.js', 'js/profecias-geom.js']);
// Results cross from the script's context: plain copies compare by value.
const plain = (x) => (x === undefined ? x : JSON.parse(JSON.stringify(x)));
const G = Object.fromEntries(Object.entries(ctx.ProGeom).map(([k, f]) =>
  [k, typeof f === 'function' ? (...a) => plain(f(...a)) : f]));
const D = plain(ctx.DANAP);
const ORDER = G.order(D);
const ids = (ls) => ls.map((l) => l.id);

test('ORDER runs theme by theme, data order inside a theme', () => {
  assert.strictEqual(ORDER.length, 29);
  assert.deepStrictEqual(ids(ORDER).slice(0, 6), ['livro-selado', 'revela', 'animais', 'chifres', 'cabecas', 'boca']);
  assert.strictEqual(ORDER[28].id, 'ressurreicao');
  const i = ids(ORDER).indexOf('revela');
  assert.strictEqual(ORDER[i + 1].id, 'animais'); // the next theme's first link
  assert.deepStrictEqual(ids(ORDER.filter((l) => l.tema === 'tempo')), ['juramento', 'tempo-tempos']);
});

test('links of a chapter, in ORDER; chapters without links', () => {
  assert.deepStrictEqual(ids(G.chapterLinks(ORDER, 'dn', 2)), ['revela', 'cabecas', 'pedra']);
  assert.strictEqual(G.chapterLinks(ORDER, 'dn', 7).length, 11);
  assert.strictEqual(G.chapterLinks(ORDER, 'ap', 13).length, 8);
  for (const a of [3, 6, 7, 8, 9]) assert.deepStrictEqual(G.chapterLinks(ORDER, 'ap', a), []);
  // Daniel 2 reaches Revelation 1, 4, 11, 17 and 19.
  const reach = new Set(G.chapterLinks(ORDER, 'dn', 2).flatMap((l) => l.ap));
  assert.deepStrictEqual([...reach].sort((a, b) => a - b), [1, 4, 11, 17, 19]);
});

test('teaser and chapter names', () => {
  for (const [s, want] of [
    ['Um. Dois.', 'Um.'],
    ['Ver Dn 7:25 e Ap 12:6. Depois', 'Ver Dn 7:25 e Ap 12:6.'],
    ['Pergunta? Sim', 'Pergunta?'],
    ['Assim: tudo', 'Assim:'],
    ['Sem fim', 'Sem fim'],
    ['Fim.', 'Fim.'],
  ]) assert.strictEqual(G.teaser(s), want, s);
  assert.strictEqual(G.chapterLabel('Daniel', 7, 'Quatro animais e o juízo', 11), 'Daniel 7: Quatro animais e o juízo — 11 ligações');
  assert.strictEqual(G.chapterLabel('Apocalipse', 1, 'Cristo', 1), 'Apocalipse 1: Cristo — 1 ligação');
  assert.strictEqual(G.chapterLabel('Apocalipse', 3, 'Sardes', 0), 'Apocalipse 3: Sardes — 0 ligações');
});

test('addresses: links, chapters, the guide, and everything that opens nothing', () => {
  const cases = [
    ['#l/fogo', { l: 'fogo' }], ['l/fogo', { l: 'fogo' }], ['#l/tempo%2Dtempos', { l: 'tempo-tempos' }],
    ['#dn/12', { b: 'dn', c: 12 }], ['#ap/22', { b: 'ap', c: 22 }], ['#ap/7', { b: 'ap', c: 7 }],
    ['#como-usar', { guia: true }],
    ['#dn/13', null], ['#ap/0', null], ['#ap/x', null], ['#ap/23', null], ['#dn/1.5', null], ['#dn/-1', null],
    ['#l/nada', null], ['#l/constructor', null], ['#x/1', null], ['#l/fogo/extra', null], ['', null], ['#', null],
    ['#%E0%A4%A', null],
  ];
  for (const [h, want] of cases) assert.deepStrictEqual(G.parseAddress(h, D), want, h);
  assert.strictEqual(G.address({ l: 'fogo' }), '#l/fogo');
  assert.strictEqual(G.address({ b: 'ap', c: 13 }), '#ap/13');
  assert.strictEqual(G.address(null), '');
});

const KEYS = D.TEMAS.map((t) => 't-' + t.id);
// Theme panels 900 wide at their natural size; their height falls with the card columns.
function measurer(heights) {
  const calls = [];
  const f = (key, width, wide) => {
    calls.push([key, width, wide]);
    if (key === 'intro') return { w: 760, h: 560 };
    if (key === 'ponte') return { w: 1040, h: 1400 };
    if (key === 'foot') return { w: 760, h: 120 };
    const base = heights[key];
    return { w: width || 900, h: wide ? Math.round(base * 2 / 3) : base };
  };
  f.calls = calls;
  return f;
}

test('wide layout: opening and bridge side by side, themes to the shorter column, footer below both', () => {
  const heights = Object.fromEntries(KEYS.map((k, i) => [k, 300 + 100 * i]));
  const m = measurer(heights);
  const { PP, BOX, wide } = G.layout(KEYS, m, false);
  assert.deepStrictEqual(PP.intro, { X: 0, Y: 0, w: 760, h: 560 });
  assert.deepStrictEqual(PP.ponte, { X: 830, Y: 0, w: 1040, h: 1400 });
  assert.strictEqual(BOX.W, 1870);
  // Left column starts at 630, right at 1470; each theme goes to the smaller next y (left on a tie).
  let left = 630, right = 1470;
  const expect = {};
  for (const k of KEYS) {
    const onLeft = left <= right;
    const h = onLeft ? heights[k] : Math.round(heights[k] * 2 / 3);
    expect[k] = onLeft ? { X: 0, Y: left, w: 760, h } : { X: 830, Y: right, w: 1040, h };
    if (onLeft) left += h + 70; else right += h + 70;
  }
  for (const k of KEYS) assert.deepStrictEqual(PP[k], expect[k], k);
  assert.deepStrictEqual(wide, KEYS.filter((k) => expect[k].X === 830));
  // Every theme panel is measured at its column's width and wide mark.
  for (const k of KEYS) {
    const call = m.calls.find((c) => c[0] === k);
    assert.deepStrictEqual(call.slice(1), [expect[k].w, expect[k].w > 900]);
  }
  const fy = Math.max(left, right);
  assert.deepStrictEqual(PP.foot, { X: (1870 - 760) / 2, Y: fy, w: 760, h: 120 });
  assert.strictEqual(BOX.H, fy + 120);
  // No two panels overlap.
  const all = Object.entries(PP);
  for (const [a, p] of all) for (const [b, q] of all) {
    if (a >= b) continue;
    const apart = p.X + p.w <= q.X || q.X + q.w <= p.X || p.Y + p.h <= q.Y || q.Y + q.h <= p.Y;
    assert.ok(apart, `${a} and ${b} overlap`);
  }
});

test('small layout: one column in page order, 40 px apart, nothing wide', () => {
  const sizes = { intro: [350, 700], ponte: [350, 1100], foot: [350, 200] };
  KEYS.forEach((k, i) => { sizes[k] = [350, 400 + i]; });
  const m = (key) => ({ w: sizes[key][0], h: sizes[key][1] });
  const { PP, BOX, wide } = G.layout(KEYS, m, true);
  const order = ['intro', 'ponte', ...KEYS, 'foot'];
  let y = 0;
  for (const k of order) {
    assert.deepStrictEqual(PP[k], { X: 0, Y: y, w: 350, h: sizes[k][1] }, k);
    y += sizes[k][1] + 40;
  }
  assert.deepStrictEqual(BOX, { W: 350, H: y });
  assert.deepStrictEqual(wide, []);
});

test('bridge lines: one per chapter pair of every link, in ORDER, cubic between the two centres', () => {
  const yDn = {}, yAp = {};
  for (let d = 1; d <= 12; d++) yDn[d] = 60 + (d - 0.5) * (1100 / 12);
  for (let a = 1; a <= 22; a++) yAp[a] = 60 + (a - 0.5) * 50;
  const lines = G.lines(ORDER, yDn, yAp, 200);
  assert.strictEqual(lines.length, 59);
  // tempo-tempos: 2 Daniel chapters × 3 Revelation chapters = 6 lines, all its own.
  const tt = lines.filter((g) => g.l === 'tempo-tempos');
  assert.deepStrictEqual(tt.map((g) => [g.d, g.a]), [[7, 11], [7, 12], [7, 13], [12, 11], [12, 12], [12, 13]]);
  const g = lines.find((x) => x.l === 'revela' && x.a === 4);
  const y1 = Math.round(yDn[2] * 10) / 10;
  assert.strictEqual(g.path, `M0 ${y1}C100 ${y1} 100 235 200 235`);
  assert.strictEqual(lines[0].l, 'livro-selado');
  // A chapter missing from the offsets draws no line rather than a line to nowhere.
  assert.strictEqual(G.lines(ORDER, { 2: 10 }, { 1: 5 }, 100).length, 1);
});

test('highlight: a chapter lights its lines and their ends; a linkless chapter lights itself only', () => {
  const yDn = {}, yAp = {};
  for (let d = 1; d <= 12; d++) yDn[d] = d * 10;
  for (let a = 1; a <= 22; a++) yAp[a] = a * 10;
  const lines = G.lines(ORDER, yDn, yAp, 200);
  const keys = (o) => Object.keys(o).map(Number).sort((a, b) => a - b);
  let h = G.lit(lines, { b: 'dn', c: 2 }, null);
  assert.strictEqual(h.lines.length, 5);
  assert.deepStrictEqual(keys(h.ap), [1, 4, 11, 17, 19]);
  assert.deepStrictEqual(keys(h.dn), [2]); // cabecas's line from Daniel 7 stays unlit
  h = G.lit(lines, { b: 'ap', c: 7 }, null);
  assert.deepStrictEqual([h.lines.length, keys(h.dn), keys(h.ap)], [0, [], [7]]);
  h = G.lit(lines, { l: 'tempo-tempos' }, null);
  assert.deepStrictEqual([h.lines.length, keys(h.dn), keys(h.ap)], [6, [7, 12], [11, 12, 13]]);
  // Lines switched off by the filter never light, even for their own link.
  const off = Object.fromEntries(ORDER.filter((l) => l.tema !== 'tempo').map((l) => [l.id, true]));
  h = G.lit(lines, { l: 'fogo' }, off);
  assert.deepStrictEqual([h.lines.length, keys(h.dn), keys(h.ap)], [0, [], []]);
  h = G.lit(lines, { b: 'dn', c: 12 }, off);
  assert.deepStrictEqual(h.lines.map((i) => lines[i].l).sort(), ['juramento', 'tempo-tempos', 'tempo-tempos', 'tempo-tempos']);
  assert.deepStrictEqual(G.lit(lines, null, null).lines, []);
});

test('camera targets: fly to a panel and the home view', () => {
  const P = { X: 830, Y: 0, w: 1040, h: 1400 };
  let v = G.flight(1400, 900, P);
  assert.strictEqual(v.k, 1);
  assert.strictEqual(v.x, 48 + (1400 - 96 - 1040) / 2 - 830);
  assert.strictEqual(v.y, 64);
  v = G.flight(380, 700, { X: 0, Y: 800, w: 350, h: 900 });
  assert.strictEqual(v.k, Math.min(1, (380 - 64) / 350));
  assert.strictEqual(v.x, 10 + (380 - 64 - 350 * v.k) / 2);
  assert.strictEqual(v.y, 16 - 800 * v.k);
  // A narrow canvas beside an open panel keeps the "Ir para" bar on top: the panel lands below it.
  assert.strictEqual(G.flight(614, 540, { X: 0, Y: 800, w: 350, h: 900 }, false).y, 64 - 800);
  assert.strictEqual(G.flight(380, 700, { X: 0, Y: 800, w: 350, h: 900 }, true).y, v.y);
  const PP = { intro: { X: 0, Y: 0, w: 760, h: 560 }, ponte: P };
  v = G.home(1400, 900, PP);
  const k = Math.min(1, 1304 / 1870, 810 / 560);
  assert.deepStrictEqual(v, { x: (1400 - 1870 * k) / 2, y: 64, k });
  // A small canvas, or no bridge yet: fly to the opening.
  assert.deepStrictEqual(G.home(699, 900, PP), G.flight(699, 900, PP.intro));
  assert.deepStrictEqual(G.firstView(699, 900, PP, false), G.flight(699, 900, PP.intro, false));
  assert.deepStrictEqual(G.home(1400, 900, { intro: PP.intro }), G.flight(1400, 900, PP.intro));
});

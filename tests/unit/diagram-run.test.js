'use strict';
// Flow assembly (resolve, connections, starting points), run order and node computation of the
// diagram's core (js/fx-geom.js), on a small fixture base and on the shipped flows' layout.
const test = require('node:test');
const assert = require('node:assert');
const { load } = require('./lib/load');

const ctx = load(['js/cabecalho.js', 'js/calendario.js', 'js/flows.js', 'js/fx-geom.js'], { innerWidth: 1280 });
const core = ctx.FX.core;
const Cal = ctx.Calendario;
const plain = (v) => JSON.parse(JSON.stringify(v));

const BASE = {
  eras: [{ id: 'era-x', t: 'Era', y0: -4, y1: 31 }],
  empires: [{ id: 'imp-a', t: 'Babilônia', y0: -605, y1: -539 }, { id: 'imp-b', t: 'Reinos', y0: 476, y1: 'now' }],
  churches: [{ id: 'ig-x', t: 'Éfeso', y0: 31, y1: 100 }],
  prophecies: [{ id: 'p-x', t: '2300 tardes', y0: -457, y1: 1844 }, { id: 'p-mil', t: '1000 anos', y0: 'f:6', y1: 'f:7' }],
  events: [
    { id: 'ev-a', t: 'Jerusalém', y: -408, approx: true, cat: 'biblia' },
    { id: 'ev-z', t: 'Deus eterno', zone: 'past', ord: 1, cat: 'eternidade' },
    { id: 'ev-f', t: 'Alto clamor', zone: 'future', ord: 1, cat: 'futuro' },
  ],
  symbols: [{ id: 'sy-a', t: 'Dia profético', m: 'Um ano literal' }],
};
const index = Cal.buildIndex(BASE);

test('resolve: type, years, colour, icon and subtitle of every kind of node', () => {
  const cases = [
    { rec: { id: 'p-x', p: [10, 20] }, type: 'calc', years: 2300, color: 'var(--k-calc)', icon: 'hourglass', sub: '2300 anos' },
    { rec: { id: 'p-x#b', p: [0, 0], years: 3.5 }, ref: 'p-x', type: 'calc', years: 3.5, sub: '3,5 anos' },
    { rec: { id: 'p-mil', p: [0, 0], years: 1000 }, type: 'calc', years: 1000, sub: '1000 anos' },
    { rec: { id: 'p-mil', p: [0, 0] }, type: 'calc', years: undefined, sub: '' },
    { rec: { id: 'imp-a', p: [0, 0] }, type: 'empire', color: 'var(--k-empire)', icon: 'crown', sub: '605–539 a.C.' },
    { rec: { id: 'imp-b', p: [0, 0] }, type: 'empire', sub: '476 d.C. – hoje' },
    { rec: { id: 'sy-a', p: [0, 0] }, type: 'symbol', color: 'var(--k-symbol)', icon: 'sparkle', sub: 'Um ano literal' },
    { rec: { id: 'ev-a', p: [0, 0] }, type: 'event', color: 'var(--k-biblia)', icon: 'book', sub: 'c. 408 a.C.' },
    { rec: { id: 'ev-z', p: [0, 0] }, type: 'event', color: 'var(--k-eternidade)', icon: 'infinity', sub: 'Eternidade' },
    { rec: { id: 'ev-f', p: [0, 0], ic: 'megaphone' }, type: 'event', icon: 'megaphone', sub: 'Futuro' },
    { rec: { id: 'era-x', p: [0, 0] }, type: 'event', color: 'var(--k-biblia)', sub: '' },
    { rec: { id: 'ig-x', p: [0, 0] }, type: 'event' },
    { rec: { id: 'o-1', p: [0, 0], type: 'out', y: 1843, cat: 'adventista', t: 'A espera' }, type: 'out',
      color: 'var(--k-adventista)', icon: 'megaphone', sub: '1843 d.C.' },
    { rec: { id: 'c-1', p: [0, 0], type: 'calc', years: 49, t: '7 semanas' }, type: 'calc', years: 49, sub: '49 anos' },
    { rec: { id: 'ev-nada', p: [0, 0] }, type: 'event', icon: 'book', color: 'var(--k-biblia)', sub: '' },
  ];
  for (const c of cases) {
    const n = core.resolve(c.rec, index, Cal);
    const name = c.rec.id;
    assert.strictEqual(n.id, c.rec.id, name);
    assert.strictEqual(n.ref, c.ref || c.rec.id.split('#')[0], name);
    for (const f of ['type', 'color', 'icon', 'sub']) if (f in c) assert.strictEqual(n[f], c[f], `${name} ${f}`);
    if ('years' in c) assert.strictEqual(n.years, c.years, `${name} years`);
    assert.deepStrictEqual([n.cx, n.cy], c.rec.p, name);
    assert.ok(!('p' in n), `${name}: the position is not copied`);
  }
  // Node fields override the base; the base's year stays apart from the position.
  const o = core.resolve({ id: 'ev-a', p: [5, 6], t: 'Outro título' }, index, Cal);
  assert.strictEqual(o.t, 'Outro título');
  assert.strictEqual(o.y, -408);
  assert.strictEqual(o.cy, 6);
});

test('connections: sub when the source is a symbol; starting points', () => {
  const recs = [
    { id: 'sy-a', p: [0, 230] }, { id: 'ev-a', p: [0, 0] }, { id: 'p-x', p: [300, 0] },
    { id: 'ev-z', p: [600, 0], start: true },
  ];
  const nodes = recs.map((r) => core.resolve(r, index, Cal));
  const edges = core.connect(nodes, [['sy-a', 'ev-a'], ['ev-a', 'p-x'], ['p-x', 'ev-z'], ['ev-a', 'nada']]);
  assert.deepStrictEqual(plain(edges.map((e) => [e.a, e.b, e.sub])),
    [['sy-a', 'ev-a', true], ['ev-a', 'p-x', false], ['p-x', 'ev-z', false]]);
  const by = Object.fromEntries(nodes.map((n) => [n.id, n]));
  assert.strictEqual(by['ev-a'].isStart, true, 'only a sub connection enters it');
  assert.strictEqual(by['ev-a'].hasSub, true);
  assert.strictEqual(by['sy-a'].isStart, false, 'a symbol is never a starting point');
  assert.strictEqual(by['p-x'].isStart, false);
  assert.strictEqual(by['ev-z'].isStart, true, 'marked start');
});

// Positions and kinds (by id prefix) are all the run order needs.
function layout(id, moves = {}) {
  const f = ctx.FLOWS.find((x) => x.id === id);
  const nodes = f.nodes.map((r) => {
    const p = moves[r.id] || r.p;
    return { id: r.id, cx: p[0], cy: p[1], type: r.id.startsWith('sy-') ? 'symbol' : 'event' };
  });
  return { nodes, edges: core.connect(nodes, f.edges) };
}

test('run order of the shipped flows', () => {
  const expect = {
    2300: ['ev-decreto-artaxerxes', 'c-7sem', 'c-69sem', 'p-70sem', 'sy-dia-ano', 'p-2300', 'o-408', 'ev-batismo',
      'ev-estevao', 'c-meia', 'ev-crucifixao', 'sy-santuario', 'ev-1844'],
    1260: ['ev-538', 'ev-508', 'sy-tempo', 'p-1260', 'p-1290', 'p-1335', 'ev-1798', 'o-1843'],
    trombetas: ['ev-osman', 'sy-dia-ano', 'p-5trombeta', 'ev-1449', 'p-6trombeta', 'ev-1840'],
    antigo: ['ev-noe-prega', 'ev-jaco-egito', 'ev-cativeiro-daniel', 'p-120', 'p-430', 'p-70anos', 'ev-diluvio',
      'ev-exodo', 'o-536', 'p-40anos', 'ev-canaa'],
    finais: ['sy-tres-anjos', 'ev-alto-clamor', 'sy-besta-terra', 'sy-marca', 'sy-selo', 'ev-marca-besta',
      'ev-fim-graca', 'sy-nova-jerusalem', 'ev-pragas', 'ev-angustia', 'ev-segunda-vinda', 'p-milenio',
      'ev-terceira-vinda', 'ev-juizo-final', 'ev-nova-terra'],
  };
  for (const [id, ids] of Object.entries(expect)) {
    const { nodes, edges } = layout(id);
    assert.deepStrictEqual(plain(core.order(nodes, edges)), ids, id);
  }
  const imp = layout('imperios');
  const o = plain(core.order(imp.nodes, imp.edges));
  assert.deepStrictEqual(o.slice(0, 3), ['sy-ouro', 'sy-leao', 'imp-babilonia']);
  assert.deepStrictEqual(o.slice(-2), ['sy-pedra', 'imp-reino-deus']);
  assert.strictEqual(o.length, 20);
  assert.strictEqual(plain(core.order(layout('panorama').nodes, layout('panorama').edges)).length, 17);
});

test('a node dragged left of another ready node runs before it', () => {
  const { nodes, edges } = layout('2300', { 'ev-estevao': [500, 400] });
  const o = plain(core.order(nodes, edges));
  assert.ok(o.indexOf('ev-estevao') < o.indexOf('o-408'), o.join(' '));
});

test('compute: prophecies add their duration, events check the computed year', () => {
  const calc = (years) => ({ type: 'calc', years });
  const ev = (y, approx) => ({ type: 'event', y, approx });
  const nodes = { src: calc(49), ev: ev(-457), sy: { type: 'symbol' } };
  const srcOf = (id) => nodes[id];
  const run = (n, inputs) => {
    const results = {};
    const edges = inputs.map(([a, res, sub], i) => { results[a] = res; return { a, b: 'n', sub: !!sub, i }; });
    return plain(core.compute(n, core.inputs('n', edges, results), results, srcOf, Cal));
  };
  const cases = [
    { name: '457 a.C. + 2300', n: calc(2300), in: [['ev', { ano: -456 }]], want: { status: 'ok', ano: 1844, chip: '1844 d.C.' } },
    { name: '27 d.C. + 3,5', n: calc(3.5), in: [['ev', { ano: 27 }]], want: { status: 'ok', ano: 30.5, chip: '31 d.C.' } },
    { name: 'no input', n: calc(1000), in: [], want: { status: 'ok', quando: '+1000 anos', chip: '+1000 anos' } },
    { name: 'after the future', n: calc(1000), in: [['ev', { quando: 'futuro' }]],
      want: { status: 'ok', quando: 'futuro + 1000 anos', chip: '+1000 anos' } },
    { name: 'a symbol is no main input', n: calc(10), in: [['sy', { status: 'ok' }, true]],
      want: { status: 'ok', quando: '+10 anos', chip: '+10 anos' } },
    { name: 'exact', n: ev(-408, true), in: [['src', { ano: -407 }]],
      want: { status: 'ok', ano: -407, chip: 'c. 408 a.C.', check: 'exact', diff: 0 } },
    { name: 'fraction rounds up', n: ev(31), in: [['src', { ano: 30.5 }]],
      want: { status: 'ok', ano: 31, chip: '31 d.C.', check: 'exact', diff: 0 } },
    { name: 'inclusive count', n: ev(-536), in: [['src', { ano: -534 }]],
      want: { status: 'ok', ano: -535, chip: '536 a.C.', check: 'inclusive', diff: 1 } },
    { name: 'off by more', n: ev(1850), in: [['src', { ano: 1844 }]],
      want: { status: 'warn', ano: 1850, chip: '1850 d.C.', check: 'diff', diff: 6 } },
    { name: 'from an event: no check', n: ev(31), in: [['ev', { ano: -456 }]], want: { status: 'ok', ano: 31, chip: '31 d.C.' } },
    { name: 'past zone', n: { type: 'event', zone: 'past' }, in: [], want: { status: 'ok', quando: 'eternidade', chip: 'eternidade' } },
    { name: 'future zone', n: { type: 'event', zone: 'future' }, in: [], want: { status: 'ok', quando: 'futuro', chip: 'futuro' } },
    { name: 'empire', n: { type: 'empire', t: 'Grécia' }, in: [], want: { status: 'ok', chip: 'Grécia' } },
    { name: 'symbol', n: { type: 'symbol' }, in: [], want: { status: 'ok' } },
  ];
  for (const c of cases) assert.deepStrictEqual(run(c.n, c.in), c.want, c.name);
});

test('closing notice of a run', () => {
  const r = (...st) => Object.fromEntries(st.map((s, i) => [i, s]));
  const cases = [
    [r({ status: 'ok' }), 17, '<b>✓</b> Fluxo executado: 17 nós'],
    [r({ status: 'ok', check: 'exact' }, { status: 'ok' }), 8, '<b>✓</b> Fluxo executado: 8 nós · 1 profecia confere com a história'],
    [r({ status: 'ok', check: 'exact' }, { status: 'ok', check: 'inclusive' }, { status: 'warn', check: 'diff' }), 3,
      '<b>✓</b> Fluxo executado: 3 nós · 2 profecias conferem com a história · 1 aviso(s)'],
  ];
  for (const [res, n, want] of cases) assert.strictEqual(core.runNotice(res, n), want);
});

test('the result of a node in words, for its accessible description', () => {
  const cases = [
    [{ status: 'ok', ano: 27, chip: '27 d.C.', check: 'exact' }, '27 d.C., confere'],
    [{ status: 'ok', ano: 31, chip: '31 d.C.', check: 'inclusive' }, '31 d.C., confere'],
    [{ status: 'warn', chip: '1850 d.C.', check: 'diff', diff: 6 }, '1850 d.C., não confere: 6 anos de diferença'],
    [{ status: 'ok', chip: '+3,5 anos' }, '+3,5 anos'],
    [{ status: 'ok' }, 'executado'],
    [null, ''],
  ];
  for (const [r, want] of cases) assert.strictEqual(core.resultText(r), want);
});

test('every node of the shipped flows assembles from the content base', () => {
  const full = load(['js/cabecalho.js', 'js/base.js', 'js/calendario.js', 'js/flows.js', 'js/fx-geom.js'], { innerWidth: 1280 });
  const idx = full.Calendario.buildIndex(full.HR_DATA);
  const byFlow = {};
  for (const f of full.FLOWS) {
    byFlow[f.id] = {};
    for (const rec of f.nodes) {
      const n = full.FX.core.resolve(rec, idx, full.Calendario);
      assert.ok(n.t, `${f.id}/${rec.id} has a title`);
      assert.ok(n.sub !== undefined && n.icon && n.color, `${f.id}/${rec.id}`);
      byFlow[f.id][rec.id] = n;
    }
  }
  const cases = [
    ['antigo', 'p-70anos', 'calc', '70 anos'], ['finais', 'p-milenio', 'calc', '1000 anos'],
    ['2300', 'c-meia', 'calc', '3,5 anos'], ['2300', 'p-2300', 'calc', '2300 anos'], ['2300', 'o-408', 'out', 'c. 408 a.C.'],
    ['2300', 'ev-1844', 'event', '1844 d.C.'], ['2300', 'sy-dia-ano', 'symbol', 'Um ano literal'],
    ['imperios', 'imp-divididos', 'empire', '476 d.C. – hoje'], ['imperios', 'imp-babilonia', 'empire', '605–539 a.C.'],
    ['panorama', 'ev-deus-eterno', 'event', 'Eternidade'], ['finais', 'ev-alto-clamor', 'event', 'Futuro'],
  ];
  for (const [f, id, type, sub] of cases) {
    assert.deepStrictEqual([byFlow[f][id].type, byFlow[f][id].sub], [type, sub], `${f}/${id}`);
  }
  assert.strictEqual(byFlow.antigo['p-70anos'].years, 70, 'the flow overrides the band of 69 years');
  assert.strictEqual(byFlow.panorama['ev-criacao'].icon, 'sun');
});

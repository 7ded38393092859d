'use strict';
// Layout of the diagram's flows: the helpers, the narrow-screen decision taken at load, and the
// positions and group boxes that the reading-order layout gives the panorama and the final events.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const vm = require('vm');
const { load, WWW } = require('./lib/load.js');

const wide = load(['js/flows.js'], { innerWidth: 1280 });
const narrow = load(['js/flows.js'], { innerWidth: 800 });
const flow = (ctx, id) => ctx.FLOWS.find((f) => f.id === id);
const pos = (ctx, id) => Object.fromEntries(flow(ctx, id).nodes.map((n) => [n.id, n.p]));
const plain = (v) => JSON.parse(JSON.stringify(v)); // values from another context

test('the flows script adds FLOWS and nothing else to the page', () => {
  const ctx = load([], { innerWidth: 1280 });
  const before = new Set(Object.keys(ctx));
  vm.runInContext(fs.readFileSync(path.join(WWW, 'js/flows.js'), 'utf8'), ctx);
  assert.deepStrictEqual(Object.keys(ctx).filter((k) => !before.has(k)), ['FLOWS']);
  // The helpers ride on the list without showing up as items of it.
  assert.deepStrictEqual(Object.keys(ctx.FLOWS), ['0', '1', '2', '3', '4', '5', '6']);
  assert.strictEqual(typeof ctx.FLOWS.layout.lines, 'function');
  assert.strictEqual(typeof ctx.FLOWS.ICONS, 'object');
});

test('the screen counts as narrow below 900 pixels, decided at load', () => {
  for (const [w, expected] of [[1280, false], [900, false], [899, true], [360, true], [undefined, false]]) {
    const ctx = load(['js/flows.js'], w === undefined ? {} : { innerWidth: w });
    assert.strictEqual(ctx.FLOWS.layout.narrow, expected, `innerWidth ${w}`);
  }
  // A later resize does not lay the flows out again.
  const ctx = load(['js/flows.js'], { innerWidth: 1280 });
  ctx.innerWidth = 500;
  assert.strictEqual(ctx.FLOWS.layout.lines(['a', 'b', 'c', 'd', 'e'], [[0, 4, 'G', 'c']]).nodes[4].p[1], 0);
  assert.strictEqual(ctx.FLOWS.layout.narrow, false);
});

test('chain, row and subs with their defaults', () => {
  const L = wide.FLOWS.layout;
  const cases = [
    [L.chain(['a', 'b', 'c']), [['a', 'b'], ['b', 'c']]],
    [L.chain(['a']), []],
    [L.row(['a', 'b', 'c']), [{ id: 'a', p: [0, 0] }, { id: 'b', p: [240, 0] }, { id: 'c', p: [480, 0] }]],
    [L.row(['a', 'b'], 50, 300, 100), [{ id: 'a', p: [100, 50] }, { id: 'b', p: [400, 50] }]],
    [L.subs(400, ['a', 'b', 'c']), [{ id: 'a', p: [268, 230] }, { id: 'b', p: [400, 230] }, { id: 'c', p: [532, 230] }]],
    [L.subs(0, ['a', 'b']), [{ id: 'a', p: [-66, 230] }, { id: 'b', p: [66, 230] }]],
    [L.subs(10, ['a'], 100, 50), [{ id: 'a', p: [10, 100] }]],
  ];
  for (const [got, want] of cases) assert.deepStrictEqual(plain(got), want);
});

test('lines never splits a group, and a group larger than the row fills a row by itself', () => {
  const ids = 'abcdefghijklmno'.split('');
  // Limit 7 (wide): 2, then 9 (too many: a row of its own), then 2 more on a new row.
  const out = wide.FLOWS.layout.lines(ids.slice(0, 13), [[0, 1, 'A', 'x'], [2, 10, 'B', 'y'], [11, 12, 'C', 'z']]);
  const ys = plain(out.nodes.map((n) => n.p[1]));
  assert.deepStrictEqual(ys, [0, 0, 420, 420, 420, 420, 420, 420, 420, 420, 420, 840, 840]);
  assert.deepStrictEqual(plain(out.nodes[10].p), [8 * 240, 420]);
  assert.deepStrictEqual(plain(out.notes[1]), { kind: 'group', x: -115, y: 295, w: 8 * 240 + 230, h: 285, t: 'B', c: 'y' });
  // Options change the step, gap, row distance and box height.
  const o = wide.FLOWS.layout.lines(['a', 'b', 'c'], [[0, 0, 'A', 'x'], [1, 2, 'B', 'y']],
    { max: 2, step: 100, gap: 10, row: 300, h: 50 });
  assert.deepStrictEqual(plain(o.nodes.map((n) => n.p)), [[0, 0], [0, 300], [100, 300]]);
  assert.deepStrictEqual(plain(o.notes.map((g) => [g.x, g.y, g.w, g.h])), [[-115, -125, 230, 50], [-115, 175, 330, 50]]);
});

// node, flow, wide position, narrow position
const POSITIONS = [
  ['ev-deus-eterno', 'panorama', [0, 0], [0, 0]],
  ['ev-rebeliao-lucifer', 'panorama', [240, 0], [240, 0]],
  ['ev-criacao', 'panorama', [560, 0], [0, 420]],
  ['ev-queda', 'panorama', [800, 0], [240, 420]],
  ['ev-diluvio', 'panorama', [1040, 0], [480, 420]],
  ['ev-abraao', 'panorama', [1280, 0], [720, 420]],
  ['ev-exodo', 'panorama', [0, 420], [0, 840]],
  ['ev-sinai', 'panorama', [240, 420], [240, 840]],
  ['ev-cativeiro-daniel', 'panorama', [480, 420], [480, 840]],
  ['ev-nascimento', 'panorama', [800, 420], [0, 1260]],
  ['ev-crucifixao', 'panorama', [1040, 420], [240, 1260]],
  ['ev-ressurreicao', 'panorama', [1280, 420], [480, 1260]],
  ['ev-pentecostes', 'panorama', [1520, 420], [720, 1260]],
  ['ev-lutero', 'panorama', [0, 840], [0, 1680]],
  ['ev-1844', 'panorama', [240, 840], [240, 1680]],
  ['ev-segunda-vinda', 'panorama', [560, 840], [560, 1680]],
  ['ev-nova-terra', 'panorama', [800, 840], [800, 1680]],
  ['ev-alto-clamor', 'finais', [0, 0], [0, 0]],
  ['sy-tres-anjos', 'finais', [0, 230], [0, 230]],
  ['ev-marca-besta', 'finais', [240, 0], [240, 0]],
  ['sy-besta-terra', 'finais', [108, 230], [108, 230]],
  ['sy-marca', 'finais', [240, 230], [240, 230]],
  ['sy-selo', 'finais', [372, 230], [372, 230]],
  ['ev-fim-graca', 'finais', [480, 0], [480, 0]],
  ['ev-pragas', 'finais', [800, 0], [0, 540]],
  ['ev-angustia', 'finais', [1040, 0], [240, 540]],
  ['ev-segunda-vinda', 'finais', [0, 540], [0, 1080]],
  ['p-milenio', 'finais', [240, 540], [240, 1080]],
  ['ev-terceira-vinda', 'finais', [560, 540], [0, 1620]],
  ['sy-nova-jerusalem', 'finais', [560, 770], [0, 1850]],
  ['ev-juizo-final', 'finais', [800, 540], [240, 1620]],
  ['ev-nova-terra', 'finais', [1040, 540], [480, 1620]],
];

test('the panorama and the final events take their reading-order positions, wide and narrow', () => {
  for (const [ctx, col, name] of [[wide, 2, 'wide'], [narrow, 3, 'narrow']]) {
    for (const id of ['panorama', 'finais']) {
      const got = pos(ctx, id);
      const rows = POSITIONS.filter((r) => r[1] === id);
      assert.strictEqual(rows.length, Object.keys(got).length, `${id}: every node has a place`);
      for (const r of rows) assert.deepStrictEqual(plain(got[r[0]]), r[col], `${r[0]} in ${id} (${name})`);
    }
  }
});

test('row counts follow the screen: panorama 3 or 5 rows, final events 2 or 4', () => {
  const rowsOf = (ctx, id) => {
    const byY = new Map();
    for (const n of flow(ctx, id).nodes) if (!n.id.startsWith('sy-')) byY.set(n.p[1], (byY.get(n.p[1]) || 0) + 1);
    return [...byY.entries()].sort((a, b) => a[0] - b[0]).map((e) => e[1]);
  };
  assert.deepStrictEqual(rowsOf(wide, 'panorama'), [6, 7, 4]);
  assert.deepStrictEqual(rowsOf(narrow, 'panorama'), [2, 4, 3, 4, 4]);
  assert.deepStrictEqual(rowsOf(wide, 'finais'), [5, 5]);
  assert.deepStrictEqual(rowsOf(narrow, 'finais'), [3, 2, 2, 3]);
});

// flow, box height, groups as [first node, last node, caption, colour]
const GROUPS = {
  panorama: [285, [
    ['ev-deus-eterno', 'ev-rebeliao-lucifer', 'Eternidade', 'var(--k-eternidade)'],
    ['ev-criacao', 'ev-abraao', 'Criação e patriarcas', 'var(--k-biblia)'],
    ['ev-exodo', 'ev-cativeiro-daniel', 'Israel', 'var(--k-adventista)'],
    ['ev-nascimento', 'ev-pentecostes', 'Cristo', 'var(--k-profecia)'],
    ['ev-lutero', 'ev-1844', 'Igreja e tempo do fim', 'var(--k-igreja)'],
    ['ev-segunda-vinda', 'ev-nova-terra', 'Eventos finais', 'var(--k-futuro)'],
  ]],
  finais: [500, [
    ['ev-alto-clamor', 'ev-fim-graca', 'Antes do fim da graça', 'var(--k-adventista)'],
    ['ev-pragas', 'ev-angustia', 'Tempo de angústia', 'var(--k-alerta)'],
    ['ev-segunda-vinda', 'p-milenio', 'Volta de Jesus e milênio', 'var(--k-profecia)'],
    ['ev-terceira-vinda', 'ev-nova-terra', 'Depois do milênio', 'var(--k-futuro)'],
  ]],
};

test('each group box frames its nodes, on both screens', () => {
  for (const ctx of [wide, narrow]) {
    for (const [id, [h, groups]] of Object.entries(GROUPS)) {
      const f = flow(ctx, id);
      const p = pos(ctx, id);
      const boxes = f.notes.filter((n) => n.kind === 'group');
      assert.strictEqual(boxes.length, groups.length);
      groups.forEach(([a, b, t, c], i) => {
        const [x0, y] = p[a];
        const n = (p[b][0] - x0) / 240 + 1;
        assert.strictEqual(p[b][1], y, `${t} stays on one row`);
        assert.deepStrictEqual(plain(boxes[i]),
          { kind: 'group', x: x0 - 115, y: y - 125, w: (n - 1) * 240 + 230, h, t, c }, `${id}: ${t}`);
      });
    }
  }
});

test('the panorama group boxes on a wide screen', () => {
  const boxes = flow(wide, 'panorama').notes.filter((n) => n.kind === 'group').map((g) => [g.t, g.x, g.y, g.w, g.h]);
  assert.deepStrictEqual(plain(boxes), [
    ['Eternidade', -115, -125, 470, 285],
    ['Criação e patriarcas', 445, -125, 950, 285],
    ['Israel', -115, 295, 710, 285],
    ['Cristo', 685, 295, 950, 285],
    ['Igreja e tempo do fim', -115, 715, 470, 285],
    ['Eventos finais', 445, 715, 470, 285],
  ]);
});

test('rows and sub-nodes of the empires and the trumpets', () => {
  const cases = [
    ['imperios', { 'imp-babilonia': [0, 0], 'imp-medopersia': [400, 0], 'imp-grecia': [800, 0], 'imp-roma': [1200, 0],
      'imp-divididos': [1600, 0], 'imp-reino-deus': [2000, 0], 'sy-ouro': [-66, 230], 'sy-leao': [66, 230],
      'sy-prata': [268, 230], 'sy-urso': [400, 230], 'sy-carneiro': [532, 230], 'sy-bronze': [668, 230],
      'sy-leopardo': [800, 230], 'sy-bode': [932, 230], 'sy-ferro': [1134, 230], 'sy-terrivel': [1266, 230],
      'sy-ferro-barro': [1468, 230], 'sy-dez-chifres': [1600, 230], 'sy-chifre-pequeno': [1732, 230],
      'sy-pedra': [2000, 230] }],
    ['trombetas', { 'ev-osman': [0, 0], 'p-5trombeta': [300, 0], 'ev-1449': [600, 0], 'p-6trombeta': [900, 0],
      'ev-1840': [1200, 0], 'sy-dia-ano': [300, 230] }],
  ];
  for (const [id, want] of cases) {
    for (const ctx of [wide, narrow]) assert.deepStrictEqual(plain(pos(ctx, id)), want, id);
  }
});

'use strict';
// The genealogy tree's layout (js/genealogia-arvore.js) on the real data: rows and columns of
// the line, where the branches go, that no two cards ever overlap, the panels beside the tree,
// world bounds, edges, the branch operations and the camera targets.
const test = require('node:test');
const assert = require('node:assert');
const { load, evalIn } = require('./lib/load.js');

const ctx = load(['js/genealogia-data.js', 'js/genealogia-arvore.js']);
const GEN = evalIn(ctx, 'GEN');
const A = ctx.GenArvore;
const M = A.model(GEN);
const { P } = GEN;
// Values made in the scripts' context compared as plain values.
const same = (a, b, m) => assert.deepStrictEqual(JSON.parse(JSON.stringify(a)), b, m);

// Measured sizes as the page reports them: 290 × 64 cards, Jesus wider and taller.
function sizesFor(h = 64) {
  const s = {};
  for (const id of Object.keys(P)) s[id] = { w: 290, h };
  s.jesus = { w: 320, h: h + 20 };
  return s;
}
const PANELS = [
  { key: 'intro', w: 760, h: 700 },
  { key: 'ages', side: 'R', row: 'adao', w: 1040, h: 1100 },
  { key: 'nat', side: 'R', row: 'noe', below: 'ages', w: 1140, h: 1500 },
  { key: 'cmp', side: 'R', row: 'salomao', below: 'nat', w: 1140, h: 800 },
  { key: 'foot', w: 640, h: 80 },
];
function run(state, sizes = sizesFor(), panels = PANELS) {
  const ROW = A.rowHeight(M, sizes);
  return { L: A.layout(M, { sizes, ROW, state, panels }), sizes, ROW };
}
const allOpen = () => { const s = A.initialState(M); A.allBranches(M, s, true); return s; };

test('rows and columns of the line', () => {
  same(M.eraFirst, [0, 10, 20, 23, 33, 53, 55, 73]);
  const rowCases = [['adao', 0], ['noe', 9], ['davi', 32], ['jeconias', 46], ['neri', 52], ['salatiel', 53],
    ['jaco-m', 63], ['eli', 72], ['jose', 73], ['jesus', 74]];
  for (const [id, r] of rowCases) assert.strictEqual(M.row[id], r, id);
  same([M.x.salomao, M.x.nata, M.x.davi, M.x.abiude, M.x.resa], [-190, 190, 0, -190, 190]);
  same(M.lineKids.davi, ['salomao', 'nata']);
  same(M.lineKids.zorobabel, ['abiude', 'resa']);
  same(M.lineParents.salatiel, ['jeconias', 'neri']);
  same(M.lineKids.jesus, []);
  assert.strictEqual(M.order.length, 98);
  same(M.order.slice(60, 62), ['nata', 'matata']);
  assert.deepStrictEqual([M.count.jorao, M.count.jose, M.count.jesus], [3, 6, 0]);
  assert.strictEqual(M.count['jaco~10~1~4'], 7, 'Refa has a chain of seven below him');
});

test('row positions and the row height', () => {
  assert.strictEqual(A.rowHeight(M, {}), 104, 'before measuring');
  assert.strictEqual(A.rowHeight(M, sizesFor(70)), 110, 'tallest card but Jesus + 40');
  const ys = A.rowYs(M, 104);
  assert.strictEqual(ys[0], 76);
  assert.strictEqual(ys[1], 76 + 104);
  assert.strictEqual(ys[10], 76 + 10 * 104 + 76, 'an era start adds ERAGAP');
  assert.strictEqual(ys[74], 76 * 8 + 74 * 104);
});

// No two placed cards overlap on a row; returns the sorted spans for further checks.
function assertNoOverlap(L, sizes) {
  const rows = new Map();
  for (const [id, p] of Object.entries(L.pos)) {
    if (!rows.has(p.row)) rows.set(p.row, []);
    rows.get(p.row).push([p.x - sizes[id].w / 2, p.x + sizes[id].w / 2, id]);
  }
  for (const [r, spans] of rows) {
    spans.sort((a, b) => a[0] - b[0]);
    for (let i = 1; i < spans.length; i++) {
      assert.ok(spans[i][0] - spans[i - 1][1] >= 16 - 1e-6, `row ${r}: ${spans[i - 1][2]} and ${spans[i][2]} overlap`);
    }
  }
}

test('with every branch open, all 543 records are placed and no cards overlap', () => {
  const { L, sizes } = run(allOpen());
  assert.strictEqual(Object.keys(L.pos).length, 543);
  assertNoOverlap(L, sizes);
  // every child sits one row below its parent
  for (const id of Object.keys(L.pos)) if (P[id].kid) assert.strictEqual(L.pos[id].row, L.pos[P[id].kid].row + 1, id);
  // José's children open below the last generation: their rows go on in the same rhythm, with a
  // place on the page, and the footer and the last era's band come below them.
  const deep = Object.keys(L.pos).filter((id) => L.pos[id].row >= M.rows);
  assert.ok(deep.length > 0 && deep.every((id) => id.startsWith('jose~')), deep.join());
  for (const [id, a] of Object.entries(L.abs)) assert.ok(Number.isFinite(a.x) && Number.isFinite(a.y), id);
  const last = Math.max(...deep.map((id) => L.pos[id].row));
  assert.strictEqual(L.ys[last] - L.ys[last - 1], A.rowHeight(M, sizes));
  assert.ok(L.panels.foot.y > L.ys[last] && L.eras[L.eras.length - 1].bottom > L.OY + L.ys[last]);
});

test('initial state: single-child chains open, and the placement stays clear', () => {
  const st = A.initialState(M);
  assert.strictEqual(st.openK.size, 55);
  assert.strictEqual(st.showKids, true);
  const { L, sizes } = run(st);
  assertNoOverlap(L, sizes);
  assert.ok(L.pos['adao~0~0~0~0~0~0'], 'Cain\'s chain hangs open');
  assert.strictEqual(L.pos['noe~0~0'], undefined, 'Cam\'s children are closed');
});

test('where the branches go beside the line', () => {
  const st = A.initialState(M);
  const { L } = run(st);
  const side = (id) => P[id].kids.map((k) => (L.pos[k].x < 0 ? 'L' : 'R')).join('');
  assert.strictEqual(side('davi'), 'LLLLLRRRRR');
  assert.strictEqual(side('zorobabel'), 'LLLLRRRR');
  assert.strictEqual(side('jaco'), 'LLLRRRRRRRRR');
  assert.strictEqual(side('adao'), 'LLR');
  assert.strictEqual(side('noe'), 'RR');
  for (const id of GEN.ERAS[4].split.mt) if (P[id].kids) assert.ok(/^L+$/.test(side(id)), id);
  // innermost cards next to the two columns (190 + 145 + 20), when nothing hangs below
  const closed = A.initialState(M);
  A.allBranches(M, closed, false);
  const C = run(closed).L;
  const right = (k) => C.pos[k].x + 145, left = (k) => C.pos[k].x - 145;
  assert.strictEqual(right(P.davi.kids[4]), -355);
  assert.strictEqual(left(P.davi.kids[5]), 355);
  assert.strictEqual(right(P.zorobabel.kids[3]), -355);
  // Jeconias's records: on row 47, left of Salatiel's column edge
  for (const k of P.jeconias.kids) { assert.strictEqual(C.pos[k].row, 47); assert.ok(right(k) <= -165, k); }
  assert.strictEqual(right(P.jeconias.kids.at(-1)), -165);
  // a branch of a shared-era person starts GAP from its line son
  assert.strictEqual(left(P.noe.kids[0]), 145 + 20);
});

test('tidy subtrees: the parent stands midway over its first and last child', () => {
  const st = allOpen();
  const { L } = run(st);
  for (const id of ['noe~0', 'jaco~2', 'tera~0', 'noe~0~0']) {
    const kids = P[id].kids;
    assert.strictEqual(L.pos[id].x, (L.pos[kids[0]].x + L.pos[kids.at(-1)].x) / 2, id);
  }
  // a contour of a closed record is its own card
  const t = A.subtree(P, 'noe~0', sizesFor(), new Set());
  same([t.l, t.r], [[-145], [145]]);
});

test('branch state: showKids off, closing a line person, closing and opening all', () => {
  const off = A.initialState(M, false);
  let { L } = run(off);
  assert.strictEqual(Object.keys(L.pos).length, 98, 'only the line');

  const st = A.initialState(M);
  A.toggle(M, st, 'jaco');
  ({ L } = run(st));
  assert.ok(P.jaco.kids.every((k) => !L.pos[k]));
  assert.ok(L.pos[P.isaque.kids[0]]);

  A.allBranches(M, st, false);
  ({ L } = run(st));
  for (const id of M.order) for (const k of P[id].kids || []) assert.ok(L.pos[k], 'first level stays: ' + k);
  for (const id of Object.keys(L.pos)) if (P[id].kid) assert.ok(!P[P[id].kid].kid, 'no second level: ' + id);
  assert.strictEqual(st.openK.size, 0);

  const off2 = A.initialState(M, false);
  A.allBranches(M, off2, true);
  assert.strictEqual(off2.showKids, true);
  assert.strictEqual(off2.openK.size, 118);
});

test('reveal opens every ancestor and tells whether anything changed', () => {
  const st = A.initialState(M, false);
  A.allBranches(M, st, false);
  st.showKids = false;
  st.closedL.add('jaco');
  const deep = 'jaco~10~1~4~0~0~0~0~0~0~0';
  assert.strictEqual(A.reveal(M, st, deep), true);
  assert.strictEqual(st.showKids, true);
  assert.ok(!st.closedL.has('jaco'));
  for (const a of ['jaco~10', 'jaco~10~1', 'jaco~10~1~4', 'jaco~10~1~4~0~0~0~0~0~0']) assert.ok(st.openK.has(a), a);
  assert.strictEqual(A.reveal(M, st, deep), false, 'second time: nothing to do');
  assert.strictEqual(A.reveal(M, st, 'davi'), false, 'a line person is always placed');
  assert.strictEqual(A.reveal(M, st, 'nobody'), false);
  const { L } = run(st);
  assert.ok(L.pos[deep]);
});

test('panels: the opening above the tree, the side column to the right, the footer below', () => {
  const { L, ROW } = run(A.initialState(M));
  const pillCentre = L.ys[0] - L.pillOff;
  const { intro, ages, nat, cmp, foot } = L.panels;
  assert.strictEqual(intro.y + intro.h, pillCentre - 60);
  assert.strictEqual(intro.x, -380);
  assert.strictEqual(foot.y, L.ys[74] + ROW);
  assert.strictEqual(foot.x, -320);
  assert.strictEqual(ages.y, L.ys[0] - 32, 'level with the top of Adam\'s card');
  assert.strictEqual(nat.y, ages.y + ages.h + 90);
  assert.strictEqual(cmp.y, nat.y + nat.h + 90);
  assert.ok(nat.x === ages.x && cmp.x === ages.x, 'one column');
  // clear of every card on the rows it covers, by FAR
  for (const pn of [ages, nat, cmp]) {
    for (const [id, p] of Object.entries(L.pos)) {
      const y = L.ys[p.row];
      if (y + (ROW - 40) / 2 > pn.y && y - (ROW - 40) / 2 < pn.y + pn.h) assert.ok(pn.x >= p.x + 145 + 260 - 1e-6, id);
    }
  }
  assert.ok(ages.x >= 300 + 260);
  // bounds: top margin above the intro, the world wide enough for the side column
  assert.strictEqual(L.OY, 130 - intro.y);
  assert.strictEqual(L.W, L.x1 - L.x0 + 520);
  assert.strictEqual(L.x1, ages.x + 1140 > nat.x + 1140 ? cmp.x + 1140 : L.x1);
  assert.strictEqual(L.H, L.OY + Math.max(L.ys[74] + ROW, foot.y + foot.h, cmp.y + cmp.h) + 130);
});

test('era bands and pills', () => {
  const { L, ROW } = run(A.initialState(M));
  same(L.eras.map((e) => e.id), ['ante', 'pos', 'pat', 'jud', 'reis', 'exil', 'ret', 'mes']);
  same(L.eras.map((e) => e.band), [true, false, true, false, true, false, true, false]);
  assert.strictEqual(L.eras[0].top, L.OY + 76 - ((ROW - 40) / 2 + 69));
  for (let i = 0; i + 1 < 8; i++) assert.strictEqual(L.eras[i].bottom, L.eras[i + 1].top);
  assert.strictEqual(L.eras[7].bottom, L.OY + L.ys[74] + ROW);
});

test('edges: line edges for both lines, branch edges only to shown children', () => {
  const st = A.initialState(M);
  const { L, sizes } = run(st);
  const E = A.edges(M, L, sizes, st);
  // 59 + 74 father-son pairs, 34 of them shared (Adão to Davi, Salatiel–Zorobabel, José–Jesus)
  assert.strictEqual(E.line.length, 59 + 74 - 34);
  assert.ok(E.line.some(([a, b]) => a === 'davi' && b === 'nata'));
  assert.ok(E.branch.every(([, b]) => L.pos[b]));
  assert.ok(!E.branch.some(([a]) => a === 'noe~0'), 'closed record draws no edges');
  const paths = [
    [[0, 0, 0, 100], 'M0 0V100'],
    [[0, 0, 100, 100], 'M0 0V68Q0 78 10 78H90Q100 78 100 88V100'],
    [[0, 0, -8, 100], 'M0 0V74Q0 78 -4 78H-4Q-8 78 -8 82V100'],
  ];
  for (const [args, d] of paths) assert.strictEqual(A.edgePath(...args), d);
});

test('camera targets', () => {
  const { L } = run(A.initialState(M));
  const cw = 1200, ch = 800;
  const f = A.fitView(L, cw, ch);
  assert.ok(Math.abs(f.k - 1.05 * Math.min(cw / L.W, ch / L.H)) < 1e-9);
  assert.ok(Math.abs(f.x + L.W * f.k / 2 - cw / 2) < 1e-9, 'centred');
  // Every branch open: wider and taller than the canvas at the smallest scale, so the line stands
  // at mid-width and the tree's start at the top.
  const all = A.initialState(M);
  A.allBranches(M, all, true);
  const { L: LA } = run(all);
  const fa = A.fitView(LA, cw, 700);
  assert.strictEqual(fa.k, A.consts.K_MIN);
  assert.ok(LA.W * fa.k > cw && LA.H * fa.k > 700, `${LA.W} × ${LA.H}`);
  same([fa.x + LA.ox * fa.k, fa.y + (LA.eras[0].top - 40) * fa.k], [cw / 2, 12]);
  const tall = A.fitView(LA, cw, 900);
  same([tall.x + LA.ox * tall.k, tall.y + LA.H * tall.k / 2], [cw / 2, 450]);
  const c = A.centerView(L, 'noe', 1, cw, ch);
  same([c.x + L.abs.noe.x, c.y + L.abs.noe.y], [600, 336]);
  assert.strictEqual(A.centerView(L, 'noe', 5, cw, ch).k, 2);
  const t = A.topView(L, cw, ch);
  same([t.k, t.x + L.ox * t.k, t.y + (L.eras[0].top - 20) * t.k], [0.9, 600, 70]);
  assert.strictEqual(A.topView(L, 600, ch).k, 0.72);
  const n = A.panelView(L, 'nat', cw, ch);
  assert.strictEqual(n.k, Math.min(1, (cw - 96) / 1140));
  assert.ok(Math.abs(n.y + (L.OY + L.panels.nat.y) * n.k - 64) < 1e-9);
  const small = A.panelView(L, 'ages', 400, 700);
  assert.ok(Math.abs(small.x + (L.ox + L.panels.ages.x) * small.k - 10) < 1e-9);
  const i = A.panelView(L, 'intro', cw, ch);
  assert.ok(i.k <= 1 && i.k >= 0.7 * 0 && i.y >= 66 - (L.OY + L.panels.intro.y) * i.k - 1e-9);
  // The opening never opens below the legible scale, however short the canvas.
  for (const [w, h] of [[1024, 540], [1366, 700], [900, 400]]) {
    assert.ok(A.panelView(L, 'intro', w, h).k >= A.consts.LEGIBLE, `${w} × ${h}`);
  }
  // ensure: near an edge, outside, or zoomed out past 0.45
  assert.strictEqual(A.needsEnsure(L, 'noe', c, cw, ch), false);
  assert.strictEqual(A.needsEnsure(L, 'noe', { ...c, k: 0.4 }, cw, ch), true);
  assert.strictEqual(A.needsEnsure(L, 'noe', { ...c, x: c.x + 560 }, cw, ch), true);
  const cl = A.clampView(L, { x: 5000, y: -1e6, k: 1 }, cw, ch);
  same([cl.x, cl.y], [1080, 120 - L.H]);
});

'use strict';
// The diagram's pure core (js/fx-geom.js): connection geometry, extent, fit and start view, on the
// shipped flows where they tell.
const test = require('node:test');
const assert = require('node:assert');
const { load } = require('./lib/load');

const wide = load(['js/cabecalho.js', 'js/calendario.js', 'js/flows.js', 'js/fx-geom.js'], { innerWidth: 1280 });
const core = wide.FX.core;

// Values made in the loaded context have its prototypes; compare them as plain data.
const plain = (v) => JSON.parse(JSON.stringify(v));
const close = (a, b, msg) => assert.ok(Math.abs(a - b) < 1e-6, `${msg}: ${a} != ${b}`);
const flow = (ctx, id) => ctx.FLOWS.find((f) => f.id === id);
// Positions and kinds are all that geometry needs.
const placed = (f) => f.nodes.map((r) => ({ id: r.id, cx: r.p[0], cy: r.p[1], type: r.id.startsWith('sy-') ? 'symbol' : 'event' }));
const at = (f, id) => placed(f).find((n) => n.id === id);

test('connection geometry: one case of each kind', () => {
  const cases = [
    // ev-508 -> p-1335 in 1260: down 220 while right 206 between the ends, still a forward curve.
    { name: 'forward', a: { cx: 0, cy: 380 }, b: { cx: 320, cy: 600 }, sub: false, kind: 'fwd', mx: 160, my: 490,
      d: 'M57 380C149.7 380 170.3 600 263 600' },
    { name: 'row break', a: { cx: 1280, cy: 0 }, b: { cx: 0, cy: 420 }, sub: false, kind: 'row', mx: 640, my: 245,
      d: 'M1337 0C1410.6 0 1410.6 245 1337 245L-57 245C-130.6 245 -130.6 420 -57 420' },
    { name: 'backward on one row', a: { cx: 600, cy: 0 }, b: { cx: 300, cy: 0 }, sub: false, kind: 'back', mx: 450, my: 150,
      d: 'M657 0C747 0 747 150 450 150S153 0 243 0' },
    { name: 'backward upwards', a: { cx: 600, cy: 300 }, b: { cx: 300, cy: 0 }, sub: false, kind: 'back', mx: 450, my: 450 },
    { name: 'sub connection up to the diamond', a: { cx: 320, cy: 870 }, b: { cx: 320, cy: 640 }, sub: true, kind: 'sub',
      mx: 320, my: 763.5, d: 'M320 831C320 763.5 320 763.5 320 696' },
    { name: 'short sub connection keeps a 40 bow', a: { cx: 0, cy: 100 }, b: { cx: 0, cy: 0 }, sub: true, kind: 'sub',
      mx: 0, my: 58.5, d: 'M0 61C0 21 0 96 0 56' },
    // Right by only 20 between the ends is not forward; not 200 below either: a loop.
    { name: 'barely right is backward', a: { cx: 0, cy: 0 }, b: { cx: 134, cy: 0 }, sub: false, kind: 'back' },
  ];
  for (const c of cases) {
    const g = core.geom(c.a, c.b, c.sub);
    assert.strictEqual(g.kind, c.kind, c.name);
    if ('mx' in c) { close(g.mx, c.mx, c.name + ' mx'); close(g.my, c.my, c.name + ' my'); }
    if (c.d) assert.strictEqual(g.d, c.d, c.name);
  }
});

test('panorama rows are joined along corridors 175 above the lower row', () => {
  const f = flow(wide, 'panorama');
  const kinds = f.edges.map(([a, b]) => core.geom(at(f, a), at(f, b), false));
  const rows = kinds.filter((g) => g.kind === 'row').map((g) => g.corridor);
  assert.deepStrictEqual(plain(rows), [245, 665]);
  assert.ok(kinds.every((g) => g.kind === 'row' || g.kind === 'fwd'));
});

test('extent of a flow counts node boxes, labels and notes', () => {
  const f = flow(wide, 'panorama');
  const bb = core.bbox(placed(f), f.notes);
  assert.deepStrictEqual([bb.c - bb.a, bb.d - bb.b], [1750, 1330]);
  // A symbol is narrower than a box; a sticky counts 110 high.
  assert.deepStrictEqual(plain(core.bbox([{ cx: 0, cy: 0, type: 'symbol' }], [])), { a: -70, b: -70, c: 70, d: 110 });
  assert.deepStrictEqual(plain(core.bbox([], [{ kind: 'sticky', x: 10, y: 20, w: 300 }])), { a: 10, b: 20, c: 310, d: 130 });
});

test('fit and start view', () => {
  const f = flow(wide, 'panorama');
  const bb = core.bbox(placed(f), f.notes);
  // 1000 x 700: fitting would need about 0.44, so the panorama opens at 0.8 from its top-left.
  const fv = core.fitView(bb, 1000, 700);
  close(fv.k, 590 / 1330, 'fit k');
  const sv = core.startView(bb, 1000, 700);
  assert.strictEqual(sv.fit, false);
  assert.strictEqual(sv.k, 0.8);
  close(sv.x + bb.a * 0.8, 16, 'left edge 16 px in');
  close(sv.y + bb.b * 0.8, 24, 'top edge 24 px in');
  // A small flow that fits legibly opens fitted, and fit never exceeds 1.1 nor drops below 0.2.
  const tiny = { a: 0, b: 0, c: 10, d: 10 };
  const st = core.startView(tiny, 1000, 700);
  assert.strictEqual(st.fit, true);
  assert.strictEqual(st.k, 1.1);
  assert.strictEqual(core.fitView({ a: 0, b: 0, c: 1e6, d: 1e6 }, 1000, 700).k, 0.2);
  // Too wide to fit: left-aligned 16 px in instead of centred.
  const wideBox = { a: -100, b: 0, c: 1e5, d: 100 };
  const wv = core.fitView(wideBox, 1000, 700);
  close(wv.x, 16 + 100 * wv.k, 'left aligned');
  // Centred when it fits.
  const small = { a: 0, b: 0, c: 400, d: 200 };
  const cv = core.fitView(small, 1000, 700);
  close(cv.x + 200 * cv.k, 500, 'centred horizontally');
  close(cv.y, (700 - 70 - 200 * cv.k) / 2 + 10, 'vertical placement');
  // A narrow canvas opens no smaller than the scale at which box titles reach 11 px.
  const nv = core.startView(bb, 400, 700);
  assert.strictEqual(nv.k, 11 / 15);
});

test('the first view keeps every title at 11 px or more, around where the reading starts', () => {
  // 15 px box titles, 13 px symbol titles.
  assert.strictEqual(core.readScale([{ type: 'event' }, { type: 'calc' }]), 11 / 15);
  assert.strictEqual(core.readScale([{ type: 'event' }, { type: 'symbol' }]), 11 / 13);
  // Fitting would give 0.62 (where titles are 9 px): not fitted.
  const bb = { a: 0, b: 0, c: 1000, d: 600 };
  const W = 760, H = 482;
  close(core.fitView(bb, W, H).k, 0.62, 'fit k');
  const v = core.startView(bb, W, H, { kRead: 11 / 13, at: { x: 500, y: 300 } });
  assert.deepStrictEqual([v.fit, v.k], [false, 11 / 13]);
  // The start point at the canvas's centre, as far as the extent allows.
  close(v.x + 500 * v.k, W / 2, 'start centred across');
  close(v.y + 300 * v.k, (H - 70) / 2 + 10, 'start centred down');
  // A start at the extent's corner: the extent's edges stay 16 and 24 px in, no empty margin.
  const c = core.startView(bb, W, H, { kRead: 11 / 13, at: { x: 0, y: 0 } });
  close(c.x, 16, 'left edge 16 px in');
  close(c.y, 24, 'top edge 24 px in');
  const e = core.startView(bb, W, H, { kRead: 11 / 13, at: { x: 1000, y: 600 } });
  close(e.x + 1000 * e.k, W - 16, 'right edge 16 px in');
  close(e.y + 600 * e.k, H - 70, 'bottom edge above the toolbar');
  // Legible when fitted: fitted.
  const f = core.startView({ a: 0, b: 0, c: 500, d: 250 }, W, H, { kRead: 11 / 13 });
  assert.strictEqual(f.fit, true);
  assert.ok(f.k >= 11 / 13);
});

test('positions: snapping and storage keys', () => {
  assert.deepStrictEqual(plain([-66, -65, 4, 5, 1234].map(core.snap)), [-70, -60, 0, 10, 1230]);
  assert.strictEqual(core.posKey(flow(wide, '2300')), 'pos.2300');
  assert.strictEqual(core.posKey(flow(wide, 'panorama')), 'pos.panorama.v2');
});

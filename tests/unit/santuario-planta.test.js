'use strict';
// The sanctuary's plan: the technical floor plan drawn to scale from the measures in cubits in
// both orientations, the views' hotspots and labels, and the object drawings.
const test = require('node:test');
const assert = require('node:assert');
const { load } = require('./lib/load.js');

const P = load(['js/cabecalho.js', 'js/santuario-data.js', 'js/santuario-planta.js']).SantuarioPlanta;
const IDS = ['porta', 'altar', 'pia', 'tenda', 'candelabro', 'mesa', 'incenso', 'veu', 'arca', 'patio'];
const ORIENTS = {
  paisagem: { w: 960, h: 640, k: 8.4, kt: 12, court: [60, 110, 900, 530], big: [460, 148, 820, 268] },
  retrato: { w: 640, h: 1160, k: 8, kt: 14, court: [30, 70, 430, 870], big: [460, 110, 600, 530] },
};
const bbox = (m, c1, z1, c2, z2) => {
  const a = m(c1, z1), b = m(c2, z2);
  return [Math.min(a[0], b[0]), Math.min(a[1], b[1]), Math.max(a[0], b[0]), Math.max(a[1], b[1])];
};
const size = (r) => [r[2] - r[0], r[3] - r[1]];
const plain = (x) => JSON.parse(JSON.stringify(x));
const close = (a, b, msg) => assert.ok(Math.abs(a - b) < 0.051, `${msg}: ${a} ≠ ${b}`);

for (const [o, want] of Object.entries(ORIENTS)) {
  test(`${o}: court 100 × 50, tent 30 × 10 and Most Holy Place 10 × 10 cubits at one scale`, () => {
    const M = P.MAPS[o];
    assert.deepStrictEqual(plain([M.w, M.h]), [want.w, want.h]);
    const court = bbox(M.at, -50, -25, 50, 25);
    assert.deepStrictEqual(plain(court), want.court);
    const [cw, ch] = size(court);
    const long = Math.max(cw, ch), short = Math.min(cw, ch);
    close(long / 100, want.k, 'court length per cubit');
    close(short / 50, want.k, 'court width per cubit');
    // The court's long side runs west to east: across in landscape, down in portrait.
    assert.strictEqual(cw > ch, o === 'paisagem');
    const tent = size(bbox(M.at, -40, -5, -10, 5));
    close(Math.max(...tent), 30 * want.k, 'tent length');
    close(Math.min(...tent), 10 * want.k, 'tent width');
    // The enlarged tent keeps the proportions at its own scale; the Most Holy Place is square.
    const big = bbox(M.amp, -40, -5, -10, 5);
    assert.deepStrictEqual(plain(big), want.big);
    close(Math.max(...size(big)), 30 * want.kt, 'enlarged tent length');
    const mhp = size(bbox(M.amp, -40, -5, -30, 5));
    close(mhp[0], mhp[1], 'Most Holy Place square');
    close(mhp[0], 10 * want.kt, 'Most Holy Place side');
  });

  test(`${o}: 60 pillars, 21 + 21 + 7 board joints, gold posts, and the drawn furniture inside the hotspots`, () => {
    const plan = P.plan(o);
    assert.deepStrictEqual(plain([plan.w, plan.h]), [want.w, want.h]);
    const of = (cls) => plan.els.filter((e) => e.cls.split(' ').includes(cls));
    assert.strictEqual(of('pb-col').length, 60);
    assert.strictEqual(of('pb-tb').length, 49);
    assert.strictEqual(of('pb-g').length, 9);
    // Every pillar centre lies on the court's outline.
    const [x1, y1, x2, y2] = want.court;
    for (const r of of('pb-col')) {
      const cx = r.x + r.width / 2, cy = r.y + r.height / 2;
      const onEdge = [Math.abs(cx - x1), Math.abs(cx - x2), Math.abs(cy - y1), Math.abs(cy - y2)].some((d) => d < 0.06);
      assert.ok(onEdge, `pillar at ${cx},${cy}`);
    }
    // Each drawn piece sits inside its object's hotspot in this orientation.
    const hs = plain(P.shape('baixa', o === 'retrato').hs);
    for (const e of plan.els.filter((x) => x['data-peca'])) {
      const r = hs[e['data-peca']];
      const b = e.tag === 'rect' ? [e.x, e.y, e.x + e.width, e.y + e.height] : [Math.min(e.x1, e.x2), Math.min(e.y1, e.y2), Math.max(e.x1, e.x2), Math.max(e.y1, e.y2)];
      assert.ok(b[0] >= r[0] - 0.5 && b[1] >= r[1] - 0.5 && b[2] <= r[2] + 0.5 && b[3] <= r[3] + 0.5,
        `${e['data-peca']} ${b} outside ${r}`);
    }
    // The hotspots of the tent and the court frame the drawn outlines.
    const floor = plan.els.find((e) => e.id === 'pbTenda');
    assert.deepStrictEqual(plain([floor.x, floor.y, floor.x + floor.width, floor.y + floor.height]), hs.tenda);
    assert.deepStrictEqual(plain(hs.patio), o === 'paisagem' ? [60, 110, 900, 530] : [30, 70, 430, 870]);
    const big = plan.els.find((e) => e.id === 'pbAmpliada');
    assert.deepStrictEqual(plain([big.x, big.y, big.x + big.width, big.y + big.height]), want.big);
  });
}

test('landscape: the gate opening, the altar centre and the texts of the measures', () => {
  const M = P.MAPS.paisagem;
  assert.deepStrictEqual(plain([M.at(50, -10)[1], M.at(50, 10)[1]]), [236, 404]);
  assert.deepStrictEqual(plain(M.at(22, 0)), [664.8, 320]);
  const plan = P.plan('paisagem');
  const texts = plan.els.filter((e) => e.tag === 'text').map((e) => (e.cab ? e.cab + ': ' : '') + e.t);
  for (const t of ['100 côvados (cerca de 45 m)', '50 côvados (cerca de 22 m)', 'porta 20', 'santíssimo 10', 'lugar santo 20',
    '10 côvados', 'A TENDA AMPLIADA', 'côvados · 20 côvados ≈ 9 m', 'N',
    'Pátio: cortinas de linho de 5 côvados de altura em 60 colunas de bronze (Êx 27:9-19)']) {
    assert.ok(texts.includes(t), t);
  }
  // The court's curtain leaves the 20-cubit gate open.
  const curtain = plan.els.find((e) => e.cls === 'pb-m');
  assert.strictEqual(curtain.d, 'M900 236 L900 110 L60 110 L60 530 L900 530 L900 404');
  // Vertical dimension texts are turned counter-clockwise about their anchor.
  const side = plan.els.find((e) => e.t === '50 côvados (cerca de 22 m)');
  assert.deepStrictEqual(plain([side.x, side.y, side.rot]), [24, 320, -90]);
});

test('portrait: the plan turned clockwise, east at the bottom and north to the right', () => {
  const M = P.MAPS.retrato;
  assert.ok(M.at(50, 0)[1] > M.at(-50, 0)[1], 'east is down');
  assert.ok(M.at(0, -25)[0] > M.at(0, 25)[0], 'north is right');
  const plan = P.plan('retrato');
  const texts = plan.els.filter((e) => e.tag === 'text').map((e) => e.t);
  for (const t of ['A TENDA', 'côvados (20 ≈ 9 m)', 'incenso 1 × 1 × 2 · arca 2,5 × 1,5 × 1,5 côvados',
    'as distâncias entre eles não são dadas no texto.']) assert.ok(texts.includes(t), t);
  // The gate has no number; only the two side segments carry "15" (the scale has its own).
  const dims = plan.els.filter((e) => e.tag === 'text' && !e.cls.includes('pb-esc')).map((e) => e.t);
  assert.strictEqual(dims.filter((t) => t === '15').length, 2);
  assert.ok(!texts.includes('porta 20'));
});

test('views: the objects each one shows, in both forms', () => {
  const count = (v) => Object.keys(P.view(v).hs).length;
  assert.deepStrictEqual(plain(['cima', 'baixa', 'iso', 'frente', 'dentro'].map(count)), [10, 10, 5, 5, 6]);
  for (const v of P.VIEWS) {
    for (const f of [false, true]) {
      const fm = P.shape(v.key, f);
      // Only the technical plan has a portrait form.
      assert.strictEqual(fm.retrato, f && v.key === 'baixa');
      assert.deepStrictEqual(plain(Object.keys(fm.lb).sort()), plain(Object.keys(fm.hs).sort()), v.key);
      for (const [id, r] of Object.entries(fm.hs)) {
        assert.ok(IDS.includes(id), id);
        assert.ok(r[0] < r[2] && r[1] < r[3] && r[0] >= 0 && r[1] >= 0 && r[2] <= fm.w && r[3] <= fm.h, `${v.key} ${id}`);
      }
      assert.deepStrictEqual(plain([...fm.ordem].sort()), plain(Object.keys(fm.hs).sort()));
    }
  }
  assert.deepStrictEqual(plain(P.view('cima').ordem), ['patio', 'tenda', 'porta', 'altar', 'pia', 'veu', 'arca', 'mesa', 'incenso', 'candelabro']);
  // In the front view the gate is drawn after the altar, so it takes the click where they overlap.
  const fr = Object.keys(P.view('frente').hs);
  assert.ok(fr.indexOf('porta') > fr.indexOf('altar'));
});

test('drawings: six object miniatures with their own gradient ids, the gate in four bands', () => {
  for (const id of ['arca', 'incenso', 'mesa', 'candelabro', 'pia', 'altar']) {
    const s = P.mini(id);
    assert.match(s, /viewBox="-36 -36 72 72"/);
    const ids = [...s.matchAll(/id="([^"]+)"/g)].map((m) => m[1]);
    assert.ok(ids.length > 0 && ids.every((x) => x.startsWith('m' + id)), id);
    // Two copies on one page need a distinguishing tag to keep ids unique.
    const other = [...P.mini(id, 'x').matchAll(/id="([^"]+)"/g)].map((m) => m[1]);
    assert.ok(other.every((x) => !ids.includes(x)));
  }
  for (const id of ['porta', 'tenda', 'veu', 'patio']) assert.strictEqual(P.mini(id), '');
  const gate = P.gate();
  assert.match(gate, /viewBox="-44 -44 88 88"/);
  assert.deepStrictEqual(plain([...gate.matchAll(/fill="(#[0-9a-f]{6})"/g)].map((m) => m[1])), ['#3f5fb0', '#7a4fa0', '#b3302e', '#f2efe6']);
  for (const id of IDS) assert.match(P.partDrawing(id), /^<svg/, id);
  // Every painted view has the site's own drawing under its picture; the technical plan is drawn.
  for (const v of ['cima', 'iso', 'frente', 'dentro']) assert.match(P.scene(v), /^<g class="cn"/);
  assert.strictEqual(P.scene('baixa'), '');
});

'use strict';
// The diagram's card and palette maths (js/fx-geom.js): the generated drawing, the picture
// lookup, the other flows of an item, the balloon's placement, and the palette's scoring.
const test = require('node:test');
const assert = require('node:assert');
const { load } = require('./lib/load');

const ctx = load(['js/cabecalho.js', 'js/base.js', 'js/calendario.js', 'js/flows.js', 'js/fx-geom.js'], { innerWidth: 1280 });
const core = ctx.FX.core;
const kinds = ctx.Calendario.buildIndex(ctx.HR_DATA);
const node = (o) => ({ id: 'x', t: 'X', type: 'event', cat: 'biblia', icon: 'book', color: 'var(--k-biblia)', ...o });
const count = (s, re) => (s.match(re) || []).length;
const plain = (v) => JSON.parse(JSON.stringify(v));

test('the drawing is seeded by the FNV-1a hash of the id, with the unsigned 32-bit generator', () => {
  assert.strictEqual(core.fnv('a'), 0xe40c292c);
  assert.strictEqual(core.fnv(''), 2166136261);
  // The generator written out with exact integers.
  const M = 2n ** 32n;
  let s = BigInt(core.fnv('ev-1844'));
  const want = [];
  for (let i = 0; i < 5; i++) {
    s = ((((s ^ (s >> 15n)) * 2246822507n) % M) ^ (((s ^ (s >> 13n)) * 3266489909n) % M)) % M;
    want.push(Number(s) / 2 ** 32);
  }
  const r = core.rng(core.fnv('ev-1844'));
  assert.deepStrictEqual(want.map(() => r()), want);
});

test('the drawing follows the node: night sky, rays, scene by type or icon, emblem', () => {
  const cases = [
    // fields, stars, rays, what the scene must hold
    [{ cat: 'biblia' }, 0, 0, (s) => count(s, /<path d="M0 /g) === 3],                     // day: three hills
    [{ cat: 'profecia' }, 46, 0, (s) => count(s, /<path d="M0 /g) === 1],                  // night: one hill
    [{ type: 'symbol', cat: null, icon: 'sparkle' }, 46, 0, () => true],
    [{ cat: 'adventista', icon: 'megaphone' }, 0, 12, () => true],
    [{ cat: 'igreja', icon: 'sunrise' }, 0, 12, () => true],
    [{ type: 'calc', cat: null, icon: 'hourglass', years: 3.5 }, 0, 0,
      (s) => count(s, /V196"/g) === 27 && s.includes('>+ 3,5 anos</text>')],
    [{ type: 'empire', cat: null, icon: 'crown' }, 0, 0, (s) => count(s, /<rect x="/g) === 12],
    [{ cat: 'biblia', icon: 'drop' }, 0, 0, (s) => count(s, /q25 -6 50 0/g) === 24 && count(s, /q25 6 50 0/g) === 24],
  ];
  for (const [f, stars, rays, scene] of cases) {
    const n = node(f);
    const s = core.art(n, '<path d="M1 1"/>', ctx.Calendario);
    const name = JSON.stringify(f);
    assert.strictEqual(count(s, /var\(--art-star\)/g), stars, name + ' stars');
    assert.strictEqual(count(s, /opacity="0.07"/g), rays, name + ' rays');
    assert.ok(scene(s), name + ' scene');
    assert.match(s, /<circle cx="450" cy="104" r="62"/, name + ' emblem');
    assert.match(s, /<svg x="420" y="74" width="60" height="60" viewBox="0 0 24 24"[^>]*><path d="M1 1"\/><\/svg><\/svg>$/, name + ' icon in it');
    assert.match(s, /role="img" aria-label="Ilustração: X"/);
  }
  // Same node, same drawing; another id, other stars and hills; gradient ids from the hash.
  const a = core.art(node({ id: 'ev-a', cat: 'futuro' }), '', ctx.Calendario);
  assert.strictEqual(core.art(node({ id: 'ev-a', cat: 'futuro' }), '', ctx.Calendario), a);
  assert.notStrictEqual(core.art(node({ id: 'ev-b', cat: 'futuro' }), '', ctx.Calendario), a);
  assert.ok(a.includes('id="a' + (core.fnv('ev-a') % 1000000) + 's"'));
  // Markup in a title is escaped.
  assert.ok(core.art(node({ t: '<b>"x"</b>' }), '', ctx.Calendario).includes('Ilustração: &lt;b&gt;&quot;x&quot;&lt;/b&gt;'));
});

test('picture: the base id first, then the own id; an entry without a source counts as none', () => {
  const images = { 'ev-1844': { src: 'img/a.jpg', t: 'A' }, 'c-7sem': { src: 'img/t.jpg', t: 'T' }, 'ev-x': { t: 'sem src' } };
  const cases = [
    [{ id: 'ev-1844#2', ref: 'ev-1844' }, 'img/a.jpg'],
    [{ id: 'c-7sem', ref: 'c-7sem' }, 'img/t.jpg'],
    [{ id: 'ev-x', ref: 'ev-x' }, null],
    [{ id: 'constructor', ref: 'constructor' }, null],
  ];
  for (const [n, src] of cases) {
    const p = core.picture(images, n);
    assert.strictEqual(p ? p.src : null, src, n.id);
  }
  assert.strictEqual(core.picture(undefined, { id: 'a', ref: 'a' }), null);
});

test('other flows that hold the same item', () => {
  const t = (open, ref) => plain(core.alsoIn(ctx.FLOWS, open, ref).map((a) => a.t + ' ›'));
  assert.deepStrictEqual(t('imperios', 'sy-ouro'), []);
  assert.deepStrictEqual(t('2300', 'ev-crucifixao'), ['Panorama da redenção ›']);
  assert.deepStrictEqual(t('panorama', 'ev-crucifixao'), ['2300 tardes e manhãs ›']);
  assert.deepStrictEqual(t('2300', 'sy-dia-ano'), ['5ª e 6ª trombetas ›']);
});

test('balloon placement: beside the node on a wide canvas, under it on a narrow one', () => {
  const base = { vw: 1280, vh: 820, bw: 560, bh: 500, at: { x: 700, y: 400 }, k: 0.5, symbol: false };
  const wide = { left: 264, top: 118, width: 1016, height: 702 };
  // Moving: the scale rises to 0.8; node and balloon centred together, node at 45% of the height.
  const m = core.cardPlace({ ...base, bh: 400, cv: wide, move: true });
  assert.strictEqual(m.k, 0.8);
  assert.strictEqual(m.tx, 264 + Math.max(40 + 40, (1016 - (560 + 30 + 80)) / 2 + 40));
  assert.strictEqual(m.ty, 118 + 0.45 * 702);
  assert.deepStrictEqual([m.left, m.top, m.maxH, m.tail, m.at], [m.tx + 40 + 24, m.ty - 120, 796, 'left', 120]);
  // Following: at the node as it is; the top held inside the window, the tail inside the balloon.
  const f = core.cardPlace({ ...base, cv: wide, move: false, at: { x: 300, y: 800 }, symbol: true });
  assert.deepStrictEqual([f.k, f.left, f.top, f.at], [0.5, 300 + 16 + 24, 820 - 500 - 12, 500 - 28]);
  assert.strictEqual(core.cardPlace({ ...base, cv: wide, move: false, at: { x: 300, y: 20 } }).top, 12);
  assert.strictEqual(core.cardPlace({ ...base, cv: wide, move: true, k: 1.6 }).k, 1.1);
  // Narrow: centred in the window under the node, tail pointing up at the node.
  const narrow = { left: 0, top: 114, width: 380, height: 626 };
  const n = core.cardPlace({ ...base, vw: 380, vh: 740, bw: 360, cv: narrow, move: true });
  assert.deepStrictEqual([n.k, n.tx, n.ty, n.left, n.tail], [0.62, 190, 114 + 31 + 26, 10, 'up']);
  assert.strictEqual(n.top, n.ty + 31 + 24);
  assert.strictEqual(n.maxH, 740 - n.top - 10);
  assert.strictEqual(n.at, 180);
  assert.strictEqual(core.cardPlace({ ...base, vw: 380, vh: 740, bw: 360, cv: narrow, move: false, at: { x: 5, y: 600 } }).maxH, 220);
});

test('palette: references, titles, texts and the empty search', () => {
  const index = core.searchIndex(ctx.FLOWS, (rec) => core.resolve(rec, kinds, ctx.Calendario));
  const q = (t) => plain(core.search(index, t).map((e) => e.flow.id + ':' + e.id));
  assert.deepStrictEqual(q('Dn 8:14'), ['panorama:ev-1844', '2300:p-2300', '2300:ev-1844', '2300:sy-santuario']);
  const dn8 = q('dn 8');
  assert.deepStrictEqual(dn8.filter((x) => !x.startsWith('imperios:')), q('Dn 8:14'));
  assert.ok(dn8.length > 4 && dn8.slice(4).every((x) => x.startsWith('imperios:')), dn8.join());
  // A title that starts with the word comes before texts that mention it.
  const bat = q('batismo');
  assert.ok(bat[0].endsWith(':ev-batismo') && bat.length > 1, bat.join());
  assert.deepStrictEqual(q('1844').filter((x) => x.endsWith(':ev-1844')), ['panorama:ev-1844', '2300:ev-1844']);
  assert.deepStrictEqual(q('').map((x) => x.split(':')[1]),
    ['ev-deus-eterno', 'ev-decreto-artaxerxes', 'ev-538', 'ev-508', 'imp-babilonia', 'ev-noe-prega', 'ev-jaco-egito', 'ev-cativeiro-daniel']);
  assert.deepStrictEqual(q('   '), q(''));
  // Accents and case do not matter; a title start beats a title middle beats the text.
  assert.deepStrictEqual(q('ÊXODO'), q('exodo'));
  const scored = core.search([
    { t: 'a batismo', body: '', refs: [] }, { t: 'x', body: 'batismo', refs: [] }, { t: 'batismo', body: '', refs: [] },
  ].map((e, i) => ({ ...e, id: i, flow: {} })), 'batismo').map((e) => e.id);
  assert.deepStrictEqual(plain(scored), [2, 0, 1]);
  assert.ok(q('a').length <= 30);
});

test('palette: the moments named on the welcome page are found by those names, with or without the article', () => {
  const fs = require('fs');
  const path = require('path');
  const html = fs.readFileSync(path.join(__dirname, '..', '..', 'www', 'index.html'), 'utf8');
  const moments = [...html.matchAll(/href="diagrama\.html#\/([\w-]+)\/([\w-]+)"[^>]*>(?:(?!<\/a>)[\s\S])*?<b>([^<]+)<\/b>/g)]
    .map((m) => [m[1] + ':' + m[2], m[3]]);
  assert.ok(moments.length >= 6, 'the welcome page links its moments to the diagram');
  assert.ok(moments.some((m) => m[1] === 'A volta de Jesus'));
  const index = core.searchIndex(ctx.FLOWS, (rec) => core.resolve(rec, kinds, ctx.Calendario));
  for (const [want, name] of moments) {
    for (const typed of [name, name.replace(/^(?:A|O|As|Os) /, '').toLowerCase()]) {
      const got = core.search(index, typed).map((e) => e.flow.id + ':' + e.id);
      assert.strictEqual(got[0], want, `"${typed}" finds ${want} first (got ${got.slice(0, 3).join(', ')})`);
    }
  }
});

'use strict';
// The site's illustrations: every key the pages look up has a record, every record's files exist
// in the built site at their sizes, credits say only what is true, and the drawing tool renders
// unchanged pictures from its cache.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const vm = require('vm');

const ROOT = path.join(__dirname, '..', '..');
const dist = process.env.ALV_DIST ? path.resolve(process.env.ALV_DIST) : path.join(ROOT, 'www', 'dist');

// Width and height from a JPEG's frame header or a PNG's IHDR chunk.
function size(file) {
  const b = fs.readFileSync(file);
  if (b.readUInt32BE(0) === 0x89504e47) return [b.readUInt32BE(16), b.readUInt32BE(20)];
  assert.strictEqual(b.readUInt16BE(0), 0xffd8, `${file} is not a JPEG`);
  for (let i = 2; i < b.length;) {
    const marker = b.readUInt16BE(i), len = b.readUInt16BE(i + 2);
    if (marker >= 0xffc0 && marker <= 0xffcf && ![0xffc4, 0xffc8, 0xffcc].includes(marker)) return [b.readUInt16BE(i + 7), b.readUInt16BE(i + 5)];
    i += 2 + len;
  }
  throw new Error(`${file}: no frame header`);
}

function load(files) {
  const ctx = {};
  ctx.window = ctx;
  vm.createContext(ctx);
  for (const f of files) vm.runInContext(fs.readFileSync(path.join(ROOT, 'www', 'js', f), 'utf8') + '\n;if (typeof GEN === "object") this.GEN = GEN;', ctx);
  return ctx;
}

const DIAGRAM_KEYS = ('ev-queda ev-diluvio ev-abraao ev-sinai ev-cativeiro-daniel ev-nascimento ev-batismo ev-crucifixao ' +
  'ev-ressurreicao ev-estevao ev-lutero ev-nova-terra ev-juizo-final ev-criacao ev-exodo ev-pentecostes ev-rebeliao-lucifer ' +
  'ev-deus-eterno ev-1844 sy-santuario ev-decreto-artaxerxes o-408 c-7sem o-536 p-70anos ev-noe-prega p-120 p-430 ' +
  'ev-jaco-egito p-40anos ev-canaa ev-538 ev-1798 p-1290 ev-508 ev-osman ev-1449 ev-1840 o-1843 p-1335 p-5trombeta ' +
  'p-6trombeta sy-besta-terra ev-marca-besta sy-marca sy-selo p-1260 sy-tempo p-milenio ev-fim-graca ev-pragas ' +
  'ev-angustia ev-segunda-vinda imp-babilonia imp-medopersia imp-grecia imp-roma imp-divididos sy-leao sy-urso ' +
  'sy-leopardo sy-terrivel sy-dez-chifres sy-chifre-pequeno sy-carneiro sy-bode p-2300 ev-alto-clamor sy-tres-anjos ' +
  'c-69sem c-meia ev-terceira-vinda sy-nova-jerusalem sy-ouro sy-prata sy-bronze sy-ferro sy-ferro-barro sy-pedra ' +
  'imp-reino-deus sy-dia-ano p-70sem').split(' ');

const tables = load(['imagens-gen.js', 'imagens-pro.js', 'imagens.js']).IMAGES;
const data = load(['genealogia-data.js', 'profecias-data.js']);
const lineIds = data.GEN.ERAS.flatMap((e) => e.ids || Object.values(e.split).flat());

test('every key the pages look up has a record, with its thumbnail where the page lists it', () => {
  assert.strictEqual(DIAGRAM_KEYS.length, 82);
  assert.strictEqual(lineIds.length, 98);
  assert.strictEqual(data.DANAP.LIG.length, 29);
  const groups = [
    ['diagram', DIAGRAM_KEYS, null, /^img\/(dg|imp|pro)\/[a-z0-9-]+\.jpg$/],
    ['genealogy', lineIds.map((id) => 'gen-' + id), (id) => `img/gen/mini/${id.slice(4)}.jpg`, (id) => `img/gen/${id.slice(4)}.jpg`],
    ['prophecy', data.DANAP.LIG.map((l) => 'pro-' + l.id), (id) => `img/pro/mini/${id.slice(4)}.jpg`, (id) => `img/pro/${id.slice(4)}.jpg`],
  ];
  for (const [name, keys, th, src] of groups) {
    for (const k of keys) {
      const r = tables[k];
      assert.ok(r, `${name}: no record for ${k}`);
      assert.ok(r.t && typeof r.t === 'string', `${k}: caption`);
      if (typeof src === 'function') assert.strictEqual(r.src, src(k), k); else assert.match(r.src, src, k);
      assert.strictEqual(r.th, th ? th(k) : undefined, `${k}: thumbnail`);
    }
  }
  assert.strictEqual(Object.keys(tables).length, 82 + 98 + 29, 'no record beyond the keys the pages use');
  // Nodes of one scene share one picture.
  const shared = [
    ['img/dg/estatua.jpg', ['sy-ouro', 'sy-prata', 'sy-bronze', 'sy-ferro', 'sy-ferro-barro', 'sy-pedra', 'imp-reino-deus']],
    [null, ['c-7sem', 'o-408']], [null, ['ev-nova-terra', 'ev-terceira-vinda', 'sy-nova-jerusalem']],
  ];
  for (const [file, keys] of shared) {
    const srcs = new Set(keys.map((k) => tables[k].src));
    assert.strictEqual(srcs.size, 1, keys.join(', '));
    if (file) assert.strictEqual([...srcs][0], file);
  }
  assert.strictEqual(new Set(Object.values(tables).map((r) => r.src)).size > 180, true, 'pictures are not shared beyond the scenes above');
});

test('every record credits the site\'s own drawing, with the licence label, its focus and no outside page', () => {
  // The focus of a crop is a CSS position in percentages inside the picture; portraits and the
  // prophecy pictures keep one focus each, the diagram's follow each picture's subject.
  const focus = (k, pos) => k.startsWith('gen-') ? pos === '50% 35%' : k.startsWith('pro-') ? pos === '50% 40%' :
    /^(\d{1,3})% (\d{1,3})%$/.test(pos) && pos.split(' ').every((v) => parseInt(v, 10) <= 100);
  for (const [k, r] of Object.entries(tables)) {
    assert.strictEqual(r.by, 'Ilustração do Alvorim', k);
    assert.doesNotMatch(r.by + ' ' + r.t, /\b(IA|AI)\b|gerad[ao]|intelig[eê]ncia artificial|domínio público|Wikimedia|Commons|acervo|museu|pintor|gravura de/i, k);
    assert.strictEqual(r.lic, 'Ilustração', k);
    assert.strictEqual(r.url, undefined, k);
    assert.ok(focus(k, r.pos), `${k}: focus ${r.pos}`);
  }
});

test('every picture the tables and the pages name exists in the built site at its size', () => {
  const want = new Map();
  const expect = (rel, w, h) => want.set(rel, [w, h]);
  for (const r of Object.values(tables)) {
    expect(r.src, 960, 640);
    if (r.th) expect(r.th, ...(r.th.startsWith('img/gen/') ? [144, 144] : [480, 210]));
  }
  // Paths written into the page and data scripts (sanctuary, empires, welcome page).
  for (const f of fs.readdirSync(path.join(ROOT, 'www', 'js')).filter((n) => n.endsWith('.js') && !n.startsWith('imagens'))) {
    const text = fs.readFileSync(path.join(ROOT, 'www', 'js', f), 'utf8');
    for (const m of text.matchAll(/['"](img\/[a-z0-9/-]+\.jpg)['"]/g)) if (!want.has(m[1])) want.set(m[1], null);
  }
  const fixed = [
    ['img/imp/estatua.jpg', 960, 1440], ['img/imp/sacerdote.jpg', 960, 1440], ['img/imp/planta.jpg', 960, 640],
    ['img/imp/vista-iso.jpg', 1440, 960], ['img/imp/vista-frente.jpg', 1440, 960], ['img/imp/vista-dentro.jpg', 1440, 960],
    ['img/imp/santuario.jpg', 960, 640], ['img/imp/servico-diario.jpg', 960, 640], ['img/imp/servico-anual.jpg', 960, 640], ['img/dg/queda.jpg', 960, 640], ['img/dg/crucifixao.jpg', 960, 640], ['img/pro/santos.jpg', 960, 640],
    ...['altar', 'pia', 'mesa', 'candelabro', 'incenso', 'arca', 'veu', 'porta', 'tenda', 'patio'].map((o) => [`img/imp/obj-${o}.jpg`, 720, 480]),
  ];
  for (const [rel, w, h] of fixed) expect(rel, w, h);
  assert.ok(want.size > 250);
  for (const [rel, dims] of want) {
    const file = path.join(dist, rel);
    assert.ok(fs.existsSync(file), `missing in the built site: ${rel}`);
    const got = size(file);
    if (dims) assert.deepStrictEqual(got, dims, rel);
    else assert.ok(got[0] >= 480 && got[1] >= 320, `${rel}: ${got}`);
    assert.ok(fs.statSync(file).size < 400 * 1024, `${rel}: ${fs.statSync(file).size} bytes`);
  }
});

test('portraits: the people the portraits single out are line people, and no two line people look alike', () => {
  const { build } = require('../../tools/pictures/manifest');
  const { lookOf, PEOPLE } = require('../../tools/pictures/retratos');
  const persons = build().files.filter((f) => f.scene === 'retrato').map((f) => f.person);
  assert.deepStrictEqual(persons.map((p) => p.id).sort(), [...lineIds].sort());
  for (const id of Object.keys(PEOPLE)) assert.ok(lineIds.includes(id), `${id} is no person of the line`);
  // What tells people apart at a glance, avatars included: setting, age, dress, headwear and its
  // colours, beard, hair, skin and the object of their story.
  const seen = new Map();
  for (const p of persons) {
    const o = lookOf(p);
    const key = [o.setting, o.age, o.dress, o.head, o.head === 'pano' || o.head === 'turbante' ? o.cloth + o.band : '', o.beard, o.hair, o.skin, o.robe, o.attr].join('|');
    assert.ok(!seen.has(key), `${p.id} looks like ${seen.get(key)}`);
    seen.set(key, p.id);
  }
});

test('the committed tables match the pictures\' manifest', () => {
  const { texts } = require('../../tools/pictures/tables');
  for (const [name, text] of Object.entries(texts())) assert.strictEqual(fs.readFileSync(path.join(ROOT, 'www', 'js', name), 'utf8'), text, name);
});

test('thumbnail crops: the largest box of the thumbnail\'s shape inside the picture, at the focus', () => {
  const { cropBox } = require('../../tools/pictures/render');
  const cases = [
    // w, h, tw, th, focus, tight -> box
    [960, 640, 480, 210, [50, 40], null, { left: 0, top: 88, width: 960, height: 420 }],
    [960, 640, 144, 144, [50, 35], null, { left: 160, top: 0, width: 640, height: 640 }],
    [960, 640, 144, 144, [50, 35], 0.5, { left: 320, top: 112, width: 320, height: 320 }],
    [960, 640, 480, 210, [0, 100], null, { left: 0, top: 220, width: 960, height: 420 }],
    [640, 960, 480, 210, [50, 50], null, { left: 0, top: 340, width: 640, height: 280 }],
  ];
  for (const [w, h, tw, th, focus, tight, box] of cases) assert.deepStrictEqual(cropBox(w, h, tw, th, focus, tight), box, `${w}x${h} -> ${tw}x${th}`);
});

test('a second render draws nothing again and writes the same files', async () => {
  const { renderAll } = require('../../tools/pictures/render');
  const a = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-pic-a-'));
  const b = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-pic-b-'));
  try {
    const first = await renderAll(a);
    const second = await renderAll(b);
    assert.strictEqual(second.rendered, 0);
    assert.strictEqual(second.files, first.files);
    assert.strictEqual(second.bytes, first.bytes);
    assert.ok(fs.readFileSync(path.join(a, 'img/dg/estatua.jpg')).equals(fs.readFileSync(path.join(b, 'img/dg/estatua.jpg'))));
  } finally {
    fs.rmSync(a, { recursive: true, force: true });
    fs.rmSync(b, { recursive: true, force: true });
  }
});

'use strict';
// Integrity of the diagram's flows: their order and counts, node ids that resolve in the content
// base, connections inside their flow, start marks, duration overrides, icons, notes, and the
// verse references that the flows' own prose cites.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { load, WWW } = require('./lib/load.js');
const { parse, BOOKS } = require('../../tools/lib/refs.js');
const { entry } = require('../../tools/lib/verses.js');
const { openBible, bibleDir } = require('../../tools/lib/bible.js');

const ROOT = path.resolve(__dirname, '..', '..');
const ctx = load(['js/flows.js'], { innerWidth: 1280 });
const FLOWS = JSON.parse(JSON.stringify(ctx.FLOWS)); // plain values, comparable with deepStrictEqual
const ICONS = JSON.parse(JSON.stringify(ctx.FLOWS.ICONS));
const byId = Object.fromEntries(FLOWS.map((f) => [f.id, f]));
const own = (n) => n.type === 'calc' || n.type === 'out';
const baseId = (id) => id.split('#')[0];

test('the seven flows, in order, with their titles, icons, descriptions and layout versions', () => {
  assert.deepStrictEqual(FLOWS.map((f) => [f.id, f.v, f.t, f.ic, f.d]), [
    ['panorama', 2, 'Panorama da redenção', 'infinity', 'A história do grande conflito, do começo ao fim, em 17 passos.'],
    ['2300', undefined, '2300 tardes e manhãs', 'hourglass',
      'Daniel 8 e 9: o decreto de 457 a.C. alimenta as 70 semanas e as 2300 tardes e manhãs.'],
    ['1260', undefined, '1260, 1290 e 1335 dias', 'crown',
      'Daniel 7, 12 e Apocalipse 12–13: o período de supremacia papal e o tempo do fim.'],
    ['imperios', undefined, 'Daniel 2 e 7: os impérios', 'crown',
      'A estátua e os quatro animais mostram a mesma sucessão de reinos até o Reino de Deus.'],
    ['trombetas', undefined, '5ª e 6ª trombetas', 'megaphone', 'Apocalipse 9 na leitura histórica dos pioneiros adventistas.'],
    ['antigo', undefined, 'Profecias do Antigo Testamento', 'scroll', 'Quatro períodos menores, cada um com início e cumprimento.'],
    ['finais', 2, 'Eventos finais', 'cloud',
      'A ordem dos acontecimentos finais segundo Daniel, Apocalipse e O Grande Conflito.'],
  ]);
  // A flow without a layout version has no `v` field at all (it would enter the storage key).
  for (const f of FLOWS) if (f.v === undefined) assert.ok(!('v' in ctx.FLOWS.find((g) => g.id === f.id)), f.id);
});

test('node and connection counts of the seven flows', () => {
  assert.deepStrictEqual(FLOWS.map((f) => f.nodes.length), [17, 13, 8, 20, 6, 11, 15]);
  assert.deepStrictEqual(FLOWS.map((f) => f.edges.length), [16, 12, 7, 19, 5, 8, 14]);
});

test('node ids are unique in their flow and every connection joins two nodes of its flow', () => {
  for (const f of FLOWS) {
    const ids = f.nodes.map((n) => n.id);
    assert.strictEqual(new Set(ids).size, ids.length, `${f.id}: repeated node id`);
    const seen = new Set();
    for (const [a, b] of f.edges) {
      assert.ok(ids.includes(a) && ids.includes(b), `${f.id}: ${a} → ${b} leaves the flow`);
      assert.notStrictEqual(a, b, `${f.id}: ${a} joined to itself`);
      assert.ok(!seen.has(a + '>' + b), `${f.id}: ${a} → ${b} twice`);
      seen.add(a + '>' + b);
    }
    for (const n of f.nodes) {
      assert.ok(Array.isArray(n.p) && n.p.length === 2 && n.p.every(Number.isFinite), `${f.id}/${n.id} position`);
    }
  }
});

test('no flow has a cycle, so a run reaches every node', () => {
  for (const f of FLOWS) {
    const cnt = Object.fromEntries(f.nodes.map((n) => [n.id, 0]));
    for (const [, b] of f.edges) cnt[b]++;
    const q = Object.keys(cnt).filter((k) => cnt[k] === 0);
    let done = 0;
    while (q.length) {
      const k = q.shift();
      done++;
      for (const [a, b] of f.edges) if (a === k && --cnt[b] === 0) q.push(b);
    }
    assert.strictEqual(done, f.nodes.length, f.id);
  }
});

test('symbols only feed other nodes, from below', () => {
  for (const f of FLOWS) {
    const kind = Object.fromEntries(f.nodes.map((n) => [n.id, baseId(n.id).startsWith('sy-')]));
    for (const [a, b] of f.edges) {
      assert.ok(!kind[b], `${f.id}: ${a} → ${b} enters a symbol`);
      if (kind[a]) {
        const pa = f.nodes.find((n) => n.id === a).p, pb = f.nodes.find((n) => n.id === b).p;
        assert.ok(pa[1] > pb[1], `${f.id}: symbol ${a} sits under ${b}`);
      }
    }
  }
});

test('the connections of each flow, in order', () => {
  const chain = (ids) => ids.slice(1).map((b, i) => [ids[i], b]);
  const want = {
    panorama: chain(byId.panorama.nodes.map((n) => n.id)),
    2300: [['ev-decreto-artaxerxes', 'c-7sem'], ['c-7sem', 'o-408'], ['ev-decreto-artaxerxes', 'c-69sem'],
      ['c-69sem', 'ev-batismo'], ['ev-batismo', 'c-meia'], ['c-meia', 'ev-crucifixao'],
      ['ev-decreto-artaxerxes', 'p-70sem'], ['p-70sem', 'ev-estevao'], ['ev-decreto-artaxerxes', 'p-2300'],
      ['p-2300', 'ev-1844'], ['sy-dia-ano', 'p-2300'], ['sy-santuario', 'ev-1844']],
    1260: [['ev-538', 'p-1260'], ['p-1260', 'ev-1798'], ['ev-508', 'p-1290'], ['p-1290', 'ev-1798'],
      ['ev-508', 'p-1335'], ['p-1335', 'o-1843'], ['sy-tempo', 'p-1260']],
    imperios: chain(['imp-babilonia', 'imp-medopersia', 'imp-grecia', 'imp-roma', 'imp-divididos', 'imp-reino-deus'])
      .concat([['sy-ouro', 'imp-babilonia'], ['sy-leao', 'imp-babilonia'], ['sy-prata', 'imp-medopersia'],
        ['sy-urso', 'imp-medopersia'], ['sy-carneiro', 'imp-medopersia'], ['sy-bronze', 'imp-grecia'],
        ['sy-leopardo', 'imp-grecia'], ['sy-bode', 'imp-grecia'], ['sy-ferro', 'imp-roma'], ['sy-terrivel', 'imp-roma'],
        ['sy-ferro-barro', 'imp-divididos'], ['sy-dez-chifres', 'imp-divididos'], ['sy-chifre-pequeno', 'imp-divididos'],
        ['sy-pedra', 'imp-reino-deus']]),
    trombetas: chain(['ev-osman', 'p-5trombeta', 'ev-1449', 'p-6trombeta', 'ev-1840']).concat([['sy-dia-ano', 'p-5trombeta']]),
    antigo: [['ev-noe-prega', 'p-120'], ['p-120', 'ev-diluvio'], ['ev-jaco-egito', 'p-430'], ['p-430', 'ev-exodo'],
      ['ev-exodo', 'p-40anos'], ['p-40anos', 'ev-canaa'], ['ev-cativeiro-daniel', 'p-70anos'], ['p-70anos', 'o-536']],
    finais: chain(['ev-alto-clamor', 'ev-marca-besta', 'ev-fim-graca', 'ev-pragas', 'ev-angustia', 'ev-segunda-vinda',
      'p-milenio', 'ev-terceira-vinda', 'ev-juizo-final', 'ev-nova-terra']).concat([['sy-tres-anjos', 'ev-alto-clamor'],
      ['sy-besta-terra', 'ev-marca-besta'], ['sy-marca', 'ev-marca-besta'], ['sy-selo', 'ev-marca-besta'],
      ['sy-nova-jerusalem', 'ev-terceira-vinda']]),
  };
  for (const f of FLOWS) assert.deepStrictEqual(f.edges, want[f.id], f.id);
  assert.strictEqual(byId.panorama.nodes[0].id, 'ev-deus-eterno');
  assert.strictEqual(byId.panorama.nodes[16].id, 'ev-nova-terra');
});

test('start marks', () => {
  const starts = Object.fromEntries(FLOWS.map((f) => [f.id, f.nodes.filter((n) => n.start).map((n) => n.id)]));
  assert.deepStrictEqual(starts, {
    panorama: ['ev-deus-eterno'],
    2300: ['ev-decreto-artaxerxes'],
    1260: ['ev-538', 'ev-508'],
    imperios: ['imp-babilonia'],
    trombetas: [],
    antigo: ['ev-noe-prega', 'ev-jaco-egito', 'ev-cativeiro-daniel'],
    finais: [],
  });
  for (const f of FLOWS) for (const n of f.nodes) if ('start' in n) assert.strictEqual(n.start, true, `${f.id}/${n.id}`);
});

test('durations: the computed periods and the two overrides of base prophecies', () => {
  const years = [];
  for (const f of FLOWS) for (const n of f.nodes) if ('years' in n) years.push([f.id, n.id, n.years]);
  assert.deepStrictEqual(years, [
    ['2300', 'c-7sem', 49], ['2300', 'c-69sem', 483], ['2300', 'c-meia', 3.5],
    ['antigo', 'p-70anos', 70], ['finais', 'p-milenio', 1000],
  ]);
});

test('the own nodes and their fields', () => {
  const owns = [];
  for (const f of FLOWS) for (const n of f.nodes) if (own(n)) owns.push([f.id, n]);
  const strip = ({ d, p, ...rest }) => rest;
  assert.deepStrictEqual(owns.map(([f, n]) => [f, strip(n)]), [
    ['2300', { id: 'c-7sem', type: 'calc', years: 49, t: '7 semanas', s: '49 anos', refs: ['Dn 9:25'] }],
    ['2300', { id: 'o-408', type: 'out', y: -408, approx: true, cat: 'biblia', ic: 'flag', t: 'Jerusalém reconstruída',
      refs: ['Dn 9:25', 'Ne 6:15'] }],
    ['2300', { id: 'c-69sem', type: 'calc', years: 483, t: '69 semanas', s: '483 anos', refs: ['Dn 9:25'] }],
    ['2300', { id: 'c-meia', type: 'calc', years: 3.5, t: 'Meia semana', s: '3½ anos', refs: ['Dn 9:27'] }],
    ['1260', { id: 'o-1843', type: 'out', y: 1843, cat: 'adventista', ic: 'megaphone', t: 'A espera bem-aventurada',
      refs: ['Dn 12:12'] }],
    ['antigo', { id: 'o-536', type: 'out', y: -536, cat: 'biblia', ic: 'flag', t: 'Retorno dos exilados',
      refs: ['Jr 29:10', 'Ed 1:1-4', 'Dn 9:2'] }],
  ]);
  for (const [f, n] of owns) {
    assert.ok(n.id.startsWith(n.type === 'calc' ? 'c-' : 'o-'), `${f}/${n.id} prefix`);
    // One sentence: a single full stop, at the end (abbreviations like "a.C." aside).
    const sentences = n.d.replace(/a\.C\.|d\.C\./g, 'aC').split(/[.!?](?:\s|$)/).filter((s) => s.trim());
    assert.strictEqual(sentences.length, 1, `${f}/${n.id}: "${n.d}"`);
    assert.match(n.d, /^\p{Lu}.*\.$/u, `${f}/${n.id}`);
  }
});

test('icon defaults reach the nodes that bring none of their own', () => {
  assert.deepStrictEqual(ICONS, {
    'ev-rebeliao-lucifer': 'bolt', 'ev-criacao': 'sun', 'ev-queda': 'leaf', 'ev-diluvio': 'drop', 'ev-pragas': 'drop',
    'ev-batismo': 'drop', 'ev-abraao': 'tent', 'ev-exodo': 'wave', 'ev-sinai': 'tablets', 'ev-cativeiro-daniel': 'crown',
    'ev-538': 'crown', 'ev-1798': 'crown', 'ev-508': 'crown', 'ev-nascimento': 'star', 'ev-crucifixao': 'cross',
    'ev-ressurreicao': 'sunrise', 'ev-pentecostes': 'flame', 'ev-lutero': 'book', 'ev-1844': 'scale',
    'ev-juizo-final': 'scale', 'ev-segunda-vinda': 'cloud', 'ev-nova-terra': 'globe', 'ev-terceira-vinda': 'globe',
    'ev-alto-clamor': 'megaphone', 'ev-fim-graca': 'lock', 'ev-estevao': 'flag',
  });
  const ownIcons = { 'o-408': 'flag', 'o-1843': 'megaphone', 'o-536': 'flag' };
  for (const f of FLOWS) {
    for (const n of f.nodes) {
      assert.strictEqual(n.ic, ownIcons[n.id] || ICONS[n.id], `${f.id}/${n.id}`);
    }
  }
  // Built into every flow: the same item in two flows gets the same icon.
  assert.strictEqual(byId.panorama.nodes.find((n) => n.id === 'ev-segunda-vinda').ic, 'cloud');
  assert.strictEqual(byId.finais.nodes.find((n) => n.id === 'ev-segunda-vinda').ic, 'cloud');
});

test('sticky notes and the hand-drawn group boxes', () => {
  const stickies = FLOWS.map((f) => {
    const i = f.notes.findIndex((n) => n.kind === 'sticky');
    const s = f.notes[i];
    return [f.id, i, s.x, s.y, s.w, s.tone || 'amber'];
  });
  assert.deepStrictEqual(stickies, [
    ['panorama', 0, -115, -330, 400, 'amber'],
    ['2300', 0, -170, -110, 320, 'amber'],
    ['1260', 0, -170, -330, 340, 'amber'],
    ['imperios', 0, -170, -330, 360, 'amber'],
    ['trombetas', 0, -170, -330, 380, 'warn'],
    ['antigo', 0, -170, -310, 340, 'amber'],
    ['finais', 4, -115, -330, 400, 'amber'],
  ]);
  assert.deepStrictEqual(FLOWS.map((f) => f.notes.map((n) => n.kind[0]).join('')),
    ['sgggggg', 'sgg', 's', 's', 's', 's', 'ggggs']);
  assert.deepStrictEqual(byId['2300'].notes.slice(1), [
    { kind: 'group', x: 200, y: -125, w: 1200, h: 665, t: '70 semanas · Daniel 9', c: 'var(--k-profecia)' },
    { kind: 'group', x: 200, y: 555, w: 1200, h: 465, t: '2300 tardes e manhãs · Daniel 8', c: 'var(--k-calc)' },
  ]);
  for (const f of FLOWS) {
    for (const s of f.notes.filter((n) => n.kind === 'sticky')) {
      const sentences = s.text.replace(/a\.C\.|d\.C\./g, 'aC').split(/[.!?](?:\s|$)/).filter((x) => x.trim());
      assert.ok(sentences.length >= 1 && sentences.length <= 2, `${f.id}: one or two sentences`);
      assert.match(s.text, /\.$/, f.id);
    }
  }
  // The panorama's note names the run button by its own words.
  assert.match(byId.panorama.notes[0].text, /“Executar fluxo”/);
});

// Verse references: the `refs` lists of own nodes, and references written inside the prose.
const ABBR = BOOKS.map((b) => b[1]).sort((a, b) => b.length - a.length).join('|');
const PASSAGE = String.raw`\d+(?::\d+(?:-\d+)?(?:, \d+(?:-\d+)?)*)?(?:–\d+(?::\d+)?)?`;
const IN_PROSE = new RegExp(String.raw`(?<![\p{L}\d])(?:${ABBR}) ${PASSAGE}(?:; (?:(?:${ABBR}) )?${PASSAGE})*`, 'gu');
const NAMED = new RegExp(String.raw`(?:${BOOKS.map((b) => b[2]).join('|')}) \d+:\d+`, 'u');

function prose() {
  const out = [];
  for (const f of FLOWS) {
    out.push([f.id, f.d]);
    for (const n of f.nodes) if (n.d) out.push([`${f.id}/${n.id}`, n.d]);
    for (const s of f.notes) if (s.kind === 'sticky') out.push([`${f.id} (nota)`, s.text]);
  }
  return out;
}

test('verse references in the flows use the keys of the verse table and cite verses that exist', (t) => {
  const dir = bibleDir();
  const refs = [];
  for (const f of FLOWS) for (const n of f.nodes) for (const r of n.refs || []) refs.push([`${f.id}/${n.id}`, r]);
  for (const [where, text] of prose()) {
    assert.doesNotMatch(text, NAMED, `${where}: write references with the abbreviation ("Dn 9:25")`);
    for (const m of text.matchAll(IN_PROSE)) refs.push([where, m[0]]);
  }
  assert.ok(refs.length > 10, 'references found in the flows');
  for (const [where, r] of refs) assert.doesNotThrow(() => parse(r), `${where}: "${r}"`);
  const bible = openBible(dir);
  for (const [where, r] of refs) assert.ok(entry(r, bible), `${where}: "${r}" cites no verse`);
});

test('the verse table carries every reference of the own nodes', () => {
  const v = load(['js/versiculos.js']);
  const VERS = require('vm').runInContext('typeof VERS === "undefined" ? {} : VERS', v);
  for (const f of FLOWS) {
    for (const n of f.nodes.filter(own)) for (const r of n.refs) assert.ok(VERS[r], `${f.id}/${n.id}: "${r}"`);
  }
});

test('every node of a flow is an item of the content base or an own node', () => {
  const file = path.join(WWW, 'js/base.js');
  assert.ok(fs.existsSync(file), 'www/js/base.js is missing');
  const full = load(['js/base.js', 'js/flows.js'], { innerWidth: 1280 });
  const data = require('vm').runInContext('typeof HR_DATA === "undefined" ? null : HR_DATA', full);
  assert.ok(data, 'base.js publishes HR_DATA');
  const LISTS = ['eras', 'empires', 'churches', 'prophecies', 'events', 'symbols'];
  const items = new Map();
  for (const l of LISTS) for (const it of data[l] || []) items.set(it.id, it);
  const missing = [];
  for (const f of FLOWS) {
    for (const n of f.nodes) {
      if (own(n)) assert.ok(!items.has(n.id), `${f.id}/${n.id}: an own node shadows a base item`);
      else if (!items.has(baseId(n.id))) missing.push(`${f.id}/${n.id}`);
    }
  }
  assert.deepStrictEqual(missing, [], 'node ids missing from HR_DATA');
  // Own outcomes take their colour from a category of the base.
  for (const f of FLOWS) {
    for (const n of f.nodes.filter((x) => x.type === 'out')) {
      assert.ok(data.categories && data.categories[n.cat], `${f.id}/${n.id}: category ${n.cat}`);
    }
  }
  // The overrides are where the base's own band would mislead: 69 years, and no years at all.
  const p70 = items.get('p-70anos'), mil = items.get('p-milenio');
  const astro = (y) => (y < 0 ? y + 1 : y);
  assert.strictEqual(astro(p70.y1) - astro(p70.y0), 69);
  assert.strictEqual(typeof mil.y0, 'string');
});

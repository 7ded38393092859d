'use strict';
// The header search: folding, scoring, ordering, grouping and limits, and the five result
// sources built from the real data scripts (and from small fixtures where the real data has no
// case of the rule).
const test = require('node:test');
const assert = require('node:assert');
const { load } = require('./lib/load.js');

const DATA = ['js/base.js', 'js/flows.js', 'js/genealogia-data.js', 'js/profecias-data.js',
  'js/santuario-data.js', 'js/imperios-data.js'];
const ctx = load(['js/cabecalho.js', ...DATA, 'js/busca.js'], { document: {} });
const B = ctx.Busca;
const F = B.sources;
const all = () => [].concat(F.diagrama(), F.genealogia(), F.profecias(false), F.imperios(), F.santuario());
const q = (s) => B.norm(s).trim();
const score = (query, it) => B.note(q(query), it.t, (it.resto || '') + ' ' + (it.s || ''));
const plain = (v) => JSON.parse(JSON.stringify(v));
const item = (g, t, extra = {}) => ({ g, t, href: '#', ...extra });
// Lists made inside the scripts' context belong to another realm: compare their plain values.
const eq = (a, b, msg) => assert.deepStrictEqual(plain(a), plain(b), msg);

test('folding: to text, accents dropped, lower case', () => {
  const cases = [['Abraão', 'abraao'], ['ÉDEN Perdido', 'eden perdido'], [null, ''], [undefined, ''],
    [2300, '2300'], ['Natã', 'nata'], ['Ç', 'c'], ['  Ló ', '  lo ']];
  for (const [input, want] of cases) assert.strictEqual(B.norm(input), want, String(input));
});

test('score: title start 3, title inside 2, rest 1, else 0', () => {
  const cases = [
    ['abraao', 'Abraão', '', 3], ['ABRA', 'Abraão', '', 3], ['raão', 'Abraão', '', 2],
    ['chamado', 'Chamado de Abraão', '', 3], ['abraao', 'Chamado de Abraão', '', 2],
    ['sara', 'Abraão', 'Eva Sara', 1], ['isaque', 'Abraão', 'Sara', 0], ['x', null, null, 0],
  ];
  for (const [query, title, rest, want] of cases) {
    assert.strictEqual(B.note(q(query), title, rest), want, `${query} em ${title}`);
  }
});

test('filtering: blank queries find nothing; the query is folded and trimmed', () => {
  const items = [item('A', 'Abraão'), item('A', 'Isaque')];
  for (const blank of ['', '   ', null]) eq(B.filter(blank, items), []);
  eq(B.filter('  ABRAÃO ', items).map((x) => x.t), ['Abraão']);
  eq(B.filter('abraao', null), []);
});

test('filtering: the detail is searched with the rest text, at the lowest weight', () => {
  const items = [item('A', 'Um', { s: 'Filho de Noé' }), item('A', 'Dois', { resto: 'nada' }),
    item('A', 'Noé')];
  eq(B.filter('noe', items).map((x) => x.t), ['Noé', 'Um']);
});

test('ordering: by score, stable among equals, groups in the order of their best result', () => {
  const items = [
    item('G1', 'outro', { resto: 'ana' }), item('G1', 'Mariana'), item('G2', 'x', { resto: 'ana' }),
    item('G3', 'Ana'), item('G1', 'Ana Maria'), item('G2', 'Joana'),
  ];
  const r = B.filter('ana', items);
  // Best results: Ana (G3, 3), Ana Maria (G1, 3), then the 2s, then the 1s; G2 has only a 2 and
  // a 1, so it follows G3 and G1; inside each group the sorted order is kept.
  eq(r.map((x) => `${x.g}:${x.t}`),
    ['G3:Ana', 'G1:Ana Maria', 'G1:Mariana', 'G1:outro', 'G2:Joana', 'G2:x']);
});

test('a group with only rest-text results comes after every group with a title result', () => {
  const items = [item('Só resto', 'a', { resto: 'tema' }), item('Só resto', 'b', { resto: 'tema' }),
    item('Dentro', 'O tema'), item('Início', 'Temas')];
  eq([...new Set(B.filter('tema', items).map((x) => x.g))], ['Início', 'Dentro', 'Só resto']);
});

test('an item scored by its own source keeps that score in the ordering', () => {
  const items = [item('Bíblia', 'Gn 1:1', { nota: 1, resto: 'No principio creou Deus' }), item('Bíblia', 'Gn 1:2', { nota: 0 }),
    item('Diagrama', 'Criação e sábado'), item('Bíblia', 'Jo 1:3', { nota: 5 })];
  eq(B.filter('cri', items).map((x) => [x.g, x.t]), [['Diagrama', 'Criação e sábado'], ['Bíblia', 'Jo 1:3'], ['Bíblia', 'Gn 1:1']]);
});

test('limits: 24 rows when one group has results, 8 per group when more have', () => {
  const many = (g, n) => Array.from({ length: n }, (_, i) => item(g, `Nome ${i}`));
  const cases = [
    [many('A', 30), { A: 24 }],
    [many('A', 5), { A: 5 }],
    [[...many('A', 30), ...many('B', 3)], { A: 8, B: 3 }],
    [[...many('A', 9), ...many('B', 9), ...many('C', 9), ...many('D', 9), ...many('E', 9)], { A: 8, B: 8, C: 8, D: 8, E: 8 }],
  ];
  for (const [items, want] of cases) {
    const got = {};
    for (const x of B.filter('nome', items)) got[x.g] = (got[x.g] || 0) + 1;
    eq(got, want);
  }
  // The first items of each group are the ones kept.
  eq(B.filter('nome', [...many('A', 10), ...many('B', 1)]).slice(0, 8).map((x) => x.t),
    many('A', 8).map((x) => x.t));
});

test('on the real data: accents and case are ignored, a title match beats a mention', () => {
  for (const query of ['abraao', 'ABRA', 'Abraão']) {
    const r = B.filter(q(query), F.genealogia());
    assert.strictEqual(r[0].t, 'Abraão', query);
    assert.strictEqual(score(query, r[0]), 3, query);
  }
  // Natã: the person and the names that start with it first, then those who only mention him.
  const r = B.filter(q('natã'), F.genealogia());
  const scores = r.map((x) => score('natã', x));
  assert.strictEqual(r[0].t, 'Natã');
  eq(scores, [...scores].sort((a, b) => b - a));
  assert.ok(scores.includes(1), 'some records only mention Natã');
  // Over the whole site, an early source's description match comes after a later title match.
  // "pia": the diagram (the first source) only mentions it; the basin's title holds it.
  const site = B.filter(q('pia'), all());
  eq([site[0].g, site[0].t, score('pia', site[0])], ['Santuário', 'A pia de bronze', 2]);
  const groups = [...new Set(site.map((x) => x.g))];
  assert.ok(groups.indexOf('Diagrama') > groups.indexOf('Santuário'));
  assert.ok(site.filter((x) => x.g === 'Diagrama').every((x) => score('pia', x) === 1));
});

test('a word found in every service: 8 per group, groups ordered by their best result', () => {
  const r = B.filter('a', all());
  const groups = [...new Set(r.map((x) => x.g))];
  eq([...groups].sort(), ['Daniel e Apocalipse', 'Diagrama', 'Genealogia', 'Impérios', 'Santuário']);
  assert.strictEqual(r.length, 40);
  for (const g of groups) assert.strictEqual(r.filter((x) => x.g === g).length, 8, g);
});

test('sources: counts, order, groups and addresses from the real data', () => {
  const gen = F.genealogia();
  assert.strictEqual(gen.length, 543);
  eq(gen[0], {
    id: 'adao', g: 'Genealogia', t: 'Adão', s: 'O primeiro homem', c: 'var(--k-biblia)', href: 'genealogia.html#p/adao',
    resto: gen[0].resto,
  });
  assert.match(gen[0].resto, /^Formado do pó.* Gn 3:15 — a semente.* Eva$/);
  assert.ok(gen.some((x) => x.id === 'noe~1' && x.t === 'Jafé' && x.href === 'genealogia.html#p/noe~1'));

  const dia = F.diagrama();
  const flows = ctx.FLOWS;
  eq(dia.slice(0, flows.length).map((x) => [x.t, x.s, x.href, x.c]),
    flows.map((f) => [f.t, 'Fluxo do diagrama', 'diagrama.html#/' + f.id, undefined]));
  // An event shown by several flows is listed once, under the first flow that shows it.
  const ev = dia.filter((x) => x.href.endsWith('/ev-1844'));
  eq(ev.map((x) => [x.href, x.s]), [['diagrama.html#/panorama/ev-1844', 'Panorama da redenção']]);
  const ids = dia.slice(flows.length).map((x) => x.href.split('/').pop());
  assert.strictEqual(new Set(ids).size, ids.length);
  assert.ok(dia.slice(flows.length).every((x) => x.c === 'var(--k-profecia)' && x.g === 'Diagrama'));

  const pro = F.profecias(false), local = F.profecias(true);
  assert.strictEqual(pro.length, 29 + 12 + 22);
  eq(pro.map((x) => x.href.split('#')[0]), pro.map(() => 'profecias.html'));
  eq(local.map((x) => x.href), pro.map((x) => x.href.slice('profecias.html'.length)));
  const lig = pro[0];
  assert.strictEqual(lig.s, 'Dn 12:4, 9 ⇄ Ap 10:2, 8-11; 22:10');
  assert.strictEqual(lig.c, 'var(--k-biblia)');
  eq([pro[29].t, pro[29].href, pro[41].t, pro[41].href],
    ['Daniel 1 · Fiéis em Babilônia', 'profecias.html#dn/1', 'Apocalipse 1 · Cristo entre os candeeiros', 'profecias.html#ap/1']);

  const imp = F.imperios();
  assert.strictEqual(imp.length, 12);
  eq([imp[0].t, imp[0].s, imp[0].c, imp[0].href],
    ['Babilônia', '605–539 a.C. · Cabeça de ouro · Leão com asas de águia', '#d9a520', 'imperios.html#babilonia']);
  eq([imp[7].t, imp[7].s, imp[7].href], ['O dragão vermelho', 'Apocalipse 12', 'imperios.html#ap-dragao']);

  const san = F.santuario();
  eq(san.map((x) => x.href.split('#')[1]).slice(0, 11),
    ['porta', 'altar', 'pia', 'tenda', 'candelabro', 'mesa', 'incenso', 'veu', 'arca', 'patio', 'v-' + ctx.SANTUARIO.vestes[0].id]);
  assert.strictEqual(san.length, 20);
  eq(san.slice(18).map((x) => [x.t, x.s, x.href]),
    [['O serviço diário', 'Todos os dias · pátio e lugar santo', 'santuario.html#diario'],
      ['O Dia da Expiação', 'Uma vez por ano · lugar santíssimo', 'santuario.html#anual']]);
  for (const x of all()) assert.strictEqual(typeof x.resto, 'string');
});

test('diagram source: suffixed and repeated nodes count once, untitled nodes are skipped', () => {
  const c = load(['js/cabecalho.js', 'js/busca.js'], {
    document: {},
    HR_DATA: { events: [{ id: 'ev-a', t: 'Evento A', d: 'desc A', refs: ['Gn 1:1'] }, { id: 'ev-b', t: '', d: '' }],
      symbols: [{ id: 'sy-x', t: 'Símbolo', m: 'significado', s: 'curto', d: 'dx', refs: [] }] },
    FLOWS: [
      { id: 'um', t: 'Fluxo um', d: 'primeiro', nodes: [{ id: 'ev-b' }, { id: 'ev-a#2', d: 'próprio', refs: ['Ap 1:1'] }, { id: 'sy-x' }] },
      { id: 'dois', t: 'Fluxo dois', d: 'segundo', nodes: [{ id: 'ev-a' }, { id: 'ev-b', t: 'B com título' }, { id: 'c-x', t: 'Calculado' }] },
    ],
  });
  const r = c.Busca.sources.diagrama();
  eq(plain(r.map((x) => [x.t, x.s, x.href])), [
    ['Fluxo um', 'Fluxo do diagrama', 'diagrama.html#/um'], ['Fluxo dois', 'Fluxo do diagrama', 'diagrama.html#/dois'],
    ['Evento A', 'Fluxo um', 'diagrama.html#/um/ev-a%232'], ['Símbolo', 'Fluxo um', 'diagrama.html#/um/sy-x'],
    ['B com título', 'Fluxo dois', 'diagrama.html#/dois/ev-b'], ['Calculado', 'Fluxo dois', 'diagrama.html#/dois/c-x'],
  ]);
  assert.strictEqual(r[2].resto, 'desc A   próprio Gn 1:1 Ap 1:1');
  assert.strictEqual(r[3].resto, 'dx significado curto   ');
});

test('a source whose data global is absent contributes nothing', () => {
  const c = load(['js/cabecalho.js', 'js/busca.js'], { document: {} });
  const f = c.Busca.sources;
  eq(plain([f.diagrama(), f.genealogia(), f.profecias(), f.profecias(true), f.imperios(), f.santuario()]),
    [[], [], [], [], [], []]);
});

test('joining sources: asynchronous and failing sources, then one filtering', async () => {
  const order = [];
  const slow = () => new Promise((r) => setTimeout(() => r([item('Lenta', 'Pedra lenta')]), 20));
  const sync = () => [item('Já', 'Pedra já'), item('Já', 'Outra coisa')];
  const broken = () => { throw new Error('falhou'); };
  const rejected = () => Promise.reject(new Error('não carregou'));
  const src = B.gather([slow, broken, sync, rejected, () => 'não é uma lista'],
    () => { order.push('antes'); return Promise.reject(new Error('script ausente')); });
  const r = await src('pedra', B.note);
  eq(order, ['antes']);
  eq(r.map((x) => `${x.g}:${x.t}`), ['Lenta:Pedra lenta', 'Já:Pedra já']);
});

'use strict';
// The empires' data table: the seven kingdoms and the five beasts of Revelation with every fixed
// value, the row numbers that follow from `extra`, the verse references (keys of the verse
// table), the diagram addresses (nodes of the diagram's flows) and the prophecy link ids.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { load, WWW } = require('./lib/load.js');
const { problem } = require('./lib/diagram-addr.js');
const { problems } = require('./lib/claims.js');

const ctx = load(['js/versiculos.js', 'js/imperios-data.js']);
const I = JSON.parse(JSON.stringify(ctx.IMPERIOS));

test('the three members', () => {
  assert.deepStrictEqual(Object.keys(I), ['reinos', 'apoc', 'partes']);
});

test('the six parts of the statue, top to bottom, each opening the kingdom of that part', () => {
  assert.deepStrictEqual(I.partes, [
    ['ouro', 'Cabeça de ouro', 'babilonia'],
    ['prata', 'Peito e braços de prata', 'medopersia'],
    ['bronze', 'Ventre e coxas de bronze', 'grecia'],
    ['ferro', 'Pernas de ferro', 'roma'],
    ['pes', 'Pés de ferro e barro', 'divididos'],
    ['pedra', 'A pedra cortada sem mãos', 'reino'],
  ]);
  const byId = new Map(I.reinos.map((r) => [r.id, r]));
  for (const [parte, nome, reino] of I.partes) {
    assert.strictEqual(byId.get(reino).parte, parte, reino);
    assert.strictEqual(byId.get(reino).metal, nome, reino);
  }
});

test('the seven kingdoms, in order, with period, colour, part, metal, animal, crop, node and link', () => {
  assert.deepStrictEqual(I.reinos.map((r) => [r.id, r.n, r.y, r.c, r.parte, r.metal, r.animal, r.img, r.go, r.lig]), [
    ['babilonia', 'Babilônia', '605–539 a.C.', '#d9a520', 'ouro', 'Cabeça de ouro', 'Leão com asas de águia',
      ['img/imp/leao.jpg', '55% 35%'], 'imperios/sy-leao', undefined],
    ['medopersia', 'Medo-Pérsia', '539–331 a.C.', '#9aa3ad', 'prata', 'Peito e braços de prata', 'Urso com três costelas na boca',
      ['img/imp/urso.jpg', '50% 30%'], 'imperios/sy-urso', undefined],
    ['grecia', 'Grécia', '331–168 a.C.', '#b8733a', 'bronze', 'Ventre e coxas de bronze', 'Leopardo com quatro asas e quatro cabeças',
      ['img/imp/leopardo.jpg', '62% 35%'], 'imperios/sy-leopardo', undefined],
    ['roma', 'Roma', '168 a.C.–476 d.C.', '#8b949e', 'ferro', 'Pernas de ferro', 'Animal terrível, com dentes de ferro',
      ['img/imp/terrivel.jpg', '62% 35%'], 'imperios/sy-terrivel', undefined],
    ['divididos', 'Reinos divididos', '476 d.C. em diante', '#a8825c', 'pes', 'Pés de ferro e barro', 'Os dez chifres',
      ['img/imp/terrivel.jpg', '74% 0%', 2.2], 'imperios/sy-dez-chifres', undefined],
    ['chifre', 'O chifre pequeno', '538–1798 d.C.', '#b3402e', 'pes', 'Nos dias dos pés', 'Chifre pequeno com olhos e boca',
      ['img/pro/chifres.jpg'], 'imperios/sy-chifre-pequeno', 'tempo-tempos'],
    ['reino', 'O Reino de Deus', 'O fim da história', '#c9a227', 'pedra', 'A pedra cortada sem mãos', 'O Filho do homem recebe o reino',
      ['img/pro/pedra.jpg'], 'imperios/imp-reino-deus', 'pedra'],
  ]);
});

test('one extra row (the little horn) and one final row (the Kingdom of God)', () => {
  assert.deepStrictEqual(I.reinos.filter((r) => r.extra).map((r) => r.id), ['chifre']);
  assert.deepStrictEqual(I.reinos.filter((r) => r.fim).map((r) => r.id), ['reino']);
  for (const r of I.reinos) {
    if ('extra' in r) assert.strictEqual(r.extra, true);
    if ('fim' in r) assert.strictEqual(r.fim, true);
  }
});

test('every kingdom has its prose', () => {
  for (const r of I.reinos) for (const f of ['d2', 'd7', 'h']) assert.ok(typeof r[f] === 'string' && r[f].length > 20, `${r.id}.${f}`);
});

test('the five beasts of Revelation', () => {
  assert.deepStrictEqual(I.apoc.map((b) => [b.id, b.n, b.r, b.img, b.lig]), [
    ['dragao', 'O dragão vermelho', 'Apocalipse 12', ['img/dg/mulher-dragao.jpg', '50% 30%'], 'chifres'],
    ['mar', 'A besta que sobe do mar', 'Apocalipse 13:1-10', ['img/pro/cabecas.jpg'], 'animais'],
    ['terra', 'A besta que sobe da terra', 'Apocalipse 13:11-17', ['img/dg/besta-terra.jpg', '30% 30%'], 'imagem'],
    ['escarlate', 'A mulher sobre a besta escarlate', 'Apocalipse 17', ['img/imp/escarlate.jpg', '45% 30%'], 'cabecas'],
    ['vitoria', 'O Cordeiro vence', 'Apocalipse 17:14; 19:11-20', ['img/pro/fogo.jpg'], 'fogo'],
  ]);
  for (const b of I.apoc) assert.ok(b.d.length > 20, b.id);
});

test('all 30 distinct references are keys of the verse table', () => {
  const distinct = new Set([...I.reinos, ...I.apoc].flatMap((x) => x.refs));
  assert.strictEqual(distinct.size, 30);
  for (const r of distinct) assert.ok(Object.prototype.hasOwnProperty.call(ctx.VERS, r), `falta no VERS: ${r}`);
});

test('every diagram address names a node of its flow', () => {
  for (const r of I.reinos) assert.strictEqual(problem(r.go), null, r.id);
  // The page's closing link into the diagram.
  assert.strictEqual(problem('imperios/sy-ouro'), null);
});

const PRO = path.join(WWW, 'js', 'profecias-data.js');
test('every link id names a prophecy link', { skip: !fs.existsSync(PRO) && 'js/profecias-data.js ainda não existe' }, () => {
  const p = load(['js/profecias-data.js']);
  const ids = new Set(p.DANAP.LIG.map((l) => l.id));
  const used = [...I.reinos, ...I.apoc].filter((x) => x.lig).map((x) => x.lig);
  used.push('animais'); // the closing link of the page
  for (const l of used) assert.ok(ids.has(l), `ligação inexistente: ${l}`);
  // The sanctuary's second service links the same table.
  assert.ok(ids.has('santuario'));
});

test('what the kingdoms and beasts state, the verse says, and the entry shows that verse', () => {
  // [kingdom or beast id, field, statement, verse, what the 1911 reads there, shown (default true)]
  const CLAIMS = [
    ['medopersia', 'h', /Dario, o medo, ocupou o reino \(Dn 5:31\)/, 'Dn 5:31', /Dario, o medo, occupou o reino/, false],
    ['medopersia', 'h', /Ciro, o persa, aparece em Dn 1:21, 6:28 e 10:1/, 'Dn 1:21; 6:28; 10:1', /Cyro.*Cyro, o persa.*Cyro, rei da Persia/, false],
    ['medopersia', 'd7', /reis da Média e da Pérsia/, 'Dn 8:20', /reis da Media e da Persia/],
    ['terra', 'd', /diz aos que habitam na terra que lhe façam uma imagem/, 'Ap 13:14', /dizendo aos que habitam na terra que fizessem uma imagem á besta/],
  ];
  const all = [...I.reinos, ...I.apoc];
  const bad = [];
  for (const [id, field, says, ref, reads, shown] of CLAIMS) {
    const x = all.find((o) => o.id === id);
    bad.push(...problems({ where: `${id}.${field}`, text: x[field], refs: x.refs }, says, ref, reads, shown));
  }
  assert.deepStrictEqual(bad, []);
});

'use strict';
// The sanctuary's data table: every id, name, area, colour, measure and order that the page and
// the search rely on, the unique element ids of the page, the links out, and the verse
// references, each a key of the committed verse table.
const test = require('node:test');
const assert = require('node:assert');
const { load } = require('./lib/load.js');
const { problems } = require('./lib/claims.js');

const ctx = load(['js/versiculos.js', 'js/santuario-data.js']);
const S = JSON.parse(JSON.stringify(ctx.SANTUARIO));
const VERS = ctx.VERS;

test('the eight members and nothing else', () => {
  assert.deepStrictEqual(Object.keys(S), ['itens', 'caminho', 'servicos', 'vestes', 'cores', 'notaPadrao', 'vistas', 'curto']);
});

test('views of the plan: order, pictures and notes; a short name for every object', () => {
  assert.deepStrictEqual(S.vistas.map((v) => [v.key, v.btn, v.img || null, v.nota || S.notaPadrao]), [
    ['cima', 'De cima', 'img/imp/planta.jpg', 'Na pintura, os objetos estão ampliados para aparecer melhor.'],
    ['baixa', 'Planta baixa', null, 'Na planta baixa, tudo está em escala.'],
    ['iso', 'Isométrica', 'img/imp/vista-iso.jpg', 'Reconstituição artística.'],
    ['frente', 'De frente', 'img/imp/vista-frente.jpg', 'Reconstituição artística.'],
    ['dentro', 'Por dentro', 'img/imp/vista-dentro.jpg', 'Reconstituição artística.'],
  ]);
  assert.deepStrictEqual(Object.keys(S.curto).sort(), S.itens.map((o) => o.id).sort());
});

test('the ten objects and areas, in page order, with their names, areas, colours and measures', () => {
  assert.deepStrictEqual(S.itens.map((o) => [o.id, o.n, o.a, o.c, o.med]), [
    ['porta', 'A porta do pátio', 'Pátio', '#5b6fb0', '20 côvados de largura (cerca de 9 m)'],
    ['altar', 'O altar do holocausto', 'Pátio', '#b8733a', '5 × 5 côvados, 3 de altura (cerca de 2,3 × 2,3 × 1,4 m)'],
    ['pia', 'A pia de bronze', 'Pátio', '#c08a4a', 'O texto não dá as medidas'],
    ['tenda', 'A tenda do tabernáculo', 'Tenda', '#c9a227', '30 × 10 côvados (cerca de 13,5 × 4,5 m)'],
    ['candelabro', 'O candelabro de ouro', 'Lugar santo', '#d9a520', 'Um talento de ouro puro (cerca de 34 kg)'],
    ['mesa', 'A mesa dos pães da proposição', 'Lugar santo', '#d9a520', '2 × 1 côvado, 1,5 de altura (cerca de 90 × 45 × 70 cm)'],
    ['incenso', 'O altar de incenso', 'Lugar santo', '#d9a520', '1 × 1 côvado, 2 de altura (cerca de 45 × 45 × 90 cm)'],
    ['veu', 'O véu', 'Entre as duas salas', '#7a4fa0', '10 × 10 côvados'],
    ['arca', 'A arca da aliança', 'Lugar santíssimo', '#d9a520', '2,5 × 1,5 côvados, 1,5 de altura (cerca de 1,1 m × 70 cm × 70 cm)'],
    ['patio', 'O pátio', 'Pátio', '#a9a39a', '100 × 50 côvados (cerca de 45 × 22,5 m)'],
  ]);
});

test('every object has its prose and three to five references', () => {
  for (const o of S.itens) {
    assert.deepStrictEqual(Object.keys(o).sort(), ['a', 'c', 'd', 'id', 'mat', 'med', 'n', 'refs', 'sig'], o.id);
    for (const f of ['mat', 'd', 'sig']) assert.ok(typeof o[f] === 'string' && o[f].length > 20, `${o.id}.${f}`);
    assert.ok(o.refs.length >= 3 && o.refs.length <= 5, `${o.id}: ${o.refs.length} referências`);
  }
});

test('materials name what the measures of the tent and the court are made of', () => {
  const mat = Object.fromEntries(S.itens.map((o) => [o.id, o.mat]));
  assert.match(mat.altar, /acácia.*bronze/);
  assert.match(mat.pia, /espelhos das mulheres/);
  assert.match(mat.tenda, /48 tábuas de acácia/);
  assert.match(mat.tenda, /quatro coberturas/);
  assert.match(mat.patio, /linho branco de 5 côvados.*60 colunas.*bronze.*prata/);
});

test('the path: five steps from the gate to the ark, each opening an existing object', () => {
  assert.deepStrictEqual(S.caminho.map((p) => [p.it, p.n, p.t]), [
    ['porta', 'A porta', 'Vir a Jesus'],
    ['altar', 'O altar', 'O perdão'],
    ['pia', 'A pia', 'A purificação'],
    ['candelabro', 'O lugar santo', 'A comunhão'],
    ['arca', 'O santíssimo', 'A presença de Deus'],
  ]);
  for (const p of S.caminho) assert.ok(typeof p.d === 'string' && p.d.length > 10 && !/\.\s+\S/.test(p.d), `${p.it}: uma frase`);
});

test('the two services: kicker, picture, points ending with their reference, and links out', () => {
  assert.deepStrictEqual(S.servicos.map((s) => [s.id, s.n, s.k, s.img, s.pts.length]), [
    ['diario', 'O serviço diário', 'Todos os dias · pátio e lugar santo', 'img/imp/servico-diario.jpg', 3],
    ['anual', 'O Dia da Expiação', 'Uma vez por ano · lugar santíssimo', 'img/imp/servico-anual.jpg', 4],
  ]);
  for (const s of S.servicos) {
    for (const p of s.pts) assert.match(p, /\([^()]+\d\)\.$/, `${s.id}: ${p}`);
    assert.ok(s.cumpr.length > 20);
  }
  assert.ok(!('go' in S.servicos[0]), 'the daily service has no links');
  assert.deepStrictEqual(S.servicos[1].go, [
    ['diagrama.html#/2300/sy-santuario', 'As 2300 tardes e manhãs no diagrama'],
    ['profecias.html#l/santuario', 'Daniel 8 e Apocalipse 14'],
  ]);
});

test('the eight garments, numbered in this order, with one to three references', () => {
  assert.deepStrictEqual(S.vestes.map((v) => [v.id, v.n]), [
    ['mitra', 'A mitra'], ['lamina', 'A lâmina de ouro'], ['peitoral', 'O peitoral do juízo'],
    ['efode', 'O éfode'], ['cinto', 'O cinto'], ['manto', 'O manto azul'],
    ['sinos', 'Campainhas e romãs'], ['tunica', 'A túnica de linho'],
  ]);
  for (const v of S.vestes) {
    assert.ok(v.d.length > 20 && v.sig.length > 20, v.id);
    assert.ok(v.refs.length >= 1 && v.refs.length <= 3, v.id);
  }
});

test('the seven colours and materials', () => {
  assert.deepStrictEqual(S.cores, [
    ['#d9a520', 'Ouro', 'a glória e a natureza divina'],
    ['#c0c6cc', 'Prata', 'o resgate: as bases eram da prata do resgate (Êx 30:11-16)'],
    ['#b8733a', 'Bronze', 'o juízo sobre o pecado, no altar'],
    ['#3f5fb0', 'Azul', 'o céu e a lei de Deus'],
    ['#7a4fa0', 'Púrpura', 'a realeza'],
    ['#b3302e', 'Carmesim', 'o sacrifício e o sangue'],
    ['#f2efe6', 'Linho branco', 'a justiça e a pureza'],
  ]);
});

test('element ids of the page stay unique: objects, services and garment entries', () => {
  const ids = [...S.itens.map((o) => o.id), ...S.servicos.map((s) => s.id), ...S.vestes.map((v) => 'v-' + v.id)];
  // Section ids of the page share the same namespace.
  ids.push('planta', 'caminho', 'sacerdote', 'servicos');
  assert.strictEqual(new Set(ids).size, ids.length);
});

test('all 61 distinct references are keys of the verse table, with verses', () => {
  const all = [...S.itens, ...S.servicos, ...S.vestes].flatMap((x) => x.refs);
  const distinct = new Set(all);
  assert.strictEqual(distinct.size, 61);
  for (const r of distinct) {
    assert.ok(Object.prototype.hasOwnProperty.call(VERS, r), `falta no VERS: ${r}`);
    assert.ok(VERS[r].v.length >= 1, r);
  }
});

test('texts keep their typographic characters', () => {
  const text = JSON.stringify(S);
  for (const ch of ['×', '“', '”', 'ç', 'ã']) assert.ok(text.includes(ch), ch);
  assert.ok(S.servicos[1].pts.some((p) => p.includes('“justificado”')), 'Dn 8:14 as the 1911 text reads it');
});

test('links of the services resolve: the diagram node exists in its flow', () => {
  const { problem } = require('./lib/diagram-addr.js');
  for (const s of S.servicos) {
    for (const [href] of s.go || []) {
      const m = /^diagrama\.html#\/(.+)$/.exec(href);
      if (m) assert.strictEqual(problem(m[1]), null, href);
      else assert.match(href, /^profecias\.html#l\/[a-z-]+$/);
    }
  }
});

test('what the objects and garments state, the verse says, and the entry shows that verse', () => {
  // [object or garment id, field, statement, verse, what the 1911 reads there]
  const CLAIMS = [
    ['arca', 'd', /onde Hebreus 9:4 põe também o incensário de ouro/, 'Hb 9:3-4', /sancto dos sanctos.*incensario de oiro/],
    ['arca', 'd', /Deus prometeu vir a Moisés e falar com ele/, 'Êx 25:22', /ali virei a ti, e fallarei comtigo/],
    ['arca', 'd', /Moisés pôs o testemunho/, 'Êx 40:20', /Tomou o testemunho, e pôl-o na arca/],
    ['arca', 'sig', /“para propiciação pela fé no seu sangue”/, 'Rm 3:25', /para propiciação pela fé no seu sangue/],
    ['sinos', 'sig', /“para que não morra”/, 'Êx 28:35', /para que não morra/],
    ['candelabro', 'sig', /no meio de sete candeeiros, que são as sete igrejas/, 'Ap 1:20', /sete castiçaes, que viste, são as sete egrejas/],
    ['candelabro', 'sig', /aquele que anda no meio deles/, 'Ap 2:1', /anda no meio dos sete castiçaes/],
    ['lamina', 'd', /“Santidade ao Senhor”/, 'Êx 28:36', /Sanctidade ao Senhor/],
  ];
  const all = [...S.itens, ...S.vestes];
  const bad = [];
  for (const [id, field, says, ref, reads] of CLAIMS) {
    const x = all.find((o) => o.id === id);
    bad.push(...problems({ where: `${id}.${field}`, text: x[field], refs: x.refs }, says, ref, reads));
  }
  assert.deepStrictEqual(bad, []);
});

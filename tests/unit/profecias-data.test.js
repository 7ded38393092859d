'use strict';
// The Daniel-and-Revelation data: chapters, themes and links with the values the page, the
// search and the empires data rely on; every diagram address resolves in the flows and every
// reference in the verse table.
const test = require('node:test');
const assert = require('node:assert');
const { load } = require('./lib/load.js');
const { parse } = require('../../tools/lib/refs.js');
const { problems } = require('./lib/claims.js');

const ctx = load(['js/base.js', 'js/flows.js', 'js/versiculos.js', 'js/profecias-data.js'], { innerWidth: 1280 });
const D = JSON.parse(JSON.stringify(ctx.DANAP));
const VERS = ctx.VERS;

test('chapter rows: 12 of Daniel and 22 of Revelation, numbered in order, with their short titles', () => {
  const dn = ['Fiéis em Babilônia', 'A estátua dos metais', 'A imagem de ouro', 'A grande árvore',
    'O banquete de Belsazar', 'A cova dos leões', 'Quatro animais e o juízo', 'Carneiro, bode e 2300 tardes',
    'As 70 semanas', 'O homem vestido de linho', 'Reis do norte e do sul', 'Miguel se levanta'];
  const ap = ['Cristo entre os candeeiros', 'Éfeso a Tiatira', 'Sardes a Laodiceia', 'O trono no céu',
    'O livro e o Cordeiro', 'Os seis selos', 'Os selados', 'As trombetas', 'Quinta e sexta trombetas',
    'O livrinho aberto', 'Templo e testemunhas', 'A mulher e o dragão', 'As duas bestas', 'Três mensagens',
    'O cântico do Cordeiro', 'As sete pragas', 'A mulher sobre a besta', 'A queda de Babilônia',
    'O Cavaleiro Fiel', 'Os mil anos', 'A Nova Jerusalém', 'O rio da vida'];
  for (const [rows, titles] of [[D.DN, dn], [D.AP, ap]]) {
    assert.deepStrictEqual(rows.map((r) => [r[0], r[1]]), titles.map((t, i) => [i + 1, t]));
    for (const r of rows) {
      assert.strictEqual(r.length, 3);
      assert.ok(typeof r[2] === 'string' && r[2].length > 20, `summary of ${r[0]}`);
      // One sentence: a single full stop, at the end.
      assert.match(r[2], /^[^.]+\.$/, `summary of ${r[0]} is one sentence`);
    }
  }
});

test('the seven themes in display order with names, titles, colours and descriptions', () => {
  assert.deepStrictEqual(D.TEMAS.map((t) => [t.id, t.s, t.t, t.c, t.d]), [
    ['livro', 'Livro', 'O livro selado e aberto', 'biblia', 'O que Daniel selou, o Apocalipse abre.'],
    ['reinos', 'Reinos', 'Os reinos do mundo', 'empire', 'Os mesmos impérios e os mesmos chifres nos dois livros.'],
    ['chifre', 'Perseguidor', 'O poder que persegue', 'calc', 'O chifre pequeno de Daniel é a besta do mar do Apocalipse.'],
    ['tempo', 'Tempos', 'Os tempos proféticos', 'profecia', 'Uma só profecia de tempo, contada de três jeitos.'],
    ['juizo', 'Juízo', 'O santuário e o juízo', 'igreja', 'O trono, os livros abertos e a hora do juízo.'],
    ['adoracao', 'Adoração', 'Adoração e fidelidade', 'symbol', 'Babilônia, a imagem e o decreto de morte, ontem e no fim.'],
    ['reino', 'Reino eterno', 'Cristo e o Reino eterno', 'eternidade', 'O Filho do homem, o Cordeiro, Miguel e o reino dos santos.'],
  ]);
});

// id, tema, dn, ap, dr, ar, go, estudo, number of citations
const LINKS = [
  ['livro-selado', 'livro', [12], [10, 22], 'Dn 12:4, 9', 'Ap 10:2, 8-11; 22:10', '2300/ev-1844', false, 2],
  ['revela', 'livro', [2], [1, 4], 'Dn 2:28-29, 45', 'Ap 1:1, 19; 4:1', 'imperios/imp-babilonia', false, 0],
  ['juramento', 'tempo', [12], [10], 'Dn 12:6-7', 'Ap 10:5-7', '1260/p-1260', false, 0],
  ['animais', 'reinos', [7], [13], 'Dn 7:2-7', 'Ap 13:1-2', 'imperios/sy-terrivel', false, 1],
  ['chifres', 'reinos', [7], [12, 13, 17], 'Dn 7:7, 24', 'Ap 12:3; 13:1; 17:12', 'imperios/sy-dez-chifres', false, 0],
  ['cabecas', 'reinos', [2, 7], [17], 'Dn 2:37-40; 7:17', 'Ap 17:9-11', 'imperios/imp-divididos', true, 0],
  ['boca', 'chifre', [7], [13], 'Dn 7:8, 20, 25', 'Ap 13:5-6', 'imperios/sy-chifre-pequeno', false, 1],
  ['guerra', 'chifre', [7], [13, 12], 'Dn 7:21, 25', 'Ap 13:7; 12:13-17', '1260/ev-538', false, 0],
  ['estrelas', 'chifre', [8], [12], 'Dn 8:10-11', 'Ap 12:3-4, 9', 'imperios/sy-chifre-pequeno', false, 0],
  ['fogo', 'chifre', [7], [19, 20], 'Dn 7:11, 26', 'Ap 19:20; 20:10', 'finais/ev-juizo-final', false, 0],
  ['tempo-tempos', 'tempo', [7, 12], [11, 12, 13], 'Dn 7:25; 12:7', 'Ap 11:2-3; 12:6, 14; 13:5', '1260/p-1260', false, 1],
  ['ferida', 'chifre', [7], [13], 'Dn 7:26', 'Ap 13:3, 10, 12', '1260/ev-1798', false, 1],
  ['trono', 'juizo', [7], [4, 5, 20], 'Dn 7:9-10', 'Ap 4:2-5; 5:11; 20:12', '2300/ev-1844', false, 1],
  ['santuario', 'juizo', [8], [14, 11], 'Dn 8:14', 'Ap 14:6-7; 11:19', '2300/p-2300', false, 1],
  ['medir', 'juizo', [8], [11], 'Dn 8:11-13', 'Ap 11:1-2', '2300/sy-santuario', false, 0],
  ['cordeiro', 'reino', [9], [5], 'Dn 9:24-27', 'Ap 5:6, 9-12', '2300/ev-crucifixao', false, 1],
  ['linho', 'reino', [10], [1], 'Dn 10:5-10', 'Ap 1:13-17', 'panorama/ev-crucifixao', false, 0],
  ['nuvens', 'reino', [7], [1, 14], 'Dn 7:13-14', 'Ap 1:7; 14:14-16', 'finais/ev-segunda-vinda', false, 1],
  ['miguel', 'reino', [10, 12], [12], 'Dn 10:13, 21; 12:1', 'Ap 12:7-9', 'panorama/ev-rebeliao-lucifer', false, 1],
  ['pedra', 'reino', [2], [11, 19], 'Dn 2:34-35, 44', 'Ap 11:15; 19:11-16', 'imperios/sy-pedra', false, 1],
  ['santos', 'reino', [7], [20, 21, 22], 'Dn 7:18, 22, 27', 'Ap 20:4; 21:1-4; 22:5', 'finais/p-milenio', false, 1],
  ['dez-dias', 'adoracao', [1], [2], 'Dn 1:12-15', 'Ap 2:10', 'panorama/ev-cativeiro-daniel', false, 1],
  ['imagem', 'adoracao', [3], [13], 'Dn 3:1, 5-6', 'Ap 13:14-15, 18', 'finais/ev-marca-besta', false, 1],
  ['decreto', 'adoracao', [6], [13, 14, 12], 'Dn 6:7-10', 'Ap 13:15-17; 14:12; 12:17', 'finais/sy-marca', false, 2],
  ['babilonia', 'adoracao', [4, 5], [14, 17, 18], 'Dn 4:30; 5:2-4, 25-31', 'Ap 14:8; 17:4-5; 18:2', 'finais/sy-tres-anjos', false, 2],
  ['eufrates', 'adoracao', [5], [16], 'Dn 5:30-31', 'Ap 16:12; 17:15', 'finais/ev-pragas', false, 1],
  ['angustia', 'juizo', [12], [15, 16, 22, 20], 'Dn 12:1', 'Ap 15:8; 22:11; 20:15', 'finais/ev-angustia', false, 1],
  ['ressurreicao', 'reino', [12], [20], 'Dn 12:2-3', 'Ap 20:4-6, 12-13', 'finais/p-milenio', false, 1],
  ['armagedom', 'chifre', [11], [16], 'Dn 11:44-45', 'Ap 16:13-16', 'finais/ev-pragas', true, 0],
];

test('the 29 links in data order with their themes, chapters, passages, diagram nodes and marks', () => {
  assert.deepStrictEqual(
    D.LIG.map((l) => [l.id, l.tema, l.dn, l.ap, l.dr, l.ar, l.go, l.estudo === true, (l.cit || []).length]),
    LINKS);
  for (const l of D.LIG) {
    // `estudo` is present only as true; `cit`, when present, is a non-empty list.
    if ('estudo' in l) assert.strictEqual(l.estudo, true, l.id);
    if ('cit' in l) assert.ok(l.cit.length > 0, l.id);
  }
});

test('fields stand in their fixed order and every text is plain, non-empty Portuguese prose', () => {
  const ORDER = ['id', 'tema', 't', 'dn', 'ap', 'dr', 'ar', 'estudo', 'dt', 'at', 'junto', 'refs', 'go', 'cit'];
  const texts = [];
  for (const l of D.LIG) {
    const keys = Object.keys(l);
    assert.deepStrictEqual(keys, ORDER.filter((k) => k in l), `${l.id}: field order`);
    assert.match(l.id, /^[a-z]+(-[a-z]+)*$/);
    for (const k of ['t', 'dt', 'at', 'junto']) texts.push([l.id + '.' + k, l[k]]);
    for (const c of l.cit || []) {
      assert.match(c, /^[A-ZÁ-Ú][^,]+, cap\. \d+(–\d+)?(; \d+(–\d+)?)*$/, `${l.id}: citation ${c}`);
    }
  }
  for (const r of [...D.DN, ...D.AP]) texts.push(['chapter ' + r[1], r[1]], ['chapter ' + r[1], r[2]]);
  for (const [where, s] of texts) {
    assert.ok(typeof s === 'string' && s.trim() === s && s.length > 0, where);
    assert.doesNotMatch(s, /[<>]|&[a-z]+;|\s{2}/, `${where}: plain text`);
  }
});

test('ids are unique, themes exist, chapters are in range and the teaser is a first sentence', () => {
  const ids = D.LIG.map((l) => l.id);
  assert.strictEqual(new Set(ids).size, 29);
  const temas = new Set(D.TEMAS.map((t) => t.id));
  for (const l of D.LIG) {
    assert.ok(temas.has(l.tema), l.id);
    assert.ok(l.dn.length && l.dn.every((c) => Number.isInteger(c) && c >= 1 && c <= 12), l.id);
    assert.ok(l.ap.length && l.ap.every((c) => Number.isInteger(c) && c >= 1 && c <= 22), l.id);
    // The card's teaser runs to the first ".", ":", "!" or "?" followed by white space.
    const teaser = l.junto.match(/^.*?[.:!?](?=\s)/);
    assert.ok(teaser && teaser[0].length >= 20 && teaser[0].length <= 140, `${l.id}: teaser ${teaser && teaser[0]}`);
  }
});

test('counts per theme, bridge lines, chapter pairs and the busiest chapters', () => {
  const per = {};
  for (const l of D.LIG) per[l.tema] = (per[l.tema] || 0) + 1;
  assert.deepStrictEqual(per, { livro: 2, reinos: 3, chifre: 6, tempo: 2, juizo: 4, adoracao: 5, reino: 7 });
  let lines = 0;
  const pairs = new Set();
  const dnCount = {}, apCount = {};
  for (const l of D.LIG) {
    for (const d of l.dn) for (const a of l.ap) { lines++; pairs.add(d + '-' + a); }
    for (const d of l.dn) dnCount[d] = (dnCount[d] || 0) + 1;
    for (const a of l.ap) apCount[a] = (apCount[a] || 0) + 1;
  }
  assert.strictEqual(lines, 59);
  assert.strictEqual(pairs.size, 44);
  for (let d = 1; d <= 12; d++) assert.ok(dnCount[d] > 0, `Daniel ${d} has a link`);
  const without = [];
  for (let a = 1; a <= 22; a++) if (!apCount[a]) without.push(a);
  assert.deepStrictEqual(without, [3, 6, 7, 8, 9]);
  assert.strictEqual(Math.max(...Object.values(dnCount)), 11);
  assert.strictEqual(dnCount[7], 11);
  assert.strictEqual(Math.max(...Object.values(apCount)), 8);
  assert.strictEqual(apCount[13], 8);
});

test('every diagram address names a node of that flow', () => {
  const flows = Object.fromEntries(ctx.FLOWS.map((f) => [f.id, new Set(f.nodes.map((n) => n.id))]));
  const used = new Set();
  for (const l of D.LIG) {
    const m = /^([^/]+)\/([^/]+)$/.exec(l.go);
    assert.ok(m, `${l.id}: ${l.go}`);
    assert.ok(flows[m[1]], `${l.id}: flow ${m[1]}`);
    assert.ok(flows[m[1]].has(m[2]), `${l.id}: node ${m[2]} in ${m[1]}`);
    used.add(m[1]);
  }
  assert.deepStrictEqual([...used].sort(), ['1260', '2300', 'finais', 'imperios', 'panorama']);
});

test('references: 84 distinct, all in the verse table, covering the displayed passages', () => {
  const all = new Set();
  // Chapters of one book that a reference list or a displayed passage touches.
  const chapters = (refs) => {
    const out = new Set();
    for (const r of refs) for (const s of parse(r).segs) for (let c = s.c1; c <= s.c2; c++) out.add(s.book + ' ' + c);
    return out;
  };
  const passages = (shown) => {
    let book = '';
    return shown.split('; ').map((p) => {
      const m = /^(\S+) (.*)$/.exec(p);
      if (m && /[A-Za-z]/.test(m[1])) { book = m[1]; return p; }
      return book + ' ' + p;
    });
  };
  for (const l of D.LIG) {
    assert.ok(Array.isArray(l.refs) && l.refs.length > 0, l.id);
    for (const r of l.refs) {
      all.add(r);
      assert.ok(Object.prototype.hasOwnProperty.call(VERS, r), `${l.id}: ${r} in VERS`);
      assert.ok(VERS[r].v.length > 0, `${l.id}: ${r} has text`);
    }
    const have = chapters(l.refs);
    for (const c of chapters([...passages(l.dr), ...passages(l.ar)])) assert.ok(have.has(c), `${l.id}: refs cover ${c}`);
    // The passages open the first chapters of dn and ap.
    assert.ok(parse(passages(l.dr)[0]).segs[0].c1 === l.dn[0], `${l.id}: dr opens Daniel ${l.dn[0]}`);
    assert.ok(parse(passages(l.ar)[0]).segs[0].c1 === l.ap[0], `${l.id}: ar opens Revelation ${l.ap[0]}`);
  }
  assert.strictEqual(all.size, 84);
});

test('what the chapters and links state, the verse says, and the link shows that verse', () => {
  // [chapter row ("DN 6") or link id and field, statement, verse, what the 1911 reads there,
  //  shown (default true; chapter rows show no verses)]
  const CLAIMS = [
    ['DN 6', /petição a qualquer deus ou homem senão ao rei/, 'Dn 6:7', /petição a qualquer deus, ou a qualquer homem, e não a ti, ó rei/],
    ['DN 9', /sete e sessenta e duas delas até o Messias/, 'Dn 9:25', /até ao Messias, o Principe, sete semanas, e sessenta e duas semanas/],
    ['DN 10', /resistiu vinte e um dias, até que Miguel veio ajudá-lo/, 'Dn 10:13', /vinte e um dias, e eis que Michael.*veiu para ajudar-me/],
    ['AP 11', /recebe a ordem de medir o templo/, 'Ap 11:1', /disse: Levanta-te, e mede o templo/],
    ['AP 13', /manda fazer uma imagem à primeira/, 'Ap 13:14', /que fizessem uma imagem á besta/],
    ['livro-selado dt', /muitos passariam lendo-o e a ciência se multiplicaria/, 'Dn 12:4', /muitos passarão, lendo-o, e a sciencia se multiplicará/],
    ['revela dt', /no fim dos dias/, 'Dn 2:28', /no fim dos dias/],
    ['cabecas at', /essa é também o oitavo, é dos sete/, 'Ap 17:11', /esta é tambem o oitavo, e é dos sete/],
    ['fogo dt', /tiram ao chifre o seu domínio, para o destruir e desfazer até o fim/, 'Dn 7:26', /tirarão o seu dominio, para o destruir e para o desfazer até ao fim/],
    ['fogo at', /o diabo, que enganava as nações/, 'Ap 20:8', /enganar as nações/, false],
    ['tempo-tempos junto', /1260 dias \(12:6\)/, 'Ap 12:6', /mulher fugiu para o deserto.*mil duzentos e sessenta dias/],
    ['tempo-tempos junto', /um tempo, tempos e metade \(12:14\)/, 'Ap 12:14', /ao deserto.*por tempo, e tempos, e metade de tempo/],
    ['tempo-tempos junto', /42 meses a cidade pisada \(11:2\)/, 'Ap 11:2', /pisarão a sancta cidade por quarenta e dois mezes/],
    ['tempo-tempos junto', /o poder da besta \(13:5\)/, 'Ap 13:5', /poder para assim o fazer quarenta e dois mezes/],
    ['trono dt', /um trono de chamas de fogo; de diante dele sai um rio de fogo/, 'Dn 7:9-10', /throno chammas de fogo.*rio de fogo manava e sahia de diante d'elle/],
    ['medir junto', /deixar de fora o átrio/, 'Ap 11:2', /deixa de fóra o atrio/],
    ['cordeiro dt', /sessenta e duas semanas o Messias seria desarraigado/, 'Dn 9:26', /sessenta e duas semanas será desarreigado o Messias/],
    ['cordeiro dt', /o concerto seria confirmado com muitos por uma semana/, 'Dn 9:27', /confirmará concerto com muitos uma semana/],
    ['cordeiro at', /No meio dos anciãos está um Cordeiro, como havendo sido morto/, 'Ap 5:6', /no meio dos anciãos estava um Cordeiro, como havendo sido morto/],
    ['miguel junto', /arcanjo Miguel/, 'Jd 9', /archanjo Miguel/, false],
    ['imagem junto', /imagem de sessenta côvados por seis/, 'Dn 3:1', /sessenta covados, e a sua largura de seis covados/],
    ['imagem junto', /número da besta, seiscentos e sessenta e seis/, 'Ap 13:18', /numero da besta.*seiscentos e sessenta e seis/],
    ['armagedom dt', /entre o mar grande, no monte santo e glorioso/, 'Dn 11:45', /entre o mar grande, no monte sancto e glorioso/],
  ];
  const bad = [];
  for (const [where, says, ref, reads, shown] of CLAIMS) {
    const row = /^(DN|AP) (\d+)$/.exec(where);
    let rec;
    if (row) rec = { where, text: D[row[1]][Number(row[2]) - 1][2], refs: null };
    else {
      const [id, field] = where.split(' ');
      const l = D.LIG.find((x) => x.id === id);
      rec = { where, text: l[field], refs: l.refs };
    }
    bad.push(...problems(rec, says, ref, reads, shown));
  }
  assert.deepStrictEqual(bad, []);
});

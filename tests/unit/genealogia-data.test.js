'use strict';
// The genealogy data: the records and their order, the fields each kind carries, the branch tree
// with its positional ids, the Table of Nations, the same-name cross-references, and the years
// counted from the Creation, checked against the numbers written in Genesis 5 and 11.
const test = require('node:test');
const assert = require('node:assert');
const path = require('path');
const { load, evalIn } = require('./lib/load.js');
const { openBible, bibleDir } = require('../../tools/lib/bible.js');
const { entry } = require('../../tools/lib/verses.js');
const { problems } = require('./lib/claims.js');

const warnings = [];
const ctx = load(['js/genealogia-data.js'], { console: { ...console, warn: (...a) => warnings.push(a.join(' ')) } });
// Plain values, comparable with deepStrictEqual outside the script's context.
const GEN = JSON.parse(JSON.stringify(evalIn(ctx, 'GEN')));
const { P, ERAS, LINES, AM0, NATIONS } = GEN;
const ids = Object.keys(P);
const line = ids.filter((id) => !P[id].kid);
const branch = ids.filter((id) => P[id].kid);
const bible = openBible(bibleDir());

const TREE = [
  [['adao'],
    'Caim (Enoque (Irade (Meujael (Metusael (Lameque (Jabal; Jubal; Tubalcaim; Naamá [f])))))); Abel; Outros filhos e filhas [g]'],
  [['sete', 'enos', 'caina', 'maalalel', 'jarede', 'enoque', 'metusalem', 'lameque', 'arfaxade', 'sala', 'pelegue', 'reu', 'serugue', 'naor'],
    'Outros filhos e filhas [g]'],
  [['noe'],
    'Cam (Cuxe (Sebá; Havilá; Sabtá; Raamá (Sabá; Dedã); Sabtecá; Ninrode (Babel e a Assíria [g])); Mizraim (Ludim; Anamim; Leabim; Naftuim; Patrusim; Casluim (Os filisteus [g]); Caftorim; Os egípcios [g]); Pute; Canaã (Sidom (Os sidônios (fenícios) [g]); Hete (Os heteus [g]); Jebuseus; Amorreus; Girgaseus; Heveus; Arqueus; Sineus; Arvadeus; Zemareus; Hamateus)); Jafé (Gômer (Asquenaz; Rifate; Togarma); Magogue; Madai (Os medos [g]); Javã (Elisá; Társis; Quitim; Dodanim; Os gregos [g]); Tubal; Meseque; Tiras)'],
  [['sem'],
    'Elão (Os elamitas [g]); Assur (Os assírios [g]); Lude; Arã (Uz; Hul; Geter; Más; Os arameus (sírios) [g]); Outros filhos e filhas [g]'],
  [['heber'],
    'Joctã (Almodá; Selefe; Hazarmavé; Jerá; Hadorão; Uzal; Dicla; Obal; Abimael; Sabá (Os sabeus [g]); Ofir; Havilá; Jobabe); Outros filhos e filhas [g]'],
  [['tera'],
    'Naor (Uz; Buz (Os buzitas [g]); Quemuel (Arã); Quésede; Hazo; Pildas; Jidlafe; Betuel (Rebeca [f]; Labão (Lia [f]; Raquel [f])); Filhos de Reumá [g] (Tebá; Gaã; Taás; Maaca)); Harã (Ló (Moabe (Os moabitas [g]); Ben-Ami (Os amonitas [g])); Milca [f]; Iscá [f]); Sara [f]'],
  [['abraao'],
    'Ismael (Nebaiote; Quedar; Adbeel; Mibsão; Misma; Dumá; Massá; Hadade; Tema; Jetur; Nafis; Quedemá; Basemate [f]; Os ismaelitas [g]); Filhos de Quetura [g] (Zinrã; Jocsã (Sabá; Dedã (Assurim; Letusim; Leumim)); Medã; Midiã (Efá; Efer; Enoque; Abida; Elda; Os midianitas [g]); Isbaque; Suá)'],
  [['isaque'],
    'Esaú (Elifaz (Temã (Os temanitas [g]); Omar; Zefô; Gaetã; Quenaz; Amaleque (Os amalequitas [g])); Reuel (Naate; Zerá; Samá; Mizá); Jeús; Jalão; Corá; Os edomitas [g])'],
  [['jaco'],
    'Rúben (Enoque; Palu (Eliabe (Nemuel; Datã; Abirão)); Hezrom; Carmi); Simeão (Jemuel; Jamim; Oade; Jaquim; Zoar; Saul); Levi (Gérson (Libni; Simei); Coate (Anrão (Arão; Moisés (Gérson (Jônatas); Eliézer (Reabias)); Miriã [f]); Izar (Corá (Assir; Elcana; Abiasafe); Nefegue; Zicri); Hebrom; Uziel (Misael; Elzafã; Sitri)); Merari (Mali; Musi)); Dã (Husim; A tribo de Dã [g]); Naftali (Jazeel; Guni; Jezer; Silém); Gade (Zifiom; Hagi; Suni; Esbom; Eri; Arodi; Areli); Aser (Imna; Isvá; Isvi; Berias (Héber; Malquiel); Sera [f]); Issacar (Tola (Uzi; Refaías; Jeriel; Jamai; Ibsão; Samuel); Puva; Jó; Sinrom); Zebulom (Serede; Elom; Jaleel); Diná [f]; José (Manassés (Maquir (Gileade (Iezer; Heleque; Asriel; Siquém; Semida; Héfer (Zelofeade (Maalá [f]; Noa [f]; Hogla [f]; Milca [f]; Tirza [f]))))); Efraim (Sutela; Bequer; Taã; Berias; Refa (Telá (Taã (Ladã (Amiúde (Elisama (Num (Josué))))))))); Benjamim (Belá; Bequer; Asbel; Gera; Naamã; Eí; Rôs; Mupim; Hupim; Arde; A casa de Saul [g] (Afias (Becorate (Zeror (Abiel (Quis (Saul (Jônatas (Mefibosete (Mica)); Isbosete; Abinadabe; Malquisua; Merabe [f]; Mical [f]))))))); Mordecai e Ester [g] (Quis (Simei (Jair (Mordecai); Abiail (Ester [f])))))'],
  [['juda'],
    'Er; Onã; Selá (Er; Lada); Zera (Zinri (Carmi (Acã)); Etã (Azarias); Hemã; Calcol; Dara)'],
  [['perez'],
    'Hamul'],
  [['esrom'],
    'Jerameel (Rão; Buna; Orém; Ozém; Aías); Quelubai (Hur (Uri (Bezalel)))'],
  [['aminadabe'],
    'Eliseba [f] (Nadabe; Abiú; Eleazar (Fineias); Itamar)'],
  [['jesse'],
    'Eliabe; Abinadabe; Simeia (Jonadabe; Jônatas); Natanael; Radai; Ozém; Zeruia [f] (Joabe; Abisai; Asael); Abigail [f] (Amasa)'],
  [['davi'],
    'Amnom; Daniel; Absalão (Tamar [f]); Adonias; Sefatias; Itreão; Simeia; Sobabe; Nascidos em Jerusalém [g] (Ibar; Elisua; Elpelete; Nogá; Nefegue; Jafia; Elisama; Eliada; Elifelete); Tamar [f]'],
  [['salomao'],
    'Tafate [f]; Basemate [f]'],
  [['roboao'],
    '28 filhos e 60 filhas [g] (Jeús; Semarias; Zaão; Atai; Ziza; Selomite)'],
  [['abias'],
    '22 filhos e 16 filhas [g]'],
  [['josafa'],
    'Irmãos de Jorão [g] (Azarias; Jeiel; Zacarias; Azarias; Micael; Sefatias)'],
  [['jorao'],
    'Acazias [omit] (Joás [omit] (Amazias [omit]))'],
  [['josias'],
    'Joanã; Jeoaquim [omit]; Zedequias; Salum'],
  [['jeconias'],
    'Malquirão; Pedaías; Senazar; Jecamias; Hosama; Nedabias'],
  [['zorobabel'],
    'Mesulão; Hananias (Pelatias; Jesaías); Selomite [f]; Hasuba; Oel; Berequias; Hasadias; Jusabe-Hesede'],
  [['jose'],
    'Irmãos de Jesus [g] (Tiago; José; Simão; Judas; Irmãs [g])'],
];

test('records: 98 line persons then 445 branch records, each keyed by its own id', () => {
  assert.strictEqual(ids.length, 543);
  assert.strictEqual(line.length, 98);
  assert.strictEqual(branch.length, 445);
  assert.deepStrictEqual(ids.slice(0, 98), line, 'line persons come first');
  for (const id of ids) assert.strictEqual(P[id].id, id);
  assert.strictEqual(AM0, 4114);
  assert.deepStrictEqual(warnings, [], 'every grafting path resolves');
});

test('the eight eras, their members and the two lines', () => {
  assert.deepStrictEqual(ERAS.map((e) => [e.id, e.t, e.r, e.c]), [
    ['ante', 'Antes do Dilúvio', 'Gn 5', 'eternidade'],
    ['pos', 'Depois do Dilúvio', 'Gn 11:10-26', 'igreja'],
    ['pat', 'Os patriarcas', 'Gn 21–50', 'biblia'],
    ['jud', 'De Judá a Davi', 'Rt 4:18-22 · 1Cr 2:4-15', 'calc'],
    ['reis', 'De Davi ao exílio', 'Mt 1:6-11 · Lc 3:27-31', 'empire'],
    ['exil', 'Exílio e retorno', 'Mt 1:12 · Lc 3:27', 'profecia'],
    ['ret', 'Do retorno a José', 'Mt 1:13-16 · Lc 3:23-27', 'symbol'],
    ['mes', 'O Messias', 'Mt 1:16 · Lc 3:23', 'adventista'],
  ]);
  const members = ERAS.map((e) => (e.ids ? [e.ids.length] : [e.split.mt.length, e.split.lc.length]));
  assert.deepStrictEqual(members, [[10], [10], [3], [10], [14, 20], [2], [9, 18], [2]]);
  for (const e of ERAS) assert.ok(typeof e.d === 'string' && e.d.length > 10, e.id);
  const names = (list) => list.map((id) => P[id].n).join(', ');
  assert.strictEqual(names(ERAS[0].ids), 'Adão, Sete, Enos, Cainã, Maalalel, Jarede, Enoque, Metusalém, Lameque, Noé');
  assert.strictEqual(names(ERAS[1].ids), 'Sem, Arfaxade, Salá, Héber, Pelegue, Reú, Serugue, Naor, Terá, Abraão');
  assert.strictEqual(names(ERAS[3].ids), 'Perez, Esrom, Arão, Aminadabe, Naassom, Salmom, Boaz, Obede, Jessé, Davi');
  assert.strictEqual(names(ERAS[4].split.lc), 'Natã, Matatá, Mená, Meleá, Eliaquim, Jonã, José, Judá, Simeão, Levi, Matate, Jorim, Eliézer, Josué, Er, Elmadã, Cosã, Adi, Melqui, Neri');
  assert.strictEqual(names(ERAS[6].split.lc), 'Resa, Joanã, Jodá, José, Semei, Matatias, Maate, Nagai, Esli, Naum, Amós, Matatias, José, Janai, Melqui, Levi, Matate, Eli');
  assert.strictEqual(names(ERAS[6].split.mt), 'Abiúde, Eliaquim, Azor, Sadoque, Aquim, Eliúde, Eleazar, Matã, Jacó');
  // Creation order is the eras' order, Matthew's side before Luke's.
  const authored = ERAS.flatMap((e) => e.ids || [...e.split.mt, ...e.split.lc]);
  assert.deepStrictEqual(line, authored);

  assert.strictEqual(LINES.mt.length, 60);
  assert.strictEqual(LINES.lc.length, 75);
  for (const l of [LINES.mt, LINES.lc]) { assert.strictEqual(l[0], 'adao'); assert.strictEqual(l.at(-1), 'jesus'); }
  assert.deepStrictEqual(new Set([...LINES.mt, ...LINES.lc]).size, 98);
  const gen = [['adao', 1, 1], ['davi', 33, 33], ['salatiel', 48, 54], ['jesus', 60, 75]];
  for (const [id, mt, lc] of gen) assert.deepStrictEqual([LINES.mt.indexOf(id) + 1, LINES.lc.indexOf(id) + 1], [mt, lc], id);
  // era and line tags, set while building
  for (const e of ERAS) {
    if (e.ids) for (const id of e.ids) assert.deepStrictEqual([P[id].era, P[id].line], [e.id, undefined], id);
    else for (const side of ['mt', 'lc']) for (const id of e.split[side]) assert.deepStrictEqual([P[id].era, P[id].line], [e.id, side], id);
  }
  assert.strictEqual(line.filter((id) => P[id].line).length, 61);
});

test('how many line persons carry each field, and the fixed values', () => {
  const L = line.map((id) => P[id]);
  const has = (f) => L.filter((p) => p[f] !== undefined).map((p) => p.id);
  const counts = Object.fromEntries(['s', 'b', 'd', 'sp', 'also', 'prom', 'note', 'cit', 'img', 'go', 'y', 'kids', 'hom', 'taken', 'review']
    .map((f) => [f, has(f).length]));
  assert.deepStrictEqual(counts, { s: 39, b: 22, d: 22, sp: 9, also: 8, prom: 11, note: 86, cit: 9, img: 6, go: 4, y: 3, kids: 37, hom: 30, taken: 1, review: 2 });
  assert.deepStrictEqual(L.filter((p) => typeof p.age === 'number').length, 21);
  assert.ok('age' in P.davi && !P.davi.age && !('b' in P.davi), 'davi: age present but empty');
  assert.ok(!('age' in P.jaco) && 'b' in P.jaco);
  for (const p of L) assert.ok(Array.isArray(p.refs) && p.refs.length > 0, p.id);
  assert.deepStrictEqual(Object.fromEntries(has('sp').map((id) => [id, P[id].sp])), {
    adao: 'Eva', abraao: 'Sara', isaque: 'Rebeca', jaco: 'Lia, mãe de Judá', juda: 'Tamar', salmom: 'Raabe', boaz: 'Rute',
    davi: 'Bate-Seba, mãe de Salomão e de Natã', jose: 'Maria, “da qual nasceu Jesus” (Mt 1:16)',
  });
  assert.deepStrictEqual(has('prom'), ['adao', 'sete', 'sem', 'abraao', 'isaque', 'jaco', 'juda', 'jesse', 'davi', 'zorobabel', 'jesus']);
  for (const id of has('prom')) assert.match(P[id].prom, /^\S+ \d+:\d+(-\d+)? — \S/, id);
  assert.deepStrictEqual(has('cit'), ['adao', 'sete', 'enoque', 'noe', 'abraao', 'isaque', 'jaco', 'davi', 'jesus']);
  for (const id of has('cit')) for (const c of P[id].cit) assert.match(c, /^[^,]+, cap\. \d+([–,-] ?\d+)?$/, id);
  assert.deepStrictEqual(Object.fromEntries(has('img').map((id) => [id, P[id].img])),
    { adao: 'ev-queda', noe: 'ev-noe-prega', abraao: 'ev-abraao', jaco: 'ev-angustia', zorobabel: 'o-408', jesus: 'ev-nascimento' });
  assert.deepStrictEqual(Object.fromEntries(has('go').map((id) => [id, P[id].go])),
    { adao: 'panorama/ev-criacao', noe: 'panorama/ev-diluvio', abraao: 'panorama/ev-abraao', jesus: 'panorama/ev-nascimento' });
  assert.deepStrictEqual(Object.fromEntries(has('y').map((id) => [id, P[id].y])),
    { davi: 'c. 1040–970 a.C.', zorobabel: 'retorno em 536 a.C.', jesus: 'c. 4 a.C.' });
  assert.deepStrictEqual(has('review'), ['tera', 'jose']);
  assert.deepStrictEqual(has('taken'), ['enoque']);
  // the kings of Judah: "Rei · start–end a.C." and optionally " · também " another name
  for (const id of ERAS[4].split.mt) assert.match(P[id].s, /^Rei · \d+–\d+ a\.C\.( · também \S+)?$/, id);
  assert.strictEqual(P.roboao.s, 'Rei · 931–913 a.C.');
  assert.strictEqual(P.uzias.s, 'Rei · 792–740 a.C. · também Azarias');
  for (const id of line) assert.match(id, /^[a-z]+(-[a-z0-9]+)*$/);
});

test('names known from one Gospel only carry the fixed notes', () => {
  const span = (list, a, b) => list.slice(list.indexOf(a), list.indexOf(b) + 1);
  const lc = [...span(ERAS[4].split.lc, 'matata', 'neri'), ...span(ERAS[6].split.lc, 'resa', 'eli')];
  const mt = span(ERAS[6].split.mt, 'abiude', 'jaco-m');
  assert.deepStrictEqual([lc.length, mt.length], [37, 9]);
  for (const id of lc) {
    assert.ok(P[id].note.endsWith('Conhecido apenas pela genealogia de Lucas.'), id);
    assert.deepStrictEqual(P[id].refs, [ERAS[4].split.lc.includes(id) ? 'Lc 3:27-31' : 'Lc 3:23-27'], id);
  }
  for (const id of mt) {
    assert.ok(P[id].note.endsWith('Conhecido apenas pela genealogia de Mateus.'), id);
    assert.deepStrictEqual(P[id].refs, ['Mt 1:13-16'], id);
  }
  // only Joseph's two fathers have a sentence in front of the fixed note
  const led = [...lc, ...mt].filter((id) => !/^Conhecido apenas/.test(P[id].note));
  assert.deepStrictEqual(led.sort(), ['eli', 'jaco-m']);
});

test('the branch tree of every line person, in child order', () => {
  const fmt = (id) => {
    const r = P[id];
    return r.n + (r.f ? ' [f]' : '') + (r.g ? ' [g]' : '') + (r.omit ? ' [omit]' : '') +
      (r.kids ? ' (' + r.kids.map(fmt).join('; ') + ')' : '');
  };
  const covered = new Set();
  for (const [owners, expected] of TREE) {
    for (const id of owners) {
      covered.add(id);
      assert.strictEqual(P[id].kids.map(fmt).join('; '), expected, id);
    }
  }
  assert.deepStrictEqual(line.filter((id) => P[id].kids), line.filter((id) => covered.has(id)));
});

test('branch records: ids by position, inherited era and line, subtitles and kinds', () => {
  const count = (f) => branch.filter((id) => P[id][f]).length;
  assert.deepStrictEqual([count('g'), count('f'), count('omit'), count('kids'), count('hom')], [47, 27, 4, 118, 77]);
  assert.deepStrictEqual(branch.filter((id) => P[id].omit), ['jorao~0', 'jorao~0~0', 'jorao~0~0~0', 'josias~1']);
  assert.strictEqual(branch.filter((id) => P[id].kids && P[id].kids.length === 1).length, 55);
  const named = [
    ['noe~1', 'Jafé'], ['noe~0', 'Cam'], ['jaco~10~1', 'Efraim'], ['tera~0~7~1~1', 'Raquel'],
    ['noe~0~0~5', 'Ninrode'], ['noe~0~0~5~0', 'Babel e a Assíria'], ['noe~0~1~7', 'Os egípcios'],
    ['jaco~10~1~4', 'Refa'], ['jaco~10~1~4~0~0~0~0~0~0~0', 'Josué'], ['jaco~2~1~0~0', 'Arão'],
    ['adao~0~0~0~0~0~0', 'Lameque'], ['jose~0~1', 'José'], ['juda~0', 'Er'], ['juda~2~0', 'Er'],
  ];
  for (const [id, n] of named) assert.strictEqual(P[id] && P[id].n, n, id);
  // Pre-order creation: every record comes after its parent, and ids follow child positions.
  const seen = new Set(line);
  for (const id of branch) {
    const r = P[id];
    assert.ok(seen.has(r.kid), id + ' after its parent');
    seen.add(id);
    assert.strictEqual(P[r.kid].kids[Number(id.slice(id.lastIndexOf('~') + 1))], id, id);
    assert.strictEqual(id.slice(0, id.lastIndexOf('~')), r.kid);
    let root = r; while (root.kid) root = P[root.kid];
    assert.deepStrictEqual([r.era, r.line], [root.era, root.line], id);
    assert.ok(Array.isArray(r.refs) && r.refs.length <= 1 && typeof r.note === 'string', id);
    const parent = P[r.kid];
    if (r.g) assert.strictEqual(r.s, '', id);
    else if (parent.kid && parent.g) assert.ok(r.s && !r.s.startsWith('Filho de ' + parent.n), id + ': ' + r.s);
    else assert.strictEqual(r.s, (r.f ? 'Filha de ' : 'Filho de ') + parent.n, id);
  }
  assert.strictEqual(P['jorao~0~0~5'], undefined);
  assert.strictEqual(P['jaco~3~1'].line, undefined, 'shared eras carry no line');
  assert.strictEqual(P['jorao~0'].line, 'mt');
  // the fixed notes the views rely on
  const omitNotes = new Set(['jorao~0', 'jorao~0~0', 'jorao~0~0~0'].map((id) => P[id].note));
  assert.strictEqual(omitNotes.size, 1);
  assert.match([...omitNotes][0], /Acazias, Joás e Amazias.*Uzias.*14 gerações/);
  assert.match(P['josias~1'].note, /Josias a Jeconias/);
  assert.match(P['jaco~10~1~4'].note, /Refa.*Efraim.*Berias/);
});

// A record by a path of names from a line person; each name is looked for among all the
// descendants of the record before it (depth first), so a path may skip generations.
function rec(lineId, ...names) {
  let r = P[lineId];
  for (const n of names) {
    const stack = [...(r.kids || [])].reverse();
    let found = null;
    while (stack.length && !found) {
      const k = P[stack.pop()];
      if (k.n === n) found = k;
      else stack.push(...[...(k.kids || [])].reverse());
    }
    assert.ok(found, `${lineId} / ${names.join(' / ')}: no ${n}`);
    r = found;
  }
  return r;
}

test('what the notes state, the verse they cite says, and the record shows that verse', () => {
  // [record, statement of its name or prose, verse, what the 1911 reads there, shown (default true)]
  const CLAIMS = [
    [['josafa'], /caminhos de Asa, seu pai/, '1Rs 22:43', /caminhos de seu pae Asa/],
    [['josafa'], /primeiros caminhos de Davi/, '2Cr 17:3', /primeiros caminhos de David/],
    [['uzias'], /Reinou 52 anos/, '2Rs 15:2', /cincoenta e dois annos reinou/],
    [['uzias'], /cinquenta e cinco em 2Cr 26:3/, '2Cr 26:3', /cincoenta e cinco annos reinou/],
    [['uzias'], /leproso por entrar no templo para queimar incenso/, '2Cr 26:16', /entrou no templo do Senhor para queimar incenso/],
    [['ezequias'], /purificou o templo/, '2Cr 29:5', /sanctificae a casa do Senhor/],
    [['jaco'], /lutar com Deus/, 'Gn 32:28', /luctaste com Deus/],
    [['jaco'], /chama o anjo/, 'Os 12:4', /se houve com o anjo/],
    [['jesse'], /tinha oito filhos/, '1Sm 17:12', /tinha oito filhos/],
    [['jesse'], /Davi como o sétimo/, '1Cr 2:15', /David, o setimo/],
    [['heber'], /nomeia dois filhos, Pelegue e Joctã/, 'Gn 10:25', /nasceram dois filhos/],
    [['heber'], /gerou também filhos e filhas/, 'Gn 11:17', /gerou filhos e filhas/],
    [['zorobabel'], /filho de Salatiel/, 'Ed 3:8', /Zorobabel, filho de Sealthiel/],
    [['zorobabel'], /filho de Pedaías/, '1Cr 3:19', /filhos de Pedaia: Zorobabel/],
    [['davi', 'Nascidos em Jerusalém'], /nascidos em Jerusalém/, '1Cr 14:4', /filhos que tinha em Jerusalem/],
    [['davi', 'Nascidos em Jerusalém', 'Elisua'], /^Elisua /, '1Cr 14:5', /Elisua, e Elpelet/],
    [['tera', 'Naor'], /cidade de Naor/, 'Gn 24:10', /cidade de Nahor/, false],
    [['tera', 'Harã'], /Morreu em Ur dos caldeus, antes de seu pai/, 'Gn 11:28', /morreu Haran estando seu pae Terah, ainda vivo.*Ur dos Chaldeus/],
    [['jaco', 'Efraim', 'Berias'], /os homens de Gate mataram filhos de Efraim/, '1Cr 7:21', /homens de Gath.*os mataram/],
    [['jaco', 'Moisés', 'Gérson', 'Jônatas'], /“filho de Gerson, o filho de Manasseh”/, 'Jz 18:30', /filho de Gerson, o filho de Manasseh/],
    [['jaco', 'Quis', 'Saul'], /^Saul Filho de Quis/, '1Sm 9:2', /cujo nome era Saul/],
    [['noe', 'Sidom', 'Os sidônios (fenícios)'], /^Os sidônios/, '1Rs 5:6', /sidonios/],
  ];
  const bad = [];
  for (const [[lineId, ...names], says, ref, reads, shown] of CLAIMS) {
    const r = rec(lineId, ...names);
    const text = [r.n, r.s, r.note, r.also, r.prom].filter(Boolean).join(' ');
    bad.push(...problems({ where: r.id + ' ' + r.n, text, refs: r.refs }, says, ref, reads, shown));
  }
  assert.deepStrictEqual(bad, []);
});

test('"Outros filhos e filhas" cites the verse that says so', () => {
  const groups = branch.filter((id) => P[id].n === 'Outros filhos e filhas');
  assert.strictEqual(groups.length, 17);
  for (const id of groups) {
    const e = entry(P[id].refs[0], bible);
    assert.ok(e && e.v.some(([, t]) => /filhos e filhas/.test(t)), id + ' ' + P[id].refs[0]);
  }
});

test('same name, different persons', () => {
  const withHom = ids.filter((id) => P[id].hom);
  assert.strictEqual(withHom.length, 107);
  assert.strictEqual(new Set(withHom.map((id) => P[id].n)).size, 48);
  for (const id of withHom) {
    const r = P[id];
    assert.ok(!r.g, id);
    const others = ids.filter((o) => o !== id && !P[o].g && P[o].n === r.n);
    assert.deepStrictEqual(r.hom, others, id);
  }
  for (const id of ids) if (!P[id].hom) assert.ok(P[id].g || ids.every((o) => o === id || P[o].g || P[o].n !== P[id].n), id);
  assert.deepStrictEqual(P['jose-l1'].hom, ['jose-l2', 'jose-l3', 'jose', 'jaco~10', 'jose~0~1']);
  assert.deepStrictEqual(P.er.hom, ['juda~0', 'juda~2~0']);
  assert.deepStrictEqual(P.lameque.hom, ['adao~0~0~0~0~0~0']);
  assert.deepStrictEqual(P.jaco.hom, ['jaco-m']);
  assert.ok(P.arao.hom.includes('jaco~2~1~0~0'));
  assert.deepStrictEqual(P['eliaquim-m'].hom, ['eliaquim-l']);
});

test('the Table of Nations', () => {
  const rows = (list) => (list || []).reduce((n, r) => n + 1 + rows(r[3]), 0);
  assert.deepStrictEqual(NATIONS.map((s) => [s.id, s.n, s.ref, s.c, s.go, rows(s.kids)]), [
    ['jafe', 'Jafé', 'Gn 10:2-5', 'igreja', 'noe~1', 14],
    ['cam', 'Cam', 'Gn 10:6-20', 'adventista', 'noe~0', 30],
    ['sem', 'Sem', 'Gn 10:21-31', 'biblia', 'sem', 26],
  ]);
  const fmt = (r) => r[0] + (r[3] && r[3].length ? ' (' + r[3].map(fmt).join('; ') + ')' : '');
  assert.deepStrictEqual(NATIONS.map((s) => s.kids.map(fmt).join('; ')), [
    'Gômer (Asquenaz; Rifate; Togarma); Magogue; Madai; Javã (Elisá; Társis; Quitim; Dodanim); Tubal; Meseque; Tiras',
    'Cuxe (Sebá; Havilá; Sabtá; Raamá (Sabá; Dedã); Sabtecá; Ninrode); Mizraim (Ludim; Anamim; Leabim; Naftuim; Patrusim; Casluim; Caftorim); Pute; Canaã (Sidom; Hete; Jebuseus; Amorreus; Girgaseus; Heveus; Arqueus; Sineus; Arvadeus; Zemareus; Hamateus)',
    'Elão; Assur; Arfaxade (Salá (Héber (Pelegue; Joctã (Almodá; Selefe; Hazarmavé; Jerá; Hadorão; Uzal; Dicla; Obal; Abimael; Sabá; Ofir; Havilá; Jobabe)))); Lude; Arã (Uz; Hul; Geter; Más)',
  ]);
  const linked = [];
  const walk = (list) => (list || []).forEach((r) => { if (r[4]) linked.push([r[0], r[4].go, r[4].line]); walk(r[3]); });
  NATIONS.forEach((s) => walk(s.kids));
  assert.deepStrictEqual(linked, [['Arfaxade', 'arfaxade', 1], ['Salá', 'sala', 1], ['Héber', 'heber', 1], ['Pelegue', 'pelegue', 1]]);
  for (const s of NATIONS) assert.ok(P[s.go], s.go);
});

// Number words of the 1911 text ("cento e sessenta e dois", "cincoenta").
const WORDS = {
  um: 1, dois: 2, tres: 3, 'três': 3, quatro: 4, cinco: 5, seis: 6, sete: 7, oito: 8, nove: 9, dez: 10, onze: 11, doze: 12,
  treze: 13, quatorze: 14, catorze: 14, quinze: 15, dezeseis: 16, dezesseis: 16, dezesete: 17, dezessete: 17, dezoito: 18,
  dezenove: 19, vinte: 20, trinta: 30, quarenta: 40, cincoenta: 50, cinquenta: 50, sessenta: 60, setenta: 70, oitenta: 80,
  noventa: 90, cem: 100, cento: 100, duzentos: 200, trezentos: 300, quatrocentos: 400, quinhentos: 500, seiscentos: 600,
  setecentos: 700, oitocentos: 800, novecentos: 900,
};
// A number of years written in a verse ("… cento e quarenta e sete annos"): the first or the last.
function yearsIn(ref, which = 'first') {
  const [book, cv] = [ref.slice(0, 2), ref.slice(3)];
  const [c, v] = cv.split(':').map(Number);
  const text = entry(`${book} ${c}:${v}`, bible).v[0][1];
  const found = [...text.matchAll(/((?:[a-zç]+)(?: e [a-zç]+)*) annos/g)]
    .map((m) => m[1].split(' e ').map((w) => w.split(' ').at(-1)))
    .filter((ws) => ws.every((w) => w in WORDS));
  assert.ok(found.length, 'no number of years in ' + ref);
  return found.at(which === 'last' ? -1 : 0).reduce((s, w) => s + WORDS[w], 0);
}

test('the number words are read as the text writes them', () => {
  const cases = [['Gn 5:3', 130], ['Gn 5:18', 162], ['Gn 5:17', 895], ['Gn 9:29', 950], ['Gn 11:13', 403]];
  for (const [ref, n] of cases) assert.strictEqual(yearsIn(ref), n, ref);
  assert.deepStrictEqual([yearsIn('Gn 47:28'), yearsIn('Gn 47:28', 'last')], [17, 147]);
  assert.deepStrictEqual([yearsIn('Gn 11:10'), yearsIn('Gn 11:10', 'last')], [100, 2]);
});

test('years from the Creation follow the ages of Genesis 5 and 11', () => {
  // [id, verse giving the age at the son's birth, verse giving the whole life (or the years after)]
  const GN = [
    ['adao', 'Gn 5:3', 'Gn 5:5'], ['sete', 'Gn 5:6', 'Gn 5:8'], ['enos', 'Gn 5:9', 'Gn 5:11'],
    ['caina', 'Gn 5:12', 'Gn 5:14'], ['maalalel', 'Gn 5:15', 'Gn 5:17'], ['jarede', 'Gn 5:18', 'Gn 5:20'],
    ['enoque', 'Gn 5:21', 'Gn 5:23'], ['metusalem', 'Gn 5:25', 'Gn 5:27'], ['lameque', 'Gn 5:28', 'Gn 5:31'],
    ['noe', 'Gn 5:32', 'Gn 9:29'],
    ['sem', 'Gn 11:10', '+Gn 11:11'], ['arfaxade', 'Gn 11:12', '+Gn 11:13'], ['sala', 'Gn 11:14', '+Gn 11:15'],
    ['heber', 'Gn 11:16', '+Gn 11:17'], ['pelegue', 'Gn 11:18', '+Gn 11:19'], ['reu', 'Gn 11:20', '+Gn 11:21'],
    ['serugue', 'Gn 11:22', '+Gn 11:23'], ['naor', 'Gn 11:24', '+Gn 11:25'], ['tera', 'Gn 11:26', 'Gn 11:32'],
    ['abraao', 'Gn 21:5', 'Gn 25:7'], ['isaque', 'Gn 25:26', 'Gn 35:28'], ['jaco', null, 'Gn 47:28'],
  ];
  const dated = line.filter((id) => 'b' in P[id]);
  assert.deepStrictEqual(dated, GN.map((r) => r[0]), 'the dated persons, Adam to Jacob');
  assert.strictEqual(P.adao.b, 0);
  const flood = P.noe.b + yearsIn('Gn 7:6');
  assert.strictEqual(flood, 1656);
  assert.strictEqual(P.metusalem.d, flood, 'Methuselah dies in the year of the Flood');
  for (let i = 0; i < GN.length; i++) {
    const [id, ageAt, life] = GN[i];
    const p = P[id];
    if (ageAt) assert.strictEqual(p.age, yearsIn(ageAt), id + ' age');
    const span = life.startsWith('+') ? yearsIn(ageAt) + yearsIn(life.slice(1)) : yearsIn(life, 'last');
    assert.strictEqual(p.d - p.b, span, id + ' life span');
    if (i > 0) {
      const father = P[GN[i - 1][0]];
      // Sem is a hundred "two years after the Flood" (Gn 11:10), two years later than Noah's 500 gives.
      const born = id === 'sem' ? flood + yearsIn('Gn 11:10', 'last') - yearsIn('Gn 11:10') : father.b + father.age;
      assert.strictEqual(p.b, born, id + ' birth');
    }
  }
  assert.strictEqual(P.sem.b, P.noe.b + P.noe.age + 2);
});

test('the years before Christ are AM0 minus the year from the Creation', () => {
  const TABLE = [
    ['adao', 4114, 3184], ['sete', 3984, 3072], ['enos', 3879, 2974], ['caina', 3789, 2879], ['maalalel', 3719, 2824],
    ['jarede', 3654, 2692], ['enoque', 3492, 3127], ['metusalem', 3427, 2458], ['lameque', 3240, 2463], ['noe', 3058, 2108],
    ['sem', 2556, 1956], ['arfaxade', 2456, 2018], ['sala', 2421, 1988], ['heber', 2391, 1927], ['pelegue', 2357, 2118],
    ['reu', 2327, 2088], ['serugue', 2295, 2065], ['naor', 2265, 2117], ['tera', 2236, 2031], ['abraao', 2166, 1991],
    ['isaque', 2066, 1886], ['jaco', 2006, 1859],
  ];
  for (const [id, born, died] of TABLE) assert.deepStrictEqual([AM0 - P[id].b, AM0 - P[id].d], [born, died], id);
  assert.strictEqual(AM0 - 1656, 2458, 'the Flood');
  assert.strictEqual(AM0 - 4, 4110, 'from the Creation to the birth of Jesus');
});

test('every reference of the genealogy is in the verse table', () => {
  const vctx = load(['js/versiculos.js']);
  const VERS = evalIn(vctx, 'VERS');
  const missing = [];
  for (const id of ids) for (const r of P[id].refs) if (!VERS[r]) missing.push(id + ': ' + r);
  assert.deepStrictEqual(missing, []);
});

'use strict';
// The content base: its lists, ids, counts, fixed values and the consistency of bands,
// zones and links. Loaded as the page loads it.
const test = require('node:test');
const assert = require('node:assert');
const { load, evalIn } = require('./lib/load');

const ctx = load(['js/base.js']);
const RAW = evalIn(ctx, 'HR_DATA');
// A copy in this realm, so that its lists compare with plain arrays.
const H = JSON.parse(JSON.stringify(RAW));
const LISTS = { eras: 'era-', empires: 'imp-', churches: 'ig-', prophecies: 'p-', events: 'ev-', symbols: 'sy-' };
const all = Object.keys(LISTS).flatMap((l) => H[l]);
const byId = new Map(all.map((x) => [x.id, x]));
const ev = (id) => byId.get(id);

// Every event of the two blocks, with its year ("c." approximate) or zone ("p"/"f" and ord).
const FIRST_BLOCK = `ev-deus-eterno p1, ev-plano-redencao p2, ev-rebeliao-lucifer p3, ev-guerra-ceu p4,
  ev-criacao c.-4114, ev-queda c.-4114, ev-caim-abel c.-4000, ev-enoque c.-3127, ev-noe-prega c.-2578,
  ev-diluvio c.-2458, ev-babel c.-2350, ev-abraao -2091, ev-isaque-moria c.-2050, ev-jose -1885,
  ev-jaco-egito -1876, ev-moises -1526, ev-exodo -1446, ev-sinai -1445, ev-canaa -1406, ev-samuel c.-1100,
  ev-saul -1050, ev-davi -1010, ev-templo -966, ev-divisao -931, ev-elias c.-860, ev-isaias c.-740,
  ev-samaria -722, ev-josias -622, ev-cativeiro-daniel -605, ev-sonho-estatua -603, ev-destruicao-templo1 -586,
  ev-visao-dn7 c.-553, ev-queda-babilonia -539, ev-decreto-ciro -538, ev-templo2 -515, ev-ester c.-474,
  ev-decreto-artaxerxes -457, ev-neemias -444, ev-malaquias c.-400, ev-alexandre -331, ev-pidna -168,
  ev-pompeu -63, ev-nascimento c.-4, ev-batismo 27, ev-crucifixao 31, ev-ressurreicao 31, ev-pentecostes 31,
  ev-estevao 34, ev-paulo c.35, ev-destruicao-jerusalem 70, ev-patmos c.95, ev-milao 313,
  ev-lei-dominical-321 321, ev-laodiceia-364 c.364, ev-roma-cai 476, ev-508 508, ev-538 538,
  ev-valdenses c.1170, ev-wycliffe c.1382, ev-huss 1415, ev-gutenberg c.1455, ev-lutero 1517, ev-worms 1521,
  ev-espira 1529, ev-trento 1545, ev-peregrinos 1620, ev-wesley 1738, ev-lisboa 1755, ev-eua 1776,
  ev-dia-escuro 1780, ev-revolucao 1793, ev-1798 1798, ev-sociedades-biblicas 1804, ev-miller 1818,
  ev-miller-prega 1831, ev-estrelas 1833, ev-clamor-meia-noite 1844, ev-1844 1844, ev-edson 1844,
  ev-visao-vidente 1844, ev-sabado-bates 1846, ev-present-truth 1849, ev-organizacao 1863, ev-andrews 1874,
  ev-1888 1888, ev-brasil 1896, ev-vidente-morte 1915`;
const EXTENSION_BLOCK = `ev-sete c.-3984, ev-noe-nasce c.-3058, ev-adao-morre c.-3184, ev-arco-iris c.-2457,
  ev-melquisedeque c.-2080, ev-sodoma c.-2067, ev-isaque-nasce -2066, ev-betel c.-1929, ev-peniel c.-1909,
  ev-jose-morre -1805, ev-midia -1486, ev-sarca c.-1447, ev-pragas-egito -1446, ev-bezerro -1445,
  ev-espias -1444, ev-serpente c.-1407, ev-moises-morre -1406, ev-jerico -1406, ev-gideao c.-1190,
  ev-rute c.-1100, ev-sansao c.-1075, ev-golias c.-1025, ev-arca-jerusalem c.-1003, ev-dedicacao-templo -959,
  ev-eliseu c.-848, ev-jonas c.-760, ev-ezequias -701, ev-jeremias -627, ev-fornalha c.-590, ev-ezequiel -593,
  ev-visao-dn8 c.-551, ev-visao-dn9 c.-538, ev-leoes c.-538, ev-septuaginta c.-250, ev-herodes -37,
  ev-jesus-12 c.8, ev-tentacao 27, ev-purificacao-templo 28, ev-sermao-monte c.29, ev-transfiguracao c.30,
  ev-lazaro c.31, ev-ceia 31, ev-viagem-paulo c.46, ev-concilio-jerusalem c.49, ev-nero 64,
  ev-diocleciano 303, ev-niceia 325, ev-teodosio 380, ev-herulos 493, ev-justiniano 533, ev-vandalos 534,
  ev-carlos-magno 800, ev-cisma 1054, ev-cruzadas 1096, ev-inquisicao c.1231, ev-tyndale 1526,
  ev-calvino 1536, ev-jesuitas 1540, ev-bartolomeu 1572, ev-king-james 1611, ev-osman 1299, ev-1449 1449,
  ev-1797 1797, ev-1840 1840, ev-washington-nh c.1844, ev-battle-creek 1855, ev-saude 1863,
  ev-instituto-saude 1866, ev-colegio-bc 1874, ev-reorganizacao 1901, ev-washington-dc 1903, ev-cab 1915,
  ev-voz-profecia 1943, ev-igreja-hoje c.2023, ev-alto-clamor f1, ev-marca-besta f2, ev-fim-graca f3,
  ev-pragas f4, ev-angustia f5, ev-segunda-vinda f6, ev-terceira-vinda f7, ev-juizo-final f8, ev-nova-terra f9`;

// "ev-x c.-4114" -> { id, y, approx } ; "ev-x p1" -> { id, zone, ord }
function when(text) {
  return text.split(',').map((s) => s.trim()).map((s) => {
    const [id, w] = s.split(/\s+/);
    const z = w.match(/^([pf])(\d+)$/);
    if (z) return { id, zone: z[1] === 'p' ? 'past' : 'future', ord: Number(z[2]) };
    const approx = w.startsWith('c.');
    return { id, y: Number(approx ? w.slice(2) : w), approx };
  });
}

function countBy(list, f) {
  const out = {};
  for (const x of list) { const k = f(x); out[k] = (out[k] || 0) + 1; }
  return out;
}

test('the members and list sizes are those of the content base', () => {
  assert.deepStrictEqual(Object.keys(H),
    ['meta', 'categories', 'eras', 'empires', 'churches', 'prophecies', 'events', 'symbolGroups', 'symbols']);
  assert.deepStrictEqual(
    Object.keys(LISTS).map((l) => H[l].length), [18, 7, 7, 16, 170, 43]);
  assert.strictEqual(all.length, 261);
  assert.deepStrictEqual({ ...H.meta },
    { title: 'A História da Redenção', subtitle: 'Linha do tempo profética interativa', version: '0.2 (protótipo)' });
  assert.deepStrictEqual(H.categories, {
    eternidade: { t: 'Eternidade', c: '#b8892a' },
    biblia: { t: 'História bíblica', c: '#8c5a2b' },
    profecia: { t: 'Cumprimento profético', c: '#7a3b8f' },
    igreja: { t: 'História da igreja', c: '#2f6690' },
    adventista: { t: 'Movimento adventista', c: '#2b7a4b' },
    futuro: { t: 'Eventos finais', c: '#b8432f' },
  });
  assert.deepStrictEqual(Object.entries(H.symbolGroups).map(([k, g]) => [k, g.t, g.c]), [
    ['chaves', 'Chaves de interpretação', '#bccfae'], ['daniel', 'Daniel', '#a6c4cf'],
    ['apocalipse', 'Apocalipse', '#f2998f']]);
  for (const g of Object.values(H.symbolGroups)) assert.ok(g.d && g.d.length > 10);
});

test('ids are unique across the six lists, lower-case words and prefixed by kind', () => {
  assert.strictEqual(byId.size, all.length, 'duplicate ids');
  for (const [list, prefix] of Object.entries(LISTS)) {
    for (const x of H[list]) {
      assert.ok(x.id.startsWith(prefix), `${x.id} in ${list}`);
      assert.match(x.id, /^[a-z]+-[a-z0-9]+(-[a-z0-9]+)*$/);
    }
  }
});

test('the events are the two blocks, with their years and zones', () => {
  const want = [...when(FIRST_BLOCK), ...when(EXTENSION_BLOCK)];
  assert.strictEqual(when(FIRST_BLOCK).length, 87);
  assert.deepStrictEqual(H.events.slice(0, 87).map((e) => e.id).sort(), when(FIRST_BLOCK).map((e) => e.id).sort());
  assert.deepStrictEqual(H.events.map((e) => e.id).sort(), want.map((e) => e.id).sort());
  for (const w of want) {
    const e = ev(w.id);
    if (w.zone) {
      assert.deepStrictEqual([e.zone, e.ord, e.y], [w.zone, w.ord, undefined], w.id);
    } else {
      assert.deepStrictEqual([e.y, !!e.approx, e.zone], [w.y, w.approx, undefined], w.id);
    }
  }
});

test('the events are counted by category, importance, approximation, date and zone', () => {
  const E = H.events;
  assert.deepStrictEqual(countBy(E, (e) => e.cat),
    { eternidade: 4, biblia: 75, profecia: 30, igreja: 29, adventista: 23, futuro: 9 });
  assert.deepStrictEqual(countBy(E, (e) => e.imp), { 1: 29, 2: 34, 3: 107 });
  assert.strictEqual(E.filter((e) => e.approx).length, 52);
  assert.strictEqual(E.filter((e) => e.date).length, 16);
  assert.deepStrictEqual(countBy(E, (e) => e.zone || 'year'), { past: 4, year: 157, future: 9 });
  const years = E.filter((e) => !e.zone).map((e) => e.y);
  assert.deepStrictEqual([Math.min(...years), Math.max(...years)], [-4114, 2023]);
  // Zone events are eternal or final; everything in the eternity before creation is "eternidade".
  for (const e of E.filter((x) => x.zone)) assert.strictEqual(e.cat, e.zone === 'past' ? 'eternidade' : 'futuro', e.id);
});

test('years, zones, order and approximation are consistent', () => {
  for (const e of H.events) {
    if (e.zone) {
      assert.ok(['past', 'future'].includes(e.zone), e.id);
      assert.ok(!('y' in e) && !('approx' in e) && !('date' in e), `${e.id}: a zone event has no year`);
    } else {
      assert.ok(Number.isInteger(e.y) && e.y !== 0, `${e.id}: a historical year, never 0`);
      assert.ok(!('ord' in e), `${e.id}: ord belongs to zone events`);
      if ('approx' in e) assert.strictEqual(e.approx, true, e.id);
      if (e.date) {
        assert.ok(!e.approx, `${e.id}: an exact date is not approximate`);
        assert.ok(e.date.endsWith(` de ${e.y}`), `${e.id}: the date "${e.date}" is in ${e.y}`);
      }
    }
    assert.ok(H.categories[e.cat], `${e.id}: category ${e.cat}`);
    assert.ok([1, 2, 3].includes(e.imp), `${e.id}: imp ${e.imp}`);
  }
  for (const zone of ['past', 'future']) {
    const ords = H.events.filter((e) => e.zone === zone).map((e) => e.ord).sort((a, b) => a - b);
    assert.deepStrictEqual(ords, ords.map((_, i) => i + 1), `${zone}: ord 1, 2, 3, …`);
  }
  assert.strictEqual(ev('ev-1844').date, '22 de outubro de 1844');
  assert.strictEqual(ev('ev-1798').date, 'fevereiro de 1798');
});

test('the events the flows use carry their fixed titles, categories and importance', () => {
  const rows = [
    ['ev-deus-eterno', 'Deus eterno', 'eternidade', 1], ['ev-rebeliao-lucifer', 'Rebelião de Lúcifer', 'eternidade', 1],
    ['ev-criacao', 'Criação e sábado', 'biblia', 1], ['ev-queda', 'Queda e promessa (Gn 3:15)', 'biblia', 1],
    ['ev-noe-prega', 'Noé começa a pregar', 'biblia', 3], ['ev-diluvio', 'Dilúvio', 'biblia', 1],
    ['ev-abraao', 'Chamado de Abraão', 'biblia', 1], ['ev-jaco-egito', 'Jacó desce ao Egito', 'biblia', 2],
    ['ev-exodo', 'Êxodo e Páscoa', 'biblia', 1], ['ev-sinai', 'Lei no Sinai e santuário', 'biblia', 1],
    ['ev-canaa', 'Entrada em Canaã', 'biblia', 2], ['ev-cativeiro-daniel', 'Daniel levado a Babilônia', 'biblia', 1],
    ['ev-decreto-artaxerxes', 'Decreto de Artaxerxes', 'profecia', 1], ['ev-nascimento', 'Nascimento de Jesus', 'biblia', 1],
    ['ev-batismo', 'Batismo de Jesus', 'profecia', 1], ['ev-crucifixao', 'Crucifixão', 'profecia', 1],
    ['ev-ressurreicao', 'Ressurreição e ascensão', 'biblia', 1], ['ev-pentecostes', 'Pentecostes', 'biblia', 2],
    ['ev-estevao', 'Apedrejamento de Estêvão', 'profecia', 1], ['ev-508', 'Clóvis e o poder religioso-civil', 'profecia', 3],
    ['ev-538', 'Ostrogodos deixam Roma', 'profecia', 1], ['ev-osman', 'Osman ataca Bizâncio', 'profecia', 3],
    ['ev-1449', 'Bizâncio sob tutela otomana', 'profecia', 3], ['ev-lutero', 'As 95 teses de Lutero', 'igreja', 1],
    ['ev-1798', 'Papa levado prisioneiro', 'profecia', 1], ['ev-1840', 'Fim da sexta trombeta', 'adventista', 3],
    ['ev-1844', 'Purificação do santuário', 'profecia', 1], ['ev-alto-clamor', 'Alto clamor', 'futuro', 1],
    ['ev-marca-besta', 'Decreto dominical e marca da besta', 'futuro', 1], ['ev-fim-graca', 'Fim do tempo de graça', 'futuro', 1],
    ['ev-pragas', 'Sete últimas pragas', 'futuro', 2], ['ev-angustia', 'Tempo de angústia e libertação', 'futuro', 2],
    ['ev-segunda-vinda', 'Segunda vinda de Cristo', 'futuro', 1], ['ev-terceira-vinda', 'Nova Jerusalém desce', 'futuro', 2],
    ['ev-juizo-final', 'Juízo final e fim do pecado', 'futuro', 1], ['ev-nova-terra', 'Novos céus e nova Terra', 'futuro', 1],
  ];
  for (const [id, t, cat, imp] of rows) assert.deepStrictEqual([ev(id).t, ev(id).cat, ev(id).imp], [t, cat, imp], id);
});

test('the eras are the 18 contiguous periods of the top band', () => {
  const rows = [
    ['era-eternidade', 'Eternidade passada', 'Eternidade', 'start', -4114, '#efe0b8'],
    ['era-antediluviano', 'Mundo antediluviano', 'Antediluviano', -4114, -2458, '#e9d6b2'],
    ['era-patriarcas', 'Patriarcas', undefined, -2458, -1876, '#e3cfa6'],
    ['era-egito', 'Israel no Egito', 'Egito', -1876, -1446, '#dcc79c'],
    ['era-deserto-juizes', 'Êxodo, deserto e juízes', 'Êxodo e juízes', -1446, -1050, '#e6d3a8'],
    ['era-reino-unido', 'Reino unido', 'Reino', -1050, -931, '#d9c59a'],
    ['era-reino-dividido', 'Reino dividido', undefined, -931, -605, '#e4d0a4'],
    ['era-cativeiro', 'Cativeiro babilônico', 'Cativeiro', -605, -538, '#d6c094'],
    ['era-restauracao', 'Restauração', undefined, -538, -400, '#e2cea2'],
    ['era-intertestamentario', 'Período intertestamentário', 'Intertestamento', -400, -4, '#ddc89b'],
    ['era-cristo', 'Vida de Cristo', 'Cristo', -4, 31, '#f0d9a0'],
    ['era-apostolica', 'Igreja apostólica', 'Apóstolos', 31, 100, '#cfdde6'],
    ['era-igreja-primitiva', 'Perseguição e apostasia', 'Apostasia', 100, 538, '#c3d4df'],
    ['era-supremacia', 'Supremacia papal (1260 anos)', 'Supremacia papal', 538, 1798, '#d3cbe0'],
    ['era-tempo-fim', 'Tempo do fim', undefined, 1798, 'now', '#cfe1d3'],
    ['era-eventos-finais', 'Eventos finais', 'Fim', 'now', 'f:6', '#efcfc6'],
    ['era-milenio', 'Milênio', undefined, 'f:6', 'f:7', '#e6c3c9'],
    ['era-nova-terra', 'Nova Terra — eternidade', 'Nova Terra', 'f:7', 'end', '#efe0b8'],
  ];
  assert.deepStrictEqual(H.eras.map((e) => [e.id, e.t, e.s, e.y0, e.y1, e.c]), rows);
  H.eras.slice(1).forEach((e, i) => assert.strictEqual(e.y0, H.eras[i].y1, `${H.eras[i].id} → ${e.id}`));
});

test('the empires and churches carry their bands, symbols and references', () => {
  assert.deepStrictEqual(H.empires.map((e) => [e.id, e.t, e.s, e.y0, e.y1, e.c, e.sym, !!e.ctx]), [
    ['imp-assiria', 'Assíria', undefined, -911, -609, '#e8e0d0', undefined, true],
    ['imp-babilonia', 'Babilônia', undefined, -605, -539, '#e9c46a', 'Cabeça de ouro · Leão com asas', false],
    ['imp-medopersia', 'Medo-Pérsia', undefined, -539, -331, '#c9ccd3', 'Peito de prata · Urso · Carneiro', false],
    ['imp-grecia', 'Grécia', undefined, -331, -168, '#d6a77a', 'Ventre de bronze · Leopardo · Bode', false],
    ['imp-roma', 'Roma', undefined, -168, 476, '#a9a9ad', 'Pernas de ferro · Animal terrível', false],
    ['imp-divididos', 'Reinos divididos da Europa', 'Reinos divididos', 476, 'now', '#bfb8a8', 'Pés de ferro e barro · Dez chifres', false],
    ['imp-reino-deus', 'Reino de Deus', 'Reino eterno', 'f:6', 'end', '#f2d27a', 'A pedra que enche a Terra', false],
  ]);
  assert.deepStrictEqual(H.churches.map((c) => [c.id, c.t, c.y0, c.y1, c.c, c.refs]), [
    ['ig-efeso', 'Éfeso', 31, 100, '#d7e4ec', ['Ap 2:1-7']],
    ['ig-esmirna', 'Esmirna', 100, 313, '#cadbe6', ['Ap 2:8-11']],
    ['ig-pergamo', 'Pérgamo', 313, 538, '#d7e4ec', ['Ap 2:12-17']],
    ['ig-tiatira', 'Tiatira', 538, 1517, '#cadbe6', ['Ap 2:18-29']],
    ['ig-sardes', 'Sardes', 1517, 1798, '#d7e4ec', ['Ap 3:1-6']],
    ['ig-filadelfia', 'Filadélfia', 1798, 1844, '#cadbe6', ['Ap 3:7-13']],
    ['ig-laodiceia', 'Laodiceia', 1844, 'f:6', '#d7e4ec', ['Ap 3:14-22']],
  ]);
  H.churches.slice(1).forEach((c, i) => assert.strictEqual(c.y0, H.churches[i].y1, c.id));
});

test('the prophecies carry their bands, milestones, citations and links', () => {
  const rows = [
    ['p-120', '120 anos de graça', '120 anos', -2578, -2458, '#9c7bb0', ['ev-noe-prega', 'ev-diluvio']],
    ['p-430', '430 anos de peregrinação', '430 anos', -1876, -1446, '#9c7bb0', ['ev-jaco-egito', 'ev-exodo']],
    ['p-70anos', '70 anos de cativeiro', '70 anos', -605, -536, '#9c7bb0', ['ev-cativeiro-daniel', 'ev-decreto-ciro']],
    ['p-70sem', '70 semanas (490 anos)', '70 semanas', -457, 34, '#7a3b8f', ['ev-decreto-artaxerxes', 'ev-batismo', 'ev-crucifixao', 'ev-estevao']],
    ['p-2300', '2300 tardes e manhãs', '2300 anos', -457, 1844, '#5b2a6e', ['ev-decreto-artaxerxes', 'ev-1844']],
    ['p-1260', '1260 dias (42 meses)', '1260 anos', 538, 1798, '#7a3b8f', ['ev-538', 'ev-1798']],
    ['p-1290', '1290 dias', undefined, 508, 1798, '#9c7bb0', ['ev-508', 'ev-1798']],
    ['p-1335', '1335 dias', undefined, 508, 1843, '#9c7bb0', ['ev-508', 'ev-miller-prega']],
    ['p-40anos', '40 anos no deserto', '40 anos', -1446, -1406, '#9c7bb0', ['ev-exodo', 'ev-espias', 'ev-canaa']],
    ['p-seca', '3 anos e meio de seca', 'Seca de Elias', -863, -860, '#9c7bb0', ['ev-elias']],
    ['p-meia-semana', 'Meia semana (3½ anos)', '3½ anos', 27, 31, '#7a3b8f', ['ev-batismo', 'ev-crucifixao', 'p-70sem']],
    ['p-5trombeta', 'Quinta trombeta: 5 meses', '150 anos', 1299, 1449, '#9c7bb0', ['ev-osman', 'ev-1449']],
    ['p-6trombeta', 'Sexta trombeta: hora, dia, mês e ano', '391 anos', 1449, 1840, '#9c7bb0', ['ev-1449', 'ev-1840']],
    ['p-3dias', '3 dias e meio', '3½ dias', 1793, 1797, '#9c7bb0', ['ev-revolucao', 'ev-1797']],
    ['p-10dias', 'Dez dias de tribulação', '10 dias', 303, 313, '#9c7bb0', ['ev-diocleciano', 'ev-milao', 'ig-esmirna']],
    ['p-milenio', '1000 anos', undefined, 'f:6', 'f:7', '#b8432f', ['ev-segunda-vinda', 'ev-terceira-vinda']],
  ];
  assert.deepStrictEqual(H.prophecies.map((p) => [p.id, p.t, p.s, p.y0, p.y1, p.c, p.rel]), rows);
  assert.deepStrictEqual(H.prophecies.filter((p) => p.approx).map((p) => p.id), ['p-seca']);
  assert.deepStrictEqual(H.prophecies.filter((p) => p.cit).map((p) => p.id),
    ['p-2300', 'p-1260', 'p-6trombeta', 'p-3dias', 'p-milenio']);
  assert.deepStrictEqual(H.prophecies.filter((p) => p.marks).map((p) => [p.id, p.marks.map((m) => [m.y, m.t])]), [
    ['p-70sem', [[-408, '7 semanas (49 anos): Jerusalém restaurada'], [27, '69 semanas: batismo do Messias'],
      [31, 'Meio da semana: crucifixão'], [34, 'Fim: evangelho aos gentios']]],
    ['p-2300', [[34, 'Fim dos 490 anos “cortados”'], [1844, 'Purificação do santuário']]],
  ]);
  for (const p of H.prophecies) {
    assert.ok(typeof p.calc === 'string' && p.calc.length > 20, `${p.id}: calc`);
    for (const m of p.marks || []) assert.ok(m.y >= p.y0 && m.y <= p.y1, `${p.id}: milestone ${m.y} inside its band`);
  }
});

test('the symbols are grouped and the fixed meanings and keys stand', () => {
  assert.deepStrictEqual(countBy(H.symbols, (s) => s.g), { chaves: 10, daniel: 17, apocalipse: 16 });
  const rows = [
    ['sy-dia-ano', 'chaves', 'Dia profético', 'Um ano literal', 'Nm 14:34; Ez 4:6'],
    ['sy-tempo', 'chaves', 'Tempo, tempos e metade', '3½ anos proféticos = 1260 anos', 'Ap 12:6, 14'],
    ['sy-ouro', 'daniel', 'Cabeça de ouro', 'Babilônia', 'Dn 2:38'],
    ['sy-leao', 'daniel', 'Leão com asas de águia', 'Babilônia', 'Dn 7:4, 17'],
    ['sy-prata', 'daniel', 'Peito e braços de prata', 'Medo-Pérsia', 'Dn 2:39'],
    ['sy-urso', 'daniel', 'Urso com três costelas', 'Medo-Pérsia', 'Dn 7:5'],
    ['sy-carneiro', 'daniel', 'Carneiro de dois chifres', 'Medo-Pérsia', 'Dn 8:20'],
    ['sy-bronze', 'daniel', 'Ventre de bronze', 'Grécia', 'Dn 2:39'],
    ['sy-leopardo', 'daniel', 'Leopardo de quatro cabeças', 'Grécia', 'Dn 7:6'],
    ['sy-bode', 'daniel', 'Bode com um chifre notável', 'Grécia; o chifre é Alexandre', 'Dn 8:21-22'],
    ['sy-ferro', 'daniel', 'Pernas de ferro', 'Roma', 'Dn 2:40'],
    ['sy-terrivel', 'daniel', 'Animal terrível e espantoso', 'Roma', 'Dn 7:7, 23'],
    ['sy-ferro-barro', 'daniel', 'Pés de ferro e barro', 'Os reinos divididos da Europa', 'Dn 2:41-43'],
    ['sy-dez-chifres', 'daniel', 'Dez chifres', 'Os reinos em que Roma se dividiu', 'Dn 7:24'],
    ['sy-chifre-pequeno', 'daniel', 'Chifre pequeno', 'Poder religioso-político que sucede Roma', 'Dn 7:8, 24-25'],
    ['sy-pedra', 'daniel', 'Pedra cortada sem auxílio de mãos', 'O Reino eterno de Deus', 'Dn 2:44-45'],
    ['sy-santuario', 'daniel', 'Santuário purificado', 'O juízo investigativo no santuário celestial', 'Dn 8:14; Hb 8:1-2'],
    ['sy-tres-anjos', 'apocalipse', 'Três anjos', 'A última mensagem de Deus ao mundo', 'Ap 14:6-12'],
    ['sy-besta-terra', 'apocalipse', 'Besta que sobe da terra', 'Os Estados Unidos', 'Ap 13:11-17'],
    ['sy-marca', 'apocalipse', 'Marca da besta', 'Lealdade a um poder humano contra a lei de Deus', 'Ap 13:16-17; 14:9-11'],
    ['sy-selo', 'apocalipse', 'Selo de Deus', 'Lealdade ao Criador, ligada ao sábado', 'Ap 7:2-3; Ez 20:12, 20'],
    ['sy-nova-jerusalem', 'apocalipse', 'Nova Jerusalém', 'O lar eterno dos remidos', 'Ap 21:2-3, 10'],
  ];
  for (const [id, g, t, m, key] of rows) {
    const s = byId.get(id);
    assert.deepStrictEqual([s.g, s.t, s.m, s.key], [g, t, m, key], id);
  }
  const ids = (g) => H.symbols.filter((s) => s.g === g).map((s) => s.id);
  assert.deepStrictEqual(ids('chaves'), ['sy-dia-ano', 'sy-tempo', 'sy-animal', 'sy-chifre', 'sy-cabeca', 'sy-aguas',
    'sy-ventos', 'sy-mulher', 'sy-fronte-mao', 'sy-vestes']);
  assert.deepStrictEqual(ids('daniel'), ['sy-estatua', 'sy-ouro', 'sy-prata', 'sy-bronze', 'sy-ferro', 'sy-ferro-barro',
    'sy-pedra', 'sy-leao', 'sy-urso', 'sy-leopardo', 'sy-terrivel', 'sy-dez-chifres', 'sy-chifre-pequeno', 'sy-anciao',
    'sy-carneiro', 'sy-bode', 'sy-santuario']);
  assert.deepStrictEqual(ids('apocalipse'), ['sy-candeeiros', 'sy-estrelas', 'sy-cordeiro', 'sy-mulher-sol', 'sy-dragao',
    'sy-deserto', 'sy-besta-mar', 'sy-besta-terra', 'sy-marca', 'sy-selo', 'sy-tres-anjos', 'sy-babilonia',
    'sy-meretriz', 'sy-testemunhas', 'sy-livrinho', 'sy-nova-jerusalem']);
  for (const s of H.symbols) assert.ok(s.m && s.key, `${s.id}: meaning and key`);
});

test('band limits are years or the named limits, and every "f:N" names a future event', () => {
  const futureOrds = new Set(H.events.filter((e) => e.zone === 'future').map((e) => e.ord));
  for (const list of ['eras', 'empires', 'churches', 'prophecies']) {
    for (const x of H[list]) {
      for (const b of [x.y0, x.y1]) {
        if (typeof b === 'number') { assert.ok(Number.isInteger(b) && b !== 0, `${x.id}: ${b}`); continue; }
        const f = /^f:(\d+)$/.exec(b);
        if (f) assert.ok(futureOrds.has(Number(f[1])), `${x.id}: ${b}`);
        else assert.ok(['now', 'start', 'end'].includes(b), `${x.id}: ${b}`);
      }
      if (typeof x.y0 === 'number' && typeof x.y1 === 'number') assert.ok(x.y0 < x.y1, `${x.id}: band in order`);
    }
  }
});

test('every item has its text, and every link resolves to another item', () => {
  for (const x of all) {
    assert.ok(typeof x.t === 'string' && x.t.trim(), `${x.id}: title`);
    assert.ok(typeof x.d === 'string' && /[.!?…)"”]$/.test(x.d.trim()) && x.d.length > 40, `${x.id}: description`);
    assert.doesNotMatch(x.d, /\bTODO\b|FIXME|\blorem\b|\bipsum\b/, x.id);
    assert.ok(Array.isArray(x.refs) && x.refs.length > 0, `${x.id}: references`);
    for (const c of x.cit || []) assert.match(c, /^[A-ZÀ-Ú][^,]+, cap\. \d+(–\d+)?$/, `${x.id}: citation "${c}"`);
    for (const r of x.rel || []) {
      assert.ok(byId.has(r), `${x.id}: rel ${r} resolves`);
      assert.notStrictEqual(r, x.id, `${x.id}: related to itself`);
    }
    assert.strictEqual(new Set(x.rel || []).size, (x.rel || []).length, `${x.id}: repeated rel`);
  }
});

test('the content base is data only', () => {
  const seen = new Set();
  (function walk(v, at) {
    assert.notStrictEqual(typeof v, 'function', `function at ${at}`);
    if (v && typeof v === 'object' && !seen.has(v)) {
      seen.add(v);
      for (const [k, c] of Object.entries(v)) walk(c, `${at}.${k}`);
    }
  })(RAW, 'HR_DATA');
  assert.deepStrictEqual(Object.keys(ctx).filter((k) => !['console', 'window', 'self', 'globalThis'].includes(k)), ['HR_DATA']);
});

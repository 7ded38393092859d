'use strict';
// The one list of the site's pictures: every file with its size, the scene that draws it and the
// records of the illustration tables that show it. The tables in www/js/imagens*.js and the build
// step both read this list.
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const ROOT = path.resolve(__dirname, '..', '..');
// The credit under every picture; the caption leaves out the licence label it already opens with.
const BY = 'Ilustração do Alvorim';
const LIC = 'Ilustração';

function loadData(files) {
  const ctx = { console };
  ctx.window = ctx;
  vm.createContext(ctx);
  for (const f of files) {
    const code = fs.readFileSync(path.join(ROOT, 'www', 'js', f), 'utf8');
    vm.runInContext(code + '\n;for (const k of ["GEN","DANAP","FLOWS","HR_DATA"]) try { this[k] = eval(k); } catch (e) {}', ctx, { filename: f });
  }
  return ctx;
}

// Diagram keys: the file each one shows (shared scenes share a file), its caption and the focus of
// its crop where the subject stands off the middle. Keys whose caption is null take the node's own
// title.
const DIAGRAM = [
  ['ev-queda', 'dg/queda'], ['ev-diluvio', 'dg/diluvio'], ['ev-abraao', 'dg/abraao'], ['ev-sinai', 'dg/sinai'],
  ['ev-cativeiro-daniel', 'dg/cativeiro-daniel', null, '50% 75%'], ['ev-nascimento', 'dg/nascimento'], ['ev-batismo', 'dg/batismo'],
  ['ev-crucifixao', 'dg/crucifixao'], ['ev-ressurreicao', 'dg/ressurreicao'], ['ev-estevao', 'dg/estevao'],
  ['ev-lutero', 'dg/lutero'], ['ev-juizo-final', 'dg/juizo-final'], ['ev-criacao', 'dg/criacao'], ['ev-exodo', 'dg/exodo'],
  ['ev-pentecostes', 'dg/pentecostes'], ['ev-rebeliao-lucifer', 'dg/rebeliao-lucifer'], ['ev-deus-eterno', 'dg/deus-eterno'],
  ['ev-1844', 'dg/purificacao', 'Cristo entra no lugar santíssimo do santuário celestial'], ['sy-santuario', 'dg/santuario-purificado', 'O santuário celestial purificado: a lei e o propiciatório'],
  ['ev-decreto-artaxerxes', 'dg/decreto-artaxerxes'], ['o-408', 'dg/templo', 'O templo reconstruído em Jerusalém'],
  ['c-7sem', 'dg/templo', 'O templo reconstruído em Jerusalém'], ['o-536', 'dg/536'], ['p-70anos', 'dg/70anos'],
  ['ev-noe-prega', 'dg/noe-prega'], ['p-120', 'dg/120', null, '50% 70%'], ['p-430', 'dg/430', null, '50% 72%'], ['ev-jaco-egito', 'dg/jaco-egito', null, '50% 72%'],
  ['p-40anos', 'dg/40anos'], ['ev-canaa', 'dg/canaa'], ['ev-538', 'dg/538'], ['ev-1798', 'dg/1798'], ['p-1290', 'dg/1290'],
  ['ev-508', 'dg/508'], ['ev-osman', 'dg/osman'], ['ev-1449', 'dg/1449'], ['ev-1840', 'dg/1840'], ['o-1843', 'dg/1843'],
  ['p-1335', 'dg/1335'], ['p-5trombeta', 'dg/5trombeta'], ['p-6trombeta', 'dg/6trombeta'], ['sy-besta-terra', 'dg/besta-terra'],
  ['ev-marca-besta', 'dg/marca-besta'], ['sy-marca', 'dg/marca'], ['sy-selo', 'dg/selo'], ['p-1260', 'dg/1260'],
  ['sy-tempo', 'dg/tempo'], ['p-milenio', 'dg/milenio'], ['ev-fim-graca', 'dg/fim-graca'], ['ev-pragas', 'dg/pragas'],
  ['ev-angustia', 'dg/angustia', null, '50% 80%'], ['ev-segunda-vinda', 'dg/segunda-vinda'], ['imp-babilonia', 'dg/reino-babilonia'],
  ['imp-medopersia', 'dg/reino-medopersia'], ['imp-grecia', 'dg/reino-grecia'], ['imp-roma', 'dg/reino-roma'],
  ['imp-divididos', 'dg/reino-divididos'], ['sy-leao', 'imp/leao'], ['sy-urso', 'imp/urso'], ['sy-leopardo', 'imp/leopardo'],
  ['sy-terrivel', 'imp/terrivel'], ['sy-dez-chifres', 'imp/terrivel', 'O quarto animal e os dez chifres'],
  ['sy-chifre-pequeno', 'pro/chifres', 'O chifre pequeno com olhos e boca'], ['sy-carneiro', 'dg/carneiro'], ['sy-bode', 'dg/bode'],
  ['p-2300', 'dg/2300'], ['ev-alto-clamor', 'dg/alto-clamor'], ['sy-tres-anjos', 'dg/tres-anjos'], ['c-69sem', 'dg/69sem'],
  ['c-meia', 'dg/meia'], ['ev-nova-terra', 'dg/nova-jerusalem', 'A Nova Jerusalém desce do céu'],
  ['ev-terceira-vinda', 'dg/nova-jerusalem', 'A Nova Jerusalém desce do céu'], ['sy-nova-jerusalem', 'dg/nova-jerusalem', 'A Nova Jerusalém desce do céu'],
  // The statue's parts share one picture; each card's crop centres on its own part.
  ...[['sy-ouro', '54% 10%'], ['sy-prata', '54% 26%'], ['sy-bronze', '54% 45%'], ['sy-ferro', '54% 66%'], ['sy-ferro-barro', '54% 84%'],
    ['sy-pedra', '72% 82%'], ['imp-reino-deus', '72% 82%']].map(([k, pos]) => [k, 'dg/estatua', 'A estátua do sonho de Nabucodonosor', pos]),
  ['sy-dia-ano', 'dg/dia-ano'], ['p-70sem', 'dg/70sem'],
];
// Nodes drawn for the site in place of the public-domain works the diagram once credited.
const ONCE_ENGRAVINGS = new Set(['ev-abraao', 'ev-cativeiro-daniel', 'ev-nascimento', 'ev-nova-terra', 'ev-juizo-final', 'ev-1844',
  'sy-santuario', 'o-408', 'c-7sem', 'ev-angustia', 'ev-terceira-vinda', 'sy-nova-jerusalem']);

// Captions of the prophecy pictures, by link id.
const PRO_T = {
  'livro-selado': 'O livro selado e o anjo com o livrinho aberto', revela: 'Daniel recebe a revelação',
  juramento: 'O anjo jura sobre as águas', animais: 'Os quatro animais sobem do mar', chifres: 'O chifre pequeno entre os dez chifres',
  cabecas: 'A besta de sete cabeças sobe do mar', boca: 'A boca que fala grandes coisas', guerra: 'A guerra contra os santos',
  estrelas: 'Estrelas lançadas por terra', fogo: 'A besta lançada no fogo', 'tempo-tempos': 'A mulher guardada no deserto',
  ferida: 'A ferida mortal', trono: 'O trono e os livros abertos', santuario: 'O sumo sacerdote diante da arca',
  medir: 'O templo medido com a cana', cordeiro: 'O Cordeiro diante do trono', linho: 'O homem vestido de linho junto ao rio',
  nuvens: 'O Filho do homem sobre as nuvens', miguel: 'Miguel, o grande príncipe, se levanta', pedra: 'A pedra cortada sem mãos',
  santos: 'O reino dado aos santos', 'dez-dias': 'Legumes e água por dez dias', imagem: 'A imagem de ouro no campo de Dura',
  decreto: 'Daniel ora diante da janela aberta', babilonia: 'Babilônia, a grande, com o cálice de ouro', eufrates: 'O Eufrates seca para os reis do oriente',
  angustia: 'O povo de Deus ora no tempo de angústia', ressurreicao: 'Os mortos ressuscitam', armagedom: 'O cavaleiro do céu sobre os montes',
};
const PRO_SCENE = { angustia: 'p-angustia', ressurreicao: 'p-ressurreicao' };

// Pictures named by fixed paths of the sanctuary, empires and welcome pages.
const FIXED = [
  ['imp/estatua', 'estatua-pintura', 960, 1440], ['imp/leao', 'leao'], ['imp/urso', 'urso'], ['imp/leopardo', 'leopardo'],
  ['imp/terrivel', 'terrivel'], ['imp/escarlate', 'escarlate'], ['dg/mulher-dragao', 'mulher-dragao'],
  ['imp/planta', 'planta'], ['imp/vista-iso', 'vista-iso', 1440, 960], ['imp/vista-frente', 'vista-frente', 1440, 960],
  ['imp/vista-dentro', 'vista-dentro', 1440, 960], ['imp/sacerdote', 'sacerdote', 960, 1440], ['imp/santuario', 'santuario-capa'],
  ['imp/servico-diario', 'servico-diario'], ['imp/servico-anual', 'servico-anual'],
  ...['altar', 'pia', 'mesa', 'candelabro', 'incenso', 'arca', 'veu', 'porta', 'tenda', 'patio'].map((o) => [`imp/obj-${o}`, `obj-${o}`, 720, 480]),
  ['capa', 'capa', 1200, 800],
];

function titleOf(data, id) {
  const H = data.HR_DATA;
  for (const list of ['events', 'prophecies', 'symbols', 'empires']) {
    const n = (H[list] || []).find((x) => x.id === id);
    if (n) return n.t;
  }
  for (const fl of data.FLOWS) {
    const n = (fl.nodes || []).find((x) => x.id === id);
    if (n && n.t) return n.t;
  }
  return null;
}

// Attributes of a line person that vary the portrait scheme.
function personLook(p, era) {
  const king = era === 'reis' && /^Rei/.test(p.s || '') || p.id === 'davi';
  const old = (p.d - p.b) > 600 || ['abraao', 'isaque', 'jaco', 'jesse', 'eli'].includes(p.id);
  return { id: p.id, era, king, old, young: false, light: p.id === 'jesus' || p.id === 'enoque' };
}

function build() {
  const data = loadData(['base.js', 'flows.js', 'genealogia-data.js', 'profecias-data.js']);
  const files = new Map(); // rel path (no extension) -> { scene, w, h, th, person }
  const add = (rel, scene, w = 960, h = 640, extra = {}) => {
    if (!files.has(rel)) files.set(rel, { rel, scene, w, h, ...extra });
    return files.get(rel);
  };
  for (const [rel, scene, w, h] of FIXED) add(rel, scene, w, h);
  const tables = { dg: {}, gen: {}, pro: {} };
  for (const [key, rel, t, pos] of DIAGRAM) {
    const scene = rel === 'dg/estatua' ? 'estatua' : rel === 'pro/chifres' ? 'chifres' : rel.split('/')[1];
    add(rel, scene);
    if (rel === 'pro/chifres') files.get(rel).th = [480, 210];
    tables.dg[key] = { src: `img/${rel}.jpg`, t: t || titleOf(data, key), by: BY, lic: LIC, pos: pos || (ONCE_ENGRAVINGS.has(key) ? '50% 40%' : '50% 45%') };
  }
  // Genealogy: line persons are the ones of the eras.
  const era = {};
  for (const e of data.GEN.ERAS) {
    const ids = e.ids || [].concat(...Object.values(e.split || {}));
    for (const id of ids) era[id] = e.id;
  }
  const people = Object.values(data.GEN.P).filter((p) => era[p.id]);
  people.forEach((p) => {
    add(`gen/${p.id}`, 'retrato', 960, 640, { th: [144, 144], pos: [50, 35], person: personLook(p, era[p.id]) });
    tables.gen[`gen-${p.id}`] = { src: `img/gen/${p.id}.jpg`, th: `img/gen/mini/${p.id}.jpg`, t: p.s ? `${p.n}, ${lower(p.s)}` : p.n, by: BY, lic: LIC, pos: '50% 35%' };
  });
  for (const l of data.DANAP.LIG) {
    add(`pro/${l.id}`, PRO_SCENE[l.id] || l.id, 960, 640, { th: [480, 210], pos: [50, 40] });
    files.get(`pro/${l.id}`).th = [480, 210];
    files.get(`pro/${l.id}`).pos = [50, 40];
    tables.pro[`pro-${l.id}`] = { src: `img/pro/${l.id}.jpg`, th: `img/pro/mini/${l.id}.jpg`, t: PRO_T[l.id] || l.t, by: BY, lic: LIC, pos: '50% 40%' };
  }
  return { files: [...files.values()], tables, lineCount: people.length, linkCount: data.DANAP.LIG.length };
}

// "O filho da promessa" -> "o filho da promessa", keeping names and "Rei · 970 a.C." as they are.
function lower(s) {
  const reign = /^Rei · ([^·]+)/.exec(s);
  if (reign) return `rei (${reign[1].trim()})`;
  return /^(O|A|Os|As|Dado|Pai|Filho|Andou|Chamado|Príncipe|Avô|Marido|Nascido|Governador|Antepassado|Rei)(?=\s)/.test(s) ? s[0].toLowerCase() + s.slice(1) : s;
}

module.exports = { build, BY, LIC, ROOT, DIAGRAM };

'use strict';
// Portraits of the people of the genealogy: one bust drawn in a 960 × 640 frame, told apart by
// age (hair, beard, lines of the face), dress, headwear, the setting of the person's era and, for
// the people the text tells most about, an attribute of their story (Adam in the garden, Noah with
// the ark and the dove, Abraham under the stars, David with the harp, …). The face and headwear
// sit inside the square the genealogy's avatars crop, so the avatars differ too.
const L = require('./lib');
const { beast } = require('./animais');
const { C, f, g, rect, circle, ellipse, poly, path, line } = L;
const W = 960, H = 640, X0 = 480;

const { tree } = L;

// Settings, by era or by person: the mood of the sky and what stands behind the bust.
const SETTINGS = {
  jardim: ['dia', () => tree(130, 600, 420, '#3f7a34', '#c0392b') + tree(840, 600, 380, '#4a8a3a', '#e0a030') + tree(250, 640, 220, '#356a2c') +
    path('M0 600 Q300 560 960 610 L960 640 L0 640Z', C.agua, { opacity: 0.7 }) + Array.from({ length: 9 }, (_, i) => circle(60 + i * 110, 590 + (i % 2) * 20, 9, i % 3 ? '#f4e0a0' : '#e07a9a')).join('')],
  antigos: ['dia', () => L.ground(W, H, 'dia', 560, 81) + tree(140, 560, 260, '#3f6a34') + tree(830, 560, 230, '#4a7a3a') + poly([660, 560, 760, 560, 710, 500], '#8a6a4a')],
  luz: ['aurora', () => L.rays(X0, 240, '#fff3c4', 24, 1300, 0.12) + circle(X0, 240, 260, '#fff3c4', { opacity: 0.12 }) + L.ground(W, H, 'aurora', 580, 82)],
  arca: ['mar', () => path('M0 300 Q480 180 960 300 L960 330 Q480 210 0 330Z', '#e8a0a0', { opacity: 0.25 }) + L.boat(770, 560, 330) + L.sea(W, H, 560, 'mar', 80)],
  arcoIris: ['dia', () => ['#c0392b', '#e08a2a', '#e0c040', '#4a9a4a', '#3a6ab0', '#6a4aa0'].map((c, i) => path(`M${40 + i * 14} 640 A${440 - i * 14} ${440 - i * 14} 0 0 1 ${920 - i * 14} 640`, 'none', { stroke: c, strokeWidth: 14, opacity: 0.5 })).join('') +
    L.mountain(780, 600, 360, 260, '#6a5a4a', '#efe8dc') + L.ground(W, H, 'dia', 600, 83)],
  babel: ['deserto', () => L.ground(W, H, 'deserto', 560, 84) + L.ziggurat(800, 560, 240, '#b08a52', '#8a6a3a') + path('M0 600 Q480 570 960 610', 'none', { stroke: C.agua, strokeWidth: 12, opacity: 0.6 })],
  estrelas: ['noite', () => Array.from({ length: 26 }, (_, i) => { const r = L.rng('estrelas-abraao'); for (let k = 0; k < i * 3; k++) r(); const x = r() * W, y = 20 + r() * 300, s = 3 + r() * 6; return path(`M${f(x)} ${f(y - s * 2)} L${f(x + s * 0.5)} ${f(y - s * 0.5)} L${f(x + s * 2)} ${f(y)} L${f(x + s * 0.5)} ${f(y + s * 0.5)} L${f(x)} ${f(y + s * 2)} L${f(x - s * 0.5)} ${f(y + s * 0.5)} L${f(x - s * 2)} ${f(y)} L${f(x - s * 0.5)} ${f(y - s * 0.5)}Z`, '#fff8e0'); }).join('') +
    L.ground(W, H, 'noite', 580, 85) + poly([640, 600, 900, 600, 770, 440], '#8a6a4a') + poly([770, 440, 790, 600, 750, 600], '#2a1a10')],
  poco: ['aurora', () => L.ground(W, H, 'deserto', 570, 86) + rect(700, 470, 180, 110, '#8c8478') + ellipse(790, 470, 90, 20, '#6a6052') + line(720, 470, 720, 360, C.madeira, 8) + line(860, 470, 860, 360, C.madeira, 8) + line(710, 364, 870, 364, C.madeira, 8) +
    g({ transform: 'translate(60 0)' }, beast(120, 600, 0.45, { kind: 'carneiro' }))],
  escada: ['noite', () => L.rays(780, 0, '#fff3c4', 10, 600, 0.12) + g(null, line(700, 640, 860, 0, '#e8d8a8', 8), line(780, 640, 940, 0, '#e8d8a8', 8),
    ...Array.from({ length: 12 }, (_, i) => line(700 + i * 13.3, 640 - i * 53, 780 + i * 13.3, 640 - i * 53, '#e8d8a8', 6))) + L.angel(820, 260, 110, {}) + L.ground(W, H, 'noite', 600, 87)],
  cetro: ['aurora', () => L.ground(W, H, 'deserto', 570, 88) + L.city(820, 560, 200, { wall: '#a8824a', tower: '#c09a5a' })],
  rebanho: ['aurora', () => L.ground(W, H, 'dia', 560, 89) + Array.from({ length: 6 }, (_, i) => g(null, ellipse(90 + i * 44, 590 - (i % 2) * 14, 26, 16, '#efe6d2'), circle(112 + i * 44, 580 - (i % 2) * 14, 8, '#5a4a3a'))).join('') + L.city(820, 540, 180)],
  cevada: ['deserto', () => L.ground(W, H, 'deserto', 540, 90) + Array.from({ length: 40 }, (_, i) => line(20 + i * 24, 640, 26 + i * 24, 520 + (i % 3) * 12, '#e0b860', 5)).join('') +
    Array.from({ length: 3 }, (_, i) => poly([760 + i * 70, 600, 800 + i * 70, 600, 780 + i * 70, 470], '#d9a840')).join('')],
  pastor: ['dia', () => L.ground(W, H, 'dia', 540, 91) + Array.from({ length: 7 }, (_, i) => g(null, ellipse(640 + i * 44, 580 - (i % 2) * 16, 26, 16, '#efe6d2'), circle(662 + i * 44, 570 - (i % 2) * 16, 8, '#5a4a3a'))).join('') + L.mountain(200, 560, 380, 180, '#6a8a4a')],
  // The throne room: columns and the throne's high back behind the king.
  palacio: ['templo', (o) => L.column(120, 100, 640, 46, '#a8946a', '#c9b08a') + L.column(840, 100, 640, 46, '#a8946a', '#c9b08a') + rect(0, 560, W, 80, '#3a2c1e') +
    path('M290 640 L290 170 Q480 60 670 170 L670 640Z', C.ouroEscuro) + path('M310 640 L310 184 Q480 84 650 184 L650 640Z', o.band)],
  // Solomon's house of the Lord.
  templo: ['aurora', () => L.ground(W, H, 'deserto', 560, 92) + L.houseOfGod(800, 560, 230) + L.city(140, 560, 220)],
  cidade: ['aurora', () => L.ground(W, H, 'deserto', 570, 93) + L.city(170, 560, 260) + L.city(800, 560, 240, { wall: '#9a8462', tower: '#b09a72' })],
  exilio: ['deserto', () => L.ground(W, H, 'deserto', 560, 94) + L.ziggurat(820, 560, 260) + L.city(150, 560, 240, { wall: C.azul, tower: '#5a78c0', gate: C.ouro })],
  reconstrucao: ['aurora', () => L.ground(W, H, 'deserto', 570, 95) + Array.from({ length: 4 }, (_, i) => rect(660 + i * 70, 500 - (i % 2) * 30, 60, 70 + (i % 2) * 30, '#c9b08a', { stroke: '#8a7452', strokeWidth: 3 })).join('') +
    line(690, 380, 690, 500, '#2a1a10', 3) + poly([682, 500, 698, 500, 690, 520], '#6a6a6a')],
  oficina: ['templo', () => rect(0, 0, W, H, '#3a2a1a', { opacity: 0.5 }) + rect(0, 560, W, 80, '#4a3420') + rect(640, 500, 300, 30, C.madeira) + rect(660, 530, 20, 110, C.madeiraEscura) + rect(900, 530, 20, 110, C.madeiraEscura) +
    g({ transform: 'rotate(-20 760 430)' }, rect(700, 420, 140, 26, '#a8b0b8'), ...Array.from({ length: 10 }, (_, i) => poly([700 + i * 14, 446, 714 + i * 14, 446, 707 + i * 14, 456], '#a8b0b8')), rect(840, 412, 50, 42, C.madeira, { rx: 8 }))],
  belem: ['noite', () => L.rays(800, 90, '#fff3c4', 10, 300, 0.18) + circle(800, 90, 12, '#fff8e0') + L.ground(W, H, 'noite', 580, 96) + L.city(820, 580, 200, { wall: '#5a4a3a', tower: '#6a5a48' })],
};
const ERA_SETTING = { ante: 'antigos', pos: 'babel', pat: 'pastor', jud: 'rebanho', reis: 'palacio', exil: 'exilio', ret: 'cidade', mes: 'belem' };

// What the text tells of each person, where it shows in a picture. age: 'jovem', 'adulto',
// 'idoso', 'ancião'; dress: 'pele', 'la', 'real', 'linho', 'persa', 'trabalho'; head: 'pano',
// 'turbante', 'faixa', 'coroa', 'chapeu', 'nada'; attr: an object held or shown by the person.
const PEOPLE = {
  adao: { setting: 'jardim', age: 'adulto', dress: 'pele', head: 'nada', hair: '#3a2414', beard: 'curta' },
  sete: { age: 'idoso', dress: 'pele', head: 'faixa' },
  enoque: { setting: 'luz', age: 'adulto', dress: 'linho', head: 'nada', hair: '#5a3a1a', light: true },
  metusalem: { age: 'anciao', dress: 'la', head: 'nada', beard: 'muito', attr: 'cajado' },
  lameque: { age: 'idoso', dress: 'la', head: 'faixa' },
  noe: { setting: 'arca', age: 'anciao', dress: 'la', head: 'pano', attr: 'pomba' },
  sem: { setting: 'arcoIris', age: 'idoso', dress: 'la', head: 'pano' },
  pelegue: { age: 'adulto', head: 'turbante' },
  tera: { age: 'idoso', head: 'turbante', dress: 'la' },
  abraao: { setting: 'estrelas', age: 'idoso', dress: 'la', head: 'pano', attr: 'cajado', beard: 'longa' },
  isaque: { setting: 'poco', age: 'adulto', dress: 'la', head: 'pano' },
  jaco: { setting: 'escada', age: 'adulto', dress: 'la', head: 'faixa', attr: 'cajado', hair: '#4a2a14' },
  juda: { setting: 'cetro', age: 'adulto', dress: 'la', head: 'turbante', attr: 'cetro' },
  boaz: { setting: 'cevada', age: 'idoso', dress: 'la', head: 'pano', attr: 'feixe' },
  obede: { setting: 'rebanho', age: 'jovem', head: 'faixa' },
  jesse: { setting: 'pastor', age: 'anciao', dress: 'la', head: 'pano', attr: 'cajado' },
  // Ruddy, of a good look (1 Sm 16:12); the harp he played before Saul.
  davi: { setting: 'pastor', age: 'jovem', dress: 'real', head: 'coroa', hair: '#8a3a1a', beard: 'curta', attr: 'harpa', king: true },
  salomao: { setting: 'templo', age: 'adulto', dress: 'real', head: 'coroa', attr: 'rolo', king: true },
  ezequias: { age: 'adulto', dress: 'real', head: 'coroa', king: true, attr: 'rolo' },
  josias: { age: 'jovem', dress: 'real', head: 'coroa', king: true, attr: 'rolo' },
  jeconias: { setting: 'exilio', age: 'jovem', dress: 'real', head: 'coroa', king: true, attr: 'corrente' },
  salatiel: { setting: 'exilio', age: 'adulto', dress: 'persa', head: 'chapeu' },
  zorobabel: { setting: 'reconstrucao', age: 'adulto', dress: 'persa', head: 'chapeu', attr: 'prumo' },
  jose: { setting: 'oficina', age: 'adulto', dress: 'trabalho', head: 'faixa', hair: '#3a2414' },
  jesus: { setting: 'luz', age: 'adulto', dress: 'linho', head: 'nada', hair: '#4a2e18', beard: 'curta', light: true, mantle: C.carmesim },
};

const SKINS = [C.pele, '#b87e5e', '#a86e4e', '#d09a7a', '#c08462'];
const ROBES = ['#7a4a2a', '#5a4a6a', '#4a5a6a', '#6a3a2a', '#8a6a3a', '#4a6a4a', '#6a5a3a', '#3f4f70', '#7a2a2a', '#2a5a5a'];
const CLOTHS = ['#d8cdb0', '#c9b89a', '#e2d8c0', '#b8a888', '#8a9ab0', '#6a7a5a', '#9a8aa8'];
const HAIR = { jovem: ['#2a1a0a', '#3a2414', '#4a2e18', '#1a1008', '#5a3414'], adulto: ['#2a1a0a', '#3a2414', '#4a2e18', '#1a1008', '#5a4030'], idoso: ['#8a847a', '#a8a298', '#9a9288'], anciao: ['#eeeae2', '#e2ded6'] };

// The look of one person: the table's entry over choices drawn from the person's id and era.
function lookOf(p) {
  const r = L.rng('retrato' + p.id);
  const pick = (list) => list[Math.floor(r() * list.length)];
  const own = PEOPLE[p.id] || {};
  const age = own.age || (p.old ? (p.era === 'ante' ? 'anciao' : 'idoso') : pick(['jovem', 'adulto', 'adulto', 'idoso']));
  const king = own.king != null ? own.king : p.king;
  const eraDress = { ante: ['pele', 'la'], pos: ['la'], pat: ['la'], jud: ['la', 'trabalho'], reis: ['la', 'trabalho'], exil: ['persa'], ret: ['la', 'trabalho'], mes: ['trabalho'] }[p.era] || ['la'];
  const look = {
    id: p.id, age, king, light: own.light || p.light,
    setting: own.setting || ERA_SETTING[p.era] || 'antigos',
    dress: own.dress || (king ? 'real' : pick(eraDress)),
    head: own.head || (king ? 'coroa' : pick(['pano', 'pano', 'turbante', 'faixa', 'nada'])),
    beard: own.beard || (age === 'jovem' ? pick(['nenhuma', 'curta']) : age === 'anciao' ? 'muito' : pick(['curta', 'redonda', 'longa', 'pontuda', 'redonda'])),
    skin: pick(SKINS), robe: king ? pick([C.purpura, '#5a2a6a', '#7a1a2a']) : pick(ROBES), cloth: pick(CLOTHS), band: pick(ROBES), stripe: pick(CLOTHS),
    attr: own.attr || null, mantle: own.mantle || null,
  };
  look.hair = own.hair && age !== 'idoso' && age !== 'anciao' ? own.hair : pick(HAIR[age]);
  look.bald = age === 'anciao' || (age === 'idoso' && r() > 0.5);
  return look;
}

// The shoulders and chest, in the person's dress.
function dress(o) {
  const x = X0, out = [];
  const body = `M${x - 260} 640 Q${x - 250} 430 ${x - 96} 404 L${x + 96} 404 Q${x + 250} 430 ${x + 260} 640Z`;
  if (o.dress === 'pele') {
    // A garment of skins over one shoulder, the other bare (Gn 3:21).
    out.push(path(body, o.skin), path(`M${x - 260} 640 Q${x - 250} 430 ${x - 96} 404 L${x + 30} 404 Q${x + 120} 470 ${x + 200} 640Z`, '#8a5a30'));
    for (let i = 0; i < 30; i++) { const r = L.rng('pelo' + o.id + i); const px = x - 220 + r() * 300, py = 450 + r() * 180; out.push(path(`M${f(px)} ${f(py)} q6 -14 14 -4`, 'none', { stroke: '#5a3418', strokeWidth: 4, strokeLinecap: 'round' })); }
    out.push(path(`M${x - 96} 404 L${x + 30} 404 L${x + 10} 430 L${x - 10} 410 L${x - 40} 432 L${x - 60} 410Z`, '#6a4020'));
  } else if (o.dress === 'real') {
    out.push(path(body, o.robe), path(`M${x - 150} 420 Q${x} 520 ${x + 150} 420 L${x + 130} 460 Q${x} 560 ${x - 130} 460Z`, C.ouro));
    for (let i = 0; i < 7; i++) out.push(circle(x - 96 + i * 32, 470 + Math.sin((i / 6) * Math.PI) * 40, 9, ['#b3262a', '#2f6fb0', '#3f8f5f'][i % 3]));
    out.push(path(`M${x + 260} 640 Q${x + 250} 430 ${x + 96} 404 L${x + 60} 404 L${x + 120} 640Z`, '#b3262a', { opacity: 0.85 }));
  } else if (o.dress === 'linho') {
    out.push(path(body, C.linho), path(`M${x - 60} 404 L${x} 470 L${x + 60} 404`, 'none', { stroke: '#c9bfa8', strokeWidth: 6 }));
    if (o.mantle) out.push(path(`M${x + 260} 640 Q${x + 250} 430 ${x + 96} 404 L${x + 40} 410 Q${x + 10} 530 ${x - 120} 640Z`, o.mantle));
  } else if (o.dress === 'persa') {
    out.push(path(body, o.robe), path(`M${x - 40} 404 L${x} 640 M${x + 40} 404 L${x} 640`, 'none', { stroke: C.ouro, strokeWidth: 8 }));
    for (let i = 0; i < 12; i++) out.push(circle(x - 200 + (i % 6) * 80, 520 + Math.floor(i / 6) * 60, 10, C.ouroClaro, { opacity: 0.55 }));
  } else if (o.dress === 'trabalho') {
    out.push(path(body, '#7a5a3a'), path(`M${x - 60} 404 L${x} 450 L${x + 60} 404`, 'none', { stroke: '#4a3420', strokeWidth: 8 }), line(x - 150, 430, x + 120, 640, '#4a3018', 16));
  } else {
    // A wool robe with broad stripes and a mantle over one shoulder.
    out.push(path(body, o.robe));
    for (const dx of [-150, -90, 90, 150]) out.push(line(x + dx, 420, x + dx * 1.3, 640, o.stripe, 16, { strokeLinecap: 'butt', opacity: 0.7 }));
    out.push(path(`M${x - 260} 640 Q${x - 250} 430 ${x - 96} 404 L${x - 30} 404 L${x + 50} 640Z`, o.band, { opacity: 0.92 }));
  }
  return out.join('');
}

// The face: ears, eyes, brows and nose, the lines of age; then hair, beard and headwear.
function head(o) {
  const x = X0, out = [];
  const hair = o.hair, old = o.age === 'idoso' || o.age === 'anciao';
  out.push(rect(x - 36, 330, 72, 84, o.skin), ellipse(x - 80, 258, 14, 24, o.skin), ellipse(x + 80, 258, 14, 24, o.skin));
  out.push(ellipse(x, 250, 80, 96, o.skin));
  if (o.head !== 'pano' && o.head !== 'turbante' && o.head !== 'chapeu') {
    // Hair: a full head of it, or only round the sides for the bald.
    if (o.bald) out.push(path(`M${x - 84} 280 Q${x - 88} 200 ${x - 60} 176 L${x - 56} 240 Q${x - 70} 250 ${x - 74} 290Z`, hair), path(`M${x + 84} 280 Q${x + 88} 200 ${x + 60} 176 L${x + 56} 240 Q${x + 70} 250 ${x + 74} 290Z`, hair));
    else out.push(path(`M${x - 86} 290 Q${x - 100} 150 ${x} 146 Q${x + 100} 150 ${x + 86} 290 Q${x + 76} 200 ${x + 20} 192 Q${x - 10} 176 ${x - 40} 196 Q${x - 76} 200 ${x - 86} 290Z`, hair));
  }
  // Eyes with their whites, brows in the hair's colour (heavy and pale for the old).
  for (const sx of [-1, 1]) {
    out.push(ellipse(x + sx * 30, 244, 14, 8, '#f6f0e4'), circle(x + sx * 30, 245, 6, '#2a1a0a'));
    out.push(path(`M${x + sx * 48} ${old ? 224 : 226} Q${x + sx * 30} ${old ? 212 : 216} ${x + sx * 12} ${old ? 222 : 226}`, 'none', { stroke: hair, strokeWidth: old ? 9 : 6, strokeLinecap: 'round' }));
  }
  out.push(path(`M${x - 4} 248 L${x - 12} 284 Q${x} 292 ${x + 10} 286`, 'none', { stroke: '#6a3a20', strokeWidth: 4, opacity: 0.7, strokeLinejoin: 'round' }));
  if (old) {
    for (let i = 0; i < (o.age === 'anciao' ? 3 : 2); i++) out.push(path(`M${x - 40} ${196 - i * 12} Q${x} ${188 - i * 12} ${x + 40} ${196 - i * 12}`, 'none', { stroke: '#7a4a30', strokeWidth: 3, opacity: 0.55 }));
    for (const sx of [-1, 1]) out.push(path(`M${x + sx * 50} 250 l${sx * 10} -6 M${x + sx * 50} 256 l${sx * 10} 4`, 'none', { stroke: '#7a4a30', strokeWidth: 2.5, opacity: 0.6 }));
  }
  // Mouth and beard.
  const mouth = () => path(`M${x - 20} 308 Q${x} 316 ${x + 20} 308`, 'none', { stroke: '#7a3a2a', strokeWidth: 5, strokeLinecap: 'round' });
  const beardTo = { curta: 330, redonda: 372, longa: 430, pontuda: 420, muito: 520 }[o.beard];
  if (!beardTo) out.push(mouth());
  else {
    const w = o.beard === 'curta' ? 76 : 82, t = beardTo;
    const edge = o.beard === 'pontuda' ? `M${x - w} 250 C${x - w} ${t - 80} ${x - 20} ${t - 20} ${x} ${t} C${x + 20} ${t - 20} ${x + w} ${t - 80} ${x + w} 250`
      : o.beard === 'muito' ? `M${x - w} 250 C${x - w - 10} ${t - 60} ${x - 50} ${t} ${x - 16} ${t} Q${x} ${t - 16} ${x + 16} ${t} C${x + 50} ${t} ${x + w + 10} ${t - 60} ${x + w} 250`
        : `M${x - w} 250 C${x - w} ${t - 30} ${x - 36} ${t} ${x} ${t} C${x + 36} ${t} ${x + w} ${t - 30} ${x + w} 250`;
    out.push(path(`${edge} Q${x + 60} 300 ${x + 30} 296 Q${x} 290 ${x - 30} 296 Q${x - 60} 300 ${x - w} 250Z`, hair));
    if (o.beard !== 'curta') for (let i = 0; i < 5; i++) out.push(path(`M${x - 40 + i * 20} ${320} q${(i - 2) * 3} ${(beardTo - 330) * 0.5} ${(i - 2) * 6} ${beardTo - 340}`, 'none', { stroke: '#000', strokeWidth: 2.5, opacity: 0.15 }));
    out.push(path(`M${x - 30} 296 Q${x} 282 ${x + 30} 296`, 'none', { stroke: hair, strokeWidth: 10, strokeLinecap: 'round' }), mouth());
  }
  // Headwear.
  if (o.head === 'pano') {
    out.push(path(`M${x - 104} 440 L${x - 100} 230 Q${x - 92} 126 ${x} 124 Q${x + 92} 126 ${x + 100} 230 L${x + 104} 440 L${x + 78} 440 L${x + 74} 250 Q${x + 64} 192 ${x} 188 Q${x - 64} 192 ${x - 74} 250 L${x - 78} 440Z`, o.cloth));
    out.push(path(`M${x - 98} 194 Q${x} 164 ${x + 98} 194 L${x + 96} 212 Q${x} 184 ${x - 96} 212Z`, o.band));
    for (const dx of [-88, 88]) out.push(line(x + dx, 260, x + dx * 1.04, 430, o.band, 6, { opacity: 0.6 }));
  } else if (o.head === 'turbante') {
    out.push(ellipse(x, 170, 96, 54, o.cloth), path(`M${x - 94} 176 Q${x} 120 ${x + 94} 176`, 'none', { stroke: o.band, strokeWidth: 12 }), path(`M${x - 90} 156 Q${x} 210 ${x + 90} 150`, 'none', { stroke: '#000', strokeWidth: 4, opacity: 0.2 }), circle(x, 150, 12, o.band));
  } else if (o.head === 'faixa') {
    out.push(path(`M${x - 84} 208 Q${x} 180 ${x + 84} 208 L${x + 84} 224 Q${x} 196 ${x - 84} 224Z`, o.band));
  } else if (o.head === 'coroa') {
    out.push(L.crown(x, 178, 140), circle(x - 40, 150, 6, '#2f6fb0'), circle(x + 40, 150, 6, '#3f8f5f'));
  } else if (o.head === 'chapeu') {
    // The tall rounded cap of a Persian governor.
    out.push(path(`M${x - 84} 200 L${x - 74} 96 Q${x} 70 ${x + 74} 96 L${x + 84} 200Z`, o.cloth), rect(x - 88, 186, 176, 22, C.ouro), path(`M${x - 80} 150 Q${x} 130 ${x + 80} 150`, 'none', { stroke: C.ouro, strokeWidth: 5 }));
  }
  return out.join('');
}

// An attribute of the person's story, held at the side of the bust.
function attribute(o) {
  const x = X0;
  switch (o.attr) {
    case 'cajado': return path(`M${x + 200} 640 L${x + 200} 160 Q${x + 200} 100 ${x + 240} 104 Q${x + 276} 110 ${x + 268} 150`, 'none', { stroke: C.madeira, strokeWidth: 14, strokeLinecap: 'round' }) + circle(x + 200, 470, 20, o.skin);
    case 'pomba': return L.dove(x + 220, 150, 0.9) + path(`M${x + 252} 148 q20 6 30 -4`, 'none', { stroke: '#4a8a3a', strokeWidth: 5 }) + ellipse(x + 286, 142, 10, 5, '#5a9a3a');
    case 'harpa': return g(null, path(`M${x - 300} 600 L${x - 300} 340 Q${x - 300} 300 ${x - 250} 310 L${x - 160} 340 Q${x - 140} 350 ${x - 150} 380 L${x - 190} 600Z`, 'none', { stroke: C.ouro, strokeWidth: 14, strokeLinejoin: 'round' }),
      ...Array.from({ length: 6 }, (_, i) => line(x - 286 + i * 20, 330 + i * 6, x - 284 + i * 17, 592, '#f4efe4', 2.5)), circle(x - 180, 520, 20, o.skin));
    case 'rolo': return L.scroll(x - 250, 560, 150);
    case 'cetro': return line(x + 210, 640, x + 230, 250, C.ouro, 12) + circle(x + 230, 240, 22, C.ouroClaro) + circle(x + 215, 520, 20, o.skin);
    case 'feixe': return g(null, ...Array.from({ length: 9 }, (_, i) => line(x - 250 + i * 8, 640, x - 270 + i * 14, 380, '#e0b860', 6)), rect(x - 262, 540, 80, 16, '#a0783a'), circle(x - 180, 550, 20, o.skin));
    case 'corrente': return Array.from({ length: 6 }, (_, i) => ellipse(x - 160 + i * 64, 620 - (i % 2) * 6, 30, 16, 'none', { stroke: '#9aa3ad', strokeWidth: 8 })).join('');
    case 'prumo': return line(x - 240, 250, x - 240, 520, '#2a1a10', 3) + poly([x - 252, 520, x - 228, 520, x - 240, 556], '#8c8478') + circle(x - 240, 246, 20, o.skin);
    default: return '';
  }
}

function portrait(p) {
  const o = lookOf(p);
  const [mood, back] = SETTINGS[o.setting] || SETTINGS.antigos;
  const out = [back(o), dress(o), head(o), attribute(o)];
  if (o.light) out.push(circle(X0, 240, 140, '#fff3c4', { opacity: 0.16 }));
  return L.picture(W, H, mood, out.join(''), { glow: [X0, 240], seed: p.id });
}

module.exports = { portrait, lookOf, PEOPLE };

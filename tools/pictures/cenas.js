'use strict';
// One scene per subject. Each scene is a function (W, H) -> SVG text, drawn in a 960 × 640 frame
// (landscape) unless it says otherwise; the renderer scales it to the file's size.
const L = require('./lib');
const { beast, bear } = require('./animais');
const E = require('./estatua');
const { C, f, g, rect, circle, ellipse, poly, path, line, figure, angel } = L;
const W = 960, H = 640;
const pic = (mood, body, o) => L.picture(W, H, mood, body, o);

// Small shared groups.
// A crowd: a row of n people from x along the ground line y, and, for four or more, a second row
// behind them, a little smaller and fainter, so that a few figures read as many. Each person
// varies in height, robe, headcloth, beard and, unless the scene sets them, the pose of the arms.
const people = (x, y, n, h, seed, o = {}) => {
  const r = L.rng('povo' + seed);
  const robes = ['#7a5a3a', '#5e4a6a', '#6a3a2a', '#4a5a6a', '#8a6a3a', '#5a6a4a', '#3f4f70', '#7a2a2a'];
  const cloths = ['#d8cdb0', '#c9b89a', '#8a9ab0', '#b8a888'];
  const skins = [C.pele, '#b87e5e', '#a86e4e', '#d09a7a'];
  const one = (px, py, ph) => figure(px, py, ph, { robe: robes[Math.floor(r() * robes.length)], skin: skins[Math.floor(r() * skins.length)],
    cloth: r() > 0.45 ? cloths[Math.floor(r() * cloths.length)] : null, hair: r() > 0.5 ? '#2a1a0a' : '#4a2e18', beard: r() > 0.5 ? '#3a2a1a' : null,
    arms: o.arms || ['baixo', 'frente', 'baixo'][Math.floor(r() * 3)], halo: o.halo, mantle: r() > 0.7 ? robes[Math.floor(r() * robes.length)] : null });
  let back = '', front = '';
  if (n >= 4) for (let i = 0; i < n - 1; i++) back += one(x + (i + 0.5) * h * 0.42 + r() * 8, y - h * 0.1 + r() * 4, h * (0.78 + r() * 0.12));
  for (let i = 0; i < n; i++) front += one(x + i * h * 0.42 + r() * 8, y + r() * 6, h * (0.9 + r() * 0.2));
  // The back row fades a little into the air behind, which sets it back.
  return (back ? g({ opacity: 0.72 }, back) : '') + front;
};
const { tree } = L;
const hourglass = (x, y, h) => rect(x - h * 0.3, y - h, h * 0.6, h * 0.06, C.madeira) +
  rect(x - h * 0.3, y - h * 0.06, h * 0.6, h * 0.06, C.madeira) +
  poly([x - h * 0.24, y - h * 0.94, x + h * 0.24, y - h * 0.94, x + h * 0.03, y - h * 0.5, x + h * 0.24, y - h * 0.06, x - h * 0.24, y - h * 0.06, x - h * 0.03, y - h * 0.5], '#cfe3f0', { opacity: 0.55 }) +
  poly([x - h * 0.16, y - h * 0.06, x + h * 0.16, y - h * 0.06, x, y - h * 0.3], '#e0c080') +
  poly([x - h * 0.12, y - h * 0.82, x + h * 0.12, y - h * 0.82, x, y - h * 0.6], '#e0c080');
const ruler = (y, color, n = 27) => line(60, y, 900, y, color, 3) +
  Array.from({ length: n }, (_, i) => line(60 + i * (840 / (n - 1)), y - (i % 5 ? 8 : 16), 60 + i * (840 / (n - 1)), y, color, i % 5 ? 1.5 : 2.5)).join('');
const domes = (x, y, w, crescent) => {
  let out = rect(x - w / 2, y - w * 0.2, w, w * 0.2, '#b8a07a') +
    ellipse(x, y - w * 0.2, w * 0.26, w * 0.22, '#c9b08a') +
    rect(x - w * 0.26, y - w * 0.22, w * 0.52, w * 0.04, '#a08860');
  for (const sx of [-1, 1]) out += rect(x + sx * w * 0.44 - 6, y - w * 0.7, 12, w * 0.7, '#c9b08a') +
    poly([x + sx * w * 0.44 - 8, y - w * 0.7, x + sx * w * 0.44 + 8, y - w * 0.7, x + sx * w * 0.44, y - w * 0.82], '#a08860');
  if (crescent) out += circle(x, y - w * 0.52, w * 0.06, C.ouro) +
    circle(x + w * 0.025, y - w * 0.53, w * 0.05, '#1a1630');
  return out;
};
const cathedral = (x, y, w) => rect(x - w / 2, y - w * 0.45, w, w * 0.45, '#8c8070') +
  poly([x - w / 2 - 10, y - w * 0.45, x + w / 2 + 10, y - w * 0.45, x, y - w * 0.7], '#6e6458') +
  rect(x - w * 0.65, y - w * 0.95, w * 0.2, w * 0.95, '#7a7064') +
  poly([x - w * 0.67, y - w * 0.95, x - w * 0.43, y - w * 0.95, x - w * 0.55, y - w * 1.25], '#5e5448') +
  path(`M${f(x - w * 0.08)} ${f(y)} L${f(x - w * 0.08)} ${f(y - w * 0.2)} Q${f(x)} ${f(y - w * 0.32)} ${f(x + w * 0.08)} ${f(y - w * 0.2)} L${f(x + w * 0.08)} ${f(y)}Z`, '#2a2018') +
  circle(x, y - w * 0.36, w * 0.06, '#c9a24a', { opacity: 0.8 });
const tiara = (x, y, w, fill = C.ouro) => path(`M${f(x - w / 2)} ${f(y)} Q${f(x - w / 2)} ${f(y - w * 1.2)} ${f(x)} ${f(y - w * 1.4)} Q${f(x + w / 2)} ${f(y - w * 1.2)} ${f(x + w / 2)} ${f(y)}Z`, C.linho) +
  [0.2, 0.55, 0.9].map((k) => rect(x - w * (0.5 - k * 0.12), y - w * k, w * (1 - k * 0.24), w * 0.1, fill)).join('') +
  circle(x, y - w * 1.45, w * 0.07, fill);
const seal = (x, y, r) => circle(x, y, r, C.carmesim) +
  circle(x, y, r * 0.7, 'none', { stroke: '#7a1a18', strokeWidth: r * 0.08 }) +
  poly([x, y - r * 0.45, x + r * 0.4, y + r * 0.3, x - r * 0.4, y + r * 0.3], '#7a1a18');
const chain = (x0, y0, x1, y1, n) => Array.from({ length: n }, (_, i) => ellipse(x0 + ((x1 - x0) * i) / (n - 1), y0 + ((y1 - y0) * i) / (n - 1), 30, 16, 'none', { stroke: '#9aa3ad', strokeWidth: 8, transform: `rotate(${i % 2 ? 60 : 0} ${f(x0 + ((x1 - x0) * i) / (n - 1))} ${f(y0 + ((y1 - y0) * i) / (n - 1))})` })).join('');
const rain = (seed, op = 0.35) => { const r = L.rng('chuva' + seed); let o = ''; for (let i = 0; i < 90; i++) { const x = r() * W, y = r() * H; o += line(x, y, x - 8, y + 30, '#cfe3f0', 1.5, { opacity: op }); } return o; };
const newJerusalem = () => pic('aurora', L.rays(480, 200, '#fff3c4', 22, 1400, 0.08) +
  L.cloud(480, 470, 2.6, '#f4e8d8', 0.75) +
  L.city(480, 420, 520, { wall: C.ouro, tower: C.ouroClaro, gate: '#fff3c4', towers: 7 }) +
  L.cloud(200, 500, 1.6, '#efe0d0', 0.7) +
  L.cloud(760, 510, 1.8, '#efe0d0', 0.7), { glow: [480, 260] });
const crossesHill = (mood) => L.ground(W, H, mood, 560, 4) +
  path('M260 640 Q480 380 700 640Z', '#2a2030') +
  L.cross(480, 470, 260, '#4a3020') +
  L.cross(380, 500, 180, '#3a2418') +
  L.cross(580, 500, 180, '#3a2418');
const sanctuaryCamp = (W2 = W, H2 = H) => {
  const out = [];
  const r = L.rng('acampamento');
  for (let i = 0; i < 46; i++) {
    const x = r() * W2, y = H2 * 0.7 + r() * H2 * 0.25, s = 20 + r() * 16;
    if (Math.abs(x - W2 / 2) < 230 && y < H2 * 0.86) continue;
    out.push(poly([x - s, y, x + s, y, x, y - s * 0.9], ['#8a6a4a', '#6a4a30', '#a0805a'][i % 3]));
  }
  return out.join('');
};
const court = (x, y, w) => {
  // The court from a raised three-quarter view: linen wall, the tent at the west, the altar.
  const d = w * 0.36;
  return poly([x - w / 2, y, x + w / 2, y, x + w / 2 - d * 0.4, y - d, x - w / 2 + d * 0.4, y - d], '#c9b890') +
    rect(x - w / 2, y - 24, w, 24, C.linho) +
    rect(x - w / 2 + d * 0.4, y - d - 20, w - d * 0.8, 20, '#ddd4c0') +
    L.curtain(x - 60, y - 24, 120, 24) +
    L.tent(x - w * 0.2, y - d * 0.3, w * 0.32, { screen: true }) +
    L.altar(x + w * 0.18, y - d * 0.25, 60, { fire: true });
};

// The altar of burnt offering seen from the front, fitted to a box: embers along its grate and a
// low fire at its western end, the smoke going up from there.
const altarFront = (x, y, w, h) => path(`M${f(x + w * 0.16)} ${f(y - 30)} C${f(x + w * 0.3)} ${f(y - 90)} ${f(x + w * 0.02)} ${f(y - 140)} ${f(x + w * 0.12)} ${f(y - 200)}`, 'none', { stroke: '#e8e0d8', strokeWidth: 22, opacity: 0.3, strokeLinecap: 'round' }) +
  L.flame(x + w * 0.14, y, h * 0.55, h * 0.5) +
  L.flame(x + w * 0.26, y, h * 0.4, h * 0.4) +
  rect(x, y, w, h, C.bronze) +
  rect(x, y, w, 8, '#ff8a3a', { opacity: 0.85 }) +
  rect(x, y + h * 0.4, w, h * 0.12, C.bronzeEscuro) +
  Array.from({ length: 9 }, (_, i) => line(x + (i + 0.5) * (w / 9), y + h * 0.6, x + (i + 0.5) * (w / 9), y + h - 4, C.bronzeEscuro, 3)).join('') +
  poly([x, y, x + 26, y, x - 4, y - 20], C.bronze) +
  poly([x + w, y, x + w - 26, y, x + w + 4, y - 20], C.bronze);

const S = {};

// Diagram: events and periods.
S.queda = () => pic('dia', L.ground(W, H, 'dia', 520, 1) +
  tree(470, 520, 380, '#3f6a34', '#c0392b') +
  path('M420 330 C470 300 520 360 470 390 C430 410 480 450 520 430', 'none', { stroke: '#5a7a2a', strokeWidth: 12, strokeLinecap: 'round' }) +
  circle(418, 330, 10, '#5a7a2a') +
  figure(290, 560, 200, { robe: '#8a6a3a', skin: C.pele, hair: '#3a2414', arms: 'baixo' }) +
  figure(640, 560, 190, { robe: '#9a7a4a', hair: '#5a3414', arms: 'frente' }), { glow: [480, 180] });
S.diluvio = () => pic('mar', L.sea(W, H, 440, 'mar', 2) +
  L.boat(480, 440, 420) +
  rain('diluvio') +
  L.cloud(200, 90, 2.2, '#3a4a5a') +
  L.cloud(700, 70, 2.6, '#3a4a5a') +
  L.cloud(480, 120, 1.8, '#4a5a6a'), { stars: false });
S.abraao = () => pic('noite', L.ground(W, H, 'noite', 520, 5) +
  poly([600, 520, 800, 520, 700, 400], '#8a6a4a') +
  poly([700, 400, 720, 520, 680, 520], '#2a1a10') +
  figure(360, 540, 220, { robe: '#7a5a3a', mantle: '#5a3a2a', cloth: '#d8cdb0', beard: '#d8d0c0', long: true, staff: true, arms: 'cima' }), { glow: [360, 120], seed: 'abraao' });
S.sinai = () => pic('fogo', L.mountain(480, 560, 760, 380, '#4a3028') +
  L.cloud(480, 190, 2.4, '#5a4a48') +
  L.flame(480, 200, 110, 80) +
  L.rays(480, 180, '#ffd27a', 16, 900, 0.08) +
  L.ground(W, H, 'fogo', 600, 2) +
  L.tablets(480, 600, 140), { glow: [480, 180] });
S['cativeiro-daniel'] = () => pic('deserto', L.ground(W, H, 'deserto', 520, 6) +
  L.ziggurat(700, 520, 340) +
  L.city(700, 520, 420, { wall: '#a8824a', tower: '#c09a5a', gate: '#3a2410' }) +
  people(90, 580, 7, 120, 'cativos', { arms: 'baixo' }) +
  L.line(80, 520, 400, 520, '#5a4030', 3, { opacity: 0.6 }));
S.nascimento = () => pic('noite', L.ground(W, H, 'noite', 540, 7) +
  poly([320, 540, 640, 540, 640, 380, 480, 300, 320, 380], '#4a3424') +
  poly([300, 390, 480, 290, 660, 390, 640, 400, 480, 315, 320, 400], '#6a4a30') +
  rect(430, 470, 100, 40, C.madeira) +
  ellipse(480, 470, 40, 14, '#e0c890') +
  circle(480, 462, 10, C.pele) +
  figure(380, 540, 150, { robe: C.azul, cloth: '#d8cdb0', arms: 'frente' }) +
  figure(590, 540, 170, { robe: '#7a5a3a', beard: '#3a2a1a', staff: true }) +
  L.rays(480, 90, '#fff3c4', 12, 300, 0.2) +
  circle(480, 90, 12, '#fff8e0'), { glow: [480, 100], seed: 'belem' });
S.batismo = () => pic('dia', L.ground(W, H, 'dia', 440, 8) +
  rect(0, 470, W, 170, C.agua) +
  L.sea(W, H, 480, 'mar', 8) +
  figure(420, 560, 210, { robe: C.linho, hair: '#3a2414', beard: '#3a2414', arms: 'frente' }) +
  figure(560, 560, 210, { robe: '#8a6a3a', hair: '#2a1a0a', beard: '#2a1a0a', mantle: '#5a4020', arms: 'cima' }) +
  L.rays(440, 0, '#fff3c4', 10, 500, 0.15, Math.PI * 0.5, Math.PI * 0.25) +
  L.dove(440, 200, 1.2), { glow: [440, 160] });
S.crucifixao = () => pic('aurora', crossesHill('aurora') +
  L.cloud(180, 110, 2, '#3a2a3a') +
  L.cloud(800, 90, 2.4, '#3a2a3a'), { glow: [480, 250], glowColor: '#ffb07a' });
S.ressurreicao = () => pic('aurora', L.sun(700, 300, 60, '#ffe0a0') +
  L.rays(700, 300, '#ffe0a0', 16, 900, 0.1) +
  L.ground(W, H, 'aurora', 520, 9) +
  L.tombCave(380, 520, 330) +
  tree(820, 560, 160, '#3a5a30'), { glow: [700, 300] });
S.estevao = () => pic('aurora', L.rays(620, 40, '#fff3c4', 14, 700, 0.12, Math.PI * 0.6, Math.PI * 0.2) +
  L.ground(W, H, 'aurora', 530, 10) +
  figure(520, 560, 170, { robe: C.linho, beard: '#3a2414', arms: 'cima', halo: '#fff3c4' }) +
  [[360, 560], [400, 590], [650, 580], [700, 555], [600, 600]].map(([x, y], i) => ellipse(x, y, 20 + i * 2, 14, C.pedra)).join('') +
  people(100, 580, 3, 150, 'multidao'), { glow: [620, 80] });
S.lutero = () => pic('templo', rect(0, 0, W, H, '#3a2c20', { opacity: 0.6 }) +
  rect(300, 100, 360, 540, '#5a4030') +
  path('M330 640 L330 200 Q480 90 630 200 L630 640Z', C.madeiraEscura) +
  rect(380, 230, 110, 150, C.linho) +
  Array.from({ length: 9 }, (_, i) => line(395, 250 + i * 14, 475, 250 + i * 14, '#8c7e66', 2.5)).join('') +
  circle(435, 238, 5, '#8c8478') +
  figure(650, 600, 260, { robe: '#2a2420', hair: '#3a2a1a', arms: 'frente' }) +
  rect(520, 440, 70, 16, C.madeira, { transform: 'rotate(-30 555 448)' }), { glow: [435, 300], glowColor: '#ffe6a0' });
S['juizo-final'] = () => pic('noite', L.rays(480, 260, '#fff3c4', 24, 1200, 0.06) +
  L.cloud(480, 470, 3, '#cfc6e0', 0.6) +
  L.throne(480, 420, 160) +
  L.book(280, 480, 150, true) +
  L.book(680, 480, 150, true) +
  angel(150, 600, 170, {}) +
  angel(810, 600, 170, {}), { glow: [480, 260], seed: 'juizo' });
S.criacao = () => pic('aurora', L.sun(700, 220, 70, '#ffe6a0') +
  L.rays(700, 220, '#ffe6a0', 18, 1200, 0.09) +
  circle(220, 140, 34, '#e8e0f0') +
  circle(234, 132, 30, '#2b2048') +
  L.ground(W, H, 'dia', 520, 11) +
  tree(260, 560, 200) +
  tree(820, 580, 150, '#4a7a3a') +
  L.sea(W, H, 590, 'mar', 11), { glow: [700, 220] });
S.exodo = () => pic('mar', path('M0 200 L340 200 Q400 400 380 640 L0 640Z', '#1f4a66') +
  path('M960 200 L620 200 Q560 400 580 640 L960 640Z', '#1f4a66') +
  path('M340 200 Q400 400 380 640 L390 640 Q410 400 350 200Z', C.aguaClara, { opacity: 0.5 }) +
  path('M620 200 Q560 400 580 640 L570 640 Q550 400 610 200Z', C.aguaClara, { opacity: 0.5 }) +
  poly([380, 640, 580, 640, 500, 200, 460, 200], '#c9a46a') +
  people(405, 600, 4, 80, 'exodo') +
  people(440, 380, 3, 40, 'exodo2') +
  rect(462, 40, 36, 160, '#e8e0d0', { opacity: 0.5 }), { glow: [480, 120] });
S.pentecostes = () => pic('templo', rect(0, 380, W, 260, '#3a2c1e') +
  people(100, 600, 12, 170, 'pentecostes') +
  Array.from({ length: 12 }, (_, i) => L.flame(100 + i * 71.4 + 4, 380, 44, 24)).join('') +
  L.rays(480, 0, '#ffd27a', 14, 500, 0.1, Math.PI, 0), { glow: [480, 200] });
S['rebeliao-lucifer'] = () => pic('noite', L.rays(760, 90, '#fff3c4', 18, 900, 0.08) +
  circle(760, 90, 40, '#fff8e0', { opacity: 0.8 }) +
  path('M640 160 C520 260 380 360 200 520', 'none', { stroke: '#ffb454', strokeWidth: 10, strokeLinecap: 'round', opacity: 0.7 }) +
  path('M650 170 C540 270 400 370 220 520', 'none', { stroke: '#fff3c4', strokeWidth: 3, opacity: 0.6 }) +
  circle(200, 520, 24, '#ffb454') +
  L.flame(200, 540, 70, 40) +
  L.ground(W, H, 'noite', 590, 12), { glow: [760, 90], seed: 'lucifer' });
S['deus-eterno'] = () => pic('noite', L.rays(480, 300, '#fff3c4', 36, 1400, 0.07) +
  circle(480, 300, 120, '#fff3c4', { opacity: 0.25 }) +
  circle(480, 300, 70, '#fff8e0', { opacity: 0.6 }) +
  circle(480, 300, 36, '#ffffff') +
  L.cloud(220, 520, 2.4, '#cfc6e0', 0.5) +
  L.cloud(740, 540, 2.6, '#cfc6e0', 0.5), { glow: [480, 300], seed: 'eterno' });
S['decreto-artaxerxes'] = () => pic('templo', L.column(120, 120, 600, 40, '#8c7a5a', '#a8946a') +
  L.column(840, 120, 600, 40, '#8c7a5a', '#a8946a') +
  rect(0, 560, W, 80, '#4a3a28') +
  L.throne(380, 560, 150) +
  figure(380, 540, 210, { robe: C.purpura, mantle: '#5a2a6a', beard: '#1a1008', long: true, crown: true, arms: 'frente' }) +
  figure(620, 580, 200, { robe: '#7a5a3a', beard: '#3a2a1a', cloth: '#d8cdb0', arms: 'frente' }) +
  L.scroll(560, 440, 80), { glow: [420, 260] });
S.templo = () => pic('aurora', L.ground(W, H, 'deserto', 560, 13) +
  L.city(160, 560, 260) +
  L.houseOfGod(540, 560, 380) +
  L.altar(300, 620, 70, { fire: true, smoke: true }), { glow: [480, 220] });
S['536'] = () => pic('aurora', L.ground(W, H, 'deserto', 520, 14) +
  L.city(760, 470, 300, { wall: '#a8946a', tower: '#c0ac80' }) +
  people(60, 600, 9, 110, 'retorno', { arms: 'baixo' }) +
  L.sun(760, 250, 40), { glow: [760, 250] });
S['70anos'] = () => pic('deserto', L.ground(W, H, 'deserto', 480, 15) +
  rect(0, 500, W, 140, C.agua) +
  L.sea(W, H, 510, 'mar', 15) +
  L.ziggurat(760, 480, 260) +
  tree(240, 500, 260, '#5a7a3a') +
  figure(330, 500, 150, { robe: '#6a4a3a', cloth: '#d8cdb0', beard: '#3a2a1a' }) +
  path('M210 380 q-20 40 0 80 l20 0 q-10 -40 0 -80Z', C.madeira), {});
S['noe-prega'] = () => pic('dia', L.ground(W, H, 'dia', 540, 16) +
  L.boat(620, 540, 460) +
  figure(250, 580, 230, { robe: '#6a4a3a', beard: '#d8d0c0', long: true, arms: 'aberto', staff: false }) +
  people(60, 600, 2, 140, 'ouvintes'), {});
S['120'] = () => pic('aurora', L.ground(W, H, 'dia', 560, 17) +
  path('M240 480 L720 480 L680 560 L280 560Z', 'none', { stroke: C.madeira, strokeWidth: 12 }) +
  Array.from({ length: 9 }, (_, i) => line(290 + i * 50, 480, 300 + i * 48, 560, C.madeira, 8)).join('') +
  figure(800, 600, 200, { robe: '#6a4a3a', beard: '#d8d0c0', arms: 'frente' }) +
  hourglass(140, 600, 160));
S['430'] = () => pic('deserto', L.ground(W, H, 'deserto', 520, 18) +
  poly([560, 520, 880, 520, 720, 260], '#c9a46a') +
  poly([720, 260, 880, 520, 760, 520], '#a07a42') +
  poly([380, 520, 560, 520, 470, 380], '#c9a46a') +
  people(60, 590, 6, 120, 'egito', { arms: 'frente' }) +
  Array.from({ length: 6 }, (_, i) => rect(90 + i * 50, 600, 40, 20, '#a0603a')).join(''));
S['jaco-egito'] = () => pic('deserto', L.ground(W, H, 'deserto', 520, 19) +
  poly([620, 520, 900, 520, 760, 300], '#c9a46a') +
  poly([760, 300, 900, 520, 790, 520], '#a07a42') +
  figure(220, 590, 200, { robe: '#7a4a2a', mantle: '#4a5a6a', beard: '#d8d0c0', long: true, staff: true, cloth: '#d8cdb0' }) +
  people(300, 590, 5, 140, 'familia'));
S['40anos'] = () => pic('deserto', L.ground(W, H, 'deserto', 520, 20) +
  sanctuaryCamp() +
  rect(450, 80, 60, 380, '#f0e0c0', { opacity: 0.55, rx: 30 }) +
  L.cloud(480, 90, 1.4, '#f0e8e0', 0.8), { glow: [480, 180] });
S.canaa = () => pic('dia', L.ground(W, H, 'dia', 480, 21) +
  path('M0 560 Q480 500 960 580 L960 610 Q480 530 0 590Z', C.agua) +
  L.city(760, 470, 240) +
  rect(360, 520, 2, 0, 'none') +
  g({ transform: 'translate(280 360)' }, line(0, 0, 0, 60, C.madeira, 6), ...Array.from({ length: 10 }, (_, i) => circle(-20 + (i % 4) * 14, 70 + Math.floor(i / 4) * 14, 9, C.purpura))) +
  people(120, 620, 4, 110, 'canaa'));
S['538'] = () => pic('noite', L.ground(W, H, 'noite', 560, 22) +
  cathedral(520, 560, 300) +
  tiara(520, 230, 90) +
  L.rays(520, 180, '#ffd27a', 12, 400, 0.06), { seed: '538' });
S['1798'] = () => pic('noite', L.ground(W, H, 'noite', 560, 23) +
  cathedral(700, 560, 220) +
  g({ transform: 'rotate(-70 360 560)' }, tiara(360, 560, 80)) +
  rect(220, 470, 200, 12, C.prata, { transform: 'rotate(-25 320 476)' }) +
  figure(180, 600, 200, { robe: '#2a3a5a', mantle: '#6a1a1a', arms: 'frente' }), { seed: '1798' });
S['1290'] = () => {
  // From the baptised king of 508 to the tiara cast down in 1798, the daily service thrown down
  // between them and a great church rising in its place (Dn 12:11).
  const cath = g({ opacity: 0.55 }, cathedral(480, 470, 300));
  const altarDown = g({ transform: 'rotate(-24 470 500)' }, L.altar(470, 500, 150, { fire: false }));
  const smoke = path('M470 420 C520 360 430 300 490 230', 'none', { stroke: '#d8d0c8', strokeWidth: 26, opacity: 0.3, strokeLinecap: 'round' });
  const ends = L.crown(110, 470, 90) +
    L.cross(110, 400, 60, C.ouro) +
    L.laver(110, 540, 80) +
    g({ transform: 'rotate(-70 850 540)' }, tiara(850, 540, 70));
  return pic('templo', L.rays(480, 200, '#ffd27a', 12, 600, 0.05) +
    cath +
    rect(0, 520, W, 120, '#3a2c1e') +
    smoke +
    altarDown +
    ends +
    ruler(590, '#f1cd6a'), { glow: [480, 260] });
};
// A person kneeling and bowing to the right: the knees on the ground, the back bent, the arms
// stretched forward and the head low between them.
const bowing = (x, y, h, robe, skin = C.pele, hair = '#2a1a10') => g(null,
  path(`M${f(x - h * 0.42)} ${f(y)} Q${f(x - h * 0.5)} ${f(y - h * 0.5)} ${f(x - h * 0.1)} ${f(y - h * 0.56)} Q${f(x + h * 0.22)} ${f(y - h * 0.56)} ${f(x + h * 0.3)} ${f(y - h * 0.26)} L${f(x + h * 0.12)} ${f(y - h * 0.12)} L${f(x + h * 0.1)} ${f(y)}Z`, robe),
  line(x + h * 0.1, y - h * 0.4, x + h * 0.56, y - h * 0.06, robe, h * 0.09), circle(x + h * 0.58, y - h * 0.05, h * 0.05, skin),
  circle(x + h * 0.38, y - h * 0.22, h * 0.12, skin), path(`M${f(x + h * 0.27)} ${f(y - h * 0.3)} Q${f(x + h * 0.36)} ${f(y - h * 0.38)} ${f(x + h * 0.47)} ${f(y - h * 0.28)}`, 'none', { stroke: hair, strokeWidth: h * 0.07, strokeLinecap: 'round' }));
// The image of the beast set up on a pedestal, a crowd bowing to it with the mark on the forehead;
// one man stands apart, looking up (Ap 13:14-17; 14:9).
S.marca = () => {
  const r = L.rng('marca-povo'), robes = ['#8a6a8a', '#6a7a9a', '#9a6a4a', '#5a7a8a'];
  let crowd = '';
  // Back row first; within a row from the right, so that each bowed head shows over the next back.
  for (let row = 0; row < 2; row++) for (let i = 4; i >= 0; i--) {
    const h = row ? 150 : 116, x = 30 + i * (row ? 118 : 104) + row * 40 + r() * 10, y = row ? 628 : 560;
    crowd += bowing(x, y, h, robes[(i + row) % 4]) +
      circle(x + h * 0.34, y - h * 0.3, 5, '#e0402a');
  }
  const statue = rect(600, 400, 260, 44, '#6a6070') +
    rect(624, 376, 212, 28, '#7a7080') +
    beast(720, 376, 0.72, { kind: 'mar', fur: '#c9a227', dark: '#8a6410', mane: '#a87a18', spots: false });
  return pic('noite', L.ground(W, H, 'noite', 560, 32) +
    L.rays(760, 200, '#ff8a5a', 10, 500, 0.05) +
    statue +
    crowd +
    figure(900, 620, 170, { robe: C.linho, hair: '#3a2414', beard: '#3a2414', arms: 'cima' }) +
    L.rays(900, 0, '#fff3c4', 6, 500, 0.12, Math.PI * 0.3, Math.PI * 0.35), { seed: 'marca2', glow: [760, 260] });
};
// The angel rising from the east with the seal of the living God, marking the foreheads of his
// servants; the seal bears the Creator's law (Ap 7:2-3).
S.selo = () => pic('aurora', L.sun(480, 600, 120, '#ffe6a0') +
  L.rays(480, 600, '#ffe6a0', 22, 1300, 0.1, Math.PI, -Math.PI) +
  L.ground(W, H, 'aurora', 600, 33) +
  angel(480, 330, 220, { arms: 'frente' }) +
  circle(480, 212, 46, C.ouro) +
  circle(480, 212, 36, C.ouroEscuro) +
  L.tablets(480, 238, 48) +
  people(90, 630, 6, 150, 'selados', { halo: '#fff3c4' }) +
  people(640, 630, 6, 150, 'selados2', { halo: '#fff3c4' }) +
  Array.from({ length: 12 }, (_, i) => circle((i < 6 ? 90 : 640) + (i % 6) * 63 + 1, 630 - 150 * 0.9, 5, '#fff8e0')).join(''), { glow: [480, 240] });
// One day for one year (Nm 14:34; Ez 4:6): the sun's single arc over a day on the left, the four
// seasons of a year on the right.
S['dia-ano'] = () => {
  const arc = path('M60 430 Q250 60 440 430', 'none', { stroke: '#fff3c4', strokeWidth: 4, strokeDasharray: '10 12', opacity: 0.7 });
  const season = (x, leaves, fruit, snow) => L.tree(x, 470, 170, leaves, fruit) +
    (snow ? ellipse(x, 470 - 170 * 0.78, 52, 16, '#f4f6f8') +
    ellipse(x - 30, 470 - 170 * 0.6, 30, 10, '#f4f6f8') : '');
  const equal = rect(462, 280, 40, 10, '#fff3c4') +
    rect(462, 300, 40, 10, '#fff3c4');
  return pic('aurora', rect(0, 0, 480, H, '#f6c37a', { opacity: 0.12 }) +
    arc +
    L.sun(250, 180, 44) +
    L.sun(70, 420, 20, '#ffb070') +
    L.sun(430, 420, 20, '#ff9a60') +
    L.ground(W, H, 'aurora', 470, 48) +
    equal +
    season(560, '#f0b8c8', null) +
    season(660, '#4a8a3a', '#c0392b') +
    season(760, '#d9822b', null) +
    season(860, '#6a5a48', null, true) +
    ruler(560, '#f1cd6a', 13).replace(/x1="60"/, 'x1="520"'), { glow: [250, 180] });
};
S['508'] = () => pic('templo', cathedral(760, 600, 200) +
  rect(0, 600, W, 40, '#3a2c1e') +
  figure(380, 600, 210, { robe: '#6a2a2a', mantle: C.purpura, crown: true, beard: '#5a3a1a', arms: 'frente' }) +
  L.crown(560, 320, 80) +
  L.laver(560, 600, 120), { glow: [560, 300] });
S.osman = () => pic('aurora', L.ground(W, H, 'deserto', 560, 24) +
  domes(480, 560, 420, true) +
  people(40, 620, 3, 120, 'osman'), { glow: [480, 240] });
S['1449'] = () => pic('aurora', L.ground(W, H, 'deserto', 560, 25) +
  domes(340, 560, 300, false) +
  domes(700, 560, 260, true) +
  L.sun(520, 180, 36), { glow: [520, 180] });
S['1840'] = () => pic('noite', L.ground(W, H, 'noite', 560, 26) +
  domes(480, 560, 380, true) +
  L.scroll(780, 480, 140) +
  seal(780, 530, 18), { seed: '1840' });
S['1843'] = () => pic('templo', rect(180, 80, 600, 360, '#e8dcc0') +
  Array.from({ length: 6 }, (_, i) => rect(210 + i * 95, 120, 70, 90, ['#b3302e', '#3f5fb0', '#c9a227', '#5f7f3f', '#7a4fa0', '#8c8478'][i], { opacity: 0.8 })).join('') +
  ruler(300, '#5a4030', 21).replace(/x1="60"/, 'x1="210"') +
  rect(0, 520, W, 120, '#3a2c1e') +
  people(120, 620, 8, 150, 'mileritas'), { glow: [480, 260] });
S['1335'] = () => pic('aurora', L.sun(480, 480, 80, '#ffe0a0') +
  L.rays(480, 480, '#ffe0a0', 20, 1000, 0.1) +
  L.ground(W, H, 'aurora', 500, 27) +
  hourglass(160, 600, 200) +
  people(560, 620, 5, 120, 'bemaventurado', { arms: 'cima' }), { glow: [480, 480] });
S['5trombeta'] = () => pic('fogo', L.cloud(480, 420, 3.4, '#4a3028', 0.8) +
  angel(740, 360, 220, { trumpet: true }) +
  Array.from({ length: 18 }, (_, i) => ellipse(120 + (i % 6) * 80, 430 + Math.floor(i / 6) * 50, 14, 6, '#2a1a10')).join('') +
  L.ground(W, H, 'fogo', 590, 28));
S['6trombeta'] = () => pic('fogo', L.ground(W, H, 'fogo', 520, 29) +
  path('M0 580 Q480 540 960 590 L960 620 Q480 570 0 610Z', C.agua) +
  angel(760, 330, 200, { trumpet: true }) +
  Array.from({ length: 4 }, (_, i) => g({ transform: `translate(${100 + i * 130} 0)` }, ellipse(60, 500, 50, 22, '#3a2a22'), rect(20, 500, 10, 40, '#3a2a22'), rect(90, 500, 10, 40, '#3a2a22'), circle(112, 480, 18, '#ffb454'))).join(''));
S['besta-terra'] = () => pic('dia', L.ground(W, H, 'dia', 480, 30) +
  beast(520, 560, 1.2, { kind: 'cordeiro' }) +
  L.sun(200, 140, 30), {});
S['marca-besta'] = () => pic('noite', L.ground(W, H, 'noite', 560, 31) +
  figure(340, 600, 300, { robe: '#4a4a5a', hair: '#2a1a10', arms: 'frente' }) +
  circle(340, 310, 10, '#b3262a') +
  L.scroll(680, 420, 200) +
  seal(680, 480, 30), { seed: 'marca' });
S['1260'] = () => pic('deserto', L.ground(W, H, 'deserto', 520, 34) +
  figure(480, 580, 230, { robe: C.linho, mantle: C.azul, cloth: C.azul, arms: 'baixo' }) +
  require('./animais').wing(440, 420, 1.3, '#e8dcc0', 5) +
  require('./animais').wing(520, 420, 1.3, '#d8ccb0', 5, -1) +
  L.mountain(820, 540, 300, 200, '#a07a42'), { glow: [480, 260] });
S.tempo = () => pic('noite', hourglass(480, 560, 420) +
  L.ground(W, H, 'noite', 600, 35), { glow: [480, 320], seed: 'tempo' });
S.milenio = () => pic('noite', L.ground(W, H, 'fogo', 500, 36) +
  Array.from({ length: 7 }, (_, i) => rect(80 + i * 120, 460 + (i % 3) * 20, 60, 50 + (i % 2) * 30, '#3a3040', { transform: `rotate(${(i % 3) * 8 - 8} ${110 + i * 120} 480)` })).join('') +
  chain(120, 250, 840, 330, 15) +
  L.rays(480, 0, '#a99cf0', 8, 400, 0.06, Math.PI, 0), { seed: 'milenio' });
S['fim-graca'] = () => pic('templo', L.curtain(0, 0, W, 120) +
  rect(330, 140, 300, 460, '#f4e0a0', { opacity: 0.8 }) +
  path('M330 140 L460 170 L460 600 L330 600Z', C.madeiraEscura) +
  path('M630 140 L500 170 L500 600 L630 600Z', C.madeiraEscura) +
  rect(0, 600, W, 40, '#2a2016') +
  angel(800, 600, 160, { arms: 'baixo' }), { glow: [480, 360] });
S.pragas = () => pic('fogo', L.ground(W, H, 'fogo', 540, 37) +
  angel(480, 360, 240, { arms: 'frente' }) +
  path('M450 260 L510 260 L500 290 L460 290Z', C.ouro) +
  path('M480 290 C470 380 430 430 420 540', 'none', { stroke: C.fogo, strokeWidth: 16, opacity: 0.7, strokeLinecap: 'round' }) +
  L.flame(420, 560, 90, 60));
S.angustia = () => pic('noite', rain('angustia', 0.3) +
  L.cloud(300, 100, 2.6, '#2a2a3a') +
  L.cloud(760, 120, 2.4, '#2a2a3a') +
  path('M640 40 l-40 120 l30 0 l-50 140', 'none', { stroke: '#fff3c4', strokeWidth: 5 }) +
  L.ground(W, H, 'noite', 540, 38) +
  people(240, 600, 6, 140, 'fieis', { arms: 'cima' }), { seed: 'angustia', stars: false });
S['segunda-vinda'] = () => pic('aurora', L.rays(480, 200, '#fff3c4', 30, 1400, 0.08) +
  L.cloud(480, 280, 3.2, '#f4e8d8', 0.85) +
  figure(480, 270, 200, { robe: C.linho, mantle: '#f4efe4', hair: '#d8c090', beard: '#d8c090', crown: true, arms: 'aberto', halo: '#fff3c4' }) +
  angel(180, 300, 140, { trumpet: true }) +
  angel(780, 300, 140, { trumpet: true, flip: true }) +
  L.ground(W, H, 'noite', 580, 39) +
  people(300, 630, 9, 50, 'remidos', { arms: 'cima' }), { glow: [480, 200] });
S['reino-babilonia'] = () => pic('deserto', L.ground(W, H, 'deserto', 540, 40) +
  L.ziggurat(480, 540, 460) +
  L.city(480, 560, 760, { wall: '#3f5fb0', tower: '#5a78c0', gate: '#d9a520', towers: 6 }), { glow: [480, 200] });
S['reino-medopersia'] = () => pic('deserto', rect(0, 540, W, 100, '#8a6a3a') +
  Array.from({ length: 7 }, (_, i) => L.column(120 + i * 120, 160 + (i % 2) * 40, 540, 34, '#c9b08a', '#a08860')).join('') +
  Array.from({ length: 7 }, (_, i) => ellipse(120 + i * 120, 150 + (i % 2) * 40, 40, 16, '#8a6a4a')).join(''), { glow: [480, 220] });
S['reino-grecia'] = () => pic('dia', L.ground(W, H, 'dia', 560, 41) +
  L.temple(480, 560, 560, { cols: 8 }), { glow: [480, 220] });
S['reino-roma'] = () => pic('aurora', L.ground(W, H, 'deserto', 580, 42) +
  rect(240, 240, 480, 340, '#b8a07a') +
  path('M400 580 L400 420 Q480 320 560 420 L560 580Z', '#3a2a1a') +
  path('M270 580 L270 470 Q310 420 350 470 L350 580Z', '#3a2a1a') +
  path('M610 580 L610 470 Q650 420 690 470 L690 580Z', '#3a2a1a') +
  rect(230, 220, 500, 30, '#a08860') +
  rect(260, 190, 440, 30, '#c9b08a') +
  g({ transform: 'translate(480 140)' }, path('M-40 40 Q0 -40 40 40Z', C.ouro), circle(0, -20, 14, C.ouro)), { glow: [480, 220] });
S['reino-divididos'] = () => pic('noite', L.ground(W, H, 'noite', 560, 43) +
  Array.from({ length: 10 }, (_, i) => g(null, rect(50 + i * 88, 440 + (i % 3) * 20, 60, 140, '#5a5060'), rect(44 + i * 88, 420 + (i % 3) * 20, 72, 24, '#6a6070'), L.crown(80 + i * 88, 410 + (i % 3) * 20, 40))).join(''), { seed: 'divididos' });
S.carneiro = () => pic('aurora', L.ground(W, H, 'deserto', 520, 44) +
  path('M0 570 Q480 540 960 580 L960 600 Q480 560 0 590Z', C.agua) +
  beast(480, 560, 1.3, { kind: 'carneiro' }), {});
S.bode = () => pic('aurora', L.ground(W, H, 'deserto', 540, 45) +
  g({ transform: 'translate(0 -60)' }, beast(520, 560, 1.2, { kind: 'bode' })) +
  line(100, 480, 300, 470, '#f4efe4', 3, { opacity: 0.4 }) +
  line(120, 520, 320, 510, '#f4efe4', 3, { opacity: 0.3 }), {});
S['2300'] = () => pic('aurora', rect(0, 0, W / 2, H, '#141b33', { opacity: 0.7 }) +
  L.sun(760, 200, 46) +
  circle(200, 160, 30, '#e8e0f0') +
  L.ground(W, H, 'deserto', 560, 46) +
  L.tent(480, 560, 340) +
  ruler(610, '#f1cd6a'), { glow: [760, 200] });
S['alto-clamor'] = () => pic('noite', L.rays(480, 220, '#fff3c4', 26, 1400, 0.09) +
  angel(480, 400, 260, { arms: 'aberto' }) +
  circle(480, 900, 460, '#2a4a6a') +
  path('M120 700 Q480 380 840 700', 'none', { stroke: '#7fbfd6', strokeWidth: 4, opacity: 0.5 }), { glow: [480, 220], seed: 'clamor' });
S['tres-anjos'] = () => pic('noite', circle(480, 980, 520, '#2a4a6a') +
  angel(220, 420, 170, { trumpet: true }) +
  angel(480, 330, 190, { scroll: true }) +
  angel(740, 420, 170, { trumpet: true, flip: true }), { glow: [480, 280], seed: 'anjos' });
S['69sem'] = () => pic('dia', L.ground(W, H, 'dia', 460, 47) +
  rect(0, 500, W, 140, C.agua) +
  figure(480, 560, 250, { robe: C.linho, hair: '#3a2414', beard: '#3a2414', arms: 'baixo', halo: '#fff3c4' }) +
  L.dove(480, 180, 1.1) +
  ruler(610, '#fff3c4'), { glow: [480, 180] });
S.meia = () => pic('templo', L.curtain(120, 60, 360, 520) +
  L.curtain(500, 60, 340, 520) +
  path('M480 60 L500 60 L470 580 L450 580Z', '#fff3c4', { opacity: 0.9 }) +
  L.rays(480, 300, '#fff3c4', 16, 800, 0.06) +
  L.cross(480, 640, 120, '#2a1a10'), { glow: [480, 300] });
S['nova-jerusalem'] = newJerusalem;
S['70sem'] = () => pic('aurora', L.ground(W, H, 'deserto', 480, 49) +
  L.city(480, 460, 520) +
  ruler(560, '#f1cd6a', 71) +
  L.scroll(140, 200, 120), { glow: [480, 220] });
S.estatua = E.scene;
S['mulher-dragao'] = () => pic('noite', L.sun(280, 260, 120, '#ffd27a') +
  figure(280, 430, 280, { robe: C.linho, mantle: '#f4e0a0', hair: '#5a3414', arms: 'baixo' }) +
  g(null, ...Array.from({ length: 12 }, (_, i) => circle(220 + (i % 6) * 24, 146 - (i < 6 ? 0 : 14) + Math.abs(i % 6 - 2.5) * 4, 5, '#fff8e0'))) +
  circle(280, 470, 44, '#e8e0f0') +
  circle(294, 462, 40, '#141b33') +
  beast(640, 560, 0.85, { kind: 'dragao' }), { glow: [280, 260], seed: 'dragao' });

// Empires: the animals of Daniel 7 and the beasts of Revelation.
S.leao = () => pic('aurora', L.ground(W, H, 'deserto', 540, 50) +
  beast(470, 560, 1.5, { kind: 'leao' }), { glow: [560, 220] });
S.urso = () => pic('noite', L.ground(W, H, 'noite', 540, 51) +
  bear(440, 580, 1.25), { glow: [540, 240], seed: 'urso' });
S.leopardo = () => pic('aurora', L.ground(W, H, 'deserto', 540, 52) +
  beast(450, 560, 1.35, { kind: 'leopardo' }), { glow: [600, 220] });
S.terrivel = () => pic('mar', L.sea(W, H, 470, 'mar', 53) +
  beast(420, 560, 1.45, { kind: 'fera', little: true }), { glow: [620, 180] });
S.escarlate = () => pic('deserto', L.ground(W, H, 'deserto', 560, 54) +
  beast(440, 600, 1.1, { kind: 'escarlate' }) +
  figure(380, 420, 190, { robe: C.purpura, mantle: C.escarlate, hair: '#3a1a10', arms: 'frente' }) +
  path('M350 310 L370 310 L366 330 L354 330Z', C.ouro), { glow: [560, 220] });

// Prophecy links.
S['livro-selado'] = () => pic('noite', L.rays(480, 300, '#fff3c4', 20, 1000, 0.06) +
  L.scroll(320, 320, 260, { seals: 7 }) +
  angel(700, 560, 260, { scroll: true }), { glow: [480, 300], seed: 'livro' });
// Daniel before the king: a door opened in heaven, the dream of the statue shown in its light, and
// Daniel pointing up to the God who reveals secrets (Dn 2:28; Ap 4:1).
S.revela = () => pic('templo', L.column(60, 120, 640, 40, '#8c7a5a', '#a8946a') +
  L.column(900, 120, 640, 40, '#8c7a5a', '#a8946a') +
  rect(0, 560, W, 80, '#3a2c1e') +
  L.rays(480, 210, '#fff3c4', 20, 900, 0.09) +
  path('M400 310 L400 150 Q480 100 560 150 L560 310Z', '#fff3c4', { opacity: 0.9 }) +
  path('M560 310 L560 150 L610 130 L610 330Z', C.madeira) +
  `<g transform="translate(442 140) scale(.12)">${E.figure()}</g>` +
  L.throne(700, 560, 150) +
  figure(700, 540, 210, { robe: C.purpura, mantle: '#5a2a6a', beard: '#1a1008', long: true, crown: true, arms: 'frente' }) +
  figure(300, 580, 230, { robe: '#6a4a7a', cloth: '#d8cdb0', beard: '#3a2a1a', arms: 'cima' }), { glow: [480, 220], defs: E.DEFS, stars: false });
S.juramento = () => pic('mar', L.sea(W, H, 460, 'mar', 55) +
  rect(0, 460, 360, 180, '#6a5a3a') +
  L.rays(520, 120, '#fff3c4', 16, 900, 0.08) +
  angel(480, 580, 420, { arms: 'cima' }) +
  L.cloud(480, 120, 2.4, '#f0e8e0', 0.7), { glow: [480, 160] });
S.animais = () => pic('mar', L.sea(W, H, 470, 'mar', 56) +
  beast(140, 430, 0.5, { kind: 'leao' }) +
  bear(370, 450, 0.36) +
  beast(600, 430, 0.46, { kind: 'leopardo' }) +
  beast(830, 470, 0.5, { kind: 'fera' }) +
  L.cloud(480, 80, 3, '#3a4a5a', 0.7), { glow: [480, 200] });
S.chifres = () => pic('noite', g({ transform: 'translate(-740 -410) scale(2)' }, beast(420, 560, 1, { kind: 'fera', little: true })), { glow: [520, 200], seed: 'chifres' });
S.cabecas = () => pic('mar', L.sea(W, H, 480, 'mar', 57) +
  beast(440, 580, 1.15, { kind: 'mar', crowns: true }), { glow: [560, 180] });
S.boca = () => pic('noite', g({ transform: 'translate(-1312 -772) scale(2.8)' }, beast(420, 560, 1, { kind: 'fera', little: true })) +
  rect(0, 0, W, H, '#141b33', { opacity: 0.12 }), { glow: [520, 200], seed: 'boca' });
S.guerra = () => pic('fogo', L.ground(W, H, 'fogo', 540, 58) +
  people(90, 600, 5, 150, 'santos', { arms: 'cima', halo: '#fff3c4' }) +
  beast(720, 560, 0.8, { kind: 'fera' }), { glow: [260, 260] });
S.estrelas = () => pic('noite', beast(560, 620, 0.9, { kind: 'dragao' }) +
  Array.from({ length: 14 }, (_, i) => g(null, circle(100 + i * 50, 120 + (i % 4) * 60 + i * 14, 6, '#fff8e0'), line(100 + i * 50, 120 + (i % 4) * 60 + i * 14, 80 + i * 50, 90 + (i % 4) * 60 + i * 14, '#fff8e0', 2, { opacity: 0.5 }))).join(''), { seed: 'estrelas' });
S.fogo = () => pic('fogo', L.ground(W, H, 'fogo', 540, 59) +
  Array.from({ length: 12 }, (_, i) => L.flame(40 + i * 80, 600, 120 + (i % 3) * 40, 70)).join('') +
  beast(620, 520, 0.6, { kind: 'fera' }) +
  beast(300, 240, 0.55, { kind: 'cordeiro', flip: true }) +
  L.rays(300, 180, '#fff3c4', 12, 400, 0.12), { glow: [300, 180] });
S['tempo-tempos'] = () => pic('deserto', L.ground(W, H, 'deserto', 520, 60) +
  hourglass(240, 560, 300) +
  figure(600, 580, 230, { robe: C.linho, mantle: C.azul, cloth: C.azul }) +
  L.mountain(860, 520, 260, 180, '#a07a42'), { glow: [480, 240] });
// One of the beast's heads wounded to death, the sword that struck it lying broken on the shore
// (Ap 13:3, 10).
S.ferida = () => pic('mar', L.sea(W, H, 500, 'mar', 61) +
  rect(0, 560, 380, 80, '#6a5a3a') +
  beast(470, 600, 1.0, { kind: 'mar', crowns: true, wounded: 1 }) +
  g({ transform: 'rotate(-12 200 590)' }, rect(80, 584, 150, 12, C.prata), rect(230, 572, 12, 36, C.ouro), rect(242, 584, 40, 12, C.madeira)) +
  g({ transform: 'rotate(18 60 600)' }, rect(20, 596, 60, 12, C.prata)), { glow: [500, 180], seed: 'ferida' });
S.trono = () => pic('noite', L.rays(480, 260, '#fff3c4', 24, 1200, 0.07) +
  L.throne(480, 420, 170) +
  L.flame(480, 620, 120, 300) +
  L.book(260, 520, 160, true) +
  L.book(700, 520, 160, true) +
  people(40, 640, 3, 90, 'milhares', { halo: '#fff3c4' }) +
  people(820, 640, 3, 90, 'milhares2', { halo: '#fff3c4' }), { glow: [480, 260], seed: 'trono' });
S.santuario = () => pic('templo', L.curtain(0, 0, W, 140) +
  rect(0, 520, W, 120, '#3a2c1e') +
  L.ark(300, 520, 260) +
  L.incense(620, 520, 70) +
  figure(760, 560, 220, { robe: C.linho, cloth: C.linho, beard: '#3a2a1a', arms: 'frente' }), { glow: [300, 320] });
S.medir = () => pic('aurora', L.ground(W, H, 'deserto', 560, 62) +
  L.houseOfGod(440, 560, 360) +
  L.altar(180, 620, 70) +
  g({ transform: 'rotate(-20 800 300)' }, rect(640, 290, 320, 12, C.madeira), ...Array.from({ length: 8 }, (_, i) => line(660 + i * 38, 290, 660 + i * 38, 302, '#2a1a10', 2))) +
  figure(820, 600, 200, { robe: '#6a4a3a', beard: '#3a2a1a', arms: 'cima' }), { glow: [460, 220] });
S.cordeiro = () => pic('noite', L.rays(480, 300, '#fff3c4', 24, 1000, 0.08) +
  L.throne(480, 360, 140) +
  beast(480, 500, 0.7, { kind: 'cordeiro' }) +
  circle(470, 330, 8, C.sangue) +
  people(40, 640, 4, 100, 'anciaos', { halo: '#fff3c4' }) +
  people(760, 640, 4, 100, 'anciaos2', { halo: '#fff3c4' }), { glow: [480, 300], seed: 'cordeiro' });
S.linho = () => pic('mar', rect(0, 460, W, 180, C.agua) +
  L.sea(W, H, 470, 'mar', 63) +
  L.rays(520, 200, '#fff3c4', 18, 800, 0.1) +
  figure(520, 520, 380, { robe: C.linho, belt: C.ouro, hair: '#d8c090', halo: '#fff3c4', arms: 'baixo' }) +
  figure(200, 560, 140, { robe: C.purpura, cloth: '#d8cdb0', beard: '#3a2a1a' }), { glow: [520, 200] });
S.nuvens = () => pic('aurora', L.rays(480, 240, '#fff3c4', 24, 1300, 0.07) +
  L.cloud(480, 400, 3.4, '#f4e8d8', 0.85) +
  figure(480, 380, 260, { robe: C.linho, mantle: '#f4efe4', hair: '#d8c090', beard: '#d8c090', arms: 'aberto', halo: '#fff3c4' }) +
  L.cloud(200, 480, 2, '#efe0d0', 0.8) +
  L.cloud(760, 480, 2, '#efe0d0', 0.8), { glow: [480, 240] });
S.miguel = () => pic('noite', L.rays(480, 200, '#fff3c4', 20, 1200, 0.07) +
  angel(480, 600, 380, { arms: 'baixo' }) +
  rect(560, 180, 12, 300, C.prata, { transform: 'rotate(10 566 330)' }) +
  L.ground(W, H, 'noite', 610, 64), { glow: [480, 220], seed: 'miguel' });
// The stone cut out without hands strikes the statue on its feet, the metals fall in pieces, and
// the stone grows into a mountain that fills the earth (Dn 2:34-35).
S.pedra = () => pic('aurora', L.mountain(720, 600, 560, 380, '#7a6a58') +
  L.ground(W, H, 'deserto', 600, 65) +
  g({ transform: 'rotate(-8 260 600)' }, `<g transform="translate(170 200) scale(.42)">${E.figure()}</g>`) +
  path('M300 520 l40 -24 l36 10 l10 36 l-30 28 l-44 -8Z', C.pedra, { stroke: '#5a5248', strokeWidth: 3 }) +
  line(360, 500, 470, 420, '#f4efe4', 4, { opacity: 0.45 }) +
  line(372, 530, 500, 470, '#f4efe4', 3, { opacity: 0.35 }) +
  Array.from({ length: 8 }, (_, i) => rect(160 + i * 36, 580 + (i % 2) * 14, 24, 14, [C.ouro, C.prata, C.bronze, C.ferro, C.barro, C.ferro, C.prata, C.bronze][i], { transform: `rotate(${i * 23} ${172 + i * 36} ${587 + (i % 2) * 14})` })).join(''),
{ glow: [720, 240], defs: E.DEFS });
S.santos = () => pic('aurora', L.rays(480, 160, '#fff3c4', 24, 1300, 0.08) +
  L.city(480, 330, 400, { wall: C.ouro, tower: C.ouroClaro, gate: '#fff3c4', towers: 6 }) +
  L.cloud(480, 360, 2.6, '#f4e8d8', 0.6) +
  L.ground(W, H, 'dia', 520, 66) +
  tree(140, 560, 200, '#4a7a3a') +
  tree(840, 560, 180, '#4a7a3a') +
  people(250, 620, 10, 130, 'santos2', { arms: 'cima' }), { glow: [480, 200] });
S['dez-dias'] = () => pic('templo', rect(0, 500, W, 140, '#3a2c1e') +
  rect(200, 440, 560, 20, C.madeira) +
  rect(220, 460, 16, 80, C.madeiraEscura) +
  rect(724, 460, 16, 80, C.madeiraEscura) +
  Array.from({ length: 8 }, (_, i) => circle(260 + i * 64, 426, 16, ['#5f7f3f', '#c0392b', '#d9a520', '#7a4fa0'][i % 4])).join('') +
  people(230, 440, 4, 150, 'amigos'), { glow: [480, 260] });
// The image of gold on the plain of Dura: the people bow to it, the three friends stand (Dn 3:1-12).
S.imagem = () => {
  let crowd = '';
  for (let i = 5; i >= 0; i--) crowd += bowing(40 + i * 80, 600 + (i % 2) * 14, 110, ['#8a6a4a', '#6a5a7a', '#7a4a3a', '#5a6a7a'][i % 4]);
  return pic('deserto', L.ground(W, H, 'deserto', 560, 67) +
    rect(420, 520, 120, 44, C.ouroEscuro) +
    rect(436, 500, 88, 24, '#b8871a') +
    figure(480, 504, 420, { robe: C.ouro, mantle: '#e0b040', skin: '#f0c850', beard: '#8a6410', hair: '#8a6410', crown: true, arms: 'frente', belt: C.ouroEscuro }) +
    crowd +
    figure(690, 620, 150, { robe: '#6a4a3a', cloth: '#d8cdb0', beard: '#3a2a1a' }) +
    figure(760, 620, 150, { robe: '#4a5a6a', cloth: '#c9b89a', beard: '#2a1a0a' }) +
    figure(830, 620, 150, { robe: '#6a3a2a', cloth: '#d8cdb0' }), { glow: [480, 160] });
};
S.decreto = () => pic('templo', rect(0, 0, W, H, '#2a2016') +
  path('M520 120 L780 120 L780 440 L520 440Z', '#6fa3c7') +
  path('M520 120 Q650 40 780 120Z', '#6fa3c7') +
  L.sun(700, 240, 40) +
  rect(510, 440, 280, 20, '#5a4030') +
  figure(420, 600, 260, { robe: C.purpura, cloth: '#d8cdb0', beard: '#d8d0c0', arms: 'cima' }) +
  L.scroll(180, 320, 140) +
  seal(180, 370, 16), { glow: [650, 260] });
S.babilonia = () => pic('fogo', L.ground(W, H, 'fogo', 540, 68) +
  L.ziggurat(480, 540, 420, '#6a4a2a', '#4a3020') +
  L.city(480, 560, 760, { wall: '#5a3a22', tower: '#6a4a2a', gate: '#ff9a3c', towers: 6 }) +
  path('M440 160 L520 160 L500 220 L460 220Z', C.ouro) +
  rect(474, 220, 12, 40, C.ouro) +
  rect(450, 258, 60, 10, C.ouro), { glow: [480, 200] });
S.eufrates = () => pic('aurora', L.sun(840, 260, 70) +
  L.rays(840, 260, '#ffe0a0', 16, 1000, 0.08) +
  L.ground(W, H, 'deserto', 480, 69) +
  path('M0 560 Q480 500 960 580 L960 600 Q480 530 0 590Z', '#8aa0b0', { opacity: 0.6 }) +
  Array.from({ length: 7 }, (_, i) => ellipse(80 + i * 120, 600, 30, 8, '#a07a42')).join('') +
  L.crown(700, 420, 50) +
  L.crown(780, 420, 50), { glow: [840, 260] });
S['p-angustia'] = S.angustia;
S['p-ressurreicao'] = () => pic('aurora', L.rays(480, 80, '#fff3c4', 24, 1300, 0.1) +
  L.ground(W, H, 'noite', 520, 70) +
  Array.from({ length: 5 }, (_, i) => ellipse(120 + i * 180, 600, 60, 18, '#1a1420')).join('') +
  people(80, 600, 10, 150, 'ressuscitados', { arms: 'cima' }), { glow: [480, 80] });
S.armagedom = () => pic('fogo', L.mountain(300, 560, 500, 260, '#4a3028') +
  L.mountain(720, 560, 520, 220, '#3a2420') +
  L.ground(W, H, 'fogo', 580, 71) +
  L.cloud(700, 120, 2.6, '#f4e8d8', 0.6) +
  L.rays(700, 120, '#fff3c4', 14, 700, 0.1) +
  g(null, ellipse(700, 120, 60, 26, '#f4efe4'), rect(660, 120, 10, 40, '#f4efe4'), rect(730, 120, 10, 40, '#f4efe4'), circle(760, 100, 18, '#f4efe4')) +
  figure(700, 120, 80, { robe: C.linho, mantle: C.sangue, crown: true }), { glow: [700, 120] });

// Sanctuary.
S.planta = () => {
  // Painted plan from above, east to the right; each object inside the page's hotspot box.
  const hs = { patio: [30, 88, 930, 530], tenda: [80, 200, 485, 418], porta: [895, 235, 945, 390], altar: [705, 230, 815, 392], pia: [545, 272, 622, 355], veu: [229, 205, 256, 412], arca: [112, 262, 228, 348], mesa: [302, 222, 395, 276], incenso: [266, 290, 306, 336], candelabro: [326, 332, 404, 398] };
  const b = (k) => { const r = hs[k]; return { x: r[0], y: r[1], w: r[2] - r[0], h: r[3] - r[1], cx: (r[0] + r[2]) / 2, cy: (r[1] + r[3]) / 2 }; };
  const p = b('patio'), t = b('tenda'), v = b('veu'), a = b('arca'), m = b('mesa'), i = b('incenso'), c = b('candelabro'), al = b('altar'), pi = b('pia'), po = b('porta');
  let out = rect(0, 0, W, H, '#c9a46a') +
    sanctuaryCamp(W, H).replace(/polygon/g, 'polygon opacity=".5"');
  out += rect(p.x, p.y, p.w, p.h, '#e2cf9f') +
    rect(p.x, p.y, p.w, p.h, 'none', { stroke: C.linho, strokeWidth: 14 });
  for (let x = p.x; x <= p.x + p.w; x += 45) out += circle(x, p.y, 6, C.bronze) +
    circle(x, p.y + p.h, 6, C.bronze);
  out += rect(t.x, t.y, t.w, t.h, '#5b3b2a') +
    rect(t.x + 10, t.y + 10, t.w - 20, t.h - 20, '#3a2418');
  out += L.curtain(v.x, v.y, v.w, v.h);
  out += rect(a.x, a.y, a.w, a.h, C.ouro) +
    rect(a.x + 8, a.y + 8, a.w - 16, a.h - 16, C.ouroClaro) +
    path(`M${a.x + 10} ${a.cy} Q${a.cx} ${a.y - 6} ${a.x + a.w - 10} ${a.cy} Q${a.cx} ${a.y + a.h + 6} ${a.x + 10} ${a.cy}Z`, C.ouro, { opacity: 0.9 });
  out += rect(m.x, m.y, m.w, m.h, C.ouro) +
    Array.from({ length: 6 }, (_, k) => ellipse(m.x + 12 + k * ((m.w - 24) / 5), m.cy, 7, 10, '#d9a866')).join('');
  out += rect(i.x, i.y, i.w, i.h, C.ouro) +
    circle(i.cx, i.cy, 8, C.fogo);
  out += rect(c.x, c.cy - 4, c.w, 8, C.ouro) +
    Array.from({ length: 7 }, (_, k) => circle(c.x + 6 + k * ((c.w - 12) / 6), c.cy, 6, C.fogoClaro)).join('');
  out += rect(al.x, al.y, al.w, al.h, C.bronze) +
    rect(al.x + 14, al.y + 14, al.w - 28, al.h - 28, '#4a2a12') +
    L.flame(al.cx, al.cy + 30, 70, 50);
  out += circle(pi.cx, pi.cy, Math.min(pi.w, pi.h) / 2, C.bronze) +
    circle(pi.cx, pi.cy, Math.min(pi.w, pi.h) / 2 - 8, C.aguaClara);
  out += L.curtain(po.x, po.y, po.w, po.h);
  return L.picture(W, H, 'deserto', out, { glow: [480, 300], stars: false });
};
S['vista-iso'] = () => {
  // From the south-east and above: court floor, the tent as a box at the west, altar, laver, gate.
  const floor = poly([60, 360, 560, 90, 940, 300, 440, 600], '#e2cf9f');
  const wallS = poly([60, 360, 440, 600, 440, 630, 60, 392], C.linho) +
    poly([440, 600, 940, 300, 940, 332, 440, 630], '#ddd4c0');
  const wallN = poly([60, 360, 560, 90, 560, 60, 60, 330], '#cfc6b0', { opacity: 0.9 }) +
    poly([560, 90, 940, 300, 940, 270, 560, 60], '#d8cfb8', { opacity: 0.9 });
  // The tent: its footprint's corners on the floor, raised by the height of its boards.
  const ws = [150, 200], wn = [320, 118], en = [465, 196], es = [295, 270], h = 62;
  const up = ([x, y], d = h) => [x, y - d];
  const shadow = poly([...ws, ...es, es[0] + 60, es[1] - 10, ws[0] + 60, ws[1] - 10], '#000', { opacity: 0.18 });
  const south = poly([...ws, ...es, ...up(es), ...up(ws)], '#c9951e');
  let boards = '';
  for (let i = 1; i < 10; i++) { const t = i / 10, x = ws[0] + (es[0] - ws[0]) * t, y = ws[1] + (es[1] - ws[1]) * t; boards += line(x, y, x, y - h, C.ouroEscuro, 2); }
  const east = poly([...es, ...en, ...up(en), ...up(es)], '#b8871a');
  // The entrance screen on the east end: blue, purple and scarlet on five gold pillars.
  const cs = [C.azul, C.purpura, C.carmesim, C.linho];
  let screen = '';
  for (let i = 0; i < 4; i++) {
    const a = i / 4, b = (i + 1) / 4, p = (t) => [es[0] + (en[0] - es[0]) * t, es[1] + (en[1] - es[1]) * t];
    screen += poly([...p(a), ...p(b), ...up(p(b), h - 6), ...up(p(a), h - 6)], cs[i]);
  }
  for (let i = 0; i <= 4; i++) { const t = i / 4, x = es[0] + (en[0] - es[0]) * t, y = es[1] + (en[1] - es[1]) * t; screen += line(x, y, x, y - h, C.ouro, 4); }
  // The coverings over the roof, hanging part of the way down the south side.
  const roof = poly([...up(ws, h + 4), ...up(wn, h + 4), ...up(en, h + 4), ...up(es, h + 4)], '#5b3b2a') +
    poly([...up(ws, h + 4), ...up(es, h + 4), ...up(es, h - 22), ...up(ws, h - 22)], '#4a2e20') +
    line(...up(ws, h + 4), ...up(es, h + 4), '#7a5a3a', 3);
  const tentBox = shadow + south + boards + east + screen + roof;
  // The altar a bronze box with horns at its corners and the fire on its grate; the laver a basin
  // on its stand.
  const top = [480, 352, 580, 304, 690, 352, 590, 402], hA = 28;
  const alt = poly([480, 352, 590, 402, 590, 402 + hA, 480, 352 + hA], C.bronzeEscuro) +
    poly([590, 402, 690, 352, 690, 352 + hA, 590, 402 + hA], '#8a5428') +
    Array.from({ length: 4 }, (_, i) => line(500 + i * 24, 368 + i * 11, 500 + i * 24, 368 + i * 11 + hA - 8, '#4a2a12', 2)).join('') +
    poly(top, C.bronze) +
    poly([496, 352, 580, 312, 674, 352, 590, 394], '#5a3218') +
    [[480, 352], [580, 304], [690, 352], [590, 402]].map(([x, y]) => poly([x - 7, y, x + 7, y, x, y - 16], C.bronze)).join('') +
    L.flame(570, 368, 60, 50) +
    L.flame(605, 372, 44, 36);
  const lav = rect(450, 296, 20, 26, C.bronzeEscuro) +
    ellipse(460, 322, 18, 6, C.bronzeEscuro) +
    path('M426 290 Q460 318 494 290Z', C.bronze) +
    ellipse(460, 290, 34, 12, C.aguaClara) +
    ellipse(460, 290, 34, 12, 'none', { stroke: C.bronze, strokeWidth: 5 });
  const gate = poly([680, 470, 830, 385, 830, 417, 680, 502], C.azul) +
    poly([720, 447, 790, 408, 790, 440, 720, 479], C.carmesim) +
    poly([680, 470, 830, 385, 830, 392, 680, 477], C.ouro);
  let posts = '';
  for (let k = 0; k <= 10; k++) posts += rect(60 + k * 38 - 3, 352 + k * 24 - 6, 6, 44, C.bronze);
  for (let k = 0; k <= 12; k++) posts += rect(440 + k * 41.6 - 3, 592 - k * 25 - 6, 6, 44, C.bronze);
  return L.picture(W, H, 'deserto', rect(0, 0, W, H, '#c9a46a', { opacity: 0.6 }) + wallN + floor + tentBox + lav + alt + wallS + posts + gate, { glow: [480, 200], stars: false });
};
// From the gate, a little raised: the tent at the back, the laver standing on the ground before its
// door, the altar nearer with its fire to one side, the linen wall and the gate in front.
S['vista-frente'] = () => pic('aurora', L.ground(W, H, 'deserto', 380, 72) +
  rect(0, 200, W, 440, '#d9bf8a', { opacity: 0.5 }) +
  L.tent(490, 200, 354, { screen: true }) +
  ellipse(477, 252, 50, 8, '#000', { opacity: 0.22 }) +
  L.laver(477, 250, 78) +
  ellipse(480, 368, 190, 14, '#000', { opacity: 0.2 }) +
  altarFront(313, 292, 334, 71) +
  L.courtWall(0, 960, 600, 190, { gate: [253, 717] }), { glow: [490, 100] });
// Inside the tent without its roof, seen from above and in front, so that each piece shows its side.
S['vista-dentro'] = () => {
  let out = rect(0, 15, 940, 605, '#3a2418') +
    rect(20, 35, 900, 565, '#e0c890') +
    rect(20, 35, 287, 565, '#d8bc7c');
  for (let i = 0; i < 20; i++) out += rect(20 + i * 45, 35, 43, 26, i % 2 ? C.ouro : '#c9951e');
  out += rect(20, 61, 900, 10, '#000', { opacity: 0.15 });
  out += L.curtain(307, 100, 93, 337) +
    rect(303, 96, 101, 8, C.ouro);
  out += ellipse(215, 350, 96, 14, '#000', { opacity: 0.2 }) +
    L.ark(215, 346, 150, { glow: true });
  out += ellipse(446, 356, 40, 8, '#000', { opacity: 0.2 }) +
    L.incense(446, 354, 58);
  out += ellipse(651, 268, 116, 10, '#000', { opacity: 0.2 }) +
    L.table(651, 266, 210);
  out += ellipse(637, 464, 70, 10, '#000', { opacity: 0.2 }) +
    L.lampstand(637, 462, 128);
  return L.picture(W, H, 'templo', out, { glow: [480, 320], stars: false });
};
S.capa = () => pic('aurora', L.sun(480, 430, 90, '#ffe0a0') +
  L.rays(480, 430, '#ffe0a0', 24, 1400, 0.1, Math.PI, -Math.PI) +
  L.ground(W, H, 'aurora', 470, 73) +
  L.book(480, 620, 300, true) +
  L.cross(480, 470, 150, '#2a1a20'), { glow: [480, 430] });
S['santuario-capa'] = () => pic('deserto', L.ground(W, H, 'deserto', 420, 74) +
  sanctuaryCamp() +
  court(480, 570, 700) +
  rect(450, 40, 60, 250, '#f0e0c0', { opacity: 0.45, rx: 30 }) +
  L.cloud(480, 60, 1.4, '#f0e8e0', 0.8), { glow: [480, 200] });

// The tent of meeting in the desert, from inside the court: the tent at the back under the cloud,
// the linen walls running out to both sides, the camp's tents beyond them.
const desertTent = (o = {}) => {
  const r = L.rng('tendas-longe' + (o.seed || ''));
  let camp = '';
  for (let i = 0; i < 26; i++) {
    const x = r() * W, y = 380 + r() * 30, s = 14 + r() * 10;
    camp += poly([x - s, y, x + s, y, x, y - s], ['#8a6a4a', '#6a4a30', '#a0805a'][i % 3]);
  }
  return L.ground(W, H, 'deserto', 420, o.seed || 90) +
    camp +
    rect(0, 360, W, 60, C.linho) +
    rect(0, 360, W, 6, '#d8cfb8') +
    Array.from({ length: 23 }, (_, i) => rect(i * 44 - 3, 356, 6, 64, C.bronze)).join('') +
    L.tent(o.x || 640, 430, o.w || 330) +
    rect((o.x || 640) - 40, 60, 80, 230, '#f4ead8', { opacity: 0.4, rx: 40 }) +
    L.cloud(o.x || 640, 80, 1.1, '#f4ead8', 0.75) +
    rect(0, 430, W, 210, '#d9bf8a', { opacity: 0.55 });
};
// A priest in white linen with the sash and a linen turban.
const priest = (x, y, h, o = {}) => figure(x, y, h, { robe: C.linho, belt: o.belt || C.azul, cloth: C.linho, beard: o.beard || '#3a2a1a', arms: o.arms || 'frente', ...o });
S['servico-diario'] = () => pic('aurora', desertTent({ x: 660, w: 320, seed: 91 }) +
  L.altar(330, 540, 210, { fire: true, smoke: true }) +
  priest(520, 545, 170, { arms: 'cima' }) +
  figure(120, 545, 160, { robe: '#7a5a3a', cloth: '#d8cdb0', beard: '#2a1a0a', arms: 'frente' }) +
  beast(200, 548, 0.3, { kind: 'cordeiro', noHorns: true }) +
  L.sun(120, 140, 36, '#ffe6a0'), { glow: [160, 150] });
S['servico-anual'] = () => pic('templo', rect(0, 0, W, H, '#1a140e') +
  L.curtain(0, 0, 150, 640) +
  rect(150, 0, 24, 640, C.ouro, { opacity: 0.6 }) +
  L.rays(420, 260, '#fff3c4', 18, 900, 0.06) +
  rect(0, 500, W, 140, '#2a2016') +
  L.ark(400, 510, 300) +
  // The blood sprinkled seven times before the mercy seat (Lv 16:14).
  Array.from({ length: 7 }, (_, i) => circle(560 + i * 14, 390 - Math.sin(i / 6 * Math.PI) * 40, 5, C.sangue)).join('') +
  path('M760 330 C720 250 800 200 760 120 C740 80 780 40 760 10', 'none', { stroke: '#e8e0f0', strokeWidth: 26, opacity: 0.25, strokeLinecap: 'round' }) +
  priest(740, 540, 260, { belt: C.linho, beard: '#2a1a0a' }) +
  ellipse(706, 458, 22, 10, C.ouro) +
  L.flame(706, 453, 22, 14), { glow: [400, 330], glowColor: '#ffe9a0', stars: false });
// The end of the 2300 years: the veil drawn aside in the heavenly sanctuary, the high priest going in
// before the ark, the light of the most holy place on the waiting believers below.
S.purificacao = () => pic('noite', L.rays(330, 230, '#fff3c4', 22, 1300, 0.07) +
  L.cloud(480, 470, 3.4, '#cfc6e0', 0.55) +
  rect(560, 40, 260, 420, '#2a1e3a') +
  path('M560 40 L700 40 Q640 220 690 460 L560 460Z', C.azul) +
  path('M700 40 L820 40 L820 460 L760 460 Q700 240 700 40Z', C.carmesim, { opacity: 0.9 }) +
  rect(540, 30, 300, 18, C.ouro) +
  ellipse(330, 300, 220, 150, '#fff1c0', { opacity: 0.16 }) +
  L.ark(330, 400, 230) +
  figure(610, 440, 210, { robe: C.linho, belt: C.ouro, hair: '#e8dcc0', beard: '#e8dcc0', arms: 'frente', halo: '#fff3c4' }) +
  L.ground(W, H, 'noite', 600, 92) +
  people(60, 640, 9, 60, 'crentes1844', { arms: 'cima' }) +
  ruler(620, '#f1cd6a').replace(/opacity="[^"]*"/g, ''), { glow: [330, 300], seed: '1844' });
// The sanctuary made clean: the ark open to the law under the light, the record books closed.
S['santuario-purificado'] = () => pic('aurora', L.rays(480, 250, '#fff8e0', 28, 1400, 0.1) +
  L.cloud(200, 540, 2.6, '#fbf2e4', 0.8) +
  L.cloud(760, 550, 2.8, '#fbf2e4', 0.8) +
  circle(480, 260, 240, '#fff8e0', { opacity: 0.22 }) +
  L.tablets(480, 250, 150) +
  L.ark(480, 520, 330) +
  L.book(180, 560, 150, false) +
  L.book(790, 560, 150, false) +
  rect(0, 560, W, 80, '#f4e8d0', { opacity: 0.35 }), { glow: [480, 250], glowColor: '#fff8e0', stars: false });

// Object photos (720 × 480, drawn in the landscape frame).
const obj = (body, mood = 'templo') => () => pic(mood, rect(0, 500, W, 140, '#3a2c1e') + body, { glow: [480, 280], stars: false });
S['obj-altar'] = obj(L.altar(480, 540, 360, { fire: true, smoke: true }));
S['obj-pia'] = obj(L.laver(480, 560, 360));
S['obj-mesa'] = obj(L.table(480, 560, 400));
S['obj-candelabro'] = obj(L.lampstand(480, 560, 420));
S['obj-incenso'] = obj(L.incense(480, 560, 170));
S['obj-arca'] = obj(L.ark(480, 540, 380));
S['obj-veu'] = obj(L.curtain(120, 60, 720, 480) +
  rect(100, 40, 760, 24, C.ouro) +
  L.column(120, 64, 560, 24, C.ouro) +
  L.column(840, 64, 560, 24, C.ouro));
S['obj-porta'] = () => pic('deserto', L.ground(W, H, 'deserto', 420, 75) +
  L.courtWall(0, 960, 560, 240, { gate: [240, 720] }), { glow: [480, 200], stars: false });
S['obj-tenda'] = () => pic('deserto', L.ground(W, H, 'deserto', 480, 76) +
  L.tent(480, 560, 560), { glow: [480, 200], stars: false });
S['obj-patio'] = () => pic('deserto', L.ground(W, H, 'deserto', 360, 77) +
  court(480, 560, 760), { glow: [480, 200], stars: false });

// The high priest (960 × 1440 frame): each garment inside the page's hotspot shapes.
S.sacerdote = () => {
  const out = [];
  out.push(rect(0, 0, 960, 1440, '#2a2016', { opacity: 0.5 }));
  // Tunic of linen: sleeves and the hem below the robe.
  out.push(
    poly([160, 300, 330, 290, 330, 740, 170, 740], C.linho),
    poly([640, 290, 800, 300, 790, 740, 640, 740], C.linho)
  );
  out.push(circle(190, 760, 34, C.pele), circle(770, 760, 34, C.pele));
  out.push(path('M260 880 L700 880 L665 1380 L255 1380Z', C.linho));
  out.push(rect(300, 1380, 120, 40, '#6a4a30'), rect(540, 1380, 120, 40, '#6a4a30'));
  // Blue robe with bells and pomegranates at the hem.
  out.push(path('M300 230 L660 230 L700 1075 L245 1075Z', C.azul));
  out.push(path('M245 1075 L700 1075 L705 1200 L230 1200Z', C.azul));
  for (let k = 0; k < 12; k++) out.push(k % 2 ? circle(250 + k * 38, 1150, 14, C.ouro) : ellipse(250 + k * 38, 1150, 12, 16, C.carmesim));
  // Ephod of gold, blue, purple and scarlet, with the onyx stones on the shoulders.
  out.push(poly([330, 230, 660, 230, 690, 880, 265, 880], C.ouro));
  for (let k = 0; k < 5; k++) out.push(poly([330 + k * 66, 230, 396 + k * 66, 230, 400 + k * 70, 880, 335 + k * 70, 880].map((v, j) => j % 2 ? v : v - 70 * (j > 3 ? 0.45 : 0)), [C.azul, C.purpura, C.carmesim, C.ouro, C.linho][k], { opacity: 0.35 }));
  out.push(circle(360, 250, 24, '#2a2a2a'), circle(630, 250, 24, '#2a2a2a'));
  // Belt.
  out.push(
    rect(340, 520, 270, 70, C.carmesim),
    rect(340, 540, 270, 12, C.azul),
    rect(340, 565, 270, 10, C.ouro)
  );
  out.push(
    rect(450, 590, 125, 430, C.carmesim),
    rect(470, 590, 20, 430, C.azul),
    rect(530, 590, 16, 430, C.ouro)
  );
  // Breastplate with the twelve stones.
  out.push(rect(395, 305, 215, 200, C.ouro));
  const stones = ['#b3262a', '#d9a520', '#3f8f5f', '#2f6fb0', '#3a3ab0', '#e8e0d0', '#c96a2a', '#8a5ab0', '#6a2a8a', '#e0c040', '#3a6a4a', '#5aa0c0'];
  for (let k = 0; k < 12; k++) out.push(rect(415 + (k % 3) * 62, 320 + Math.floor(k / 3) * 46, 48, 36, stones[k], { rx: 6 }));
  // Neck, face and beard, then the mitre with its gold plate.
  out.push(rect(445, 180, 70, 60, C.pele));
  out.push(ellipse(480, 150, 80, 90, C.pele));
  out.push(path('M405 150 Q420 260 480 272 Q540 260 555 150 Q480 200 405 150Z', '#3a2a1a'));
  out.push(ellipse(452, 140, 8, 5, '#1a1008'), ellipse(508, 140, 8, 5, '#1a1008'));
  out.push(
    rect(372, 0, 198, 60, C.linho),
    rect(372, 40, 60, 85, C.linho),
    rect(525, 40, 45, 85, C.linho),
    rect(372, 0, 198, 20, '#e2d8c0')
  );
  out.push(rect(432, 47, 93, 45, C.ouro), rect(442, 57, 73, 25, C.ouroClaro), rect(470, 82, 16, 20, C.azul));
  return L.picture(960, 1440, 'templo', out.join(''), { glow: [480, 500], stars: false });
};
S['estatua-pintura'] = E.painting;

module.exports = { S, W, H };

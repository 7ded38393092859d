'use strict';
// The statue of Daniel 2 standing, drawn in a 640 × 960 frame whose bands match the empires
// page's hotspots: head of gold to y 144, chest and arms of silver to 304, belly and thighs of
// bronze to 580, legs of iron to 754, feet of iron and clay below.
const L = require('./lib');
const { C, f, rect, circle, ellipse, poly, path } = L;

function metal(id, a, b, c) {
  return `<linearGradient id="${id}" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="${a}"/><stop offset=".5" stop-color="${b}"/><stop offset="1" stop-color="${c}"/></linearGradient>`;
}
const DEFS = metal('m-ouro', '#8a6410', '#f3d27a', '#8a6410') + metal('m-prata', '#9aa2aa', '#f6f8fa', '#a4acb4') +
  metal('m-bronze', '#5e3416', '#e09a5a', '#5e3416') + metal('m-ferro', '#2a2e33', '#8d969e', '#2a2e33');

// The figure alone, centred on x = 320 of a 640 × 960 frame: a crowned king standing, hands
// clasped on the chest so that the silver arms stay within the silver band.
function figure() {
  const x = 320, out = [];
  const ink = { stroke: '#1a120a', strokeWidth: 3, strokeLinejoin: 'round' };
  // Feet of iron and clay: ankles and broad feet, the two stuffs in patches that do not bind.
  const r = L.rng('pes');
  for (const sx of [-1, 1]) {
    const fx = x + sx * 58;
    out.push(path(`M${fx - 32} 754 L${fx + 32} 754 L${fx + 30} 860 Q${fx + 34 + sx * 30} 872 ${fx + 40 + sx * 52} 900 Q${fx + 44 + sx * 56} 928 ${fx + 20 + sx * 40} 930 L${fx - 38 + sx * 6} 930 Q${fx - 46} 920 ${fx - 34} 870Z`, C.barro, ink));
    for (let i = 0; i < 9; i++) out.push(rect(fx - 30 + r() * 52, 764 + r() * 146, 14 + r() * 18, 12 + r() * 16, i % 2 ? '#59616a' : C.barroEscuro, { opacity: 0.95 }));
    for (let t = 0; t < 4; t++) out.push(ellipse(fx + sx * (18 + t * 12) + (sx < 0 ? -16 : 10), 924, 7, 5, t % 2 ? '#59616a' : C.barroEscuro));
    out.push(path(`M${fx - 8} 790 l10 28 l-8 26 l12 30`, 'none', { stroke: '#1e120a', strokeWidth: 3.5 }));
  }
  // Legs of iron: thigh stumps under the kilt, knees, shins narrowing to the ankles.
  for (const sx of [-1, 1]) {
    const lx = x + sx * 60;
    out.push(path(`M${lx - 44} 580 L${lx + 44} 580 Q${lx + 46} 640 ${lx + 38} 672 Q${lx + 40} 710 ${lx + 32} 756 L${lx - 32} 756 Q${lx - 40} 710 ${lx - 38} 672 Q${lx - 46} 640 ${lx - 44} 580Z`, 'url(#m-ferro)', ink));
    out.push(ellipse(lx, 668, 22, 14, '#2a2e33', { opacity: 0.5 }));
  }
  // Belly and thighs of bronze: the belly with its navel, a broad belt, then a pleated kilt.
  out.push(path(`M${x - 112} 304 L${x + 112} 304 Q${x + 124} 350 ${x + 116} 392 L${x - 116} 392 Q${x - 124} 350 ${x - 112} 304Z`, 'url(#m-bronze)', ink));
  out.push(ellipse(x, 352, 7, 9, C.bronzeEscuro));
  out.push(rect(x - 124, 388, 248, 30, C.bronzeEscuro, ink), rect(x - 20, 386, 40, 34, '#e09a5a', { stroke: '#1a120a', strokeWidth: 2.5, rx: 4 }));
  out.push(path(`M${x - 120} 418 L${x + 120} 418 L${x + 136} 580 L${x - 136} 580Z`, 'url(#m-bronze)', ink));
  for (let i = 1; i < 10; i++) out.push(line(x - 120 + i * 24, 422, x - 136 + i * 27.2, 578, C.bronzeEscuro, 3));
  // Chest and arms of silver: shoulders, the chest, the upper arms down the sides and the
  // forearms folded across, the hands clasped in the middle.
  out.push(path(`M${x - 40} 146 Q${x - 130} 150 ${x - 150} 176 Q${x - 150} 250 ${x - 112} 304 L${x + 112} 304 Q${x + 150} 250 ${x + 150} 176 Q${x + 130} 150 ${x + 40} 146Z`, 'url(#m-prata)', ink));
  for (const sx of [-1, 1]) {
    out.push(path(`M${x + sx * 150} 176 Q${x + sx * 186} 186 ${x + sx * 184} 236 L${x + sx * 178} 292 Q${x + sx * 160} 302 ${x + sx * 140} 290 L${x + sx * 136} 220Z`, 'url(#m-prata)', ink));
    out.push(path(`M${x + sx * 178} 270 Q${x + sx * 170} 298 ${x + sx * 140} 296 L${x + sx * 30} 268 Q${x + sx * 20} 250 ${x + sx * 36} 240 L${x + sx * 150} 250Z`, '#d7dce1', ink));
  }
  // The collar bones, and the two fists one over the other.
  out.push(path(`M${x - 70} 172 Q${x - 30} 184 ${x} 178 Q${x + 30} 184 ${x + 70} 172`, 'none', { stroke: '#8d959d', strokeWidth: 3 }));
  for (const [hx, hy] of [[x - 14, 256], [x + 14, 250]]) {
    out.push(rect(hx - 24, hy - 16, 48, 32, '#eef1f4', { ...ink, rx: 12 }));
    for (let k = 1; k < 4; k++) out.push(line(hx - 24 + k * 12, hy - 14, hx - 24 + k * 12, hy - 2, '#8d959d', 2.5));
  }
  // Head of gold: neck, face, the eyes and nose, a curled beard and the crown.
  out.push(rect(x - 24, 118, 48, 34, C.ouroEscuro));
  out.push(ellipse(x, 84, 46, 56, 'url(#m-ouro)', ink));
  out.push(ellipse(x - 47, 88, 8, 14, C.ouro, ink), ellipse(x + 47, 88, 8, 14, C.ouro, ink));
  out.push(path(`M${x - 48} 52 Q${x - 52} 100 ${x - 44} 120 L${x - 38} 70Z`, C.ouroEscuro), path(`M${x + 48} 52 Q${x + 52} 100 ${x + 44} 120 L${x + 38} 70Z`, C.ouroEscuro));
  for (const sx of [-1, 1]) {
    out.push(path(`M${x + sx * 30} 70 Q${x + sx * 18} 62 ${x + sx * 6} 68`, 'none', { stroke: '#5e4208', strokeWidth: 4, strokeLinecap: 'round' }));
    out.push(ellipse(x + sx * 18, 80, 10, 5, '#fff3cc'), circle(x + sx * 18, 80, 3.6, '#2a1a06'));
  }
  out.push(path(`M${x} 78 L${x - 8} 104 L${x + 6} 106`, 'none', { stroke: '#7a5408', strokeWidth: 3.5, strokeLinecap: 'round', strokeLinejoin: 'round' }));
  // The beard: rows of curls under a moustache, the mouth showing between.
  out.push(path(`M${x - 42} 100 Q${x - 44} 146 ${x} 152 Q${x + 44} 146 ${x + 42} 100 Q${x + 20} 112 ${x} 110 Q${x - 20} 112 ${x - 42} 100Z`, '#b8871a', ink));
  // Wavy locks falling from the cheeks and chin, each a curl at its end.
  for (let i = 0; i < 7; i++) {
    const lx = x - 33 + i * 11, top = 112 + Math.abs(i - 3) * -2, end = 146 - Math.abs(i - 3) * 5;
    out.push(path(`M${lx} ${top} q5 ${f((end - top) / 3)} 0 ${f((end - top) * 0.6)} q-4 ${f((end - top) * 0.3)} 2 ${f((end - top) * 0.4)}`, 'none', { stroke: '#6e4c08', strokeWidth: 2.5, strokeLinecap: 'round' }));
  }
  out.push(path(`M${x - 26} 110 Q${x - 12} 102 ${x} 108 Q${x + 12} 102 ${x + 26} 110`, 'none', { stroke: '#5e4208', strokeWidth: 5, strokeLinecap: 'round' }));
  out.push(ellipse(x, 114, 8, 3, '#5a1a0a'));
  out.push(poly([x - 50, 46, x - 52, 12, x - 30, 30, x - 12, 4, x, 22, x + 12, 4, x + 30, 30, x + 52, 12, x + 50, 46], C.ouroClaro, ink));
  out.push(rect(x - 50, 38, 100, 12, C.ouro, ink), circle(x, 44, 5, C.carmesim));
  return out.join('');
}
function line(x1, y1, x2, y2, c, w) { return L.line(x1, y1, x2, y2, c, w); }

// The painting of the empires page: the statue in a dark hall lit from above.
function painting() {
  const body = L.rays(320, -40, '#ffe39a', 16, 1400, 0.05, Math.PI, 0) + ellipse(320, 940, 260, 26, '#000', { opacity: 0.5 }) + figure();
  return L.picture(640, 960, 'ouro', body, { glow: [320, 260], defs: DEFS, seed: 'estatua' });
}

// The diagram's picture: the dream seen from afar, the stone cut without hands flying at the feet.
function scene() {
  const body = L.mountain(860, 590, 320, 230, '#4a4060') + L.ground(960, 640, 'noite', 590, 3) + `<g transform="translate(330 28) scale(.6)">${figure()}</g>` +
    path('M636 530 l46 -30 l42 10 l14 42 l-34 34 l-50 -8Z', C.pedra, { stroke: '#4a443c', strokeWidth: 3 }) + path('M636 530 l46 -30 l42 10', 'none', { stroke: '#c8c0b4', strokeWidth: 4 }) +
    L.line(740, 500, 860, 420, '#e8e0d0', 4, { opacity: 0.45 }) + L.line(744, 530, 880, 470, '#e8e0d0', 3, { opacity: 0.35 }) + L.line(720, 480, 820, 400, '#e8e0d0', 2.5, { opacity: 0.3 });
  return L.picture(960, 640, 'noite', body, { glow: [520, 260], defs: DEFS, seed: 'estatua-dg' });
}

module.exports = { figure, painting, scene, DEFS };

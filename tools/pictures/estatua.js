'use strict';
// The statue of Daniel 2 standing, drawn in a 640 × 960 frame whose bands match the empires
// page's hotspots: head of gold to y 144, chest and arms of silver to 304, belly and thighs of
// bronze to 580, legs of iron to 754, feet of iron and clay below.
const L = require('./lib');
const { C, f, rect, circle, ellipse, poly, path } = L;

function metal(id, a, b, c) {
  return `<linearGradient id="${id}" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="${a}"/><stop offset=".5" stop-color="${b}"/><stop offset="1" stop-color="${c}"/></linearGradient>`;
}
const DEFS = metal('m-ouro', '#8a6410', '#f3d27a', '#8a6410') + metal('m-prata', '#5f676f', '#e4e8ec', '#5f676f') +
  metal('m-bronze', '#5e3416', '#e09a5a', '#5e3416') + metal('m-ferro', '#2a2e33', '#8d969e', '#2a2e33');

// The figure alone, centred on x = 320 of a 640 × 960 frame.
function figure() {
  const x = 320, out = [];
  // Feet of iron and clay: a patchwork of grey and brown blocks.
  const r = L.rng('pes');
  for (const sx of [-1, 1]) {
    const fx = x + sx * 62;
    out.push(path(`M${fx - 34} 760 L${fx + 34} 760 L${fx + 40 + sx * 30} 930 L${fx - 40 + sx * 10} 930Z`, C.barro));
    for (let i = 0; i < 8; i++) out.push(rect(fx - 34 + r() * 50, 770 + r() * 140, 18 + r() * 20, 14 + r() * 18, i % 2 ? C.ferro : C.barroEscuro, { opacity: 0.9 }));
    out.push(path(`M${fx - 10} 800 l8 30 l-6 30 l10 30`, 'none', { stroke: '#2a1a10', strokeWidth: 3 }));
  }
  // Legs of iron.
  for (const sx of [-1, 1]) out.push(path(`M${x + sx * 22} 580 L${x + sx * 104} 580 L${x + sx * 96} 762 L${x + sx * 30} 762Z`, 'url(#m-ferro)'));
  out.push(rect(x - 110, 748, 220, 12, C.ferroEscuro, { opacity: 0.5 }));
  // Belly and thighs of bronze, with a kilt-like band.
  out.push(path(`M${x - 118} 304 L${x + 118} 304 Q${x + 130} 440 ${x + 110} 580 L${x - 110} 580 Q${x - 130} 440 ${x - 118} 304Z`, 'url(#m-bronze)'));
  out.push(rect(x - 124, 420, 248, 22, C.bronzeEscuro, { opacity: 0.7 }));
  for (let i = 0; i < 9; i++) out.push(rect(x - 108 + i * 24, 450, 12, 124, C.bronzeEscuro, { opacity: 0.35 }));
  // Chest and arms of silver.
  out.push(path(`M${x - 150} 158 Q${x} 140 ${x + 150} 158 L${x + 124} 306 L${x - 124} 306Z`, 'url(#m-prata)'));
  for (const sx of [-1, 1]) {
    out.push(path(`M${x + sx * 150} 160 Q${x + sx * 196} 180 ${x + sx * 192} 240 L${x + sx * 182} 300 L${x + sx * 146} 296 L${x + sx * 150} 236Z`, 'url(#m-prata)'));
    // Forearms and hands of silver down the sides, to the top of the belly.
    out.push(path(`M${x + sx * 146} 296 L${x + sx * 182} 300 L${x + sx * 168} 380 L${x + sx * 140} 376Z`, 'url(#m-prata)'));
    out.push(ellipse(x + sx * 154, 392, 18, 22, C.prataEscura));
  }
  out.push(path(`M${x - 70} 200 Q${x} 230 ${x + 70} 200`, 'none', { stroke: C.prataEscura, strokeWidth: 4 }));
  // Head of gold: a crowned head with a squared beard.
  out.push(rect(x - 26, 112, 52, 40, C.ouroEscuro));
  out.push(ellipse(x, 76, 52, 60, 'url(#m-ouro)'));
  out.push(path(`M${x - 46} 90 L${x + 46} 90 L${x + 40} 144 L${x - 40} 144Z`, C.ouro));
  for (let i = 0; i < 6; i++) out.push(line(x - 34 + i * 13.6, 96, x - 34 + i * 13.6, 140, C.ouroEscuro, 3));
  out.push(poly([x - 52, 40, x - 52, 6, x - 30, 26, x - 10, 0, x + 10, 26, x + 30, 0, x + 52, 26, x + 52, 40], C.ouroClaro));
  out.push(ellipse(x - 20, 70, 8, 4, C.ouroEscuro), ellipse(x + 20, 70, 8, 4, C.ouroEscuro));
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
  const body = L.ground(960, 640, 'noite', 590, 3) + `<g transform="translate(330 28) scale(.6)">${figure()}</g>` +
    g2(path('M690 470 l34 -22 l30 8 l10 30 l-26 24 l-36 -6Z', C.pedra), path('M690 470 l34 -22 l30 8', 'none', { stroke: '#b8b0a4', strokeWidth: 4 })) +
    L.line(760, 440, 860, 380, '#e8e0d0', 3, { opacity: 0.4 }) + L.line(770, 470, 900, 430, '#e8e0d0', 3, { opacity: 0.3 });
  return L.picture(960, 640, 'noite', body, { glow: [520, 260], defs: DEFS, seed: 'estatua-dg' });
}
function g2(...p) { return p.join(''); }

module.exports = { figure, painting, scene, DEFS };

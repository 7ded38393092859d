'use strict';
// The drawing vocabulary of the site's illustrations: one palette, a few backgrounds and the
// motifs the scenes are built from. Everything is flat SVG: solid fills, at most a two-stop
// gradient for the sky and a faint grain over the whole picture, so the set reads as one hand.

// Palettes by mood. Each has the sky (top, bottom), the glow, the ground tints (far to near),
// the ink used for outlines and the accent that the kind colour of the subject brings.
const MOODS = {
  noite: { sky: ['#141b33', '#2a2350'], glow: '#a99cf0', ground: ['#241f3d', '#1a1730', '#110f20'], ink: '#0b0a14', star: true },
  aurora: { sky: ['#2b2048', '#c9825a'], glow: '#ffd38a', ground: ['#5b3b4a', '#3c2a3a', '#241a28'], ink: '#140d16' },
  dia: { sky: ['#6fa3c7', '#e9d9b0'], glow: '#fff3c4', ground: ['#8aa36a', '#6b8a4f', '#4d6a38'], ink: '#1f2a18' },
  deserto: { sky: ['#c98a4b', '#f1d39a'], glow: '#fff0c0', ground: ['#c79a5c', '#a97a43', '#84592d'], ink: '#3a2410' },
  fogo: { sky: ['#2a0d0a', '#8a2a12'], glow: '#ffb454', ground: ['#4a1a10', '#33120c', '#1e0a07'], ink: '#120605' },
  mar: { sky: ['#1c2e45', '#4a6a86'], glow: '#cfe3f0', ground: ['#1f4a66', '#173a52', '#0f2a3c'], ink: '#0a1824', star: false },
  ouro: { sky: ['#2a1d0c', '#6b4a1c'], glow: '#ffe39a', ground: ['#4a3416', '#35250f', '#21170a'], ink: '#140d05' },
  templo: { sky: ['#1a1612', '#3a2c1e'], glow: '#ffd38a', ground: ['#4a3a28', '#3a2d1f', '#2a2016'], ink: '#120d08' },
};

// Metals and stuffs that recur across scenes.
const C = {
  ouro: '#d9a520', ouroClaro: '#f3d27a', ouroEscuro: '#8a6410',
  prata: '#b9c1c9', prataEscura: '#6d757d', bronze: '#b8733a', bronzeEscuro: '#6e3f1c',
  ferro: '#6f7880', ferroEscuro: '#353b41', barro: '#9a6a46', barroEscuro: '#5e3a22',
  pedra: '#8c8478', madeira: '#7a5230', madeiraEscura: '#4a3019', linho: '#efe8d8',
  azul: '#3f5fb0', purpura: '#7a4fa0', carmesim: '#b3302e', pele: '#c89072', peleEscura: '#9a6648',
  sangue: '#8f1d1d', fogo: '#ff9a3c', fogoClaro: '#ffd27a', agua: '#4f86b0', aguaClara: '#9cc6e0',
  branco: '#f4efe4', verde: '#5f7f3f', leao: '#c98b3a', leaoEscuro: '#8a5520', urso: '#6b4a33',
  ursoEscuro: '#3f2a1c', leopardo: '#d6a24a', manchas: '#4a2e14', escarlate: '#b3262a',
};

function f(n) { return Math.round(n * 10) / 10; }
function pts(list) { return list.map((v) => f(v)).join(' '); }
function attr(o) {
  return Object.entries(o || {}).filter(([, v]) => v != null)
    .map(([k, v]) => ` ${k.replace(/[A-Z]/g, (m) => '-' + m.toLowerCase())}="${v}"`).join('');
}
const el = (name, a, body) => body == null ? `<${name}${attr(a)}/>` : `<${name}${attr(a)}>${body}</${name}>`;
const g = (a, ...parts) => el('g', a, parts.flat().join(''));
const rect = (x, y, w, h, fill, a) => el('rect', { x: f(x), y: f(y), width: f(w), height: f(h), fill, ...a });
const circle = (cx, cy, r, fill, a) => el('circle', { cx: f(cx), cy: f(cy), r: f(r), fill, ...a });
const ellipse = (cx, cy, rx, ry, fill, a) => el('ellipse', { cx: f(cx), cy: f(cy), rx: f(rx), ry: f(ry), fill, ...a });
const poly = (list, fill, a) => el('polygon', { points: pts(list), fill, ...a });
const path = (d, fill, a) => el('path', { d, fill, ...a });
const line = (x1, y1, x2, y2, stroke, w, a) => el('line', { x1: f(x1), y1: f(y1), x2: f(x2), y2: f(y2), stroke, strokeWidth: w, strokeLinecap: 'round', ...a });

// Deterministic random numbers from a text seed, so every build draws the same picture.
function rng(seed) {
  let h = 2166136261;
  for (const ch of String(seed)) { h ^= ch.charCodeAt(0); h = Math.imul(h, 16777619) >>> 0; }
  return function () {
    h = (Math.imul(h ^ (h >>> 15), 2246822507) ^ Math.imul(h ^ (h >>> 13), 3266489909)) >>> 0;
    return h / 4294967296;
  };
}

// The picture's frame: sky gradient, glow, the scene, then the grain and a soft vignette.
function picture(W, H, mood, body, opts = {}) {
  const m = MOODS[mood] || MOODS.noite;
  const gx = opts.glow ? opts.glow[0] : W * 0.5, gy = opts.glow ? opts.glow[1] : H * 0.35;
  const defs = [
    `<linearGradient id="ceu" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${m.sky[0]}"/><stop offset="1" stop-color="${m.sky[1]}"/></linearGradient>`,
    `<radialGradient id="brilho" cx="${f(gx)}" cy="${f(gy)}" r="${f(Math.max(W, H) * 0.45)}" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="${opts.glowColor || m.glow}" stop-opacity=".55"/><stop offset="1" stop-color="${m.glow}" stop-opacity="0"/></radialGradient>`,
    `<radialGradient id="vinheta" cx=".5" cy=".5" r=".75"><stop offset=".6" stop-color="#000" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity=".45"/></radialGradient>`,
    '<filter id="grao" x="0" y="0" width="100%" height="100%"><feTurbulence type="fractalNoise" baseFrequency=".9" numOctaves="2" seed="7"/><feColorMatrix values="0 0 0 0 .5  0 0 0 0 .45  0 0 0 0 .4  0 0 0 .5 0"/></filter>',
    opts.defs || '',
  ].join('');
  const stars = m.star && opts.stars !== false ? starField(W, H * 0.55, opts.seed || mood) : '';
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${W} ${H}" width="${W}" height="${H}"><defs>${defs}</defs>` +
    rect(0, 0, W, H, 'url(#ceu)') + stars + rect(0, 0, W, H, 'url(#brilho)') + body +
    rect(0, 0, W, H, '#000', { filter: 'url(#grao)', opacity: '.16' }) + rect(0, 0, W, H, 'url(#vinheta)') + '</svg>';
}

function starField(W, H, seed) {
  const r = rng('estrelas' + seed);
  let out = '';
  for (let i = 0; i < 70; i++) out += circle(r() * W, r() * H, 0.8 + r() * 2, '#fff8e0', { opacity: f(0.3 + r() * 0.6) });
  return out;
}

// Rolling hills across the width: y the base line, a the amplitude.
function hill(W, H, y, a, fill, seed, op) {
  const r = rng('morro' + seed + y);
  const ph = r() * 6;
  let d = `M0 ${f(y)}`;
  for (let i = 1; i <= 6; i++) {
    const x = (W / 6) * i;
    d += ` Q${f(x - W / 12)} ${f(y + Math.sin(1.3 * i + ph) * a - a * 0.8)} ${f(x)} ${f(y + Math.sin(1.3 * i + ph) * a)}`;
  }
  return path(d + ` L${W} ${H} L0 ${H}Z`, fill, op != null ? { opacity: op } : null);
}
function ground(W, H, mood, y = H * 0.72, seed = 1) {
  const m = MOODS[mood] || MOODS.noite;
  return hill(W, H, y - H * 0.06, H * 0.03, m.ground[0], seed) + hill(W, H, y, H * 0.025, m.ground[1], seed + 1) +
    hill(W, H, y + H * 0.08, H * 0.015, m.ground[2], seed + 2);
}

function rays(cx, cy, color, n = 14, len = 1400, op = 0.09, spread = Math.PI * 2, start = -Math.PI) {
  let out = '';
  for (let i = 0; i < n; i++) {
    const a = start + (i + 0.5) * (spread / n);
    out += poly([cx, cy, cx + Math.cos(a - 0.04) * len, cy + Math.sin(a - 0.04) * len, cx + Math.cos(a + 0.04) * len, cy + Math.sin(a + 0.04) * len], color, { opacity: op });
  }
  return out;
}

function sea(W, H, y, mood = 'mar', seed = 1) {
  const r = rng('mar' + seed);
  let out = rect(0, y, W, H - y, MOODS[mood].ground[1] || '#173a52');
  for (let j = 0; j < 7; j++) {
    const yy = y + 14 + j * ((H - y) / 7);
    let d = `M${f(-r() * 60)} ${f(yy)}`;
    for (let i = 0; i < 16; i++) d += ` q30 ${j % 2 ? 8 : -8} 60 0`;
    out += path(d, 'none', { stroke: '#cfe3f0', strokeWidth: 2.2, opacity: f(0.35 - j * 0.03), strokeLinecap: 'round' });
  }
  return out;
}

function cloud(cx, cy, s, fill = '#e8e2f0', op = 0.9) {
  return g({ opacity: op }, ellipse(cx, cy, 90 * s, 30 * s, fill), circle(cx - 40 * s, cy - 14 * s, 34 * s, fill),
    circle(cx + 10 * s, cy - 28 * s, 44 * s, fill), circle(cx + 55 * s, cy - 10 * s, 30 * s, fill));
}

function flame(cx, base, h, w = h * 0.5) {
  return path(`M${f(cx)} ${f(base - h)} C${f(cx + w * 0.9)} ${f(base - h * 0.5)} ${f(cx + w * 0.6)} ${f(base)} ${f(cx)} ${f(base)} C${f(cx - w * 0.6)} ${f(base)} ${f(cx - w * 0.9)} ${f(base - h * 0.5)} ${f(cx)} ${f(base - h)}Z`, C.fogo) +
    path(`M${f(cx)} ${f(base - h * 0.6)} C${f(cx + w * 0.45)} ${f(base - h * 0.3)} ${f(cx + w * 0.3)} ${f(base)} ${f(cx)} ${f(base)} C${f(cx - w * 0.3)} ${f(base)} ${f(cx - w * 0.45)} ${f(base - h * 0.3)} ${f(cx)} ${f(base - h * 0.6)}Z`, C.fogoClaro);
}

function sun(cx, cy, r, color = '#ffe6a0') {
  return circle(cx, cy, r * 1.6, color, { opacity: 0.18 }) + circle(cx, cy, r, color);
}

// A standing figure in a robe, facing the viewer. h is the height from feet (x, y) to the top of
// the head. Options: robe, mantle colours, beard, headcloth, staff, arms ('baixo', 'cima', 'frente'),
// halo (light), kneel.
function figure(x, y, h, o = {}) {
  const s = h / 200;
  const robe = o.robe || '#8a6a4a', mantle = o.mantle || null, skin = o.skin || C.pele;
  const parts = [];
  const X = (v) => x + v * s, Y = (v) => y - v * s;
  if (o.halo) parts.push(circle(X(0), Y(178), 34 * s, o.halo, { opacity: 0.35 }));
  // Robe: a long trapezoid with a rounded shoulder line.
  parts.push(path(`M${f(X(-22))} ${f(Y(150))} Q${f(X(0))} ${f(Y(160))} ${f(X(22))} ${f(Y(150))} L${f(X(36))} ${f(Y(0))} L${f(X(-36))} ${f(Y(0))}Z`, robe));
  if (mantle) parts.push(path(`M${f(X(-22))} ${f(Y(150))} L${f(X(-6))} ${f(Y(150))} L${f(X(4))} ${f(Y(0))} L${f(X(-36))} ${f(Y(0))}Z`, mantle));
  if (o.belt) parts.push(rect(X(-27), Y(95), 54 * s, 7 * s, o.belt));
  // Arms.
  const arm = (sx) => {
    if (o.arms === 'cima') return path(`M${f(X(18 * sx))} ${f(Y(145))} L${f(X(48 * sx))} ${f(Y(210))} L${f(X(38 * sx))} ${f(Y(214))} L${f(X(10 * sx))} ${f(Y(150))}Z`, o.sleeve || robe) + circle(X(45 * sx), Y(216), 6 * s, skin);
    if (o.arms === 'frente') return path(`M${f(X(20 * sx))} ${f(Y(145))} L${f(X(30 * sx))} ${f(Y(100))} L${f(X(6 * sx))} ${f(Y(96))} L${f(X(8 * sx))} ${f(Y(104))} L${f(X(20 * sx))} ${f(Y(108))} L${f(X(12 * sx))} ${f(Y(145))}Z`, o.sleeve || robe) + circle(X(4 * sx), Y(100), 6 * s, skin);
    if (o.arms === 'aberto') return path(`M${f(X(18 * sx))} ${f(Y(145))} L${f(X(62 * sx))} ${f(Y(128))} L${f(X(62 * sx))} ${f(Y(118))} L${f(X(18 * sx))} ${f(Y(130))}Z`, o.sleeve || robe) + circle(X(66 * sx), Y(123), 6 * s, skin);
    return path(`M${f(X(20 * sx))} ${f(Y(148))} L${f(X(30 * sx))} ${f(Y(78))} L${f(X(22 * sx))} ${f(Y(76))} L${f(X(12 * sx))} ${f(Y(140))}Z`, o.sleeve || robe) + circle(X(27 * sx), Y(72), 6 * s, skin);
  };
  parts.push(arm(-1), arm(1));
  if (o.staff) parts.push(line(X(31), Y(0), X(31), Y(200), C.madeira, 5 * s));
  // Head, beard and headcloth.
  parts.push(rect(X(-6), Y(160), 12 * s, 10 * s, skin));
  parts.push(ellipse(X(0), Y(178), 15 * s, 18 * s, skin));
  if (o.hair) parts.push(path(`M${f(X(-16))} ${f(Y(176))} Q${f(X(0))} ${f(Y(206))} ${f(X(16))} ${f(Y(176))} L${f(X(15))} ${f(Y(186))} Q${f(X(0))} ${f(Y(200))} ${f(X(-15))} ${f(Y(186))}Z`, o.hair));
  if (o.beard) parts.push(path(`M${f(X(-14))} ${f(Y(176))} Q${f(X(-12))} ${f(Y(150))} ${f(X(0))} ${f(Y(146 - (o.long ? 14 : 0)))} Q${f(X(12))} ${f(Y(150))} ${f(X(14))} ${f(Y(176))} Q${f(X(0))} ${f(Y(166))} ${f(X(-14))} ${f(Y(176))}Z`, o.beard));
  if (o.cloth) parts.push(path(`M${f(X(-19))} ${f(Y(150))} L${f(X(-19))} ${f(Y(182))} Q${f(X(0))} ${f(Y(206))} ${f(X(19))} ${f(Y(182))} L${f(X(19))} ${f(Y(150))} L${f(X(14))} ${f(Y(150))} L${f(X(14))} ${f(Y(180))} Q${f(X(0))} ${f(Y(196))} ${f(X(-14))} ${f(Y(180))} L${f(X(-14))} ${f(Y(150))}Z`, o.cloth));
  if (o.crown) parts.push(poly([X(-14), Y(192), X(-14), Y(206), X(-7), Y(199), X(0), Y(210), X(7), Y(199), X(14), Y(206), X(14), Y(192)], C.ouro));
  return g(o.flip ? { transform: `translate(${f(2 * x)} 0) scale(-1 1)` } : null, parts);
}

// A winged messenger, arms raised or holding a trumpet.
function angel(x, y, h, o = {}) {
  const s = h / 200;
  const wing = (sx) => path(`M${f(x + 10 * sx * s)} ${f(y - 150 * s)} C${f(x + 90 * sx * s)} ${f(y - 230 * s)} ${f(x + 150 * sx * s)} ${f(y - 170 * s)} ${f(x + 130 * sx * s)} ${f(y - 90 * s)} C${f(x + 90 * sx * s)} ${f(y - 120 * s)} ${f(x + 40 * sx * s)} ${f(y - 100 * s)} ${f(x + 10 * sx * s)} ${f(y - 110 * s)}Z`, o.wing || '#f4efe4', { opacity: 0.92 });
  let out = wing(-1) + wing(1) + figure(x, y, h, { robe: o.robe || '#f4efe4', arms: o.arms || 'aberto', hair: '#c9a25a', halo: o.halo || '#fff3c4' });
  if (o.trumpet) out += poly([x + 62 * s, y - 124 * s, x + 140 * s, y - 150 * s, x + 146 * s, y - 136 * s, x + 62 * s, y - 118 * s], C.ouro);
  if (o.scroll) out += rect(x - 30 * s, y - 110 * s, 60 * s, 16 * s, C.linho) + circle(x - 30 * s, y - 102 * s, 8 * s, '#d8cdb0') + circle(x + 30 * s, y - 102 * s, 8 * s, '#d8cdb0');
  return out;
}

// A column with base and capital.
function column(x, yTop, yBase, w, fill, cap) {
  return rect(x - w / 2, yTop, w, yBase - yTop, fill) + rect(x - w * 0.75, yTop - w * 0.35, w * 1.5, w * 0.35, cap || fill) +
    rect(x - w * 0.7, yBase - w * 0.3, w * 1.4, w * 0.3, cap || fill);
}

// A temple front: steps, columns, pediment. (x, y) is the middle of the base.
function temple(x, y, w, o = {}) {
  const h = w * 0.62, body = o.body || '#e7dcc4', shade = o.shade || '#b8a888';
  const n = o.cols || 6;
  let out = rect(x - w / 2 - 20, y - 16, w + 40, 16, shade) + rect(x - w / 2 - 10, y - 30, w + 20, 14, body);
  for (let i = 0; i < n; i++) out += column(x - w / 2 + 20 + (i * (w - 40)) / (n - 1), y - 30 - h * 0.75, y - 30, w / 16, body, shade);
  out += rect(x - w / 2, y - 30 - h * 0.75 - w * 0.06, w, w * 0.06, shade);
  out += poly([x - w / 2 - 10, y - 30 - h * 0.75 - w * 0.06, x + w / 2 + 10, y - 30 - h * 0.75 - w * 0.06, x, y - 30 - h * 0.75 - w * 0.24], body);
  if (o.door) out += rect(x - w * 0.07, y - 30 - h * 0.5, w * 0.14, h * 0.5, o.door);
  return out;
}

// The house of God at Jerusalem: a tall stone house with a flat roof, the porch before it and the
// two bronze pillars at its door (1 Rs 7:21); a low court wall in front. (x, y) is the middle of
// its foot, w the width of the house.
function houseOfGod(x, y, w, o = {}) {
  const stone = o.stone || '#d8c8a0', shade = o.shade || '#b8a478';
  const h = w * 0.62, porch = w * 0.5;
  let out = rect(x - w / 2, y - h, w, h, stone) + rect(x - w / 2 - w * 0.04, y - h - w * 0.05, w * 1.08, w * 0.06, shade);
  for (let i = 1; i < 6; i++) out += line(x - w / 2, y - h + (i * h) / 6, x + w / 2, y - h + (i * h) / 6, shade, w * 0.006);
  for (const sx of [-1, 1]) out += rect(x + sx * w * 0.36 - w * 0.05, y - h * 0.84, w * 0.1, h * 0.2, '#3a2a1a', { opacity: 0.7 });
  out += rect(x - porch / 2, y - h * 1.16, porch, h * 1.16, stone) + rect(x - porch / 2 - w * 0.02, y - h * 1.16 - w * 0.05, porch + w * 0.04, w * 0.06, shade);
  out += path(`M${f(x - w * 0.09)} ${f(y)} L${f(x - w * 0.09)} ${f(y - h * 0.55)} L${f(x + w * 0.09)} ${f(y - h * 0.55)} L${f(x + w * 0.09)} ${f(y)}Z`, o.door || '#3a2a1a');
  out += column(x - porch * 0.36, y - h * 0.86, y, w * 0.045, C.bronze, C.bronzeEscuro) + column(x + porch * 0.36, y - h * 0.86, y, w * 0.045, C.bronze, C.bronzeEscuro);
  for (const sx of [-1, 1]) out += ellipse(x + sx * porch * 0.36, y - h * 0.9, w * 0.05, w * 0.035, C.bronze);
  return out + rect(x - w * 0.7, y - w * 0.03, w * 1.4, w * 0.03, shade);
}

// The ark of the covenant: a gold chest on poles, two kneeling cherubim facing each other with
// their wings stretched over the mercy seat. (x, y) is the middle of the chest's foot, w its width.
function ark(x, y, w, o = {}) {
  const h = w * 0.42, top = y - h;
  const out = [];
  if (o.glow !== false) out.push(ellipse(x, top - w * 0.2, w * 0.9, w * 0.55, '#fff1c0', { opacity: 0.22 }));
  out.push(rect(x - w / 2, top, w, h, C.ouro));
  out.push(rect(x - w / 2, top, w, h * 0.14, C.ouroClaro));
  out.push(rect(x - w / 2 + w * 0.05, top + h * 0.28, w * 0.9, h * 0.5, 'none', { stroke: C.ouroEscuro, strokeWidth: w * 0.015 }));
  out.push(rect(x - w / 2 - w * 0.02, y - h * 0.08, w * 1.04, h * 0.08, C.ouroEscuro));
  // Poles through rings, running towards the viewer.
  out.push(poly([x - w * 0.62, y - h * 0.45, x + w * 0.62, y - h * 0.45, x + w * 0.66, y - h * 0.36, x - w * 0.66, y - h * 0.36], C.ouroEscuro));
  out.push(rect(x - w / 2 - w * 0.04, top - h * 0.08, w * 1.08, h * 0.1, C.ouro));
  // Cherubim: body, head and a great wing reaching over the middle.
  const cher = (sx) => {
    const cx = x + sx * w * 0.3;
    return path(`M${f(cx - w * 0.08)} ${f(top - h * 0.02)} L${f(cx + w * 0.08)} ${f(top - h * 0.02)} L${f(cx + w * 0.04 * sx)} ${f(top - h * 0.62)} L${f(cx - w * 0.04 * sx)} ${f(top - h * 0.62)}Z`, C.ouro) +
      circle(cx - sx * w * 0.02, top - h * 0.72, w * 0.055, C.ouroClaro) +
      path(`M${f(cx)} ${f(top - h * 0.55)} C${f(cx + sx * w * 0.05)} ${f(top - h * 1.45)} ${f(x - sx * w * 0.05)} ${f(top - h * 1.35)} ${f(x - sx * w * 0.01)} ${f(top - h * 0.7)} C${f(x + sx * w * 0.12)} ${f(top - h * 0.95)} ${f(cx - sx * w * 0.02)} ${f(top - h * 1.0)} ${f(cx - sx * w * 0.06)} ${f(top - h * 0.5)}Z`, C.ouroClaro) +
      path(`M${f(cx + sx * w * 0.02)} ${f(top - h * 0.5)} C${f(cx + sx * w * 0.1)} ${f(top - h * 1.05)} ${f(x)} ${f(top - h * 1.1)} ${f(x + sx * w * 0.02)} ${f(top - h * 0.6)}`, 'none', { stroke: C.ouroEscuro, strokeWidth: w * 0.01 });
  };
  out.push(cher(-1), cher(1));
  return out.join('');
}

// A seven-branched lampstand. (x, y) the foot, h its height.
function lampstand(x, y, h) {
  const s = h / 200, out = [];
  out.push(poly([x - 30 * s, y, x + 30 * s, y, x + 8 * s, y - 20 * s, x - 8 * s, y - 20 * s], C.ouro));
  out.push(rect(x - 4 * s, y - 180 * s, 8 * s, 165 * s, C.ouro));
  for (let i = 1; i <= 3; i++) {
    const r = i * 30 * s;
    out.push(path(`M${f(x - r)} ${f(y - 180 * s)} Q${f(x - r)} ${f(y - 180 * s + r * 1.3)} ${f(x)} ${f(y - 180 * s + r * 1.3)} Q${f(x + r)} ${f(y - 180 * s + r * 1.3)} ${f(x + r)} ${f(y - 180 * s)}`, 'none', { stroke: C.ouro, strokeWidth: f(7 * s) }));
  }
  for (let i = -3; i <= 3; i++) {
    out.push(rect(x + i * 30 * s - 8 * s, y - 186 * s, 16 * s, 7 * s, C.ouroClaro));
    out.push(flame(x + i * 30 * s, y - 186 * s, 26 * s, 12 * s));
  }
  return out.join('');
}

// The altar of burnt offering: a bronze box with horns at the corners and fire on top.
function altar(x, y, w, o = {}) {
  const h = w * 0.55, top = y - h, metal = o.metal || C.bronze, dark = o.dark || C.bronzeEscuro;
  let out = '';
  if (o.fire !== false) out += flame(x - w * 0.2, top, w * 0.45, w * 0.3) + flame(x + w * 0.15, top, w * 0.6, w * 0.34) + flame(x, top, w * 0.35, w * 0.25);
  out += rect(x - w / 2, top, w, h, metal) + rect(x - w / 2, top + h * 0.45, w, h * 0.1, dark);
  for (let i = 0; i < 7; i++) out += line(x - w / 2 + (i + 0.5) * (w / 7), top + h * 0.6, x - w / 2 + (i + 0.5) * (w / 7), y - 4, dark, w * 0.012);
  for (const sx of [-1, 1]) out += poly([x + sx * w / 2, top, x + sx * (w / 2 - w * 0.12), top, x + sx * (w / 2 + w * 0.02), top - w * 0.12], metal);
  if (o.smoke) out += path(`M${f(x)} ${f(top - w * 0.5)} C${f(x + w * 0.3)} ${f(top - w * 0.9)} ${f(x - w * 0.3)} ${f(top - w * 1.2)} ${f(x + w * 0.1)} ${f(top - w * 1.6)}`, 'none', { stroke: '#d8d0c8', strokeWidth: w * 0.08, opacity: 0.35, strokeLinecap: 'round' });
  return out;
}

function laver(x, y, w) {
  return poly([x - w * 0.12, y, x + w * 0.12, y, x + w * 0.06, y - w * 0.35, x - w * 0.06, y - w * 0.35], C.bronzeEscuro) +
    path(`M${f(x - w / 2)} ${f(y - w * 0.62)} Q${f(x)} ${f(y - w * 0.18)} ${f(x + w / 2)} ${f(y - w * 0.62)}Z`, C.bronze) +
    ellipse(x, y - w * 0.62, w / 2, w * 0.1, C.aguaClara) + ellipse(x, y - w * 0.62, w / 2, w * 0.1, 'none', { stroke: C.bronze, strokeWidth: w * 0.03 });
}

function table(x, y, w) {
  const h = w * 0.5;
  let out = rect(x - w / 2, y - h, w, w * 0.06, C.ouro) + rect(x - w / 2 + w * 0.04, y - h, w * 0.05, h, C.ouroEscuro) + rect(x + w / 2 - w * 0.09, y - h, w * 0.05, h, C.ouroEscuro) +
    rect(x - w / 2 - w * 0.03, y - h - w * 0.03, w * 1.06, w * 0.04, C.ouroClaro);
  // Two piles of six loaves.
  for (const sx of [-1, 1]) for (let i = 0; i < 6; i++) out += ellipse(x + sx * w * 0.22, y - h - w * 0.06 - i * w * 0.05, w * 0.17, w * 0.032, i % 2 ? '#d9a866' : '#c79354');
  return out;
}

function incense(x, y, w) {
  const h = w * 1.4;
  return path(`M${f(x)} ${f(y - h - w * 0.1)} C${f(x + w * 0.5)} ${f(y - h - w * 0.7)} ${f(x - w * 0.5)} ${f(y - h - w)} ${f(x + w * 0.2)} ${f(y - h - w * 1.6)}`, 'none', { stroke: '#e8e0f0', strokeWidth: w * 0.14, opacity: 0.5, strokeLinecap: 'round' }) +
    rect(x - w / 2, y - h, w, h, C.ouro) + rect(x - w / 2 - w * 0.06, y - h, w * 1.12, w * 0.12, C.ouroClaro) +
    poly([x - w / 2, y - h, x - w / 2 + w * 0.14, y - h, x - w / 2 - w * 0.02, y - h - w * 0.16], C.ouro) + poly([x + w / 2, y - h, x + w / 2 - w * 0.14, y - h, x + w / 2 + w * 0.02, y - h - w * 0.16], C.ouro) +
    flame(x, y - h, w * 0.35, w * 0.3);
}

// A woven curtain of blue, purple and scarlet with cherubim shapes.
function curtain(x, y, w, h) {
  const cs = [C.azul, C.purpura, C.carmesim, C.linho];
  let out = '';
  const n = 8;
  for (let i = 0; i < n; i++) out += rect(x + (i * w) / n, y, w / n + 0.5, h, cs[i % 4]);
  out += rect(x, y, w, h * 0.04, C.ouro);
  for (let i = 0; i < 3; i++) out += path(`M${f(x + w * (0.2 + i * 0.3))} ${f(y + h * 0.55)} q${f(w * 0.06)} ${f(-h * 0.2)} ${f(w * 0.12)} 0 q${f(-w * 0.06)} ${f(h * 0.1)} ${f(-w * 0.12)} 0z`, C.ouroClaro, { opacity: 0.6 });
  return out;
}

// The tent of meeting as seen from the east: boards, the coverings and the entrance screen.
function tent(x, y, w, o = {}) {
  const h = w * 0.5;
  let out = rect(x - w / 2, y - h, w, h, C.ouroEscuro);
  for (let i = 0; i < 12; i++) out += rect(x - w / 2 + (i * w) / 12, y - h, w / 12 - 3, h, i % 2 ? C.ouro : '#c9951e');
  out += path(`M${f(x - w / 2 - w * 0.04)} ${f(y - h)} L${f(x + w / 2 + w * 0.04)} ${f(y - h)} L${f(x + w / 2 + w * 0.06)} ${f(y - h * 0.72)} L${f(x - w / 2 - w * 0.06)} ${f(y - h * 0.72)}Z`, '#5b3b2a');
  out += rect(x - w / 2 - w * 0.04, y - h - w * 0.03, w * 1.08, w * 0.04, '#3d2a1e');
  if (o.screen !== false) out += curtain(x - w * 0.2, y - h * 0.7, w * 0.4, h * 0.7);
  return out;
}

// The court's linen wall with bronze posts, seen from the front. The gate is a coloured screen.
function courtWall(x0, x1, y, h, o = {}) {
  let out = rect(x0, y - h, x1 - x0, h, C.linho) + rect(x0, y - h, x1 - x0, h * 0.08, '#d8cfb8');
  const step = h * 0.9;
  for (let x = x0; x <= x1; x += step) out += rect(x - 3, y - h - 6, 6, h + 6, C.bronze) + circle(x, y - h - 8, 4, C.prata);
  if (o.gate) out += curtain(o.gate[0], y - h, o.gate[1] - o.gate[0], h);
  return out;
}

// A flat crowned tablet pair (the law).
function tablets(x, y, w) {
  let out = '';
  for (const sx of [-1, 1]) {
    const cx = x + sx * w * 0.26;
    out += path(`M${f(cx - w * 0.24)} ${f(y)} L${f(cx - w * 0.24)} ${f(y - w * 0.75)} Q${f(cx)} ${f(y - w * 1.0)} ${f(cx + w * 0.24)} ${f(y - w * 0.75)} L${f(cx + w * 0.24)} ${f(y)}Z`, '#cfc6b4', { stroke: '#8c8478', strokeWidth: w * 0.02 });
    for (let i = 0; i < 5; i++) out += line(cx - w * 0.14, y - w * (0.62 - i * 0.11), cx + w * 0.14, y - w * (0.62 - i * 0.11), '#8c8478', w * 0.025);
  }
  return out;
}

function scroll(x, y, w, o = {}) {
  const h = w * 0.62;
  let out = rect(x - w / 2, y - h / 2, w, h, C.linho) + rect(x - w / 2 - w * 0.06, y - h / 2 - w * 0.04, w * 0.12, h + w * 0.08, '#d8cdb0', { rx: w * 0.05 }) +
    rect(x + w / 2 - w * 0.06, y - h / 2 - w * 0.04, w * 0.12, h + w * 0.08, '#d8cdb0', { rx: w * 0.05 });
  for (let i = 0; i < 5; i++) out += line(x - w * 0.34, y - h * 0.3 + i * h * 0.15, x + w * 0.34, y - h * 0.3 + i * h * 0.15, '#a89878', w * 0.02);
  if (o.seals) for (let i = 0; i < o.seals; i++) out += circle(x - w * 0.3 + (i * w * 0.6) / Math.max(1, o.seals - 1), y + h * 0.52, w * 0.045, C.carmesim);
  return out;
}

function crown(x, y, w, fill = C.ouro) {
  return poly([x - w / 2, y, x - w / 2, y - w * 0.5, x - w * 0.25, y - w * 0.25, x, y - w * 0.6, x + w * 0.25, y - w * 0.25, x + w / 2, y - w * 0.5, x + w / 2, y], fill) +
    rect(x - w / 2, y - w * 0.1, w, w * 0.1, C.ouroEscuro) + circle(x, y - w * 0.2, w * 0.06, C.carmesim);
}

function cross(x, y, h, fill = '#5a3a22') {
  return rect(x - h * 0.04, y - h, h * 0.08, h, fill) + rect(x - h * 0.26, y - h * 0.78, h * 0.52, h * 0.07, fill);
}

function dove(x, y, s, fill = '#f4efe4') {
  return path(`M${f(x - 40 * s)} ${f(y)} Q${f(x)} ${f(y - 10 * s)} ${f(x + 40 * s)} ${f(y)} Q${f(x + 10 * s)} ${f(y + 14 * s)} ${f(x - 40 * s)} ${f(y)}Z`, fill) +
    path(`M${f(x - 6 * s)} ${f(y - 4 * s)} Q${f(x - 30 * s)} ${f(y - 50 * s)} ${f(x - 70 * s)} ${f(y - 46 * s)} Q${f(x - 30 * s)} ${f(y - 20 * s)} ${f(x + 4 * s)} ${f(y)}Z`, fill) +
    path(`M${f(x + 6 * s)} ${f(y - 4 * s)} Q${f(x + 30 * s)} ${f(y - 50 * s)} ${f(x + 70 * s)} ${f(y - 46 * s)} Q${f(x + 30 * s)} ${f(y - 20 * s)} ${f(x - 4 * s)} ${f(y)}Z`, fill) +
    circle(x + 38 * s, y - 4 * s, 8 * s, fill);
}

// A walled city on a hill, with towers and gates; gold for the New Jerusalem.
function city(x, y, w, o = {}) {
  const wall = o.wall || '#8c7a5a', tower = o.tower || '#a8946a', gate = o.gate || '#2a1d10';
  const h = w * 0.22;
  let out = rect(x - w / 2, y - h, w, h, wall);
  const n = o.towers || 5;
  for (let i = 0; i < n; i++) {
    const tx = x - w / 2 + (i * w) / (n - 1);
    out += rect(tx - w * 0.04, y - h * 1.5, w * 0.08, h * 1.5, tower);
    for (let k = 0; k < 3; k++) out += rect(tx - w * 0.04 + k * w * 0.03, y - h * 1.6, w * 0.02, h * 0.1, tower);
  }
  for (let i = 0; i < n - 1; i++) {
    const gx = x - w / 2 + ((i + 0.5) * w) / (n - 1);
    out += path(`M${f(gx - w * 0.03)} ${f(y)} L${f(gx - w * 0.03)} ${f(y - h * 0.5)} Q${f(gx)} ${f(y - h * 0.8)} ${f(gx + w * 0.03)} ${f(y - h * 0.5)} L${f(gx + w * 0.03)} ${f(y)}Z`, gate);
  }
  if (o.inner) out += o.inner;
  return out;
}

// A tall stepped tower (the towers of Babylon, or the ziggurat).
function ziggurat(x, y, w, fill = '#a8824a', shade = '#7a5a30') {
  let out = '';
  for (let i = 0; i < 5; i++) {
    const ww = w * (1 - i * 0.18), hh = w * 0.12;
    out += rect(x - ww / 2, y - (i + 1) * hh, ww, hh, i % 2 ? shade : fill);
  }
  return out + rect(x - w * 0.03, y - w * 0.6, w * 0.06, w * 0.62, shade, { opacity: 0.6 });
}

function mountain(x, y, w, h, fill = '#5b4a3e', snow) {
  let out = poly([x - w / 2, y, x - w * 0.1, y - h, x + w * 0.05, y - h * 0.88, x + w / 2, y], fill);
  out += poly([x - w * 0.1, y - h, x + w * 0.05, y - h * 0.88, x + w * 0.25, y, x - w * 0.05, y], '#000', { opacity: 0.18 });
  if (snow) out += poly([x - w * 0.1, y - h, x - w * 0.2, y - h * 0.75, x - w * 0.05, y - h * 0.82, x + w * 0.05, y - h * 0.88], snow);
  return out;
}

function tombCave(x, y, w) {
  return ellipse(x, y, w * 0.7, w * 0.55, '#6a6052') + path(`M${f(x - w * 0.2)} ${f(y)} L${f(x - w * 0.2)} ${f(y - w * 0.18)} Q${f(x)} ${f(y - w * 0.42)} ${f(x + w * 0.2)} ${f(y - w * 0.18)} L${f(x + w * 0.2)} ${f(y)}Z`, '#17120e') +
    circle(x + w * 0.42, y - w * 0.2, w * 0.22, '#8c8478') + circle(x + w * 0.42, y - w * 0.2, w * 0.16, 'none', { stroke: '#6a6052', strokeWidth: w * 0.02 });
}

// Noah's ark: a long boat with a house on the deck.
function boat(x, y, w) {
  return path(`M${f(x - w / 2)} ${f(y - w * 0.18)} L${f(x + w / 2)} ${f(y - w * 0.18)} L${f(x + w * 0.42)} ${f(y)} L${f(x - w * 0.42)} ${f(y)}Z`, C.madeira) +
    rect(x - w * 0.3, y - w * 0.32, w * 0.6, w * 0.14, C.madeiraEscura) + poly([x - w * 0.34, y - w * 0.32, x + w * 0.34, y - w * 0.32, x, y - w * 0.42], '#5a3a22') +
    rect(x - w * 0.04, y - w * 0.28, w * 0.08, w * 0.06, '#f1cd6a', { opacity: 0.7 });
}

function trumpet(x, y, len, angle = -20, fill = C.ouro) {
  return g({ transform: `rotate(${angle} ${f(x)} ${f(y)})` }, rect(x, y - len * 0.025, len, len * 0.05, fill), poly([x + len * 0.8, y - len * 0.025, x + len * 1.1, y - len * 0.12, x + len * 1.1, y + len * 0.12, x + len * 0.8, y + len * 0.025], fill));
}

function throne(x, y, w) {
  return rect(x - w / 2, y - w * 0.5, w, w * 0.5, C.ouro) + rect(x - w * 0.4, y - w * 1.2, w * 0.8, w * 0.75, C.ouroEscuro) +
    rect(x - w * 0.32, y - w * 1.12, w * 0.64, w * 0.6, '#b3302e', { opacity: 0.8 }) + rays(x, y - w * 0.8, '#fff3c4', 18, w * 4, 0.08);
}

function book(x, y, w, open) {
  if (open) return path(`M${f(x)} ${f(y)} Q${f(x - w * 0.25)} ${f(y - w * 0.12)} ${f(x - w / 2)} ${f(y - w * 0.04)} L${f(x - w / 2)} ${f(y - w * 0.5)} Q${f(x - w * 0.25)} ${f(y - w * 0.58)} ${f(x)} ${f(y - w * 0.46)}Z`, C.linho) +
    path(`M${f(x)} ${f(y)} Q${f(x + w * 0.25)} ${f(y - w * 0.12)} ${f(x + w / 2)} ${f(y - w * 0.04)} L${f(x + w / 2)} ${f(y - w * 0.5)} Q${f(x + w * 0.25)} ${f(y - w * 0.58)} ${f(x)} ${f(y - w * 0.46)}Z`, '#e2d8c0');
  return rect(x - w / 2, y - w * 0.7, w, w * 0.7, '#6b2a22') + rect(x - w / 2 + w * 0.08, y - w * 0.7, w * 0.04, w * 0.7, C.ouro);
}

// A horn, curving up from (x, y).
function horn(x, y, len, bend = 0.3, fill = '#e8dcc0', width = len * 0.16) {
  return path(`M${f(x - width / 2)} ${f(y)} Q${f(x - width / 2 + len * bend)} ${f(y - len * 0.6)} ${f(x + len * bend)} ${f(y - len)} Q${f(x + width / 2 + len * bend * 0.6)} ${f(y - len * 0.5)} ${f(x + width / 2)} ${f(y)}Z`, fill);
}

// A round-crowned tree, with fruit when a colour is given. (x, y) is the foot of the trunk.
const tree = (x, y, h, fill = '#3f6a34', fruit) => rect(x - h * 0.05, y - h * 0.55, h * 0.1, h * 0.55, C.madeiraEscura) +
  circle(x, y - h * 0.7, h * 0.3, fill) + circle(x - h * 0.22, y - h * 0.55, h * 0.22, fill) + circle(x + h * 0.22, y - h * 0.58, h * 0.22, fill) +
  (fruit ? [[-0.1, -0.7], [0.15, -0.6], [-0.22, -0.5], [0.05, -0.85], [0.25, -0.75]].map(([a, b]) => circle(x + a * h, y + b * h, h * 0.035, fruit)).join('') : '');

module.exports = {
  MOODS, C, f, el, g, rect, circle, ellipse, poly, path, line, rng, picture, starField, hill, ground,
  rays, sea, cloud, flame, sun, figure, angel, column, temple, ark, lampstand, altar, laver, table,
  incense, curtain, tent, courtWall, tablets, scroll, crown, cross, dove, city, ziggurat, mountain,
  tombCave, boat, trumpet, throne, book, horn, tree, houseOfGod,
};

'use strict';
// The beasts of the visions, built from one four-legged body in profile (facing right) whose head,
// coat, wings and horns change with the animal.
const L = require('./lib');
const { C, f, g, rect, circle, ellipse, poly, path, line } = L;

// One head in profile facing right, anchored at its neck point (x, y), size s.
function head(kind, x, y, s, o) {
  const fur = o.fur, dark = o.dark;
  const out = [];
  if (kind === 'leao') {
    // Mane as a ring of lobes around the face, then the muzzle and a dark eye.
    for (let i = 0; i < 12; i++) {
      const a = (i / 12) * Math.PI * 2;
      out.push(circle(x + 20 * s + Math.cos(a) * 44 * s, y - 40 * s + Math.sin(a) * 48 * s, 22 * s, i % 2 ? o.mane : dark));
    }
    out.push(circle(x + 20 * s, y - 40 * s, 44 * s, o.mane));
    out.push(path(`M${f(x + 10 * s)} ${f(y - 70 * s)} Q${f(x + 60 * s)} ${f(y - 78 * s)} ${f(x + 74 * s)} ${f(y - 40 * s)} L${f(x + 78 * s)} ${f(y - 20 * s)} Q${f(x + 50 * s)} ${f(y - 4 * s)} ${f(x + 14 * s)} ${f(y - 14 * s)}Z`, fur));
    out.push(ellipse(x + 74 * s, y - 34 * s, 7 * s, 6 * s, '#2a1a10'));
    out.push(path(`M${f(x + 48 * s)} ${f(y - 16 * s)} Q${f(x + 62 * s)} ${f(y - 8 * s)} ${f(x + 78 * s)} ${f(y - 18 * s)}`, 'none', { stroke: '#2a1a10', strokeWidth: 3 * s }));
    out.push(circle(x + 46 * s, y - 50 * s, 4.5 * s, '#1a1008'));
    out.push(circle(x + 20 * s, y - 76 * s, 10 * s, fur));
  } else if (kind === 'gato') {
    out.push(ellipse(x + 24 * s, y - 30 * s, 30 * s, 26 * s, fur));
    out.push(path(`M${f(x + 40 * s)} ${f(y - 44 * s)} Q${f(x + 74 * s)} ${f(y - 38 * s)} ${f(x + 74 * s)} ${f(y - 22 * s)} Q${f(x + 62 * s)} ${f(y - 8 * s)} ${f(x + 40 * s)} ${f(y - 12 * s)}Z`, fur));
    out.push(poly([x + 6 * s, y - 46 * s, x + 12 * s, y - 70 * s, x + 24 * s, y - 52 * s], fur));
    out.push(ellipse(x + 73 * s, y - 28 * s, 5 * s, 4 * s, '#1a1008'), circle(x + 44 * s, y - 38 * s, 3.5 * s, '#1a1008'));
    if (o.spots) out.push(circle(x + 20 * s, y - 30 * s, 4 * s, C.manchas), circle(x + 30 * s, y - 16 * s, 3.5 * s, C.manchas));
  } else if (kind === 'fera') {
    // A long iron-toothed jaw, no likeness to any known beast.
    out.push(path(`M${f(x)} ${f(y - 60 * s)} Q${f(x + 60 * s)} ${f(y - 80 * s)} ${f(x + 110 * s)} ${f(y - 40 * s)} L${f(x + 112 * s)} ${f(y - 28 * s)} L${f(x + 20 * s)} ${f(y - 22 * s)}Z`, fur));
    out.push(path(`M${f(x + 20 * s)} ${f(y - 18 * s)} L${f(x + 104 * s)} ${f(y - 18 * s)} Q${f(x + 80 * s)} ${f(y + 8 * s)} ${f(x + 10 * s)} ${f(y + 4 * s)}Z`, dark));
    for (let i = 0; i < 7; i++) {
      out.push(poly([x + 36 * s + i * 10 * s, y - 28 * s, x + 44 * s + i * 10 * s, y - 28 * s, x + 40 * s + i * 10 * s, y - 14 * s], C.prata));
      out.push(poly([x + 34 * s + i * 10 * s, y - 16 * s, x + 42 * s + i * 10 * s, y - 16 * s, x + 38 * s + i * 10 * s, y - 28 * s], C.prataEscura));
    }
    out.push(circle(x + 56 * s, y - 56 * s, 6 * s, '#ff6a3a'), circle(x + 56 * s, y - 56 * s, 2.5 * s, '#1a0a06'));
  } else if (kind === 'dragao') {
    out.push(path(`M${f(x)} ${f(y - 24 * s)} Q${f(x + 30 * s)} ${f(y - 52 * s)} ${f(x + 70 * s)} ${f(y - 40 * s)} L${f(x + 74 * s)} ${f(y - 26 * s)} L${f(x + 60 * s)} ${f(y - 22 * s)} L${f(x + 72 * s)} ${f(y - 12 * s)} Q${f(x + 30 * s)} ${f(y - 4 * s)} ${f(x)} ${f(y)}Z`, fur));
    out.push(circle(x + 40 * s, y - 34 * s, 3.5 * s, '#ffd27a'));
  } else if (kind === 'carneiro' || kind === 'bode' || kind === 'cordeiro') {
    out.push(path(`M${f(x)} ${f(y - 46 * s)} Q${f(x + 36 * s)} ${f(y - 60 * s)} ${f(x + 62 * s)} ${f(y - 22 * s)} Q${f(x + 56 * s)} ${f(y - 8 * s)} ${f(x + 40 * s)} ${f(y - 10 * s)} Q${f(x + 14 * s)} ${f(y - 10 * s)} ${f(x)} ${f(y)}Z`, fur));
    out.push(circle(x + 30 * s, y - 40 * s, 3.5 * s, '#1a1008'));
    out.push(poly([x + 8 * s, y - 40 * s, x - 10 * s, y - 34 * s, x + 6 * s, y - 30 * s], dark));
    if (kind === 'bode') out.push(path(`M${f(x + 46 * s)} ${f(y - 12 * s)} q${f(-2 * s)} ${f(22 * s)} ${f(-8 * s)} ${f(26 * s)} q${f(2 * s)} ${f(-14 * s)} ${f(-2 * s)} ${f(-24 * s)}Z`, dark));
  }
  return out.join('');
}

// Horns for a head at (x, y), by kind.
function horns(kind, x, y, s, o) {
  const out = [];
  if (kind === 'carneiro') {
    // Two horns, one higher than the other (Dn 8:3).
    out.push(path(`M${f(x + 10 * s)} ${f(y - 46 * s)} Q${f(x - 10 * s)} ${f(y - 130 * s)} ${f(x - 40 * s)} ${f(y - 120 * s)} Q${f(x - 20 * s)} ${f(y - 110 * s)} ${f(x + 20 * s)} ${f(y - 50 * s)}Z`, '#e0cfa8'));
    out.push(path(`M${f(x + 20 * s)} ${f(y - 48 * s)} Q${f(x + 30 * s)} ${f(y - 90 * s)} ${f(x + 4 * s)} ${f(y - 92 * s)} Q${f(x + 18 * s)} ${f(y - 80 * s)} ${f(x + 26 * s)} ${f(y - 46 * s)}Z`, '#c9b68c'));
  } else if (kind === 'bode') {
    out.push(L.horn(x + 22 * s, y - 50 * s, 80 * s, 0.25, '#efe2c0', 14 * s)); // the notable horn between the eyes
  } else if (kind === 'cordeiro') {
    // Two horns like a lamb's (Ap 13:11): short, sturdy and well apart.
    out.push(L.horn(x + 8 * s, y - 44 * s, 40 * s, -0.35, '#c9a86a', 13 * s), L.horn(x + 26 * s, y - 48 * s, 42 * s, 0.3, '#d8b878', 13 * s));
  } else if (o.tenHorns) {
    // Ten horns along the top of the head, leaning back; the little horn rises among them.
    for (let i = 0; i < (o.horns || 10); i++) out.push(L.horn(x - 8 * s + i * 11 * s, y - 60 * s + Math.abs(i - 5) * 2 * s, (44 + (i % 3) * 10) * s, -0.35 + i * 0.04, '#e8dcc0', 8 * s));
    if (o.little) {
      const lx = x + 46 * s, ly = y - 66 * s;
      out.push(L.horn(lx, ly, 62 * s, 0.12, '#c9a86a', 16 * s));
      out.push(circle(lx + 4 * s, ly - 38 * s, 3.6 * s, '#fff8e0'), circle(lx + 12 * s, ly - 38 * s, 3.6 * s, '#fff8e0'));
      out.push(circle(lx + 4 * s, ly - 38 * s, 1.8 * s, '#1a1008'), circle(lx + 12 * s, ly - 38 * s, 1.8 * s, '#1a1008'));
      out.push(ellipse(lx + 8 * s, ly - 26 * s, 5 * s, 2.6 * s, '#6a1a10'));
      // Three of the first horns plucked up before it (Dn 7:8).
      for (let k = 0; k < 3; k++) out.push(g({ transform: `rotate(${100 + k * 30} ${f(x + (60 + k * 22) * s)} ${f(y + 90 * s)})` }, L.horn(x + (60 + k * 22) * s, y + 90 * s, 34 * s, 0, '#cfc3a8', 7 * s)));
    }
  }
  return out.join('');
}

// An eagle's wing rising from the back (x, y): a curved leading edge up to the tip, then a row of
// long flight feathers back down, over them a lighter band of coverts. dir -1 mirrors it.
function wing(x, y, s, fill, n = 6, dir = 1) {
  const X = (v) => f(x + v * s * dir), Y = (v) => f(y - v * s);
  let d = `M${X(0)} ${Y(0)} C${X(30)} ${Y(80)} ${X(10)} ${Y(150)} ${X(-50)} ${Y(190)}`;
  // Flight feathers: scallops from the tip back towards the tail.
  for (let i = 0; i < n; i++) {
    const t0 = i / n, t1 = (i + 1) / n;
    const ax = -50 - 110 * t1, ay = 190 - 150 * t1 - 10;
    const cx = -50 - 110 * (t0 + t1) / 2 - 26, cy = 190 - 150 * (t0 + t1) / 2 + 6;
    d += ` Q${X(cx)} ${Y(cy)} ${X(ax)} ${Y(ay)}`;
  }
  d += ` Q${X(-80)} ${Y(20)} ${X(0)} ${Y(0)}Z`;
  const coverts = `M${X(0)} ${Y(0)} C${X(24)} ${Y(70)} ${X(8)} ${Y(130)} ${X(-44)} ${Y(160)} Q${X(-70)} ${Y(120)} ${X(-96)} ${Y(96)} Q${X(-60)} ${Y(40)} ${X(0)} ${Y(0)}Z`;
  let out = path(d, shade(fill)) + path(coverts, fill);
  for (let i = 1; i < n; i++) {
    const t = i / n;
    out += path(`M${X(-40 - 40 * t)} ${Y(140 - 90 * t)} L${X(-50 - 110 * t)} ${Y(180 - 150 * t)}`, 'none', { stroke: shade(shade(fill)), strokeWidth: f(2.5 * s), opacity: 0.6 });
  }
  return out;
}
function shade(hex) {
  const n = parseInt(hex.slice(1), 16);
  const k = 0.82;
  const r = Math.round(((n >> 16) & 255) * k), gg = Math.round(((n >> 8) & 255) * k), b = Math.round((n & 255) * k);
  return '#' + ((1 << 24) | (r << 16) | (gg << 8) | b).toString(16).slice(1);
}

// The whole animal. (x, y) is the middle of the ground line under it; s scales a body 300 long.
// o: kind ('leao', 'leopardo', 'fera', 'carneiro', 'bode', 'dragao', 'mar', 'cordeiro',
// 'escarlate'), fur, dark, mane, spots, wings (pairs), heads, tenHorns, little, tail, crowns,
// wounded (the index of a wounded head), noHorns.
function beast(x, y, s, o) {
  const kind = o.kind;
  const P = {
    leao: { fur: C.leao, dark: C.leaoEscuro, mane: '#a86a28', headKind: 'leao', wings: 1, legs: 'pata' },
    leopardo: { fur: C.leopardo, dark: '#9a6a28', headKind: 'gato', spots: true, wings: 2, heads: 4, legs: 'fina' },
    fera: { fur: '#4e5660', dark: '#2a2f36', headKind: 'fera', tenHorns: true, legs: 'garra' },
    carneiro: { fur: '#d8ccb4', dark: '#8c7e66', headKind: 'carneiro', legs: 'casco' },
    bode: { fur: '#c9bca4', dark: '#6e6250', headKind: 'bode', legs: 'casco' },
    cordeiro: { fur: '#e8e0d0', dark: '#9a8e7a', headKind: 'cordeiro', legs: 'casco' },
    dragao: { fur: '#b3262a', dark: '#6a1014', headKind: 'dragao', heads: 7, tenHorns: true, legs: 'garra', tail: true },
    mar: { fur: C.leopardo, dark: '#6a4420', headKind: 'leao', mane: '#a86a28', spots: true, heads: 7, tenHorns: true, legs: 'grossa' },
    escarlate: { fur: C.escarlate, dark: '#6a1014', headKind: 'dragao', heads: 7, tenHorns: true, legs: 'garra', tail: true },
  }[kind];
  const p = { ...P, ...o };
  const out = [];
  const X = (v) => x + v * s, Y = (v) => y - v * s;
  const legY = Y(0);
  // Far legs (darker), body, near legs.
  const leg = (lx, far) => {
    const fill = far ? p.dark : p.fur;
    const w = p.legs === 'grossa' ? 34 : p.legs === 'fina' ? 20 : p.legs === 'casco' ? 14 : 26;
    let d = rect(X(lx - w / 2), Y(100), w * s, (100 - 4) * s, fill, { rx: f(6 * s) });
    if (p.legs === 'garra') for (let k = 0; k < 3; k++) d += poly([X(lx - w / 2 + k * w / 3), legY, X(lx - w / 2 + k * w / 3 + w / 3), legY, X(lx - w / 2 + k * w / 3 + w / 2), legY + 10 * s], '#d8d0c0');
    else if (p.legs === 'casco') d += rect(X(lx - w / 2), Y(10), w * s, 10 * s, '#2a2018');
    else d += ellipse(X(lx + 4), Y(6), (w / 2 + 6) * s, 8 * s, fill);
    return d;
  };
  out.push(leg(-110, true), leg(80, true));
  if (p.tail) out.push(path(`M${f(X(-140))} ${f(Y(120))} C${f(X(-220))} ${f(Y(150))} ${f(X(-230))} ${f(Y(40))} ${f(X(-180))} ${f(Y(20))} L${f(X(-170))} ${f(Y(34))} C${f(X(-210))} ${f(Y(60))} ${f(X(-200))} ${f(Y(130))} ${f(X(-136))} ${f(Y(100))}Z`, p.fur));
  else if (kind !== 'urso') out.push(path(`M${f(X(-145))} ${f(Y(130))} C${f(X(-200))} ${f(Y(140))} ${f(X(-200))} ${f(Y(60))} ${f(X(-185))} ${f(Y(40))}`, 'none', { stroke: p.fur, strokeWidth: f(10 * s), strokeLinecap: 'round' }));
  if (p.wings) out.push(wing(X(-40), Y(140), s * 1.1, p.wingColor || '#d8c8a0', 5), p.wings > 1 ? wing(X(10), Y(145), s, p.wingColor || '#c9b68c', 4) : '');
  out.push(path(`M${f(X(-150))} ${f(Y(120))} Q${f(X(-150))} ${f(Y(160))} ${f(X(-90))} ${f(Y(158))} L${f(X(90))} ${f(Y(160))} Q${f(X(150))} ${f(Y(160))} ${f(X(150))} ${f(Y(110))} Q${f(X(140))} ${f(Y(70))} ${f(X(90))} ${f(Y(72))} L${f(X(-100))} ${f(Y(74))} Q${f(X(-150))} ${f(Y(76))} ${f(X(-150))} ${f(Y(120))}Z`, p.fur));
  if (p.spots) {
    const r = L.rng('manchas' + kind);
    for (let i = 0; i < 26; i++) out.push(circle(X(-130 + r() * 260), Y(84 + r() * 66), (4 + r() * 5) * s, C.manchas, { opacity: 0.85 }));
  }
  if (kind === 'cordeiro' || kind === 'carneiro') {
    // Wool: rows of small curls over the body.
    for (let i = 0; i < 12; i++) for (let j = 0; j < 3; j++) out.push(circle(X(-130 + i * 23 + (j % 2) * 11), Y(150 - j * 24), 14 * s, j ? p.fur : '#f6f1e6', { opacity: 0.9 }));
  }
  if (kind === 'fera' || kind === 'dragao' || kind === 'escarlate') for (let i = 0; i < 8; i++) out.push(poly([X(-120 + i * 30), Y(156 + (kind === 'fera' ? 0 : 2)), X(-108 + i * 30), Y(176), X(-96 + i * 30), Y(156)], p.dark));
  out.push(leg(-80, false), leg(110, false));
  // Head or heads on necks; several heads fan out on an arc above the shoulders.
  const heads = p.heads || 1;
  const hk = p.headKind;
  if (heads === 1) {
    const hx = X(140), hy = Y(150);
    out.push(head(hk, hx - 10 * s, hy + 18 * s, s, { fur: p.fur, dark: p.dark, mane: p.mane, spots: p.spots }));
    if (!p.noHorns) out.push(horns(hk, hx - 10 * s, hy + 18 * s, s, p));
  } else {
    // Each head on its own thick neck rising from a different point of the shoulders, long and short
    // necks in turn, each neck outlined so that they read as necks and not as stalks.
    const many = heads > 4, hs = (many ? 0.58 : 0.6) * s;
    const spots = [];
    for (let i = 0; i < heads; i++) {
      const t = heads === 1 ? 0.5 : i / (heads - 1);
      const th = ((many ? 150 : 105) - t * (many ? 125 : 95)) * Math.PI / 180;
      const R = (many ? (i % 2 ? 120 : 190) : 120) * s;
      const bx = X(many ? 30 + t * 110 : 110), by = Y(many ? 150 - Math.abs(t - 0.6) * 30 : 140);
      const hx = bx + Math.cos(th) * R + (many ? 40 * s : 0), hy = by - Math.sin(th) * R;
      spots.push([bx, by, hx, hy, th, R]);
    }
    const neck = ([bx, by, hx, hy, th, R], w, color) => path(`M${f(bx)} ${f(by + 10 * s)} C${f(bx + Math.cos(th) * R * 0.15)} ${f(by - R * 0.45)} ${f(hx - 30 * hs)} ${f(hy + 60 * hs)} ${f(hx)} ${f(hy)}`, 'none', { stroke: color, strokeWidth: f(w), strokeLinecap: 'round' });
    // Back to front: the long necks behind the short ones.
    const order = spots.map((sp, i) => i).sort((a, b) => spots[b][5] - spots[a][5]);
    for (const i of order) {
      const sp = spots[i], [, , hx, hy] = sp;
      out.push(neck(sp, 46 * hs, p.dark), neck(sp, 36 * hs, i % 2 ? p.fur : shade(p.fur)));
      out.push(head(hk, hx - 6 * hs, hy + 22 * hs, hs, { fur: p.fur, dark: p.dark, mane: p.mane, spots: p.spots }));
      // The head wounded to death (Ap 13:3): a deep red cut across it, blood running down.
      if (p.wounded === i) {
        out.push(line(hx - 40 * hs, hy - 66 * hs, hx + 56 * hs, hy + 14 * hs, '#3a0606', 24 * hs), line(hx - 40 * hs, hy - 66 * hs, hx + 56 * hs, hy + 14 * hs, '#d0281e', 13 * hs));
        for (let k = 0; k < 3; k++) out.push(ellipse(hx + (-6 + k * 18) * hs, hy + (-10 + k * 24) * hs, 4 * hs, 9 * hs, '#c0201a'));
      }
      if (p.tenHorns) {
        // Ten horns over the seven heads: the first three heads carry two; a diadem on each horn.
        const n = i < 3 ? 2 : 1;
        for (let k = 0; k < n; k++) {
          const kx = hx + (4 + k * 18) * hs, ky = hy - 26 * hs;
          out.push(L.horn(kx, ky, 56 * hs, 0.15 * (k ? 1 : -1), '#efe4c8', 13 * hs));
          if (p.crowns) out.push(L.crown(kx + 56 * hs * 0.15 * (k ? 1 : -1), ky - 50 * hs, 26 * hs));
        }
      }
    }
  }
  return g(o.flip ? { transform: `translate(${f(2 * x)} 0) scale(-1 1)` } : null, out);
}

// The bear of Daniel 7:5, facing right, raised up on one side: the hind quarters low, the shoulders
// high, one fore paw lifted; three ribs hang out of its jaws. (x, y) is the ground under its
// middle; s scales a bear about 420 long.
function bear(x, y, s, o = {}) {
  const fur = o.fur || C.urso, dark = o.dark || C.ursoEscuro, X = (v) => f(x + v * s), Y = (v) => f(y - v * s);
  const out = [];
  const leg = (x0, top, x1, w, fill) => path(`M${X(x0 - w / 2)} ${Y(top)} L${X(x0 + w / 2)} ${Y(top)} L${X(x1 + w / 2)} ${Y(8)} Q${X(x1 + w / 2 + 10)} ${Y(0)} ${X(x1 + w / 2 + 14)} ${Y(0)} L${X(x1 - w / 2)} ${Y(0)}Z`, fill);
  out.push(leg(-150, 90, -146, 46, dark), leg(70, 120, 80, 44, dark));
  // Body: low rump, a back that climbs to the shoulder hump, a deep chest.
  out.push(path(`M${X(-200)} ${Y(70)} Q${X(-222)} ${Y(150)} ${X(-160)} ${Y(170)} Q${X(-40)} ${Y(200)} ${X(40)} ${Y(250)} Q${X(90)} ${Y(272)} ${X(130)} ${Y(236)} L${X(150)} ${Y(150)} Q${X(130)} ${Y(90)} ${X(60)} ${Y(96)} Q${X(-60)} ${Y(60)} ${X(-140)} ${Y(56)} Q${X(-190)} ${Y(50)} ${X(-200)} ${Y(70)}Z`, fur));
  out.push(path(`M${X(-40)} ${Y(176)} Q${X(20)} ${Y(200)} ${X(60)} ${Y(236)}`, 'none', { stroke: dark, strokeWidth: f(5 * s), opacity: 0.5, strokeLinecap: 'round' }));
  out.push(leg(-110, 90, -104, 50, fur), leg(110, 130, 116, 50, fur));
  // The lifted fore paw with its claws.
  out.push(path(`M${X(120)} ${Y(170)} Q${X(190)} ${Y(170)} ${X(210)} ${Y(130)} L${X(236)} ${Y(132)} Q${X(236)} ${Y(104)} ${X(206)} ${Y(100)} Q${X(170)} ${Y(124)} ${X(110)} ${Y(124)}Z`, fur));
  for (let k = 0; k < 3; k++) out.push(poly([X(232), Y(128 - k * 10), X(250), Y(124 - k * 11), X(232), Y(120 - k * 10)], '#e8dcc0'));
  // Head: round skull and ear, the muzzle, a small eye, the open jaws.
  out.push(circle(X(150), Y(262), 56 * s, fur), circle(X(120), Y(312), 18 * s, fur), circle(X(120), Y(312), 9 * s, dark));
  out.push(path(`M${X(176)} ${Y(292)} Q${X(230)} ${Y(290)} ${X(246)} ${Y(262)} L${X(238)} ${Y(250)} Q${X(200)} ${Y(252)} ${X(176)} ${Y(240)}Z`, fur));
  out.push(path(`M${X(180)} ${Y(238)} Q${X(214)} ${Y(236)} ${X(236)} ${Y(246)} Q${X(220)} ${Y(220)} ${X(180)} ${Y(222)}Z`, dark));
  out.push(ellipse(X(244), Y(266), 8 * s, 7 * s, '#140c08'), circle(X(168), Y(276), 5 * s, '#0c0806'));
  // Three ribs held in the jaws, curving out and down: pale bones outlined dark, knobbed ends.
  for (let i = 0; i < 3; i++) {
    const d = `M${X(196 + i * 8)} ${Y(236)} Q${X(250 + i * 16)} ${Y(238 - i * 6)} ${X(262 + i * 22)} ${Y(176 - i * 8)}`;
    out.push(path(d, 'none', { stroke: '#2a1a10', strokeWidth: f(13 * s), strokeLinecap: 'round' }), path(d, 'none', { stroke: '#f2ead8', strokeWidth: f(8 * s), strokeLinecap: 'round' }));
    out.push(circle(X(262 + i * 22), Y(176 - i * 8), 6 * s, '#f2ead8', { stroke: '#2a1a10', strokeWidth: f(2.5 * s) }));
  }
  out.push(path(`M${X(178)} ${Y(240)} Q${X(210)} ${Y(244)} ${X(236)} ${Y(250)}`, 'none', { stroke: fur, strokeWidth: f(10 * s), strokeLinecap: 'round' }));
  return g(o.flip ? { transform: `translate(${f(2 * x)} 0) scale(-1 1)` } : null, out);
}

module.exports = { beast, bear, wing, head };

/* The sanctuary's plan: the five views with their hotspots and labels (from SANTUARIO), the
   technical floor plan drawn to scale from the measures in cubits (landscape and portrait), the
   small drawings of the objects and the site's own drawings of the painted views, shown
   wherever a picture is missing.
   Pure: everything here returns data or SVG markup, so that tests load it as the page does.
   Publishes SantuarioPlanta; js/santuario.js draws with it. */
(function (root) {
  'use strict';

  // The views (in the order of their buttons), their default note and the objects' short names
  // are data: js/santuario-data.js loads first.
  var SANTUARIO = root.SANTUARIO;
  if (!SANTUARIO || !SANTUARIO.vistas) throw new Error('js/santuario-planta.js needs js/santuario-data.js loaded first');
  var VISTAS = SANTUARIO.vistas, NOTA_PADRAO = SANTUARIO.notaPadrao, CURTO = SANTUARIO.curto;

  function vista(key) {
    for (var i = 0; i < VISTAS.length; i++) if (VISTAS[i].key === key) return VISTAS[i];
    return null;
  }

  // The view as drawn: on a phone-sized window its portrait variant, when it has one.
  function forma(key, retrato) {
    var v = vista(key);
    if (!v) return null;
    var p = retrato && v.p ? v.p : null;
    var hs = p ? p.hs : v.hs;
    return {
      key: v.key, nome: v.nome, desenho: !!v.desenho, img: v.img || null, retrato: !!p,
      w: p ? p.w : 960, h: p ? p.h : 640,
      hs: hs, lb: p ? p.lb : v.lb, ar: p ? null : v.ar || null,
      ordem: v.ordem || Object.keys(hs)
    };
  }

  // ---- Technical floor plan ----
  function r1(v) { return Math.round(v * 10) / 10; }

  // Mappings from cubits (c west to east, −50..50; z north to south, −25..25) to pixels.
  var MAPAS = {
    paisagem: {
      w: 960, h: 640, k: 8.4, kt: 12, grade: [60, 110, 42],
      at: function (c, z) { return [r1(60 + (c + 50) * 8.4), r1(110 + (z + 25) * 8.4)]; },
      amp: function (c, z) { return [r1(460 + (c + 40) * 12), r1(148 + (z + 5) * 12)]; }
    },
    retrato: {
      w: 640, h: 1160, k: 8, kt: 14, grade: [30, 70, 40],
      at: function (c, z) { return [r1(30 + (25 - z) * 8), r1(70 + (c + 50) * 8)]; },
      amp: function (c, z) { return [r1(460 + (5 - z) * 14), r1(110 + (c + 40) * 14)]; }
    }
  };

  // A rectangle spanning two points given in cubits, through a mapping (either orientation).
  function caixa(map, c1, z1, c2, z2) {
    var a = map(c1, z1), b = map(c2, z2);
    var x = Math.min(a[0], b[0]), y = Math.min(a[1], b[1]);
    return { x: x, y: y, w: r1(Math.abs(b[0] - a[0])), h: r1(Math.abs(b[1] - a[1])) };
  }
  // A rectangle of a size along c and along z centred on a point in cubits; turned with the plan.
  function centrado(m, map, c, z, dc, dz) {
    var p = map(c, z);
    var w = m === MAPAS.retrato ? dz : dc, h = m === MAPAS.retrato ? dc : dz;
    return { x: r1(p[0] - w / 2), y: r1(p[1] - h / 2), w: w, h: h };
  }

  function el(tag, cls, a) { var o = { tag: tag, cls: cls }; for (var k in a) o[k] = a[k]; return o; }
  function linha(cls, p, q, extra) { return el('line', cls, Object.assign({ x1: p[0], y1: p[1], x2: q[0], y2: q[1] }, extra || {})); }
  function ret(cls, b, extra) { return el('rect', cls, Object.assign({ x: b.x, y: b.y, width: b.w, height: b.h }, extra || {})); }
  function circ(cls, p, r) { return el('circle', cls, { cx: p[0], cy: p[1], r: r }); }
  function caminho(cls, pts) {
    return el('path', cls, { d: pts.map(function (p, i) { return (i ? 'L' : 'M') + p[0] + ' ' + p[1]; }).join(' ') });
  }
  function texto(cls, x, y, t, anchor, rot) {
    return el('text', cls, { x: r1(x), y: r1(y), t: t, anchor: anchor || 'middle', rot: rot || 0 });
  }

  // A dimension line: the line, a 45° tick at each end and its text at the middle, moved by
  // the offset (vertically for a horizontal line; sideways, turned, for a vertical one).
  function cota(out, p, q, t, off) {
    if (off == null) off = -7;
    out.push(linha('pb-c', p, q));
    [p, q].forEach(function (e) { out.push(linha('pb-c', [r1(e[0] - 4), r1(e[1] + 4)], [r1(e[0] + 4), r1(e[1] - 4)])); });
    if (!t) return;
    var mx = (p[0] + q[0]) / 2, my = (p[1] + q[1]) / 2;
    if (p[1] === q[1]) out.push(texto('pb-t pb-ct', mx, my + off, t));
    else out.push(texto('pb-t pb-ct', mx + off, my, t, 'middle', -90));
  }

  function planta(orient) {
    var m = orient === 'retrato' ? MAPAS.retrato : MAPAS.paisagem;
    var R = m === MAPAS.retrato;
    var at = m.at, amp = m.amp, out = [];
    var k, z, c;

    out.push(el('rect', 'pb-bg', { x: 0, y: 0, width: m.w, height: m.h }));
    out.push(el('grid', 'pb-grid', { x: m.grade[0], y: m.grade[1], s: m.grade[2], w: m.w, h: m.h }));

    // Court curtain, the gate left open; the gate curtain just outside the east side.
    out.push(caminho('pb-m', [at(50, -10), at(50, -25), at(-50, -25), at(-50, 25), at(50, 25), at(50, 10)]));
    var g1 = at(50, -10), g2 = at(50, 10);
    out.push(R ? linha('pb-p', [g1[0], g1[1] + 4], [g2[0], g2[1] + 4]) : linha('pb-p', [g1[0] + 4, g1[1]], [g2[0] + 4, g2[1]]));

    // 60 pillars: 21 on each long side, 9 more on each short side.
    for (c = -50; c <= 50; c += 5) { out.push(ret('pb-k pb-col', centrado(m, at, c, -25, 6, 6))); out.push(ret('pb-k pb-col', centrado(m, at, c, 25, 6, 6))); }
    for (z = -20; z <= 20; z += 5) { out.push(ret('pb-k pb-col', centrado(m, at, -50, z, 6, 6))); out.push(ret('pb-k pb-col', centrado(m, at, 50, z, 6, 6))); }

    // The tent to scale and its furniture outlines.
    out.push(ret('pb-f', caixa(at, -40, -5, -10, 5), { id: 'pbTenda' }));
    out.push(caminho('pb-w', [at(-10, -5), at(-40, -5), at(-40, 5), at(-10, 5)]));
    out.push(linha('pb-p', at(-10, -5), at(-10, 5)));
    out.push(linha('pb-v', at(-30, -5), at(-30, 5)));
    out.push(ret('pb-o', px(m, at, -35, 0, R ? 20 : 12.6, R ? 12 : 21)));
    out.push(ret('pb-o', px(m, at, -27.6, 0, R ? 8 : 8.4, R ? 8 : 8.4)));
    out.push(ret('pb-o', px(m, at, -20, -3, R ? 8 : 16.8, R ? 16 : 8.4)));
    var lp = at(-20, 3);
    out.push(R ? linha('pb-o', [lp[0], lp[1] - 9], [lp[0], lp[1] + 9]) : linha('pb-o', [lp[0] - 9, lp[1]], [lp[0] + 9, lp[1]]));

    // Leaders from the tent to the enlargement frame.
    var fr = R ? { x: 448, y: 84, w: 164, h: 460 } : { x: 444, y: 118, w: 392, h: 176 };
    if (R) {
      out.push(linha('pb-x', at(-40, -5), [fr.x, fr.y]));
      out.push(linha('pb-x', at(-10, -5), [fr.x, fr.y + fr.h]));
    } else {
      out.push(linha('pb-x', at(-10, -5), [fr.x, fr.y]));
      out.push(linha('pb-x', at(-10, 5), [fr.x, fr.y + fr.h]));
    }

    // Altar of burnt offering (5 × 5 cubits) and the basin.
    var ac = at(22, 0), aw = 5 * m.k, ai = R ? 28 : 30, ad = R ? 12 : 13;
    out.push(ret('pb-o', { x: r1(ac[0] - aw / 2), y: r1(ac[1] - aw / 2), w: aw, h: aw }, { 'data-peca': 'altar' }));
    out.push(ret('pb-i', { x: r1(ac[0] - ai / 2), y: r1(ac[1] - ai / 2), w: ai, h: ai }));
    out.push(linha('pb-i', [r1(ac[0] - ad), r1(ac[1] - ad)], [r1(ac[0] + ad), r1(ac[1] + ad)]));
    out.push(linha('pb-i', [r1(ac[0] - ad), r1(ac[1] + ad)], [r1(ac[0] + ad), r1(ac[1] - ad)]));
    [[-1, -1], [1, -1], [1, 1], [-1, 1]].forEach(function (s) {
      out.push(ret('pb-k pb-chifre', { x: r1(ac[0] + s[0] * aw / 2 - 2.5), y: r1(ac[1] + s[1] * aw / 2 - 2.5), w: 5, h: 5 }));
    });
    if (!R) out.push(ret('pb-i pb-faixa', { x: r1(ac[0] - aw / 2), y: r1(ac[1] - aw / 2), w: 6, h: aw }));
    var pc = at(7, 0);
    out.push(circ('pb-o', pc, R ? 10 : 11));
    out.push(circ('pb-i', pc, R ? 5 : 6));

    // The enlarged tent.
    out.push(ret('pb-q', fr, { rx: 8 }));
    out.push(texto('pb-h', fr.x + (R ? 8 : 10), fr.y + 16, R ? 'A TENDA' : 'A TENDA AMPLIADA', 'start'));
    out.push(ret('pb-f', caixa(amp, -40, -5, -10, 5), { id: 'pbAmpliada' }));
    out.push(caminho('pb-w2', [amp(-10, -5), amp(-40, -5), amp(-40, 5), amp(-10, 5)]));
    var t = 4;
    for (k = 0; k <= 20; k++) {
      c = -40 + 1.5 * k;
      [-5, 5].forEach(function (zz) {
        var p = amp(c, zz);
        out.push(R ? linha('pb-tb', [r1(p[0] - t), p[1]], [r1(p[0] + t), p[1]]) : linha('pb-tb', [p[0], r1(p[1] - t)], [p[0], r1(p[1] + t)]));
      });
    }
    for (k = 0; k <= 6; k++) {
      var p = amp(-40, -5 + 1 + 1.33 * k);
      out.push(R ? linha('pb-tb', [p[0], r1(p[1] - t)], [p[0], r1(p[1] + t)]) : linha('pb-tb', [r1(p[0] - t), p[1]], [r1(p[0] + t), p[1]]));
    }
    out.push(linha('pb-p', amp(-10, -5), amp(-10, 5)));
    [-5, -2.5, 0, 2.5, 5].forEach(function (zz) { out.push(circ('pb-g', amp(-10, zz), 3)); });
    out.push(linha('pb-v', amp(-30, -5), amp(-30, 5)));
    [-3.75, -1.25, 1.25, 3.75].forEach(function (zz) { out.push(circ('pb-g', amp(-30, zz), 2.8)); });
    var K = m.kt;
    // Ark, 2.5 × 1.5 cubits (its length north to south, across the tent), with the cherubim.
    var ab = centrado(m, amp, -35, 0, 1.5 * K, 2.5 * K);
    out.push(ret('pb-o', ab, { 'data-peca': 'arca' }));
    out.push(ret('pb-i', { x: r1(ab.x + 3), y: r1(ab.y + 3), w: r1(ab.w - 6), h: r1(ab.h - 6) }));
    var acx = r1(ab.x + ab.w / 2), acy = r1(ab.y + ab.h / 2);
    if (R) {
      out.push(el('path', 'pb-i', { d: 'M' + r1(acx - 10) + ' ' + r1(acy - 5) + ' q 7 5 0 10' }));
      out.push(el('path', 'pb-i', { d: 'M' + r1(acx + 10) + ' ' + r1(acy - 5) + ' q -7 5 0 10' }));
    } else {
      out.push(el('path', 'pb-i', { d: 'M' + r1(acx - 5) + ' ' + r1(acy - 10) + ' q 5 7 10 0' }));
      out.push(el('path', 'pb-i', { d: 'M' + r1(acx - 5) + ' ' + r1(acy + 10) + ' q 5 -7 10 0' }));
    }
    var ib = centrado(m, amp, -27.6, 0, K, K);
    out.push(ret('pb-o', ib, { 'data-peca': 'incenso' }));
    out.push(ret('pb-i', { x: r1(ib.x + 2.5), y: r1(ib.y + 2.5), w: r1(ib.w - 5), h: r1(ib.h - 5) }));
    var mb = centrado(m, amp, -20, -3, 2 * K, K);
    out.push(ret('pb-o', mb, { 'data-peca': 'mesa' }));
    var mc = amp(-20, -3);
    out.push(circ('pb-i', R ? [mc[0], r1(mc[1] - 6)] : [r1(mc[0] - 6), mc[1]], 3.6));
    out.push(circ('pb-i', R ? [mc[0], r1(mc[1] + 6)] : [r1(mc[0] + 6), mc[1]], 3.6));
    var lc = amp(-20, 3);
    out.push(R ? linha('pb-o', [lc[0], lc[1] - 12], [lc[0], lc[1] + 12], { 'data-peca': 'candelabro' })
      : linha('pb-o', [lc[0] - 12, lc[1]], [lc[0] + 12, lc[1]], { 'data-peca': 'candelabro' }));
    for (k = -12; k <= 12; k += 4) out.push(circ('pb-d', R ? [lc[0], r1(lc[1] + k)] : [r1(lc[0] + k), lc[1]], 1.8));
    if (R) {
      out.push(linha('pb-l', [450, 362], [r1(mb.x), r1(mc[1])]));
      out.push(linha('pb-l', [450, 416], [r1(lc[0] - 3), r1(lc[1] + 8)]));
    }

    // Dimension lines.
    var f0 = amp(-40, 5), f1 = amp(-30, 5), f2 = amp(-10, 5);
    if (!R) {
      cota(out, [f0[0], f0[1] + 14], [f1[0], f1[1] + 14], 'santíssimo 10', 13);
      cota(out, [f1[0], f1[1] + 14], [f2[0], f2[1] + 14], 'lugar santo 20', 13);
      var e1 = amp(-10, -5), e2 = amp(-10, 5);
      cota(out, [e1[0] + 12, e1[1]], [e2[0] + 12, e2[1]], '10 côvados', 9);
      cota(out, [at(-50, -25)[0], 80], [at(50, -25)[0], 80], '100 côvados (cerca de 45 m)');
      cota(out, [32, at(-50, -25)[1]], [32, at(-50, 25)[1]], '50 côvados (cerca de 22 m)', -8);
      var ex = at(50, 0)[0] + 26;
      cota(out, [ex, at(50, -25)[1]], [ex, at(50, -10)[1]], '15', 9);
      cota(out, [ex, at(50, -10)[1]], [ex, at(50, 10)[1]], 'porta 20', 9);
      cota(out, [ex, at(50, 10)[1]], [ex, at(50, 25)[1]], '15', 9);
      var ts = at(-40, 5)[1];
      cota(out, [at(-40, 5)[0], ts + 14], [at(-10, 5)[0], ts + 14], '30', 13);
      cota(out, [r1(ac[0] - aw / 2), ac[1] + 32], [r1(ac[0] + aw / 2), ac[1] + 32], '5', 13);
      cota(out, [at(-50, 5)[0], ts + 30], [at(-40, 5)[0], ts + 30], '10', 13);
    } else {
      cota(out, [at(0, 25)[0], 48], [at(0, -25)[0], 48], '50 côvados (cerca de 22 m)');
      cota(out, [14, at(-50, 0)[1]], [14, at(50, 0)[1]], '100 côvados (cerca de 45 m)', 9);
      var ey = at(50, 0)[1] + 18;
      cota(out, [at(50, -25)[0], ey], [at(50, -10)[0], ey], '');
      cota(out, [at(50, -10)[0], ey], [at(50, 10)[0], ey], '');
      cota(out, [at(50, 10)[0], ey], [at(50, 25)[0], ey], '');
      var by = at(50, 0)[1] + 36;
      out.push(texto('pb-t pb-ct', (at(50, -25)[0] + at(50, -10)[0]) / 2, by, '15'));
      out.push(texto('pb-t pb-ct', (at(50, 10)[0] + at(50, 25)[0]) / 2, by, '15'));
      var tl = at(-40, 5)[0] - 14;
      cota(out, [tl, at(-40, 5)[1]], [tl, at(-10, 5)[1]], '30', -8);
      cota(out, [r1(ac[0] - aw / 2), ac[1] + 32], [r1(ac[0] + aw / 2), ac[1] + 32], '5', 13);
      var rx = amp(-40, -5)[0] + 14;
      cota(out, [rx, amp(-40, -5)[1]], [rx, amp(-30, -5)[1]], 'santíssimo 10', 9);
      cota(out, [rx, amp(-30, -5)[1]], [rx, amp(-10, -5)[1]], 'lugar santo 20', 9);
      var ny = amp(-10, 0)[1] + 30;
      cota(out, [amp(-10, 5)[0], ny], [amp(-10, -5)[0], ny], '10', 13);
    }

    // Graphic scale, north arrow, measures box and note.
    // One segment is 5 cubits.
    var sx = R ? 40 : 60, sy = R ? 966 : 572, sw = 5 * m.k;
    for (k = 0; k < 4; k++) out.push(ret(k % 2 ? 'pb-s2' : 'pb-s1', { x: sx + k * sw, y: sy, w: sw, h: 6 }));
    for (k = 0; k <= 4; k++) out.push(texto('pb-t pb-esc', sx + k * sw, sy - 6, String(k * 5)));
    out.push(texto('pb-t', sx, sy + 22, R ? 'côvados (20 ≈ 9 m)' : 'côvados · 20 côvados ≈ 9 m', 'start'));
    if (R) {
      out.push(el('path', 'pb-n', { d: 'M616 966 L594 958 L600 966 L594 974 Z' }));
      out.push(texto('pb-n pb-nt', 600, 996, 'N'));
    } else {
      out.push(el('path', 'pb-n', { d: 'M912 24 L920 46 L912 40 L904 46 Z' }));
      out.push(texto('pb-n pb-nt', 912, 62, 'N'));
    }
    var linhas = R ? [
      ['Pátio', 'linho de 5 côvados de altura, 60 colunas (Êx 27:9-19)'],
      ['Tenda', '48 tábuas de 10 × 1,5 côvados, 96 bases de prata (Êx 26)'],
      ['Móveis', 'altar 5 × 5 × 3 · mesa 2 × 1 × 1,5'],
      ['', 'incenso 1 × 1 × 2 · arca 2,5 × 1,5 × 1,5 côvados']
    ] : [
      ['Pátio', 'cortinas de linho de 5 côvados de altura em 60 colunas de bronze (Êx 27:9-19)'],
      ['Tenda', '48 tábuas de acácia com ouro, de 10 × 1,5 côvados, sobre 96 bases de prata (Êx 26:15-25)'],
      ['Móveis', 'altar 5 × 5 × 3 · mesa 2 × 1 × 1,5 · altar de incenso 1 × 1 × 2 · arca 2,5 × 1,5 × 1,5 côvados']
    ];
    var bx = R ? 40 : 270, b0 = R ? 1018 : 556, bd = R ? 22 : 20;
    linhas.forEach(function (l, i) {
      out.push(el('text', R ? 'pb-t pb-tp' : 'pb-t', { x: bx, y: b0 + i * bd, anchor: 'start', rot: 0, cab: l[0], t: l[1] }));
    });
    if (R) {
      out.push(texto('pb-t pb-tp pb-t2', 40, 1120, '1 côvado ≈ 45 cm. A posição da pia e dos móveis segue Êx 40;', 'start'));
      out.push(texto('pb-t pb-tp pb-t2', 40, 1140, 'as distâncias entre eles não são dadas no texto.', 'start'));
    } else {
      out.push(texto('pb-t pb-t2', 270, 616, '1 côvado ≈ 45 cm. A posição da pia e dos móveis segue a ordem de Êx 40; as distâncias não são dadas no texto.', 'start'));
    }
    return { w: m.w, h: m.h, els: out };
  }
  // A piece of furniture of the to-scale tent: sizes in pixels along the page's x and y.
  function px(m, map, c, z, w, h) {
    var p = map(c, z);
    return { x: r1(p[0] - w / 2), y: r1(p[1] - h / 2), w: w, h: h };
  }

  // ---- Markup ----
  var esc = Kit.esc;
  var SKIP = { tag: 1, cls: 1, t: 1, anchor: 1, rot: 1, cab: 1 };
  function attrs(o) {
    var s = '';
    for (var k in o) if (!SKIP[k] && o[k] != null) s += ' ' + k + '="' + esc(o[k]) + '"';
    return s;
  }
  function svgDe(els) {
    return els.map(function (e) {
      var c = e.cls ? ' class="' + esc(e.cls) + '"' : '';
      if (e.tag === 'grid') {
        return '<defs><pattern id="pbGrade" x="' + e.x + '" y="' + e.y + '" width="' + e.s + '" height="' + e.s +
          '" patternUnits="userSpaceOnUse"><path d="M' + e.s + ' 0H0V' + e.s + '" fill="none" class="pb-gl"/></pattern></defs>' +
          '<rect class="pb-grid" x="0" y="0" width="' + e.w + '" height="' + e.h + '" fill="url(#pbGrade)"/>';
      }
      if (e.tag === 'text') {
        var tr = e.rot ? ' transform="rotate(' + e.rot + ' ' + e.x + ' ' + e.y + ')"' : '';
        var body = e.cab ? '<tspan class="pb-tb2">' + esc(e.cab) + ':</tspan> ' + esc(e.t) : esc(e.t);
        return '<text' + c + ' x="' + e.x + '" y="' + e.y + '" text-anchor="' + e.anchor + '"' + tr + '>' + body + '</text>';
      }
      return '<' + e.tag + c + attrs(e) + '/>';
    }).join('');
  }

  // ---- Small drawings of the objects (viewBox −36..36) ----
  function grad(id, stops, x2, y2) {
    return '<linearGradient id="' + id + '" x1="0" y1="0" x2="' + (x2 == null ? 0 : x2) + '" y2="' + (y2 == null ? 1 : y2) + '">' +
      stops.map(function (s) { return '<stop offset="' + s[0] + '" stop-color="' + s[1] + '"' + (s[2] != null ? ' stop-opacity="' + s[2] + '"' : '') + '/>'; }).join('') +
      '</linearGradient>';
  }
  function radial(id, stops, cx, cy) {
    return '<radialGradient id="' + id + '"' + (cx ? ' cx="' + cx + '" cy="' + cy + '"' : '') + '>' +
      stops.map(function (s) { return '<stop offset="' + s[0] + '" stop-color="' + s[1] + '"' + (s[2] != null ? ' stop-opacity="' + s[2] + '"' : '') + '/>'; }).join('') +
      '</radialGradient>';
  }
  function defs(p) {
    return '<defs>' +
      grad(p + 'gt', [['0', '#ffe9a3'], ['.35', '#e6b52e'], ['.75', '#b8860b'], ['1', '#8a6410']]) +
      grad(p + 'gd', [['0', '#fff5cc'], ['.5', '#f0c94c'], ['1', '#c9971c']], 1, 1) +
      grad(p + 'gs', [['0', '#a87a10'], ['1', '#6e4e08']]) +
      grad(p + 'bt', [['0', '#f0b37a'], ['.4', '#c07a3c'], ['1', '#6e3f1c']]) +
      grad(p + 'bd', [['0', '#f6c897'], ['.6', '#cf8a4a'], ['1', '#9a5a28']], 1, 1) +
      grad(p + 'bs', [['0', '#8a4c22'], ['1', '#4e2810']]) +
      grad(p + 'pa', [['0', '#f3dcaa'], ['1', '#c08a48']]) +
      radial(p + 'ag', [['0', '#cfeeff'], ['.6', '#6aa7cc'], ['1', '#3d7499']], '40%', '35%') +
      radial(p + 'ha', [['0', '#fff6c8', 0.95], ['.45', '#ffd66b', 0.45], ['1', '#ffb02e', 0]]) +
      grad(p + 'fl', [['0', '#ffe27a'], ['.55', '#ff9a2e'], ['1', '#d2461c']]) +
      '<pattern id="' + p + 'gr" width="5" height="5" patternUnits="userSpaceOnUse"><path d="M0 0L5 5M5 0L0 5" stroke="#3e2210" stroke-width=".8"/></pattern>' +
      '</defs>';
  }
  function sombra(y, r) { return '<ellipse cx="2" cy="' + y + '" rx="' + r + '" ry="' + r1(r / 6) + '" fill="#000" fill-opacity=".32"/>'; }
  var G = '#7a560c', B = '#5e3416';
  var DESENHOS = {
    arca: function (p) {
      return sombra(20, 30) +
        '<circle cx="0" cy="-18" r="16" fill="url(#' + p + 'ha)"/>' +
        '<path d="M-26 -2h52v20h-52z" fill="url(#' + p + 'gt)" stroke="' + G + '"/>' +
        '<path d="M26 -2l6 -4v20l-6 4z" fill="url(#' + p + 'gs)" stroke="' + G + '"/>' +
        '<path d="M-28 -6h54l6 -4h-54z" fill="url(#' + p + 'gd)" stroke="' + G + '"/>' +
        '<path d="M0 3l4 4-4 4-4-4z" fill="#fff5cc" stroke="' + G + '" stroke-width=".8"/>' +
        '<rect x="-34" y="9" width="68" height="3" rx="1.5" fill="url(#' + p + 'gs)" stroke="' + G + '" stroke-width=".6"/>' +
        '<path d="M-20 -7c0-6 3-9 6-9l4 9z M20 -7c0-6-3-9-6-9l-4 9z" fill="url(#' + p + 'gd)" stroke="' + G + '" stroke-width=".8"/>' +
        '<path d="M-16 -14c4-10 12-14 16-14 M16 -14c-4-10-12-14-16-14" fill="none" stroke="url(#' + p + 'gt)" stroke-width="3" stroke-linecap="round"/>';
    },
    incenso: function (p) {
      return sombra(26, 16) +
        '<path d="M-3 -24c-4-5 3-8 0-13 M4 -24c-3-5 3-7 1-12" fill="none" stroke="#d8d2c6" stroke-opacity=".7" stroke-width="1.4" stroke-linecap="round"/>' +
        '<circle cx="0" cy="-17" r="6" fill="url(#' + p + 'ha)"/>' +
        '<path d="M-10 -14h20v28h-20z" fill="url(#' + p + 'gt)" stroke="' + G + '"/>' +
        '<path d="M10 -14l5 -3v28l-5 3z" fill="url(#' + p + 'gs)" stroke="' + G + '"/>' +
        '<path d="M-10 -14h20l5 -3h-20z" fill="url(#' + p + 'gd)" stroke="' + G + '"/>' +
        '<path d="M-10 -6h20M-10 8h20" stroke="' + G + '" stroke-width="1.2"/>' +
        '<rect x="-15" y="-1" width="33" height="2.4" rx="1.2" fill="url(#' + p + 'gs)"/>' +
        '<path d="M-11 -14v-4M9 -14v-4M14 -17v-4M-6 -17v-4" stroke="#e6b52e" stroke-width="2.4" stroke-linecap="round"/>' +
        '<circle cx="2" cy="-16" r="2" fill="#ff9a2e"/>';
    },
    mesa: function (p) {
      var pao = function (x) {
        var s = '';
        for (var i = 0; i < 6; i++) s += '<ellipse cx="' + x + '" cy="' + (-12 - i * 3) + '" rx="7" ry="2.2" fill="url(#' + p + 'pa)" stroke="#8a5a24" stroke-width=".5"/>';
        return s;
      };
      return sombra(24, 30) +
        '<path d="M-24 -8v30M24 -8v30M-18 -6v26M18 -6v26" stroke="url(#' + p + 'gs)" stroke-width="3"/>' +
        '<path d="M-24 14h48" stroke="' + G + '" stroke-width="2"/>' +
        '<path d="M-27 -10h54l-3 5h-48z" fill="url(#' + p + 'gt)" stroke="' + G + '"/>' +
        '<path d="M-27 -10h54" stroke="#fff5cc" stroke-width="1"/>' + pao(-12) + pao(12);
    },
    candelabro: function (p) {
      var bracos = 'M0 -4v26 M-8 -4a8 8 0 0 0 16 0 M-16 -4a16 16 0 0 0 32 0 M-24 -4a24 24 0 0 0 48 0';
      var copos = '', x;
      for (var i = -3; i <= 3; i++) {
        x = i * 8;
        copos += '<circle cx="' + x + '" cy="-12" r="4" fill="url(#' + p + 'ha)"/>' +
          '<path d="M' + (x - 2.5) + ' -5h5l-1 -2.5h-3z" fill="url(#' + p + 'gd)" stroke="' + G + '" stroke-width=".5"/>' +
          '<path d="M' + x + ' -13c-2 3-1 5 0 5.5c1-.5 2-2.5 0-5.5z" fill="url(#' + p + 'fl)"/>';
      }
      var nos = '';
      [[0, 4], [0, 12], [-8, 1], [8, 1], [-16, 4], [16, 4], [-22, 6], [22, 6], [0, 18]].forEach(function (q) {
        nos += '<circle cx="' + q[0] + '" cy="' + q[1] + '" r="1.6" fill="#ffe9a3" stroke="' + G + '" stroke-width=".4"/>';
      });
      return sombra(28, 18) +
        '<path d="M-12 28h24l-4-4h-16z M-7 24h14l-3-3h-8z" fill="url(#' + p + 'gt)" stroke="' + G + '" stroke-width=".8"/>' +
        '<path d="' + bracos + '" fill="none" stroke="#3a2a06" stroke-width="4" stroke-linecap="round"/>' +
        '<path d="' + bracos + '" fill="none" stroke="url(#' + p + 'gd)" stroke-width="2.4" stroke-linecap="round"/>' +
        nos + copos;
    },
    pia: function (p) {
      return sombra(26, 20) +
        '<ellipse cx="0" cy="24" rx="16" ry="4" fill="url(#' + p + 'bs)" stroke="' + B + '"/>' +
        '<path d="M-5 22v-14h10v14z" fill="url(#' + p + 'bt)" stroke="' + B + '"/>' +
        '<path d="M-26 -8c2 14 12 18 26 18s24-4 26-18z" fill="url(#' + p + 'bd)" stroke="' + B + '"/>' +
        '<ellipse cx="0" cy="-8" rx="26" ry="7" fill="url(#' + p + 'bt)" stroke="' + B + '"/>' +
        '<ellipse cx="0" cy="-8" rx="22" ry="5" fill="url(#' + p + 'ag)"/>' +
        '<path d="M-12 -10c4-2 9-2 12-1" stroke="#fff" stroke-opacity=".8" stroke-width="1.2" fill="none" stroke-linecap="round"/>';
    },
    altar: function (p) {
      return sombra(24, 32) +
        '<circle cx="0" cy="-16" r="18" fill="url(#' + p + 'ha)"/>' +
        '<path d="M-26 -4h52v26h-52z" fill="url(#' + p + 'bt)" stroke="' + B + '"/>' +
        '<path d="M-26 9h52v13h-52z" fill="url(#' + p + 'gr)"/>' +
        '<path d="M26 -4l6 -4v26l-6 4z" fill="url(#' + p + 'bs)" stroke="' + B + '"/>' +
        '<path d="M-26 -4h52l6 -4h-52z" fill="url(#' + p + 'bd)" stroke="' + B + '"/>' +
        '<rect x="-28" y="7" width="60" height="2.6" rx="1.3" fill="url(#' + p + 'bs)"/>' +
        '<path d="M-16 -7h36" stroke="#ff7a2a" stroke-width="2.6" stroke-linecap="round"/>' +
        '<path d="M2 -8c-9-5-6-14 0-24c2 8 10 11 6 20c-2 3-4 4-6 4z" fill="url(#' + p + 'fl)"/>' +
        '<path d="M3 -8c-3-3-2-7 0-11c1 4 4 6 2 9z" fill="#fff4b8"/>' +
        '<path d="M-26 -4v-5M26 -4v-5M32 -8v-5M-20 -8v-5" stroke="url(#' + p + 'bd)" stroke-width="3" stroke-linecap="round"/>';
    }
  };
  function mini(id, tag) {
    var f = DESENHOS[id];
    if (!f) return '';
    var p = 'm' + id + (tag || '');
    return '<svg class="sa-mini" viewBox="-36 -36 72 72" aria-hidden="true" focusable="false">' + defs(p) + f(p) + '</svg>';
  }
  // The gate: four equal bands of blue, purple, crimson and white linen.
  function portao() {
    var cores = ['#3f5fb0', '#7a4fa0', '#b3302e', '#f2efe6'], s = '';
    cores.forEach(function (c, i) { s += '<rect x="' + (-26 + i * 13) + '" y="-34" width="13" height="68" fill="' + c + '"/>'; });
    return '<svg class="sa-mini" viewBox="-44 -44 88 88" aria-hidden="true" focusable="false">' +
      '<clipPath id="mportaC"><rect x="-26" y="-34" width="52" height="68" rx="3"/></clipPath>' +
      '<g clip-path="url(#mportaC)">' + s + '</g>' +
      '<rect x="-26" y="-34" width="52" height="68" rx="3" fill="none" stroke="#1b1a17" stroke-opacity=".5"/></svg>';
  }
  // Simple drawings for the parts that have no miniature: the tent, the veil and the court.
  function desenhoParte(id) {
    if (id === 'porta') return portao();
    if (mini(id)) return mini(id, 'b');
    var inner = {
      tenda: '<path d="M-32 -6l10-14h44l10 14z" fill="#6e4a2a" stroke="#3b2412"/><rect x="-32" y="-6" width="64" height="26" fill="#c9a227" stroke="#7a560c"/>' +
        '<rect x="-32" y="-6" width="64" height="26" fill="none" stroke="#7a560c" stroke-dasharray="2 4"/><rect x="24" y="-6" width="8" height="26" fill="#7a4fa0"/>',
      veu: '<rect x="-24" y="-28" width="48" height="56" fill="#3f5fb0"/><rect x="-8" y="-28" width="16" height="56" fill="#7a4fa0"/>' +
        '<path d="M-14 -8c6-8 22-8 28 0M-14 8c6-8 22-8 28 0" stroke="#d9a520" stroke-width="2" fill="none"/><path d="M-26 -30h52" stroke="#d9a520" stroke-width="3"/>',
      patio: '<rect x="-32" y="-18" width="64" height="36" rx="2" fill="#d8c9a6" stroke="#f2efe6" stroke-width="3"/>' +
        '<rect x="-26" y="-6" width="20" height="12" fill="#c9a227"/><rect x="8" y="-4" width="8" height="8" fill="#b8733a"/><circle cx="0" cy="0" r="2.5" fill="#c08a4a"/>'
    }[id];
    return inner ? '<svg class="sa-mini" viewBox="-36 -36 72 72" aria-hidden="true" focusable="false">' + inner + '</svg>' : '';
  }

  // ---- The site's drawings of the painted views ----
  // Each object's drawing sits in its hotspot, so the drawing and the hotspots always agree;
  // the view's picture, when it exists, is laid over it.
  function cena(key) {
    var v = vista(key);
    if (!v || v.desenho) return '';
    var s = '<rect class="cn-chao" width="960" height="640"/>';
    var hs = v.hs;
    function box(id) { var r = hs[id]; return { x: r[0], y: r[1], w: r[2] - r[0], h: r[3] - r[1] }; }
    function peca(id) {
      var b = box(id), side = Math.min(b.w, b.h) * 1.15;
      return '<svg x="' + r1(b.x + b.w / 2 - side / 2) + '" y="' + r1(b.y + b.h / 2 - side / 2) + '" width="' + r1(side) + '" height="' + r1(side) +
        '" viewBox="-36 -36 72 72" overflow="visible">' + defs('c' + key + id) + DESENHOS[id]('c' + key + id) + '</svg>';
    }
    if (key === 'frente') return '<g class="cn" aria-hidden="true">' + s + frente() + ['pia', 'altar'].map(peca).join('') + portaFrente() + '</g>';
    if (key === 'iso') return '<g class="cn" aria-hidden="true">' + s + iso() + ['altar', 'pia'].map(peca).join('') + '</g>';
    if (hs.patio) {
      var p = box('patio');
      s += '<rect class="cn-patio" x="' + p.x + '" y="' + p.y + '" width="' + p.w + '" height="' + p.h + '" rx="6"/>';
    }
    if (hs.tenda) {
      var t = box('tenda');
      s += '<rect class="cn-tenda" x="' + t.x + '" y="' + t.y + '" width="' + t.w + '" height="' + t.h + '" rx="4"/>';
      if (key === 'cima' || key === 'dentro') {
        s += '<rect class="cn-santo" x="' + (key === 'cima' ? 256 : 400) + '" y="' + (t.y + 8) + '" width="' + (key === 'cima' ? t.x + t.w - 264 : t.x + t.w - 416) + '" height="' + (t.h - 16) + '"/>';
        s += '<rect class="cn-santissimo" x="' + (t.x + 8) + '" y="' + (t.y + 8) + '" width="' + (key === 'cima' ? 229 - t.x - 8 : 307 - t.x - 8) + '" height="' + (t.h - 16) + '"/>';
      } else {
        s += '<path class="cn-teto" d="M' + t.x + ' ' + (t.y + t.h * 0.45) + 'L' + (t.x + t.w * 0.5) + ' ' + t.y + 'L' + (t.x + t.w) + ' ' + (t.y + t.h * 0.45) + 'Z"/>';
      }
    }
    if (hs.veu) {
      var vb = box('veu');
      s += '<rect class="cn-veu" x="' + vb.x + '" y="' + vb.y + '" width="' + vb.w + '" height="' + vb.h + '"/>';
    }
    if (hs.porta) {
      var g = box('porta'), cs = ['#3f5fb0', '#7a4fa0', '#b3302e', '#f2efe6'];
      var vertical = g.h > g.w;
      cs.forEach(function (c, i) {
        s += vertical
          ? '<rect x="' + g.x + '" y="' + r1(g.y + i * g.h / 4) + '" width="' + g.w + '" height="' + r1(g.h / 4) + '" fill="' + c + '"/>'
          : '<rect x="' + r1(g.x + i * g.w / 4) + '" y="' + r1(g.y + g.h * 0.3) + '" width="' + r1(g.w / 4) + '" height="' + r1(g.h * 0.7) + '" fill="' + c + '"/>';
      });
    }
    ['altar', 'pia', 'arca', 'mesa', 'incenso', 'candelabro'].forEach(function (id) { if (hs[id]) s += peca(id); });
    return '<g class="cn" aria-hidden="true">' + s + '</g>';
  }


  // The court seen from above the south-east: a parallelogram of linen with its pillars, the
  // tent as a box in its western half and the gate on the eastern side.
  function iso() {
    var C = [[40, 300], [470, 80], [940, 330], [500, 610]], s = '';
    var pt = function (q) { return q[0] + ' ' + q[1]; };
    s += '<path class="cn-patio" d="M' + C.map(pt).join('L') + 'Z"/>';
    for (var e = 0; e < 4; e++) {
      var a = C[e], b = C[(e + 1) % 4], n = e % 2 ? 10 : 20;
      for (var i = 0; i <= n; i++) {
        var x = r1(a[0] + (b[0] - a[0]) * i / n), y = r1(a[1] + (b[1] - a[1]) * i / n);
        s += '<path d="M' + x + ' ' + y + 'v-16" stroke="#8a6a3a" stroke-width="2.4"/>';
      }
    }
    s += '<path class="cn-tenda" d="M145 135L300 72L465 150L465 212L310 270L145 200Z"/>' +
      '<path class="cn-teto" d="M145 135L300 72L465 150L310 213Z"/>' +
      '<path d="M310 213V270M145 135L310 213L465 150" fill="none" stroke="#3b2412" stroke-width="2"/>';
    var cs = ['#3f5fb0', '#7a4fa0', '#b3302e', '#f2efe6'];
    var y0 = function (x) { return 330 + (940 - x) * 280 / 440; };
    cs.forEach(function (c, i) {
      var x1 = 800 - i * 25, x2 = x1 - 25;
      s += '<path d="M' + x1 + ' ' + r1(y0(x1)) + 'L' + x2 + ' ' + r1(y0(x2)) + 'v-40L' + x1 + ' ' + r1(y0(x1) - 40) + 'Z" fill="' + c + '"/>';
    });
    return s;
  }

  // The sanctuary from the east, at the gate: the tent at the back with its entrance curtain,
  // the court's linen wall across the picture and the gate in front.
  function frente() {
    var s = '<rect width="960" height="150" fill="#2a3346"/><rect y="150" width="960" height="490" class="cn-chao2"/>' +
      '<rect class="cn-tenda" x="330" y="60" width="320" height="140"/><path d="M322 60h336" stroke="#3b2412" stroke-width="8"/>' +
      '<rect x="370" y="80" width="240" height="120" fill="#7a4fa0"/><rect x="370" y="80" width="60" height="120" fill="#3f5fb0"/>' +
      '<rect x="490" y="80" width="60" height="120" fill="#b3302e"/><rect x="550" y="80" width="60" height="120" fill="#f2efe6"/>';
    for (var i = 0; i < 5; i++) s += '<rect x="' + (366 + i * 60) + '" y="78" width="8" height="124" fill="#d9a520"/>';
    s += '<rect x="0" y="400" width="960" height="120" fill="#ece5d4"/><path d="M0 400h960" stroke="#c9bea6" stroke-width="3"/>';
    for (var x = 12; x < 960; x += 48) s += '<rect x="' + x + '" y="394" width="8" height="132" fill="#8a6a3a"/>';
    return s;
  }
  function portaFrente() {
    var s = '', cs = ['#3f5fb0', '#7a4fa0', '#b3302e', '#f2efe6'];
    cs.forEach(function (c, i) { s += '<rect x="' + (263 + i * 111) + '" y="380" width="111" height="220" fill="' + c + '"/>'; });
    for (var i = 0; i <= 4; i++) s += '<rect x="' + (259 + i * 111) + '" y="372" width="9" height="232" fill="#8a6a3a"/>';
    return s;
  }

  // ---- The high priest, drawn where the painting is missing ----
  // Each garment lies inside its hotspot shapes (the painting's pixels divided by 3).
  function sacerdote() {
    var gold = '#d9a520', blue = '#3f5fb0', purple = '#7a4fa0', crimson = '#b3302e', linen = '#f2efe6';
    var s = '<g class="sc" aria-hidden="true">' +
      '<defs><linearGradient id="scFundo" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2a2118"/><stop offset="1" stop-color="#120e0a"/></linearGradient>' +
      '<linearGradient id="scLinho" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#d9d3c4"/><stop offset=".5" stop-color="' + linen + '"/><stop offset="1" stop-color="#cfc8b8"/></linearGradient>' +
      '<linearGradient id="scAzul" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#2c4587"/><stop offset=".5" stop-color="' + blue + '"/><stop offset="1" stop-color="#2a427f"/></linearGradient>' +
      '<linearGradient id="scOuro" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffe9a3"/><stop offset=".4" stop-color="#e6b52e"/><stop offset="1" stop-color="#8a6410"/></linearGradient>' +
      '<pattern id="scTrama" width="8" height="8" patternUnits="userSpaceOnUse"><rect width="8" height="8" fill="' + gold + '"/><path d="M0 0h2v8H0zM4 0h2v8H4z" fill="' + blue + '" opacity=".55"/><path d="M2 0h2v8H2z" fill="' + purple + '" opacity=".6"/><path d="M6 0h2v8H6z" fill="' + crimson + '" opacity=".6"/></pattern></defs>' +
      '<rect width="320" height="480" fill="url(#scFundo)"/>' +
      '<ellipse cx="160" cy="470" rx="110" ry="10" fill="#000" opacity=".35"/>' +
      // Feet.
      '<path d="M120 458h34l3 14h-42zM166 458h34l5 14h-42z" fill="#7a5a3a"/>' +
      // Tunic: the sleeves and the hem under the robe.
      '<path d="M60 104c10-8 30-10 50-8v150H58c-6-50-8-100 2-142z" fill="url(#scLinho)"/>' +
      '<path d="M214 96c20-2 40 0 50 8 10 42 8 92 2 142h-52z" fill="url(#scLinho)"/>' +
      '<path d="M60 246h50v8H58zM214 246h52v8h-52z" fill="#bdb5a3"/>' +
      '<path d="M62 254c4 10 14 12 22 8M238 262c8 4 18 2 22-8" stroke="#c99a77" stroke-width="9" stroke-linecap="round" fill="none"/>' +
      '<path d="M86 398h136l-2 62H88z" fill="url(#scLinho)"/>' +
      '<path d="M100 402v56M120 402v56M140 402v56M160 402v56M180 402v56M200 402v56" stroke="#c9c1ae" stroke-width="1"/>' +
      // Robe of blue, wider at its hem.
      '<path d="M110 80h100l24 320H78z" fill="url(#scAzul)"/>' +
      // Hem: golden bells and pomegranates.
      '<path d="M78 362h156l2 36H76z" fill="#2a427f"/>';
    for (var i = 0; i < 10; i++) {
      var x = 86 + i * 15.6;
      s += i % 2 ? '<circle cx="' + r1(x) + '" cy="388" r="5" fill="' + gold + '" stroke="#7a560c"/><path d="M' + r1(x - 2) + ' 391h4" stroke="#7a560c"/>'
        : '<path d="M' + r1(x) + ' 381c5 0 7 5 6 9-1 5-11 5-12 0-1-4 1-9 6-9z" fill="' + (i % 4 ? purple : crimson) + '"/><path d="M' + r1(x - 2) + ' 381l2-3 2 3" stroke="#3f2a4a" fill="none"/>';
    }
    s += '<path d="M76 370h160" stroke="' + gold + '" stroke-width="1.4" stroke-dasharray="3 3"/>' +
      // Ephod, of gold, blue, purple, crimson and linen, with the onyx stones on the shoulders.
      '<path d="M110 77h110l10 216H88z" fill="url(#scTrama)" stroke="#7a560c"/>' +
      '<path d="M110 77h110" stroke="#7a560c" stroke-width="3"/>' +
      '<circle cx="118" cy="86" r="6" fill="#2e3b30" stroke="' + gold + '" stroke-width="2"/><circle cx="212" cy="86" r="6" fill="#2e3b30" stroke="' + gold + '" stroke-width="2"/>' +
      // Band of the ephod and its hanging ends.
      '<path d="M113 174h90v22h-90z" fill="url(#scTrama)" stroke="#7a560c" stroke-width="1.5"/>' +
      '<path d="M152 196h38l-4 144h-30z" fill="url(#scTrama)" stroke="#7a560c" stroke-width="1.2"/>' +
      '<path d="M156 340h30l-4 8h-22z" fill="' + gold + '"/>' +
      // Breastplate with twelve stones in four rows.
      '<path d="M132 102h71v66h-71z" fill="url(#scOuro)" stroke="#7a560c" stroke-width="1.5"/>' +
      '<path d="M132 102l-12-18M203 102l12-18" stroke="' + gold + '" stroke-width="2"/>';
    var piedras = ['#b3302e', '#d9a520', '#2e8b57', '#3f9fd0', '#3f5fb0', '#e8e4dc', '#e08a3a', '#7a9a3a', '#7a4fa0', '#c9a227', '#2e6b50', '#6a8fb0'];
    for (var r = 0; r < 4; r++) for (var c = 0; c < 3; c++) {
      s += '<rect x="' + (140 + c * 20) + '" y="' + (108 + r * 15) + '" width="14" height="11" rx="2" fill="' + piedras[r * 3 + c] + '" stroke="#5a3f08"/>';
    }
    s += // Neck, face and beard.
      '<path d="M148 64h24v16h-24z" fill="#b5876a"/>' +
      '<ellipse cx="160" cy="48" rx="17" ry="22" fill="#c99a77"/>' +
      '<path d="M143 54c2 16 8 26 17 26s15-10 17-26c-4 6-10 8-17 8s-13-2-17-8z" fill="#4a3524"/>' +
      '<path d="M152 44h5M163 44h5" stroke="#3a2616" stroke-width="2" stroke-linecap="round"/>' +
      // Mitre of linen, with the golden plate on its front, tied with a blue cord.
      '<path d="M124 14c2-12 64-12 66 0v2c0 10-4 26-4 26h-10V18h-38v24h-10s-4-16-4-26z" fill="url(#scLinho)" stroke="#bdb5a3"/>' +
      '<path d="M126 6c10 4 52 4 62 0M125 11c10 4 54 4 64 0" stroke="#cfc8b8" fill="none"/>' +
      '<path d="M132 22h10M178 22h10" stroke="' + blue + '" stroke-width="2.4"/>' +
      '<rect x="144" y="17" width="31" height="13" rx="2" fill="url(#scOuro)" stroke="#7a560c"/>' +
      '<path d="M148 23.5h23" stroke="#7a560c" stroke-width="1" stroke-dasharray="2 1.5"/>' +
      '</g>';
    return s;
  }

  root.SantuarioPlanta = {
    VIEWS: VISTAS, DEFAULT_NOTE: NOTA_PADRAO, SHORT: CURTO, MAPS: MAPAS,
    view: vista, shape: forma, plan: planta, svgOf: svgDe,
    mini: mini, gate: portao, partDrawing: desenhoParte, scene: cena, priest: sacerdote
  };
})(typeof window !== 'undefined' ? window : this);

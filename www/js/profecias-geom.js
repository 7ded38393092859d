/* Pure layout and maths of the Daniel-and-Revelation page, apart from the DOM so that the unit
   tests load them as the page does: link order, links of a chapter, addresses, the arrangement
   of the panels, the bridge's line paths and the camera targets (home view, fly to a panel).
   Publishes ProGeom. */
(function (root) {
  'use strict';

  var GAP = 70;          // between panels and columns
  var SMALL_GAP = 40;    // between panels in the one-column arrangement
  var WIDE = 900;        // a theme panel wider than this runs three card columns

  // All links, theme by theme in TEMAS order, within a theme in LIG order.
  function ordem(D) {
    var out = [];
    (D.TEMAS || []).forEach(function (t) {
      (D.LIG || []).forEach(function (l) { if (l.tema === t.id) out.push(l); });
    });
    return out;
  }

  // The links of chapter n of book b ('dn' or 'ap'), in ORDER.
  function doCapitulo(order, b, n) {
    return order.filter(function (l) { return (l[b] || []).indexOf(n) >= 0; });
  }

  // First sentence of a text: up to the first ".", ":", "!" or "?" followed by white space.
  function teaser(s) {
    s = String(s == null ? '' : s);
    var m = /^[\s\S]*?[.:!?](?=\s)/.exec(s);
    return m ? m[0] : s;
  }

  // "<book> <n>: <short title> — <k> ligação|ligações"
  function rotuloCapitulo(book, n, short, k) {
    return book + ' ' + n + ': ' + short + ' — ' + k + ' ' + (k === 1 ? 'ligação' : 'ligações');
  }

  // Address fragment → {l: id} | {b: 'dn'|'ap', c: n} | {guia: true} | null. Unknown ids and
  // chapters that are not positive numbers of the book are null.
  function lerEndereco(hash, D) {
    var h = String(hash || '').replace(/^#/, '');
    try { h = decodeURIComponent(h); } catch (e) { return null; }
    if (h === 'como-usar') return { guia: true };
    var p = h.split('/');
    if (p.length !== 2) return null;
    if (p[0] === 'l') {
      var ok = (D.LIG || []).some(function (l) { return l.id === p[1]; });
      return ok ? { l: p[1] } : null;
    }
    if (p[0] === 'dn' || p[0] === 'ap') {
      if (!/^\d+$/.test(p[1])) return null;
      var n = Number(p[1]);
      var rows = p[0] === 'dn' ? D.DN : D.AP;
      return n >= 1 && n <= rows.length ? { b: p[0], c: n } : null;
    }
    return null;
  }

  function endereco(sel) {
    if (!sel) return '';
    if (sel.l) return '#l/' + sel.l;
    return '#' + sel.b + '/' + sel.c;
  }

  /* Panels. keys: the theme panel keys ('t-<id>') in TEMAS order. measure(key, width, wide)
     returns the panel's {w, h} once it has been given that width (width null: natural size);
     the page sets the width on the element and reads it back, the tests pass a table.
     Returns {PP: key → {X, Y, w, h}, BOX: {W, H}, wide: [keys]}. */
  function dispor(keys, measure, small) {
    var PP = {}, wide = [];
    var intro = measure('intro', null, false), ponte = measure('ponte', null, false);
    var foot = measure('foot', null, false);
    var W, H;
    if (small) {
      var y = 0, all = ['intro', 'ponte'].concat(keys, ['foot']);
      W = 0;
      all.forEach(function (k) {
        var s = k === 'intro' ? intro : k === 'ponte' ? ponte : k === 'foot' ? foot : measure(k, null, false);
        PP[k] = { X: 0, Y: y, w: s.w, h: s.h };
        y += s.h + SMALL_GAP;
        if (s.w > W) W = s.w;
      });
      H = y;
    } else {
      PP.intro = { X: 0, Y: 0, w: intro.w, h: intro.h };
      PP.ponte = { X: intro.w + GAP, Y: 0, w: ponte.w, h: ponte.h };
      W = intro.w + GAP + ponte.w;
      var cols = [
        { x: 0, w: intro.w, y: intro.h + GAP },
        { x: intro.w + GAP, w: ponte.w, y: ponte.h + GAP }
      ];
      keys.forEach(function (k) {
        var c = cols[1].y < cols[0].y ? cols[1] : cols[0];
        var isWide = c.w > WIDE;
        var s = measure(k, c.w, isWide);
        if (isWide) wide.push(k);
        PP[k] = { X: c.x, Y: c.y, w: c.w, h: s.h };
        c.y += s.h + GAP;
      });
      var fy = Math.max(cols[0].y, cols[1].y);
      PP.foot = { X: (W - foot.w) / 2, Y: fy, w: foot.w, h: foot.h };
      H = fy + foot.h;
    }
    return { PP: PP, BOX: { W: W, H: H }, wide: wide };
  }

  function r1(v) { return Math.round(v * 10) / 10; }

  /* Bridge lines: for each link of ORDER, each Daniel chapter d and each Revelation chapter a,
     a cubic from (0, y1) through (m, y1) and (m, y2) to (w, y2), with y1 and y2 the centres of
     the two chapter buttons inside the bridge. yDn and yAp map chapter → centre offset. */
  function linhas(order, yDn, yAp, w) {
    var out = [], m = r1(w / 2), W = r1(w);
    order.forEach(function (l) {
      l.dn.forEach(function (d) {
        l.ap.forEach(function (a) {
          if (yDn[d] == null || yAp[a] == null) return;
          var y1 = r1(yDn[d]), y2 = r1(yAp[a]);
          out.push({ l: l.id, d: d, a: a, y1: y1, y2: y2,
            path: 'M0 ' + y1 + 'C' + m + ' ' + y1 + ' ' + m + ' ' + y2 + ' ' + W + ' ' + y2 });
        });
      });
    });
    return out;
  }

  /* Highlight: which line groups and chapters are lit for a target ({l}, {b, c} or null) given
     the line list and the set of links switched off by the filter. */
  function acesos(lines, alvo, off) {
    var lit = [], dn = {}, ap = {};
    if (!alvo) return { lines: lit, dn: dn, ap: ap };
    lines.forEach(function (g, i) {
      if (off && off[g.l]) return;
      var on = alvo.l ? g.l === alvo.l : alvo.b === 'dn' ? g.d === alvo.c : g.a === alvo.c;
      if (!on) return;
      lit.push(i);
      dn[g.d] = true;
      ap[g.a] = true;
    });
    if (alvo.b === 'dn') dn[alvo.c] = true;
    if (alvo.b === 'ap') ap[alvo.c] = true;
    return { lines: lit, dn: dn, ap: ap };
  }

  /* Camera targets (canvas pixels). cw, ch: canvas size; P: a panel {X, Y, w, h}. */
  // `navBaixo`: the "Ir para" bar stands at the canvas's foot (a phone), not over its top; by
  // default, when the canvas is small (a narrow canvas beside an open panel keeps it on top).
  function voo(cw, ch, P, navBaixo) {
    var small = cw < 700, top = (navBaixo === undefined ? small : navBaixo) ? 16 : 64;
    var left = small ? 10 : 48, right = small ? 54 : 48;
    var k = Math.min(1, (cw - left - right) / P.w);
    return { x: left + (cw - left - right - P.w * k) / 2 - P.X * k, y: top - P.Y * k, k: k };
  }

  // Home view: the opening and the bridge side by side (or the opening alone on small canvases).
  function casa(cw, ch, PP, navBaixo) {
    if (cw < 700 || !PP.ponte) return PP.intro ? voo(cw, ch, PP.intro, navBaixo) : null;
    var w = PP.ponte.X + PP.ponte.w;
    var k = Math.min(1, (cw - 96) / w, (ch - 90) / PP.intro.h);
    return { x: (cw - w * k) / 2, y: 64, k: k };
  }

  // The first view: the home view when its chapter titles (13.5 px) stay legible, at least 11 px
  // on screen; otherwise the opening alone, where the reading starts.
  var LEGIVEL = 11 / 13.5;
  function primeira(cw, ch, PP, navBaixo) {
    var h = casa(cw, ch, PP, navBaixo);
    if (h && h.k >= LEGIVEL - 1e-9) return h;
    return PP.intro ? voo(cw, ch, PP.intro, navBaixo) : h;
  }

  var api = {
    GAP: GAP, WIDE: WIDE,
    order: ordem, chapterLinks: doCapitulo, teaser: teaser, chapterLabel: rotuloCapitulo,
    parseAddress: lerEndereco, address: endereco,
    layout: dispor, lines: linhas, lit: acesos, flight: voo, home: casa, firstView: primeira, LEGIBLE: LEGIVEL
  };
  root.ProGeom = api;
})(typeof window !== 'undefined' ? window : this);

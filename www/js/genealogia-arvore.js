/* The genealogy tree's pure parts: rows and columns of the line, tidy subtrees of the other
   children by contours, placement of the reading panels, world bounds, era bands, edge paths,
   branch state changes and camera targets. No DOM and no state of its own: the page script
   (genealogia.js) and the unit tests call it. Published as GenArvore. */
(function (root) {
  'use strict';

  var ERAGAP = 76, COLX = 190, GAP = 20, KGAP = 16, FAR = 260, PAD = 260;
  var CARD_W = 290, ROW0 = 104;
  var K_MIN = 0.08, K_MAX = 2;
  var LEGIBLE = 0.75;
  // Branch records standing left of the line son (older brothers, where the text gives the order).
  var AT = { adao: 2, sem: 2, abraao: 1, isaque: 1, jaco: 3, juda: 3, esrom: 1, jesse: 6, jose: 1 };
  var HALF = { davi: true, zorobabel: true };

  function clampK(k) { return Math.max(K_MIN, Math.min(K_MAX, k)); }

  // model(GEN) -> the fixed facts the layout reads: line order, rows, columns, line children,
  // descendant counts and every record's ancestors.
  function model(GEN) {
    var P = GEN.P, LINES = GEN.LINES;
    var order = LINES.mt.slice();
    LINES.lc.forEach(function (id) { if (order.indexOf(id) < 0) order.push(id); });
    var row = {}, x = {}, eraStart = {}, eraFirst = [];
    var r = 0;
    GEN.ERAS.forEach(function (e) {
      eraFirst.push(r);
      eraStart[r] = true;
      if (e.ids) {
        e.ids.forEach(function (id) { row[id] = r; x[id] = 0; r++; });
      } else {
        e.split.mt.forEach(function (id, i) { row[id] = r + i; x[id] = -COLX; });
        e.split.lc.forEach(function (id, i) { row[id] = r + i; x[id] = COLX; });
        r += Math.max(e.split.mt.length, e.split.lc.length);
      }
    });
    var rows = r;
    var lineKids = {}, lineParents = {};
    order.forEach(function (id) { lineKids[id] = []; lineParents[id] = []; });
    [LINES.mt, LINES.lc].forEach(function (l) {
      for (var i = 0; i + 1 < l.length; i++) {
        if (lineKids[l[i]].indexOf(l[i + 1]) < 0) lineKids[l[i]].push(l[i + 1]);
        if (lineParents[l[i + 1]].indexOf(l[i]) < 0) lineParents[l[i + 1]].push(l[i]);
      }
    });
    var byRow = order.slice().sort(function (a, b) { return row[a] - row[b] || order.indexOf(a) - order.indexOf(b); });
    var count = {};
    function countOf(id) {
      if (count[id] !== undefined) return count[id];
      var n = 0, kids = P[id].kids || [];
      for (var i = 0; i < kids.length; i++) n += 1 + countOf(kids[i]);
      count[id] = n;
      return n;
    }
    var branch = [];
    Object.keys(P).forEach(function (id) { countOf(id); if (P[id].kid) branch.push(id); });
    return { GEN: GEN, P: P, order: order, byRow: byRow, row: row, x: x, rows: rows, eraStart: eraStart,
      eraFirst: eraFirst, lineKids: lineKids, lineParents: lineParents, count: count, branch: branch };
  }

  // Initial branch state: single-child chains hang open, every line person's branch shown.
  function initialState(M, showKids) {
    var openK = new Set();
    M.branch.forEach(function (id) { var k = M.P[id].kids; if (k && k.length === 1) openK.add(id); });
    return { openK: openK, closedL: new Set(), showKids: showKids !== false };
  }

  // ROW from the measured line cards (the tallest but Jesus's, plus 40).
  function rowHeight(M, sizes) {
    var h = 0;
    M.order.forEach(function (id) { if (id !== 'jesus' && sizes[id]) h = Math.max(h, sizes[id].h); });
    return h ? h + 40 : ROW0;
  }

  function rowYs(M, ROW) {
    var ys = [], y = 0;
    for (var i = 0; i < M.rows; i++) {
      y += (i > 0 ? ROW : 0) + (M.eraStart[i] ? ERAGAP : 0);
      ys.push(y);
    }
    return ys;
  }

  function width(sizes, id) { var s = sizes[id]; return s ? s.w : CARD_W; }
  function height(sizes, id) { var s = sizes[id]; return s ? s.h : ROW0 - 40; }

  // Tidy subtree of a branch record: contour per depth (l, r relative to the root) and the
  // children's offsets from the root, recursively.
  function subtree(P, id, sizes, openK) {
    var w = width(sizes, id) / 2;
    var rec = P[id];
    if (!rec.kids || !rec.kids.length || !openK.has(id)) return { id: id, l: [-w], r: [w], kids: null };
    var kids = rec.kids.map(function (k) { return subtree(P, k, sizes, openK); });
    var ml = kids[0].l.slice(), mr = kids[0].r.slice();
    var offs = [0];
    for (var i = 1; i < kids.length; i++) {
      var c = kids[i], off = -Infinity;
      var n = Math.min(c.l.length, mr.length);
      for (var d = 0; d < n; d++) off = Math.max(off, mr[d] + KGAP - c.l[d]);
      if (off === -Infinity) off = 0;
      offs.push(off);
      for (var e = 0; e < c.l.length; e++) {
        if (e < ml.length) { ml[e] = Math.min(ml[e], c.l[e] + off); mr[e] = Math.max(mr[e], c.r[e] + off); }
        else { ml.push(c.l[e] + off); mr.push(c.r[e] + off); }
      }
    }
    var shift = -(offs[0] + offs[offs.length - 1]) / 2;
    for (var j = 0; j < offs.length; j++) offs[j] += shift;
    var l = [-w], r = [w];
    for (var f = 0; f < ml.length; f++) { l.push(ml[f] + shift); r.push(mr[f] + shift); }
    return { id: id, l: l, r: r, kids: kids, offs: offs };
  }

  function placeSubtree(t, x, rowN, pos) {
    pos[t.id] = { x: x, row: rowN };
    if (t.kids) for (var i = 0; i < t.kids.length; i++) placeSubtree(t.kids[i], x + t.offs[i], rowN + 1, pos);
  }

  // layout(M, { sizes, ROW, state, panels }) -> every placed record's x and row, panels' boxes,
  // world size and offsets. `panels`: [{ key, side, row, below, w, h }] in page order.
  function layout(M, o) {
    var sizes = o.sizes || {}, ROW = o.ROW || ROW0, st = o.state;
    var P = M.P, ys = rowYs(M, ROW);
    var pos = {};
    var occL = [], occR = [];
    function occupy(rw, a, b) {
      if (occL[rw] === undefined) { occL[rw] = a; occR[rw] = b; }
      else { if (a < occL[rw]) occL[rw] = a; if (b > occR[rw]) occR[rw] = b; }
    }
    M.order.forEach(function (id) {
      var w = width(sizes, id) / 2;
      pos[id] = { x: M.x[id], row: M.row[id] };
      occupy(M.row[id], M.x[id] - w, M.x[id] + w);
    });
    if (st.showKids) {
      M.byRow.forEach(function (id) {
        var p = P[id];
        if (!p.kids || !p.kids.length || st.closedL.has(id)) return;
        var r0 = M.row[id] + 1;
        var lk = M.lineKids[id].length ? M.lineKids[id] : [id];
        var minX = Infinity, maxX = -Infinity, half = 0;
        lk.forEach(function (k) {
          minX = Math.min(minX, M.x[k]); maxX = Math.max(maxX, M.x[k]);
          half = Math.max(half, width(sizes, k) / 2);
        });
        var inL = minX - half - GAP, inR = maxX + half + GAP;
        var n = p.kids.length, nl;
        if (p.line === 'mt') nl = n;
        else if (p.line === 'lc') nl = 0;
        else if (HALF[id]) nl = Math.ceil(n / 2);
        else nl = Math.min(n, AT[id] || 0);
        var i, d, t, x;
        for (i = nl - 1; i >= 0; i--) {
          t = subtree(P, p.kids[i], sizes, st.openK);
          x = inL - t.r[0];
          for (d = 0; d < t.r.length; d++) {
            if (occL[r0 + d] !== undefined) x = Math.min(x, occL[r0 + d] - GAP - t.r[d]);
          }
          for (d = 0; d < t.r.length; d++) occupy(r0 + d, x + t.l[d], x + t.r[d]);
          placeSubtree(t, x, r0, pos);
        }
        for (i = nl; i < n; i++) {
          t = subtree(P, p.kids[i], sizes, st.openK);
          x = inR - t.l[0];
          for (d = 0; d < t.l.length; d++) {
            if (occR[r0 + d] !== undefined) x = Math.max(x, occR[r0 + d] + GAP - t.l[d]);
          }
          for (d = 0; d < t.l.length; d++) occupy(r0 + d, x + t.l[d], x + t.r[d]);
          placeSubtree(t, x, r0, pos);
        }
      });
    }

    // Panels: those that stack under another go after the one above them.
    var panels = (o.panels || []).slice();
    var depth = {};
    function depthOf(pn) {
      if (depth[pn.key] !== undefined) return depth[pn.key];
      var above = pn.below && panels.filter(function (q) { return q.key === pn.below; })[0];
      depth[pn.key] = above ? depthOf(above) + 1 : 0;
      return depth[pn.key];
    }
    panels.forEach(depthOf);
    var seq = panels.map(function (pn, i) { return { pn: pn, i: i }; })
      .sort(function (a, b) { return depth[a.pn.key] - depth[b.pn.key] || a.i - b.i; })
      .map(function (e) { return e.pn; });
    var pillOff = (ROW - 40) / 2 + 69;
    var band = (ROW - 40) / 2;
    // Children opened below the last generation (José's) take rows past it, in the same rhythm.
    Object.keys(pos).forEach(function (id) { while (ys.length <= pos[id].row) ys.push(ys[ys.length - 1] + ROW); });
    var lastY = ys[ys.length - 1];
    var box = {};
    seq.forEach(function (pn) {
      var w = pn.w, h = pn.h, bx;
      if (!pn.side) {
        if (pn.key === 'foot') bx = { x: -w / 2, y: lastY + ROW, w: w, h: h };
        else bx = { x: -w / 2, y: ys[M.eraFirst[0]] - pillOff - 60 - h, w: w, h: h };
      } else {
        var above = pn.below ? box[pn.below] : null;
        var top = above ? above.y + above.h + 90 : ys[M.row[pn.row]] - height(sizes, pn.row) / 2;
        var covered = [];
        for (var r = 0; r < M.rows; r++) if (ys[r] + band > top && ys[r] - band < top + h) covered.push(r);
        var px = pn.row && M.x[pn.row] !== undefined ? M.x[pn.row] : 0;
        var left;
        if (pn.side === 'L') {
          var edge = px - 300;
          covered.forEach(function (r) { if (occL[r] !== undefined) edge = Math.min(edge, occL[r]); });
          left = edge - FAR - w;
          if (above) left = Math.min(left, above.x);
        } else {
          var edgeR = px + 300;
          covered.forEach(function (r) { if (occR[r] !== undefined) edgeR = Math.max(edgeR, occR[r]); });
          left = edgeR + FAR;
          if (above) left = Math.max(left, above.x);
        }
        bx = { x: left, y: top, w: w, h: h, rows: covered };
        covered.forEach(function (r) { occupy(r, left, left + w); });
      }
      box[pn.key] = bx;
    });
    // Stacked panels share one column.
    var stacked = panels.filter(function (pn) { return pn.side && (pn.below || panels.some(function (q) { return q.below === pn.key; })); });
    ['R', 'L'].forEach(function (side) {
      var group = stacked.filter(function (pn) { return pn.side === side; });
      if (!group.length) return;
      var col = side === 'R' ? Math.max.apply(null, group.map(function (pn) { return box[pn.key].x; }))
        : Math.min.apply(null, group.map(function (pn) { return box[pn.key].x; }));
      group.forEach(function (pn) { box[pn.key].x = col; });
    });

    // Bounds.
    var x0 = Infinity, x1 = -Infinity, top0 = 0, bottom = lastY + ROW;
    Object.keys(pos).forEach(function (id) {
      var w = width(sizes, id) / 2;
      x0 = Math.min(x0, pos[id].x - w); x1 = Math.max(x1, pos[id].x + w);
    });
    Object.keys(box).forEach(function (k) {
      var b = box[k];
      x0 = Math.min(x0, b.x); x1 = Math.max(x1, b.x + b.w);
      top0 = Math.min(top0, b.y); bottom = Math.max(bottom, b.y + b.h);
    });
    var ox = PAD - x0, OY = PAD / 2 - Math.min(top0, 0);
    var W = x1 - x0 + 2 * PAD, H = OY + bottom + PAD / 2;
    var abs = {};
    Object.keys(pos).forEach(function (id) { abs[id] = { x: ox + pos[id].x, y: OY + ys[pos[id].row] }; });

    var eras = M.GEN.ERAS.map(function (e, i) {
      var t = OY + ys[M.eraFirst[i]] - pillOff;
      return { id: e.id, c: e.c, top: t, band: i % 2 === 0 };
    });
    eras.forEach(function (e, i) { e.bottom = i + 1 < eras.length ? eras[i + 1].top : OY + lastY + ROW; });

    return { pos: pos, abs: abs, panels: box, W: W, H: H, ox: ox, OY: OY, ROW: ROW, ys: ys, eras: eras,
      pillOff: pillOff, x0: x0, x1: x1 };
  }

  // Edge path from the bottom centre of one card to the top centre of another.
  function edgePath(ax, ay, bx, by) {
    var f = function (v) { return Math.round(v * 10) / 10; };
    var dx = bx - ax;
    if (Math.abs(dx) < 1) return 'M' + f(ax) + ' ' + f(ay) + 'V' + f(by);
    var ym = by - 22, rr = Math.min(10, Math.abs(dx) / 2), s = dx > 0 ? 1 : -1;
    return 'M' + f(ax) + ' ' + f(ay) + 'V' + f(ym - rr) +
      'Q' + f(ax) + ' ' + f(ym) + ' ' + f(ax + s * rr) + ' ' + f(ym) +
      'H' + f(bx - s * rr) +
      'Q' + f(bx) + ' ' + f(ym) + ' ' + f(bx) + ' ' + f(ym + rr) +
      'V' + f(by);
  }

  // edges(M, L, sizes, state) -> { branch: [[from, to, path]], line: [[from, to, path]] }
  function edges(M, L, sizes, st) {
    var out = { branch: [], line: [] };
    function add(list, a, b) {
      var A = L.abs[a], B = L.abs[b];
      if (!A || !B) return;
      list.push([a, b, edgePath(A.x, A.y + height(sizes, a) / 2, B.x, B.y - height(sizes, b) / 2)]);
    }
    Object.keys(L.pos).forEach(function (id) {
      var p = M.P[id];
      if (!p.kids) return;
      var shown = p.kid ? st.openK.has(id) : (st.showKids && !st.closedL.has(id));
      if (shown) p.kids.forEach(function (k) { add(out.branch, id, k); });
    });
    M.order.forEach(function (id) { M.lineKids[id].forEach(function (k) { add(out.line, id, k); }); });
    return out;
  }

  // reveal(M, state, id) -> whether anything changed; opens every ancestor of the record.
  function reveal(M, st, id) {
    var r = M.P[id];
    if (!r) return false;
    var changed = false;
    if (r.kid && !st.showKids) { st.showKids = true; changed = true; }
    while (r.kid) {
      var up = M.P[r.kid];
      if (up.kid) { if (!st.openK.has(up.id)) { st.openK.add(up.id); changed = true; } }
      else if (st.closedL.has(up.id)) { st.closedL.delete(up.id); changed = true; }
      r = up;
    }
    return changed;
  }

  function allBranches(M, st, open) {
    st.closedL.clear();
    st.openK.clear();
    if (open) {
      M.branch.forEach(function (id) { if (M.P[id].kids && M.P[id].kids.length) st.openK.add(id); });
      st.showKids = true;
    }
  }

  // toggle(M, state, id): flips a branch record's children or a line person's branch.
  function toggle(M, st, id) {
    var set = M.P[id].kid ? st.openK : st.closedL;
    if (set.has(id)) set.delete(id); else set.add(id);
  }

  function isOpen(M, st, id) { return M.P[id].kid ? st.openK.has(id) : !st.closedL.has(id); }

  // ---- camera targets: { x, y, k } in canvas pixels ----
  // The whole world, centred. With every branch open it is wider and taller than the canvas even
  // at the smallest scale: then the line of the promise stands at mid-width and Adão's era at the top.
  function fitView(L, cw, ch) {
    var k = clampK(1.05 * Math.min(cw / L.W, ch / L.H));
    var x = L.W * k > cw ? cw / 2 - L.ox * k : (cw - L.W * k) / 2;
    var y = L.H * k > ch ? 12 - (pillY(L) - 40) * k : (ch - L.H * k) / 2;
    return { k: k, x: x, y: y };
  }
  function centerView(L, id, k, cw, ch) {
    var A = L.abs[id];
    k = clampK(k);
    return { k: k, x: cw / 2 - A.x * k, y: 0.42 * ch - A.y * k };
  }
  function pillY(L) { return L.eras[0].top; }
  function topView(L, cw, ch) {
    var k = cw < 700 ? 0.72 : 0.9;
    return { k: k, x: cw / 2 - L.ox * k, y: 70 - (pillY(L) - 20) * k };
  }
  function panelView(L, key, cw, ch) {
    var b = L.panels[key];
    var small = cw < 700;
    var ml = small ? 10 : 48, mr = small ? 54 : 48;
    var avail = cw - ml - mr;
    var bx = L.ox + b.x, by = L.OY + b.y;
    var k = Math.min(1, avail / b.w), ty = small ? 16 : 64;
    if (key === 'intro' && !small) {
      var h = (L.OY + L.ys[0]) - by + 0.95 * L.ROW;
      // Never below the scale at which the card names (15 px) read at 11 px on screen: on a
      // short canvas the opening shows its top, where the reading starts.
      k = Math.min(1, avail / b.w, Math.max(LEGIBLE, (ch - 84) / h));
      ty = Math.max(66, (ch - h * k + 48) / 2);
    }
    k = clampK(k);
    return { k: k, x: ml + (avail - b.w * k) / 2 - bx * k, y: ty - by * k };
  }
  // Whether a person needs bringing into view (near an edge, outside, or the view too far out).
  function needsEnsure(L, id, v, cw, ch) {
    var A = L.abs[id];
    if (!A) return false;
    var sx = v.x + A.x * v.k, sy = v.y + A.y * v.k;
    return v.k < 0.45 || sx < 60 || sy < 60 || sx > cw - 60 || sy > ch - 60;
  }
  // The view kept inside the world with a margin (x between m − W·k and width − m).
  function clampView(L, v, cw, ch, m) {
    m = m === undefined ? 120 : m;
    return { k: v.k, x: Math.min(cw - m, Math.max(m - L.W * v.k, v.x)), y: Math.min(ch - m, Math.max(m - L.H * v.k, v.y)) };
  }

  root.GenArvore = {
    consts: { ERAGAP: ERAGAP, COLX: COLX, GAP: GAP, KGAP: KGAP, FAR: FAR, PAD: PAD, ROW0: ROW0, CARD_W: CARD_W, K_MIN: K_MIN, K_MAX: K_MAX, LEGIBLE: LEGIBLE, AT: AT, HALF: HALF },
    model: model, initialState: initialState, rowHeight: rowHeight, rowYs: rowYs, subtree: subtree,
    layout: layout, edges: edges, edgePath: edgePath, reveal: reveal, allBranches: allBranches,
    toggle: toggle, isOpen: isOpen, fitView: fitView, centerView: centerView, topView: topView,
    panelView: panelView, needsEnsure: needsEnsure, clampView: clampView, clampK: clampK,
  };
})(typeof window !== 'undefined' ? window : this);

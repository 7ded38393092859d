/* The diagram's pure parts: flow assembly, connection geometry, extent, fit and start view, run order and
   node computation. No DOM and no state: the engine (app.js) and the unit tests call them.

   This script creates `FX`, the diagram page's one object, with its pure part FX.core; the page's
   later scripts add their members, each member set by one file only, once:

     member                              set by             what it is
     core                                fx-geom.js         the pure parts below
     svg(name, width)                    app.js             the diagram's icon markup
     store.get(key, def), store.set      app.js             the page's stored settings (keys "fx.…")
     execute()                           app.js             runs the open flow; a promise
     order()                             app.js             node ids in run order
     openFlow(id, opts)                  app.js             opens a flow (opts.node: its card)
     openNDV(id), closeNDV()             app.js             opens / closes a node's card
     select(id), focus(id), fit(anim)    app.js             selection, centring, fit to the canvas
     node(id)                            app.js             a node's element
     openSide(opts), closeSide()         app.js             the side list (a drawer on phones)
     inertAround(els), focusCanvas()     app.js             shielding for overlays, canvas focus
     setHash(), startView()              app.js             address and first view of the open flow
     view                                app.js             the canvas view (js/vista.js instance)
     flow, run, running, sel, ndv,       app.js             read-only state: open flow, last run,
       nodes, edges                                          run under way, selection, open card,
                                                             assembled nodes and edges
     bench.zoomAt, bench.animateTo,      app.js             entry points of the benchmarks and
       bench.reorganize                                      tests (zoom about a point, animate
                                                             the view, restore node positions)
     card.open/close/follow/place/art    cartao.js          the node card
     openPal(), closePal(),              paleta.js          the search palette and the about box
       openAbout(), closeAbout()
     showHome(), hideHome(),             home.js            the home screen and its guided tour
       startTour(), endTour(), tourGo(i),                   (tourStep: the step shown, read-only)
       tourPlace(), tourStep
     sheet.scene(), sheet.body()         folha-diagrama.js  the flow as a picture and as a list

   A script that calls a member of a later script (the engine calling the palette) checks at
   the call that the member is there; none sets a stand-in for another's member. */
(function (root) {
  'use strict';

  var KEYS = ['eternidade', 'biblia', 'profecia', 'igreja', 'adventista', 'futuro', 'calc', 'empire', 'symbol'];
  var COL = {};
  KEYS.forEach(function (k) { COL[k] = 'var(--k-' + k + ')'; });

  var CAT_IC = { eternidade: 'infinity', biblia: 'book', profecia: 'target', igreja: 'church',
    adventista: 'megaphone', futuro: 'cloud' };
  var TYPE_T = { event: 'Evento', out: 'Cumprimento', calc: 'Profecia de tempo', empire: 'Império', symbol: 'Símbolo' };
  var KIND_TYPE = { event: 'event', prophecy: 'calc', empire: 'empire', symbol: 'symbol', era: 'event', church: 'event' };

  var R = 50, SR = 32;           // face half-size, symbol radius
  var K_MIN = 0.15, K_MAX = 2;   // zoom limits
  var FIT_MIN = 0.2, FIT_MAX = 1.1;
  var TOOLBAR = 70;              // bottom margin kept free for the view toolbar

  var esc = root.Kit.esc;
  function cal(c) { return c || root.Calendario; }
  function clamp(v, a, b) { return Math.max(a, Math.min(b, v)); }
  function r2(v) { return Math.round(v * 100) / 100; }

  // A node record of a flow -> the assembled node (position in cx, cy, apart from the year field y).
  function resolve(rec, index, C) {
    C = cal(C);
    var ref = String(rec.id).split('#')[0];
    var base = (index && (typeof index.get === 'function' ? index.get(ref) : index[ref])) || null;
    var type = rec.type || (base ? KIND_TYPE[base.kind] || 'event' : 'event');
    var n = {};
    var f;
    if (base) for (f in base) n[f] = base[f];
    for (f in rec) if (f !== 'p') n[f] = rec[f];
    n.id = rec.id;
    n.ref = ref;
    n.kind = base ? base.kind : null;
    n.type = type;
    if (type === 'calc' && n.years == null && base && typeof base.y0 === 'number' && typeof base.y1 === 'number') {
      n.years = C.propLen(base);
    }
    n.color = type === 'calc' ? COL.calc : type === 'empire' ? COL.empire : type === 'symbol' ? COL.symbol
      : (n.cat && COL[n.cat]) || COL.biblia;
    n.icon = rec.ic || (type === 'calc' ? 'hourglass' : type === 'empire' ? 'crown' : type === 'symbol' ? 'sparkle'
      : (n.cat && CAT_IC[n.cat]) || 'book');
    n.sub = subtitle(n, C);
    var p = rec.p || [0, 0];
    n.cx = p[0];
    n.cy = p[1];
    n.px = p[0];
    n.py = p[1];
    return n;
  }

  function subtitle(n, C) {
    if (n.type === 'calc') return n.years != null ? C.durText(n.years) + ' anos' : (n.s || '');
    if (n.type === 'empire') return C.fmtRange(n.y0, n.y1);
    if (n.type === 'symbol') return n.m || '';
    if (typeof n.y === 'number') return C.fmtY(n.y, !!n.approx);
    if (n.zone === 'past') return 'Eternidade';
    if (n.zone === 'future') return 'Futuro';
    return n.s || '';
  }

  // Nodes (assembled, in flow order) and the flow's edge pairs -> connection records and start marks.
  function connect(nodes, pairs) {
    var byId = {};
    nodes.forEach(function (n) { byId[n.id] = n; });
    var edges = [];
    pairs.forEach(function (p) {
      if (!byId[p[0]] || !byId[p[1]]) return;
      edges.push({ a: p[0], b: p[1], sub: byId[p[0]].type === 'symbol', i: edges.length });
    });
    nodes.forEach(function (n) {
      var fed = edges.some(function (e) { return e.b === n.id && !e.sub; });
      n.isStart = n.type !== 'symbol' && (!!n.start || !fed);
      n.hasSub = edges.some(function (e) { return e.b === n.id && e.sub; });
    });
    return edges;
  }

  function f1(v) { return Math.round(v * 10) / 10; }
  function pt(x, y) { return f1(x) + ' ' + f1(y); }

  // Connection geometry: { d, mx, my, kind } for source A and target B ({ cx, cy }).
  function geom(A, B, sub) {
    var sx, sy, ex, ey, d;
    if (sub) {
      sx = A.cx; sy = A.cy - SR - 7; ex = B.cx; ey = B.cy + R + 6;
      var dy = Math.max(40, (sy - ey) / 2);
      d = 'M' + pt(sx, sy) + 'C' + pt(sx, sy - dy) + ' ' + pt(ex, ey + dy) + ' ' + pt(ex, ey);
      return { d: d, mx: (sx + ex) / 2, my: (sy + ey) / 2, kind: 'sub' };
    }
    sx = A.cx + R + 7; sy = A.cy; ex = B.cx - R - 7; ey = B.cy;
    if (ex - sx > 20) {
      var dx = Math.max(50, 0.45 * (ex - sx));
      var c1x = sx + dx, c2x = ex - dx;
      d = 'M' + pt(sx, sy) + 'C' + pt(c1x, sy) + ' ' + pt(c2x, ey) + ' ' + pt(ex, ey);
      return { d: d, mx: (sx + 3 * c1x + 3 * c2x + ex) / 8, my: (sy + 3 * sy + 3 * ey + ey) / 8, kind: 'fwd' };
    }
    if (ey - sy > 200) {
      var c = ey - 175;
      d = 'M' + pt(sx, sy) + 'C' + pt(sx + 73.6, sy) + ' ' + pt(sx + 73.6, c) + ' ' + pt(sx, c) +
        'L' + pt(ex, c) + 'C' + pt(ex - 73.6, c) + ' ' + pt(ex - 73.6, ey) + ' ' + pt(ex, ey);
      return { d: d, mx: (sx + ex) / 2, my: c, kind: 'row', corridor: c };
    }
    var low = Math.max(sy, ey) + 150, mx = (sx + ex) / 2;
    d = 'M' + pt(sx, sy) + 'C' + pt(sx + 90, sy) + ' ' + pt(sx + 90, low) + ' ' + pt(mx, low) +
      'S' + pt(ex - 90, ey) + ' ' + pt(ex, ey);
    return { d: d, mx: mx, my: low, kind: 'back', low: low };
  }

  // Extent of a flow: nodes' boxes (with their labels) and every note.
  function bbox(nodes, notes) {
    var a = Infinity, b = Infinity, c = -Infinity, d = -Infinity;
    nodes.forEach(function (n) {
      var hw = n.type === 'symbol' ? 70 : 90;
      a = Math.min(a, n.cx - hw); c = Math.max(c, n.cx + hw);
      b = Math.min(b, n.cy - 70); d = Math.max(d, n.cy + 110);
    });
    (notes || []).forEach(function (o) {
      var h = o.kind === 'sticky' ? 110 : o.h;
      a = Math.min(a, o.x); c = Math.max(c, o.x + o.w);
      b = Math.min(b, o.y); d = Math.max(d, o.y + h);
    });
    if (a === Infinity) return { a: 0, b: 0, c: 1, d: 1 };
    return { a: a, b: b, c: c, d: d };
  }

  // The view that fits extent bb into a W x H canvas.
  function fitView(bb, W, H) {
    var w = bb.c - bb.a, h = bb.d - bb.b;
    var k = clamp(Math.min((W - 60) / w, (H - 40 - TOOLBAR) / h), FIT_MIN, FIT_MAX);
    var x = w * k > W - 30 ? 16 - bb.a * k : (W - w * k) / 2 - bb.a * k;
    var y = (H - TOOLBAR - h * k) / 2 - bb.b * k + 10;
    return { x: x, y: y, k: k };
  }

  // Smallest on-screen size of a node title, and the titles' sizes in world units (the labels'
  // font sizes of diagrama.css).
  var LEGIBLE_PX = 11;
  var TITLE_PX = { symbol: 13, box: 15 };

  // The smallest scale at which every title of these nodes is legible.
  function readScale(nodes) {
    var px = (nodes || []).some(function (n) { return n.type === 'symbol'; }) ? TITLE_PX.symbol : TITLE_PX.box;
    return LEGIBLE_PX / px;
  }

  // The view a flow opens with: fitted when its titles stay legible (o.kRead, by default those of
  // box nodes), else at a legible scale around where its reading starts (o.at, a world point; by
  // default the extent's top-left corner), never showing more margin than the extent needs.
  function startView(bb, W, H, o) {
    o = o || {};
    var kRead = o.kRead || LEGIBLE_PX / TITLE_PX.box;
    var K = Math.max(W >= 700 ? 0.8 : 0.7, kRead);
    var w = bb.c - bb.a, h = bb.d - bb.b;
    var kFit = Math.min(FIT_MAX, (W - 60) / w, (H - 110) / h);
    if (kFit >= kRead) {
      var v = fitView(bb, W, H);
      v.fit = true;
      return v;
    }
    var at = o.at || { x: bb.a, y: bb.b };
    var x = w * K <= W - 32 ? (W - w * K) / 2 - bb.a * K
      : clamp(W / 2 - at.x * K, W - 16 - bb.c * K, 16 - bb.a * K);
    var y = h * K <= H - 110 ? (H - TOOLBAR - h * K) / 2 - bb.b * K + 10
      : clamp((H - TOOLBAR) / 2 + 10 - at.y * K, H - TOOLBAR - bb.d * K, 24 - bb.b * K);
    return { x: x, y: y, k: K, fit: false };
  }

  function snap(v) { return Math.round(v / 10) * 10 || 0; }
  function ease(p) { return 1 - Math.pow(1 - p, 3); }

  // Storage key of a flow's dragged positions (without the "fx." prefix).
  function posKey(flow) { return 'pos.' + flow.id + (flow.v != null ? '.v' + flow.v : ''); }

  function movedNodes(nodes) { return nodes.filter(function (n) { return n.cx !== n.px || n.cy !== n.py; }); }

  // The selected node and every node joined to it by any connection.
  function related(sel, edges) {
    var set = {};
    if (sel == null) return set;
    set[sel] = true;
    edges.forEach(function (e) {
      if (e.a === sel) set[e.b] = true;
      if (e.b === sel) set[e.a] = true;
    });
    return set;
  }

  function byPos(a, b) { return a.cx - b.cx || a.cy - b.cy; }

  // Run order: topological over all connections; ready nodes by x then y (symbols last at first).
  function order(nodes, edges) {
    var cnt = {}, byId = {};
    nodes.forEach(function (n) { cnt[n.id] = 0; byId[n.id] = n; });
    edges.forEach(function (e) { cnt[e.b]++; });
    var free = nodes.filter(function (n) { return cnt[n.id] === 0; });
    var q = free.filter(function (n) { return n.type !== 'symbol'; }).sort(byPos)
      .concat(free.filter(function (n) { return n.type === 'symbol'; }).sort(byPos));
    var out = [];
    while (q.length) {
      var n = q.shift();
      out.push(n.id);
      edges.forEach(function (e) {
        if (e.a !== n.id) return;
        if (--cnt[e.b] === 0) q.push(byId[e.b]);
      });
      q.sort(byPos);
    }
    return out;
  }

  // The inputs of a node in a run: its incoming connections whose source already has a result.
  function inputs(id, edges, results) {
    var ins = edges.filter(function (e) { return e.b === id && results[e.a]; });
    var main = null;
    for (var i = 0; i < ins.length; i++) if (!ins[i].sub) { main = ins[i]; break; }
    return { all: ins, main: main, symbols: ins.filter(function (e) { return e.sub; }) };
  }

  // Computes one node from its inputs. `srcOf(id)` gives an assembled node, `results` the run so far.
  function compute(n, inp, results, srcOf, C) {
    C = cal(C);
    if (n.type === 'symbol') return { status: 'ok' };
    var mi = inp.main ? results[inp.main.a] : null;
    if (n.type === 'calc') {
      var dur = C.durText(n.years);
      if (mi && typeof mi.ano === 'number') {
        var end = mi.ano + n.years;
        return { status: 'ok', ano: end, chip: C.fmtU(end) };
      }
      var q = mi && mi.quando ? mi.quando + ' + ' + dur + ' anos' : '+' + dur + ' anos';
      return { status: 'ok', quando: q, chip: '+' + dur + ' anos' };
    }
    if (n.type === 'empire') return { status: 'ok', chip: n.t };
    var r;
    if (typeof n.y === 'number') {
      r = { status: 'ok', ano: C.astro(n.y), chip: C.fmtY(n.y, !!n.approx) };
      var src = inp.main ? srcOf(inp.main.a) : null;
      if (src && src.type === 'calc' && mi && typeof mi.ano === 'number') {
        var diff = Math.abs(Math.ceil(mi.ano - 1e-9) - r.ano);
        r.check = diff === 0 ? 'exact' : diff === 1 ? 'inclusive' : 'diff';
        r.diff = diff;
        if (diff > 1) r.status = 'warn';
      }
      return r;
    }
    var w = n.zone === 'past' ? 'eternidade' : 'futuro';
    return { status: 'ok', quando: w, chip: w };
  }

  // A node's result in words, as a screen reader tells it ("27 d.C., confere").
  function resultText(r) {
    if (!r) return '';
    var parts = [];
    if (r.chip != null && r.chip !== '') parts.push(r.chip);
    if (r.status === 'warn') parts.push('não confere: ' + (r.diff === 1 ? '1 ano' : r.diff + ' anos') + ' de diferença');
    else if (r.check) parts.push('confere');
    return parts.length ? parts.join(', ') : 'executado';
  }

  // The closing notice of a run (markup: the check mark in bold).
  function runNotice(results, count) {
    var ids = Object.keys(results);
    var checks = ids.filter(function (k) { return results[k].check && results[k].status === 'ok'; }).length;
    var warns = ids.filter(function (k) { return results[k].status === 'warn'; }).length;
    var s = '<b>✓</b> Fluxo executado: ' + count + ' nós';
    if (checks === 1) s += ' · 1 profecia confere com a história';
    else if (checks > 1) s += ' · ' + checks + ' profecias conferem com a história';
    if (warns) s += ' · ' + warns + ' aviso(s)';
    return s;
  }

  /* ---------- generated drawing of a node without a picture ---------- */

  // 32-bit FNV-1a of a text.
  function fnv(t) {
    var h = 2166136261;
    t = String(t);
    for (var i = 0; i < t.length; i++) { h ^= t.charCodeAt(i); h = Math.imul(h, 16777619) >>> 0; }
    return h >>> 0;
  }
  // Random numbers in [0, 1) from a seed, every step in unsigned 32-bit arithmetic.
  function rng(seed) {
    var s = seed >>> 0;
    return function () {
      s = (Math.imul(s ^ (s >>> 15), 2246822507) ^ Math.imul(s ^ (s >>> 13), 3266489909)) >>> 0;
      return s / 4294967296;
    };
  }
  function d1(v) { return Math.round(v * 10) / 10; }
  function d2(v) { return Math.round(v * 100) / 100; }
  var NIGHT = { eternidade: 1, futuro: 1, profecia: 1 };
  var RAYS = { adventista: 1, eternidade: 1, futuro: 1 };

  // The ornamental drawing of node n ({ id, t, type, cat, icon, color, years }); `icon` is the
  // inner markup of its 24-unit icon. Fully determined by those fields.
  function art(n, icon, C) {
    C = cal(C);
    var h = fnv(n.id), rnd = rng(h), c = n.color;
    var gid = 'a' + (h % 1000000);
    function mix(p) { return 'color-mix(in srgb, ' + c + ' ' + p + '%, var(--art-0))'; }
    function hill(y, A, p, o) {
      var r = rnd(), d = 'M0 ' + y;
      for (var i = 1; i <= 6; i++) {
        var ey = Math.round(y + Math.sin(1.3 * i + 6 * r) * A);
        d += 'Q' + (100 * i - 50) + ' ' + Math.round(ey - 0.8 * A) + ' ' + 100 * i + ' ' + ey;
      }
      return '<path d="' + d + 'L600 230L0 230Z" style="fill:' + mix(p) + '" opacity="' + o + '"/>';
    }
    var night = !!NIGHT[n.cat] || n.type === 'symbol';
    var o = '<svg class="art-svg" viewBox="0 0 600 230" preserveAspectRatio="xMidYMid slice" role="img" aria-label="' +
      esc('Ilustração: ' + (n.t || '')) + '"><defs>' +
      '<linearGradient id="' + gid + 's" x1="0" y1="0" x2="0" y2="1"><stop offset="0" style="stop-color:' +
      mix(night ? 26 : 30) + '"/><stop offset="1" style="stop-color:' + mix(6) + '"/></linearGradient>' +
      '<radialGradient id="' + gid + 'g" gradientUnits="userSpaceOnUse" cx="450" cy="104" r="190">' +
      '<stop offset="0" style="stop-color:' + c + ';stop-opacity:.42"/><stop offset="1" style="stop-color:' + c +
      ';stop-opacity:0"/></radialGradient></defs>' +
      '<rect width="600" height="230" fill="url(#' + gid + 's)"/><rect width="600" height="230" fill="url(#' + gid + 'g)"/>';
    if (night) {
      for (var i = 0; i < 46; i++) {
        var r1 = rnd(), r2 = rnd(), r3 = rnd(), r4 = rnd();
        o += '<circle cx="' + d1(r1 * 600) + '" cy="' + d1(r2 * 150) + '" r="' + d2(0.5 + r3 * 1.4) +
          '" style="fill:var(--art-star)" opacity="' + d2(0.25 + r4 * 0.7) + '"/>';
      }
    }
    if (RAYS[n.cat] || n.icon === 'sunrise' || n.icon === 'sun') {
      for (var j = 0; j < 12; j++) {
        var a = -Math.PI + (j + 0.5) * Math.PI / 12;
        o += '<path d="M450 112L' + Math.round(450 + 700 * Math.cos(a - 0.05)) + ' ' + Math.round(112 + 700 * Math.sin(a - 0.05)) +
          'L' + Math.round(450 + 700 * Math.cos(a + 0.05)) + ' ' + Math.round(112 + 700 * Math.sin(a + 0.05)) +
          'Z" style="fill:' + c + '" opacity="0.07"/>';
      }
    }
    if (n.type === 'calc') {
      o += hill(214, 5, 22, 1) + '<path d="M40 196H560" style="stroke:' + c + '" stroke-width="2.5" stroke-linecap="round"/>';
      for (var t = 0; t <= 26; t++) {
        var major = t % 5 === 0;
        o += '<path d="M' + (40 + 20 * t) + ' ' + (major ? 184 : 189) + 'V196" style="stroke:' + c + '" stroke-width="' +
          (major ? 2 : 1.2) + '" opacity="' + (major ? 0.9 : 0.5) + '"/>';
      }
      o += '<circle cx="40" cy="196" r="6" style="fill:' + c + '"/><circle cx="560" cy="196" r="6" style="fill:' + c + '"/>';
      if (n.years != null) {
        o += '<text x="40" y="170" style="fill:' + c + ';font:600 15px var(--mono)">' + esc('+ ' + C.durText(n.years) + ' anos') + '</text>';
      }
    } else if (n.type === 'empire') {
      o += hill(186, 8, 30, 1);
      for (var k = 0; k < 6; k++) {
        var x = 40 + 52 * k, hh = 70 + rnd() * 50;
        o += '<rect x="' + x + '" y="' + d1(186 - hh) + '" width="22" height="' + d1(hh) + '" rx="2" style="fill:' + mix(34) + '"/>' +
          '<rect x="' + (x - 5) + '" y="' + d1(180 - hh) + '" width="32" height="8" rx="2" style="fill:' + mix(40) + '"/>';
      }
    } else if (n.icon === 'drop' || n.icon === 'wave') {
      o += hill(176, 10, 18, 0.9);
      for (var w = 0; w < 4; w++) {
        var seg = 'q25 ' + (w % 2 ? 6 : -6) + ' 50 0', dd = 'M0 ' + (190 + 12 * w);
        for (var q = 0; q < 12; q++) dd += seg;
        o += '<path d="' + dd + '" fill="none" style="stroke:' + c + '" stroke-width="1.6" opacity="' + d2(0.55 - 0.1 * w) + '"/>';
      }
    } else if (!night) {
      o += hill(150, 14, 16, 0.75) + hill(178, 12, 26, 0.9) + hill(202, 8, 36, 1);
    } else {
      o += hill(200, 7, 14, 0.8);
    }
    o += '<circle cx="450" cy="104" r="62" style="fill:' + mix(16) + ';stroke:' + c + '" stroke-width="2"/>' +
      '<svg x="420" y="74" width="60" height="60" viewBox="0 0 24 24" fill="none" style="stroke:' + c +
      '" stroke-width="1.5" stroke-linecap="round" stroke-linejoin="round">' + (icon || '') + '</svg></svg>';
    return o;
  }

  // The illustration of a node: the table's entry for its base id, else for its own id.
  function picture(images, n) {
    if (!images || typeof images !== 'object') return null;
    var own = Object.prototype.hasOwnProperty;
    var e = own.call(images, n.ref) ? images[n.ref] : own.call(images, n.id) ? images[n.id] : null;
    return e && typeof e === 'object' && typeof e.src === 'string' && e.src ? e : null;
  }

  /* ---------- card ---------- */

  // Other flows holding the same base item: [{ flow, t, node }] in flow order.
  function alsoIn(flows, openId, ref) {
    var out = [];
    (flows || []).forEach(function (f) {
      if (f.id === openId) return;
      for (var i = 0; i < f.nodes.length; i++) {
        if (String(f.nodes[i].id).split('#')[0] === ref) { out.push({ flow: f.id, t: f.t, node: f.nodes[i].id }); return; }
      }
    });
    return out;
  }

  // Where the balloon goes. In: cv (canvas rect: left, top, width, height), vw, vh (window), bw,
  // bh (balloon), at (the node's screen centre now), k (scale now), symbol, move.
  // Out: the scale and target point of the node, the balloon's left, top and height limit, and
  // its tail (side "left" or "up", offset along that side).
  function cardPlace(o) {
    var narrow = o.cv.width < 720;
    var k = o.move ? Math.min(1.1, Math.max(o.k, narrow ? 0.62 : 0.8)) : o.k;
    var half = (o.symbol ? 32 : 50) * k;
    var tx, ty, left, top, maxH, tail, at;
    if (!narrow) {
      if (o.move) {
        tx = o.cv.left + Math.max(half + 40, (o.cv.width - (o.bw + 30 + 2 * half)) / 2 + half);
        ty = o.cv.top + 0.45 * o.cv.height;
      } else { tx = o.at.x; ty = o.at.y; }
      maxH = o.vh - 24;
      left = tx + half + 24;
      top = Math.max(12, Math.min(ty - 120, o.vh - o.bh - 12));
      tail = 'left';
      at = Math.max(28, Math.min(o.bh - 28, ty - top));
    } else {
      if (o.move) { tx = o.cv.left + o.cv.width / 2; ty = o.cv.top + half + 26; } else { tx = o.at.x; ty = o.at.y; }
      left = Math.max(10, (o.vw - o.bw) / 2);
      top = ty + half + 24;
      maxH = Math.max(220, o.vh - top - 10);
      tail = 'up';
      at = Math.max(30, Math.min(o.bw - 30, tx - left));
    }
    return { narrow: narrow, k: k, tx: tx, ty: ty, left: left, top: top, maxH: maxH, tail: tail, at: at };
  }

  /* ---------- search palette ---------- */

  var norm = root.Kit.fold;

  // A name without its leading article ("A volta de Jesus" -> "volta de jesus"), folded.
  function bare(t) { return norm(t).trim().replace(/^(?:a|o|as|os)\s+/, ''); }

  // One entry per node of every flow: { flow, id, n, t, names, body, refs, start }; names are the
  // node's title and the other names it is known by (aka), without their articles.
  function searchIndex(flows, resolveNode) {
    var out = [];
    (flows || []).forEach(function (f) {
      f.nodes.forEach(function (rec) {
        var n = resolveNode(rec);
        var refs = Array.isArray(n.refs) ? n.refs : [];
        var aka = Array.isArray(n.aka) ? n.aka : [];
        out.push({ flow: f, id: rec.id, n: n, t: norm(n.t), names: [n.t].concat(aka).map(bare), start: !!rec.start,
          body: norm([n.d, n.m, n.sub].concat(refs).filter(Boolean).join(' ')), refs: refs.map(norm) });
      });
    });
    return out;
  }

  var REF_RE = /^[1-3]? ?[a-z]{1,4} +\d/;

  // Entries for a typed text, best first (equal scores in index order): a name that starts with
  // the text, then one that holds it, then the text anywhere in the body.
  function search(index, text) {
    var q = norm(text).trim();
    if (!q) return index.filter(function (e) { return e.start; }).slice(0, 12);
    var isRef = REF_RE.test(q), b = bare(q);
    var scored = [];
    index.forEach(function (e, i) {
      var sc, names = e.names || [e.t];
      if (isRef) sc = e.refs.some(function (r) { return r.indexOf(q) === 0; }) ? 3 : 0;
      else if (names.some(function (t) { return t.indexOf(b) === 0; })) sc = 3;
      else if (names.some(function (t) { return t.indexOf(b) >= 0; })) sc = 2;
      else sc = e.body.indexOf(q) >= 0 ? 1 : 0;
      if (sc > 0) scored.push({ e: e, s: sc, i: i });
    });
    scored.sort(function (a, b) { return b.s - a.s || a.i - b.i; });
    return scored.slice(0, 30).map(function (x) { return x.e; });
  }


  var core = {
    COL: COL, CAT_IC: CAT_IC, TYPE_T: TYPE_T, R: R, SR: SR, K_MIN: K_MIN, K_MAX: K_MAX,
    resolve: resolve, connect: connect, geom: geom, bbox: bbox, fitView: fitView,
    startView: startView, readScale: readScale, LEGIBLE_PX: LEGIBLE_PX, TITLE_PX: TITLE_PX, snap: snap, ease: ease, posKey: posKey,
    movedNodes: movedNodes, related: related, order: order, inputs: inputs, compute: compute,
    runNotice: runNotice, resultText: resultText, clamp: clamp, r2: r2, fnv: fnv, rng: rng, art: art, picture: picture,
    alsoIn: alsoIn, cardPlace: cardPlace, searchIndex: searchIndex, search: search,
  };
  root.FX = { core: core };
})(typeof window !== 'undefined' ? window : this);

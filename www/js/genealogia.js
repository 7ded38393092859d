/* The genealogy page: the tree canvas (nodes, measuring, layout through GenArvore, era bands,
   edges, branch toggles, camera moves on the shared Vista), opening and closing the person panel
   (its markup is js/genealogia-painel.js), the search marks, the address and the start-up. The reading panels beside the tree (numbers, ages chart, Table of
   Nations) are js/genealogia-leituras.js.
   One closure; publishes GenPagina for the page's list and picture. */
(function () {
  'use strict';
  var D = document, W = window;
  var GEN = W.GEN;
  if (!Kit.need({ 'js/genealogia-data.js': GEN, 'js/genealogia-arvore.js': W.GenArvore, 'js/vista.js': W.Vista,
    'js/genealogia-leituras.js': W.GenLeituras, 'js/genealogia-painel.js': W.GenPainel })) return;
  var G = W.GenArvore;
  var P = GEN.P, AM0 = GEN.AM0;

  var esc = Kit.esc;
  var norm = Kit.fold;
  function $(id) { return D.getElementById(id); }
  function each(list, f) { Array.prototype.forEach.call(list, f); }

  /* ---------- icons (24-unit outlines) ---------- */
  var IC = {
    search: '<circle cx="11" cy="11" r="7"/><path d="M16.2 16.2L21 21"/>',
    help: '<circle cx="12" cy="12" r="9"/><path d="M9.5 9.5a2.5 2.5 0 1 1 3.5 2.3c-.7.3-1 .9-1 1.7v.5M12 17.3v.2"/>',
    close: '<path d="M6 6l12 12M18 6L6 18"/>',
    star: '<path d="M12 2.8l2.8 5.8 6.4.9-4.6 4.5 1.1 6.3L12 17.3l-5.7 3 1.1-6.3-4.6-4.5 6.4-.9z"/>',
    up: '<path d="M12 20V4M5.5 10.5L12 4l6.5 6.5"/>',
    home: '<path d="M3 11l9-7.5 9 7.5"/><path d="M5.5 9.5V20.5h4.5v-6h4v6h4.5V9.5"/>',
    // The promise of the Messiah: a sprout, the seed of the woman (Gn 3:15); the star is the favourite's.
    seed: '<path d="M12 21v-8.5"/><path d="M12 12.5c0-4.4 2.9-7.5 8-7.5 0 4.4-3 7.5-8 7.5z" fill="currentColor"/><path d="M12 15c0-3.6-2.4-6-7-6 0 3.6 2.4 6 7 6z" fill="currentColor"/>',
    down: '<path d="M12 4v16M5.5 13.5L12 20l6.5-6.5"/>',
    tree: '<circle cx="12" cy="4.5" r="2"/><circle cx="5" cy="19.5" r="2"/><circle cx="12" cy="19.5" r="2"/><circle cx="19" cy="19.5" r="2"/><path d="M12 6.5v11M12 12H5v5.5M12 12h7v5.5"/>',
    flow: '<rect x="2.5" y="4" width="7" height="6" rx="1.5"/><rect x="14.5" y="14" width="7" height="6" rx="1.5"/><path d="M9.5 7h4a2 2 0 0 1 2 2v5"/>',
    plus: '<path d="M12 5v14M5 12h14"/>',
    minus: '<path d="M5 12h14"/>',
    fit: '<path d="M4 9V4h5M15 4h5v5M20 15v5h-5M9 20H4v-5"/>',
    expand: '<path d="M12 3v7M8.5 6.5L12 10l3.5-3.5M12 21v-7M8.5 17.5L12 14l3.5 3.5M4 12h16"/>',
    collapse: '<path d="M12 3v7M8.5 6.5L12 3l3.5 3.5M12 21v-7M8.5 17.5L12 21l3.5-3.5M4 12h16"/>',
  };
  function svg(k, w) { return Kit.svg(IC[k], w || 2); }
  function paintIcons(root) { Kit.paintIcons(root, IC, 2); }

  /* ---------- storage ---------- */
  function readKids() {
    try { return JSON.parse(Kit.read('localStorage', 'fx.kids')) !== false; } catch (e) { return true; }
  }
  function writeKids(on) { Kit.write('localStorage', 'fx.kids', JSON.stringify(!!on)); /* refused: kept in memory */ }

  /* ---------- derived texts (js/genealogia-leituras.js) ---------- */
  var L_ = W.GenLeituras, ERA = L_.eras, col = L_.col, years = L_.years, span = L_.span;
  function shortWife(p) { return p.sp ? p.sp.split(',')[0] : ''; }
  function image(id) {
    var T = W.IMAGES;
    if (!T || typeof T !== 'object') return null;
    return T['gen-' + id] || (P[id].img && T[P[id].img]) || null;
  }
  function lineName(l) { return l === 'mt' ? 'Mateus' : 'Lucas'; }

  // Relations of a record for a given line (or none): parents, children, generation numbers.
  var M = G.model(GEN);
  function rel(id, line) {
    var p = P[id];
    if (!p.kid) {
      var lines = line ? [line] : ['mt', 'lc'].filter(function (l) { return GEN.LINES[l].indexOf(id) >= 0; });
      var par = [], kids = [], gens = [];
      lines.forEach(function (l) {
        var L = GEN.LINES[l], i = L.indexOf(id);
        if (i < 0) return;
        if (i > 0 && par.indexOf(L[i - 1]) < 0) par.push(L[i - 1]);
        if (i + 1 < L.length && kids.indexOf(L[i + 1]) < 0) kids.push(L[i + 1]);
        if (gens.indexOf(i + 1) < 0) gens.push(i + 1);
      });
      return { parents: par, kids: kids, gens: gens, lines: lines, out: false };
    }
    var up = rel(p.kid);
    return { parents: [p.kid], kids: (p.kids || []).slice(), gens: up.gens.map(function (g) { return g + 1; }), lines: up.lines, out: true };
  }
  function genText(r) {
    var t = r.gens.length === 1 ? r.gens[0] + 'ª desde Adão' : r.gens[0] + 'ª em Mateus · ' + r.gens[1] + 'ª em Lucas';
    return r.out ? t + ' · fora da linha de Jesus' : t;
  }

  /* ---------- canvas nodes ---------- */
  var cv = $('cv'), world = $('cvW'), layer = $('cvN'), edgesEl = $('cvE');
  var nodeEl = {}, cardEl = {}, toggleEl = {};
  var panelEls = {};
  each(layer.querySelectorAll('[data-pn]'), function (el) { panelEls[el.getAttribute('data-pn')] = el; });
  var PANELS = Object.keys(panelEls).map(function (k) {
    var el = panelEls[k];
    return { key: k, side: el.getAttribute('data-side') || null, row: el.getAttribute('data-row') || null, below: el.getAttribute('data-below') || null };
  });

  function avatar(id, size) {
    var p = P[id], im = image(id);
    if (im && (im.th || im.src)) {
      return '<span class="av"><img src="' + esc(im.th || im.src) + '" alt="" loading="lazy" draggable="false" style="object-position:' +
        esc(im.pos || '50% 40%') + '"></span>';
    }
    return '<span class="av" aria-hidden="true">' + esc(p.n.charAt(0)) + '</span>';
  }
  function cardHtml(id) {
    var p = P[id], sub;
    if (p.kid) sub = p.omit ? 'Omitido por Mateus · ' + (p.refs[0] || '') : [p.s, p.refs[0]].filter(Boolean).join(' · ');
    else sub = [p.s, years(p)].filter(Boolean).join(' · ');
    var cls = 'pc' + (id === 'jesus' ? ' end' : '') + (p.kid ? ' k' : '') + (p.g ? ' g' : '') + (p.f ? ' f' : '') + (p.omit ? ' om' : '');
    var marks = '';
    if (!p.kid && p.line) marks += '<span class="lt" title="' + (p.line === 'mt' ? 'Genealogia de Mateus' : 'Genealogia de Lucas') + '">' + (p.line === 'mt' ? 'Mt' : 'Lc') + '</span>';
    if (p.prom) marks += '<span class="bd bd-p" role="img" aria-label="Promessa do Messias" title="Promessa do Messias">' + svg('seed') + '</span>';
    if (p.review) marks += '<span class="bd bd-r" title="Ponto em estudo">?</span>';
    if (span(p)) marks += '<span class="ls">' + esc(span(p)) + '</span>';
    return '<button type="button" class="' + cls + '" data-id="' + esc(id) + '" data-line="' + esc(p.line || '') + '"' +
      (p.kid && p.note ? ' title="' + esc(p.note) + '"' : '') + ' style="--c:' + col(id) + '">' +
      avatar(id) +
      '<span class="tx"><b class="nm">' + esc(p.n) + '</b>' + (sub ? '<span class="sb">' + esc(sub) + '</span>' : '') +
      (p.sp ? '<span class="wf">+ ' + esc(shortWife(p)) + '</span>' : '') + '</span>' +
      (marks ? '<span class="mk">' + marks + '</span>' : '') + '</button>';
  }
  function buildNodes() {
    var html = [];
    GEN.ERAS.forEach(function (e) {
      var two = '';
      if (e.split) two = '<span class="era-s">← Mateus · por ' + esc(P[e.split.mt[0]].n) + '   |   por ' + esc(P[e.split.lc[0]].n) + ' · Lucas →</span>';
      html.push('<div class="gn era" data-era="' + esc(e.id) + '" style="--c:var(--k-' + esc(e.c) + ')"><span class="era-t"><b>' + esc(e.t) +
        '</b> <span class="era-r">' + esc(e.r) + '</span></span>' + two + '</div>');
    });
    var ids = M.order.concat(M.branch);
    ids.forEach(function (id) {
      var p = P[id];
      var tg = p.kids && p.kids.length
        ? '<button type="button" class="tg" data-tg="' + esc(id) + '" aria-expanded="false" title="' + esc(toggleName(id, false)) + '">' +
          '<span aria-hidden="true">+' + M.count[id] + '</span><span class="tg-n">' + esc(toggleName(id, false)) + '</span></button>' : '';
      html.push('<div class="gn' + (p.kid ? ' gk' : ' gl') + '" data-n="' + esc(id) + '">' + cardHtml(id) + tg + '</div>');
    });
    // Right after the opening: the tree is read (and tabbed through) before the side panels.
    // One box holds the tree's nodes, so that the level of detail changes one element's style.
    (panelEls.intro || layer.lastChild).insertAdjacentHTML('afterend', '<div class="cv-t">' + html.join('') + '</div>');
    each(layer.querySelectorAll('.gn'), function (el) {
      var id = el.getAttribute('data-n');
      if (id) { nodeEl[id] = el; cardEl[id] = el.firstChild; toggleEl[id] = el.querySelector('.tg'); }
      else nodeEl['era:' + el.getAttribute('data-era')] = el;
    });
  }

  /* ---------- state (S: the open branches, the other children shown) ---------- */
  var S = G.initialState(M, readKids());
  var sizes = {}, ROW = G.consts.ROW0, L = null, measured = false;
  var openId = null, openLine = null, hits = [];
  var placed = {};
  var ordered = M.order.concat(M.branch);
  var OFF = -30000;

  function measure() {
    var all = Object.keys(nodeEl);
    // Sizes do not depend on where the nodes stand, so nothing needs showing first.

    placed = {};
    Object.keys(panelEls).forEach(function (k) { panelEls[k].style.display = ''; });
    all.forEach(function (k) {
      var el = k.indexOf('era:') === 0 ? nodeEl[k] : cardEl[k];
      sizes[k] = { w: el.offsetWidth, h: el.offsetHeight };
    });
    Object.keys(panelEls).forEach(function (k) { sizes['pn:' + k] = { w: panelEls[k].offsetWidth, h: panelEls[k].offsetHeight }; });
    ROW = G.rowHeight(M, sizes);
    measured = true;
  }

  // Nodes stand by their offsets, not by transforms of their own: hundreds of transformed
  // children make every frame of a pan rebuild the compositor's layers.
  function place(el, x, y) {
    var l = Math.round(x) + 'px', t = Math.round(y) + 'px';
    if (el._x !== l) { el._x = l; el.style.left = l; }
    if (el._y !== t) { el._y = t; el.style.top = t; }
  }

  // One record's node and branch toggle as the current layout has them: placed where it stands,
  // or parked outside the world, out of the tab order and of the accessibility tree (hiding it
  // by style would restyle its whole card on every toggle).
  // Where a placed node's top-left corner goes: its centre in the layout, less half its size.
  function spot(id) {
    var a = L.abs[id];
    return a ? { x: Math.round(a.x - sizes[id].w / 2), y: Math.round(a.y - sizes[id].h / 2) } : null;
  }
  function applyNode(id) {
    var at = spot(id), el = nodeEl[id], on = !!at;
    if (placed[id] !== on) {
      placed[id] = on;
      if (on) el.removeAttribute('aria-hidden'); else el.setAttribute('aria-hidden', 'true');
      cardEl[id].tabIndex = on ? 0 : -1;
      if (toggleEl[id]) toggleEl[id].tabIndex = on ? 0 : -1;
      if (!on) place(el, OFF, OFF);
    }
    if (on) place(el, at.x, at.y);
    updateToggle(id);
  }
  function nodeStale(id) {
    var at = spot(id), el = nodeEl[id];
    if (placed[id] !== !!at || toggleStale(id)) return true;
    return !!at && (el._x !== at.x + 'px' || el._y !== at.y + 'px');
  }
  // WebKit's style and layout cost about 30 µs for each node that moves: after a large change
  // (opening or closing every branch moves some 500) the nodes on screen, where they stand or
  // where they go, move at once and the others follow in slices, one per frame, nearest first.
  var SLICE = 150, later = [], laterFrame = 0;
  function onScreen(id, r) {
    var el = nodeEl[id], at = spot(id), s = sizes[id];
    function meets(x, y) { return x + s.w > r.a && x < r.c && y + s.h > r.b && y < r.d; }
    return (placed[id] && el._x && meets(parseFloat(el._x), parseFloat(el._y))) || (!!at && meets(at.x, at.y));
  }
  function applyNodes(first) {
    var stale = ordered.filter(nodeStale);
    later = [];
    if (first || stale.length <= SLICE) { stale.forEach(applyNode); return; }
    var c = sizeNow(), m = 160 / vista.get().k, p0 = vista.toWorld(0, 0), p1 = vista.toWorld(c.w, c.h);
    var r = { a: p0.x - m, b: p0.y - m, c: p1.x + m, d: p1.y + m };
    var mx = (r.a + r.c) / 2, my = (r.b + r.d) / 2;
    // Cards not painted (the boxes stand in) all follow in slices.
    var drawn = !(detalhe && detalhe.on());
    stale.forEach(function (id) { if (drawn && onScreen(id, r)) applyNode(id); else later.push(id); });
    function far(id) {
      var a = L.abs[id] || { x: parseFloat(nodeEl[id]._x) || 0, y: parseFloat(nodeEl[id]._y) || 0 };
      return Math.abs(a.x - mx) + Math.abs(a.y - my);
    }
    // Nearest first, where the cards are painted; otherwise the order does not show.
    if (drawn) later.sort(function (p, q) { return far(p) - far(q); });
    if (later.length && !laterFrame) laterFrame = W.requestAnimationFrame(applyLater);
  }
  function applyLater() {
    laterFrame = 0;
    later.splice(0, SLICE).forEach(function (id) { if (nodeStale(id)) applyNode(id); });
    if (later.length) laterFrame = W.requestAnimationFrame(applyLater);
  }

  // Edges and bands are kept as elements and only their changed attributes are written: making
  // the layer anew on every layout costs WebKit several milliseconds of style and layout.
  var edgeEls = {};
  function svgAttr(el, k, v) {
    v = String(v);
    if (el.getAttribute(k) !== v) el.setAttribute(k, v);
  }
  function drawEdges() {
    var E = G.edges(M, L, sizes, S);
    var want = [];
    L.eras.forEach(function (e) {
      if (e.band) want.push(['band:' + e.id, 'rect', { 'class': 'band', x: 0, y: e.top, width: L.W, height: e.bottom - e.top, style: 'fill:var(--k-' + e.c + ')' }]);
    });
    // One path per era colour keeps the layer small.
    var byEra = {};
    E.branch.forEach(function (e) {
      var era = P[e[1]].era;
      (byEra[era] = byEra[era] || []).push(e[2]);
    });
    Object.keys(byEra).forEach(function (era) {
      want.push(['eb:' + era, 'path', { 'class': 'eb', style: 'stroke:color-mix(in srgb, var(--k-' + ERA[era].c + ') 50%, var(--line-3))', d: byEra[era].join('') }]);
    });
    var line = E.line.map(function (e) { return e[2]; }).join('');
    want.push(['el-g', 'path', { 'class': 'el-g', d: line }], ['el', 'path', { 'class': 'el', d: line }]);
    svgAttr(edgesEl, 'width', L.W);
    svgAttr(edgesEl, 'height', L.H);
    svgAttr(edgesEl, 'viewBox', '0 0 ' + L.W + ' ' + L.H);
    var keep = {}, prev = null;
    want.forEach(function (w) {
      var el = edgeEls[w[0]];
      if (!el) { el = edgeEls[w[0]] = D.createElementNS('http://www.w3.org/2000/svg', w[1]); }
      Object.keys(w[2]).forEach(function (k) { svgAttr(el, k, w[2][k]); });
      keep[w[0]] = true;
      // in the order wanted; moved only when out of place (a move makes it anew)
      if (el.parentNode !== edgesEl || el.previousSibling !== prev) edgesEl.insertBefore(el, prev ? prev.nextSibling : edgesEl.firstChild);
      prev = el;
    });
    Object.keys(edgeEls).forEach(function (k) {
      if (!keep[k]) { edgeEls[k].remove(); delete edgeEls[k]; }
    });
  }

  // "Mostrar os outros filhos de Noé (53)" / "Esconder …": the count is the one the button shows.
  function toggleName(id, open) {
    var p = P[id];
    return (open ? 'Esconder ' : 'Mostrar ') + (p.kid ? 'os filhos de ' : 'os outros filhos de ') + p.n + ' (' + M.count[id] + ')';
  }
  function toggleStale(id) {
    var t = toggleEl[id];
    return !!t && ((!P[id].kid && t.hidden !== !S.showKids) || t._open !== G.isOpen(M, S, id));
  }
  function updateToggle(id) {
    var t = toggleEl[id];
    if (!t) return;
    if (!P[id].kid && t.hidden !== !S.showKids) t.hidden = !S.showKids;
    var open = G.isOpen(M, S, id);
    if (t._open === open) return;
    t._open = open;
    // The face ("−", "+53") is drawn for the eye; the name, in a hidden text of its own, says
    // what the button does.
    var name = toggleName(id, open);
    t.firstChild.textContent = open ? '−' : '+' + M.count[id];
    t.lastChild.textContent = name;
    t.title = name;
    t.setAttribute('aria-expanded', open ? 'true' : 'false');
    t.classList.toggle('on', open);
  }

  var vista;
  // Below a legible scale the cards give way to one drawing of boxes (js/genealogia-detalhe.js).
  var detalhe = W.GenDetalhe ? W.GenDetalhe.create({ el: cv, world: world, before: layer }) : null;
  function boxes() {
    return ordered.filter(function (id) { return L.abs[id]; }).map(function (id) {
      var at = spot(id);
      var c = cardEl[id].classList;
      return { id: id, x: at.x, y: at.y, w: sizes[id].w, h: sizes[id].h, c: ERA[P[id].era].c, kind: id === 'jesus' ? 'end' : P[id].kid ? 'k' : 'l',
        mark: c.contains('sel') ? 'sel' : c.contains('hit') ? 'hit' : '' };
    });
  }
  function layout(anchor) {
    if (!measured) measure();
    var before = anchor && L && L.abs[anchor] ? vista.toScreen(L.abs[anchor].x, L.abs[anchor].y) : null;
    var panels = PANELS.map(function (pn) {
      var s = sizes['pn:' + pn.key];
      return { key: pn.key, side: pn.side, row: pn.row, below: pn.below, w: s.w, h: s.h };
    });
    var first = !L;
    L = G.layout(M, { sizes: sizes, ROW: ROW, state: S, panels: panels });
    applyNodes(first);
    L.eras.forEach(function (e) {
      var el = nodeEl['era:' + e.id], s = sizes['era:' + e.id];
      place(el, L.ox - s.w / 2, e.top - s.h / 2);
    });
    Object.keys(L.panels).forEach(function (k) {
      var b = L.panels[k];
      place(panelEls[k], L.ox + b.x, L.OY + b.y);
    });
    if (world._w !== L.W) { world._w = L.W; world.style.width = L.W + 'px'; }
    if (world._h !== L.H) { world._h = L.H; world.style.height = L.H + 'px'; }
    drawEdges();
    if (detalhe) detalhe.layout(boxes);
    if (before && L.abs[anchor]) {
      var v = vista.get(), a = L.abs[anchor];
      vista.set(before.x - a.x * v.k, before.y - a.y * v.k, v.k);
    } else vista.apply();
  }

  /* ---------- view ---------- */
  var ANIM = 450;
  var zoomText = '';
  function sizeNow() { return { w: cv.clientWidth, h: cv.clientHeight }; }
  // A flight to a reading panel aims beside the person panel when that stands at the right,
  // so that a wide table is not hidden under it.
  function roomNow() {
    var c = sizeNow(), pdEl = $('pd');
    if (pdEl && !pdEl.hidden && W.innerWidth > 900) c.w = Math.max(320, c.w - pdEl.offsetWidth);
    return c;
  }
  vista = W.Vista.create({
    el: cv, world: world, kMin: G.consts.K_MIN, kMax: G.consts.K_MAX, clamp: 120, animMs: ANIM,
    extent: function () { return L ? { a: 0, b: 0, c: L.W, d: L.H } : null; },
    fitView: function (ext, w, h) { return G.fitView(L, w, h); },
    wheel: { line: 16, ctrl: 0.0025 },
    tap: 5, swallowClick: true, pinchPan: true, grabClass: 'dragging', arrows: 80,
    ignore: function (e) { return !!(e.target.closest && e.target.closest('.cbar, .goto, input, textarea, select')); },
    // Keyboard focus brings the card or panel it lands on into the free part of the canvas,
    // legible (card names of 15 px at 11 px or more).
    follow: {
      kMin: 0.75,
      room: function () {
        var c = roomNow(), cr = cv.getBoundingClientRect(), g = D.querySelector('.goto').getBoundingClientRect();
        if (W.innerWidth <= 720) return { left: 12, top: 12, right: c.w - 52, bottom: Math.min(c.h, g.top - cr.top) - 12 };
        return { left: 24, top: g.bottom - cr.top + 12, right: c.w - 60, bottom: c.h - 40 };
      },
    },
    // Under the boxes that stand in for the cards at a low scale, a tap on a box opens its person.
    onTap: function (e) {
      if (!detalhe || !detalhe.on() || (e.target.closest && e.target.closest('.pn, .gn'))) return;
      var c = vista.local(e.clientX, e.clientY), v = vista.get(), id = detalhe.at((c.x - v.x) / v.k, (c.y - v.y) / v.k);
      if (id) open(id, P[id].line || null, false);
    },
    onChange: function (v) {
      if (detalhe) detalhe.scale(v.k);
      var z = Math.round(v.k * 100) + '%';
      // The text node's data changes in place: a new node would be laid out anew on every step.
      if (zoomText !== z) { zoomText = z; var b = $('cvZ'); if (b.firstChild) b.firstChild.nodeValue = z; else b.textContent = z; }
    },
  });
  function used() { vista.markUsed(); }

  // A flight asked for replaces one still waiting to start (the short wait after a panel opens).
  function go(v, animated) { clearTimeout(ensureTimer); return vista.to(v, animated === false ? 0 : ANIM); }
  function fly(key, animated) {
    if (!L) return Promise.resolve(false);
    var c = sizeNow();
    if (key === 'tree') return go(G.topView(L, c.w, c.h), animated);
    if (!L.panels[key]) return Promise.resolve(false);
    c = roomNow();
    return go(G.panelView(L, key, c.w, c.h), animated);
  }
  function center(id, k, animated) {
    if (!L || !L.abs[id]) return Promise.resolve(false);
    if (nodeStale(id)) applyNode(id);   // the record a flight goes to stands in place at once
    var c = sizeNow();
    return go(G.centerView(L, id, k == null ? vista.get().k : k, c.w, c.h), animated);
  }
  function ensure(id) {
    if (!L || !L.abs[id]) return;
    var c = sizeNow(), v = vista.get();
    if (G.needsEnsure(L, id, v, c.w, c.h)) center(id, Math.max(v.k, 0.8));
  }
  function fit() { return vista.fit(); }
  // "Ir para" and the panels' links: the flight, then the focus on where it lands (the panel's
  // heading, or Adão's card for the tree), which the view does not follow: it is on its way.
  function flyAndFocus(key) {
    fly(key);
    var h = key === 'tree' ? cardEl.adao : panelEls[key] && panelEls[key].querySelector('h1, h2');
    if (!h) return;
    if (key !== 'tree' && !h.hasAttribute('tabindex')) h.setAttribute('tabindex', '-1');
    vista.focusQuiet(h);
  }
  function toTop() { return fly('tree'); }
  function screenCenter() { var c = sizeNow(); return vista.toWorld(c.w / 2, c.h / 2); }
  function keepCenter(fn) {
    var p = screenCenter();
    fn();
    var v = vista.get(), c = sizeNow();
    vista.set(c.w / 2 - p.x * v.k, c.h / 2 - p.y * v.k, v.k);
  }
  function reveal(id) {
    var was = S.showKids, changed = G.reveal(M, S, id);
    if (!was && S.showKids) setKids(true);
    return changed;
  }
  function setKids(on) {
    S.showKids = !!on;
    $('kidsSw').checked = !!on;
    writeKids(!!on);
  }
  function allBranches(open) {
    var before = S.showKids;
    G.allBranches(M, S, open);
    if (S.showKids !== before) setKids(S.showKids);
    if (open) { layout(); fit(); } else keepCenter(function () { layout(); });
  }
  $('kidsSw').checked = S.showKids;
  $('kidsSw').addEventListener('change', function () {
    setKids(this.checked);
    layout(openId && L && L.abs[openId] ? openId : 'adao');
  });

  D.addEventListener('click', function (e) {
    var t = e.target.closest ? e.target : null;
    if (!t) return;
    var f = t.closest('[data-fly]');
    if (f) { used(); flyAndFocus(f.getAttribute('data-fly')); return; }
    var a = t.closest('[data-all]');
    if (a) { used(); allBranches(a.getAttribute('data-all') === 'open'); return; }
    var z = t.closest('.cbar [data-z]');
    if (z) {
      used();
      var k = z.getAttribute('data-z');
      if (k === 'in') vista.zoomBy(1.3); else if (k === 'out') vista.zoomBy(1 / 1.3);
      else if (k === 'fit') fit(); else if (k === 'top') toTop();
    }
  });
  layer.addEventListener('click', function (e) {
    var tg = e.target.closest('.tg');
    if (tg) {
      var id = tg.getAttribute('data-tg');
      G.toggle(M, S, id);
      layout(id);
      return;
    }
    var c = e.target.closest('.pc');
    if (c && c.closest('.gn')) open(c.getAttribute('data-id'), c.getAttribute('data-line') || null, false);
  });

  /* ---------- person panel ---------- */
  var pd = $('pd'), pdIn = $('pdIn');
  // The panel's markup (js/genealogia-painel.js) from what this page derives of a person.
  var painel = { rel: rel, genText: genText, avatar: avatar, svg: svg, image: image, lineName: lineName };
  function panelHtml(id, line) { return W.GenPainel.html(id, line, painel); }
  function setHash(h) {
    try { history.replaceState(history.state, '', h ? '#' + h : location.pathname + location.search); } catch (e) { /* address stays */ }
  }
  function markSel(id) {
    each(layer.querySelectorAll('.pc.sel'), function (c) { c.classList.remove('sel'); });
    if (id && cardEl[id]) cardEl[id].classList.add('sel');
    if (detalhe && L) detalhe.layout(boxes);
  }
  var ensureTimer = 0, opener = null;
  // open(id, line, focus, quiet): `focus` brings the person into view; `quiet` (the address at
  // start, the tour) leaves the keyboard focus where it is, otherwise it moves into the panel and
  // goes back to what had it when the panel closes.
  function open(id, line, focus, quiet) {
    if (!P[id]) return;
    if (focus === undefined) focus = true;
    line = line || P[id].line || null;
    var wasHidden = pd.hidden;
    if (wasHidden) opener = quiet ? null : D.activeElement;
    openId = id; openLine = line;
    pdIn.innerHTML = panelHtml(id, line);
    // The reading toolbar's buttons ("Favorito", "Nota", ...) are described by the panel's title.
    each(pdIn.querySelectorAll('.fx-bar button'), function (x) { x.setAttribute('aria-describedby', 'pdName'); });
    pd.style.setProperty('--c', col(id));
    pd.hidden = false;
    D.body.classList.add('pd-on');
    pdIn.scrollTop = 0;
    markSel(null);
    if (reveal(id)) layout(focus ? undefined : id);
    markSel(id);
    clearTimeout(ensureTimer);
    if (focus) {
      if (wasHidden) ensureTimer = setTimeout(function () { ensure(id); }, 300);
      else ensure(id);
    }
    setHash('p/' + id);
    if (!quiet) vista.focusQuiet(pdIn);
  }
  function close() {
    if (pd.hidden) return;
    var inside = pd.contains(D.activeElement) || D.activeElement === D.body;
    var back = inside ? (opener && opener !== D.body && D.contains(opener) ? opener : cardEl[openId]) : null;
    pd.hidden = true;
    D.body.classList.remove('pd-on');
    markSel(null);
    openId = null; openLine = null;
    opener = null;
    setHash('');
    // Back to the card (or what opened the panel); the view follows it if it is off screen.
    if (back && back.focus) { try { back.focus({ preventScroll: true }); } catch (e) { back.focus(); } }
  }
  function show(id) {
    open(id, null, false);
    ensureTimer = setTimeout(function () { center(id, Math.max(vista.get().k, 0.85)); }, 300);
  }
  pd.addEventListener('click', function (e) {
    if (e.target.closest('[data-close]')) { close(); return; }
    var b = e.target.closest('[data-go]');
    if (b) { var id = b.getAttribute('data-go'); open(id, P[id] ? P[id].line : null, true); }
  });

  /* ---------- search ---------- */
  var q = $('q');
  var searchText = {};
  ordered.forEach(function (id) { var p = P[id]; searchText[id] = norm([p.n, p.s, p.sp].filter(Boolean).join(' ')); });
  function mark() {
    var s = norm(q.value).trim();
    cv.classList.toggle('searching', !!s);
    hits = s ? ordered.filter(function (id) { return searchText[id].indexOf(s) >= 0; }) : [];
    if (s.length >= 2 && hits.length <= 40) {
      var changed = false;
      hits.forEach(function (id) { if (reveal(id)) changed = true; });
      if (changed) layout();
    }
    var set = {};
    hits.forEach(function (id) { set[id] = 1; });
    Object.keys(cardEl).forEach(function (id) { cardEl[id].classList.toggle('hit', !!set[id]); });
    if (detalhe && L) detalhe.layout(boxes);
  }
  function clearSearch() { q.value = ''; mark(); }
  q.addEventListener('input', mark);
  var hasBusca = !!(W.Busca && typeof W.Busca.bind === 'function');
  if (hasBusca) {
    W.Busca.bind(q, function (query) {
      var items = (W.Busca.sources && W.Busca.sources.genealogia ? W.Busca.sources.genealogia() : []).map(function (it) {
        var id = it.id;
        var o = {};
        Object.keys(it).forEach(function (k) { o[k] = it[k]; });
        o.ir = function () { show(id); };
        return o;
      });
      return W.Busca.filter(query, items);
    }, { empty: 'Nenhum nome encontrado.' });
  }
  // Capture phase on the field: the widget's own Escape (closing its list) runs after this,
  // so the list's state is still the one the reader saw.
  q.addEventListener('keydown', function (e) {
    if (e.key !== 'Escape') return;
    var list = q.parentNode.querySelector('[role="listbox"]');
    if (!list || list.hidden || !list.offsetParent) { if (q.value || hits.length) { e.preventDefault(); clearSearch(); } }
  }, true);
  q.addEventListener('keydown', function (e) {
    if (e.key === 'Enter' && !hasBusca) {
      e.preventDefault();
      mark();
      var first = hits.filter(function (id) { return L && L.abs[id]; })[0] || hits[0];
      if (first) show(first);
    }
  });
  q.addEventListener('search', function () { if (!q.value) mark(); });
  W.addEventListener('keydown', function (e) {
    if ((e.ctrlKey || e.metaKey) && (e.key === 'k' || e.key === 'K')) { e.preventDefault(); q.focus(); return; }
    if (e.key !== 'Escape' || e.defaultPrevented) return;
    if (e.target === q) return;
    if (!pd.hidden) { close(); return; }
    if (q.value) clearSearch();
  });

  /* ---------- start-up ---------- */
  buildNodes();
  L_.fill(open);
  paintIcons();
  if (W.innerWidth <= 900) q.placeholder = 'Buscar…';

  var hash = location.hash.replace(/^#/, '');
  var FLY = { nacoes: 'nat', idades: 'ages', comparar: 'cmp', arvore: 'tree' };
  layout();
  fly(FLY[hash] || 'intro', false);
  if (D.fonts && D.fonts.ready) {
    D.fonts.ready.then(function () { keepCenter(function () { measured = false; layout(); }); });
  }
  var m = /^p\/([A-Za-z0-9_~-]+)$/.exec(hash);
  if (m && P[m[1]]) {
    open(m[1], null, false, true);
    (W.requestAnimationFrame || setTimeout)(function () { center(m[1], 0.9, false); });
  }

  /* ---------- presentation (js/apresentacao.js) ---------- */
  // The line of the promise from Adão to Jesus, one person a step: Matthew's line, or Luke's when
  // the open person stands only on Luke's side. Luke's line is named in the address, so that a
  // reload at a person both lines share (Davi, Abraão) stays on it.
  function presentationSteps(modo) {
    var line = modo && modo.linha === 'lucas' ? 'lc' : modo && modo.linha === 'mateus' ? 'mt'
      : openId && P[openId] && P[openId].line === 'lc' ? 'lc' : 'mt';
    var ids = GEN.LINES[line];
    var itens = ids.map(function (id) {
      var p = P[id];
      return { address: 'p/' + id, t: p.n, date: years(p), sub: [p.s, genText(rel(id, line))].filter(Boolean).join(' · '),
        result: span(p), refs: (p.refs || []).slice(0, 1), color: col(id) };
    });
    return { title: 'De Adão a Jesus: a linha de ' + lineName(line), items: itens, current: ids.indexOf(openId),
      mode: line === 'lc' ? { linha: 'lucas' } : null };
  }
  if (W.Apresentacao) {
    W.Apresentacao.register({
      steps: presentationSteps,
      allowed: function () { return !D.body.classList.contains('touring') && !D.body.classList.contains('guia-on') && !D.querySelector('dialog[open]'); },
    });
  }

  var TOUR = [
    { title: 'Bem-vindo ao tour', text: 'Em um minuto você conhece a árvore, o painel da pessoa e os painéis laterais. Use as setas do teclado ou os botões.',
      before: function () { close(); fly('intro'); return wait(400); } },
    { el: function () { return panelEls.intro; }, title: 'A abertura', text: 'Aqui estão os números, a legenda das linhas e a chave para mostrar ou esconder os outros filhos.',
      before: function () { fly('intro'); return wait(500); } },
    { el: function () { return cardEl.adao; }, title: 'Cada cartão é uma pessoa', text: 'A linha forte é a <b>linha da promessa</b>, de pai para filho. Arraste para descer pelas gerações; use a roda ou a pinça para o zoom.',
      before: function () { fly('tree'); return wait(500); } },
    { el: function () { return nodeEl.noe; }, pad: 12, title: 'Os galhos', text: 'O botão + ou − abre e fecha os outros filhos de alguém. Noé teve Sem, Cam e Jafé, e a promessa segue por Sem.',
      before: function () { center('noe', Math.max(vista.get().k, 0.85)); return wait(500); } },
    { el: function () { return pdIn; }, pad: 0, title: 'O painel da pessoa', text: 'Um clique num nome abre este painel: quem foi, os textos bíblicos, a idade e as promessas do Messias. As setas ‹ › vão ao pai ou ao filho; no alto dá para aumentar o texto e copiar o link.',
      before: function () { open('abraao', null, false, true); center('abraao', Math.max(vista.get().k, 0.85)); return wait(450); }, after: function () { close(); } },
    { el: function () { return D.querySelector('.goto'); }, title: 'Ir para', text: 'Atalhos para cada parte: a abertura, a árvore, a Tabela das Nações, as idades e Mateus × Lucas.',
      before: function () { close(); } },
    { el: function () { return panelEls.ages; }, title: 'As idades', text: 'Cada barra é uma vida, pelas idades de Gênesis 5 e 11. Toque num nome para ver quem conviveu com quem.',
      before: function () { fly('ages'); return wait(550); } },
    { el: function () { return D.querySelector('.cbar'); }, title: 'Controles', text: 'Aproximar e afastar, ver tudo, voltar para Adão, abrir ou fechar todos os galhos de uma vez.',
      before: function () { fly('tree'); return wait(300); } },
    { el: function () { return D.querySelector('.gsearch'); }, title: 'Busca', text: 'Busque qualquer nome, como Rute ou Ismael: a árvore abre o galho e mostra a pessoa. Atalho: Ctrl + K.' },
    { el: function () { return D.querySelector('.s-guia'); }, title: 'Pronto!', text: '“Como usar”, no alto, traz de volta este guia, os comandos e os atalhos. Bons estudos!' },
  ];
  function wait(ms) { return new Promise(function (r) { setTimeout(r, ms); }); }

  // What the page's list and picture read (js/folha-genealogia.js): the tree as it is laid out
  // now, the texts of a person and the way to show one.
  W.GenPagina = {
    show: show,
    model: M,
    tree: function () { return { L: L, sizes: sizes, state: S, edges: G.edges(M, L, sizes, S) }; },
    texts: function (id) { var p = P[id]; return { years: years(p), life: span(p), generation: genText(rel(id)) }; },
  };
  if (W.Guia && typeof W.Guia.mount === 'function') {
    W.Guia.mount('genealogia', {
      tour: TOUR,
      go: function (dest) {
        if (dest && dest.indexOf('p:') === 0) { show(dest.slice(2)); return; }
        if (dest && dest !== 'app') fly(dest);
        try { cv.focus({ preventScroll: true }); } catch (e) { cv.focus(); }
      },
    });
  }
})();

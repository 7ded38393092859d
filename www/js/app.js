/* The diagram's engine: assembles the open flow, draws its notes, nodes and connections, moves the
   view (pan, zoom, pinch, node dragging) and runs the flow node by node. State lives in S; the
   pure parts come from js/fx-geom.js (FX.core). Publishes FX. */
(function () {
  'use strict';
  var W = window, D = document;
  var FX = W.FX;
  if (!Kit.need({ 'js/fx-geom.js': FX && FX.core })) return;
  var core = FX.core;
  var FLOWS = W.FLOWS || [];
  var HR = W.HR_DATA || {};
  var Cal = W.Calendario;

  function $(id) { return D.getElementById(id); }
  var esc = Kit.esc;
  var norm = Kit.fold;

  /* ---------- icons (24-unit outlines) ---------- */
  var IC = {
    infinity: '<path d="M12 12c-2-2.7-3.6-4-5.5-4a4 4 0 0 0 0 8c1.9 0 3.5-1.3 5.5-4zm0 0c2 2.7 3.6 4 5.5 4a4 4 0 0 0 0-8c-1.9 0-3.5 1.3-5.5 4z"/>',
    book: '<path d="M2.5 5.5c2.6-1 6.3-1.2 9.5 1v13c-3.2-2.2-6.9-2-9.5-1z"/><path d="M21.5 5.5c-2.6-1-6.3-1.2-9.5 1v13c3.2-2.2 6.9-2 9.5-1z"/>',
    target: '<circle cx="12" cy="12" r="9"/><circle cx="12" cy="12" r="5.5"/><circle cx="12" cy="12" r="2"/>',
    church: '<path d="M12 2v5M9.5 4h5"/><path d="M4.5 21V11.5L12 7l7.5 4.5V21z"/><path d="M10 21v-4a2 2 0 0 1 4 0v4"/>',
    megaphone: '<path d="M3.5 10v4a1 1 0 0 0 1 1H7l9 5V4L7 9H4.5a1 1 0 0 0-1 1z"/><path d="M7 15l1.4 5h2.4l-1-4.3"/><path d="M19.5 9a4 4 0 0 1 0 6"/>',
    cloud: '<path d="M7 19h10.5a4.5 4.5 0 0 0 .6-8.96A6 6 0 0 0 6.4 9.2 5 5 0 0 0 7 19z"/>',
    hourglass: '<path d="M6 2.5h12M6 21.5h12"/><path d="M7.5 2.5v3a5 5 0 0 0 2.3 4.2L12 12l-2.2 2.3a5 5 0 0 0-2.3 4.2v3M16.5 2.5v3a5 5 0 0 1-2.3 4.2L12 12l2.2 2.3a5 5 0 0 1 2.3 4.2v3"/>',
    crown: '<path d="M3 7.5l4.5 4L12 4.5l4.5 7 4.5-4-2 10.5H5z"/><path d="M5 21h14"/>',
    eye: '<path d="M2 12s3.6-7 10-7 10 7 10 7-3.6 7-10 7S2 12 2 12z"/><circle cx="12" cy="12" r="3"/>',
    flag: '<path d="M5 22V3"/><path d="M5 4h13l-2.8 4.5L18 13H5"/>',
    sun: '<circle cx="12" cy="12" r="4"/><path d="M12 2v2.5M12 19.5V22M2 12h2.5M19.5 12H22M4.9 4.9l1.8 1.8M17.3 17.3l1.8 1.8M4.9 19.1l1.8-1.8M17.3 6.7l1.8-1.8"/>',
    wave: '<path d="M2 9.5q2.5-3 5 0t5 0 5 0 5 0"/><path d="M2 15.5q2.5-3 5 0t5 0 5 0 5 0"/>',
    drop: '<path d="M12 2.5s-6.5 7.2-6.5 12a6.5 6.5 0 0 0 13 0c0-4.8-6.5-12-6.5-12z"/>',
    tent: '<path d="M2 21L12 3.5 22 21z"/><path d="M9 21l3-6 3 6"/>',
    tablets: '<path d="M3 21V7a4 4 0 0 1 8 0v14z"/><path d="M13 21V7a4 4 0 0 1 8 0v14z"/><path d="M5.5 10.5h3M5.5 14h3M15.5 10.5h3M15.5 14h3"/>',
    star: '<path d="M12 2.8l2.8 5.8 6.4.9-4.6 4.5 1.1 6.3L12 17.3l-5.7 3 1.1-6.3-4.6-4.5 6.4-.9z"/>',
    cross: '<path d="M12 2.5v19M6.5 8h11"/>',
    flame: '<path d="M12 22a7 7 0 0 0 7-7c0-4-3-6.5-4-10-1.5 2-2.5 3-3.5 3.5C11 6 10 4 8.5 2 8.5 6 5 9 5 15a7 7 0 0 0 7 7z"/><path d="M12 22a3 3 0 0 0 3-3c0-2-1.5-3-3-5-1.5 2-3 3-3 5a3 3 0 0 0 3 3z"/>',
    scale: '<path d="M12 3v18M7.5 21h9M4.5 7h15"/><path d="M6 7l-3 7a3 3 0 0 0 6 0zM18 7l-3 7a3 3 0 0 0 6 0z"/>',
    globe: '<circle cx="12" cy="12" r="9"/><ellipse cx="12" cy="12" rx="4" ry="9"/><path d="M3 12h18"/>',
    sunrise: '<path d="M2 18h20M6.5 18a5.5 5.5 0 0 1 11 0"/><path d="M12 4v4M4.5 9.5l2 2M19.5 9.5l-2 2M8 22h8"/>',
    leaf: '<path d="M5 19C5 10 10.5 4 20 4c0 9.5-6 15-15 15z"/><path d="M5 19l8.5-8.5"/>',
    bolt: '<path d="M13 2L4.5 13.5h6.5l-1 8.5 8.5-11.5H12z"/>',
    lock: '<rect x="4.5" y="10.5" width="15" height="11" rx="2"/><path d="M8 10.5V7a4 4 0 0 1 8 0v3.5"/>',
    scroll: '<path d="M8 3.5h10.5a2.5 2.5 0 0 1 0 5H16"/><path d="M8 3.5A2.5 2.5 0 0 0 5.5 6v12.5"/><path d="M16 6v12.5a2.5 2.5 0 0 1-2.5 2.5h-10A2.5 2.5 0 0 1 1 18.5h12.5"/><path d="M9 9.5h4M9 13h4"/>',
    sparkle: '<path d="M10 3l1.6 4.4L16 9l-4.4 1.6L10 15l-1.6-4.4L4 9l4.4-1.6z"/><path d="M18 14l.9 2.1L21 17l-2.1.9L18 20l-.9-2.1L15 17l2.1-.9z"/>',
    play: '<path d="M7 4.5v15l12-7.5z" fill="currentColor"/>',
    check: '<path d="M4.5 12.5l5 5 10-11"/>',
    alert: '<path d="M12 3.5L2.5 20h19z"/><path d="M12 10v4.5M12 17.3v.2"/>',
    search: '<circle cx="11" cy="11" r="7"/><path d="M16.2 16.2L21 21"/>',
    plus: '<path d="M12 5v14M5 12h14"/>',
    minus: '<path d="M5 12h14"/>',
    fit: '<path d="M4 9V4h5M15 4h5v5M20 15v5h-5M9 20H4v-5"/>',
    reset: '<path d="M3.5 12a8.5 8.5 0 1 0 2.8-6.3L3.5 8.3"/><path d="M3.5 3.5v4.8h4.8"/>',
    menu: '<path d="M4 6.5h16M4 12h16M4 17.5h16"/>',
    home: '<path d="M3 11l9-7.5 9 7.5"/><path d="M5.5 9.5V20.5h4.5v-6h4v6h4.5V9.5"/>',
    compass: '<circle cx="12" cy="12" r="9"/><path d="M15.8 8.2l-2.2 5.4-5.4 2.2 2.2-5.4z"/>',
    arrow: '<path d="M4 12h16M14 6l6 6-6 6"/>',
  };
  function svg(k, w) { return Kit.svg(IC[k] || IC.book, w || 1.7); }
  function paintIcons(root) { Kit.paintIcons(root, IC, 2); }

  /* ---------- storage (keys under "fx.") ---------- */
  var store = {
    get: function (k, def) {
      var v = Kit.read('localStorage', 'fx.' + k);
      try { return v == null ? def : JSON.parse(v); } catch (e) { return def; }
    },
    set: function (k, v) { Kit.write('localStorage', 'fx.' + k, JSON.stringify(v)); /* refused: kept for this page only */ },
  };

  /* ---------- state ---------- */
  var S = {
    flow: null, nodes: {}, list: [], edges: [], geo: [], el: {}, paths: [], sel: null,
    run: null, runs: {}, running: false, runTok: 0, ndv: null,
    opened: false, runStarted: false,
  };
  var P = { lastTap: null };
  var index = Cal && Cal.buildIndex ? Cal.buildIndex(HR) : new Map();

  var el = {
    canvas: $('canvas'), world: $('world'), notes: $('notes'), edges: $('edges'), chips: $('chips'),
    nodes: $('nodes'), flows: $('flows'), title: $('flowTitle'), tag: $('flowTag'), run: $('runBtn'),
    runTxt: $('runTxt'), reorg: $('reorg'), toast: $('toast'), side: $('side'), scrim: $('scrim'),
    menu: $('menuBtn'), hint: $('hint'),
  };
  if (!el.canvas || !core) return;

  function reduced() { return !!(W.matchMedia && W.matchMedia('(prefers-reduced-motion: reduce)').matches); }
  function wait(ms) { return new Promise(function (r) { setTimeout(r, ms); }); }
  var raf = W.requestAnimationFrame ? W.requestAnimationFrame.bind(W) : function (f) { return setTimeout(function () { f(Date.now()); }, 16); };
  function now() { return W.performance ? W.performance.now() : Date.now(); }

  /* ---------- notices ---------- */
  var toastT = 0;
  function toast(html) {
    el.toast.innerHTML = html;
    el.toast.classList.remove('on');
    void el.toast.offsetWidth; // restart the slide-in
    el.toast.classList.add('on');
    clearTimeout(toastT);
    toastT = setTimeout(function () { el.toast.classList.remove('on'); }, 3800);
  }

  /* ---------- flow list ---------- */
  function fillList() {
    el.flows.innerHTML = FLOWS.map(function (f) {
      return '<button type="button" class="fl" data-flow="' + esc(f.id) + '" aria-current="false">' +
        '<span class="fl-i">' + svg(f.ic, 1.8) + '</span><span class="fl-t"><b>' + esc(f.t) + '</b>' +
        '<small>' + esc((f.nodes || []).length) + ' nós</small></span></button>';
    }).join('');
  }

  /* ---------- drawing ---------- */
  function noteHtml(o) {
    if (o.kind === 'group') {
      return '<div class="grp" style="left:' + esc(o.x) + 'px;top:' + esc(o.y) + 'px;width:' + esc(o.w) +
        'px;height:' + esc(o.h) + 'px;--c:' + esc(o.c) + '"><span>' + esc(o.t) + '</span></div>';
    }
    return '<div class="stk' + (o.tone === 'warn' ? ' warn' : '') + '" style="left:' + esc(o.x) + 'px;top:' +
      esc(o.y) + 'px;width:' + esc(o.w) + 'px"><p>' + esc(o.text) + '</p></div>';
  }

  function nodeHtml(n, i) {
    var h = '';
    if (n.type === 'symbol') h = '<span class="h ht"></span>';
    else {
      if (!n.isStart) h += '<span class="h hi"></span>';
      h += '<span class="h ho"></span>';
      if (n.hasSub) h += '<span class="dia"></span>';
    }
    return '<div class="nd t-' + n.type + (n.isStart ? ' start' : '') + '" data-id="' + esc(n.id) +
      '" style="left:' + esc(n.cx) + 'px;top:' + esc(n.cy) + 'px;--c:' + esc(n.color) + '">' +
      '<div class="box" role="button" tabindex="0" aria-label="' + esc(n.t) + '" aria-describedby="' +
      (n.sub ? 'nds' + i + ' ' : '') + 'ndr' + i + '">' + svg(n.icon, 1.6) + '</div>' + h +
      '<span class="ndr" id="ndr' + i + '" hidden></span>' +
      '<span class="badge" aria-hidden="true">' + svg('check', 3) + '</span>' +
      '<div class="lb" aria-hidden="true"><b>' + esc(n.t) + '</b>' +
      (n.sub ? '<span id="nds' + i + '">' + esc(n.sub) + '</span>' : '') + '</div></div>';
  }

  var MARKERS = '<defs>' + ['edge', 'ok', 'warn', 'hot'].map(function (k) {
    return '<marker id="ar-' + k + '" viewBox="0 0 10 10" refX="7" refY="5" markerWidth="7" markerHeight="7" ' +
      'orient="auto"><path d="M1 1L8 5L1 9z" style="fill:var(--' +
      (k === 'hot' ? 'tx' : k) + ')"/></marker>';
  }).join('') + '</defs>';

  function render() {
    el.notes.innerHTML = (S.flow.notes || []).map(noteHtml).join('');
    el.nodes.innerHTML = S.list.map(nodeHtml).join('');
    S.el = {};
    Array.prototype.forEach.call(el.nodes.children, function (d) { S.el[d.getAttribute('data-id')] = d; });
    el.edges.innerHTML = MARKERS + '<g>' + S.edges.map(function (e, i) {
      return '<path data-e="' + i + '" class="e' + (e.sub ? ' sub' : '') + '"/>';
    }).join('') + '</g>';
    S.paths = Array.prototype.slice.call(el.edges.querySelectorAll('path[data-e]'));
    el.chips.innerHTML = '';
    S.chipEl = {};
    drawEdges();
    paintRun();
    select(S.sel, true);
  }

  // Recomputes every connection's path and keeps the chips on their midpoints.
  function drawEdges() {
    S.geo = S.edges.map(function (e, i) {
      var g = core.geom(S.nodes[e.a], S.nodes[e.b], e.sub);
      if (S.paths[i]) S.paths[i].setAttribute('d', g.d);
      var c = S.chipEl && S.chipEl[i];
      if (c) { c.style.left = g.mx + 'px'; c.style.top = g.my + 'px'; }
      return g;
    });
  }

  // Restyling runs at every step of a run: unchanged attributes are left alone so that the
  // connections are not restyled (and their markers not re-resolved) for nothing.
  function setAttr(n, k, v) { if (n.getAttribute(k) !== v) n.setAttribute(k, v); }

  function touches(e) { return S.sel != null && (e.a === S.sel || e.b === S.sel); }

  function paintEdges() {
    var run = S.run;
    S.edges.forEach(function (e, i) {
      var p = S.paths[i];
      if (!p) return;
      var st = run ? run.es[i] : null;
      var t = touches(e);
      setAttr(p, 'class', 'e' + (e.sub ? ' sub' : '') + (st ? ' ' + st : '') +
        (S.sel != null && !t ? ' dim' : '') + (t && !st ? ' hot' : ''));
      if (!e.sub) setAttr(p, 'marker-end', 'url(#ar-' + (st === 'ok' || st === 'warn' ? st : t ? 'hot' : 'edge') + ')');
      var c = S.chipEl && S.chipEl[i];
      if (c) c.classList.toggle('dim', S.sel != null && !t);
    });
  }

  function paintRun() {
    var run = S.run;
    S.list.forEach(function (n) {
      var d = S.el[n.id];
      var r = run && run.results[n.id];
      var st = r ? r.status : null;
      var was = d.classList.contains('ok') ? 'ok' : d.classList.contains('warn') ? 'warn' : null;
      // The result, for those who do not see the badge and the chips.
      var said = d.querySelector('.ndr'), text = r ? core.resultText(r) : '';
      if (said && said.textContent !== text) said.textContent = text;
      if (was !== st) {
        d.classList.toggle('ok', st === 'ok');
        d.classList.toggle('warn', st === 'warn');
        d.querySelector('.badge').innerHTML = svg(st === 'warn' ? 'alert' : 'check', 3);
      }
    });
    // Chips: kept by connection index so that earlier chips do not pop again at every step.
    var keep = {};
    S.edges.forEach(function (e, i) {
      var text = run ? run.chips[i] : null;
      if (text == null) return;
      keep[i] = true;
      var c = S.chipEl[i];
      if (!c) {
        c = D.createElement('div');
        c.setAttribute('data-e', i);
        c.setAttribute('data-a', e.a);
        c.setAttribute('data-b', e.b);
        S.chipEl[i] = c;
        el.chips.appendChild(c);
      }
      c.className = 'chip' + (run.es[i] === 'warn' ? ' warn' : '');
      if (c.textContent !== text) c.textContent = text;
      c.style.left = S.geo[i].mx + 'px';
      c.style.top = S.geo[i].my + 'px';
    });
    Object.keys(S.chipEl).forEach(function (i) {
      if (!keep[i]) { S.chipEl[i].remove(); delete S.chipEl[i]; }
    });
    paintEdges();
  }

  /* ---------- selection and address ---------- */
  function select(id, quiet) {
    S.sel = id != null && S.nodes[id] ? id : null;
    var rel = core.related(S.sel, S.edges);
    S.list.forEach(function (n) {
      var d = S.el[n.id];
      d.classList.toggle('sel', n.id === S.sel);
      d.classList.toggle('dim', S.sel != null && !rel[n.id]);
    });
    paintEdges();
    if (!quiet) setHash();
  }

  function setHash() {
    if (!S.flow || D.body.classList.contains('home-on')) return;
    var h = '#/' + S.flow.id + (S.sel ? '/' + S.sel : '');
    if (W.location.hash === h) return;
    try { W.history.replaceState(W.history.state, '', h); } catch (e) { /* address left as it is */ }
  }

  function readHash() {
    var raw = W.location.hash || '';
    var parts;
    try { parts = decodeURIComponent(raw).split('/'); } catch (e) { parts = raw.split('/'); }
    var f = parts[1], n = parts[2];
    if (!f || f === 'inicio') return { flow: store.get('flow', null), node: null, home: f === 'inicio' };
    return { flow: f, node: n || null };
  }

  /* ---------- node card ---------- */
  // The card itself is a separate script that sets FX.card = { open(node), close(), follow(node) };
  // the engine keeps which node's card is open and calls it at these three points.
  function card(name, arg) { var c = FX.card; if (c && typeof c[name] === 'function') c[name](arg); }
  // The search palette and the about box are drawn by js/paleta.js, loaded after this script.
  function palette(name) { if (typeof FX[name] === 'function') FX[name](); }
  function openNDV(id) {
    if (!S.nodes[id]) return;
    if (S.sel !== id) select(id, true);
    S.ndv = id;
    card('open', S.nodes[id]);
    setHash();
  }
  // Keeps an open card beside its node while nodes or the view move.
  function followCard() { if (S.ndv != null && S.nodes[S.ndv]) card('follow', S.nodes[S.ndv]); }
  function closeNDV() {
    var was = S.ndv;
    S.ndv = null;
    if (was != null) card('close');
    select(null);
  }

  /* ---------- overlays ---------- */
  // While an overlay shows, everything else on the page is inert: each sibling of the overlay
  // and of its ancestors up to the body, except the elements kept. Returns what undoes it.
  function inertAround(keep) {
    var set = [];
    keep = [].concat(keep);
    keep.forEach(function (k) {
      for (var n = k; n && n !== D.body && n.parentNode; n = n.parentNode) {
        Array.prototype.forEach.call(n.parentNode.children, function (c) {
          var kept = keep.some(function (x) { return x === c || c.contains(x); });
          if (kept || c.inert || c.tagName === 'SCRIPT') return;
          c.inert = true;
          set.push(c);
        });
      }
    });
    return function () { set.forEach(function (c) { c.inert = false; }); };
  }
  function focusCanvas() { el.canvas.focus({ preventScroll: true }); }

  /* ---------- side list on narrow screens ---------- */
  // Opened by the menu button, the drawer is modal: the current flow has the focus, the rest of
  // the page is inert, and closing gives the focus back to the menu button. The tour opens it
  // quietly, only to show it.
  var drawer = null;
  function openSide(o) {
    D.body.classList.add('side-on');
    el.scrim.hidden = false;
    if ((o && o.quiet) || drawer) return;
    el.menu.setAttribute('aria-expanded', 'true');
    drawer = inertAround([el.side, el.scrim]);
    var cur = el.flows.querySelector('[aria-current="true"]') || el.flows.querySelector('.fl');
    if (cur) cur.focus({ preventScroll: true });
  }
  function closeSide() {
    D.body.classList.remove('side-on');
    el.scrim.hidden = true;
    if (!drawer) return;
    drawer();
    drawer = null;
    el.menu.setAttribute('aria-expanded', 'false');
    var a = D.activeElement;
    if (!a || a === D.body || el.side.contains(a)) el.menu.focus({ preventScroll: true });
  }

  /* ---------- opening a flow ---------- */
  function flowById(id) {
    for (var i = 0; i < FLOWS.length; i++) if (FLOWS[i].id === id) return FLOWS[i];
    return null;
  }

  function isNum(v) { return typeof v === 'number' && isFinite(v); }

  // A run whose flow is replaced: it notices at its next check and stops. Its record keeps what
  // was computed, but nothing stays "flowing", even when its flow is reopened before that check.
  function stopRun() {
    S.running = false;
    S.runTok++;
    clearFlowing(S.run);
  }
  function clearFlowing(run) {
    if (!run) return;
    Object.keys(run.es).forEach(function (i) { if (run.es[i] === 'flow') delete run.es[i]; });
  }

  // Saved positions of a flow; anything malformed counts as none.
  function savedPositions(f) {
    var v = store.get(core.posKey(f), null);
    return v && typeof v === 'object' && !Array.isArray(v) ? v : {};
  }

  function openFlow(id, opts) {
    opts = opts || {};
    var f = flowById(id) || FLOWS[0];
    if (!f) return;
    if (S.running) stopRun();
    if (S.opened && !opts.initial) store.set('flow', f.id);
    S.opened = true;
    S.flow = f;
    S.sel = null;
    S.ndv = null;
    Array.prototype.forEach.call(el.flows.querySelectorAll('.fl'), function (b) {
      b.setAttribute('aria-current', b.getAttribute('data-flow') === f.id ? 'true' : 'false');
    });
    el.title.textContent = f.t;
    el.tag.textContent = f.nodes.length + ' nós · ' + f.edges.length + ' conexões';
    D.title = 'Alvorim · ' + f.t;
    var saved = savedPositions(f);
    S.nodes = {};
    S.list = f.nodes.map(function (rec) {
      var n = core.resolve(rec, index, Cal);
      var p = saved[rec.id];
      if (Array.isArray(p) && isNum(p[0]) && isNum(p[1])) { n.cx = p[0]; n.cy = p[1]; }
      S.nodes[n.id] = n;
      return n;
    });
    S.edges = core.connect(S.list, f.edges);
    S.run = S.runs[f.id] || null;
    render();
    updateReorg();
    startView();
    setRunBtn(S.run ? 'done' : 'idle');
    if (opts.node && S.nodes[opts.node]) openNDV(opts.node);
    else setHash();
  }

  /* ---------- view (js/vista.js) ---------- */
  // Presses on a node are the diagram's own: a drag moves the node, a press that does not travel
  // is a tap that opens its card.
  function pressNode(e) {
    var nd = e.target.closest && e.target.closest('.nd');
    var n = nd && S.nodes[nd.getAttribute('data-id')];
    if (!n) return null;
    var x0 = n.cx, y0 = n.cy;
    return {
      start: function () { S.el[n.id].classList.add('dragging'); },
      move: function (dx, dy) {
        var k = view.view.k, x = core.snap(x0 + dx / k), y = core.snap(y0 + dy / k);
        if (x === n.cx && y === n.cy) return;
        n.cx = x; n.cy = y;
        moveNode(n);
        drawEdges();
        followCard();
      },
      end: function (moved, up) {
        var d = S.el[n.id];
        if (d) d.classList.remove('dragging');
        if (moved) savePos();
        else if (up) tap(n.id);
      },
    };
  }

  var view = W.Vista.create({
    el: el.canvas, world: el.world, grid: 22, kMin: core.K_MIN, kMax: core.K_MAX,
    extent: extent,
    fitView: function (bb, w, h) { return core.fitView(bb, w, h); },
    wheel: { line: 30, ctrl: 0.01, ctrlLine: 0.2, zoom: { rate: 0.0018, max: 120 } },
    tap: 4, capture: 'down', pinchPan: false,
    ignore: function (e) { return !!(e.target.closest && e.target.closest('.ctrl')); },
    press: pressNode,
    onTap: function () { select(null); },
    onStop: function () { finishReorg(); },
    onChange: function () { followCard(); },
    keyTarget: D,
    keyGuard: function () { return !overlayOpen() && !touring() && !D.body.classList.contains('home-on'); },
    zoomMs: 0,
    reduced: reduced,
  });

  function apply() { view.apply(); }
  function animateTo(x, y, k, ms) { return view.animateTo(x, y, k, ms); }
  function extent() { return S.flow ? core.bbox(S.list, S.flow.notes) : { a: 0, b: 0, c: 1, d: 1 }; }
  function fit(smooth) { if (S.flow) return view.fit(smooth); }
  // Legible from the start, around the first node of the reading; fitting is one key away.
  function startView() {
    if (!S.flow) return;
    // The reading starts at the first starting point of the run order (symbols come before it).
    var ids = order(), first = null;
    for (var i = 0; i < ids.length && !first; i++) if (S.nodes[ids[i]].isStart) first = S.nodes[ids[i]];
    first = first || S.nodes[ids[0]];
    var c = view.size(), v = core.startView(extent(), c.w, c.h,
      { kRead: core.readScale(S.list), at: first ? { x: first.cx, y: first.cy } : null });
    view.animateTo(v.x, v.y, v.k, 0);
  }
  function zoomAt(f, cx, cy) { view.zoomAt(f, cx, cy); }

  function focus(id, k, dy) {
    var n = S.nodes[id];
    if (!n) return;
    var c = view.size();
    return view.center(n.cx, n.cy, c.w / 2, c.h / 2 + (dy == null ? -120 : dy), k == null ? 0.85 : k, 380);
  }

  /* ---------- positions ---------- */
  function savePos() {
    var o = {};
    S.list.forEach(function (n) { o[n.id] = [n.cx, n.cy]; });
    store.set(core.posKey(S.flow), o);
    updateReorg();
  }

  function updateReorg() { el.reorg.hidden = !core.movedNodes(S.list).length; }

  function moveNode(n) {
    var d = S.el[n.id];
    d.style.left = n.cx + 'px';
    d.style.top = n.cy + 'px';
  }

  // A reorganize in progress: interrupted by anything that takes a new view token (a press, the
  // wheel, a zoom, fit or focus), it ends at once with every node in its place, so that the screen
  // matches the positions already cleared in storage.
  var reorg = null;
  function finishReorg() { if (reorg) reorg.step(1); }

  function reorganize() {
    finishReorg();
    store.set(core.posKey(S.flow), {});
    var mv = core.movedNodes(S.list);
    if (!mv.length) { updateReorg(); return; }
    el.reorg.hidden = true;
    var t0 = now(), ms = reduced() ? 0 : 480, flow = S.flow;
    var from = mv.map(function (n) { return [n.cx, n.cy]; });
    var me = reorg = {
      step: function (p) {
        if (reorg !== me) return;
        if (S.flow !== flow) { reorg = null; return; }
        var q = core.ease(p);
        mv.forEach(function (n, i) {
          n.cx = Math.round(from[i][0] + (n.px - from[i][0]) * q);
          n.cy = Math.round(from[i][1] + (n.py - from[i][1]) * q);
          moveNode(n);
        });
        drawEdges();
        followCard();
        if (p < 1) return;
        reorg = null;
        updateReorg();
        toast(mv.length === 1 ? '1 nó voltou ao lugar' : mv.length + ' nós voltaram ao lugar');
      },
    };
    (function frame() {
      if (reorg !== me) return;
      me.step(ms ? Math.min(1, (now() - t0) / ms) : 1);
      if (reorg === me) raf(frame);
    })();
  }

  /* ---------- taps and keys ---------- */
  function tap(id) {
    var t = now(), last = P.lastTap;
    P.lastTap = { id: id, t: t };
    if (last && last.id === id && t - last.t < 380) return;
    openNDV(id);
  }

  el.nodes.addEventListener('keydown', function (e) {
    if (!e.target.classList || !e.target.classList.contains('box')) return;
    if ((e.key !== 'Enter' && e.key !== ' ') || e.ctrlKey || e.metaKey || e.altKey) return;
    e.preventDefault();
    openNDV(e.target.parentNode.getAttribute('data-id'));
  });

  D.querySelector('.ctrl').addEventListener('click', function (e) {
    var b = e.target.closest('[data-z]');
    if (!b) return;
    var z = b.getAttribute('data-z');
    if (z === 'fit') fit(true);
    else if (z === 'in') zoomAt(1.25);
    else if (z === 'out') zoomAt(0.8);
    else if (z === 'reset') reorganize();
  });

  function shown(id) { var x = $(id); return !!x && !x.hidden; }
  function cardOpen() { return shown('ndv'); }
  function modal() { return !!D.querySelector('dialog[open]'); }
  function overlayOpen() { return cardOpen() || shown('pal') || shown('about') || modal(); }
  function touring() { return D.body.classList.contains('touring'); }

  // Escape closes one layer at a time: palette, about box, the drawer opened by the menu button,
  // card; then the selection; then the side menu. The view keys (1, 0, +, -) are the view's own (keys of the Vista above).
  D.addEventListener('keydown', function (e) {
    if (e.defaultPrevented) return;
    if ((e.ctrlKey || e.metaKey) && e.key === 'Enter') { e.preventDefault(); execute(); return; }
    if ((e.ctrlKey || e.metaKey) && (e.key === 'k' || e.key === 'K')) { e.preventDefault(); palette('openPal'); return; }
    if (e.key !== 'Escape') return;
    if (modal()) return; // a dialog of the page (the note) closes itself first
    if (shown('pal')) palette('closePal');
    else if (shown('about')) palette('closeAbout');
    else if (drawer) closeSide(); // the open drawer lies over the card and the selection
    else if (cardOpen() || S.ndv != null) closeNDV();
    else if (S.sel != null) select(null);
    else closeSide();
  });

  // A face reached by keyboard outside the visible part is brought into view (the view module
  // keeps the canvas box itself from scrolling).
  el.canvas.addEventListener('focusin', function (e) {
    var nd = e.target.closest && e.target.closest('.nd');
    var n = nd && S.nodes[nd.getAttribute('data-id')];
    if (!n || view.busy) return;
    var c = view.size(), v = view.view, m = 110 * v.k;
    var sx = v.x + n.cx * v.k, sy = v.y + n.cy * v.k;
    var dx = sx < m ? m - sx : sx > c.w - m ? c.w - m - sx : 0;
    var dy = sy < m ? m - sy : sy > c.h - m - 60 ? c.h - m - 60 - sy : 0;
    if (dx || dy) animateTo(v.x + dx, v.y + dy, v.k, 240);
  });

  /* ---------- running a flow ---------- */
  var RUN_T = { idle: 'Executar fluxo', busy: 'Executando…', done: 'Executar de novo' };
  function setRunBtn(st) {
    el.runTxt.textContent = RUN_T[st];
    el.run.title = RUN_T[st];
    el.run.setAttribute('aria-label', RUN_T[st]);
    el.run.classList.toggle('busy', st === 'busy');
    el.run.classList.toggle('done', st === 'done');
    el.run.setAttribute('aria-busy', st === 'busy' ? 'true' : 'false');
  }

  function order() { return core.order(S.list, S.edges); }

  function execute() {
    if (S.running || !S.flow) return Promise.resolve();
    var flow = S.flow, tok = ++S.runTok;
    var ids = order();
    var run = { results: {}, es: {}, chips: {} };
    S.running = true;
    S.runStarted = true;
    S.run = run;
    S.runs[flow.id] = run;
    paintRun();
    setRunBtn('busy');
    function gone() { return S.runTok !== tok || S.flow !== flow; }
    function abandon() {
      // What was computed stays with its flow; nothing is left "flowing" on its connections.
      clearFlowing(run);
      if (S.runTok === tok) S.running = false;
    }
    var i = 0;
    function next() {
      if (gone()) { abandon(); return Promise.resolve(); }
      if (i >= ids.length) {
        S.running = false;
        setRunBtn('done');
        toast(core.runNotice(run.results, ids.length));
        return Promise.resolve();
      }
      var id = ids[i++], n = S.nodes[id], d = S.el[id];
      var ins = S.edges.filter(function (e) { return e.b === id; });
      ins.forEach(function (e) { run.es[e.i] = 'flow'; });
      d.classList.add('running');
      paintEdges();
      return wait(reduced() ? 0 : 260).then(function () {
        if (gone()) { abandon(); return; }
        var r = core.compute(n, core.inputs(id, S.edges, run.results), run.results,
          function (k) { return S.nodes[k]; }, Cal);
        run.results[id] = r;
        ins.forEach(function (e) {
          run.es[e.i] = r.status === 'warn' && !e.sub ? 'warn' : 'ok';
          var src = run.results[e.a];
          if (!e.sub && src && src.chip != null) run.chips[e.i] = src.chip;
        });
        d.classList.remove('running');
        paintRun();
        return next();
      });
    }
    return next();
  }

  el.run.addEventListener('click', function () { execute(); });

  /* ---------- theme ---------- */
  // The header switches the theme and draws its button; the diagram names the button after
  // the theme it offers.
  function nameThemeButton(t) {
    Array.prototype.forEach.call(D.querySelectorAll('.js-theme'), function (b) {
      var lbl = t === 'light' ? 'Usar tema escuro' : 'Usar tema claro';
      b.setAttribute('aria-label', lbl);
      b.title = lbl;
    });
  }
  Kit.onTheme(nameThemeButton);

  /* ---------- wiring ---------- */
  el.flows.addEventListener('click', function (e) {
    var b = e.target.closest('.fl');
    if (!b) return;
    openFlow(b.getAttribute('data-flow'));
    closeSide();
  });
  el.menu.addEventListener('click', function () { openSide(); });
  // Widened past the drawer's screens, the side list is simply there again: nothing stays inert.
  W.addEventListener('resize', function () { if (drawer && !el.menu.getClientRects().length) closeSide(); });
  // The hint line goes once the reader has moved the view a first time, for good.
  function hintGone() {
    if (el.hint.hidden) return;
    el.hint.hidden = true;
    store.set('hinted', true);
  }
  if (store.get('hinted', false)) el.hint.hidden = true;
  el.canvas.addEventListener('pointerdown', function (e) { if (!e.target.closest('.ctrl')) hintGone(); });
  el.canvas.addEventListener('wheel', hintGone, { passive: true });
  // The search palette is drawn by a later part of the page; the button already calls it.
  $('searchBtn').addEventListener('click', function () { palette('openPal'); });
  el.scrim.addEventListener('click', closeSide);

  W.addEventListener('hashchange', function () {
    if ((W.location.hash || '').indexOf('#/inicio') === 0) return; // the home screen's
    var h = readHash();
    var f = flowById(h.flow) || FLOWS[0];
    if (!f) return;
    if (!S.flow || f !== S.flow) { openFlow(f.id, { node: h.node }); return; }
    if (h.node !== S.sel) {
      if (h.node && S.nodes[h.node]) openNDV(h.node);
      else closeNDV();
    } else setHash();
  });

  /* ---------- interface ---------- */
  function ro(name, get) { Object.defineProperty(FX, name, { get: get, enumerable: true, configurable: true }); }
  FX.svg = svg;
  FX.store = store;
  FX.execute = execute;
  FX.order = order;
  FX.openNDV = openNDV;
  FX.closeNDV = closeNDV;
  FX.openSide = openSide;
  FX.inertAround = inertAround;
  FX.focusCanvas = focusCanvas;
  FX.closeSide = closeSide;
  FX.setHash = setHash;
  FX.fit = fit;
  FX.openFlow = openFlow;
  FX.select = function (id) { select(id); };
  FX.focus = focus;
  FX.node = function (id) { return S.el[id] || null; };
  FX.startView = startView;
  // Reached by the benchmarks and tests only, not by the page's other scripts.
  FX.bench = { zoomAt: zoomAt, animateTo: animateTo, reorganize: reorganize };
  ro('flow', function () { return S.flow; });
  ro('running', function () { return S.running; });
  ro('run', function () { return S.run; });
  ro('sel', function () { return S.sel; });
  ro('ndv', function () { return S.ndv; });
  FX.view = view;
  ro('nodes', function () { return S.list; });
  ro('edges', function () { return S.edges.map(function (e, i) { return { a: e.a, b: e.b, sub: e.sub, g: S.geo[i] }; }); });

  /* ---------- presentation (js/apresentacao.js) ---------- */
  // The steps are the run's order; each carries what the run computes there (the run's own
  // core.compute, applied to the whole flow at once, without the run's animation).
  function runLineOf(n, r, results, inp) {
    var from = inp.main && results[inp.main.a];
    if (n.type === 'calc' && typeof r.ano === 'number' && from && from.chip) {
      return from.chip + ' + ' + Cal.durText(n.years) + ' anos = ' + r.chip;
    }
    if (r.check === 'exact') return '✓ O cálculo chega a ' + r.chip + ': confere com a história';
    if (r.check === 'inclusive') return '✓ Confere com a história, contando o ano de partida';
    if (r.check === 'diff') return 'Aviso: o cálculo difere ' + r.diff + ' anos da data histórica';
    return '';
  }
  function presentationSteps() {
    var ids = order(), results = {};
    var itens = ids.map(function (id) {
      var n = S.nodes[id], inp = core.inputs(id, S.edges, results);
      var r = results[id] = core.compute(n, inp, results, function (k) { return S.nodes[k]; }, Cal);
      return { address: '/' + S.flow.id + '/' + id, t: n.t, date: n.sub || '', result: runLineOf(n, r, results, inp),
        refs: Array.isArray(n.refs) ? n.refs.slice(0, 1) : [], color: n.color };
    });
    return { title: S.flow.t, items: itens, current: ids.indexOf(S.ndv != null ? S.ndv : S.sel) };
  }
  function registerPresentation() {
    if (!W.Apresentacao) return;
    W.Apresentacao.register({
      steps: function () { return S.flow ? presentationSteps() : null; },
      allowed: function () {
        return !!S.flow && !touring() && !D.body.classList.contains('home-on') && !shown('pal') && !shown('about') && !modal();
      },
    });
  }

  /* ---------- start ---------- */
  paintIcons();
  $('menuBtn').innerHTML = svg('menu', 2);
  nameThemeButton(Kit.theme());
  fillList();
  var start = readHash();
  // The home screen exists when the page has its layer (filled by js/home.js).
  var hasHome = !!$('home');
  if (hasHome && (start.home || (!W.location.hash && !store.get('visited', false)))) D.body.classList.add('home-on');
  openFlow(start.flow, { node: start.node, initial: true });
  registerPresentation();
  if (!store.get('seen', false) && !D.body.classList.contains('home-on')) {
    store.set('seen', true);
    // Skipped once the reader has started a run: its result notice must not be replaced.
    setTimeout(function () { if (!S.runStarted) toast('Dica: clique em <b>Executar fluxo</b> para ver os dados passando pelos nós'); }, 900);
  }
})();

/* The diagram's node card: a balloon beside the node (below it on narrow canvases) with the node's
   picture or generated drawing, its explanation, milestones and computation, verse texts,
   citations and links to the other flows that hold the same item, with the reading toolbar.
   Reached by the engine through FX.card (open, close, follow); publishes nothing else. */
(function () {
  'use strict';
  var W = window, D = document;
  var FX = W.FX;
  if (!FX || !FX.core || !D.getElementById('ndv')) return;
  var core = FX.core, esc = Kit.esc, Cal = W.Calendario;
  function $(id) { return D.getElementById(id); }

  var el = { layer: $('ndv'), box: D.querySelector('#ndv .ndv-in'), tail: $('ndvTail'), head: $('ndvHead'),
    fx: $('ndvFx'), body: D.querySelector('#ndv .ndv-body'), art: $('ndvArt'), mid: $('ndvMid') };
  // before: the view from before the card opened, in the flow it belongs to; tok: the view's token
  // after the card's own last move, so that a move by the reader since then is seen.
  // target: the view the card's last move goes to.
  var S = { node: null, opener: null, before: null, flow: null, tok: null, target: null };

  // The bar's Favorito and Nota are described by the card's heading, so that they name their node.
  function bar(meta) {
    if (typeof W.fxBar !== 'function') return;
    el.fx.innerHTML = W.fxBar(meta);
    Array.prototype.forEach.call(el.fx.querySelectorAll('.es-fav, .es-nota'), function (b) { b.setAttribute('aria-describedby', 'ndvTitle'); });
  }
  function images() { return typeof W.IMAGES === 'object' && W.IMAGES ? W.IMAGES : null; }
  function iconInner(k) { return FX.svg(k, 1.5).replace(/^<svg[^>]*>/, '').replace(/<\/svg>$/, ''); }

  // The picture frame's content: the illustration of the table, or the generated drawing.
  function art(n) {
    var p = core.picture(images(), n);
    if (!p) return core.art(n, iconInner(n.icon), Cal);
    return '<img src="' + esc(p.src) + '" alt="' + esc(p.t || n.t) + '" decoding="async" style="object-position:' +
      esc(p.pos || '50% 40%') + '"><figcaption><b>' + esc(p.t) + '</b><span>' + esc(p.by) +
      (p.lic && String(p.by || '').indexOf(p.lic) !== 0 ? ' · ' + esc(p.lic) : '') + (p.url ? ' · <a href="' + esc(p.url) +
      '" target="_blank" rel="noopener noreferrer">Wikimedia Commons</a>' : '') + '</span></figcaption>';
  }

  function sec(h, body) { return '<h3>' + esc(h) + '</h3>' + body; }

  // The run's computation for this node, when its flow has run.
  function runLine(n) {
    var run = FX.run, r = run && run.results[n.id];
    if (!r || n.type !== 'calc' || !r.chip) return '';
    var inp = core.inputs(n.id, FX.edges.map(function (e, i) { return { a: e.a, b: e.b, sub: e.sub, i: i }; }), run.results);
    var from = inp.main && run.results[inp.main.a];
    if (!from || typeof r.ano !== 'number' || !from.chip) return '';
    return '<div class="ndv-run">Na execução: ' + esc(from.chip) + ' + ' + esc(Cal.durText(n.years)) + ' anos = <b>' +
      esc(r.chip) + '</b></div>';
  }

  function info(n) {
    var h = '';
    if (n.type === 'symbol' && n.m) {
      h += '<p class="ndv-m">' + esc(n.m) + '</p>';
      if (n.key) h += sec('A Bíblia explica', '<p>' + esc(n.key) + '</p>');
    }
    if (n.type === 'calc' && n.years != null) {
      h += '<div class="ndv-calc"><div>+ ' + esc(Cal.durText(n.years)) + ' anos a partir do nó anterior</div>' +
        '<small>Regra: 1 dia profético = 1 ano (Nm 14:34; Ez 4:6)</small>' + runLine(n) + '</div>';
    }
    if (n.d) h += sec('Descrição', '<p>' + esc(n.d) + '</p>');
    if (n.calc) h += sec('Como se calcula', '<p>' + esc(n.calc) + '</p>');
    if (Array.isArray(n.marks) && n.marks.length) {
      h += sec('Marcos', '<ul class="ndv-marks">' + n.marks.map(function (m) {
        return '<li><b>' + esc(Cal.fmtY(m.y, false)) + '</b> — ' + esc(m.t) + '</li>';
      }).join('') + '</ul>');
    }
    if (n.type === 'empire' && n.sym) h += sec('Símbolos', '<p>' + esc(n.sym) + '</p>');
    h += links(n);
    var refs = Array.isArray(n.refs) ? n.refs : [];
    if (refs.length) {
      h += sec('Textos bíblicos', typeof W.textosBiblicos === 'function' ? W.textosBiblicos(refs)
        : '<p class="ndv-refs">' + refs.map(function (r) { return '<span class="ref">' + esc(r) + '</span>'; }).join(' ') + '</p>');
    }
    if (Array.isArray(n.cit) && n.cit.length) {
      h += sec('Espírito de Profecia', '<ul class="ndv-cit">' + n.cit.map(function (c) { return '<li>' + esc(c) + '</li>'; }).join('') + '</ul>');
    }
    var also = core.alsoIn(W.FLOWS, FX.flow.id, n.ref);
    if (also.length) {
      h += sec('Também aparece em', '<div class="ndv-also">' + also.map(function (a) {
        return '<button type="button" class="ndv-fl" data-flow="' + esc(a.flow) + '" data-node="' + esc(a.node) + '">' +
          esc(a.t) + ' ›</button>';
      }).join('') + '</div>');
    }
    return h;
  }

  // The node's connections in words (the drawn ones are not read out), each a way to its card.
  function links(n) {
    var byId = {};
    FX.nodes.forEach(function (x) { byId[x.id] = x; });
    function list(ids) {
      return ids.map(function (id) {
        return '<button type="button" class="ndv-ln" data-go="' + esc(id) + '">' + esc(byId[id].t) + '</button>';
      }).join(', ');
    }
    var ins = [], outs = [];
    FX.edges.forEach(function (e) {
      if (e.b === n.id && byId[e.a]) ins.push(e.a);
      if (e.a === n.id && byId[e.b]) outs.push(e.b);
    });
    if (!ins.length && !outs.length) return '';
    return sec('Conexões', '<ul class="ndv-links">' +
      (ins.length ? '<li><b>Recebe de</b> ' + list(ins) + '</li>' : '') +
      (outs.length ? '<li><b>Leva a</b> ' + list(outs) + '</li>' : '') + '</ul>');
  }

  function head(n) {
    var ord = FX.order(), i = ord.indexOf(n.id);
    var prev = i > 0 ? ord[i - 1] : null, next = i >= 0 && i < ord.length - 1 ? ord[i + 1] : null;
    function nav(dir, id, lbl, face) {
      return '<button type="button" class="ndv-nav" data-pnav="' + dir + '"' + (id ? ' data-go="' + esc(id) + '"' : ' disabled') +
        ' aria-label="' + lbl + '" title="' + lbl + '">' + face + '</button>';
    }
    return '<span class="ndv-ic" aria-hidden="true">' + FX.svg(n.icon, 1.8) + '</span>' +
      '<div class="ndv-tt"><h2 id="ndvTitle">' + esc(n.t) + '</h2><p>' +
      esc([core.TYPE_T[n.type], n.sub].filter(Boolean).join(' · ')) + '</p></div>' +
      nav('prev', prev, 'Nó anterior', '‹') + nav('next', next, 'Próximo nó', '›') +
      '<button type="button" class="ndv-x" aria-label="Fechar" title="Fechar">×</button>';
  }

  function meta(n) {
    var f = FX.flow;
    return { k: 'diagrama:' + f.id + '/' + n.id, g: 'A História da Redenção', t: n.t, s: f.t,
      href: 'diagrama.html#/' + f.id + '/' + encodeURIComponent(n.id) };
  }

  /* ---- placing ---- */
  // The balloon's size is measured when it opens, when the window changes and when its own box
  // changes (a ResizeObserver), never while it follows a moving view, so that following costs
  // no layout of its content on each frame.
  var size = { w: 0, h: 0 };
  function measure() { size = { w: el.box.offsetWidth, h: el.box.offsetHeight }; }
  if (typeof ResizeObserver === 'function') new ResizeObserver(function () { if (!el.layer.hidden) measure(); }).observe(el.box);
  var last = {};
  function put(k, v) { if (last[k] !== v) { last[k] = v; el.box.style[k] = v; } }

  function place(n, move) {
    if (!n || el.layer.hidden) return;
    var cvEl = $('canvas'), r = cvEl.getBoundingClientRect(), v = FX.view.view;
    var vw = W.innerWidth, vh = W.innerHeight;
    var at = { x: r.left + v.x + n.cx * v.k, y: r.top + v.y + n.cy * v.k };
    var cv = { left: r.left, top: r.top, width: r.width, height: r.height };
    var o = { cv: cv, vw: vw, vh: vh, bw: size.w, bh: size.h, at: at, k: v.k, symbol: n.type === 'symbol', move: move };
    if (move) {
      // The height limit comes first, since the top depends on the balloon's height.
      measure();
      o.bw = size.w; o.bh = size.h;
      put('maxHeight', core.cardPlace(o).maxH + 'px');
      measure();
      o.bw = size.w; o.bh = size.h;
    }
    var p = core.cardPlace(o);
    put('left', p.left + 'px');
    put('top', p.top + 'px');
    put('maxHeight', p.maxH + 'px');
    put('transformOrigin', p.tail === 'left' ? '0 ' + p.at + 'px' : p.at + 'px 0');
    if (last.up !== (p.tail === 'up')) { last.up = p.tail === 'up'; el.box.classList.toggle('up', last.up); }
    var ts = el.tail.style, tt = p.tail === 'left' ? p.at + 'px' : '', tl = p.tail === 'up' ? p.at + 'px' : '';
    if (ts.top !== tt) ts.top = tt;
    if (ts.left !== tl) ts.left = tl;
    if (move) {
      FX.view.center(n.cx, n.cy, p.tx - r.left, p.ty - r.top, p.k, 380);
      S.tok = FX.view.token;
      S.target = { x: p.tx - r.left - n.cx * p.k, y: p.ty - r.top - n.cy * p.k, k: p.k };
    }
  }

  function follow(n) { if (S.node && n && n.id === S.node.id) place(n, false); }

  /* ---- opening and closing ---- */
  function open(n) {
    if (el.layer.hidden) S.opener = D.activeElement;
    if (el.layer.hidden || S.flow !== FX.flow) { S.before = FX.view.view; S.flow = FX.flow; }
    S.node = n;
    bar(meta(n));
    el.box.style.setProperty('--c', n.color);
    el.head.innerHTML = head(n);
    var a = art(n);
    el.art.innerHTML = a;
    el.art.classList.toggle('photo', a.indexOf('<img') === 0);
    el.mid.innerHTML = info(n);
    el.layer.hidden = false;
    el.box.classList.remove('pop');
    void el.box.offsetWidth; // restart the opening animation
    el.box.classList.add('pop');
    el.body.scrollTop = 0;
    place(n, true);
    if (!el.box.contains(D.activeElement)) el.box.focus({ preventScroll: true });
  }

  function close() {
    if (el.layer.hidden) return;
    var n = S.node;
    el.layer.hidden = true;
    S.node = null;
    bar();
    // Focus goes back to the node's face (or whatever had it before the card opened), unless it
    // is outside the card already, taken by what closed it.
    var face = n && FX.node(n.id) && FX.node(n.id).querySelector('.box');
    var back = face || S.opener;
    S.opener = null;
    // The reader's place comes back, unless the reader moved the view while the card showed
    // (decided before the focus moves, which may itself bring the face into view).
    var vs = FX.view, now = vs.view, t = S.target;
    var still = vs.token === S.tok && (vs.animating || (!!t && Math.abs(now.x - t.x) < 0.5 && Math.abs(now.y - t.y) < 0.5 &&
      Math.abs(now.k - t.k) < 1e-6));
    var v = S.before && S.flow === FX.flow && still ? S.before : null;
    S.before = null;
    S.flow = null;
    Kit.focusBack(back, el.box);
    if (v) FX.view.to(v);
  }

  el.layer.addEventListener('click', function (e) {
    if (!el.box.contains(e.target)) { FX.closeNDV(); return; }
    var b = e.target.closest('button');
    if (!b) return;
    if (b.classList.contains('ndv-x')) FX.closeNDV();
    else if (b.hasAttribute('data-go')) FX.openNDV(b.getAttribute('data-go'));
    else if (b.classList.contains('ndv-fl')) {
      var f = b.getAttribute('data-flow'), id = b.getAttribute('data-node');
      FX.closeNDV();
      FX.openFlow(f, { node: id });
    }
  });

  // Focus stays inside the open balloon.
  el.layer.addEventListener('keydown', function (e) {
    if (e.key !== 'Tab') return;
    var f = Array.prototype.filter.call(el.box.querySelectorAll('button:not([disabled]), a[href], [tabindex]:not([tabindex="-1"])'),
      function (x) { return x.offsetParent !== null; });
    if (!f.length) { e.preventDefault(); return; }
    var first = f[0], last = f[f.length - 1], a = D.activeElement;
    if (e.shiftKey && (a === first || a === el.box)) { e.preventDefault(); last.focus(); }
    else if (!e.shiftKey && a === last) { e.preventDefault(); first.focus(); }
  });

  var rt = 0;
  W.addEventListener('resize', function () {
    clearTimeout(rt);
    if (S.node) place(S.node, false);
    rt = setTimeout(function () { if (S.node) place(S.node, true); }, 60);
  });

  bar();
  FX.card = { open: open, close: close, follow: follow, place: place, art: art };
  // A card the engine opened before this script ran (an address naming a node).
  if (FX.ndv != null) {
    var n0 = FX.nodes.filter(function (x) { return x.id === FX.ndv; })[0];
    if (n0) open(n0);
  }
})();

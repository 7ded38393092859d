/* The Daniel-and-Revelation page: one canvas with the opening, the bridge between the chapters of
   both books, a panel per theme and the footer; a side panel for a link or a chapter, addressed
   as #l/<id>, #dn/<n> and #ap/<n>. Builds everything from DANAP and the "pro-" illustrations;
   the pure layout comes from ProGeom, the camera from the shared view Vista. Publishes nothing. */
(function () {
  'use strict';
  var W = window, D = document;
  var DANAP = W.DANAP, G = W.ProGeom;
  if (!Kit.need({ 'js/profecias-data.js': DANAP, 'js/profecias-geom.js': G })) return;

  function $(id) { return D.getElementById(id); }
  var esc = Kit.esc;
  function each(list, f) { Array.prototype.forEach.call(list, f); }

  /* ---------- icons ---------- */
  var IC = {
    search: '<circle cx="11" cy="11" r="7"/><path d="M16.2 16.2L21 21"/>',
    help: '<circle cx="12" cy="12" r="9"/><path d="M9.5 9.3a2.6 2.6 0 0 1 5 .9c0 1.8-2.5 2.3-2.5 4"/><path d="M12 17.3v.2"/>',
    plus: '<path d="M12 5v14M5 12h14"/>',
    minus: '<path d="M5 12h14"/>',
    fit: '<path d="M4 9V4h5M15 4h5v5M20 15v5h-5M9 20H4v-5"/>',
    home: '<path d="M3 11l9-7.5 9 7.5"/><path d="M5.5 9.5V20.5h4.5v-6h4v6h4.5V9.5"/>',
    link: '<path d="M10 14a4 4 0 0 0 5.7 0l3-3a4 4 0 0 0-5.7-5.7l-1 1"/><path d="M14 10a4 4 0 0 0-5.7 0l-3 3a4 4 0 0 0 5.7 5.7l1-1"/>',
    close: '<path d="M6 6l12 12M18 6L6 18"/>',
    book: '<path d="M2.5 5.5c2.6-1 6.3-1.2 9.5 1v13c-3.2-2.2-6.9-2-9.5-1z"/><path d="M21.5 5.5c-2.6-1-6.3-1.2-9.5 1v13c3.2-2.2 6.9-2 9.5-1z"/>',
    flow: '<rect x="2.5" y="3.5" width="7" height="5" rx="1.6"/><rect x="14.5" y="15.5" width="7" height="5" rx="1.6"/><path d="M6 8.5V18h8.5"/>',
    alert: '<path d="M12 3.5L2.5 20h19z"/><path d="M12 10v4.5M12 17.3v.2"/>',
  };
  // Drawn without the class "ic": these icons fill their boxes.
  function svg(name) { return Kit.svg(IC[name], 1.8, ''); }
  function paintIcons(root) { Kit.paintIcons(root, IC, 1.8, ''); }

  /* ---------- derived tables ---------- */
  var ORDER = G.order(DANAP);
  var TEMA = {}, LIG = {};
  DANAP.TEMAS.forEach(function (t) { TEMA[t.id] = t; });
  DANAP.LIG.forEach(function (l) { LIG[l.id] = l; });
  var BOOK = { dn: { n: 'Daniel', rows: DANAP.DN, other: 'o Apocalipse', code: 'DAN' },
    ap: { n: 'Apocalipse', rows: DANAP.AP, other: 'Daniel', code: 'REV' } };
  function cor(l) { var t = TEMA[l.tema]; return 'var(--k-' + (t ? t.c : 'biblia') + ')'; }
  function img(id) {
    var T = W.IMAGES;
    var r = T && typeof T === 'object' && Object.prototype.hasOwnProperty.call(T, 'pro-' + id) ? T['pro-' + id] : null;
    return r && typeof r === 'object' && r.src ? r : null;
  }
  var LEITOR = 'https://www.bible.com/pt/bible/1608/';

  /* ---------- state ---------- */
  var S = {
    tema: null,        // theme filter id, or null
    sel: null,         // {l: id} | {b, c} | null
    opener: null,      // element focused when the side panel opened from closed
    view: { x: 0, y: 0, k: 1 },
    far: false,        // the view is below FAR_K: small print is not painted
    PP: {}, BOX: { W: 0, H: 0 },
    small: null,
    lines: [],         // bridge line records, in the order of their groups
    hover: null,       // what the pointer or focus highlights on the bridge
    shape: ''          // the panels' sizes and the bridge rows' places at the last layout (shape)
  };
  var el = {
    cv: $('cv'), w: $('cvW'), nav: $('cvNav'), z: $('cvZ'), list: $('pList'), pf: $('pf'),
    dn: $('brDn'), ap: $('brAp'), svg: $('brSvg'), ponte: $('ponte'), pd: $('pd'), pdIn: $('pdIn')
  };
  if (!el.cv || !el.w) return;
  function panel(key) { return el.w.querySelector('.pn[data-pn="' + key + '"]'); }

  /* ---------- building ---------- */
  function linksOf(b, n) { return G.chapterLinks(ORDER, b, n); }

  function buildIntro() {
    var box = $('pStats');
    if (!box) return;
    var tiles = [
      [DANAP.DN.length, 'capítulos de Daniel'],
      [DANAP.AP.length, 'capítulos do Apocalipse'],
      [DANAP.LIG.length, 'ligações explicadas'],
      [DANAP.TEMAS.length, 'temas que atravessam os dois livros']
    ];
    box.innerHTML = tiles.map(function (t) { return '<div class="tile"><b>' + esc(t[0]) + '</b><span>' + esc(t[1]) + '</span></div>'; }).join('');
  }

  function chapterButton(b, row) {
    var n = row[0], k = linksOf(b, n).length;
    return '<button type="button" class="bc' + (k ? '' : ' none') + '" data-b="' + b + '" data-c="' + n + '" aria-label="' +
      esc(G.chapterLabel(BOOK[b].n, n, row[1], k)) + '"><span class="bc-n">' + n + '</span> ' +
      // The summary is drawn from data-s, so that the button's visible words stay inside its name.
      '<span class="bc-t"><b>' + esc(row[1]) + '</b><small data-s="' + esc(row[2]) + '"></small></span></button>';
  }
  function buildBridge() {
    el.dn.innerHTML = DANAP.DN.map(function (r) { return chapterButton('dn', r); }).join('');
    el.ap.innerHTML = DANAP.AP.map(function (r) { return chapterButton('ap', r); }).join('');
    var n = function (t) { return ORDER.filter(function (l) { return l.tema === t; }).length; };
    el.pf.innerHTML = '<button type="button" data-t="" aria-pressed="true" title="Todas as ligações">Todos <span class="n">' + ORDER.length + '</span></button>' +
      DANAP.TEMAS.map(function (t) {
        return '<button type="button" data-t="' + esc(t.id) + '" aria-pressed="false" title="' + esc(t.d) + '" style="--c:var(--k-' + esc(t.c) + ')">' +
          '<span class="dot" aria-hidden="true"></span>' + esc(t.t) + ' <span class="n">' + n(t.id) + '</span></button>';
      }).join('');
  }

  function card(l) {
    var im = img(l.id);
    var h = '<button type="button" class="cd' + (im ? ' im' : '') + '" data-l="' + esc(l.id) + '">';
    if (im) {
      h += '<img class="cd-th" src="' + esc(im.th || im.src) + '" alt="" loading="lazy" decoding="async" draggable="false"' +
        ' style="object-position:' + esc(im.pos || '50% 40%') + '">';
    }
    h += '<span class="cd-r">' + esc(l.dr + ' ⇄ ' + l.ar) + '</span><b class="cd-t">' + esc(l.t) + '</b>' +
      '<span class="cd-p">' + esc(G.teaser(l.junto)) + '</span>' +
      (l.estudo ? '<span class="cd-est">em estudo</span>' : '') +
      '<span class="cd-m" aria-hidden="true">Ver ligação ›</span></button>';
    return h;
  }
  function buildThemes() {
    el.list.innerHTML = DANAP.TEMAS.map(function (t, i) {
      var ls = DANAP.LIG.filter(function (l) { return l.tema === t.id; });
      return '<section class="pn pg" data-pn="t-' + esc(t.id) + '" data-t="' + esc(t.id) + '" style="--c:var(--k-' + esc(t.c) + ')" aria-labelledby="tt-' + esc(t.id) + '">' +
        '<span class="kick">Tema ' + (i + 1) + ' de ' + DANAP.TEMAS.length + '</span>' +
        '<h2 id="tt-' + esc(t.id) + '">' + esc(t.t) + '</h2><p class="lead">' + esc(t.d) + '</p>' +
        '<div class="cds">' + ls.map(card).join('') + '</div></section>';
    }).join('');
  }
  function buildNav() {
    el.nav.innerHTML = '<span class="nv-l" aria-hidden="true">Ir para</span>' +
      '<button type="button" data-guia>Como usar</button>' +
      '<button type="button" data-fly="intro">Início</button>' +
      '<button type="button" data-fly="ponte">Ponte</button>' +
      DANAP.TEMAS.map(function (t) {
        return '<button type="button" data-fly="t-' + esc(t.id) + '" title="' + esc(t.t) + '" style="--c:var(--k-' + esc(t.c) + ')">' +
          '<span class="dot" aria-hidden="true"></span>' + esc(t.s) + '</button>';
      }).join('');
  }
  function markNav(key) {
    each(el.nav.querySelectorAll('[data-fly]'), function (b) {
      var on = b.getAttribute('data-fly') === key;
      b.classList.toggle('cur', on);
      if (on) b.setAttribute('aria-current', 'true'); else b.removeAttribute('aria-current');
    });
  }

  /* ---------- bridge lines ---------- */
  // Offset of an element's top inside the bridge panel (a layout offset: the zoom does not enter).
  function topIn(node, anc) {
    var y = 0;
    while (node && node !== anc) { y += node.offsetTop; node = node.offsetParent; }
    return node === anc ? y : null;
  }
  function centres(list) {
    var out = {};
    each(list.querySelectorAll('.bc'), function (b) {
      var t = topIn(b, el.ponte);
      if (t !== null) out[b.getAttribute('data-c')] = t + b.offsetHeight / 2;
    });
    return out;
  }
  var lastBr = null; // the bridge's size at the last drawing of its lines ('WxH')
  var drawn = 0; // drawings of the lines, marked on the layer (data-drawn) so that a redraw shows
  function draw() {
    var w = el.svg.clientWidth, h = el.ponte.clientHeight;
    if (!w) return;
    el.svg.setAttribute('viewBox', '0 0 ' + w + ' ' + h);
    el.svg.setAttribute('width', w);
    el.svg.setAttribute('height', h);
    S.lines = G.lines(ORDER, centres(el.dn), centres(el.ap), w);
    el.svg.innerHTML = S.lines.map(function (g) {
      var l = LIG[g.l];
      return '<g class="lk" data-l="' + esc(g.l) + '" data-dn="' + g.d + '" data-ap="' + g.a + '" style="--c:' + cor(l) + '">' +
        '<path class="v" d="' + g.path + '"/><path class="h" d="' + g.path + '"><title>' +
        esc(l.t + ' — ' + l.dr + ' ⇄ ' + l.ar) + '</title></path></g>';
    }).join('');
    drawn++;
    el.svg.setAttribute('data-drawn', String(drawn));
    // The size drawn for: the bridge's size observer redraws only when it changes. A mark on the
    // performance timeline lets the frame that follows a drawing be measured.
    lastBr = el.ponte.clientWidth + 'x' + h;
    if (W.performance && typeof W.performance.mark === 'function') W.performance.mark('ponte-linhas');
    applyFilter();
  }

  /* ---------- filter and highlight ---------- */
  function offSet() {
    var off = {};
    if (S.tema) ORDER.forEach(function (l) { if (l.tema !== S.tema) off[l.id] = true; });
    return off;
  }
  function applyFilter() {
    var off = offSet();
    each(el.svg.querySelectorAll('.lk'), function (g) { g.classList.toggle('off', !!off[g.getAttribute('data-l')]); });
    each(el.ponte.querySelectorAll('.bc'), function (b) {
      var ls = linksOf(b.getAttribute('data-b'), Number(b.getAttribute('data-c')));
      var dim = !!S.tema && !ls.some(function (l) { return l.tema === S.tema; });
      b.classList.toggle('dim', dim);
    });
    each(el.list.querySelectorAll('.pg'), function (p) { p.classList.toggle('dim', !!S.tema && p.getAttribute('data-t') !== S.tema); });
    each(el.pf.querySelectorAll('button'), function (b) {
      b.setAttribute('aria-pressed', String((b.getAttribute('data-t') || null) === S.tema));
    });
    highlight(S.hover || S.sel);
  }
  function highlight(target) {
    var groups = el.svg.querySelectorAll('.lk');
    var h = G.lit(S.lines, target, offSet());
    el.ponte.classList.toggle('hl', !!target);
    var lit = {};
    h.lines.forEach(function (i) { lit[i] = true; });
    each(groups, function (g, i) { g.classList.toggle('lit', !!lit[i]); });
    each(el.ponte.querySelectorAll('.bc'), function (b) {
      var side = b.getAttribute('data-b') === 'dn' ? h.dn : h.ap;
      b.classList.toggle('lit', !!target && !!side[b.getAttribute('data-c')]);
    });
  }
  function setTema(t) {
    S.tema = t && TEMA[t] ? t : null;
    applyFilter();
  }

  /* ---------- layout ---------- */
  function isSmall() { return W.innerWidth < 720; }
  function layout() {
    S.small = isSmall();
    el.cv.classList.toggle('sm', S.small);
    var pns = el.w.querySelectorAll('.pn');
    each(pns, function (p) { p.style.left = '0px'; p.style.top = '0px'; });
    each(el.list.querySelectorAll('.pg'), function (p) { p.style.width = ''; p.classList.remove('wide'); });
    var keys = DANAP.TEMAS.map(function (t) { return 't-' + t.id; });
    var res = G.layout(keys, function (key, width, wide) {
      var p = panel(key);
      if (!p) return { w: 0, h: 0 };
      if (width != null) { p.style.width = width + 'px'; p.classList.toggle('wide', !!wide); }
      return { w: p.offsetWidth, h: p.offsetHeight };
    }, S.small);
    S.PP = res.PP;
    S.BOX = res.BOX;
    Object.keys(res.PP).forEach(function (k) {
      var p = panel(k), r = res.PP[k];
      if (!p) return;
      p.style.left = r.X + 'px';
      p.style.top = r.Y + 'px';
    });
    el.w.style.width = S.BOX.W + 'px';
    el.w.style.height = S.BOX.H + 'px';
    draw();
    S.shape = shape();
  }
  // The panels' sizes and the bridge rows' middles as they stand: when the fonts arrive and leave
  // them all as they were, the layout and the lines made before still hold, and the world is not
  // laid out, drawn and painted again.
  function shape() {
    return Array.prototype.map.call(el.w.querySelectorAll('.pn'), function (p) { return p.offsetWidth + 'x' + p.offsetHeight; }).join(' ') +
      JSON.stringify([centres(el.dn), centres(el.ap)]);
  }

  /* ---------- camera (the shared view module) ---------- */
  var V = null;
  var ANIM = 450;
  function size() { return { w: el.cv.clientWidth, h: el.cv.clientHeight }; }
  // Below this scale the panels' small print is under 5 px on screen: it is left unpainted (its
  // colour only: it stays in the page and for screen readers). Drawing it again at each step of a
  // zoom over the whole world was most of the frame.
  var FAR_K = 0.4;
  function farView(k) {
    var far = k < FAR_K;
    if (far === S.far) return;
    S.far = far;
    el.cv.classList.toggle('far', far);
  }
  // Written only when it changes: a pan must not touch the document outside the world's transform.
  function showZoom(k) {
    var t = Math.round(k * 100) + '%';
    if (el.z && el.z.textContent !== t) el.z.textContent = t;
  }
  // Animated moves are the view's own (the world carries `anim` while one runs).
  function camTo(t, anim) {
    if (!t || !V) return;
    V.to(t, anim === false ? 0 : ANIM);
  }
  function home(anim) {
    var s = size();
    camTo(G.home(s.w, s.h, S.PP, S.small), anim);
    markNav('intro');
  }
  // The view the page opens with (also after the fonts arrive and across the 720 px boundary).
  function firstView() {
    var s = size();
    // Beside an open panel the canvas narrows with a transition: aim at the width it narrows to.
    if (!el.pd.hidden && W.innerWidth > 900) s.w = Math.min(s.w, el.cv.parentElement.clientWidth - el.pd.offsetWidth);
    camTo(G.firstView(s.w, s.h, S.PP, S.small), false);
    markNav('intro');
  }
  function fly(key, anim) {
    if (key === 'intro') return home(anim);
    var P = S.PP[key];
    if (!P) return;
    var s = size();
    camTo(G.flight(s.w, s.h, P, S.small), anim);
    markNav(key);
  }
  // Fly to a panel and, when an element of it would fall below the canvas (a phone), move up
  // just enough to show it at 45 % of the height.
  function flyShowing(key, node) {
    var P = S.PP[key];
    if (!P || !node) return fly(key);
    var s = size(), t = G.flight(s.w, s.h, P, S.small);
    var wy = P.Y + topIn(node, panel(key)) + node.offsetHeight / 2;
    if (t.y + wy * t.k > s.h - 140) t.y = s.h * 0.45 - wy * t.k;
    camTo(t, true);
    markNav(key);
  }
  function fit() { if (V) V.fit(); }
  // "Ir para" and the opening's links: the flight, then the panel's heading takes the focus
  // (which the view does not follow: it is already on its way there).
  function flyAndFocus(key) {
    fly(key);
    var p = panel(key), h = p && p.querySelector('h1, h2');
    if (!h || !V) return;
    if (!h.hasAttribute('tabindex')) h.setAttribute('tabindex', '-1');
    V.focusQuiet(h);
  }
  function zoomBy(f) { if (V) V.zoomBy(f); }
  function startView() {
    if (!W.Vista || typeof W.Vista.create !== 'function') return;
    V = W.Vista.create({
      el: el.cv, world: el.w, kMin: 0.08, kMax: 2, clamp: 120, fitFactor: 0.95, animMs: ANIM, animClass: 'anim',
      extent: function () { return { a: 0, b: 0, c: S.BOX.W, d: S.BOX.H }; },
      wheel: { line: 16, ctrl: 0.0025, zoom: null },
      tap: 5.001,            // a press becomes a drag once it has travelled more than 5 px
      swallowClick: true, pinchPan: true, grabClass: 'dragging', arrows: 80,
      ignore: function (e) { return !!(e.target && e.target.closest && e.target.closest('.cv-ui, .cv-nav')); },
      // Keyboard focus brings what it lands on into the free part of the canvas, legible.
      follow: {
        kMin: G.LEGIBLE,
        room: function () {
          var s = size(), nav = el.nav.getBoundingClientRect(), cvr = el.cv.getBoundingClientRect();
          if (S.small) return { left: 12, top: 12, right: s.w - 56, bottom: Math.min(s.h, nav.top - cvr.top) - 12 };
          return { left: 24, top: nav.bottom - cvr.top + 12, right: s.w - 60, bottom: s.h - 24 };
        },
        go: function (v) { camTo(v, true); }
      },
      onChange: function (v) {
        S.view = v;
        showZoom(v.k);
        farView(v.k);
      }
    });
  }

  /* ---------- address ---------- */
  function writeHash(h) {
    try {
      W.history.replaceState(W.history.state, '', h || (W.location.pathname + W.location.search));
    } catch (e) { /* refused: the panel still opens */ }
  }

  /* ---------- side panel ---------- */
  function meta(sel) {
    if (sel.l) {
      var l = LIG[sel.l];
      return { k: 'profecias:l/' + l.id, g: 'Daniel e Apocalipse', t: l.t, s: l.dr + ' ⇄ ' + l.ar, href: 'profecias.html#l/' + l.id };
    }
    var row = BOOK[sel.b].rows[sel.c - 1];
    return { k: 'profecias:' + sel.b + '/' + sel.c, g: 'Daniel e Apocalipse', t: BOOK[sel.b].n + ' ' + sel.c, s: row[1],
      href: 'profecias.html#' + sel.b + '/' + sel.c };
  }
  function bar(sel) { return typeof W.fxBar === 'function' ? W.fxBar(meta(sel)) : ''; }
  function head(avatar, title, sub) {
    return '<div class="pd-h"><span class="pd-av" aria-hidden="true">' + avatar + '</span>' +
      '<div class="pd-ti"><h2 id="pdName">' + esc(title) + '</h2><p>' + esc(sub) + '</p></div>' +
      '<button type="button" class="ib pd-x" data-close aria-label="Fechar" title="Fechar">' + svg('close') + '</button></div>';
  }
  function navCell(l, dir) {
    if (!l) return '<span class="pd-nv-e"></span>';
    return '<button type="button" class="pd-nv-b ' + dir + '" data-l="' + esc(l.id) + '" data-pnav="' + dir + '" style="--c:' + cor(l) + '">' +
      '<small>' + (dir === 'prev' ? '<span aria-hidden="true">‹ </span>Anterior' : 'Próxima<span aria-hidden="true"> ›</span>') +
      '</small><b>' + esc(l.t) + '</b></button>';
  }
  function linkBody(l) {
    var im = img(l.id), h = '';
    if (im) {
      h += '<figure class="pd-fig"><img src="' + esc(im.src) + '" alt="' + esc(im.t || '') + '" decoding="async">' +
        '<figcaption><b>' + esc(im.t || '') + '</b> ' + esc([im.by, String(im.by || '').indexOf(im.lic) === 0 ? '' : im.lic].filter(Boolean).join(' · ')) + '</figcaption></figure>';
    }
    if (l.estudo) {
      h += '<p class="pd-est">' + svg('alert') + '<span>Ponto em estudo: a ligação é aceita, mas os detalhes ainda são discutidos entre os intérpretes.</span></p>';
    }
    h += '<div class="pd-two">' +
      '<section class="pd-box"><h3>Em Daniel</h3><button type="button" class="pd-ref" data-b="dn" data-c="' + l.dn[0] + '" title="Abrir Daniel ' + l.dn[0] + '">' + esc(l.dr) + '</button><p>' + esc(l.dt) + '</p></section>' +
      '<section class="pd-box"><h3>No Apocalipse</h3><button type="button" class="pd-ref" data-b="ap" data-c="' + l.ap[0] + '" title="Abrir Apocalipse ' + l.ap[0] + '">' + esc(l.ar) + '</button><p>' + esc(l.at) + '</p></section>' +
      '</div>' +
      '<section class="pd-junto"><h3>Como se completam</h3><p>' + esc(l.junto) + '</p></section>' +
      (typeof W.textosBiblicos === 'function' ? '<h3 class="pd-hh">Textos bíblicos</h3>' + W.textosBiblicos(l.refs) : '');
    if (l.cit && l.cit.length) {
      h += '<h3 class="pd-hh">Espírito de Profecia</h3><ul class="pd-cit">' + l.cit.map(function (c) { return '<li>' + esc(c) + '</li>'; }).join('') + '</ul>';
    }
    if (l.go) h += '<a class="pd-go" href="diagrama.html#/' + esc(l.go) + '">' + svg('flow') + 'Ver no diagrama</a>';
    var i = ORDER.indexOf(l);
    h += '<nav class="pd-nv" aria-label="Outras ligações"><h3 class="pd-hh">Outras ligações</h3><div class="pd-nv-g">' +
      navCell(ORDER[i - 1], 'prev') + navCell(ORDER[i + 1], 'next') + '</div></nav>';
    return h;
  }
  function chapBody(b, n) {
    var row = BOOK[b].rows[n - 1], ls = linksOf(b, n), other = BOOK[b].other;
    var h = '<p class="pd-sum">' + esc(row[2]) + '</p>' +
      '<h3 class="pd-hh">' + (ls.length ? 'Ligações com ' + esc(other) + ' (' + ls.length + ')' : 'Ligações') + '</h3>';
    if (ls.length) {
      h += '<div class="pd-ls">' + ls.map(function (l) {
        return '<button type="button" class="pd-l" data-l="' + esc(l.id) + '" style="--c:' + cor(l) + '"><b>' + esc(l.t) + '</b>' +
          '<small>' + esc(l.dr + ' ⇄ ' + l.ar + ' · ' + TEMA[l.tema].t) + '</small></button>';
      }).join('') + '</div>';
    } else {
      h += '<p class="pd-none">Este capítulo não tem ligação direta com ' + esc(other) + ' nesta lista.</p>';
    }
    // The built-in reader first (the verse blocks' own button, answered by textos.js), then the outside one.
    h += '<div class="pd-read"><button type="button" class="ghost vr-ler pd-ler" data-ler="' + esc(BOOK[b].code + '.' + n) + '"' +
      ' aria-label="' + esc('Ler o capítulo: ' + BOOK[b].n + ' ' + n) + '" title="' + esc('Ler ' + BOOK[b].n + ' ' + n + ' aqui, na Almeida 1911') + '">' +
      svg('book') + 'Ler o capítulo</button>' +
      '<a class="pd-out" href="' + esc(LEITOR + BOOK[b].code + '.' + n + '.ARA') + '" target="_blank" rel="noopener noreferrer">Ler ' +
      esc(BOOK[b].n + ' ' + n) + ' na Almeida Revista e Atualizada ↗</a></div>';
    return h;
  }
  function show(html, accent, fromUser) {
    var wasOpen = !el.pd.hidden;
    if (!wasOpen) S.opener = D.activeElement;
    el.pdIn.innerHTML = html;
    // The reading toolbar's buttons ("Favorito", "Nota", ...) are described by the panel's title.
    each(el.pdIn.querySelectorAll('.fx-bar button'), function (x) { x.setAttribute('aria-describedby', 'pdName'); });
    el.pd.style.setProperty('--c', accent);
    el.pd.hidden = false;
    D.body.classList.add('pd-on');
    el.pdIn.scrollTop = 0;
    if (fromUser) { try { el.pdIn.focus({ preventScroll: true }); } catch (e) { el.pdIn.focus(); } }
  }
  function markCards(id) {
    each(el.list.querySelectorAll('.cd'), function (c) { c.classList.toggle('sel', !!id && c.getAttribute('data-l') === id); });
  }
  function openLink(id, opts) {
    var l = LIG[id];
    if (!l || !Object.prototype.hasOwnProperty.call(LIG, id)) return;
    opts = opts || {};
    S.sel = { l: id };
    var t = TEMA[l.tema];
    show('<div class="pd-top">' + head(svg('link'), l.t, t ? t.t : '') + bar(S.sel) + '</div><div class="pd-b fx-z">' + linkBody(l) + '</div>',
      cor(l), !opts.fromHash && !opts.quiet);
    S.hover = null;
    highlight(S.sel);
    markCards(id);
    if (!opts.fromHash && !opts.noHash) writeHash('#l/' + id);
  }
  function openChap(b, n, opts) {
    if (!BOOK[b] || !(n >= 1 && n <= BOOK[b].rows.length)) return;
    opts = opts || {};
    S.sel = { b: b, c: n };
    var row = BOOK[b].rows[n - 1];
    show('<div class="pd-top">' + head(esc(n), BOOK[b].n + ' ' + n, row[1]) + bar(S.sel) + '</div><div class="pd-b fx-z">' + chapBody(b, n) + '</div>',
      'var(--acc)', !opts.fromHash);
    S.hover = null;
    highlight(S.sel);
    markCards(null);
    if (!opts.fromHash) writeHash('#' + b + '/' + n);
  }
  function closePanel() {
    if (el.pd.hidden) return;
    el.pd.hidden = true;
    D.body.classList.remove('pd-on');
    S.sel = null;
    S.hover = null;
    highlight(null);
    markCards(null);
    writeHash('');
    var o = S.opener;
    S.opener = null;
    if (o && o.focus && D.contains(o) && o !== D.body) { try { o.focus({ preventScroll: true }); } catch (e) { /* gone */ } }
  }

  function readHash() {
    var a = G.parseAddress(W.location.hash, DANAP);
    if (!a || a.guia) return;
    if (a.l) openLink(a.l, { fromHash: true });
    else openChap(a.b, a.c, { fromHash: true });
  }

  /* ---------- events ---------- */
  D.addEventListener('click', function (e) {
    var t = e.target;
    if (!t || !t.closest) return;
    var b;
    if ((b = t.closest('[data-fly]'))) { flyAndFocus(b.getAttribute('data-fly')); if (V) V.markUsed(); return; }
    if ((b = t.closest('.cv-ui [data-z]'))) {
      var z = b.getAttribute('data-z');
      if (V) V.markUsed();
      if (z === 'in') zoomBy(1.3); else if (z === 'out') zoomBy(1 / 1.3); else if (z === 'fit') fit(); else if (z === 'top') home(true);
      return;
    }
    if ((b = t.closest('#pf [data-t]'))) { setTema(b.getAttribute('data-t')); return; }
    if (el.pd.contains(t)) {
      if (t.closest('[data-close]')) { closePanel(); return; }
      if ((b = t.closest('.pd-ref'))) { openChap(b.getAttribute('data-b'), Number(b.getAttribute('data-c'))); return; }
    }
    if ((b = t.closest('[data-l]')) && (el.pd.contains(b) || el.w.contains(b))) { openLink(b.getAttribute('data-l')); return; }
    if ((b = t.closest('.bc'))) { openChap(b.getAttribute('data-b'), Number(b.getAttribute('data-c'))); }
  });

  // Bridge highlight: the chapter or line under the pointer (not touch) or with the focus.
  function targetOf(node) {
    var b = node && node.closest && node.closest('.bc');
    if (b) return { b: b.getAttribute('data-b'), c: Number(b.getAttribute('data-c')) };
    var g = node && node.closest && node.closest('.lk');
    if (g && !g.classList.contains('off')) return { l: g.getAttribute('data-l') };
    return null;
  }
  el.ponte.addEventListener('pointerover', function (e) {
    if (e.pointerType === 'touch') return;
    var t = targetOf(e.target);
    if (!t) return;
    S.hover = t;
    highlight(t);
  });
  el.ponte.addEventListener('pointerleave', function () { S.hover = null; highlight(S.sel); });
  el.ponte.addEventListener('focusin', function (e) {
    var t = targetOf(e.target);
    if (t && t.b) { S.hover = t; highlight(t); }
  });
  el.ponte.addEventListener('focusout', function () { S.hover = null; highlight(S.sel); });

  // Escape closes the side panel, unless it belongs to a modal dialog over the page (the note dialog).
  function modalOpen() { try { return !!D.querySelector('dialog:modal'); } catch (e) { return !!D.querySelector('dialog[open]'); } }
  D.addEventListener('keydown', function (e) {
    if (e.key === 'Escape' && !el.pd.hidden && !e.defaultPrevented && !modalOpen()) { e.preventDefault(); closePanel(); }
  });
  W.addEventListener('hashchange', readHash);

  // Resizes: handled 60 ms after the last change; crossing 720 px lays out again and goes home.
  var rsT = 0;
  function onResize() {
    clearTimeout(rsT);
    rsT = setTimeout(function () {
      if (isSmall() !== S.small) { layout(); firstView(); } else if (V) V.apply();
    }, 60);
  }
  if (typeof ResizeObserver === 'function') {
    new ResizeObserver(onResize).observe(el.cv);
    new ResizeObserver(function () {
      var s = el.ponte.clientWidth + 'x' + el.ponte.clientHeight;
      if (s !== lastBr) { lastBr = s; draw(); }
    }).observe(el.ponte);
  } else {
    W.addEventListener('resize', function () { onResize(); draw(); });
  }

  /* ---------- tour ---------- */
  function wait(ms) { return new Promise(function (r) { setTimeout(r, ms); }); }
  function bc(b, n) { return el.ponte.querySelector('.bc[data-b="' + b + '"][data-c="' + n + '"]'); }
  var TOUR = [
    { title: 'Bem-vindo ao tour', el: null,
      text: 'Em um minuto você conhece a página: a <b>ponte</b> entre os dois livros, o painel de cada ligação e os temas. Use as setas do teclado ou os botões abaixo.',
      before: function () { closePanel(); home(true); return wait(400); } },
    { title: 'A abertura', el: function () { return panel('intro'); },
      text: 'O começo da página: a ideia dos <b>dois livros</b> que se completam, os números e atalhos para a ponte e os temas.',
      before: function () { home(true); return wait(450); } },
    { title: 'A ponte', el: function () { return el.ponte; },
      text: 'Daniel à esquerda, Apocalipse à direita. Cada <b>linha</b> liga capítulos que falam da mesma coisa; a cor é o tema.',
      before: function () { fly('ponte'); return wait(550); } },
    // The bubble stands under Daniel 2, in Daniel's column, clear of the lines and chapters it lights.
    { title: 'Um capítulo', el: function () { return bc('dn', 2); },
      text: 'Passe o mouse ou toque num capítulo para <b>acender as suas ligações</b>. Daniel 2 liga-se aos capítulos 1, 4, 11, 17 e 19 do Apocalipse.',
      before: function () { flyShowing('ponte', bc('dn', 2)); return wait(500).then(function () { S.hover = { b: 'dn', c: 2 }; highlight(S.hover); }); },
      after: function () { S.hover = null; highlight(S.sel); } },
    { title: 'Filtrar por tema', el: function () { return el.pf; },
      text: 'Escolha um tema para deixar na ponte <b>só as ligações dele</b>; “Todos” volta a mostrar tudo.' },
    { title: 'O painel da ligação', el: function () { return el.pdIn; }, pad: 0,
      text: 'Cada ligação abre este painel: <b>o que Daniel diz</b>, o que o Apocalipse diz, <b>como se completam</b>, os textos bíblicos e o Espírito de Profecia. As setas ‹ › passam à ligação anterior ou à próxima.',
      before: function () { openLink('tempo-tempos', { noHash: true, quiet: true }); return wait(450); },
      after: function () { closePanel(); } },
    { title: 'Tema por tema', el: function () { return panel('t-tempo'); },
      text: 'Abaixo da ponte, as ligações estão agrupadas por tema, <b>um cartão por ligação</b>. Clique num cartão para abrir a ligação.',
      before: function () { closePanel(); fly('t-tempo'); return wait(550); } },
    { title: 'Ir para', el: function () { return el.nav; },
      text: 'Atalhos para a abertura, a ponte e <b>cada tema</b>, com a cor de cada um.' },
    { title: 'Controles', el: function () { return el.cv.querySelector('.cv-ui'); },
      text: 'Aproximar, afastar, <b>ver tudo</b> e voltar ao início. Também funcionam as teclas + − e 0.',
      before: function () { home(true); return wait(300); } },
    { title: 'Busca', el: function () { return $('q'); },
      text: 'Procure uma ligação, um capítulo ou um tema, como <b>Dn 7</b> ou <b>1260</b>. Atalho: <b>Ctrl + K</b>.' },
    { title: 'Pronto!', el: function () { return D.querySelector('#site .s-guia'); },
      text: 'O botão <b>Como usar</b> traz de volta o guia com os temas e os comandos. Bons estudos!' }
  ];

  /* ---------- presentation (js/apresentacao.js) ---------- */
  // Link by link, in the order of the themes, with the verses of both books.
  function presentationSteps() {
    var itens = ORDER.map(function (l) {
      var t = TEMA[l.tema];
      var refs = l.refs || [];
      var first = function (b) { return refs.filter(function (r) { return r.indexOf(b + ' ') === 0; })[0]; };
      return { address: 'l/' + l.id, t: l.t, date: l.dr + ' ⇄ ' + l.ar, sub: t ? t.t : '', refs: [first('Dn'), first('Ap')], color: cor(l) };
    });
    var at = S.sel && S.sel.l ? ORDER.indexOf(LIG[S.sel.l]) : -1;
    return { title: 'Daniel e Apocalipse', items: itens, current: at };
  }

  /* ---------- start-up ---------- */
  buildIntro();
  buildBridge();
  buildThemes();
  buildNav();
  paintIcons(D);
  startView();
  layout();
  // A panel named by the address opens first, so that the first view is made for the canvas
  // that is left beside it.
  readHash();
  firstView();
  if (D.fonts && D.fonts.ready && typeof D.fonts.ready.then === 'function') {
    D.fonts.ready.then(function () {
      if (shape() === S.shape) return;
      layout();
      if (!V || !V.used) firstView();
    }, function () { /* no fonts */ });
  }
  if (W.Apresentacao) {
    W.Apresentacao.register({
      steps: presentationSteps,
      allowed: function () { return !D.body.classList.contains('touring') && !D.body.classList.contains('guia-on') && !modalOpen(); },
    });
  }
  // Without the guide its buttons go too; the rest of the page is unchanged.
  if (!(W.Guia && typeof W.Guia.mount === 'function')) each(D.querySelectorAll('[data-guia]'), function (b) { b.hidden = true; });
  if (W.Guia && typeof W.Guia.mount === 'function') {
    W.Guia.mount('profecias', {
      tour: TOUR,
      themes: DANAP.TEMAS,
      go: function (go) {
        if (go === 'intro') home(true);
        else if (go && go !== 'app') fly(go);
        try { el.cv.focus({ preventScroll: true }); } catch (e) { el.cv.focus(); }
      }
    });
  }
})();

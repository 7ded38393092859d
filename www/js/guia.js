/* The "Início e como usar" guide of the genealogy and prophecy pages: a full-window overlay with an
   animated example, three steps, a legend, the commands and cards that jump to a place of the
   page, shown on a first visit and on #como-usar; and the guided tour, a spotlight with a bubble
   that walks through the page's own steps. The words are the page's data (GEN.GUIA, DANAP.GUIA).
   Publishes Guia { montar(page, options), tour(steps) }. */
(function () {
  'use strict';
  var W = window, D = document;

  var esc = Kit.esc;
  function each(list, f) { Array.prototype.forEach.call(list, f); }
  function wait(ms) { return new Promise(function (r) { setTimeout(r, ms); }); }
  function focusQuiet(el) {
    if (!el || !el.focus) return;
    try { el.focus({ preventScroll: true }); } catch (e) { el.focus(); }
  }

  /* ---------- icons ---------- */
  var IC = {
    compass: '<circle cx="12" cy="12" r="9"/><path d="M15.8 8.2l-2.2 5.4-5.4 2.2 2.2-5.4z"/>',
    arrow: '<path d="M5 12h14M13 6l6 6-6 6"/>',
    play: '<path d="M7 4.5v15l12-7.5z" fill="currentColor"/>',
    person: '<circle cx="12" cy="7.5" r="3.8"/><path d="M4.5 20.5c.6-4 3.6-6.5 7.5-6.5s6.9 2.5 7.5 6.5"/>',
    crown: '<path d="M3 7.5l4.5 4L12 4.5l4.5 7 4.5-4-2 10.5H5z"/><path d="M5 21h14"/>',
    seed: '<path d="M12 21v-8.5"/><path d="M12 12.5c0-4.4 2.9-7.5 8-7.5 0 4.4-3 7.5-8 7.5z"/><path d="M12 15c0-3.6-2.4-6-7-6 0 3.6 2.4 6 7 6z"/>',
    star: '<path d="M12 2.8l2.8 5.8 6.4.9-4.6 4.5 1.1 6.3L12 17.3l-5.7 3 1.1-6.3-4.6-4.5 6.4-.9z"/>',
    heart: '<path d="M12 20s-7.5-4.6-7.5-10.2A4.3 4.3 0 0 1 12 7.3a4.3 4.3 0 0 1 7.5 2.5C19.5 15.4 12 20 12 20z"/>',
    branch: '<circle cx="6" cy="5" r="2.2"/><circle cx="6" cy="19" r="2.2"/><circle cx="18" cy="9" r="2.2"/><path d="M6 7.2v9.6M18 11.2c0 4-6 3-11 6"/>',
    tree: '<circle cx="12" cy="5" r="2.5"/><circle cx="6" cy="19" r="2.5"/><circle cx="18" cy="19" r="2.5"/><path d="M12 7.5V12M6 16.5V12h12v4.5"/>',
    globe: '<circle cx="12" cy="12" r="9"/><ellipse cx="12" cy="12" rx="4" ry="9"/><path d="M3 12h18"/>',
    bars: '<path d="M4 6h11M4 12h16M4 18h8"/>',
    columns: '<rect x="3.5" y="4" width="7" height="16" rx="1.5"/><rect x="13.5" y="4" width="7" height="16" rx="1.5"/>',
    book: '<path d="M2.5 5.5c2.6-1 6.3-1.2 9.5 1v13c-3.2-2.2-6.9-2-9.5-1z"/><path d="M21.5 5.5c-2.6-1-6.3-1.2-9.5 1v13c3.2-2.2 6.9-2 9.5-1z"/>',
    scroll: '<path d="M8 3.5h10.5a2.5 2.5 0 0 1 0 5H16"/><path d="M8 3.5A2.5 2.5 0 0 0 5.5 6v12.5"/><path d="M16 6v12.5a2.5 2.5 0 0 1-2.5 2.5h-10A2.5 2.5 0 0 1 1 18.5h12.5"/><path d="M9 9.5h4M9 13h4"/>',
    link: '<path d="M10 14a4 4 0 0 0 5.7 0l3-3a4 4 0 0 0-5.7-5.7l-1 1"/><path d="M14 10a4 4 0 0 0-5.7 0l-3 3a4 4 0 0 0 5.7 5.7l1-1"/>',
    warning: '<path d="M12 3.5L2.5 20h19z"/><path d="M12 10v4.5M12 17.3v.2"/>',
    beast: '<path d="M4 15c0-4 3.5-7 8-7 3 0 5 1 6.5 3l2.5-1-1 3.5c.3 1 .5 2 .5 3"/><path d="M7 15v4M11 15.5V19M15 15.5V19M19 15v3"/><path d="M9 8L7.5 4.5M14 8l1.5-3.5"/>',
    help: '<circle cx="12" cy="12" r="9"/><path d="M9.5 9.3a2.6 2.6 0 0 1 5 .9c0 1.8-2.5 2.3-2.5 4"/><path d="M12 17.3v.2"/>'
  };
  function svg(name) { return Kit.svg(IC[name]); }

  /* ---------- the commands both pages share, before and after the page's own ---------- */
  var K = function (k) { return '<kbd>' + esc(k) + '</kbd>'; };
  var SHARED_CMDS = [
    ['Mover a tela', 'Arrastar o fundo · setas do teclado', 'Arrastar com um dedo'],
    ['Rolar', 'Roda do mouse · ' + K('Shift') + ' + roda para os lados', 'Arrastar'],
    ['Zoom', K('Ctrl') + ' + roda · ' + K('+') + ' ' + K('−'), 'Pinça ou botões + −'],
    ['Ver tudo', K('0') + ' ou botão ⤢', 'Botão ⤢'],
    ['Apresentar passo a passo', K('P') + ' ou botão Apresentar · ' + K('Esc') + ' sai', 'Botão Apresentar']
  ];
  var CLOSE_CMD = ['Fechar o painel', K('Esc'), '×'];
  function plain(s) { return esc(s); }

  // Each page's own texts live in its data script (GEN.GUIA, DANAP.GUIA).
  function pageTexts(page) {
    /* global GEN */
    var data = page === 'genealogia' ? (typeof GEN !== 'undefined' ? GEN : W.GEN) : page === 'profecias' ? W.DANAP : null;
    return (data && data.GUIA) || null;
  }

  /* ---------- overlay markup ---------- */
  function mini(n, cls) {
    return '<div class="mn' + (n.start || n.shape === 'start' ? ' start' : '') + (n.shape === 'round' ? ' round' : '') +
      (n.fim ? ' fim' : '') + (cls ? ' ' + cls : '') + '" style="--c:var(--k-' + esc(n.c) + ')">' +
      '<span class="mn-b">' + svg(n.i) + (n.fim ? '<span class="mn-ok" aria-hidden="true">✓</span>' : '') + '</span>' +
      (n.n ? '<b>' + esc(n.n) + '</b>' : '') + (n.s ? '<small>' + esc(n.s) + '</small>' : '') + '</div>';
  }
  function demoRow(row) {
    return '<div class="demo-row">' + row.map(function (x) {
      if (x.chip == null) return mini(x);
      return '<div class="ml"><span class="ml-l"></span><span class="chip">' + esc(x.chip) +
        (x.suf ? '<small class="suf">' + esc(x.suf) + '</small>' : '') + '</span></div>';
    }).join('') + '</div>';
  }
  function build(page, C, temas) {
    var legend = C.legend || temas.map(function (t) {
      return { i: 'link', c: t.c, t: t.t, d: t.d };
    }).concat(C.legendExtra || []);
    var cards = C.cards || temas.map(function (t) { return { go: 't-' + t.id, i: 'link', t: t.t, d: t.d, v: 'Ver', c: t.c }; });
    return '<div class="h-top"><div class="h-ti"><b>' + esc(C.title) + '</b><small>Início e como usar</small></div><span class="sp"></span>' +
        '<button type="button" class="ghost" data-go="tour" aria-label="Tour guiado">' + svg('compass') + '<span class="t">Tour guiado</span></button>' +
        '<button type="button" class="run" data-go="app">' + esc(C.open) + svg('arrow') + '</button></div>' +
      '<section class="hero"><div class="hero-t"><p class="eyebrow">' + esc(C.eyebrow) + '</p>' +
        '<h1 id="guiaTi">' + esc(C.h1[0]) + '<span>' + esc(C.h1[1]) + '</span></h1><p>' + C.p + '</p>' +
        '<div class="hero-b"><button type="button" class="run lg-btn" data-go="' + esc(C.first[2]) + '">' + svg(C.first[0]) + esc(C.first[1]) + '</button>' +
        '<button type="button" class="ghost lg-btn" data-go="tour">' + svg('compass') + 'Tour guiado · 1 min</button></div></div>' +
        '<div class="demo gd" role="group" aria-label="' + esc(C.demoLabel) + '">' +
          '<button type="button" class="demo-run ghost">' + svg('play') + esc(C.demoBtn) + '</button>' + demoRow(C.row) + '</div></section>' +
      '<section class="sec"><h2>Como usar, em 3 passos</h2><ol class="steps">' + C.steps.map(function (s, i) {
        return '<li><span class="n" aria-hidden="true">' + (i + 1) + '</span><b>' + esc(s[0]) + '</b><p>' + esc(s[1]) + '</p></li>';
      }).join('') + '</ol></section>' +
      '<section class="sec"><h2>' + esc(C.legendH) + '</h2><ul class="legend">' + legend.map(function (r) {
        return '<li>' + mini(r, 'sm') + '<div><b>' + esc(r.t) + '</b><p>' + esc(r.d) + '</p></div></li>';
      }).join('') + '</ul></section>' +
      '<section class="sec"><h2>Comandos</h2><table class="cmds"><thead><tr class="cmd-h"><th scope="col">Ação</th><th scope="col">Mouse e teclado</th><th scope="col">Toque</th></tr></thead><tbody>' +
        SHARED_CMDS.concat(C.cmds, [CLOSE_CMD]).map(function (r) { return '<tr><th scope="row">' + plain(r[0]) + '</th><td>' + r[1] + '</td><td>' + plain(r[2]) + '</td></tr>'; }).join('') +
      '</tbody></table></section>' +
      '<section class="sec"><h2>' + esc(C.cardsH) + '</h2><div class="fcards">' + cards.map(function (c) {
        return '<button type="button" class="fc" data-go="' + esc(c.go) + '"' + (c.c ? ' style="--c:var(--k-' + esc(c.c) + ')"' : '') + '>' +
          '<span class="fc-i">' + svg(c.i) + '</span><span class="fc-t"><b>' + esc(c.t) + '</b><span>' + esc(c.d) + '</span></span>' +
          '<span class="fc-v">' + esc(c.v) + ' ›</span></button>';
      }).join('') + '</div></section>' +
      '<footer class="h-foot"><p>' + esc(C.foot) + '</p><button type="button" class="lk" data-go="app">' + esc(C.open) + ' ›</button></footer>';
  }

  /* ---------- storage and address ---------- */
  function seenKey(page) { return 'fx.guia.' + page; }
  function seen(page) {
    return Kit.read('localStorage', seenKey(page)) !== null;
  }
  function markSeen(page) { Kit.write('localStorage', seenKey(page), '1'); }
  function replaceHash(h) {
    try { W.history.replaceState(W.history.state, '', h || (W.location.pathname + W.location.search)); } catch (e) { /* quiet */ }
  }

  /* ---------- the guide ---------- */
  var G = { page: null, box: null, ir: null, steps: null, demoBusy: false, inert: [] };

  function shown() { return !!G.box && !G.box.hidden; }
  function fitChips() {
    if (!shown()) return;
    var demo = G.box.querySelector('.demo');
    if (!demo) return;
    demo.classList.remove('curto');
    var over = false;
    each(demo.querySelectorAll('.ml'), function (ml) {
      var chip = ml.querySelector('.chip');
      if (chip && chip.offsetWidth > ml.clientWidth - 6) over = true;
    });
    demo.classList.toggle('curto', over);
  }
  // While the guide shows, the rest of the page, the header included, is inert (out of the tab
  // order and of the accessibility tree; the header is dimmed to say so). Only what was set
  // here is undone.
  function inertRest(on) {
    if (on) {
      each(D.body.children, function (n) {
        if (n === G.box || n.tagName === 'SCRIPT' || n.classList.contains('tour') || n.inert) return;
        n.inert = true;
        G.inert.push(n);
      });
    } else {
      G.inert.forEach(function (n) { n.inert = false; });
      G.inert = [];
    }
  }
  // What Tab reaches while the guide shows: the guide's own controls.
  function tabbables() {
    var sel = 'a[href], button:not([disabled]), input:not([disabled]):not([type="hidden"]), select, textarea, [tabindex]:not([tabindex="-1"])';
    var out = [];
    each(G.box.querySelectorAll(sel), function (el) {
      if (el.tabIndex < 0 || el.closest('[hidden], [inert]')) return;
      var r = el.getBoundingClientRect();
      if (r.width || r.height) out.push(el);
    });
    return out;
  }
  function show() {
    if (!G.box) return;
    var was = shown();
    G.box.hidden = false;
    if (!was) inertRest(true);
    G.box.scrollTop = 0;
    D.body.classList.add('guia-on');
    if (W.location.hash !== '#como-usar') replaceHash('#como-usar');
    focusQuiet(G.box.querySelector('.h-top [data-go="tour"]'));
    fitChips();
  }
  function hide(go) {
    if (!G.box) return;
    G.box.hidden = true;
    inertRest(false);
    D.body.classList.remove('guia-on');
    markSeen(G.page);
    if (W.location.hash === '#como-usar') replaceHash('');
    fitChips();
    try { G.ir(go || 'app'); } catch (e) { /* the page's own failure */ }
  }
  function runDemo() {
    if (G.demoBusy) return;
    var demo = G.box.querySelector('.demo');
    var parts = demo.querySelectorAll('.demo-row > .mn, .demo-row > .ml');
    G.demoBusy = true;
    demo.classList.remove('done');
    demo.classList.add('busy');
    each(parts, function (p) { p.classList.remove('on'); });
    var i = 0;
    (function next() {
      if (i < parts.length) {
        parts[i++].classList.add('on');
        setTimeout(next, 380);
        return;
      }
      demo.classList.remove('busy');
      demo.classList.add('done');
      G.demoBusy = false;
    })();
  }

  function montar(page, opts) {
    var C = pageTexts(page);
    if (!C || G.box || !opts || typeof opts.go !== 'function') return;
    G.page = page;
    G.ir = opts.go;
    G.steps = Array.isArray(opts.tour) && opts.tour.length ? opts.tour
      : page === 'genealogia' ? genealogyTour(opts.go, C.tour) : null;
    var box = D.createElement('div');
    box.className = 'home';
    box.id = 'guia';
    box.hidden = true;
    box.setAttribute('role', 'dialog');
    box.setAttribute('aria-modal', 'true');
    box.setAttribute('aria-labelledby', 'guiaTi');
    box.setAttribute('data-claim-keys', '');
    box.innerHTML = build(page, C, Array.isArray(opts.themes) ? opts.themes : []);
    D.body.appendChild(box);
    G.box = box;

    box.addEventListener('click', function (e) {
      var b = e.target.closest && e.target.closest('[data-go], .demo-run');
      if (!b || !box.contains(b)) return;
      if (b.classList.contains('demo-run')) { runDemo(); return; }
      var go = b.getAttribute('data-go');
      if (go === 'tour') { hide('app'); if (G.steps) tour(G.steps, D.activeElement); return; }
      hide(go);
    });
    D.addEventListener('click', function (e) {
      var t = e.target;
      if (!t || !t.closest || box.contains(t)) return;
      var starter = t.closest('[data-tour]');
      if (starter) {
        e.preventDefault();
        if (shown()) hide('app');
        if (G.steps) tour(G.steps, starter);
        return;
      }
      if (t.closest('[data-guia]')) { e.preventDefault(); show(); }
    });
    // Tab goes round the guide, never out to the window's own controls and back
    // into the page from the other end.
    W.addEventListener('keydown', function (e) {
      if (e.key !== 'Tab' || !shown() || T.on || e.defaultPrevented) return;
      var list = tabbables();
      if (!list.length) return;
      var i = list.indexOf(D.activeElement), last = list.length - 1;
      if (i < 0 || (!e.shiftKey && i === last) || (e.shiftKey && i === 0)) {
        e.preventDefault();
        focusQuiet(e.shiftKey ? list[last] : list[0]);
      }
    }, true);
    W.addEventListener('keydown', function (e) {
      if (e.key !== 'Escape' || !shown() || T.on) return;
      e.preventDefault();
      e.stopImmediatePropagation();
      hide('app');
    }, true);
    W.addEventListener('hashchange', function () { if (W.location.hash === '#como-usar' && !shown()) show(); });
    W.addEventListener('resize', fitChips);

    var h = W.location.hash;
    if (h === '#como-usar' || ((!h || h === '#') && !seen(page))) show();
  }

  /* ---------- the tour ---------- */
  var T = { on: false, steps: null, i: -1, busy: false, layer: null, spot: null, pop: null, drawn: -1, opener: null };

  function visible(el) {
    if (!el || !el.isConnected) return null;
    var r = el.getBoundingClientRect();
    if (!r.width && !r.height) return null;
    var cs = W.getComputedStyle(el);
    if (cs.visibility === 'hidden' || cs.display === 'none') return null;
    return r;
  }
  function content() {
    var s = T.steps[T.i], n = T.steps.length, last = T.i === n - 1;
    T.pop.innerHTML = '<div class="tp-h"><span>' + (T.i + 1) + ' de ' + n + '</span>' +
        '<button type="button" class="tp-x" data-t="end" aria-label="Fechar o tour">×</button></div>' +
      '<h3>' + esc(s.title) + '</h3><p>' + (s.text || '') + '</p>' +
      '<div class="tp-dots" aria-hidden="true">' + T.steps.map(function (x, j) {
        return '<span class="' + (j === T.i ? 'cur' : j < T.i ? 'past' : '') + '"></span>';
      }).join('') + '</div>' +
      '<div class="tp-f">' + (T.i === 0 ? '<button type="button" class="lk" data-t="end">Pular</button>'
        : '<button type="button" class="ghost" data-t="prev">Voltar</button>') +
        '<button type="button" class="run" data-t="next">' + (last ? 'Concluir' : 'Próximo ›') + '</button></div>';
    T.drawn = T.i;
  }
  function place() {
    if (!T.on || T.i < 0) return;
    if (T.drawn !== T.i) content();
    var s = T.steps[T.i];
    var vw = W.innerWidth, vh = W.innerHeight;
    var bw = Math.min(340, vw - 24);
    T.pop.style.width = bw + 'px';
    var target = null;
    try { target = typeof s.el === 'function' ? s.el() : s.el; } catch (e) { target = null; }
    var r = visible(target);
    var ph = T.pop.offsetHeight, left, top;
    if (!r) {
      T.spot.style.cssText = 'left:' + vw / 2 + 'px;top:' + vh / 2 + 'px;width:0;height:0';
      left = (vw - bw) / 2;
      top = Math.max(12, (vh - ph) / 2);
    } else {
      var pad = s.pad == null ? 8 : s.pad;
      var x0 = Math.max(4, r.left - pad), y0 = Math.max(4, r.top - pad);
      var x1 = Math.min(vw - 4, r.right + pad), y1 = Math.min(vh - 4, r.bottom + pad);
      var sw = Math.max(0, x1 - x0), sh = Math.max(0, y1 - y0);
      T.spot.style.cssText = 'left:' + x0 + 'px;top:' + y0 + 'px;width:' + sw + 'px;height:' + sh + 'px';
      var gap = 14;
      if (s.side === 'right' && x1 + gap + bw <= vw - 12) {
        left = x1 + gap;
        top = y0 + Math.min(40, sh / 2);
      } else if (sh > 0.55 * vh) {
        left = (vw - bw) / 2;
        top = vh - 24 - ph;
      } else if (y1 + gap + ph <= vh - 12) {
        left = x0 + sw / 2 - bw / 2;
        top = y1 + gap;
      } else if (y0 - gap - ph >= 12) {
        left = x0 + sw / 2 - bw / 2;
        top = y0 - gap - ph;
      } else {
        left = (vw - bw) / 2;
        top = vh - 12 - ph;
      }
    }
    left = Math.max(12, Math.min(left, vw - 12 - bw));
    top = Math.max(12, Math.min(top, vh - 12 - ph));
    T.pop.style.left = left + 'px';
    T.pop.style.top = top + 'px';
  }
  function go(i) {
    if (!T.on || T.busy || i < 0) return;
    if (i >= T.steps.length) { end(); return; }
    T.busy = true;
    var cur = T.steps[T.i];
    if (cur && cur.after) { try { cur.after(); } catch (e) { /* ignored */ } }
    T.i = i;
    var s = T.steps[i];
    T.pop.classList.add('wait');
    var prep;
    try { prep = Promise.resolve(s.before ? s.before() : null); } catch (e) { prep = Promise.resolve(); }
    prep.then(null, function () { /* a failing preparation does not stop the tour */ })
      .then(function () { return wait(60); })
      .then(function () {
        if (!T.on) return;
        T.busy = false;
        place();
        T.pop.classList.remove('wait');
        [450, 900, 1500].forEach(function (ms) {
          setTimeout(function () { if (T.on && T.i === i) place(); }, ms);
        });
        focusQuiet(T.pop.querySelector('[data-t="next"]'));
      });
  }
  // Every key stops here while the tour runs, so that none reaches the page under it (the
  // canvas's + − 0 and arrows, the panel's Escape). Enter and Space on one of the bubble's
  // buttons press that button; Tab goes round the bubble's buttons.
  function onKey(e) {
    if (!T.on) return;
    var k = e.key;
    e.stopImmediatePropagation();
    var onBtn = !!(T.pop && e.target && e.target.closest && T.pop.contains(e.target) && e.target.closest('button'));
    if ((k === 'Enter' || k === ' ') && onBtn) return;
    if (k === 'Tab') {
      e.preventDefault();
      var bs = Array.prototype.slice.call(T.pop.querySelectorAll('button'));
      if (!bs.length) return;
      var i = bs.indexOf(D.activeElement);
      i = i < 0 ? (e.shiftKey ? bs.length - 1 : 0) : (i + (e.shiftKey ? bs.length - 1 : 1)) % bs.length;
      focusQuiet(bs[i]);
      return;
    }
    if (k === 'Escape') end();
    else if (k === 'ArrowRight' || k === 'Enter') go(T.i + 1);
    else if (k === 'ArrowLeft') go(T.i - 1);
    // The keys that would move the page under the tour do nothing; the browser keeps the rest.
    else if (!/^(Arrow(Up|Down)|PageUp|PageDown|Home|End| |\+|-|=|0)$/.test(k)) return;
    e.preventDefault();
  }
  function onResize() { place(); }
  function end() {
    if (!T.on) return;
    var cur = T.steps[T.i];
    if (cur && cur.after) { try { cur.after(); } catch (e) { /* ignored */ } }
    W.removeEventListener('keydown', onKey, true);
    W.removeEventListener('resize', onResize);
    if (T.layer) T.layer.remove();
    D.body.classList.remove('touring');
    T.on = false;
    T.busy = false;
    T.i = -1;
    T.layer = T.spot = T.pop = null;
    // Focus goes back to what started the tour, or to the canvas when that is gone or hidden.
    var o = T.opener;
    T.opener = null;
    if (!o || o === D.body || !visible(o) || (G.box && G.box.contains(o))) o = D.getElementById('cv');
    focusQuiet(o);
  }
  function tour(steps, opener) {
    if (T.on || !Array.isArray(steps) || !steps.length) return;
    T.on = true;
    T.opener = opener || D.activeElement;
    T.steps = steps;
    T.i = -1;
    T.drawn = -1;
    var layer = D.createElement('div');
    layer.className = 'tour';
    layer.setAttribute('data-claim-keys', '');
    layer.innerHTML = '<div class="tour-spot"></div><div class="tour-pop" role="dialog" aria-modal="true" aria-live="polite" aria-label="Tour guiado"></div>';
    D.body.appendChild(layer);
    T.layer = layer;
    T.spot = layer.querySelector('.tour-spot');
    T.pop = layer.querySelector('.tour-pop');
    D.body.classList.add('touring');
    layer.addEventListener('click', function (e) {
      var b = e.target.closest && e.target.closest('[data-t]');
      if (b && T.pop.contains(b)) {
        var a = b.getAttribute('data-t');
        if (a === 'end') end(); else if (a === 'prev') go(T.i - 1); else go(T.i + 1);
        return;
      }
      if (!T.pop.contains(e.target)) go(T.i + 1); // the backdrop or the spotlight
    });
    W.addEventListener('keydown', onKey, true);
    W.addEventListener('resize', onResize);
    go(0);
  }

  /* ---------- the genealogy tour (when the page passes none) ---------- */
  // Acts on the genealogy page through its destinations (`go`) and its own markup: the canvas
  // #cv with the cards [data-id] in #cvN, the panels [data-pn], the person panel #pd / #pdIn.
  function genealogyTour(ir, texts) {
    function q(s) { return D.querySelector(s); }
    function closePerson() {
      var x = q('#pd:not([hidden]) [data-close]');
      if (x) x.click();
    }
    function node(id) {
      var c = q('#cvN [data-id="' + id + '"]');
      return c ? (c.parentElement && c.parentElement.id !== 'cvN' ? c.parentElement : c) : null;
    }
    function nav() { return q('#gx .cv-nav') || q('#gx nav'); }
    var acts = {
      inicio: { el: null,
        before: function () { closePerson(); ir('intro'); return wait(400); } },
      abertura: { el: function () { return q('#cvN [data-pn="intro"]') || q('[data-pn="intro"]'); },
        before: function () { ir('intro'); return wait(500); } },
      pessoa: { el: function () { return q('#cvN [data-id="adao"]'); },
        before: function () { ir('tree'); return wait(500); } },
      galhos: { el: function () { return node('noe'); }, pad: 12,
        before: function () { ir('p:noe'); closePerson(); return wait(500); } },
      painel: { el: function () { return q('#pdIn'); }, pad: 0,
        before: function () { ir('p:abraao'); return wait(450); },
        after: closePerson },
      irpara: { el: nav,
        before: function () { closePerson(); } },
      idades: { el: function () { return q('#cvN [data-pn="ages"]') || q('[data-pn="ages"]'); },
        before: function () { ir('ages'); return wait(550); } },
      controles: { el: function () { return q('#cv .cv-ui') || q('#cv [role="toolbar"]'); },
        before: function () { ir('tree'); return wait(300); } },
      busca: { el: function () { return q('#site .gsearch') || q('#q'); } },
      pronto: { el: function () { return q('#site .s-guia'); } }
    };
    // The steps in the order and with the words of the page's data (GEN.GUIA.tour).
    return Array.isArray(texts) ? texts.map(function (t) {
      var a = acts[t.id] || {};
      return { title: t.title, text: t.text, el: a.el || null, pad: a.pad, before: a.before, after: a.after };
    }) : null;
  }

  W.Guia = { mount: montar, tour: tour };
})();

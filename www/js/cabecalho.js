/* Site frame: header and navigation, reading toolbar (fxBar), notices (fxToast), text size,
   link copying, previous/next arrow keys, last place visited, and the two adaptations:
   offline worker and install invitation on the public web, host bridge inside the desktop
   application.

   Every page (except the redirect apoie.html) carries this frame, in this order:

     <head>
       <meta charset="utf-8">
       <meta name="viewport" content="width=device-width, initial-scale=1, viewport-fit=cover">
       <title>Alvorim · …</title>
       <meta name="description" content="Alvorim: estude o plano da redenção de forma visual">
       <meta name="theme-color" content="#141416">
       <link rel="icon" href="favicon.ico">
       <link rel="stylesheet" href="css/app.css">
       <link rel="stylesheet" href="css/cabecalho.css">
       <link rel="stylesheet" href="css/<page>.css">            (the page's own sheets, if any)
       <script>(function(){var t;try{t=JSON.parse(localStorage.getItem('fx.theme'))}catch(e){}var r=document.documentElement;r.setAttribute('data-tema',t==='light'||t==='dark'?t:(r.getAttribute('data-theme')==='light'?'light':'dark'))})();</script>
     </head>
     <body>
       <header class="site" id="site" data-pg="<page id>">…the page's own header tools…</header>
       <script src="js/cabecalho.js"></script>
       <script src="js/estudos.js"></script>
       …data scripts, then the view script…

   The header script runs synchronously right after the header element so that the header
   exists before the first paint.

   It also publishes the page kit, `window.Kit`: the helpers every page script takes from here
   instead of writing its own. Without a document (the unit tests' loader) only the kit is
   published.

     Kit.esc(s)                     text made safe for markup (& < > " ' escaped; null gives '')
     Kit.fold(s)                    lower case without accents, for search and comparison
     Kit.read(kind, key)            localStorage/sessionStorage read; null when missing or refused
     Kit.write(kind, key, value)    storage write; false when refused (private mode, full)
     Kit.svg(drawing, width, cls)   a 24-unit stroked icon around the given drawing; class "ic"
                                    unless cls says otherwise ('' for none: the icon then fills
                                    its box); width 1.8 unless given
     Kit.icon(name)                 one of the frame's icons (services, est, sun, moon, link)
     Kit.paintIcons(scope, table, width, cls)
                                    draws every `.ico[data-i]` under scope (default the document)
                                    from the page's table of drawings, names it lacks left as they
                                    are; the theme button's icon is the header's and stays
     Kit.THEME_KEY                  the stored theme's key, 'fx.theme' (its value: JSON "dark"/"light")
     Kit.theme()                    the theme shown now: 'dark' or 'light'
     Kit.onTheme(fn)                fn(theme) after each switch (the header's `fx-tema` event)
     Kit.focusBack(el, from)        gives the focus back to el (what opened a dialog) unless the
                                    reader has already put it elsewhere outside `from`: a dialog's
                                    close event comes a task after the closing, and a Tab pressed
                                    in between must not be undone
     Kit.need({ 'js/x.js': value }) true when every value is there; otherwise says which scripts
                                    are missing, in the console and on the page, and gives false
                                    (a page script then stops: `if (!Kit.need({…})) return;`)
   On a page only (they need the document):
     Kit.toast(text)                a short notice at the bottom of the window (also window.fxToast)
     Kit.bar(meta)                  the reading toolbar's markup (also window.fxBar)
     Kit.copy(text)                 puts text on the clipboard (the older way where the newer is
                                    refused); a promise of true when it got there
*/
(function () {
  'use strict';

  // ---- Page kit ----
  function esc(s) {
    return String(s == null ? '' : s).replace(/[&<>"']/g, function (c) {
      return { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' }[c];
    });
  }
  function fold(s) { return String(s == null ? '' : s).normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase(); }

  // Storage that may be missing, full or throwing on access: reads give null, writes report.
  function store(kind) {
    try { return window[kind] || null; } catch (e) { return null; }
  }
  function read(kind, key) {
    try { var s = store(kind); return s ? s.getItem(key) : null; } catch (e) { return null; }
  }
  function write(kind, key, val) {
    try { var s = store(kind); if (!s) return false; s.setItem(key, val); return true; } catch (e) { return false; }
  }

  // ---- Icons (24-unit, stroked) ----
  function svg(drawing, width, cls) {
    cls = cls == null ? 'ic' : cls;
    return '<svg' + (cls ? ' class="' + cls + '"' : '') + ' viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="' +
      (width || 1.8) + '" stroke-linecap="round" stroke-linejoin="round" aria-hidden="true" focusable="false">' +
      (drawing || '') + '</svg>';
  }
  var ICONS = {
    inicio: '<path d="M3.5 11 12 4l8.5 7"/><path d="M5.5 9.5V20h13V9.5"/><path d="M10 20v-5.5h4V20"/>',
    diagrama: '<rect x="2.5" y="3.5" width="7" height="5" rx="1.6"/><rect x="14.5" y="3.5" width="7" height="5" rx="1.6"/>' +
      '<rect x="8.5" y="15.5" width="7" height="5" rx="1.6"/><path d="M6 8.5V12h12V8.5M12 12v3.5"/>',
    genealogia: '<circle cx="12" cy="5" r="2.5"/><circle cx="6" cy="19" r="2.5"/><circle cx="18" cy="19" r="2.5"/>' +
      '<path d="M12 7.5V12M6 16.5V12h12v4.5"/>',
    profecias: '<path d="M12 6.5C10 5 7 4.5 3 5v13c4-.5 7 0 9 1.5 2-1.5 5-2 9-1.5V5c-4-.5-7 0-9 1.5z"/><path d="M12 6.5v13"/>',
    imperios: '<circle cx="12" cy="4.5" r="2.3"/><path d="M8.5 9h7l-1.2 6.5H9.7z"/><path d="M10.2 15.5 9.6 20M13.8 15.5l.6 4.5M7 20.5h10"/>',
    santuario: '<path d="M2.5 20.5h19"/><path d="M4.5 20.5 12 5l7.5 15.5"/><path d="M9.8 20.5 12 14.5l2.2 6"/>',
    apoie: '<circle cx="9" cy="8" r="3"/><path d="M3.5 20c0-3.6 2.4-6 5.5-6s5.5 2.4 5.5 6"/>' +
      '<circle cx="17" cy="9" r="2.4"/><path d="M16.2 14.1c2.8-.3 4.8 1.9 4.8 5.4"/>',
    est: '<path d="M6.5 3.5h11v17L12 16.5l-5.5 4z"/>',
    sun: '<circle cx="12" cy="12" r="4"/><path d="M12 2.5v2M12 19.5v2M4.9 4.9l1.4 1.4M17.7 17.7l1.4 1.4M2.5 12h2M19.5 12h2M4.9 19.1l1.4-1.4M17.7 6.3l1.4-1.4"/>',
    moon: '<path d="M20 14.5A8 8 0 1 1 9.5 4a6.5 6.5 0 0 0 10.5 10.5z"/>',
    link: '<path d="M10 14a4 4 0 0 0 5.7 0l3-3a4 4 0 0 0-5.7-5.7l-1 1"/><path d="M14 10a4 4 0 0 0-5.7 0l-3 3a4 4 0 0 0 5.7 5.7l1-1"/>'
  };
  function icon(name) { return svg(ICONS[name]); }
  function paintIcons(scope, table, width, cls) {
    var els = (scope || document).querySelectorAll('.ico[data-i]');
    for (var i = 0; i < els.length; i++) {
      var d = table[els[i].getAttribute('data-i')];
      if (d != null && !els[i].closest('.js-theme')) els[i].innerHTML = svg(d, width, cls);
    }
  }

  var THEME_KEY = 'fx.theme';
  function themeNow() { return document.documentElement.getAttribute('data-tema') === 'light' ? 'light' : 'dark'; }
  function onTheme(fn) {
    window.addEventListener('fx-tema', function (e) { fn(e.detail && e.detail.tema === 'light' ? 'light' : 'dark'); });
  }

  // A page whose needed script did not load (a failed download, a broken copy) says so
  // instead of showing an empty page; optional parts (the guide, the search) are not asked for.
  function need(scripts) {
    var absent = Object.keys(scripts).filter(function (f) { return !scripts[f]; });
    if (!absent.length) return true;
    var list = absent.length === 1 ? absent[0] : absent.slice(0, -1).join(', ') + ' e ' + absent[absent.length - 1];
    var text = 'Não foi possível abrir esta página: ' +
      (absent.length === 1 ? 'falta o arquivo ' : 'faltam os arquivos ') + list + '.';
    if (typeof console !== 'undefined') console.error('Alvorim: ' + text);
    if (typeof document !== 'undefined' && document.body) {
      var box = document.createElement('p');
      box.className = 'kit-falta';
      box.setAttribute('role', 'alert');
      box.textContent = text;
      document.body.appendChild(box);
    }
    return false;
  }

  function focusBack(el, from) {
    if (!el || typeof document === 'undefined' || !document.contains(el)) return;
    var a = document.activeElement;
    if (a && a !== document.body && a !== el && !(from && from.contains(a))) return;
    try { el.focus({ preventScroll: true }); } catch (e) { el.focus(); }
  }

  // Module globals are named after their files; their members, like every identifier, are English;
  // reader-facing texts and data are Portuguese.
  window.Kit = {
    esc: esc, fold: fold, read: read, write: write, svg: svg, icon: icon, paintIcons: paintIcons,
    THEME_KEY: THEME_KEY, theme: themeNow, onTheme: onTheme, need: need, focusBack: focusBack
  };
  if (typeof document === 'undefined' || !document.documentElement) return;

  // The public site, used for shared links, the contact form and the offline-worker host check.
  // Filled in from the host's configuration file by the site build (one setting for both).
  var PUBLIC_ORIGIN = '@ALV_PUBLIC_ORIGIN@';
  var PUBLIC_HOST = PUBLIC_ORIGIN.replace(/^https?:\/\//, '').replace(/[:/].*$/, '');

  var root = document.documentElement;

  var LOGO = '<svg class="s-logo" viewBox="0 0 32 32" fill="none" stroke="currentColor" stroke-width="2" ' +
    'stroke-linecap="round" aria-hidden="true" focusable="false">' +
    '<circle cx="7" cy="16" r="4"/><circle cx="25" cy="8" r="4"/><circle cx="25" cy="24" r="4"/>' +
    '<path d="M11 16C16 16 16 8 21 8M11 16C16 16 16 24 21 24"/></svg>';

  // ---- Services, in navigation order ----
  var SERVICES = [
    { id: 'inicio', href: 'index.html', l: 'Início', s: 'Início' },
    { id: 'diagrama', href: 'diagrama.html#/inicio', l: 'História da Redenção', c: 'Redenção', s: 'A História da Redenção' },
    { id: 'genealogia', href: 'genealogia.html#como-usar', l: 'Genealogia', s: 'Genealogia de Adão a Jesus' },
    { id: 'profecias', href: 'profecias.html#como-usar', l: 'Profecias', s: 'Daniel e Apocalipse' },
    { id: 'imperios', href: 'imperios.html', l: 'Impérios', s: 'A sequência dos impérios' },
    { id: 'santuario', href: 'santuario.html', l: 'Santuário', s: 'O santuário' },
    { id: 'apoie', href: 'colaboradores.html', l: 'Colaboradores', c: 'Equipe', s: 'Colaboradores' }
  ];
  var ESTUDOS = { id: 'estudos', s: 'Meus estudos' };

  var header = document.getElementById('site');
  var pg = (header && header.getAttribute('data-pg')) || 'inicio';
  var current = pg === 'estudos' ? ESTUDOS : SERVICES.filter(function (x) { return x.id === pg; })[0] || SERVICES[0];

  // ---- Theme switch ----
  // The header owns the theme button: a click switches the theme, stores it, draws the icon
  // of the other theme and sets the colour hint, then fires `fx-tema` on the window (detail:
  // { tema }) for a page that must react. No page script binds the button itself.
  function paintTheme(t) {
    var other = t === 'light' ? 'moon' : 'sun';
    var els = document.querySelectorAll('.js-theme .ico');
    for (var i = 0; i < els.length; i++) { els[i].setAttribute('data-i', other); els[i].innerHTML = icon(other); }
    var meta = document.querySelector('meta[name="theme-color"]');
    if (meta) meta.setAttribute('content', t === 'light' ? '#f4f4f1' : '#141416');
  }
  function setTheme(t) {
    root.setAttribute('data-tema', t);
    write('localStorage', THEME_KEY, JSON.stringify(t));
    paintTheme(t);
    var ev;
    try { ev = new CustomEvent('fx-tema', { detail: { tema: t } }); } catch (e) { return; /* old engine */ }
    window.dispatchEvent(ev);
  }
  document.addEventListener('click', function (e) {
    if (!(e.target && e.target.closest && e.target.closest('.js-theme'))) return;
    e.preventDefault();
    setTheme(themeNow() === 'light' ? 'dark' : 'light');
  });

  // ---- Header ----
  // A link is named by its subtitle; a visible label that the subtitle does not contain
  // goes first, so that speech users can say what they see ("Profecias: Daniel e Apocalipse").
  function linkName(x) {
    var missing = [x.l, x.c].filter(function (t) { return t && fold(x.s).indexOf(fold(t)) < 0; });
    return missing.length ? missing.join(', ') + ': ' + x.s : x.s;
  }
  function buildHeader() {
    var kept = [];
    for (var n = header.firstChild; n; n = n.nextSibling) kept.push(n);
    var tools = kept.some(function (x) { return x.nodeType === 1; });
    var nav = SERVICES.map(function (x) {
      var cur = x.id === current.id ? ' aria-current="page"' : '';
      var label = x.c
        ? '<span class="t-lg">' + esc(x.l) + '</span><span class="t-sm">' + esc(x.c) + '</span>'
        : '<span class="t">' + esc(x.l) + '</span>';
      return '<a href="' + esc(x.href) + '" aria-label="' + esc(linkName(x)) + '"' + cur + '>' + icon(x.id) + label + '</a>';
    }).join('');
    header.innerHTML =
      '<a class="s-brand" href="index.html" title="Página inicial">' + LOGO +
        '<span class="s-name"><b>Alvorim</b>' + (pg === 'inicio' ? '' : '<small>' + esc(current.s) + '</small>') + '</span></a>' +
      (tools ? '<div class="s-tools"></div>' : '') +
      '<nav class="s-nav" aria-label="Serviços do site">' + nav + '</nav>' +
      '<a class="ib s-est" href="estudos.html" aria-label="Meus estudos: favoritos e notas" title="Meus estudos"' +
        (pg === 'estudos' ? ' aria-current="page"' : '') + '>' + icon('est') + '<span class="es-cnt" aria-hidden="true" hidden></span></a>' +
      '<button type="button" class="ib js-theme" aria-label="Alternar tema claro e escuro" title="Tema claro / escuro">' +
        '<span class="ico" data-i="moon"></span></button>';
    if (tools) {
      var box = header.querySelector('.s-tools');
      kept.forEach(function (x) { box.appendChild(x); });
      header.classList.add('tem-tools');
    }
    // On phones the navigation is drawn as a second row, under the studies and theme buttons:
    // it then comes after them in the document too, so that Tab follows what the eye sees.
    var nav = header.querySelector('.s-nav'), theme = header.querySelector('.js-theme');
    var phone = window.matchMedia ? window.matchMedia('(max-width: 760px)') : null;
    var placeNav = function () {
      if (phone && phone.matches) { if (theme.nextSibling !== nav) header.appendChild(nav); }
      else if (nav.nextSibling !== header.querySelector('.s-est')) header.insertBefore(nav, header.querySelector('.s-est'));
    };
    placeNav();
    if (phone) {
      if (phone.addEventListener) phone.addEventListener('change', placeNav);
      else if (phone.addListener) phone.addListener(placeNav);
    }
    // Fixed elements under the header are placed with its height.
    var setH = function () { root.style.setProperty('--site-h', header.offsetHeight + 'px'); };
    setH();
    if (typeof ResizeObserver === 'function') new ResizeObserver(setH).observe(header);
    else window.addEventListener('resize', setH);
  }
  if (header) buildHeader();
  // A control focused in a strip that scrolls sideways (the canvases' "Ir para" bars on phones)
  // is shown whole: Chromium scrolls such a strip only when less than 32 px of the control show,
  // leaving its end cut off at the strip's edge.
  document.addEventListener('focusin', function (e) {
    var t = e.target;
    if (!t || !t.getBoundingClientRect || t === document.body) return;
    for (var n = t.parentElement; n && n !== document.body; n = n.parentElement) {
      if (n.scrollWidth <= n.clientWidth + 1) continue;
      var ox = window.getComputedStyle(n).overflowX;
      if (ox !== 'auto' && ox !== 'scroll') continue;
      var r = t.getBoundingClientRect(), b = n.getBoundingClientRect();
      if (r.width > b.width) return;
      if (r.left < b.left) n.scrollLeft -= b.left - r.left + 4;
      else if (r.right > b.right) n.scrollLeft += r.right - b.right + 4;
      return;
    }
  });
  paintTheme(themeNow());

  // ---- Last place visited ----
  function lastTitle() {
    var t = String(document.title || '').replace(/^Alvorim · /, '');
    var cut = t.indexOf(' · ');
    if (cut >= 0) t = t.slice(0, cut);
    t = t.trim();
    if (!t || t === 'A História da Redenção' || t === 'Alvorim' || t === 'Fluxos') t = current.s;
    return t;
  }
  function saveLast() {
    var page = location.pathname.split('/').pop() || 'index.html';
    // A presentation's mark (js/apresentacao.js) is no place to come back to: the step is.
    var hash = location.hash === '#como-usar' ? '' : location.hash.replace(/&apresentar(&[a-z]+=[\w-]+)*$/, '');
    write('localStorage', 'fx.last', JSON.stringify({ pg: pg, s: current.s, href: page + hash, t: lastTitle(), at: Date.now() }));
  }
  if (pg !== 'inicio' && pg !== 'apoie' && pg !== 'estudos') {
    var later = function () { setTimeout(saveLast, 300); };
    window.addEventListener('load', later);
    window.addEventListener('hashchange', later);
  }

  // ---- Notices ----
  var toastTimer = 0;
  function fxToast(msg) {
    var el = document.getElementById('fxToast');
    if (!el) {
      el = document.createElement('div');
      el.id = 'fxToast';
      el.className = 'fx-toast';
      el.setAttribute('role', 'status');
      el.setAttribute('aria-live', 'polite');
      (document.body || root).appendChild(el);
    }
    el.textContent = String(msg == null ? '' : msg);
    el.classList.add('on');
    clearTimeout(toastTimer);
    toastTimer = setTimeout(function () { el.classList.remove('on'); }, 1800);
  }

  // ---- Text size ----
  var SIZE_NOTICE = { '-1': 'Texto menor', '0': 'Texto normal', '1': 'Texto maior', '2': 'Texto bem maior' };
  function clampStep(v) {
    var n = Number(v);
    if (v === null || isNaN(n)) n = 0;
    return Math.max(-1, Math.min(2, Math.round(n)));
  }
  var step = clampStep(read('localStorage', 'fx.fs'));
  function applyStep() {
    if (step) root.setAttribute('data-fs', String(step)); else root.removeAttribute('data-fs');
    var i, els = document.querySelectorAll('[data-fx="fs-"]');
    for (i = 0; i < els.length; i++) els[i].disabled = step <= -1;
    els = document.querySelectorAll('[data-fx="fs+"]');
    for (i = 0; i < els.length; i++) els[i].disabled = step >= 2;
  }
  applyStep();

  // ---- Reading toolbar ----
  // The faces "A−" and "A+" are drawn by the style sheet, so that the buttons' names are
  // exactly "Diminuir o texto" and "Aumentar o texto".
  function fxBar(meta) {
    var es = meta && window.Estudos && typeof window.Estudos.bar === 'function' ? window.Estudos.bar(meta) : '';
    return '<div class="fx-bar" role="toolbar" aria-label="Leitura">' + es +
      '<span class="fx-lbl">Texto</span>' +
      '<button type="button" data-fx="fs-" aria-label="Diminuir o texto" title="Diminuir o texto"' +
        (step <= -1 ? ' disabled' : '') + '><span class="fx-a" data-s="−" aria-hidden="true"></span></button>' +
      '<button type="button" data-fx="fs+" aria-label="Aumentar o texto" title="Aumentar o texto"' +
        (step >= 2 ? ' disabled' : '') + '><span class="fx-a" data-s="+" aria-hidden="true"></span></button>' +
      '<button type="button" class="fx-link" data-fx="link" aria-label="Copiar link" title="Copiar o link deste painel">' +
        icon('link') + '<span class="t">Copiar link</span></button>' +
      '</div>';
  }

  // ---- Copying ----
  function copyFallback(text) {
    var ta = document.createElement('textarea');
    ta.value = text;
    ta.setAttribute('readonly', '');
    ta.setAttribute('aria-hidden', 'true');
    ta.style.cssText = 'position:fixed;top:0;left:0;width:1px;height:1px;opacity:0;pointer-events:none';
    var focus = document.activeElement;
    document.body.appendChild(ta);
    var ok = false;
    try { ta.select(); ok = document.execCommand('copy'); } catch (e) { ok = false; }
    ta.remove();
    if (focus && focus.focus) try { focus.focus({ preventScroll: true }); } catch (e) { /* gone */ }
    return ok;
  }
  // Resolves true when the text reached the clipboard by either way.
  function copy(text) {
    return new Promise(function (resolve) {
      var fallback = function () { resolve(copyFallback(text)); };
      try {
        if (navigator.clipboard && navigator.clipboard.writeText) {
          navigator.clipboard.writeText(text).then(function () { resolve(true); }, fallback);
          return;
        }
      } catch (e) { /* refused at once */ }
      fallback();
    });
  }
  function copyLink() {
    var url;
    try { url = typeof window.alvLink === 'function' ? window.alvLink() : location.href; } catch (e) { url = location.href; }
    copy(url).then(function (ok) {
      if (ok) return fxToast('Link copiado');
      if (navigator.share) {
        try {
          navigator.share({ title: document.title, url: url }).catch(function () { /* dismissed */ });
          return;
        } catch (e) { /* refused at once: say so below */ }
      }
      fxToast('Não foi possível copiar o link');
    });
  }

  document.addEventListener('click', function (e) {
    var b = e.target.closest && e.target.closest('[data-fx]');
    if (!b || b.disabled) return;
    var act = b.getAttribute('data-fx');
    if (act === 'fs-' || act === 'fs+') {
      var next = clampStep(step + (act === 'fs+' ? 1 : -1));
      if (next === step) return;
      step = next;
      var held = document.activeElement === b;
      write('localStorage', 'fx.fs', String(step));
      applyStep();
      fxToast(SIZE_NOTICE[String(step)]);
      // A button that reached its limit is now disabled: the focus it held goes to its
      // counterpart in the same toolbar rather than to the page's body.
      if (held && b.disabled) {
        var bar = b.closest('.fx-bar') || b.parentNode;
        var other = bar && bar.querySelector('[data-fx="' + (act === 'fs+' ? 'fs-' : 'fs+') + '"]');
        if (other) other.focus();
      }
    } else if (act === 'link') {
      copyLink();
    }
  });

  // ---- Previous / next with the arrow keys ----
  function typing(el) {
    if (!el || el === document.body) return false;
    var tag = el.tagName;
    return tag === 'INPUT' || tag === 'TEXTAREA' || tag === 'SELECT' || el.isContentEditable;
  }
  // A modal dialog (the note dialog) makes the page behind it inert: its controls are out of reach.
  // With dialogs over dialogs (the note over the chapter reader), the last one opened is on top.
  function modalDialog() {
    try { var all = document.querySelectorAll('dialog:modal'); return all.length ? all[all.length - 1] : null; } catch (e) { return null; }
  }
  // On the window, in the capture phase: a handled key reaches no other listener.
  window.addEventListener('keydown', function (e) {
    if (e.key !== 'ArrowLeft' && e.key !== 'ArrowRight') return;
    if (e.ctrlKey || e.metaKey || e.altKey || typing(document.activeElement)) return;
    // A page part that claims the arrow keys while shown (a guided tour) handles them itself.
    if (document.querySelector('[data-claim-keys]:not([hidden])')) return;
    var modal = modalDialog();
    var els = document.querySelectorAll('[data-pnav="' + (e.key === 'ArrowLeft' ? 'prev' : 'next') + '"]');
    for (var i = 0; i < els.length; i++) {
      if (els[i].offsetParent !== null && !els[i].disabled && (!modal || modal.contains(els[i]))) {
        e.preventDefault();
        e.stopPropagation();
        els[i].click();
        return;
      }
    }
  }, true);

  // Also published under their older names, which the page scripts' markup helpers use.
  window.Kit.toast = fxToast;
  window.Kit.bar = fxBar;
  window.Kit.copy = copy;
  window.fxBar = fxBar;
  window.fxToast = fxToast;

  // ---- Chapter reader, on demand ----
  // A stand-in for `Leitor` (js/leitor.js) that loads the reader on its first use, or at once
  // when the address carries a passage (?ler=…); the reader replaces it and answers the calls
  // made meanwhile. No page loads the reader or the Bible before that.
  if (!window.Leitor) {
    var espera = [], lendo = false;
    var carregarLeitor = function () {
      if (lendo) return;
      lendo = true;
      var s = document.createElement('script');
      s.src = 'js/leitor.js';
      s.onerror = function () {
        lendo = false;
        var fila = espera.splice(0);
        if (fila.length) fxToast('Não foi possível abrir o leitor da Bíblia');
        fila.forEach(function (c) { c.fail(new Error('não foi possível carregar js/leitor.js')); });
      };
      document.head.appendChild(s);
    };
    var pedir = function (fn) {
      return new Promise(function (ok, fail) {
        espera.push({ ok: function (L) { try { Promise.resolve(fn(L)).then(ok, fail); } catch (e) { fail(e); } }, fail: fail });
        carregarLeitor();
      });
    };
    window.Leitor = {
      __queue: espera,
      open: function (code, opts) { return pedir(function (L) { return L.open(code, opts); }); },
      search: function (q, max) { return pedir(function (L) { return L.search(q, max); }); },
      close: function () {},
    };
    if (/[?&]ler=/.test(location.search)) carregarLeitor();
  }

  var HOST = window.__HOST__;

  // ---- Public web: offline worker and install invitation ----
  function publicHost(h) {
    return h === 'localhost' || h === '127.0.0.1' || h === PUBLIC_HOST ||
      (h.length > PUBLIC_HOST.length && h.slice(-PUBLIC_HOST.length - 1) === '.' + PUBLIC_HOST);
  }
  var canWorker = false;
  try { canWorker = 'serviceWorker' in navigator; } catch (e) { canWorker = false; }
  if (!HOST && canWorker && document.querySelector('link[rel="manifest"]') && publicHost(location.hostname)) {
    window.alvInstalar = null;
    var announce = function () {
      try { window.dispatchEvent(new Event('alv-instalavel')); } catch (e) { /* old engine */ }
    };
    window.addEventListener('load', function () {
      try {
        navigator.serviceWorker.register('sw.js').catch(function () { /* no worker: the site still works */ });
      } catch (e) { /* refused */ }
    });
    window.addEventListener('beforeinstallprompt', function (e) {
      e.preventDefault();
      window.alvInstalar = e;
      announce();
    });
    window.addEventListener('appinstalled', function () {
      window.alvInstalar = null;
      announce();
    });
  }

  // ---- Desktop application ----
  if (HOST) {
    root.classList.add('em-app');
    window.alvLink = function () {
      return PUBLIC_ORIGIN + (location.pathname || '/') + location.search + location.hash;
    };

    // Outside links open in the system's handler; the window stays where it is.
    var OUTSIDE = { 'http:': 1, 'https:': 1, 'mailto:': 1, 'tel:': 1 };
    document.addEventListener('click', function (e) {
      var a = e.target && e.target.closest ? e.target.closest('a[href]') : null;
      if (!a) return;
      var url;
      try { url = new URL(a.getAttribute('href'), location.href); } catch (err) { return; }
      if (url.origin === location.origin || !OUTSIDE[url.protocol]) return;
      e.preventDefault();
      if (typeof HOST.openExternal !== 'function') return;
      try {
        var p = HOST.openExternal(url.href);
        if (p && typeof p.catch === 'function') p.catch(function () { /* refused: nothing to do */ });
      } catch (err) { /* refused */ }
    }, true);

    // The contact form posts to the public site.
    var fixForms = function () {
      var forms = document.querySelectorAll('form[action="contato.php"]');
      for (var i = 0; i < forms.length; i++) forms[i].setAttribute('action', PUBLIC_ORIGIN + '/contato.php');
    };
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', fixForms);
    else fixForms();

    // Update offer, once per window session (the mark is set before the wait).
    if (typeof HOST.checkForUpdate === 'function' && read('sessionStorage', 'alv.upd') === null) {
      write('sessionStorage', 'alv.upd', '1');
      setTimeout(function () {
        var p;
        try { p = HOST.checkForUpdate(); } catch (e) { return; }
        if (p && typeof p.then === 'function') p.then(offerUpdate, function () { /* quiet */ });
      }, 2500);
    }
  }

  function offerUpdate(rec) {
    if (!rec || typeof rec !== 'object') return;
    var version = String(rec.version == null ? '' : rec.version);
    var box = document.createElement('div');
    box.className = 'alv-upd';
    box.setAttribute('role', 'status');
    box.innerHTML = '<span class="alv-upd-t">Nova versão do Alvorim: <b>' + esc(version) + '</b></span>' +
      '<button type="button" class="run">Atualizar agora</button>' +
      '<button type="button" class="alv-upd-x" aria-label="Depois">Depois</button>';
    document.body.appendChild(box);
    var text = box.querySelector('.alv-upd-t');
    var go = box.querySelector('.run');
    var later = box.querySelector('.alv-upd-x');
    later.addEventListener('click', function () { box.remove(); });
    go.addEventListener('click', function () {
      go.disabled = true;
      later.disabled = true;
      var total = 0, got = 0;
      var failed = function () {
        text.textContent = 'Não foi possível atualizar agora. Tente de novo mais tarde ou baixe pelo site.';
        later.disabled = false;
      };
      var onEvent = function (ev) {
        if (!ev || typeof ev !== 'object') return;
        var d = ev.data || {};
        if (ev.event === 'Started') {
          total = typeof d.contentLength === 'number' && d.contentLength > 0 ? d.contentLength : 0;
          got = 0;
        } else if (ev.event === 'Progress') {
          got += typeof d.chunkLength === 'number' && d.chunkLength > 0 ? d.chunkLength : 0;
          text.textContent = 'Baixando a versão ' + version +
            (total ? ': ' + Math.min(100, Math.round(got * 100 / total)) + '%' : '…');
        } else if (ev.event === 'Finished') {
          text.textContent = 'Instalando… o app vai reabrir sozinho.';
        }
      };
      var p;
      try { p = rec.installUpdate(onEvent); } catch (e) { return failed(); }
      // A restart that fails (the host could not start the new version) counts as a failure
      // too: the reader must not be left waiting for a reopening that will not come.
      Promise.resolve(p).then(function () {
        if (typeof HOST.relaunch === 'function') return HOST.relaunch();
      }).then(null, failed);
    });
  }
})();

/* Presentation mode of the canvas pages: the page's reading order shown one step at a time, full
   screen, for teaching with a projector and a clicker. A page registers what it shows:
     Apresentacao.register({
       steps: function (mode) { return { title, items: [{ address, t, date, sub, result, refs, color }], current, mode } },
       allowed: function () { return true }    // optional: may the key P open it now
     });
   The page's buttons marked data-apr open it too.
   `address` is the step's address on its page (the fragment without "#"); while presenting, the address
   is that fragment followed by "&apresentar", so that a reload comes back to the same step.
   `mode` (optional) names what is presented where a page presents more than one order, as
   { linha: 'lucas' }: its parts follow the mark ("#p/davi&apresentar&linha=lucas"), and steps
   receives them again after a reload (an empty object otherwise).
   The page's own address code never sees the mark: it is taken off before the page script reads
   the address and put back once the presentation is shown. Publishes Apresentacao. */
(function () {
  'use strict';
  var W = window, D = document;
  var MARCA = '&apresentar';
  var PARTE = /^&([a-z]+)=([A-Za-z0-9_-]+)/;

  var esc = Kit.esc;

  // The mark is removed at once, before any page script reads the address.
  var pendente = null;
  (function () {
    var h = W.location.hash || '';
    var i = h.indexOf(MARCA);
    if (i < 0) return;
    var resto = h.slice(i + MARCA.length), modo = {}, m;
    while ((m = PARTE.exec(resto))) { modo[m[1]] = m[2]; resto = resto.slice(m[0].length); }
    if (resto) return; // not a presentation's address: left to the page
    pendente = { hash: h.slice(0, i), modo: modo };
    replace(pendente.hash);
  })();

  // The presentation's own parts of the address, after the mark.
  function partes(modo) {
    return Object.keys(modo || {}).filter(function (k) { return /^[a-z]+$/.test(k) && /^[A-Za-z0-9_-]+$/.test(String(modo[k])); })
      .map(function (k) { return '&' + k + '=' + modo[k]; }).join('');
  }

  function replace(hash) {
    try {
      W.history.replaceState(W.history.state, '', hash && hash !== '#' ? hash : W.location.pathname + W.location.search);
    } catch (e) { /* the address stays as it is */ }
  }

  var S = {
    cfg: null, on: false, itens: [], titulo: '', i: 0, digitos: '', branco: false,
    modo: null, volta: null, endAntes: '', telaCheia: false, pedido: false, el: null,
  };

  /* ---------- full screen (with the older prefixed names of WebKit) ---------- */
  function fsElement() { return D.fullscreenElement || D.webkitFullscreenElement || null; }
  function pedirTelaCheia() {
    var r = D.documentElement;
    var f = r.requestFullscreen || r.webkitRequestFullscreen;
    if (!f) return;
    S.pedido = true;
    try {
      var p = f.call(r);
      if (p && typeof p.catch === 'function') p.catch(function () { /* refused: the presentation stays in the window */ });
    } catch (e) { /* refused */ }
  }
  function sairTelaCheia() {
    if (!fsElement()) return;
    var f = D.exitFullscreen || D.webkitExitFullscreen;
    try {
      var p = f && f.call(D);
      if (p && typeof p.catch === 'function') p.catch(function () { /* already left */ });
    } catch (e) { /* already left */ }
  }
  function aoMudarTelaCheia() {
    if (!S.on) {
      // Left while the screen was still being taken: once taken, it is given back.
      var dar = fsElement() && S.pedido;
      S.pedido = false;
      if (dar) sairTelaCheia();
      return;
    }
    if (fsElement()) {
      S.telaCheia = true;
      S.pedido = false;
      S.el.setAttribute('data-tela', 'cheia');
      return;
    }
    // Full screen left by the browser or the window (its own Escape, F11): the presentation ends too.
    if (S.telaCheia) sair();
  }
  D.addEventListener('fullscreenchange', aoMudarTelaCheia);
  D.addEventListener('webkitfullscreenchange', aoMudarTelaCheia);

  /* ---------- markup ---------- */
  function camada() {
    var el = D.createElement('div');
    el.className = 'apr';
    el.id = 'apr';
    el.setAttribute('role', 'dialog');
    el.setAttribute('aria-modal', 'true');
    el.setAttribute('aria-roledescription', 'apresentação');
    el.setAttribute('data-claim-keys', ''); // the header's arrow keys (previous/next controls) stay off
    el.tabIndex = -1;
    el.innerHTML =
      '<div class="apr-trilha" aria-hidden="true"></div>' +
      '<article class="apr-passo" aria-labelledby="aprT"></article>' +
      '<div class="apr-pe">' +
      '<span class="apr-cont" aria-hidden="true"></span>' +
      '<span class="apr-ir" aria-hidden="true"></span>' +
      '<span class="apr-dica">→ próximo · ← anterior · B tela preta · Esc sair</span>' +
      '<button type="button" class="apr-x">Sair da apresentação</button>' +
      '</div>' +
      '<p class="apr-voz" role="status" aria-live="polite"></p>' +
      '<div class="apr-preto" hidden></div>';
    el.querySelector('.apr-x').addEventListener('click', function () { sair(); });
    return el;
  }

  function versos(refs) {
    var list = (refs || []).filter(Boolean);
    if (!list.length || typeof W.textosBiblicos !== 'function') return '';
    return '<div class="apr-vr">' + W.textosBiblicos(list) + '</div>';
  }

  function passoHtml(it) {
    return '<h2 id="aprT" class="apr-t">' + esc(it.t) + '</h2>' +
      (it.date ? '<p class="apr-data">' + esc(it.date) + '</p>' : '') +
      (it.sub ? '<p class="apr-sub">' + esc(it.sub) + '</p>' : '') +
      (it.result ? '<p class="apr-res">' + esc(it.result) + '</p>' : '') +
      versos(it.refs);
  }

  // The path so far, smaller, behind the current step: the last steps before it.
  var TRILHA = 6;
  function trilhaHtml() {
    var de = Math.max(0, S.i - TRILHA);
    var h = '';
    for (var k = de; k <= S.i; k++) {
      var it = S.itens[k];
      h += '<span class="apr-no' + (k === S.i ? ' agora' : '') + '" style="--c:' + esc(it.color || 'currentColor') + '">' +
        '<b>' + esc(it.t) + '</b>' + (it.date ? '<small>' + esc(it.date) + '</small>' : '') + '</span>';
    }
    return h;
  }

  function mostrar() {
    var el = S.el, it = S.itens[S.i];
    var p = el.querySelector('.apr-passo');
    p.innerHTML = passoHtml(it);
    p.style.setProperty('--c', it.color || 'currentColor');
    // The step's entrance animation restarts at every step (none with reduced motion: see the sheet).
    p.classList.remove('novo');
    void p.offsetWidth;
    p.classList.add('novo');
    el.querySelector('.apr-trilha').innerHTML = trilhaHtml();
    var cont = (S.i + 1) + ' de ' + S.itens.length;
    el.querySelector('.apr-cont').textContent = cont;
    el.querySelector('.apr-ir').textContent = '';
    S.digitos = '';
    el.querySelector('.apr-voz').textContent = 'Passo ' + cont + ': ' + it.t + (it.date ? ', ' + it.date : '');
    replace('#' + it.address + MARCA + partes(S.modo));
  }

  function ir(i) {
    if (!S.on) return;
    var n = Math.max(0, Math.min(S.itens.length - 1, i));
    if (n === S.i && S.el.querySelector('.apr-t')) { S.digitos = ''; S.el.querySelector('.apr-ir').textContent = ''; return; }
    S.i = n;
    mostrar();
  }

  function branco(on) {
    S.branco = on;
    S.el.querySelector('.apr-preto').hidden = !on;
    S.el.classList.toggle('em-branco', on);
    S.el.querySelector('.apr-voz').textContent = on ? 'Tela em branco' : '';
  }

  /* ---------- entering and leaving ---------- */
  var inertes = [];
  function isolar(el) {
    inertes = [];
    Array.prototype.forEach.call(D.body.children, function (c) {
      if (c === el || c.tagName === 'SCRIPT' || c.hasAttribute('inert')) return;
      c.setAttribute('inert', '');
      inertes.push(c);
    });
  }
  function soltar() {
    inertes.forEach(function (c) { c.removeAttribute('inert'); });
    inertes = [];
  }

  function entrar(opts) {
    opts = opts || {};
    if (S.on || !S.cfg) return false;
    var dados = S.cfg.steps(opts.modo || {});
    if (!dados || !dados.items || !dados.items.length) return false;
    S.itens = dados.items;
    S.modo = dados.mode || null;
    S.titulo = dados.title || '';
    var i = typeof dados.current === 'number' && dados.current >= 0 ? dados.current : 0;
    if (opts.hash) {
      for (var k = 0; k < S.itens.length; k++) if ('#' + S.itens[k].address === opts.hash) { i = k; break; }
    }
    S.on = true;
    S.telaCheia = false;
    S.branco = false;
    S.volta = opts.volta || (D.activeElement !== D.body ? D.activeElement : null);
    S.endAntes = opts.hash != null ? opts.hash : (W.location.hash || '');
    S.el = camada();
    S.el.setAttribute('aria-label', 'Apresentação: ' + S.titulo);
    D.body.appendChild(S.el);
    D.body.classList.add('apr-on');
    D.documentElement.classList.add('apr-on');
    isolar(S.el);
    S.i = i;
    mostrar();
    if (!opts.semTelaCheia) pedirTelaCheia();
    try { S.el.focus({ preventScroll: true }); } catch (e) { S.el.focus(); }
    D.dispatchEvent(new CustomEvent('apresentacao', { detail: { on: true } }));
    return true;
  }

  function sair() {
    if (!S.on) return;
    S.on = false;
    S.telaCheia = false;
    sairTelaCheia();
    soltar();
    if (S.el) S.el.remove();
    S.el = null;
    D.body.classList.remove('apr-on');
    D.documentElement.classList.remove('apr-on');
    replace(S.endAntes);
    var v = S.volta;
    S.volta = null;
    if (v && v.focus && D.contains(v)) { try { v.focus({ preventScroll: true }); } catch (e) { v.focus(); } }
    D.dispatchEvent(new CustomEvent('apresentacao', { detail: { on: false } }));
  }

  /* ---------- keys ---------- */
  var PROXIMO = { ArrowRight: 1, ArrowDown: 1, PageDown: 1, ' ': 1, Spacebar: 1, Enter: 1 };
  var ANTERIOR = { ArrowLeft: 1, ArrowUp: 1, PageUp: 1, Backspace: 1 };

  function digitando(t) {
    if (!t || !t.closest) return false;
    return !!t.closest('input, textarea, select, [contenteditable=""], [contenteditable="true"]');
  }

  function teclaNoModo(e) {
    var k = e.key;
    if (e.ctrlKey || e.metaKey || e.altKey) return; // the window's and browser's own shortcuts
    if (k === 'Tab') {
      // Focus stays inside: the exit button is the only stop.
      e.preventDefault();
      var b = S.el.querySelector('.apr-x');
      if (D.activeElement === b) S.el.focus(); else b.focus();
      return;
    }
    e.stopImmediatePropagation();
    if (k === 'Escape') { e.preventDefault(); sair(); return; }
    if (/^[0-9]$/.test(k)) {
      e.preventDefault();
      S.digitos = (S.digitos + k).slice(-4);
      S.el.querySelector('.apr-ir').textContent = 'Ir para ' + S.digitos + '…';
      return;
    }
    if (k === 'Enter' && S.digitos) { e.preventDefault(); ir(Number(S.digitos) - 1); return; }
    if (k === 'b' || k === 'B') { e.preventDefault(); branco(!S.branco); return; }
    if (k === 'Enter' && D.activeElement && D.activeElement.classList.contains('apr-x')) return; // the button's own click
    if (PROXIMO[k]) { e.preventDefault(); if (S.branco) branco(false); ir(S.i + 1); return; }
    if (ANTERIOR[k]) { e.preventDefault(); if (S.branco) branco(false); ir(S.i - 1); return; }
    if (k === 'Home') { e.preventDefault(); ir(0); return; }
    if (k === 'End') { e.preventDefault(); ir(S.itens.length - 1); return; }
  }

  // Capture on the window: while presenting no key reaches the page under the layer.
  W.addEventListener('keydown', function (e) {
    if (S.on) { teclaNoModo(e); return; }
    if (e.defaultPrevented || e.ctrlKey || e.metaKey || e.altKey || e.repeat) return;
    if (e.key !== 'p' && e.key !== 'P') return;
    if (!S.cfg || digitando(e.target)) return;
    if (typeof S.cfg.allowed === 'function' && !S.cfg.allowed()) return;
    if (entrar()) { e.preventDefault(); e.stopImmediatePropagation(); }
  }, true);

  /* ---------- registration ---------- */
  var ICONE = Kit.svg('<rect x="2.5" y="3.5" width="19" height="13" rx="1.5"/><path d="M12 16.5v4M8 20.5h8"/>' +
    '<path d="M10 7.5v5.5l4.5-2.75z"/>', 2, 'ic apr-ic');

  // The page's "Apresentar" buttons ([data-apr]) get their icon here and open the presentation.
  function botoes(cfg) {
    Array.prototype.forEach.call(D.querySelectorAll('[data-apr]'), function (b) {
      b.insertAdjacentHTML('afterbegin', ICONE);
      b.addEventListener('click', function () {
        if (typeof cfg.allowed === 'function' && !cfg.allowed()) return;
        entrar({ volta: b });
      });
    });
  }

  function registrar(cfg) {
    S.cfg = cfg;
    botoes(cfg);
    if (pendente != null) {
      var h = pendente.hash, modo = pendente.modo;
      pendente = null;
      // Without a gesture of the reader the page may not take the screen: the presentation opens
      // in the window, and the reader's next key asks for full screen.
      if (entrar({ hash: h, modo: modo, semTelaCheia: true })) {
        var pedir = function () {
          W.removeEventListener('keyup', pedir, true);
          if (S.on && !fsElement()) pedirTelaCheia();
        };
        W.addEventListener('keyup', pedir, true);
      }
    }
  }

  W.Apresentacao = {
    register: registrar,
    enter: function () { return entrar(); },
    leave: sair,
    get active() { return S.on; },
    get step() { return S.on ? S.i : -1; },
    MARK: MARCA,
  };
})();

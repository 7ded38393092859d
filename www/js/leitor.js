/* The chapter reader: one modal dialog, shared by every page, that shows a chapter of the
   Almeida 1911 with its verse numbers, the cited verses marked, the previous and next chapter
   across books, the reading toolbar (favourite, note, text size, link), the online reader's
   link and printing. It also answers the Bible group of the header search.
   Loaded on demand (the header script's stand-in `Leitor` fetches it on first use); it loads
   css/leitor.css and js/biblia.js itself. Replaces `Leitor` with:
     Leitor.open(passage, opts)  open at a passage code: "DAN.8", "DAN.8.14", "1CO.11.23-26",
                                  "REV.12.6,14"; opts.volta: the element focused again on closing
     Leitor.close()
     Leitor.search(query, max)    Promise of search items of the Bible group ({ g: "Bíblia", t, s,
                                  marcas: [start, end] ranges of s, c, href, ir, ler })
     Leitor.highlight(text, ranges)  markup of a text with those ranges in <mark>, all escaped
   The open passage lives in the page's address as the query parameter `ler`, so a link reopens
   it; the page's own fragment is left as it is. */
(function () {
  'use strict';
  var W = window, D = document;
  var PARAM = 'ler';
  // The online Bible reader (the same as the verse blocks' links).
  var LEITOR_ONLINE = 'https://www.bible.com/pt/bible/1608/';
  var stand = W.Leitor && W.Leitor.__queue;

  var esc = Kit.esc;

  // ——— loading ———
  var loads = {};
  function carregar(tag, attrs) {
    var key = attrs.src || attrs.href;
    if (!loads[key]) {
      loads[key] = new Promise(function (resolve, reject) {
        var el = D.createElement(tag);
        for (var k in attrs) el[k] = attrs[k];
        el.onload = function () { resolve(el); };
        el.onerror = function () { reject(new Error('não foi possível carregar ' + key)); };
        D.head.appendChild(el);
      });
    }
    return loads[key];
  }
  function biblia() {
    if (W.Biblia) return Promise.resolve(W.Biblia);
    return carregar('script', { src: 'js/biblia.js' }).then(function () {
      if (!W.Biblia) throw new Error('js/biblia.js não publicou Biblia');
      return W.Biblia;
    });
  }
  // The dialog waits for its sheet so that it never shows unstyled; a sheet that fails to load
  // still lets the text be read.
  function estilo() {
    return carregar('link', { rel: 'stylesheet', href: 'css/leitor.css' }).catch(function () {});
  }

  // ——— passage codes ———
  // "BOOK.C" or "BOOK.C.V", the verse part a list of verses and ranges joined by commas.
  var CODE = /^([1-3]?[A-Z]{2,3})\.(\d{1,3})(?:\.(\d{1,3}(?:-\d{1,3})?(?:,\d{1,3}(?:-\d{1,3})?)*))?$/;
  function parse(code) {
    var m = CODE.exec(String(code || '').trim());
    if (!m) return null;
    var vs = [];
    if (m[3]) {
      m[3].split(',').forEach(function (part) {
        var r = part.split('-'), a = +r[0], b = r[1] ? +r[1] : a;
        for (var v = a; v <= Math.min(b, a + 199); v++) if (vs.indexOf(v) < 0) vs.push(v);
      });
    }
    return { code: m[1], c: +m[2], vs: vs, text: m[0] };
  }

  // ——— address ———
  function lerDoEndereco() {
    try { return new URLSearchParams(location.search).get(PARAM); } catch (e) { return null; }
  }
  function endereco(code) {
    try {
      var u = new URL(location.href);
      if (code) u.searchParams.set(PARAM, code); else u.searchParams.delete(PARAM);
      history.replaceState(history.state, '', u.pathname + u.search + u.hash);
    } catch (e) { /* an address this page cannot rewrite: the reader still works */ }
  }
  // The link that reopens a chapter from the studies page: this page with the passage.
  function linkDe(code) {
    var page = location.pathname.split('/').pop() || 'index.html';
    if (!/\.html$/.test(page)) page = 'index.html';
    return page + '?' + PARAM + '=' + encodeURIComponent(code) + location.hash;
  }

  // ——— the dialog ———
  var dlg = null;
  var S = { cited: null, cur: null, volta: null, pedido: 0, prev: null, next: null };

  function dialogo() {
    if (dlg) return dlg;
    dlg = D.createElement('dialog');
    dlg.className = 'lt-dlg';
    dlg.setAttribute('aria-labelledby', 'ltT');
    dlg.innerHTML =
      '<header class="lt-h">' +
        '<div class="lt-tt"><span class="lt-cap">Almeida 1911</span><h2 id="ltT" aria-live="polite">Bíblia</h2></div>' +
        '<button type="button" class="ib lt-fecha" aria-label="Fechar o leitor" title="Fechar (Esc)">' +
          '<svg viewBox="0 0 24 24" width="18" height="18" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" aria-hidden="true" focusable="false"><path d="M6 6l12 12M18 6L6 18"/></svg>' +
        '</button>' +
      '</header>' +
      '<div class="lt-bar"></div>' +
      '<div class="lt-corpo" tabindex="0" role="region" aria-label="Texto do capítulo"><div class="lt-txt fx-z"></div></div>' +
      '<footer class="lt-pe">' +
        '<button type="button" class="ghost lt-ant" data-pnav="prev" disabled>Capítulo anterior</button>' +
        '<span class="lt-sp"></span>' +
        '<button type="button" class="ghost lt-imp">Imprimir</button>' +
        '<a class="lt-ara" target="_blank" rel="noopener noreferrer">Ler na ARA ↗</a>' +
        '<span class="lt-sp"></span>' +
        '<button type="button" class="ghost lt-prox" data-pnav="next" disabled>Próximo capítulo</button>' +
      '</footer>';
    D.body.appendChild(dlg);
    dlg.querySelector('.lt-fecha').addEventListener('click', fechar);
    dlg.querySelector('.lt-imp').addEventListener('click', function () { W.print(); });
    dlg.querySelector('.lt-ant').addEventListener('click', function () { if (S.prev) ir(S.prev); });
    dlg.querySelector('.lt-prox').addEventListener('click', function () { if (S.next) ir(S.next); });
    // Escape (the dialog's cancel) closes like the close button, with the address and focus.
    dlg.addEventListener('cancel', function (e) { e.preventDefault(); fechar(); });
    dlg.addEventListener('close', fechado);
    // Tab and Shift+Tab go round the dialog's controls (browsers may otherwise leave the page).
    dlg.addEventListener('keydown', function (e) {
      // Escape closes the reader alone: the page's own Escape (closing its panel) never sees it.
      if (e.key === 'Escape') { e.preventDefault(); e.stopPropagation(); fechar(); return; }
      if (e.key !== 'Tab' || e.altKey || e.ctrlKey || e.metaKey) return;
      var all = Array.prototype.filter.call(dlg.querySelectorAll('button, a[href], textarea, input, [tabindex="0"]'), function (el) {
        return !el.disabled && el.offsetParent !== null;
      });
      if (!all.length) return;
      var first = all[0], last = all[all.length - 1], a = D.activeElement;
      if (e.shiftKey && (a === first || !dlg.contains(a))) { e.preventDefault(); last.focus(); }
      else if (!e.shiftKey && (a === last || !dlg.contains(a))) { e.preventDefault(); first.focus(); }
    });
    // A click on the backdrop, outside the dialog's box, closes it.
    dlg.addEventListener('click', function (e) {
      if (e.target !== dlg) return;
      var r = dlg.getBoundingClientRect();
      if (e.clientX < r.left || e.clientX > r.right || e.clientY < r.top || e.clientY > r.bottom) fechar();
    });
    return dlg;
  }

  function mensagem(txt) {
    var d = dialogo();
    S.prev = S.next = null;
    rotulo(d.querySelector('.lt-ant'), null, {}, '', '', 'Capítulo anterior');
    rotulo(d.querySelector('.lt-prox'), null, {}, '', ' →', 'Próximo capítulo');
    d.querySelector('.lt-txt').innerHTML = '<p class="lt-msg" role="alert">' + esc(txt) + '</p>';
  }

  function meta(ch) {
    var code = ch.code + '.' + ch.c;
    return { k: 'biblia:' + code, g: 'Bíblia', t: ch.name + ' ' + ch.c, s: 'Almeida 1911', href: linkDe(code) };
  }

  function desenhar(ch, marcados) {
    var d = dialogo();
    d.querySelector('#ltT').textContent = ch.name + ' ' + ch.c;
    d.querySelector('.lt-bar').innerHTML = typeof W.fxBar === 'function' ? W.fxBar(meta(ch)) : '';
    var html = '';
    ch.verses.forEach(function (t, i) {
      var n = i + 1, m = marcados.indexOf(n) >= 0;
      var v = '<span class="lt-v" id="lt-v' + n + '"><sup>' + n + '</sup>' + esc(t) + '</span>';
      html += (m ? '<mark class="lt-m">' + v + '</mark>' : v) + ' ';
    });
    var txt = d.querySelector('.lt-txt');
    txt.innerHTML = '<p lang="pt">' + html + '</p><p class="lt-src">Almeida Revista e Corrigida (1911), em domínio público, com a ortografia da época.</p>';
    var ara = d.querySelector('.lt-ara');
    ara.href = LEITOR_ONLINE + ch.code + '.' + ch.c + '.ARA';
    ara.title = 'Abrir ' + ch.name + ' ' + ch.c + ' na Almeida Revista e Atualizada';
    var first = txt.querySelector('.lt-m');
    var corpo = d.querySelector('.lt-corpo');
    if (first) {
      corpo.scrollTop = Math.max(0, first.offsetTop - corpo.offsetTop - 24);
    } else {
      corpo.scrollTop = 0;
    }
  }

  function vizinhos(B, ch, pedido) {
    var a = d0('.lt-ant'), p = d0('.lt-prox');
    a.disabled = p.disabled = true;
    return Promise.all([B.neighbour(ch.code, ch.c, -1), B.neighbour(ch.code, ch.c, 1), B.books()]).then(function (r) {
      if (pedido !== S.pedido) return;
      var nome = {};
      r[2].forEach(function (b) { nome[b.code] = b.name; });
      S.prev = r[0];
      S.next = r[1];
      rotulo(a, r[0], nome, '← ', '', 'Capítulo anterior');
      rotulo(p, r[1], nome, '', ' →', 'Próximo capítulo');
      // Marks the chapter as drawn in full (its neighbours named), for whoever waits on it.
      dialogo().setAttribute('data-pronto', ch.code + '.' + ch.c);
    });
  }
  function d0(sel) { return dialogo().querySelector(sel); }
  function rotulo(btn, to, nome, pre, pos, vazio) {
    btn.disabled = !to;
    btn.textContent = to ? pre + nome[to.code] + ' ' + to.c + pos : vazio;
    btn.setAttribute('aria-label', to ? (pos ? 'Próximo capítulo: ' : 'Capítulo anterior: ') + nome[to.code] + ' ' + to.c : vazio);
  }

  // Shows a chapter; the cited verses are marked while the reader is on their chapter.
  function ir(to) {
    var pedido = ++S.pedido;
    dialogo().removeAttribute('data-pronto');
    S.cur = { code: to.code, c: to.c };
    var cited = S.cited && S.cited.code === to.code && S.cited.c === to.c ? S.cited : null;
    endereco(cited ? cited.text : to.code + '.' + to.c);
    return biblia().then(function (B) {
      return B.chapter(to.code, to.c).then(function (ch) {
        if (pedido !== S.pedido) return;
        desenhar(ch, cited ? cited.vs : []);
        return vizinhos(B, ch, pedido);
      });
    }).catch(function (e) {
      if (pedido !== S.pedido) return;
      var falta = /desconhecido|inexistente/.test(String(e && e.message));
      mensagem(falta ? 'Esta passagem não existe na Bíblia.' : 'Não foi possível carregar o texto bíblico. Tente de novo.');
    });
  }

  function abrir(code, opts) {
    opts = opts || {};
    var p = parse(code);
    return estilo().then(function () {
      var d = dialogo();
      if (!d.open) {
        S.volta = opts.volta || D.activeElement;
        d.querySelector('.lt-txt').innerHTML = '<p class="lt-msg">Carregando…</p>';
        if (typeof d.showModal === 'function') d.showModal(); else d.setAttribute('open', '');
        D.documentElement.classList.add('lt-aberto');
        d.querySelector('.lt-fecha').focus();
      }
      if (!p) {
        S.pedido++;
        endereco(null);
        mensagem('Esta passagem não existe na Bíblia.');
        return;
      }
      S.cited = p;
      return ir(p);
    });
  }

  function fechar() {
    if (dlg && dlg.open) dlg.close();
  }
  function fechado() {
    S.pedido++;
    S.cited = S.cur = null;
    D.documentElement.classList.remove('lt-aberto');
    endereco(null);
    var v = S.volta;
    S.volta = null;
    Kit.focusBack(v, dlg);
  }

  // ——— the Bible group of the header search ———
  // Items of the search widget: the reference as title, the verse (cut around its first match)
  // as detail, `marcas` the ranges of the detail that the query matched.
  function recorte(text, ms) {
    var at = ms.length && ms[0][0] > 60 ? text.lastIndexOf(' ', ms[0][0] - 30) : -1;
    if (at <= 0) return { s: text, m: ms };
    return {
      s: '…' + text.slice(at + 1),
      m: ms.map(function (r) { return [r[0] - at, r[1] - at]; }),
    };
  }
  // The searches asked for: one overtaken by a newer one while the index loads fetches no
  // verses (the widget throws its answer away).
  var buscas = 0;
  function buscar(q, max) {
    var n = ++buscas;
    return biblia().then(function (B) {
      // Below two letters the search finds nothing: the index is not loaded for it.
      if (B.fold(q).trim().length < 2) return [];
      return B.index().then(function () {
        if (n !== buscas) return [];
        var found = B.search(q, { limit: max || 8 });
        return Promise.all([B.books(), B.verses(found.hits)]).then(function (r) {
          var nome = {};
          r[0].forEach(function (b) { nome[b.code] = b.name; });
          // A verse whose text cannot be fetched now (offline) is left out.
          var items = [];
          found.hits.forEach(function (h, i) {
            var text = r[1][i];
            if (text == null) return;
            var m = recorte(text, B.marks(text, q));
            var code = h.code + '.' + h.c + '.' + h.v;
            items.push({
              g: 'Bíblia', t: nome[h.code] + ' ' + h.c + ':' + h.v, s: m.s, marcas: m.m, c: 'var(--k-biblia)',
              href: '?' + PARAM + '=' + code, resto: '', ler: code,
              ir: function () { abrir(code); },
            });
          });
          return items;
        });
      });
    });
  }

  // The markup of a result's detail with its matched words in <mark>, every piece escaped.
  function realce(text, ranges) {
    var t = String(text == null ? '' : text), out = '', at = 0;
    (Array.isArray(ranges) ? ranges : []).forEach(function (r) {
      var a = Math.max(at, Math.min(t.length, +r[0] || 0)), b = Math.max(a, Math.min(t.length, +r[1] || 0));
      out += esc(t.slice(at, a)) + (b > a ? '<mark>' + esc(t.slice(a, b)) + '</mark>' : '');
      at = b;
    });
    return out + esc(t.slice(at));
  }

  W.Leitor = { open: abrir, close: fechar, search: buscar, highlight: realce };
  // Calls made before this script arrived, then the passage the address carries.
  var l = lerDoEndereco();
  if (stand && stand.length) stand.forEach(function (c) { c.ok(W.Leitor); });
  else if (l) abrir(l);
})();

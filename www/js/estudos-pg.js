/* The studies page: the reader's favourites and notes with search, filters and notes edited
   in place; the backup file; a printable study sheet; and, on the public web, installation,
   the desktop download and the offline download (pictures and the Bible). Reads the store
   Estudos (js/estudos.js). */
(function () {
  'use strict';

  var D = document;
  var root = D.documentElement;
  var E = window.Estudos;
  var $ = function (id) { return D.getElementById(id); };

  var esc = Kit.esc;
  var norm = Kit.fold;
  var toast = Kit.toast;
  function hasNote(it) { return !!it && typeof it.nota === 'string' && /\S/.test(it.nota); }
  function str(x) { return typeof x === 'string' ? x : ''; }

  // ---- Icons (24-unit, stroked) ----
  var ICONS = {
    search: '<circle cx="10.5" cy="10.5" r="6"/><path d="M15 15l5.5 5.5"/>',
    star: '<path d="M12 3.5l2.6 5.3 5.8.8-4.2 4.1 1 5.8L12 16.8l-5.2 2.7 1-5.8-4.2-4.1 5.8-.8z"/>',
    trash: '<path d="M4.5 7h15M9.5 7V4.5h5V7M6.5 7l1 13h9l1-13"/><path d="M10 11v5.5M14 11v5.5"/>',
    open: '<path d="M13.5 4.5h6v6M19.5 4.5l-8 8"/><path d="M17.5 14v5.5h-13v-13H10"/>'
  };
  function icon(n) { return Kit.svg(ICONS[n]); }
  function paintIcons(box) { Kit.paintIcons(box, ICONS); }

  // ---- Groups ----
  var GROUPS = [
    { g: 'A História da Redenção', c: 'var(--acc)' },
    { g: 'Genealogia', c: 'var(--k-biblia)' },
    { g: 'Daniel e Apocalipse', c: 'var(--k-profecia)' },
    { g: 'Impérios', c: '#c9a227' },
    { g: 'Santuário', c: '#b8733a' },
    { g: 'Bíblia', c: 'var(--k-biblia)' }
  ];
  function groupOf(name) {
    for (var i = 0; i < GROUPS.length; i++) if (GROUPS[i].g === name) return { o: i, c: GROUPS[i].c };
    return null;
  }

  function fmtDate(ms) {
    var d = new Date(typeof ms === 'number' ? ms : NaN);
    if (isNaN(d.getTime())) return '';
    try { return d.toLocaleDateString('pt-BR', { day: '2-digit', month: 'short', year: 'numeric' }); } catch (e) { return d.toISOString().slice(0, 10); }
  }

  // Only links into this site are followed from an item: a backup file could carry any address.
  function safeHref(h) {
    try {
      var u = new URL(String(h), location.href);
      return u.origin === location.origin && /^(https?|alvorim):$/.test(u.protocol) ? String(h) : '';
    } catch (e) { return ''; }
  }

  // ---- State ----
  var S = { filtro: 'todos', q: '', adiar: false, saindo: false, press: false };
  var metas = Object.create(null);   // key -> meta of the item as last drawn
  var timers = new Map();            // note text area -> its save timer

  function todos() { return E ? E.all() : []; }
  function visible(items) {
    var q = norm(S.q.trim());
    return items.filter(function (it) {
      if (S.filtro === 'fav' && it.fav !== true) return false;
      if (S.filtro === 'nota' && !hasNote(it)) return false;
      if (!q) return true;
      return norm([str(it.t), str(it.s), str(it.g), str(it.nota)].join(' ')).indexOf(q) >= 0;
    });
  }
  function grouped(items) {
    var order = [], by = Object.create(null);
    items.forEach(function (it) {
      var g = str(it.g);
      if (!by[g]) { by[g] = []; order.push(g); }
      by[g].push(it);
    });
    var rank = function (g) { var x = groupOf(g); return x ? x.o : GROUPS.length + order.indexOf(g); };
    return order.sort(function (a, b) { return rank(a) - rank(b); }).map(function (g) {
      var x = groupOf(g);
      return {
        g: g, nome: g || 'Outros', cor: x ? x.c : 'var(--acc)',
        itens: by[g].sort(function (a, b) { return (Number(b.at) || 0) - (Number(a.at) || 0); })
      };
    });
  }

  function rows(nota) {
    if (!hasNote({ nota: nota })) return 2;
    return Math.max(2, Math.min(8, String(nota).split('\n').length + 1));
  }

  function card(it) {
    var t = str(it.t) || String(it.k), s = str(it.s), href = safeHref(it.href), fav = it.fav === true;
    var nota = str(it.nota);
    var title = '<b>' + esc(t) + '</b>' + (s ? '<span>' + esc(s) + '</span>' : '');
    return '<article class="es-it" data-k="' + esc(it.k) + '">' +
      '<div class="es-hd">' +
        (href ? '<a class="es-lk" href="' + esc(href) + '">' + title + '</a>' : '<p class="es-lk">' + title + '</p>') +
        '<button type="button" class="ib es-st" aria-label="Favorito" aria-pressed="' + fav + '" title="' +
          (fav ? 'Tirar dos favoritos' : 'Guardar nos favoritos') + '">' + icon('star') + '</button>' +
        (href ? '<a class="ib es-op" href="' + esc(href) + '" aria-label="' + esc('Abrir ' + t) + '" title="Abrir">' + icon('open') + '</a>' : '') +
        '<button type="button" class="ib es-rm" aria-label="' + esc('Remover ' + t) + '" title="Remover de Meus estudos">' + icon('trash') + '</button>' +
      '</div>' +
      '<textarea class="es-tx" maxlength="20000" rows="' + rows(nota) + '" placeholder="Escreva uma nota…" aria-label="' +
        esc('Nota sobre ' + t) + '">' + esc(nota) + '</textarea>' +
      '<p class="es-at">Atualizado em ' + esc(fmtDate(it.at)) + '</p>' +
      '</article>';
  }

  function setCount(id, n) { var el = $(id); if (el) el.textContent = n ? String(n) : ''; }

  function render() {
    var all = todos();
    setCount('nTodos', all.length);
    setCount('nFav', all.filter(function (x) { return x.fav === true; }).length);
    setCount('nNota', all.filter(hasNote).length);
    var vis = visible(all);
    $('esVazio').hidden = all.length > 0;
    $('esNada').hidden = !(all.length > 0 && vis.length === 0);
    metas = Object.create(null);
    all.forEach(function (it) { metas[it.k] = { k: it.k, g: str(it.g), t: str(it.t), s: str(it.s), href: str(it.href) }; });
    // A note still waiting for its timer is saved before its text area goes.
    if (timers.size) { saveAll(); return render(); }
    $('esLista').innerHTML = grouped(vis).map(function (gr) {
      return '<section class="es-gr" style="--gc:' + gr.cor + '">' +
        '<h3><i class="dot" aria-hidden="true"></i>' + esc(gr.nome) + ' <span class="n">' + gr.itens.length + '</span></h3>' +
        '<div class="es-grid">' + gr.itens.map(card).join('') + '</div></section>';
    }).join('');
    S.adiar = false;
    // The print sheet follows what is shown, so that the browser's own print command finds it.
    sheet(vis);
  }

  // A note being typed is never redrawn under the reader.
  function noteFocused() {
    var a = D.activeElement;
    return !!(a && a.classList && a.classList.contains('es-tx') && $('esLista').contains(a));
  }
  function changed() { if (noteFocused() || S.saindo) S.adiar = true; else render(); }

  // ---- List actions ----
  function stored(k) {
    var all = todos();
    for (var i = 0; i < all.length; i++) if (all[i].k === k) return all[i];
    return null;
  }
  function metaOf(k) {
    var it = stored(k);
    return it ? { k: it.k, g: str(it.g), t: str(it.t), s: str(it.s), href: str(it.href) } : metas[k] || null;
  }
  function keyOf(el) { var a = el.closest('.es-it'); return a ? a.getAttribute('data-k') : null; }

  function saveNote(ta) {
    var t = timers.get(ta);
    if (t) { clearTimeout(t); timers.delete(ta); }
    var k = keyOf(ta), meta = k === null ? null : metaOf(k);
    if (!meta || !E) return;
    var it = stored(k);
    if ((it && typeof it.nota === 'string' ? it.nota : '') === ta.value) return;
    E.save(meta, { nota: ta.value });
  }
  // Every note still waiting for its timer is saved now: the page is being hidden or left.
  function saveAll() { Array.from(timers.keys()).forEach(saveNote); }

  var lista = $('esLista');
  lista.addEventListener('input', function (e) {
    var ta = e.target;
    if (!ta.classList || !ta.classList.contains('es-tx')) return;
    clearTimeout(timers.get(ta));
    timers.set(ta, setTimeout(function () { timers.delete(ta); saveNote(ta); }, 500));
  });
  lista.addEventListener('focusout', function (e) {
    var ta = e.target;
    if (!ta.classList || !ta.classList.contains('es-tx')) return;
    // Leaving saves at once (and cancels the timer). The save notifies while the focus is
    // between two elements: whether to redraw is decided below, once it is known where it went.
    S.saindo = true;
    try { saveNote(ta); } finally { S.saindo = false; }
    // The window lost the focus (another window came forward): the caret stays in the note.
    if (D.activeElement === ta) { S.adiar = true; return; }
    var next = e.relatedTarget;
    if (next && next.classList && next.classList.contains('es-tx') && lista.contains(next)) return;
    // A press on the list is under way (the star, say): redrawing now would take the button
    // from under the pointer and lose its click; the redraw waits for the press to end.
    if (S.press) { S.adiar = true; return; }
    // The focus leaves the notes: draw what changed meanwhile (a removed item leaves now).
    render();
  });
  lista.addEventListener('pointerdown', function () { S.press = true; });
  function pressEnded() {
    if (!S.press) return;
    S.press = false;
    if (S.adiar && !noteFocused()) render();
  }
  // On the document, so after the list's own click handler (which may redraw itself). A
  // press dragged away ends with the next click anywhere.
  D.addEventListener('click', pressEnded);
  D.addEventListener('pointercancel', pressEnded);
  lista.addEventListener('click', function (e) {
    var b = e.target.closest && e.target.closest('button');
    if (!b || !E) return;
    var k = keyOf(b);
    if (k === null) return;
    var meta = metaOf(k), it = stored(k);
    if (!meta) return;
    if (b.classList.contains('es-st')) {
      var on = !(it && it.fav === true);
      E.save(meta, { fav: on });
      toast(on ? 'Guardado nos favoritos' : hasNote(it) ? 'Tirado dos favoritos; a nota continua' : 'Tirado dos favoritos');
      refocus(k, '.es-st');
    } else if (b.classList.contains('es-rm')) {
      if (hasNote(it) && !window.confirm('Remover “' + (str(meta.t) || k) + '” e a nota escrita? Isso não pode ser desfeito.')) return;
      E.remove(k);
      toast('Removido de Meus estudos');
    }
  });
  // After a redraw the pressed button is a new element; keep the keyboard where it was.
  function refocus(k, sel) {
    var arts = lista.querySelectorAll('.es-it');
    for (var i = 0; i < arts.length; i++) {
      if (arts[i].getAttribute('data-k') === k) { var b = arts[i].querySelector(sel); if (b) b.focus(); return; }
    }
  }

  // ---- Search and filters ----
  // What a search or a filter left, said politely (the list itself is not read out).
  function contar() {
    var all = todos(), n = visible(all).length;
    $('esSt').textContent = !all.length ? '' : !n ? 'Nenhum item com esse filtro.' : n === 1 ? '1 item' : n + ' itens';
  }
  $('esQ').addEventListener('input', function (e) { S.q = e.target.value; render(); contar(); });
  var filtros = D.querySelectorAll('.es-filtro button');
  for (var fi = 0; fi < filtros.length; fi++) {
    filtros[fi].addEventListener('click', function (e) {
      S.filtro = e.currentTarget.getAttribute('data-f');
      for (var j = 0; j < filtros.length; j++) filtros[j].setAttribute('aria-pressed', String(filtros[j] === e.currentTarget));
      render();
      contar();
    });
  }

  // ---- Backup ----
  function utcDate(d) { return d.toISOString().slice(0, 10); }
  $('esExp').addEventListener('click', function () {
    if (!E || !todos().length) { toast('Ainda não há nada para exportar'); return; }
    saveAll();
    var url = URL.createObjectURL(new Blob([E.exportText()], { type: 'application/json' }));
    var a = D.createElement('a');
    a.href = url;
    a.download = 'alvorim-estudos-' + utcDate(new Date()) + '.json';
    a.hidden = true;
    D.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 2000);
    toast('Arquivo de estudos baixado');
  });
  var arq = $('esArq');
  $('esImp').addEventListener('click', function () { arq.click(); });
  arq.addEventListener('change', function () {
    var f = arq.files && arq.files[0];
    arq.value = '';
    if (!f || !E) return;
    var done = function (text) {
      var n;
      try { n = E.importText(text); } catch (e) { toast('Este arquivo não é uma exportação de Meus estudos'); return; }
      toast(n === 0 ? 'Nada novo no arquivo' : n === 1 ? '1 item trazido do arquivo' : n + ' itens trazidos do arquivo');
    };
    var fail = function () { toast('Este arquivo não é uma exportação de Meus estudos'); };
    if (typeof f.text === 'function') f.text().then(done, fail);
    else { var r = new FileReader(); r.onload = function () { done(String(r.result)); }; r.onerror = fail; r.readAsText(f); }
  });

  // ---- Study sheet (print) ----
  // The data script of each view, loaded on demand to find the verse references of an item.
  // A table may be a declared constant, which is no property of window: each entry reads its own
  // name (the content policy allows no code built from text).
  var DATA = {
    diagrama: { src: 'js/base.js', g: function () { return typeof HR_DATA !== 'undefined' ? HR_DATA : null; } },
    genealogia: { src: 'js/genealogia-data.js', g: function () { return typeof GEN !== 'undefined' ? GEN : null; } },
    profecias: { src: 'js/profecias-data.js', g: function () { return typeof DANAP !== 'undefined' ? DANAP : null; } },
    imperios: { src: 'js/imperios-data.js', g: function () { return typeof IMPERIOS !== 'undefined' ? IMPERIOS : null; } },
    santuario: { src: 'js/santuario-data.js', g: function () { return typeof SANTUARIO !== 'undefined' ? SANTUARIO : null; } }
  };
  var loading = Object.create(null);
  function load(src) {
    if (!loading[src]) {
      loading[src] = new Promise(function (resolve) {
        var s = D.createElement('script');
        s.src = src;
        s.onload = s.onerror = function () { resolve(); };
        D.head.appendChild(s);
      });
    }
    return loading[src];
  }
  // The record with one of these ids anywhere in a data table, and its references.
  function refsIn(data, ids) {
    var seen = new Set(), stack = [data], n = 0;
    while (stack.length && n++ < 200000) {
      var x = stack.pop();
      if (!x || typeof x !== 'object' || seen.has(x)) continue;
      seen.add(x);
      if (!Array.isArray(x) && typeof x.id === 'string' && ids.indexOf(x.id) >= 0 && Array.isArray(x.refs)) {
        return x.refs.filter(function (r) { return typeof r === 'string'; });
      }
      for (var f in x) if (Object.prototype.hasOwnProperty.call(x, f) && x[f] && typeof x[f] === 'object') stack.push(x[f]);
    }
    return [];
  }
  function itemRefs(it) {
    var k = String(it.k), at = k.indexOf(':');
    var view = at < 0 ? '' : k.slice(0, at), local = at < 0 ? k : k.slice(at + 1);
    var d = DATA[view];
    if (!d) return [];
    var data = d.g();
    if (!data) return [];
    var last = local.split('/').pop();
    var bare = last.replace(/^(ap|v|l)-/, '');
    var pre = { genealogia: 'gen-', profecias: 'pro-' }[view] || '';
    return refsIn(data, [local, last, bare, pre + last]);
  }
  function sheet(items) {
    var verses = typeof window.textosBiblicos === 'function';
    var body = grouped(items).map(function (gr) {
      return gr.itens.map(function (it) {
        var refs = verses ? itemRefs(it) : [];
        var nota = hasNote(it) ? '<div class="f-nota"><p class="f-cap">Minha nota</p><p class="f-tx">' + esc(it.nota) + '</p></div>' : '';
        return '<article class="f-it">' +
          '<p class="f-g">' + esc(gr.nome) + (it.fav === true ? ' · Favorito' : '') + '</p>' +
          '<h2>' + esc(str(it.t) || it.k) + '</h2>' + (str(it.s) ? '<p class="f-s">' + esc(it.s) + '</p>' : '') +
          nota + (refs.length ? '<div class="f-vrs">' + window.textosBiblicos(refs) + '</div>' : '') +
          '</article>';
      }).join('');
    }).join('');
    $('esFolha').innerHTML = '<header class="f-hd"><p><b>Alvorim</b> · Meus estudos</p><p>' + esc(fmtDate(Date.now())) + '</p></header>' + body;
  }
  function shown() { return visible(todos()); }
  window.addEventListener('beforeprint', function () { saveAll(); sheet(shown()); });
  // Prepares the sheet of the items shown, with their verse texts; resolves when it is ready.
  function prepararFolha() {
    var items = shown();
    var need = ['js/versiculos.js', 'js/textos.js'];
    items.forEach(function (it) {
      var v = String(it.k).split(':')[0];
      if (DATA[v] && need.indexOf(DATA[v].src) < 0) need.push(DATA[v].src);
    });
    return Promise.all(need.map(load)).then(function () { sheet(items); });
  }
  $('esImpr').addEventListener('click', function () {
    saveAll();
    if (!shown().length) { toast('Nada para imprimir com esse filtro'); return; }
    prepararFolha().then(function () { try { window.print(); } catch (e) { /* no printing here */ } });
  });

  // ---- Installation (public web) ----
  var nav = window.navigator;
  function standalone() {
    try { if (window.matchMedia && window.matchMedia('(display-mode: standalone)').matches) return true; } catch (e) { /* old engine */ }
    return nav.standalone === true;
  }
  function ios() {
    return /iPhone|iPad|iPod/.test(nav.userAgent || '') || (/^Mac/.test(nav.platform || '') && (nav.maxTouchPoints || 0) > 1);
  }
  function instCard() {
    var inst = standalone(), ofer = !!window.alvInstalar, apple = ios();
    $('instOk').hidden = !inst;
    $('instBt').hidden = inst || !ofer;
    $('instIos').hidden = inst || !apple;
    $('instTx').hidden = inst || apple || ofer;
  }
  $('instBt').addEventListener('click', function () {
    var ev = window.alvInstalar;
    if (!ev || typeof ev.prompt !== 'function') return instCard();
    var p;
    try { p = ev.prompt(); } catch (e) { p = null; }
    Promise.resolve(p).then(function () { return ev.userChoice; }).then(function (c) {
      // A shown invitation cannot be shown again, whatever the answer.
      if (window.alvInstalar === ev) window.alvInstalar = null;
      if (c && c.outcome === 'accepted') toast('Aplicativo instalado');
      instCard();
    }, function () { if (window.alvInstalar === ev) window.alvInstalar = null; instCard(); });
  });
  window.addEventListener('alv-instalavel', instCard);

  // ---- Desktop download (public web): the release information of the public site ----
  // baixar/versao.json { versao, mb } describes the package published beside it, the Linux
  // package baixar/alvorim-Linux.deb.
  function mb(n) { return String(n).replace('.', ','); }
  function cardsLayout() {
    var n = D.querySelectorAll('#appCards > .card:not([hidden])').length;
    $('appCards').setAttribute('data-n', String(n));
  }
  function releaseInfo() {
    var r;
    try { r = fetch('baixar/versao.json', { cache: 'no-store' }); } catch (e) { return; }
    r.then(function (res) { if (!res.ok) throw new Error(String(res.status)); return res.json(); }).then(function (v) {
      if (!v || typeof v !== 'object' || Array.isArray(v)) return;
      $('lin').hidden = false;
      // A line with "undefined" in it is worse than none.
      var ok = (typeof v.versao === 'string' || typeof v.versao === 'number') && typeof v.mb === 'number' && isFinite(v.mb);
      if (ok && !$('linInfo').textContent) $('linInfo').textContent = 'Versão ' + v.versao + ' · ' + mb(v.mb) + ' MB';
      cardsLayout();
    }).catch(function () { /* no release published: the card stays hidden */ });
  }

  // ---- Offline download (public web) ----
  var OFF = 'alv.offline';
  var offBt = $('offBt'), offProg = $('offProg'), offSt = $('offSt');
  function status(t) { offSt.textContent = t; offSt.hidden = !t; }
  function readMark() {
    try {
      var m = JSON.parse(Kit.read('localStorage', OFF));
      return m && typeof m === 'object' && typeof m.em === 'number' ? m : null;
    } catch (e) { return null; }
  }
  function markLine(m) { return 'Tudo baixado em ' + fmtDate(m.em) + '. Baixe de novo depois de uma atualização do site.'; }
  function bar(feito, total) {
    var pc = total > 0 ? Math.round(Math.min(1, feito / total) * 100) : 100;
    offProg.hidden = false;
    offProg.setAttribute('aria-valuenow', String(pc));
    offProg.firstElementChild.style.width = pc + '%';
  }
  var sw = null;
  try { sw = 'serviceWorker' in nav ? nav.serviceWorker : null; } catch (e) { sw = null; }
  function offlineSetup() {
    var m = readMark();
    if (m) status(markLine(m));
    if (!sw) {
      offBt.disabled = true;
      status('Este navegador não permite guardar o site para usar sem internet.');
      return;
    }
    sw.addEventListener('message', function (e) {
      var d = e.data;
      if (!d || d.tipo !== 'progresso') return;
      var feito = Number(d.feito) || 0, total = Number(d.total) || 0;
      bar(feito, total);
      if (!d.fim) { status('Baixando imagens e a Bíblia… ' + feito + ' de ' + total); return; }
      offBt.disabled = false;
      var erro = Number(d.erro) || 0;
      if (erro > 0) {
        status('Faltaram ' + erro + (erro === 1 ? ' arquivo' : ' arquivos') + '. Verifique a internet e tente de novo.');
        return;
      }
      var mark = { em: Date.now(), n: total };
      Kit.write('localStorage', OFF, JSON.stringify(mark));
      status(markLine(mark));
      toast('Pronto: o site inteiro funciona sem internet');
    });
    offBt.addEventListener('click', function () {
      var ctl = sw.controller;
      if (!ctl) { status('Recarregue a página uma vez (com internet) e tente de novo.'); return; }
      if (nav.onLine === false) { status('Conecte-se à internet para baixar.'); return; }
      offBt.disabled = true;
      bar(0, 1);
      status('Preparando…');
      try { if (nav.storage && nav.storage.persist) nav.storage.persist().catch(function () { /* refused */ }); } catch (e) { /* refused */ }
      ctl.postMessage({ tipo: 'baixar' });
    });
  }

  // ---- Start ----
  paintIcons();
  if (E && typeof E.listen === 'function') E.listen(changed);
  render();
  window.addEventListener('pagehide', saveAll);
  window.addEventListener('beforeunload', saveAll);
  D.addEventListener('visibilitychange', function () { if (D.visibilityState === 'hidden') saveAll(); });
  if (!root.classList.contains('em-app')) {
    instCard();
    releaseInfo();
    offlineSetup();
    cardsLayout();
  }
})();

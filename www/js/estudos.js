/* Favourites and notes: the collection in alv.estudos, the "Favorito" and "Nota" buttons of
   every panel, the header's count badge and the note dialog. Publishes Estudos. Loaded on
   every page right after js/cabecalho.js. */
(function () {
  'use strict';

  var KEY = 'alv.estudos';
  var MAX_NOTE = 20000;

  var esc = Kit.esc;
  var toast = Kit.toast;

  // An address that would run script when followed. Browsers drop tabs and newlines anywhere
  // and leading control characters and spaces, so the check normalises the same way and also
  // asks the URL parser.
  function unsafeHref(href) {
    var h = String(href).replace(/[\t\n\r]/g, '').replace(/^[\u0000-\u0020\u00a0\ufeff\u2000-\u200b\u2028\u2029\u3000]+/, '');
    if (/^javascript:/i.test(h)) return true;
    try { return new URL(href, location.href).protocol === 'javascript:'; } catch (e) { return false; }
  }
  function isObj(x) { return !!x && typeof x === 'object' && !Array.isArray(x); }
  function hasNote(it) { return !!it && typeof it.nota === 'string' && /\S/.test(it.nota); }
  function num(x) { return typeof x === 'number' && isFinite(x) ? x : 0; }
  function str(x) { return typeof x === 'string' ? x : ''; }
  function copy(it) { var o = {}; for (var f in it) if (Object.prototype.hasOwnProperty.call(it, f)) o[f] = it[f]; return o; }

  // Items live in a prototype-free map so that keys such as "__proto__" stay plain keys.
  function emptyMap() { return Object.create(null); }

  // ---- Loading and persisting ----
  // Two maps: `itens`, the entries the page shows, and `guardados`, every stored entry as it
  // was read, including those the page will not show (not an object, a link that would run
  // script). Those stay in storage untouched; a change rewrites only its own entry.
  var guardados = emptyMap();
  function load() {
    var map = emptyMap(), d = null;
    guardados = emptyMap();
    try { d = JSON.parse(Kit.read('localStorage', KEY)); } catch (e) { d = null; }
    if (!isObj(d) || !isObj(d.itens)) return map;
    Object.keys(d.itens).forEach(function (k) {
      var it = d.itens[k];
      guardados[k] = it;
      if (!isObj(it) || (it.href != null && unsafeHref(it.href))) return;
      map[k] = it;
    });
    return map;
  }
  var itens = load();
  var listeners = [];
  function put(k, it) { itens[k] = it; guardados[k] = it; }
  function drop(k) { delete itens[k]; delete guardados[k]; }

  // The maps have no prototype, so even a "__proto__" key is written as an ordinary field.
  function serialise() { return JSON.stringify({ v: 1, itens: guardados }); }
  // The last write's outcome: a refused write keeps its notice on screen instead of the
  // confirmation that would otherwise replace it.
  var saved = true;
  function persist() {
    saved = Kit.write('localStorage', KEY, serialise());
    if (!saved) toast('Não foi possível salvar neste aparelho');
    notify();
  }
  function confirmar(msg) { if (saved) toast(msg); }

  function count() { return Object.keys(itens).length; }

  function readBar(bar) {
    try {
      var m = JSON.parse(bar.getAttribute('data-es'));
      return isObj(m) && typeof m.k === 'string' ? m : null;
    } catch (e) { return null; }
  }

  function notify() {
    var bars = document.querySelectorAll('.es-bar');
    for (var i = 0; i < bars.length; i++) {
      var m = readBar(bars[i]);
      if (!m) continue;
      var it = itens[m.k];
      var fav = bars[i].querySelector('.es-fav');
      var nota = bars[i].querySelector('.es-nota');
      if (fav) {
        fav.setAttribute('aria-pressed', it && it.fav === true ? 'true' : 'false');
        fav.title = favTitle(it && it.fav === true);
      }
      if (nota) nota.classList.toggle('tem', hasNote(it));
    }
    var n = count();
    var badges = document.querySelectorAll('.es-cnt');
    for (var j = 0; j < badges.length; j++) {
      badges[j].setAttribute('data-n', n > 99 ? '99+' : String(n));
      badges[j].hidden = n === 0;
    }
    listeners.slice().forEach(function (fn) {
      try { fn(); } catch (e) { /* one listener's fault must not stop the others */ }
    });
  }

  // ---- Operations ----
  function salvar(meta, patch) {
    if (!isObj(meta) || typeof meta.k !== 'string') return null;
    var now = Date.now();
    var old = itens[meta.k];
    var it = isObj(old) ? copy(old) : { k: meta.k, criado: now };
    it.k = meta.k;
    it.g = meta.g;
    it.t = meta.t;
    it.href = meta.href;
    it.s = meta.s || '';
    patch = patch || {};
    if ('fav' in patch) { if (patch.fav) it.fav = true; else delete it.fav; }
    if ('nota' in patch) {
      var txt = patch.nota == null ? '' : String(patch.nota);
      if (txt) it.nota = txt; else delete it.nota;
    }
    it.at = now;
    var keep = it.fav === true || hasNote(it);
    if (keep) put(meta.k, it); else drop(meta.k);
    persist();
    return keep ? copy(it) : null;
  }

  function remover(k) {
    drop(String(k));
    persist();
  }

  function todos() { return Object.keys(itens).map(function (k) { return copy(itens[k]); }); }

  function exportar() {
    return JSON.stringify({ app: 'Alvorim', tipo: 'estudos', v: 1, em: new Date().toISOString(), itens: todos() }, null, 2);
  }

  function importar(text) {
    var d = JSON.parse(String(text));
    var list;
    if (Array.isArray(d)) list = d;
    else if (isObj(d) && Array.isArray(d.itens)) list = d.itens;
    else if (isObj(d) && isObj(d.itens)) list = Object.keys(d.itens).map(function (k) { return d.itens[k]; });
    else throw new Error('O arquivo não contém uma coleção de estudos do Alvorim.');
    var n = 0, now = Date.now();
    list.forEach(function (e) {
      if (!isObj(e) || typeof e.k !== 'string' || typeof e.href !== 'string') return;
      if (unsafeHref(e.href)) return;
      var old = itens[e.k];
      if (old && num(old.at) >= num(e.at)) return;
      put(e.k, {
        k: e.k,
        g: str(e.g),
        t: typeof e.t === 'string' ? e.t : e.k,
        s: str(e.s),
        href: e.href,
        nota: str(e.nota),
        fav: e.fav === true,
        criado: typeof e.criado === 'number' && isFinite(e.criado) ? e.criado : now,
        at: typeof e.at === 'number' && isFinite(e.at) ? e.at : now
      });
      n++;
    });
    persist();
    return n;
  }

  function ouvir(fn) { if (typeof fn === 'function') listeners.push(fn); }

  // ---- Buttons ----
  var STAR = Kit.svg('<path d="M12 3.5l2.6 5.3 5.8.8-4.2 4.1 1 5.8L12 16.8l-5.2 2.7 1-5.8-4.2-4.1 5.8-.8z"/>');
  var PENCIL = Kit.svg('<path d="M4 20h4L19 9l-4-4L4 16z"/><path d="M13.5 6.5l4 4"/>');

  function metaOf(meta) {
    return { k: String(meta.k), g: str(meta.g), t: str(meta.t), s: str(meta.s), href: str(meta.href) };
  }

  // The title says what a click will do: keep the item, or take it out again.
  function favTitle(on) { return on ? 'Tirar dos favoritos' : 'Guardar nos favoritos'; }
  // Many bars share one page: each pair of buttons is described by its item's title, so that
  // "Favorito" and "Nota" say which item they keep.
  var barN = 0;
  function bar(meta) {
    if (!isObj(meta) || typeof meta.k !== 'string') return '';
    var it = itens[meta.k];
    var fav = !!it && it.fav === true;
    var m = metaOf(meta), d = m.t ? 'es-d' + (++barN) : '';
    var desc = d ? ' aria-describedby="' + d + '"' : '';
    return '<span class="es-bar" data-es="' + esc(JSON.stringify(m)) + '">' +
      '<button type="button" class="es-fav" aria-label="Favorito" aria-pressed="' + fav + '" title="' + favTitle(fav) + '"' + desc + '>' +
        STAR + '<span class="t">Favorito</span></button>' +
      '<button type="button" class="es-nota' + (hasNote(it) ? ' tem' : '') + '" aria-label="Nota" title="Escrever uma nota sobre este item"' + desc + '>' +
        PENCIL + '<span class="t">Nota</span></button>' +
      (d ? '<span id="' + d + '" hidden>' + esc(m.t) + '</span>' : '') +
      '</span>';
  }

  // One listener for every bar; it runs first and keeps the click from panel handlers.
  document.addEventListener('click', function (e) {
    var b = e.target && e.target.closest ? e.target.closest('.es-bar button') : null;
    if (!b) return;
    var barEl = b.closest('.es-bar');
    e.preventDefault();
    e.stopPropagation();
    e.stopImmediatePropagation();
    var m = readBar(barEl);
    if (!m) return;
    if (b.classList.contains('es-fav')) {
      var it = itens[m.k];
      var on = !(it && it.fav === true);
      salvar(m, { fav: on });
      confirmar(on ? 'Guardado nos favoritos' : 'Tirado dos favoritos');
    } else if (b.classList.contains('es-nota')) {
      abrirNota(m, b);
    }
  }, true);

  // ---- Note dialog ----
  var dlg = null, dlgMeta = null, dlgReturn = null;
  // The note as it was when the dialog opened, and whether the text typed since has been
  // saved already because the page was hidden or left (below).
  var dlgOrig = '', dlgKept = false;
  function dialog() {
    if (dlg) return dlg;
    dlg = document.createElement('dialog');
    dlg.className = 'es-dlg';
    dlg.setAttribute('aria-labelledby', 'esDlgT');
    dlg.setAttribute('aria-describedby', 'esDlgS');
    dlg.innerHTML =
      '<form method="dialog">' +
        '<header><label class="es-dlg-cap" for="esDlgTx">Minha nota</label><h2 id="esDlgT"></h2><p id="esDlgS"></p></header>' +
        '<textarea id="esDlgTx" rows="7" maxlength="' + MAX_NOTE + '" ' +
          'placeholder="Escreva o que aprendeu, uma pergunta ou um texto para lembrar…"></textarea>' +
        '<footer>' +
          '<button type="button" class="ghost es-del">Apagar nota</button>' +
          '<span class="sp"></span>' +
          '<button type="button" class="ghost es-cancel">Cancelar</button>' +
          '<button type="submit" class="run es-ok" value="ok">Salvar</button>' +
        '</footer>' +
      '</form>';
    document.body.appendChild(dlg);
    var ta = dlg.querySelector('#esDlgTx');
    dlg.querySelector('.es-cancel').addEventListener('click', function () { dlg.close(''); });
    dlg.querySelector('.es-del').addEventListener('click', function () { ta.value = ''; dlg.close('ok'); });
    // A click on the backdrop lands on the dialog element itself, outside its box. It counts
    // only when the press started there too: a text selection dragged out of the text area
    // also ends as a click on the dialog, and must not throw the note away.
    var onBackdrop = function (e) {
      if (e.target !== dlg) return false;
      var r = dlg.getBoundingClientRect();
      return e.clientX < r.left || e.clientX > r.right || e.clientY < r.top || e.clientY > r.bottom;
    };
    var pressedOutside = false;
    dlg.addEventListener('pointerdown', function (e) { pressedOutside = onBackdrop(e); });
    dlg.addEventListener('click', function (e) {
      var out = pressedOutside && onBackdrop(e);
      pressedOutside = false;
      if (out) dlg.close('');
    });
    // Ctrl+Enter (or Cmd+Enter) saves from the text area.
    ta.addEventListener('keydown', function (e) {
      if (e.key === 'Enter' && (e.ctrlKey || e.metaKey)) { e.preventDefault(); dlg.close('ok'); }
    });
    dlg.addEventListener('close', closed);
    return dlg;
  }

  // Runs on the dialog's close event, which comes a task later than the closing itself; an
  // opening in between has already handled that closing (below) and owns the dialog now.
  function closed() {
    if (!dlgMeta || dlg.open) return;
    var meta = dlgMeta, back = dlgReturn;
    dlgMeta = null;
    dlgReturn = null;
    var kept = dlgKept, orig = dlgOrig;
    dlgKept = false;
    if (meta && dlg.returnValue !== 'ok' && kept) salvar(meta, { nota: orig });
    if (meta && dlg.returnValue === 'ok') {
      var had = kept ? /\S/.test(orig) : hasNote(itens[meta.k]);
      var txt = dlg.querySelector('#esDlgTx').value;
      salvar(meta, { nota: txt });
      if (/\S/.test(txt)) confirmar('Nota salva em Meus estudos');
      else if (had) confirmar('Nota apagada');
    }
    // The opener has the focus again, unless the reader has moved it since the closing.
    Kit.focusBack(back, dlg);
  }

  function abrirNota(meta, opener) {
    if (!isObj(meta) || typeof meta.k !== 'string') return;
    var d = dialog();
    // A previous opening still pending (open now, or closed but its close event not yet run):
    // settle it first, so that its result applies to its own item.
    if (dlgMeta) {
      if (d.open) d.close('');
      closed();
    }
    var it = itens[meta.k];
    dlgMeta = metaOf(meta);
    dlgReturn = opener || document.activeElement;
    d.querySelector('#esDlgT').textContent = str(meta.t) || String(meta.k);
    d.querySelector('#esDlgS').textContent = [str(meta.g), str(meta.s)].filter(Boolean).join(' · ');
    d.querySelector('.es-del').hidden = !hasNote(it);
    var ta = d.querySelector('#esDlgTx');
    ta.value = it && typeof it.nota === 'string' ? it.nota : '';
    dlgOrig = ta.value;
    dlgKept = false;
    d.returnValue = '';
    if (typeof d.showModal === 'function') d.showModal(); else d.setAttribute('open', '');
    ta.focus();
    var end = ta.value.length;
    try { ta.setSelectionRange(end, end); } catch (e) { /* not focusable */ }
    ta.scrollTop = ta.scrollHeight;
  }

  // A note being typed is saved as it stands when the page is hidden or left (another tab,
  // the window closing), not only by "Salvar"; "Cancelar" afterwards puts the earlier note back.
  function keepTyped() {
    if (!dlg || !dlg.open || !dlgMeta) return;
    var txt = dlg.querySelector('#esDlgTx').value;
    var it = itens[dlgMeta.k];
    if ((it && typeof it.nota === 'string' ? it.nota : '') === txt) return;
    dlgKept = true;
    salvar(dlgMeta, { nota: txt });
  }
  window.addEventListener('pagehide', keepTyped);
  window.addEventListener('beforeunload', keepTyped);
  document.addEventListener('visibilitychange', function () { if (document.visibilityState === 'hidden') keepTyped(); });

  // ---- Other windows ----
  window.addEventListener('storage', function (e) {
    if (e.key !== KEY && e.key !== null) return;
    itens = load();
    notify();
  });

  window.Estudos = {
    bar: bar,
    save: salvar,
    openNote: function (meta) { abrirNota(meta); },
    exportText: exportar,
    importText: importar,
    all: todos,
    remove: remover,
    listen: ouvir
  };

  // The header's badge shows the stored count from the start.
  var n0 = count();
  var b0 = document.querySelectorAll('.es-cnt');
  for (var i = 0; i < b0.length; i++) { b0[i].setAttribute('data-n', n0 > 99 ? '99+' : String(n0)); b0[i].hidden = n0 === 0; }
})();

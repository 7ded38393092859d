/* Header search: scoring, ordering, grouping and limits of results, the grouped list under a
   header field with its keys, an on-demand script loader, and one ready-made result source per
   service of the site. Publishes `Busca`:

     Busca.norm(text)              folded text: NFD, combining marks dropped, lower case
     Busca.note(q, title, rest)    3 title starts with q, 2 title contains q, 1 rest contains q, else 0
     Busca.filter(q, items)       scored, ordered, grouped and limited list of search items
     Busca.bind(input, source, { empty, max })   binds a field inside a .gsearch box
     Busca.load(path)          loads a script once; the same promise for every call
     Busca.sources                  { diagrama, genealogia, profecias(local), imperios, santuario }
     Busca.gather(sources, antes)  one source over several (each may be asynchronous): runs
                                   antes() first (its failure ignored), asks every source, leaves
                                   out the ones that fail, and filters the concatenation

   A source is a function (q, nota) returning a list of search items { g, t, s, c, href, ir,
   resto } or a promise of one; q is already folded and trimmed. A source over data loaded on
   demand is an ordinary source that returns a promise (see Busca.gather and Busca.load);
   a further group is one more function in the list a page gives to Busca.gather. An item may
   carry its own score in `nota` (0 to 3) when its source matches in a way of its own; it is then
   ordered, grouped and limited with the others. Busca.bind returns { search, close, list }:
   search() searches again for the field's text (for a source whose data has just arrived). */
(function (W) {
  'use strict';
  var D = W.document;

  var esc = Kit.esc;
  var norm = Kit.fold;

  // Every keystroke rescans every item: the folded forms of the texts are kept, so that a scan
  // costs substring searches only. Data texts are few and live for the page's life.
  var folded = new Map();
  function fold(s) {
    if (s == null || s === '') return '';
    var f = folded.get(s);
    if (f === undefined) {
      if (folded.size > 50000) folded.clear();
      f = norm(s);
      folded.set(s, f);
    }
    return f;
  }
  function nota(q, title, rest) {
    var t = fold(String(title == null ? '' : title));
    var i = t.indexOf(q);
    if (i === 0) return 3;
    if (i > 0) return 2;
    return fold(String(rest == null ? '' : rest)).indexOf(q) >= 0 ? 1 : 0;
  }
  // The rest text of an item ("resto", a space, "s"), folded once per item.
  var restOf = new WeakMap();
  function restText(it) {
    var r = restOf.get(it);
    if (r && r.a === it.resto && r.b === it.s) return r.f;
    // Items copied afresh for each search (to add an action) still find their text folded.
    var f = fold((it.resto == null ? '' : it.resto) + ' ' + (it.s == null ? '' : it.s));
    restOf.set(it, { a: it.resto, b: it.s, f: f });
    return f;
  }

  function filtrar(q, items) {
    q = norm(q).trim();
    if (!q || !items || typeof items.length !== 'number') return [];
    // Buckets by score keep the sources' order inside each score: a stable sort.
    var by = [[], [], [], []];
    for (var i = 0; i < items.length; i++) {
      var it = items[i];
      if (!it || typeof it !== 'object') continue;
      var n;
      if (typeof it.nota === 'number') {
        // A source that matches in its own way (the Bible's old spellings) scores its items.
        n = it.nota >= 3 ? 3 : it.nota >= 2 ? 2 : it.nota >= 1 ? 1 : 0;
      } else {
        var t = fold(String(it.t == null ? '' : it.t)), k = t.indexOf(q);
        n = k === 0 ? 3 : k > 0 ? 2 : restText(it).indexOf(q) >= 0 ? 1 : 0;
      }
      if (n) by[n].push(it);
    }
    var sorted = by[3].concat(by[2], by[1]);
    var order = [], groups = {};
    for (i = 0; i < sorted.length; i++) {
      var g = String(sorted[i].g == null ? '' : sorted[i].g);
      if (!Object.prototype.hasOwnProperty.call(groups, g)) { groups[g] = []; order.push(g); }
      groups[g].push(sorted[i]);
    }
    var limit = order.length > 1 ? 8 : 24, out = [];
    for (i = 0; i < order.length; i++) out = out.concat(groups[order[i]].slice(0, limit));
    return out;
  }

  // ---- On-demand scripts ----
  var loads = {};
  function carregar(path) {
    path = String(path);
    if (loads[path]) return loads[path];
    loads[path] = new Promise(function (resolve, reject) {
      // A script the page's own markup already ran counts as loaded.
      var have = D.querySelectorAll('script[src]');
      for (var i = 0; i < have.length; i++) {
        if (have[i].getAttribute('src') === path && !have[i].hasAttribute('data-busca')) return resolve();
      }
      var el = D.createElement('script');
      el.src = path;
      el.setAttribute('data-busca', '');
      el.onload = function () { resolve(); };
      el.onerror = function () { reject(new Error('não foi possível carregar ' + path)); };
      (D.head || D.documentElement).appendChild(el);
    });
    return loads[path];
  }

  // ---- Sources ----
  // Data globals: some are lexical bindings of their scripts (not window properties).
  /* global HR_DATA, FLOWS, GEN, DANAP, IMPERIOS, SANTUARIO */
  var DATA = {
    HR_DATA: function () { return typeof HR_DATA !== 'undefined' ? HR_DATA : W.HR_DATA; },
    FLOWS: function () { return typeof FLOWS !== 'undefined' ? FLOWS : W.FLOWS; },
    GEN: function () { return typeof GEN !== 'undefined' ? GEN : W.GEN; },
    DANAP: function () { return typeof DANAP !== 'undefined' ? DANAP : W.DANAP; },
    IMPERIOS: function () { return typeof IMPERIOS !== 'undefined' ? IMPERIOS : W.IMPERIOS; },
    SANTUARIO: function () { return typeof SANTUARIO !== 'undefined' ? SANTUARIO : W.SANTUARIO; }
  };
  function get(name) { try { var v = DATA[name](); return v && typeof v === 'object' ? v : null; } catch (e) { return null; } }
  function list(v) { return Array.isArray(v) ? v : []; }
  function join() {
    var parts = [];
    for (var i = 0; i < arguments.length; i++) {
      var a = arguments[i];
      parts.push(Array.isArray(a) ? a.join(' ') : a == null ? '' : String(a));
    }
    return parts.join(' ');
  }
  // Items are built once per data object and handed out as a fresh list of the same records.
  function cached(build) {
    var key = null, items = null;
    return function (a, b) {
      var k = [a, b];
      if (!items || key[0] !== a || key[1] !== b) { items = build(a, b); key = k; }
      return items.slice();
    };
  }

  var diagramItems = cached(function (H, F) {
    var out = [];
    var base = {};
    ['eras', 'empires', 'churches', 'prophecies', 'events', 'symbols'].forEach(function (k) {
      list(H && H[k]).forEach(function (x) { if (x && x.id && !base[x.id]) base[x.id] = x; });
    });
    F.forEach(function (f) {
      out.push({ g: 'Diagrama', t: f.t, s: 'Fluxo do diagrama', href: 'diagrama.html#/' + f.id, resto: join(f.d) });
    });
    var seen = {};
    F.forEach(function (f) {
      list(f.nodes).forEach(function (n) {
        if (!n || n.id == null) return;
        var id = String(n.id), bid = id.split('#')[0], b = base[bid] || {};
        if (seen[bid]) return;
        var t = n.t || b.t;
        if (!t) return;
        seen[bid] = true;
        out.push({
          g: 'Diagrama', t: t, s: f.t, c: 'var(--k-profecia)',
          href: 'diagrama.html#/' + f.id + '/' + encodeURIComponent(id),
          resto: join(b.d, b.m, b.s, n.d, b.refs, n.refs)
        });
      });
    });
    return out;
  });
  function diagrama() {
    var F = get('FLOWS');
    return Array.isArray(F) ? diagramItems(get('HR_DATA'), F) : [];
  }

  var genItems = cached(function (G) {
    var out = [], P = G.P;
    Object.keys(P).forEach(function (id) {
      var p = P[id];
      if (!p) return;
      out.push({ id: id, g: 'Genealogia', t: p.n, s: p.s, c: 'var(--k-biblia)', href: 'genealogia.html#p/' + id,
        resto: join(p.note, p.also, p.prom, p.sp) });
    });
    return out;
  });
  function genealogia() {
    var G = get('GEN');
    return G && G.P && typeof G.P === 'object' ? genItems(G) : [];
  }

  var proItems = cached(function (A, local) {
    var out = [], pre = local ? '' : 'profecias.html', G = 'Daniel e Apocalipse', cor = {};
    list(A.TEMAS).forEach(function (t) { if (t) cor[t.id] = t.c; });
    list(A.LIG).forEach(function (l) {
      if (!l) return;
      out.push({ g: G, t: l.t, s: join(l.dr) + ' ⇄ ' + join(l.ar),
        c: cor[l.tema] ? 'var(--k-' + cor[l.tema] + ')' : undefined,
        href: pre + '#l/' + l.id, resto: join(l.dt, l.at, l.junto, l.refs) });
    });
    [['DN', 'Daniel ', '#dn/'], ['AP', 'Apocalipse ', '#ap/']].forEach(function (b) {
      list(A[b[0]]).forEach(function (r) {
        if (!Array.isArray(r)) return;
        out.push({ g: G, t: b[1] + r[0] + ' · ' + r[1], s: r[2], href: pre + b[2] + r[0], resto: join(r[2]) });
      });
    });
    return out;
  });
  function profecias(local) {
    var A = get('DANAP');
    return A ? proItems(A, local === true) : [];
  }

  var impItems = cached(function (I) {
    var out = [];
    list(I.reinos).forEach(function (r) {
      if (!r) return;
      out.push({ g: 'Impérios', t: r.n, s: [r.y, r.metal, r.animal].filter(Boolean).join(' · '), c: r.c,
        href: 'imperios.html#' + r.id, resto: join(r.d2, r.d7, r.metal, r.animal, r.refs) });
    });
    list(I.apoc).forEach(function (a) {
      if (!a) return;
      out.push({ g: 'Impérios', t: a.n, s: a.r, c: 'var(--k-profecia)', href: 'imperios.html#ap-' + a.id,
        resto: join(a.d, a.refs) });
    });
    return out;
  });
  function imperios() { var I = get('IMPERIOS'); return I ? impItems(I) : []; }

  var sanItems = cached(function (S) {
    var out = [], G = 'Santuário';
    list(S.itens).forEach(function (o) {
      if (!o) return;
      out.push({ g: G, t: o.n, s: o.a, c: o.c, href: 'santuario.html#' + o.id,
        resto: join(o.d, o.sig, o.mat, o.med, o.refs) });
    });
    list(S.vestes).forEach(function (v) {
      if (!v) return;
      out.push({ g: G, t: v.n, s: 'Vestes do sumo sacerdote', href: 'santuario.html#v-' + v.id,
        resto: join(v.d, v.sig, v.refs) });
    });
    list(S.servicos).forEach(function (v) {
      if (!v) return;
      out.push({ g: G, t: v.n, s: v.k, href: 'santuario.html#' + v.id, resto: join(v.pts) });
    });
    return out;
  });
  function santuario() { var S = get('SANTUARIO'); return S ? sanItems(S) : []; }

  function quiet(p) { return Promise.resolve(p).then(null, function () { /* left out */ }); }
  function juntar(sources, antes) {
    return function (q, score) {
      var ready = typeof antes === 'function' ? quiet(new Promise(function (r) { r(antes()); })) : Promise.resolve();
      return ready.then(function () {
        return Promise.all(list(sources).map(function (src) {
          return new Promise(function (r) { r(src(q, score)); }).then(
            function (v) { return Array.isArray(v) ? v : []; },
            function () { return []; });
        }));
      }).then(function (lists) {
        return filtrar(q, [].concat.apply([], lists));
      });
    };
  }

  // A detail with the ranges its source matched ([start, end] pairs, as the Bible's results
  // carry them) in <mark>; every piece escaped.
  function marked(text, ranges) {
    var t = String(text), out = '', at = 0;
    (Array.isArray(ranges) ? ranges : []).forEach(function (r) {
      var a = Math.max(at, Math.min(t.length, +r[0] || 0)), b = Math.max(a, Math.min(t.length, +r[1] || 0));
      out += esc(t.slice(at, a)) + (b > a ? '<mark>' + esc(t.slice(a, b)) + '</mark>' : '');
      at = b;
    });
    return out + esc(t.slice(at));
  }

  // ---- A placeholder that fits ----
  // A field may carry a shorter placeholder (data-curto) for when its own one would be cut:
  // the one shown is the longer one that fits the field's width, measured in the field's font.
  var regua = null;
  function caber(input) {
    var longo = input.getAttribute('placeholder') || '', curto = input.getAttribute('data-curto');
    if (!curto || !longo) return;
    function medir() {
      var w = input.clientWidth;
      if (!w) return;
      try {
        regua = regua || D.createElement('canvas').getContext('2d');
        var cs = W.getComputedStyle(input);
        regua.font = cs.fontStyle + ' ' + cs.fontWeight + ' ' + cs.fontSize + ' ' + cs.fontFamily;
        var livre = w - (parseFloat(cs.paddingLeft) || 0) - (parseFloat(cs.paddingRight) || 0);
        input.setAttribute('placeholder', regua.measureText(longo).width <= livre - 4 ? longo : curto);
      } catch (e) { input.setAttribute('placeholder', curto); }
    }
    medir();
    if (typeof W.ResizeObserver === 'function') new W.ResizeObserver(medir).observe(input);
    else W.addEventListener('resize', medir);
    // The web font arrives after the first measure, wider or narrower than the fallback.
    if (D.fonts && D.fonts.ready) D.fonts.ready.then(medir, function () { /* no fonts API */ });
  }

  // ---- The list under a header field ----
  var KEYHINT = false;
  var fields = [];
  function ligar(input, source, opts) {
    if (!input || typeof source !== 'function') return null;
    opts = opts || {};
    var vazio = opts.empty == null ? 'Nada encontrado.' : String(opts.empty);
    var max = opts.max > 0 ? Math.floor(opts.max) : 24;
    var box = (input.closest && input.closest('.gsearch')) || input.parentNode;
    if (!input.id) input.id = 'busca' + (fields.length + 1);
    var res = D.createElement('div');
    res.className = 'sres';
    res.id = input.id + 'Res';
    res.setAttribute('role', 'listbox');
    res.setAttribute('aria-label', 'Resultados');
    res.hidden = true;
    box.appendChild(res);
    input.setAttribute('role', 'combobox');
    input.setAttribute('aria-autocomplete', 'list');
    input.setAttribute('aria-controls', res.id);
    input.setAttribute('aria-expanded', 'false');
    // What the list holds, said politely: a listbox alone tells a screen reader nothing
    // until the reader walks into it.
    var said = D.createElement('div');
    said.className = 'sres-st';
    said.setAttribute('role', 'status');
    said.setAttribute('aria-live', 'polite');
    box.appendChild(said);
    caber(input);

    // shut: the reader closed the list (left the field, Escape, a choice); an answer that comes
    // later keeps its items but does not open the list again.
    var st = { items: [], cur: 0, req: 0, q: '', shut: true };
    var pressed = false, pending = null;  // a mouse press on the list; an answer held until its release
    var blurTimer = 0;

    function close() {
      st.shut = true;
      said.textContent = '';
      res.hidden = true;
      input.setAttribute('aria-expanded', 'false');
      input.setAttribute('aria-activedescendant', '');
    }
    function row(i) { return D.getElementById(res.id + '-' + i); }
    function reveal(el) {
      if (!el) return;
      var top = el.offsetTop, bottom = top + el.offsetHeight;
      if (top < res.scrollTop) res.scrollTop = top;
      else if (bottom > res.scrollTop + res.clientHeight) res.scrollTop = bottom - res.clientHeight;
    }
    function draw() {
      if (!st.q) { close(); return; }
      var html = '', g = null, items = st.items;
      for (var i = 0; i < items.length; i++) {
        var it = items[i], gi = String(it.g == null ? '' : it.g);
        if (gi !== g) {
          if (g !== null) html += '</div>';
          g = gi;
          html += '<div class="sres-gr" role="group" aria-label="' + esc(g) + '">' +
            '<div class="sres-g" aria-hidden="true">' + esc(g) + '</div>';
        }
        html += '<a class="sres-i" role="option" tabindex="-1" id="' + esc(res.id + '-' + i) + '" data-i="' + i +
          '" href="' + esc(it.href || '#') + '" aria-selected="' + (i === st.cur) + '">' +
          '<span class="sres-d" aria-hidden="true"' + (it.c ? ' style="--c:' + esc(it.c) + '"' : '') + '></span>' +
          '<span class="sres-x"><b>' + esc(it.t) + '</b>' + (it.s ? '<small>' + marked(it.s, it.marcas) + '</small>' : '') + '</span></a>';
      }
      if (g !== null) html += '</div>';
      // The empty text is the list's one, unselectable, option: a listbox holds options only.
      else html = '<div class="sres-n" role="option" aria-disabled="true" aria-selected="false">' + esc(vazio) + '</div>';
      res.innerHTML = html;
      res.hidden = false;
      var n = items.length;
      said.textContent = n ? n + (n === 1 ? ' resultado' : ' resultados') : vazio;
      input.setAttribute('aria-expanded', 'true');
      input.setAttribute('aria-activedescendant', items.length ? res.id + '-' + st.cur : '');
      if (items.length) reveal(row(st.cur));
    }
    function move(to) {
      var n = st.items.length;
      if (!n) return;
      var old = row(st.cur);
      if (old) old.setAttribute('aria-selected', 'false');
      st.cur = ((to % n) + n) % n;
      var el = row(st.cur);
      if (el) el.setAttribute('aria-selected', 'true');
      input.setAttribute('aria-activedescendant', res.id + '-' + st.cur);
      reveal(el);
    }
    function search() {
      var q = norm(input.value).trim();
      var my = ++st.req;
      // The same text searched again (a source's data has arrived): the row the reader chose stays.
      var keep = q === st.q ? st.cur : 0;
      st.q = q;
      if (!q) { st.items = []; st.cur = 0; close(); return Promise.resolve(); }
      var answer;
      try { answer = source(q, nota); } catch (e) { answer = []; }
      return Promise.resolve(answer).then(null, function () { return []; }).then(function (items) {
        if (my !== st.req) return;
        var next = Array.isArray(items) ? items.filter(function (x) { return x && typeof x === 'object'; }).slice(0, max) : [];
        // A list redrawn under a press would lose its click: the answer waits for the release.
        if (pressed) { pending = next; return; }
        st.items = next;
        st.cur = keep < next.length ? keep : 0;
        if (!st.shut) draw();
      });
    }
    function choose(i) {
      var it = st.items[i];
      if (!it) return;
      clearTimeout(blurTimer);
      close();
      input.blur();
      if (typeof it.ir === 'function') it.ir(it);
      else W.location.href = it.href || '#';
    }

    function asked() { st.shut = false; return search(); }
    input.addEventListener('input', asked);
    input.addEventListener('focus', function () {
      clearTimeout(blurTimer);
      if (norm(input.value).trim()) asked();
    });
    input.addEventListener('blur', function () {
      clearTimeout(blurTimer);
      blurTimer = setTimeout(close, 120);
    });
    input.addEventListener('keydown', function (e) {
      if (e.isComposing) return;
      var shown = !res.hidden;
      if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
        if (!st.items.length) return;
        e.preventDefault();
        if (!shown) { st.shut = false; draw(); return; }
        move(st.cur + (e.key === 'ArrowDown' ? 1 : -1));
      } else if (e.key === 'Enter') {
        e.preventDefault();
        if (st.items.length && st.q) choose(st.cur);
      } else if (e.key === 'Escape') {
        e.preventDefault();
        e.stopPropagation();
        if (shown) { close(); return; }
        input.value = '';
        st.q = '';
        st.items = [];
        st.req++;
        input.blur();
      }
    });
    // Pressing on the list keeps the focus in the field, so the list stays open.
    res.addEventListener('mousedown', function (e) { e.preventDefault(); pressed = true; });
    W.addEventListener('mouseup', function () {
      if (!pressed) return;
      pressed = false;
      // After the click the press belonged to (mouseup comes first, then click).
      setTimeout(function () {
        if (!pending) return;
        st.items = pending;
        pending = null;
        st.cur = 0;
        if (!res.hidden) draw();
      }, 0);
    }, true);
    res.addEventListener('click', function (e) {
      var a = e.target.closest && e.target.closest('.sres-i');
      if (!a) return;
      var it = st.items[+a.getAttribute('data-i')];
      // A link opened elsewhere (new tab, new window) is the browser's to follow.
      if (it && !it.ir && (e.ctrlKey || e.metaKey || e.shiftKey || e.button !== 0)) return;
      e.preventDefault();
      choose(+a.getAttribute('data-i'));
    });
    fields.push(input);
    if (!KEYHINT) {
      KEYHINT = true;
      // Ctrl+K or Cmd+K anywhere: to the (first) bound field, its text selected.
      D.addEventListener('keydown', function (e) {
        if (!(e.ctrlKey || e.metaKey) || e.altKey || (e.key !== 'k' && e.key !== 'K')) return;
        var f = fields[0];
        if (!f || !f.isConnected) return;
        e.preventDefault();
        f.focus();
        try { f.select(); } catch (err) { /* not selectable */ }
      });
    }
    return { search: search, close: close, list: res };
  }

  W.Busca = {
    norm: norm,
    note: nota,
    filter: filtrar,
    bind: ligar,
    load: carregar,
    gather: juntar,
    sources: { diagrama: diagrama, genealogia: genealogia, profecias: profecias, imperios: imperios, santuario: santuario }
  };
})(window);

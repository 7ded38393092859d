/* Verse texts: turns a list of references into blocks with the reference as a tag, the words
   of the passage from the verse table VERS (js/versiculos.js) and a link that opens it in the
   online Bible reader. Publishes textosBiblicos(refs), which returns markup. */
(function () {
  'use strict';

  // The online Bible reader that the links open (its passage pages live under /pt/bible/1608/).
  var LEITOR_BIBLIA = 'https://www.bible.com';
  var FONTE = 'Texto: Almeida Revista e Corrigida (1911), em domínio público, com a ortografia da época. ' +
    'Para a Almeida Revista e Atualizada, use “Ler na ARA”.';

  var esc = Kit.esc;

  // The table is read on every call: pages may load it after this script, or not at all.
  function table() {
    return typeof VERS !== 'undefined' && VERS && typeof VERS === 'object' ? VERS : {};
  }
  function lookup(r) {
    var t = table();
    // Own entries only, so that a reference such as "constructor" finds nothing.
    return Object.prototype.hasOwnProperty.call(t, r) && t[r] && typeof t[r] === 'object' ? t[r] : null;
  }

  // The books of a reference's parts ("Dn 12:7; Ap 12:14" gives Dn, then Ap), each with the
  // chapter and verse where its text begins. A part without a book of its own ("31:2") keeps
  // the book before it. In the one-chapter books the number after the book is the verse.
  var UM_CAPITULO = { 'Ob': 1, 'Fm': 1, '2Jo': 1, '3Jo': 1, 'Jd': 1 };
  function parts(r) {
    var out = [], book = '';
    var list = String(r).split(';');
    for (var i = 0; i < list.length; i++) {
      var p = list[i].replace(/^\s+|\s+$/g, '');
      var m = /^([1-3]?\s?[A-Za-zÀ-ÿ]+)\s+(.*)$/.exec(p);
      if (m) { book = m[1]; p = m[2]; }
      var cv = /^(\d+)(?::(\d+))?/.exec(p);
      if (!cv) { out.push({ book: book, start: null }); continue; }
      var start = cv[2] ? cv[1] + ':' + cv[2] : (UM_CAPITULO[book] ? '1:' + cv[1] : cv[1] + ':1');
      out.push({ book: book, start: start });
    }
    return out;
  }

  // "12:6 … 14 …": the first verse carries its chapter, and so does any verse after a change of
  // chapter; a verse of another book than the one before it carries the book too.
  function text(e, r) {
    var vs = Array.isArray(e.v) ? e.v : [];
    var ps = parts(r), at = 0;
    var out = [], prevCh = null, prevBook = null;
    for (var i = 0; i < vs.length; i++) {
      var pair = vs[i];
      if (!Array.isArray(pair)) continue;
      var id = String(pair[0]), colon = id.indexOf(':');
      // The verses come in the order of the parts: the next part begins at its first verse.
      for (var j = at + 1; j < ps.length; j++) if (ps[j].start === id) { at = j; break; }
      var book = ps.length ? ps[at].book : '';
      var ch = colon < 0 ? '' : id.slice(0, colon);
      var n;
      if (prevCh === null) n = id;
      else if (book !== prevBook) n = (book ? book + ' ' : '') + id;
      else n = ch === prevCh ? id.slice(colon + 1) : id;
      prevCh = ch;
      prevBook = book;
      out.push('<sup>' + esc(n) + '</sup>' + esc(pair[1]));
    }
    if (!out.length) return '';
    return '<p class="vr-t">' + out.join(' ') + (e.m ? '<span class="vr-m"> …</span>' : '') + '</p>';
  }

  // The reader's passage: the entry's code, with the verses given that stand in its chapter of
  // its book added ("Ap 12:6, 14" opens Revelation 12 with 6 and 14 marked).
  function passage(e, r) {
    var l = typeof e.l === 'string' ? e.l : '';
    var m = /^([1-3]?[A-Z]{2,3})\.(\d+)(?:\.([\d,-]+))?$/.exec(l);
    if (!m) return '';
    if (!m[3]) return m[1] + '.' + m[2];
    var vs = m[3].split(','), ps = parts(r), first = ps.length ? ps[0].book : '';
    var list = Array.isArray(e.v) ? e.v : [], at = 0;
    for (var i = 0; i < list.length; i++) {
      var id = Array.isArray(list[i]) ? String(list[i][0]) : '';
      for (var j = at + 1; j < ps.length; j++) if (ps[j].start === id) { at = j; break; }
      var cv = id.split(':');
      if (cv.length !== 2 || cv[0] !== m[2] || (ps.length && ps[at].book !== first)) continue;
      var n = +cv[1], inside = false;
      for (var k = 0; k < vs.length; k++) {
        var ab = vs[k].split('-');
        if (n >= +ab[0] && n <= +(ab[1] || ab[0])) inside = true;
      }
      if (!inside) vs.push(String(n));
    }
    return m[1] + '.' + m[2] + '.' + vs.join(',');
  }

  function block(r) {
    var e = lookup(r);
    var h = '<span class="ref">' + esc(r) + '</span>';
    if (e) {
      var code = passage(e, r);
      h += '<span class="vr-acts">';
      if (code) {
        h += '<button type="button" class="vr-ler" data-ler="' + esc(code) + '" aria-label="' + esc('Ler o capítulo de ' + r) + '"' +
          ' title="' + esc('Ler o capítulo de ' + r + ' aqui, na Almeida 1911') + '">Ler o capítulo</button>';
      }
      h += '<a class="vr-a" href="' + esc(LEITOR_BIBLIA + '/pt/bible/1608/' + e.l + '.ARA') + '"' +
        ' target="_blank" rel="noopener noreferrer"' +
        ' title="' + esc('Abrir ' + r + ' na Almeida Revista e Atualizada') + '">Ler na ARA ↗</a></span>';
    }
    var t = e ? text(e, r) : '';
    return { html: '<li class="vr"><div class="vr-h">' + h + '</div>' + t + '</li>', hasText: t !== '' };
  }

  // "Ler o capítulo" opens the shared reader (the header script's Leitor loads it on demand).
  if (typeof document !== 'undefined') document.addEventListener('click', function (ev) {
    var b = ev.target && ev.target.closest ? ev.target.closest('.vr-ler') : null;
    if (!b || !window.Leitor || typeof window.Leitor.open !== 'function') return;
    ev.preventDefault();
    window.Leitor.open(b.getAttribute('data-ler'), { volta: b }).catch(function () { /* noticed by the loader */ });
  });

  window.textosBiblicos = function (refs) {
    var list = Array.isArray(refs) ? refs : [];
    var items = '', any = false;
    for (var i = 0; i < list.length; i++) {
      var b = block(String(list[i]));
      items += b.html;
      any = any || b.hasText;
    }
    return '<ul class="vrs">' + items + '</ul>' + (any ? '<p class="vr-src">' + esc(FONTE) + '</p>' : '');
  };
})();

/* Verse texts: turns a list of references into blocks with the reference as a tag, the words
   of the passage from the verse table VERS (js/versiculos.js) and a link that opens it in the
   online Bible reader. Publishes textosBiblicos(refs), which returns markup. */
(function () {
  'use strict';

  // The online Bible reader that the links open (its passage pages live under /pt/bible/1608/).
  var LEITOR_BIBLIA = 'https://www.bible.com';
  var FONTE = 'Texto: Almeida Revista e Corrigida (1911), em domínio público, com a ortografia da época. ' +
    'Para a Almeida Revista e Atualizada, use “Ler na ARA”.';

  function esc(s) {
    return String(s == null ? '' : s).replace(/[&<>"']/g, function (c) {
      return { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' }[c];
    });
  }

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

  function block(r) {
    var e = lookup(r);
    var h = '<span class="ref">' + esc(r) + '</span>';
    if (e) {
      h += '<a class="vr-a" href="' + esc(LEITOR_BIBLIA + '/pt/bible/1608/' + e.l + '.ARA') + '"' +
        ' target="_blank" rel="noopener noreferrer"' +
        ' title="' + esc('Abrir ' + r + ' na Almeida Revista e Atualizada') + '">Ler na ARA ↗</a>';
    }
    var t = e ? text(e, r) : '';
    return { html: '<li class="vr"><div class="vr-h">' + h + '</div>' + t + '</li>', hasText: t !== '' };
  }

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

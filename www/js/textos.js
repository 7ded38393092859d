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

  // "12:6 … 14 …": the first verse and any verse after a change of chapter carry the chapter.
  function text(e) {
    var vs = Array.isArray(e.v) ? e.v : [];
    var out = [], prev = null;
    for (var i = 0; i < vs.length; i++) {
      var pair = vs[i];
      if (!Array.isArray(pair)) continue;
      var id = String(pair[0]), at = id.indexOf(':');
      var ch = at < 0 ? '' : id.slice(0, at);
      var n = prev !== null && ch === prev ? id.slice(at + 1) : id;
      prev = ch;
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
    var t = e ? text(e) : '';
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

/* The welcome page's header search over the whole site. The genealogy and prophecy data are on
   the page already; the diagram base, the empires and the sanctuary are loaded at the first
   search (in parallel), then the flows, which build on the base. A script that fails to load
   leaves its service out of the results. */
(function () {
  'use strict';
  var B = window.Busca, input = document.getElementById('q');
  if (!B || !input) return;
  function quiet(p) { return p.then(null, function () { /* service left out */ }); }
  function dados() {
    return Promise.all(['js/base.js', 'js/imperios-data.js', 'js/santuario-data.js'].map(function (s) {
      return quiet(B.load(s));
    })).then(function () { return quiet(B.load('js/flows.js')); });
  }
  // The sixth group, words of the Bible, over the whole Almeida 1911 (js/leitor.js and
  // js/biblia.js, loaded at the first search). Its own fold knows the 1911 spellings, so its
  // results carry their score; until the books are in, the other groups are not kept waiting:
  // the list is searched again once they arrive.
  var handle = null, bibliaPronta = false;
  function biblia(q) {
    var L = window.Leitor;
    if (!L || typeof L.search !== 'function') return [];
    var p = L.search(q, 8).then(function (items) {
      (items || []).forEach(function (it) { it.nota = 1; });
      return items || [];
    });
    if (bibliaPronta) return p;
    p.then(function () {
      if (bibliaPronta) return;
      bibliaPronta = true;
      if (handle) handle.search();
    }, function () { /* the Bible stays out of the results */ });
    return [];
  }
  var F = B.sources;
  handle = B.bind(input, B.gather([
    F.diagrama, F.genealogia, function () { return F.profecias(false); }, F.imperios, F.santuario, biblia
  ], dados), { empty: 'Nada encontrado no site.' });
})();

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
      return quiet(B.carregar(s));
    })).then(function () { return quiet(B.carregar('js/flows.js')); });
  }
  var F = B.fontes;
  B.ligar(input, B.juntar([
    F.diagrama, F.genealogia, function () { return F.profecias(false); }, F.imperios, F.santuario
  ], dados), { vazio: 'Nada encontrado no site.' });
})();

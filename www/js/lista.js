/* A canvas read as a list: one full-window dialog that shows what the page gives it (headings,
   ordered lists, tables) in the reader's theme and text size. Verse texts open on demand through
   textosBiblicos; choosing an item ([data-go]) leaves the list and lets the page open that item on
   its canvas. Publishes Lista. */
(function () {
  'use strict';
  var W = window, D = document;

  var esc = Kit.esc;

  var dlg = null, atual = null, origem = null;

  // The icon of the pages' "Ver como lista" buttons.
  function icone() {
    return Kit.svg('<path d="M9 6h11M9 12h11M9 18h11"/><path d="M4 6h.01M4 12h.01M4 18h.01" stroke-width="3"/>', 2);
  }

  function montar() {
    dlg = D.createElement('dialog');
    dlg.className = 'lst';
    dlg.id = 'lista';
    dlg.setAttribute('aria-labelledby', 'lstT');
    dlg.innerHTML = '<div class="lst-top"><h2 id="lstT" tabindex="-1"></h2>' +
      '<button type="button" class="ghost lst-x">Voltar ao canvas</button></div>' +
      '<div class="lst-b fx-z" id="lstB"></div>';
    D.body.appendChild(dlg);
    dlg.addEventListener('click', function (e) {
      if (e.target.closest('.lst-x')) { fechar(); return; }
      var b = e.target.closest('[data-go]');
      if (!b || !atual) return;
      var go = b.getAttribute('data-go'), f = atual.choose;
      origem = null; // the item's card takes the focus, not the list's button
      fechar();
      if (typeof f === 'function') f(go);
    });
    // Verse texts are rendered when their block is first opened.
    dlg.addEventListener('toggle', function (e) {
      var d = e.target;
      if (!d.open || !d.hasAttribute || !d.hasAttribute('data-refs') || d.hasAttribute('data-ok')) return;
      d.setAttribute('data-ok', '');
      var refs;
      try { refs = JSON.parse(d.getAttribute('data-refs')); } catch (err) { refs = []; }
      var alvo = d.querySelector('.lst-vr');
      alvo.innerHTML = typeof W.textosBiblicos === 'function' ? W.textosBiblicos(refs)
        : '<p>' + esc(refs.join('; ')) + '</p>';
    }, true);
    dlg.addEventListener('close', function () {
      D.documentElement.classList.remove('lst-on');
      var o = origem;
      origem = null;
      Kit.focusBack(o, dlg);
    });
  }

  // The verse block of an item: its references as the summary, the texts filled in when opened.
  function versos(refs) {
    if (!refs || !refs.length) return '';
    return '<details class="lst-d" data-refs="' + esc(JSON.stringify(refs)) + '"><summary>Textos: ' +
      esc(refs.join('; ')) + '</summary><div class="lst-vr"></div></details>';
  }

  // o: { title, html: () -> markup of the body, choose(go) }
  function abrir(o) {
    if (!dlg) montar();
    atual = o;
    origem = D.activeElement;
    dlg.querySelector('#lstT').textContent = o.title;
    var b = dlg.querySelector('#lstB');
    b.innerHTML = o.html();
    b.scrollTop = 0;
    dlg.scrollTop = 0;
    D.documentElement.classList.add('lst-on');
    if (!dlg.open) dlg.showModal();
    dlg.querySelector('#lstT').focus({ preventScroll: true });
  }

  function fechar() { if (dlg && dlg.open) dlg.close(); }

  W.Lista = { open: abrir, icon: icone, close: fechar, verses: versos, isOpen: function () { return !!(dlg && dlg.open); } };
})();

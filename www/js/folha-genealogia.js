/* The genealogy as a picture and as a list: the tree drawn from the page's current layout (the line
   from Adão to Jesus and the branches the reader has open), and the line era by era with
   generations, years and ages, the other children as nested lists. Choosing a name leaves the
   list and opens that person's panel. Reads GEN, GenPagina, Exportar and Lista; publishes nothing. */
(function () {
  'use strict';
  var W = window, D = document;
  var Pg = W.GenPagina, E = W.Exportar, L = W.Lista;
  if (typeof GEN === 'undefined' || !Pg || !E || !L) return;
  var esc = Kit.esc, P = GEN.P;
  var ERA = {};
  GEN.ERAS.forEach(function (e) { ERA[e.id] = e; });
  function cor(id) { return 'var(--k-' + ERA[P[id].era].c + ')'; }

  /* ---------- the picture ---------- */
  function cena() {
    var t = Pg.tree(), Lt = t.L, sizes = t.sizes, els = [];
    var ids = Object.keys(Lt.abs);
    var a = Infinity, b = Infinity, c = -Infinity, d = -Infinity;
    ids.forEach(function (id) {
      var p = Lt.abs[id], s = sizes[id] || { w: 290, h: 64 };
      a = Math.min(a, p.x - s.w / 2); c = Math.max(c, p.x + s.w / 2);
      b = Math.min(b, p.y - s.h / 2); d = Math.max(d, p.y + s.h / 2);
    });
    a -= 40; c += 40;
    // Era bands behind the tree, each with its name over the leftmost card of the band (not at the
    // band's far edge: a printed sheet then shows the name with the people it names).
    Lt.eras.forEach(function (e) {
      var top = Math.max(e.top, b - 60), bot = e.bottom, esq = Infinity;
      ids.forEach(function (id) {
        var q = Lt.abs[id], s = sizes[id] || { w: 290, h: 64 };
        if (q.y >= top && q.y < bot) esq = Math.min(esq, q.x - s.w / 2);
      });
      if (e.band) els.push({ k: 'rect', x: a, y: top, w: c - a, h: bot - top, fill: 'var(--k-' + e.c + ')', op: 0.07, fundo: true });
      var er = ERA[e.id];
      els.push({ k: 'text', x: (esq < Infinity ? esq : a + 16), y: top + 28, t: er.t + ' · ' + er.r, tam: 18, peso: 700, cor: 'var(--k-' + e.c + ')', ancora: 'start', papel: 't' });
      b = Math.min(b, top);
    });
    t.edges.branch.forEach(function (e) { els.push({ k: 'path', d: e[2], stroke: 'var(--line-3)', sw: 1.5 }); });
    t.edges.line.forEach(function (e) { els.push({ k: 'path', d: e[2], stroke: 'var(--acc)', sw: 3.5 }); });
    ids.forEach(function (id) {
      var p = P[id], at = Lt.abs[id], s = sizes[id] || { w: 290, h: 64 }, tx = Pg.texts(id);
      els.push({ k: 'rect', x: at.x - s.w / 2, y: at.y - s.h / 2, w: s.w, h: s.h, rx: 12, fill: 'var(--panel)',
        stroke: cor(id), sw: p.kid ? 1.2 : 2.4 });
      var sub = p.kid ? (p.refs && p.refs[0]) || '' : [tx.years, tx.life].filter(Boolean).join(' · ');
      // Sizes for the printed sheet (see Exportar): a name at 18 and its years or reference at 15;
      // years and life too long for the card's width go on two lines.
      var subs = !sub ? [] : E.lines(sub, s.w - 16, 15).length > 1 && !p.kid && tx.years && tx.life ? [tx.years, tx.life] : [sub];
      var nome = E.lines(p.n, s.w - 20, 18, 700, 2);
      var y0 = at.y - (subs.length ? 6 : -5) - (nome.length - 1) * 10 - (subs.length - 1) * 9;
      els.push({ k: 'text', x: at.x, y: y0, linhas: nome, tam: 18, peso: 700, lh: 20, papel: 't' });
      if (subs.length) els.push({ k: 'text', x: at.x, y: y0 + (nome.length - 1) * 20 + 20, linhas: subs, tam: 15, lh: 17, cor: 'var(--tx-2)', papel: p.kid ? 'r' : 'd' });
    });
    var kids = Object.keys(Lt.abs).filter(function (id) { return P[id].kid; }).length;
    return {
      titulo: 'Genealogia de Adão a Jesus',
      sub: 'A linha da promessa por Mateus e por Lucas' + (kids ? ' · ' + kids + ' outros filhos nos galhos abertos' : ''),
      caixa: { x: a, y: b, w: c - a, h: d - b + 30 },
      els: els,
    };
  }

  /* ---------- the list ---------- */
  function galhos(id, nivel) {
    var p = P[id];
    if (!p.kids || !p.kids.length) return '';
    return '<ul class="lst-ul" aria-label="' + esc((nivel ? 'Filhos de ' : 'Outros filhos de ') + p.n) + '">' +
      p.kids.map(function (k) {
        var q = P[k];
        return '<li class="lst-it lst-k" data-id="' + esc(k) + '"><button type="button" class="lst-go" data-go="' + esc(k) + '">' +
          esc(q.n) + '</button>' + (q.refs && q.refs.length ? ' <span class="lst-m">(' + esc(q.refs.join('; ')) + ')</span>' : '') +
          (q.note ? '<p class="lst-m">' + esc(q.note) + '</p>' : '') + galhos(k, nivel + 1) + '</li>';
      }).join('') + '</ul>';
  }
  function pessoa(id, h) {
    var p = P[id], tx = Pg.texts(id);
    var fatos = [tx.generation, tx.years, tx.life ? 'viveu ' + tx.life : '', p.age ? 'gerou o filho da linha aos ' + p.age + ' anos' : '']
      .filter(Boolean).join(' · ');
    return '<li class="lst-it" data-id="' + esc(id) + '"><article aria-labelledby="lsg-' + esc(id) + '">' +
      '<' + h + '><button type="button" class="lst-go" id="lsg-' + esc(id) + '" data-go="' + esc(id) + '">' + esc(p.n) + '</button></' + h + '>' +
      (p.s ? '<p><b>' + esc(p.s) + '</b></p>' : '') + '<p class="lst-m">' + esc(fatos) + '</p>' +
      (p.sp ? '<p class="lst-m">Esposa: ' + esc(p.sp) + '</p>' : '') +
      (p.note ? '<p>' + esc(p.note) + '</p>' : '') + L.verses(p.refs) + galhos(id, 0) + '</article></li>';
  }
  function lista(ids, h, nome) {
    return '<ol class="lst-ol" aria-label="' + esc(nome) + '">' + ids.map(function (id) { return pessoa(id, h); }).join('') + '</ol>';
  }
  function corpo() {
    var n = Pg.model.order.length;
    return '<p class="lst-intro">' + esc(n + ' pessoas na linha da promessa, de Adão a Jesus, era por era; os outros filhos ' +
      'aparecem abaixo de cada pai. Escolha um nome para abrir o seu painel na árvore.') + '</p>' +
      GEN.ERAS.map(function (e) {
        var h = '<section aria-labelledby="lse-' + esc(e.id) + '"><h3 id="lse-' + esc(e.id) + '">' + esc(e.t + ' · ' + e.r) + '</h3>' +
          (e.d ? '<p class="lst-m">' + esc(e.d) + '</p>' : '');
        if (e.ids) h += lista(e.ids, 'h4', e.t);
        else {
          [['mt', 'Mateus'], ['lc', 'Lucas']].forEach(function (x) {
            var ids = e.split[x[0]];
            h += '<h4>' + esc('Por ' + x[1] + ': de ' + P[ids[0]].n + ' a ' + P[ids[ids.length - 1]].n) + '</h4>' +
              lista(ids, 'h5', e.t + ', por ' + x[1]);
          });
        }
        return h + '</section>';
      }).join('');
  }

  /* ---------- buttons ---------- */
  var bl = D.getElementById('listBtn'), be = D.getElementById('expBtn');
  if (bl) {
    bl.innerHTML = L.icon();
    bl.addEventListener('click', function () {
      L.open({ title: 'Genealogia de Adão a Jesus, em lista', html: corpo, choose: function (id) {
        if (!P[id]) return;
        Pg.show(id);
        var x = D.querySelector('#pd [data-close]');
        if (x) x.focus({ preventScroll: true });
      } });
    });
  }
  if (be) {
    be.innerHTML = E.icon();
    be.addEventListener('click', function () {
      E.open({ name: 'alvorim-genealogia', scene: cena,
        description: 'A linha de Adão a Jesus, com os galhos que você deixou abertos, para imprimir ou projetar.' });
    });
  }
})();

/* The Daniel-and-Revelation page as a picture and as a list: the bridge between the chapters of
   both books, drawn from the data and the bridge's own line geometry (ProGeom.lines), and the
   links as one table per theme. Choosing a link in the list opens its panel through the page's
   address. Reads DANAP, ProGeom, Exportar and Lista; publishes nothing. */
(function () {
  'use strict';
  var W = window, D = document;
  var DANAP = W.DANAP, G = W.ProGeom, E = W.Exportar, L = W.Lista;
  if (!DANAP || !G || !E || !L) return;
  var esc = Kit.esc;
  var ORDER = G.order(DANAP);
  var TEMA = {};
  DANAP.TEMAS.forEach(function (t) { TEMA[t.id] = t; });

  /* ---------- the picture ---------- */
  var COL = 330, MEIO = 420, LIN = 58;

  // One column of chapter boxes: each box centred on its row; returns chapter → centre.
  function coluna(els, rows, x, livro, altura) {
    var passo = altura / rows.length, centro = {};
    rows.forEach(function (r, i) {
      var cy = passo * i + passo / 2, h = Math.min(passo - 10, 84);
      centro[r[0]] = cy;
      els.push({ k: 'rect', x: x, y: cy - h / 2, w: COL, h: h, rx: 10, fill: 'var(--panel)', stroke: 'var(--line-3)', sw: 1.2 });
      var ls = E.lines(r[1], COL - 84, 16, 600, 2);
      els.push({ k: 'text', x: x + 14, y: cy + 5, t: livro + ' ' + r[0], tam: 14, mono: true, peso: 600, cor: 'var(--acc)', ancora: 'start', papel: 'r' });
      els.push({ k: 'text', x: x + 72, y: cy + 5.5 - (ls.length - 1) * 10, linhas: ls, tam: 16, peso: 600, lh: 20, ancora: 'start', papel: 't' });
    });
    return centro;
  }

  function cena() {
    var altura = DANAP.AP.length * LIN, els = [];
    els.push({ k: 'text', x: COL / 2, y: -22, t: 'Daniel', tam: 20, peso: 700, papel: 't' });
    els.push({ k: 'text', x: COL + MEIO + COL / 2, y: -22, t: 'Apocalipse', tam: 20, peso: 700, papel: 't' });
    var yDn = coluna(els, DANAP.DN, 0, 'Dn', altura);
    var yAp = coluna(els, DANAP.AP, COL + MEIO, 'Ap', altura);
    var linhas = G.lines(ORDER, yDn, yAp, MEIO - 24);
    var lig = {};
    ORDER.forEach(function (l) { lig[l.id] = l; });
    els.push({ k: 'g', x: COL + 12, y: 0, els: linhas.map(function (g) {
      var t = TEMA[lig[g.l].tema];
      return { k: 'path', d: g.path, stroke: 'var(--k-' + (t ? t.c : 'biblia') + ')', sw: 2.2, op: 0.8 };
    }) });
    // The key: each theme's colour, name and number of links.
    var y = altura + 50;
    DANAP.TEMAS.forEach(function (t, i) {
      var n = ORDER.filter(function (l) { return l.tema === t.id; }).length;
      var x = (i % 2) * (COL + MEIO / 2 + 80), yy = y + Math.floor(i / 2) * 30;
      els.push({ k: 'rect', x: x, y: yy - 12, w: 26, h: 6, rx: 3, fill: 'var(--k-' + t.c + ')' });
      els.push({ k: 'text', x: x + 36, y: yy - 4, t: t.t + ' (' + n + ')', tam: 16, ancora: 'start' });
    });
    var fim = y + Math.ceil(DANAP.TEMAS.length / 2) * 30;
    return {
      titulo: 'Daniel e Apocalipse',
      sub: 'A ponte entre os ' + DANAP.DN.length + ' capítulos de Daniel e os ' + DANAP.AP.length + ' do Apocalipse · ' + ORDER.length + ' ligações',
      caixa: { x: 0, y: -50, w: 2 * COL + MEIO, h: fim + 50 },
      els: els,
    };
  }

  /* ---------- the list ---------- */
  function capitulos(livro, ns, trecho) {
    return '<b>' + esc(ns.map(function (n) { return livro + ' ' + n; }).join(', ')) + '</b><br><span class="lst-m">' + esc(trecho) + '</span>';
  }
  function corpo() {
    return '<p class="lst-intro">' + esc(ORDER.length + ' ligações entre Daniel e o Apocalipse, tema por tema. ' +
      'Escolha uma ligação para abrir o seu painel na página.') + '</p>' +
      DANAP.TEMAS.map(function (t, i) {
        var ls = ORDER.filter(function (l) { return l.tema === t.id; });
        return '<section aria-labelledby="lst-t-' + esc(t.id) + '"><h3 id="lst-t-' + esc(t.id) + '">' +
          esc('Tema ' + (i + 1) + ': ' + t.t) + '</h3><p class="lst-m">' + esc(t.d) + '</p>' +
          '<table class="lst-tb"><caption>' + esc(ls.length + (ls.length === 1 ? ' ligação' : ' ligações') + ' de “' + t.t + '”') + '</caption>' +
          '<thead><tr><th scope="col">Daniel</th><th scope="col">Apocalipse</th><th scope="col">Ligação</th></tr></thead><tbody>' +
          ls.map(function (l) {
            return '<tr class="lst-it" data-id="' + esc(l.id) + '"><td>' + capitulos('Dn', l.dn, l.dr) + '</td><td>' + capitulos('Ap', l.ap, l.ar) + '</td>' +
              '<th scope="row"><button type="button" class="lst-go" data-go="' + esc('l/' + l.id) + '">' + esc(l.t) + '</button>' +
              '<p class="lst-m">' + esc(l.junto) + '</p>' + L.verses(l.refs) + '</th></tr>';
          }).join('') + '</tbody></table></section>';
      }).join('');
  }

  /* ---------- buttons ---------- */
  var bl = D.getElementById('listBtn'), be = D.getElementById('expBtn');
  if (bl) {
    bl.innerHTML = L.icon();
    bl.addEventListener('click', function () {
      L.open({ title: 'Daniel e Apocalipse: as ligações por tema', html: corpo, choose: function (go) {
        // The page follows its address: replacing it opens the panel without a new history entry;
        // the panel then takes the focus the list had.
        var focar = function () {
          var x = D.querySelector('#pd [data-close]');
          if (x) x.focus({ preventScroll: true });
        };
        if (W.location.hash === '#' + go) { focar(); return; }
        W.addEventListener('hashchange', focar, { once: true });
        W.location.replace('#' + go);
      } });
    });
  }
  if (be) {
    be.innerHTML = E.icon();
    be.addEventListener('click', function () {
      E.open({ name: 'alvorim-daniel-apocalipse', scene: cena,
        description: 'A ponte inteira entre os capítulos de Daniel e do Apocalipse, com as ligações nas cores dos temas, para imprimir em A4 deitado.' });
    });
  }
})();

/* The genealogy page's reading panels beside the tree: the numbers, the Table of Nations, the
   ages chart from Adão to Jacó and its facts, and the derived texts of a person (era colour,
   years, life span) that the tree's cards and the person panel share. Publishes GenLeituras;
   js/genealogia.js calls fill(open) once at start-up, `open(id, line, focus)` being the page's
   way of opening a person. */
(function () {
  'use strict';
  var D = document, W = window;
  // Without its data the page says so (js/genealogia.js); this module is then never called.
  var GEN = W.GEN || { P: {}, ERAS: [], AM0: 0 };
  var P = GEN.P, AM0 = GEN.AM0;
  var esc = Kit.esc;
  var open = function () {};
  function $(id) { return D.getElementById(id); }
  function each(list, f) { Array.prototype.forEach.call(list, f); }

  /* ---------- derived texts (the page's cards and panel use them too) ---------- */
  var ERA = {};
  GEN.ERAS.forEach(function (e) { ERA[e.id] = e; });
  function col(id) { return 'var(--k-' + ERA[P[id].era].c + ')'; }
  function years(p) {
    if (typeof p.b === 'number') return (AM0 - p.b) + '–' + (AM0 - p.d) + ' a.C.';
    return p.y || '';
  }
  function span(p) {
    if (typeof p.b !== 'number') return '';
    return (p.d - p.b) + (p.taken ? ' anos, trasladado' : ' anos');
  }

  /* ---------- numbers ---------- */
  function fillStats() {
    var line = Object.keys(P).filter(function (id) { return !P[id].kid; });
    var uniq = {};
    GEN.LINES.mt.concat(GEN.LINES.lc).forEach(function (id) { uniq[id] = 1; });
    var box = [
      [Object.keys(uniq).length, 'pessoas na linha até Jesus'],
      [Object.keys(P).length - line.length, 'outros filhos e descendentes'],
      [GEN.LINES.mt.length, 'gerações de Adão a Jesus por Mateus'],
      [GEN.LINES.lc.length, 'gerações por Lucas'],
      ['c. ' + (AM0 - 4), 'anos da Criação ao nascimento de Jesus'],
    ];
    $('stats').innerHTML = box.map(function (b) {
      return '<div class="st"><b>' + esc(b[0]) + '</b><span>' + esc(b[1]) + '</span></div>';
    }).join('');
  }

  /* ---------- Table of Nations ---------- */
  function natRows(list) {
    return '<ul>' + list.map(function (r) {
      var o = r[4] || {}, kids = r[3] && r[3].length ? natRows(r[3]) : '';
      var small = [r[1], r[2]].filter(Boolean).join(' · ');
      var inner = '<b>' + esc(r[0]) + (o.go ? ' ›' : '') + '</b>' + (small ? '<small>' + esc(small) + '</small>' : '');
      var el = o.go
        ? '<button type="button" class="nr on" data-go="' + esc(o.go) + '" title="' + esc('Ver ' + r[0] + ' na árvore') + '">' + inner + '</button>'
        : '<span class="nr">' + inner + '</span>';
      return '<li>' + el + kids + '</li>';
    }).join('') + '</ul>';
  }
  function natCount(list) { return (list || []).reduce(function (n, r) { return n + 1 + natCount(r[3]); }, 0); }
  function fillNations() {
    $('nat').innerHTML = GEN.NATIONS.map(function (s) {
      return '<div class="nc" style="--c:var(--k-' + esc(s.c) + ')"><div class="nc-h"><h3>' + esc(s.n) + '</h3><span class="ref">' + esc(s.ref) +
        '</span><span class="nc-n">' + natCount(s.kids) + ' nomes</span></div><p>' + esc(s.d) + '</p>' +
        (P[s.go] ? '<button type="button" class="ghost nc-go" data-go="' + esc(s.go) + '">' + esc('Ver ' + s.n + ' na árvore ›') + '</button>' : '') +
        '<div class="ntree">' + natRows(s.kids) + '</div></div>';
    }).join('');
    $('nat').addEventListener('click', function (e) {
      var b = e.target.closest('[data-go]');
      if (b) open(b.getAttribute('data-go'), null, true);
    });
  }

  /* ---------- ages chart ---------- */
  var compact = W.innerWidth <= 1000;
  var dated = Object.keys(P).filter(function (id) { return !P[id].kid && typeof P[id].b === 'number'; });
  var agesFocus = null;
  function overlap(a, b) { return Math.min(P[a].d, P[b].d) - Math.max(P[a].b, P[b].b); }
  function fillAges() {
    var C = compact
      ? { w: 560, l: 122, r: 34, row: 30, top: 62, step: 500, fn: 20, ft: 16, ftt: 15, fl: 16, ff: 17 }
      : { w: 1000, l: 118, r: 18, row: 26, top: 34, step: 250, fn: 13, ft: 11, ftt: 10, fl: 11, ff: 11.5 };
    var H = C.top + dated.length * C.row + 30;
    var X = function (y) { return C.l + y / 2300 * (C.w - C.l - C.r); };
    var o = [];
    var ticks = [];
    for (var y = 0; y <= 2300; y += C.step) ticks.push(y);
    ticks.forEach(function (t, i) {
      var x = X(t).toFixed(1);
      var bottom = (AM0 - t) + (!compact || i === ticks.length - 1 ? ' a.C.' : '');
      var topT = (!compact || i === 0 ? 'ano ' : '') + t;
      o.push('<line class="ag-g" x1="' + x + '" x2="' + x + '" y1="' + (C.top - 8) + '" y2="' + (H - 26) + '"/>' +
        '<text class="ag-t" x="' + x + '" y="' + (H - 10) + '" font-size="' + C.ft + '">' + esc(bottom) + '</text>' +
        '<text class="ag-t" x="' + x + '" y="' + (compact ? C.top - 36 : C.top - 14) + '" font-size="' + C.ftt + '">' + esc(topT) + '</text>');
    });
    var fx = X(1656);
    o.push('<line class="ag-fl" x1="' + fx.toFixed(1) + '" x2="' + fx.toFixed(1) + '" y1="' + (C.top - 8) + '" y2="' + (H - 26) + '"/>' +
      '<text class="ag-flt" x="' + (compact ? fx - 6 : fx + 6).toFixed(1) + '" y="' + (compact ? C.top - 12 : C.top + 6) + '" font-size="' + C.ff +
      '" text-anchor="' + (compact ? 'end' : 'start') + '">Dilúvio · ' + (AM0 - 1656) + ' a.C.</text>');
    dated.forEach(function (id, i) {
      var p = P[id], y0 = C.top + i * C.row;
      var x1 = X(p.b), x2 = Math.max(X(p.d), x1 + 2);
      var g = '<g class="ag-r" tabindex="0" role="button" data-id="' + esc(id) + '" aria-label="' + esc(p.n + ', ' + span(p)) + '" style="--c:' + col(id) + '">' +
        '<rect class="ag-h" x="0" y="' + y0 + '" width="' + C.w + '" height="' + C.row + '"/>' +
        '<text class="ag-n" x="' + (C.l - 10) + '" y="' + (y0 + 17) + '" font-size="' + C.fn + '" text-anchor="end">' + esc(p.n) + '</text>' +
        '<rect class="ag-b" x="' + x1.toFixed(1) + '" y="' + (y0 + 6) + '" width="' + (x2 - x1).toFixed(1) + '" height="' + (C.row - 12) + '" rx="5"/>';
      if (typeof p.age === 'number') {
        g += '<circle class="ag-a" cx="' + X(p.b + p.age).toFixed(1) + '" cy="' + (y0 + C.row / 2) + '" r="3.2"><title>' +
          esc('gerou o filho da linhagem aos ' + p.age + ' anos') + '</title></circle>';
      }
      g += '<text class="ag-l" x="' + (x2 + 6).toFixed(1) + '" y="' + (y0 + 17) + '" font-size="' + C.fl + '">' + (p.d - p.b) + (p.taken ? ' ↑' : '') + '</text></g>';
      o.push(g);
    });
    $('ages').innerHTML = '<svg class="ag" viewBox="0 0 ' + C.w + ' ' + H + '" role="group" aria-label="Duração da vida de Adão a Jacó">' + o.join('') + '</svg>';
    var chart = $('ages');
    var focusRow = function (id) {
      agesFocus = id;
      chart.classList.add('foc');
      var with_ = dated.filter(function (o2) { return o2 !== id && overlap(id, o2) > 0; });
      each(chart.querySelectorAll('.ag-r'), function (g) {
        var gid = g.getAttribute('data-id');
        g.classList.toggle('me', gid === id);
        g.classList.toggle('co', with_.indexOf(gid) >= 0);
      });
      var p = P[id];
      var txt = with_.length
        ? 'Conviveu com: ' + with_.map(function (o2) { return P[o2].n + ' (' + overlap(id, o2) + ' anos)'; }).join(', ') + '.'
        : 'Não conviveu com nenhum outro desta lista.';
      $('agesInfo').innerHTML = '<b>' + esc(p.n) + '</b> · ' + esc(years(p)) + ' · viveu ' + esc(span(p)) + '. ' + esc(txt) +
        ' <button type="button" class="lk" data-open="' + esc(id) + '">Ver detalhes ›</button>';
    };
    var hover = W.matchMedia ? W.matchMedia('(hover: hover)').matches : true;
    chart.addEventListener('mouseover', function (e) { var g = e.target.closest('.ag-r'); if (g) focusRow(g.getAttribute('data-id')); });
    chart.addEventListener('focusin', function (e) { var g = e.target.closest('.ag-r'); if (g) focusRow(g.getAttribute('data-id')); });
    chart.addEventListener('click', function (e) {
      var g = e.target.closest('.ag-r');
      if (!g) return;
      var id = g.getAttribute('data-id');
      focusRow(id);
      if (hover) open(id, null, true);
    });
    chart.addEventListener('keydown', function (e) {
      var g = e.target.closest && e.target.closest('.ag-r');
      if (!g || (e.key !== 'Enter' && e.key !== ' ')) return;
      e.preventDefault();
      open(g.getAttribute('data-id'), null, true);
    });
    $('agesInfo').addEventListener('click', function (e) {
      var b = e.target.closest('[data-open]');
      if (b) open(b.getAttribute('data-open'), null, true);
    });
  }
  function fillFacts() {
    var life = function (id) { return P[id].d - P[id].b; };
    var mean = function (ids) { return Math.round(ids.reduce(function (s, id) { return s + life(id); }, 0) / ids.length); };
    var F = [
      ['Adão e Lameque', 'Lameque, pai de Noé, nasceu ' + (P.lameque.b - P.adao.b) + ' anos depois da Criação e conviveu ' + overlap('adao', 'lameque') + ' anos com Adão.'],
      ['Metusalém e o Dilúvio', 'Metusalém morreu no ano ' + P.metusalem.d + ' desde a Criação, o mesmo ano do Dilúvio (Noé tinha 600 anos).'],
      ['Noé e Abraão', 'Noé morreu ' + (P.noe.d - P.abraao.b) + ' anos depois do nascimento de Abraão.'],
      ['Sem e Abraão', 'Sem, que viu o mundo antes do Dilúvio, viveu ' + (P.sem.d - P.abraao.d) + ' anos além da morte de Abraão*.'],
      ['As idades caem', 'Antes do Dilúvio a média é de ' + mean(['adao', 'sete', 'enos', 'caina', 'maalalel', 'jarede', 'metusalem', 'lameque', 'noe']) +
        ' anos; de Pelegue a Naor, ' + mean(['pelegue', 'reu', 'serugue', 'naor']) + '; Jacó viveu ' + life('jaco') + '.'],
    ];
    $('facts').innerHTML = F.map(function (f) { return '<div class="fc"><h3>' + esc(f[0]) + '</h3><p>' + esc(f[1]) + '</p></div>'; }).join('') +
      '<p class="fc-n">* Com Abraão nascido quando Terá tinha 70 anos (Gn 11:26). Contando 130 anos (At 7:4), Abraão nasce 60 anos depois e morre depois de Sem.</p>';
  }

  W.GenLeituras = {
    eras: ERA, col: col, years: years, span: span,
    fill: function (opener) {
      open = opener;
      fillStats();
      fillNations();
      fillAges();
      fillFacts();
    },
  };
})();

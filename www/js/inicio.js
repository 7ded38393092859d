/* The welcome page: live previews of the diagram, the genealogy and the prophecy bridge drawn
   from the real data, the counts under their cards, "continue where you stopped" from fx.last,
   the six moments' pictures, the studies count, icons and the theme switch. Publishes nothing. */
(function () {
  'use strict';
  var D = document, root = D.documentElement;

  var esc = Kit.esc;
  function $(id) { return D.getElementById(id); }
  function data(name) {
    /* global GEN, DANAP, IMAGES */
    try {
      var v = name === 'GEN' ? (typeof GEN !== 'undefined' ? GEN : window.GEN)
        : name === 'DANAP' ? (typeof DANAP !== 'undefined' ? DANAP : window.DANAP)
          : (typeof IMAGES !== 'undefined' ? IMAGES : window.IMAGES);
      return v && typeof v === 'object' ? v : null;
    } catch (e) { return null; }
  }

  // ---- Icons (24-unit, stroked) ----
  var ICONS = {
    search: '<circle cx="11" cy="11" r="6.5"/><path d="m20 20-4.4-4.4"/>',
    flow: '<rect x="2.5" y="9" width="6" height="6" rx="1.5"/><rect x="15.5" y="3.5" width="6" height="6" rx="1.5"/>' +
      '<rect x="15.5" y="14.5" width="6" height="6" rx="1.5"/><path d="M8.5 12h3.5V6.5h3.5M12 12v5.5h3.5"/>',
    steps: '<path d="M4 19.5h5v-5h5v-5h6"/><path d="M17 6.5 20 9.5l-3 3"/>',
    arrow: '<path d="M5 12h14M13 6l6 6-6 6"/>',
    bookmark: '<path d="M6.5 3.5h11v17L12 16.5l-5.5 4z"/>',
    play: '<path d="M8 5.5v13l10.5-6.5z"/>',
    star: '<path d="m12 3.5 2.6 5.3 5.9.9-4.3 4.1 1 5.8-5.2-2.7-5.2 2.7 1-5.8-4.3-4.1 5.9-.9z"/>',
    note: '<path d="M5.5 3.5h9l4 4v13h-13z"/><path d="M14.5 3.5v4h4M8.5 12h7M8.5 15.5h7"/>',
    app: '<rect x="2.5" y="4" width="19" height="12.5" rx="2"/><path d="M8.5 20.5h7M12 16.5v4"/>',
    offline: '<path d="M12 3.5v11M7.5 10.5l4.5 4.5 4.5-4.5"/><path d="M4.5 16v3.5h15V16"/>',
  };
  function icon(name) { return Kit.svg(ICONS[name]); }
  function paintIcons(scope) { Kit.paintIcons(scope, ICONS); }

  // ---- Previews (520 x 210 view box) ----
  function svg(body, label) {
    return '<svg viewBox="0 0 520 210" role="img" aria-label="' + esc(label) + '">' + body + '</svg>';
  }
  function k(name) { return 'var(--k-' + name + ')'; }
  function t(x, y, s, cls, extra) {
    return '<text x="' + x + '" y="' + y + '" class="' + cls + '"' + (extra || '') + '>' + esc(s) + '</text>';
  }
  function flowPreview() {
    var calc = k('calc');
    var out = '<path class="pv-e pv-on" style="stroke:' + calc + '" d="M114 80C170 80 170 80 226 80"/>' +
      '<path class="pv-e pv-on" style="stroke:' + calc + '" d="M294 80C350 80 350 80 406 80"/>' +
      '<path class="pv-e" stroke-dasharray="4 4" d="M260 152L260 161"/>';
    [[80, 'biblia', '§', 'Decreto', '457 a.C.'], [260, 'calc', '⧗', '2300 anos', 'Dn 8:14'],
      [440, 'adventista', '✦', 'Santuário', '1844 d.C.']].forEach(function (n) {
      // The hourglass (⧗) is drawn: few fonts carry that glyph.
      var glyph = n[2] === '⧗'
        ? '<path class="pv-hg" style="fill:' + k(n[1]) + '" d="M' + (n[0] - 7) + ' 70h14l-7 10z M' + (n[0] - 7) + ' 90h14l-7-10z"/>' +
          '<title>⧗</title>'
        : t(n[0], 87, n[2], 'pv-g', ' style="fill:' + k(n[1]) + '"');
      out += '<rect class="pv-n" x="' + (n[0] - 34) + '" y="46" width="68" height="68" rx="14" style="stroke:' + k(n[1]) + '"/>' +
        glyph +
        t(n[0], 132, n[3], 'pv-t') + t(n[0], 146, n[4], 'pv-s');
    });
    out += '<circle class="pv-n" cx="260" cy="185" r="24" style="stroke:' + k('symbol') + '"/>' +
      t(260, 188, 'dia=ano', 'pv-s', ' style="font-size:9px"') +
      '<rect class="pv-ok" x="198" y="18" width="124" height="22" rx="9"/>' +
      t(260, 33, '457 + 2300 = 1844', 'pv-ok-t');
    return svg(out, 'Decreto de 457 a.C., mais 2300 anos, chega ao santuário em 1844 d.C.');
  }
  function genPreview() {
    var out = '<path class="pv-l" style="stroke:' + k('biblia') + '" d="M40 105L170 105"/>' +
      '<path class="pv-l" style="stroke:' + k('empire') + '" d="M170 105C200 105 200 60 235 60L330 60C365 60 365 105 395 105"/>' +
      '<path class="pv-l" style="stroke:' + k('symbol') + '" d="M170 105C200 105 200 150 235 150L330 150C365 150 365 105 395 105"/>' +
      '<path class="pv-l" style="stroke:var(--acc)" d="M395 105L480 105"/>';
    function dot(x, y, r, c) { return '<circle class="pv-dot" cx="' + x + '" cy="' + y + '" r="' + r + '" style="stroke:' + c + '"/>'; }
    [40, 72, 104, 136].forEach(function (x) { out += dot(x, 105, 7, k('biblia')); });
    out += dot(170, 105, 10, k('calc'));
    [250, 290].forEach(function (x) { out += dot(x, 60, 7, k('empire')) + dot(x, 150, 7, k('symbol')); });
    out += dot(395, 105, 9, k('profecia')) + dot(480, 105, 13, 'var(--acc)');
    out += t(40, 138, 'Adão', 'pv-t') + t(170, 138, 'Davi', 'pv-t') + t(395, 138, 'José', 'pv-t') + t(480, 142, 'Jesus', 'pv-t') +
      t(270, 40, 'Mateus · Salomão', 'pv-s') + t(270, 180, 'Lucas · Natã', 'pv-s');
    return svg(out, 'A linhagem de Adão a Jesus se divide em Davi e volta a se unir em José');
  }
  function proPreview(A) {
    var dy = function (n) { return 22 + (n - 1) * 166 / 11; };
    var ay = function (n) { return 22 + (n - 1) * 166 / 21; };
    var cor = {}, seen = {}, curves = '', bars = '', i;
    (A.TEMAS || []).forEach(function (x) { if (x) cor[x.id] = x.c; });
    (A.LIG || []).forEach(function (l) {
      if (!l) return;
      (l.dn || []).forEach(function (d) {
        (l.ap || []).forEach(function (a) {
          var key = d + ':' + a;
          if (seen[key]) return;
          seen[key] = 1;
          var y1 = dy(d).toFixed(1), y2 = ay(a).toFixed(1);
          curves += '<path class="pv-c" style="stroke:' + k(cor[l.tema] || 'profecia') + '" d="M196 ' + y1 +
            'C260 ' + y1 + ' 260 ' + y2 + ' 324 ' + y2 + '"/>';
        });
      });
    });
    for (i = 1; i <= 12; i++) bars += '<rect class="pv-bar" x="92" y="' + (dy(i) - 5.5).toFixed(1) + '" width="104" height="11" rx="5.5"/>';
    for (i = 1; i <= 22; i++) bars += '<rect class="pv-bar" x="324" y="' + (ay(i) - 3).toFixed(1) + '" width="104" height="6" rx="3"/>';
    return svg(curves + bars + t(144, 205, 'Daniel', 'pv-t') + t(376, 205, 'Apocalipse', 'pv-t'),
      'Os capítulos de Daniel e do Apocalipse unidos pelas ligações');
  }

  function drawPreviews() {
    var el = $('pvFlow');
    if (el) el.innerHTML = flowPreview();
    el = $('pvGen');
    if (el) el.innerHTML = genPreview();
    var A = data('DANAP');
    el = $('pvPro');
    if (el && A) el.innerHTML = proPreview(A);
    var G = data('GEN');
    el = $('stGen');
    if (el && G && G.LINES) {
      var ids = {};
      [].concat(G.LINES.mt || [], G.LINES.lc || []).forEach(function (id) { ids[id] = 1; });
      el.textContent = Object.keys(ids).length + ' pessoas na linhagem · Mateus e Lucas';
    }
    el = $('stPro');
    if (el && A && Array.isArray(A.LIG) && Array.isArray(A.TEMAS)) {
      el.textContent = A.LIG.length + ' ligações em ' + A.TEMAS.length + ' temas';
    }
  }

  // ---- Continue where you stopped ----
  var SERVICE_PAGES = ['diagrama.html', 'genealogia.html', 'profecias.html'];
  function continueLink() {
    var a = $('hmCont');
    if (!a) return;
    var rec;
    try { rec = JSON.parse(Kit.read('localStorage', 'fx.last')); } catch (e) { return; }
    if (!rec || typeof rec !== 'object' || typeof rec.href !== 'string') return;
    var ok = SERVICE_PAGES.some(function (p) { return rec.href.indexOf(p) === 0; });
    if (!ok) return;
    var title = rec.t == null ? '' : String(rec.t), svc = rec.s == null ? '' : String(rec.s);
    a.setAttribute('href', rec.href);
    a.innerHTML = '<span class="hmc-i">' + icon('play') + '</span>' +
      '<span class="hmc-t"><small>Continuar de onde parou</small><b>' + esc(title) + '</b></span>' +
      '<span class="hmc-go">' + esc(title === svc ? 'Abrir ›' : svc + ' ›') + '</span>';
    a.hidden = false;
  }

  // ---- The six moments' pictures ----
  function moments() {
    var I = data('IMAGES') || {};
    var links = D.querySelectorAll('#fio a[data-img]');
    for (var i = 0; i < links.length; i++) {
      var rec = I[links[i].getAttribute('data-img')];
      var box = links[i].querySelector('.fio-img');
      if (!box || !rec || !rec.src) continue;
      // The link's own text names the moment: the picture beside it is decoration.
      box.innerHTML = '<img src="' + esc(rec.src) + '" alt="" loading="lazy" style="object-position:' +
        esc(rec.pos || '50% 40%') + '">';
    }
  }

  // A picture that fails to load leaves an empty area rather than a broken image.
  function quietPictures() {
    D.addEventListener('error', function (e) {
      var img = e.target;
      if (img && img.tagName === 'IMG' && img.closest && img.closest('.wx')) img.classList.add('sem');
    }, true);
    var imgs = D.querySelectorAll('.wx img');
    for (var i = 0; i < imgs.length; i++) {
      if (imgs[i].complete && !imgs[i].naturalWidth && imgs[i].getAttribute('src')) imgs[i].classList.add('sem');
    }
  }

  // ---- Studies count ----
  function studiesCount() {
    var b = $('hmEstN');
    if (!b) return;
    var n = 0;
    try { n = window.Estudos && typeof window.Estudos.all === 'function' ? window.Estudos.all().length : 0; } catch (e) { n = 0; }
    if (n > 0) {
      b.textContent = String(n);
      b.setAttribute('aria-label', n + (n === 1 ? ' item guardado' : ' itens guardados'));
      b.setAttribute('role', 'img');
      b.hidden = false;
    } else {
      b.hidden = true;
    }
  }

  quietPictures();
  paintIcons();
  drawPreviews();
  moments();
  continueLink();
  studiesCount();
  if (window.Estudos && typeof window.Estudos.listen === 'function') {
    try { window.Estudos.listen(studiesCount); } catch (e) { /* count stays as drawn */ }
  }
})();

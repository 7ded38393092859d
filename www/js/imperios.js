/* The empires page: the statue of Daniel 2 with a clickable band per part, the kingdom rows with
   the animals of Daniel 7, the sea beast as the sum of the four animals, the beasts of
   Revelation and the page address. Reads IMPERIOS (js/imperios-data.js); publishes nothing. */
(function () {
  'use strict';
  var D = document;
  var I = window.IMPERIOS;
  if (!Kit.need({ 'js/imperios-data.js': I })) return;

  var esc = Kit.esc;
  function $(id) { return D.getElementById(id); }

  // ---- Icons (24-unit, stroked) ----
  var IC = {
    estatua: '<circle cx="12" cy="4.5" r="2.3"/><path d="M8.5 9h7l-1.2 6.5H9.7z"/><path d="M10.2 15.5 9.6 20M13.8 15.5l.6 4.5M7 20.5h10"/>',
    livro: '<path d="M12 6.5C10 5 7 4.5 3 5v13c4-.5 7 0 9 1.5 2-1.5 5-2 9-1.5V5c-4-.5-7 0-9 1.5z"/><path d="M12 6.5v13"/>',
    diagrama: '<rect x="2.5" y="3.5" width="7" height="5" rx="1.6"/><rect x="14.5" y="3.5" width="7" height="5" rx="1.6"/>' +
      '<rect x="8.5" y="15.5" width="7" height="5" rx="1.6"/><path d="M6 8.5V12h12V8.5M12 12v3.5"/>',
  };
  function icon(k) { return Kit.svg(IC[k]); }
  function paintIcons(root) { Kit.paintIcons(root, IC); }

  // ---- Page constants ----
  var PARTES = I.partes;
  var FAIXAS = { ouro: [0, 102], prata: [102, 182], bronze: [182, 320], ferro: [320, 407], pes: [407, 510] };
  var ROTULOS = [
    ['ouro', 'Ouro', 70, 124, 75], ['prata', 'Prata', 142, 92, 142], ['bronze', 'Bronze', 255, 102, 255],
    ['ferro', 'Ferro', 360, 100, 365], ['pes', 'Ferro e barro', 428, 100, 434]
  ];
  var EQUACAO = [
    ['babilonia', 'Leão', '1 cabeça', 'boca de leão'],
    ['medopersia', 'Urso', '1 cabeça', 'pés de urso'],
    ['grecia', 'Leopardo', '4 cabeças', 'corpo de leopardo'],
    ['roma', 'Animal terrível', '1 cabeça · 10 chifres', 'os dez chifres']
  ];
  var parteAbre = {};
  PARTES.forEach(function (p) { parteAbre[p[0]] = p[2]; });
  var reinoPorId = {};
  I.reinos.forEach(function (r) { reinoPorId[r.id] = r; });

  var mqMovimento = window.matchMedia('(prefers-reduced-motion: reduce)');
  var S = { aberto: null };

  // Row numbers: the position in the list, minus one once an extra row has passed; none on extra rows.
  function numeros(reinos) {
    var n = 0;
    return reinos.map(function (r) { return r.extra ? null : ++n; });
  }

  function setHash(id) {
    try { history.replaceState(null, '', id ? '#' + id : location.pathname + location.search); } catch (e) { /* refused */ }
  }

  // ---- Scrolling (the scroller is #wx) ----
  function rolar(el, perto, agora) {
    var wx = $('wx');
    if (!el || !wx) return;
    var r = el.getBoundingClientRect(), w = wx.getBoundingClientRect();
    var alvo = Math.max(0, wx.scrollTop + r.top - w.top - 14);
    if (perto) {
      var topoOk = r.top >= w.top + 14, fundoOk = r.bottom <= w.bottom - 14;
      if (topoOk && fundoOk) return;
      if (!fundoOk && r.height < w.height - 28) alvo = Math.max(0, wx.scrollTop + r.bottom - w.bottom + 14);
    }
    wx.scrollTo({ top: alvo, behavior: agora || mqMovimento.matches ? 'instant' : 'smooth' });
  }

  function textos(refs) { return typeof window.textosBiblicos === 'function' ? window.textosBiblicos(refs) : ''; }
  function disclosure(refs) {
    return '<details class="ip-txt"><summary>Ler os textos <small>' + esc(refs.join(' · ')) + '</small></summary>' +
      '<div class="ip-txt-b">' + textos(refs) + '</div></details>';
  }
  function barra(meta) {
    return window.Estudos && typeof window.Estudos.bar === 'function' ? '<div class="es-row">' + window.Estudos.bar(meta) + '</div>' : '';
  }

  // ---- Pictures: the crop as a background over the site's own drawing ----
  // Where the picture does not exist yet the drawing shows through; a background never shows a
  // broken image.
  var RECORTE = { ouro: '110 -6 100 100', prata: '86 60 148 148', bronze: '86 150 148 148', ferro: '90 270 140 140', pes: '90 350 140 140' };
  function emblema(tipo, cor) {
    var s = '<rect width="100" height="100" fill="#15110d"/>';
    if (tipo === 'pedra') {
      s += '<path d="M0 100L30 52l16 18 18-34 36 64z" fill="' + cor + '" opacity=".8"/><path d="M42 30q6-10 16-4q8 6 2 14q-8 6-16 2q-6-4-2-12z" fill="#b9b2a3" stroke="#000" stroke-opacity=".4"/>';
    } else if (tipo === 'cordeiro') {
      s += '<path d="M28 62l6-26 12 14 4-20 4 20 12-14 6 26z" fill="' + cor + '" stroke="#5a3f08"/><rect x="28" y="62" width="44" height="8" fill="' + cor + '"/>';
    } else if (tipo === 'terra') {
      s += '<path d="M0 78q50-10 100 0v22H0z" fill="#5a4630"/><path d="M36 56q-10-20 4-28M64 56q10-20-4-28" stroke="' + cor + '" stroke-width="5" fill="none" stroke-linecap="round"/><ellipse cx="50" cy="64" rx="18" ry="12" fill="' + cor + '" opacity=".7"/>';
    } else {
      var heads = tipo === 'chifre' ? 1 : 7, horns = tipo === 'chifre' ? 11 : 10, i, x;
      for (i = 0; i < heads; i++) {
        x = heads === 1 ? 50 : 14 + i * 12;
        s += '<circle cx="' + x + '" cy="' + (heads === 1 ? 62 : 66 - Math.abs(3 - i) * 4) + '" r="' + (heads === 1 ? 16 : 5.5) + '" fill="' + cor + '"/>';
      }
      for (i = 0; i < horns; i++) {
        x = 12 + i * (76 / (horns - 1));
        s += '<path d="M' + x.toFixed(1) + ' 44l' + (i % 2 ? 2 : -2) + ' -16" stroke="' + cor + '" stroke-width="3" stroke-linecap="round"/>';
      }
      if (tipo === 'chifre') s += '<path d="M50 44l3-24" stroke="#f3e7cf" stroke-width="4" stroke-linecap="round"/><circle cx="52" cy="26" r="2" fill="#15110d"/>';
    }
    return '<svg class="ip-fb" viewBox="0 0 100 100" preserveAspectRatio="xMidYMid slice" aria-hidden="true" focusable="false">' + s + '</svg>';
  }
  function desenho(r) {
    if (RECORTE[r.parte] && !r.extra) {
      return '<svg class="ip-fb" viewBox="' + RECORTE[r.parte] + '" preserveAspectRatio="xMidYMid slice" aria-hidden="true" focusable="false">' +
        '<rect x="-200" y="-200" width="720" height="900" fill="#15110d"/><image href="img/imp/estatua.svg" width="320" height="480"/></svg>';
    }
    return emblema(r.extra ? 'chifre' : r.parte === 'pedra' ? 'pedra' : 'bestas', r.c);
  }
  var BESTA = { dragao: ['bestas', '#b3302e'], mar: ['bestas', '#3f6fa0'], terra: ['terra', '#c9a227'], escarlate: ['bestas', '#a0204a'], vitoria: ['cordeiro', '#d9a520'] };
  function recorte(img, fundo, cls, nome) {
    var file = img[0], pos = img[1] || '50% 50%', zoom = img[2];
    var st = 'background-image:url(&quot;' + esc(file) + '&quot;);background-position:' + esc(pos) + ';background-size:' + (zoom ? esc(Math.round(zoom * 1000) / 10) + '% auto' : 'cover');
    return '<span class="ip-crop ' + (cls || '') + '"' + (nome ? ' role="img" aria-label="' + esc(nome) + '"' : '') + '>' + fundo +
      '<span class="ip-crop-p" style="' + st + '"></span></span>';
  }

  // ---- The statue ----
  var fig = $('ipSvg');
  function estatua() {
    fig.setAttribute('viewBox', '0 0 320 510');
    fig.setAttribute('role', 'group');
    fig.setAttribute('aria-label', 'A estátua de Daniel 2');
    var s = '<defs><clipPath id="ipClip"><rect width="320" height="510" rx="14"/></clipPath>' +
      '<linearGradient id="ipFade" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#15110d"/><stop offset="1" stop-color="#15110d" stop-opacity="0"/></linearGradient>' +
      '<radialGradient id="ipPedra" cx="38%" cy="35%"><stop offset="0" stop-color="#d9d2c3"/><stop offset=".6" stop-color="#9c9483"/><stop offset="1" stop-color="#5f584b"/></radialGradient></defs>' +
      '<g clip-path="url(#ipClip)"><rect width="320" height="510" fill="#15110d"/>' +
      '<image href="img/imp/estatua.svg" x="0" y="30" width="320" height="480"/>' +
      '<image class="ip-pic" href="img/imp/estatua.jpg" x="0" y="30" width="320" height="480" preserveAspectRatio="xMidYMid slice"/>' +
      '<rect y="30" width="320" height="24" fill="url(#ipFade)"/>';
    PARTES.forEach(function (p) {
      var f = FAIXAS[p[0]];
      if (!f) return;
      s += '<g class="pt" data-p="' + p[0] + '" tabindex="0" role="button" aria-label="' + esc(p[1]) + '">' +
        '<rect class="pt-r" x="0" y="' + f[0] + '" width="320" height="' + (f[1] - f[0]) + '"/></g>';
    });
    s += '</g><rect class="quadro" width="320" height="510" rx="14"/><g class="ip-lbs" aria-hidden="true">';
    ROTULOS.forEach(function (l) {
      s += '<g class="lb" data-p="' + l[0] + '"><path d="M10 ' + (l[2] + 6) + 'H80L' + l[3] + ' ' + l[4] + '"/>' +
        '<text x="10" y="' + l[2] + '">' + esc(l[1]) + '</text></g>';
    });
    s += '</g><g transform="translate(0 30)"><path class="ip-rota" d="M300 250Q302 330 288 392"/>' +
      '<g class="pt pedra" data-p="pedra" tabindex="0" role="button" aria-label="A pedra cortada sem mãos">' +
      '<path class="ip-pedra" d="M276 404Q279 392 290 393Q302 395 302 406Q301 416 290 417Q278 416 276 404Z"/>' +
      '<path class="ip-trinca" d="M281 405L286 401M291 410L295 413"/></g></g>';
    fig.innerHTML = s;
    var pic = fig.querySelector('image.ip-pic');
    pic.addEventListener('error', function () { if (pic.parentNode) pic.parentNode.removeChild(pic); });
  }

  function mark(parte, tipo) {
    Array.prototype.forEach.call(fig.querySelectorAll('.pt, .lb'), function (el) {
      el.classList.toggle(tipo, el.getAttribute('data-p') === parte);
    });
    fig.classList.toggle(tipo === 'on' ? 'has-on' : 'has-sel', !!parte);
  }
  function realcar(parte) {
    Array.prototype.forEach.call($('ipRows').children, function (li) {
      li.classList.toggle('hl', !!parte && li.getAttribute('data-p') === parte && !li.classList.contains('extra'));
    });
  }

  // ---- Kingdom rows ----
  function linha(r, n) {
    var meta = { k: 'imperios:' + r.id, g: 'Impérios', t: r.n, s: r.y, href: 'imperios.html#' + r.id };
    var grande = r.img[0].indexOf('img/imp/') === 0 && r.img[2] == null;
    return '<li id="' + esc(r.id) + '" class="ip-row' + (r.extra ? ' extra' : '') + (r.fim ? ' fim' : '') + '" data-p="' + esc(r.parte) + '" style="--c:' + esc(r.c) + '">' +
      '<button type="button" class="ip-rh" aria-expanded="false" aria-controls="rb-' + esc(r.id) + '">' +
        recorte(r.img, desenho(r), 'ip-rimg', r.animal) +
        '<span class="ip-rt"><span class="ip-rl">' + (n ? '<span class="ip-num">' + n + '</span>' : '') + '<span class="ip-y">' + esc(r.y) + '</span></span>' +
        '<b class="ip-rn">' + esc(r.n) + '</b>' +
        '<span class="ip-par"><span><i>Dn 2</i> ' + esc(r.metal) + '</span><span><i>Dn 7</i> ' + esc(r.animal) + '</span></span></span>' +
        '<span class="ip-chev" aria-hidden="true">⌄</span></button>' +
      '<div class="ip-rb" id="rb-' + esc(r.id) + '" hidden>' + barra(meta) +
        (grande ? recorte(r.img, desenho(r), 'ip-big', r.animal) : '') +
        '<div class="ip-dn"><div class="ip-bx"><h4>Daniel 2 · a estátua</h4><p>' + esc(r.d2) + '</p></div>' +
        '<div class="ip-bx"><h4>Daniel 7 · ' + (r.fim ? 'o reino' : 'o animal') + '</h4><p>' + esc(r.d7) + '</p></div></div>' +
        '<p class="ip-h"><b>Na história.</b> ' + esc(r.h) + '</p>' + disclosure(r.refs) +
        '<p class="ip-go"><a href="diagrama.html#/' + esc(r.go) + '">Ver no diagrama ›</a>' +
        (r.lig ? '<a href="profecias.html#l/' + esc(r.lig) + '">Ligação com o Apocalipse ›</a>' : '') + '</p>' +
      '</div></li>';
  }

  function alternar(id, opt) {
    opt = opt || {};
    var abrir = opt.abrir ? true : S.aberto !== id;
    if (!reinoPorId[id]) return;
    S.aberto = abrir ? id : null;
    Array.prototype.forEach.call($('ipRows').children, function (li) {
      var on = li.id === S.aberto;
      li.classList.toggle('is-open', on);
      li.querySelector('.ip-rh').setAttribute('aria-expanded', String(on));
      li.querySelector('.ip-rb').hidden = !on;
    });
    mark(S.aberto ? reinoPorId[S.aberto].parte : null, 'sel');
    setHash(S.aberto);
    if (S.aberto && opt.rolar) rolar($(S.aberto), opt.rolar === 'perto', opt.agora);
  }

  // ---- Equation and cards ----
  function equacao() {
    var s = '';
    EQUACAO.forEach(function (t, i) {
      var r = reinoPorId[t[0]];
      if (i) s += '<span class="ip-op" aria-hidden="true">+</span>';
      s += '<a class="ip-term" href="#' + esc(r.id) + '" data-r="' + esc(r.id) + '" style="--c:' + esc(r.c) + '">' +
        recorte(r.img, desenho(r), 'ip-sq') + '<b>' + esc(t[1]) + '</b><span class="ip-cnt">' + esc(t[2]) + '</span><small>' + esc(t[3]) + '</small></a>';
    });
    var mar = I.apoc.filter(function (b) { return b.id === 'mar'; })[0];
    s += '<span class="ip-op ip-eqs" aria-hidden="true">=</span><a class="ip-res" href="#ap-mar">' +
      recorte(mar.img, emblema('bestas', BESTA.mar[1]), 'ip-sq') +
      '<span class="ip-res-t"><b>Besta do mar</b><span class="ip-cnt">7 cabeças · 10 chifres</span><small>Ap 13:1</small></span></a>';
    $('ipEq').innerHTML = s;
    // The lead quotes Revelation 13:2 from the verse table.
    var e = window.VERS && Object.prototype.hasOwnProperty.call(window.VERS, 'Ap 13:1-2') ? window.VERS['Ap 13:1-2'] : null;
    var v = e && e.v ? e.v.filter(function (x) { return x[0] === '13:2'; })[0] : null;
    $('ipEqTx').innerHTML = v
      ? 'João descreve a besta que sobe do mar (Ap 13:2): “' + esc(v[1]) + '” Some as cabeças e os chifres:'
      : 'João descreve a besta que sobe do mar com o corpo de leopardo, os pés de urso e a boca de leão (Ap 13:2). Some as cabeças e os chifres:';
  }

  function cartoes() {
    $('ipCards').innerHTML = I.apoc.map(function (b) {
      var meta = { k: 'imperios:ap-' + b.id, g: 'Impérios', t: b.n, s: b.r, href: 'imperios.html#ap-' + b.id };
      var f = BESTA[b.id] || ['bestas', '#888'];
      return '<article class="ip-card" id="ap-' + esc(b.id) + '">' + recorte(b.img, emblema(f[0], f[1]), 'ip-wide', b.n) +
        '<div class="ip-card-b"><p class="ip-r">' + esc(b.r) + '</p><h3>' + esc(b.n) + '</h3><p>' + esc(b.d) + '</p>' + barra(meta) +
        disclosure(b.refs) + (b.lig ? '<p class="ip-go"><a href="profecias.html#l/' + esc(b.lig) + '">Ver a ligação com Daniel ›</a></p>' : '') +
        '</div></article>';
    }).join('');
  }

  // ---- Wiring ----
  function ligar() {
    var rows = $('ipRows');
    rows.addEventListener('click', function (e) {
      var h = e.target.closest('.ip-rh');
      if (!h) return;
      // Closing a row above the clicked one would pull the clicked header up and out of view:
      // the header stays where the reader clicked it, and within the scroller.
      var wx = $('wx'), antes = h.getBoundingClientRect().top;
      alternar(h.parentNode.id, {});
      var depois = h.getBoundingClientRect().top;
      if (depois !== antes) wx.scrollTo({ top: wx.scrollTop + depois - antes, behavior: 'instant' });
      rolar(h, 'perto', true);
    });
    Array.prototype.forEach.call(rows.children, function (li) {
      li.addEventListener('pointerenter', function () { mark(li.getAttribute('data-p'), 'on'); });
      li.addEventListener('pointerleave', function () { mark(null, 'on'); });
    });
    function abrirParte(p) {
      var id = parteAbre[p];
      if (!id) return;
      alternar(id, { abrir: true, rolar: 'perto' });
      $(id).querySelector('.ip-rh').focus({ preventScroll: true });
    }
    fig.addEventListener('click', function (e) {
      var g = e.target.closest('.pt[data-p]');
      if (g) abrirParte(g.getAttribute('data-p'));
    });
    fig.addEventListener('keydown', function (e) {
      var g = e.target.closest && e.target.closest('.pt[data-p]');
      if (!g || (e.key !== 'Enter' && e.key !== ' ')) return;
      e.preventDefault();
      abrirParte(g.getAttribute('data-p'));
    });
    Array.prototype.forEach.call(fig.querySelectorAll('.pt'), function (g) {
      g.addEventListener('pointerenter', function () { mark(g.getAttribute('data-p'), 'on'); realcar(g.getAttribute('data-p')); });
      g.addEventListener('pointerleave', function () { mark(null, 'on'); realcar(null); });
    });
    $('ipEq').addEventListener('click', function (e) {
      var t = e.target.closest('.ip-term');
      if (!t) return;
      e.preventDefault();
      alternar(t.getAttribute('data-r'), { abrir: true, rolar: 'perto' });
    });
  }

  function seguir(agora) {
    var h;
    try { h = decodeURIComponent(location.hash.slice(1)); } catch (e) { h = location.hash.slice(1); }
    if (!h) return;
    if (reinoPorId[h]) { alternar(h, { abrir: true, rolar: 'topo', agora: agora }); return; }
    var el = $(h);
    if (el && $('wx').contains(el)) rolar(el, false, agora);
  }

  // ---- Start ----
  estatua();
  var nums = numeros(I.reinos);
  $('ipRows').innerHTML = I.reinos.map(function (r, i) { return linha(r, nums[i]); }).join('');
  equacao();
  cartoes();
  paintIcons($('wx'));
  ligar();
  window.addEventListener('hashchange', function () { seguir(false); });
  // The browser's own jump to the fragment at load would glide under the scroller's smooth
  // style and end after the page's own scroll; until that one has run, scrolling is instant.
  var wx0 = $('wx');
  if (location.hash.length > 1) wx0.style.scrollBehavior = 'auto';
  function aoCarregar() {
    if (location.hash.length > 1) setTimeout(function () { seguir(true); wx0.style.scrollBehavior = ''; }, 50);
  }
  if (D.readyState === 'complete') aoCarregar(); else window.addEventListener('load', aoCarregar);
})();

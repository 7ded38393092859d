/* The sanctuary page: the plan in its five views with hotspots, labels, view bar and balloon,
   the object chips and detail, the path from the gate to the ark, the high priest's figure and
   garments, the colours and the two services, and the page address. Reads SANTUARIO
   (js/santuario-data.js) and SantuarioPlanta (js/santuario-planta.js); publishes nothing. */
(function () {
  'use strict';
  var D = document;
  var SANTUARIO = window.SANTUARIO, G = window.SantuarioPlanta;
  if (!Kit.need({ 'js/santuario-data.js': SANTUARIO, 'js/santuario-planta.js': G })) return;

  var esc = Kit.esc;
  function $(id) { return D.getElementById(id); }
  var NS = 'http://www.w3.org/2000/svg';

  // ---- Icons (24-unit, stroked) ----
  var IC = {
    planta: '<rect x="3.5" y="5.5" width="17" height="13" rx="1.5"/><path d="M9.5 5.5v13M9.5 12h11"/>',
    caminho: '<circle cx="5.5" cy="18" r="2"/><circle cx="18.5" cy="6" r="2"/><path d="M7.5 18h7a3 3 0 0 0 0-6h-5a3 3 0 0 1 0-6h7"/>',
    sacerdote: '<path d="M9 4.5h6l-.6 3h-4.8z"/><circle cx="12" cy="10" r="2.5"/><path d="M6.5 20.5 8 14h8l1.5 6.5z"/><path d="M10 14l2 3 2-3"/>',
    chama: '<path d="M12 21c-4 0-6.5-2.6-6.5-6 0-3.6 3-5.4 3.6-9.5C12 7.5 14 10 14 12.5c1-.6 1.6-1.7 1.8-3 1.8 1.6 2.7 3.6 2.7 5.5 0 3.4-2.5 6-6.5 6z"/>',
    seta: '<path d="M4 12h15M13.5 6.5 19 12l-5.5 5.5"/>',
    fechar: '<path d="M6 6l12 12M18 6 6 18"/>',
  };
  function icon(k) { return Kit.svg(IC[k]); }
  function paintIcons(root) { Kit.paintIcons(root, IC); }

  // ---- State ----
  var mqRetrato = window.matchMedia('(max-width: 760px)');
  var mqMovimento = window.matchMedia('(prefers-reduced-motion: reduce)');
  var S = { vista: 'cima', forma: null, atual: null, balao: null, veste: null };
  var porId = {};
  SANTUARIO.itens.forEach(function (o) { porId[o.id] = o; });
  var vestePorId = {};
  SANTUARIO.vestes.forEach(function (v, i) { vestePorId[v.id] = { v: v, n: i + 1 }; });

  function setHash(h) {
    try { history.replaceState(null, '', h ? '#' + h : location.pathname + location.search); } catch (e) { /* refused */ }
  }

  // ---- Scrolling (the scroller is #wx) ----
  function rolar(el, perto, agora) {
    var wx = $('wx');
    if (!el || !wx) return;
    var r = el.getBoundingClientRect(), w = wx.getBoundingClientRect();
    var alvo = Math.max(0, wx.scrollTop + r.top - w.top - 14);
    if (perto) {
      if (r.top >= w.top && r.bottom <= w.bottom) return;
      if (r.top >= w.top && r.height < w.height) alvo = wx.scrollTop + r.bottom - w.bottom + 14;
    }
    wx.scrollTo({ top: alvo, behavior: agora || mqMovimento.matches ? 'instant' : 'smooth' });
  }

  function textos(refs) { return typeof window.textosBiblicos === 'function' ? window.textosBiblicos(refs) : ''; }
  function disclosure(refs) {
    return '<details class="sa-txt"><summary>Ler os textos <small>' + esc(refs.join(' · ')) + '</small></summary>' +
      '<div class="sa-txt-b">' + textos(refs) + '</div></details>';
  }
  function barra(meta) {
    return window.Estudos && typeof window.Estudos.bar === 'function' ? '<div class="es-row">' + window.Estudos.bar(meta) + '</div>' : '';
  }

  // A picture that may not exist yet: the site's drawing stays underneath and the picture,
  // when it loads, covers it; a failed one is removed, never shown broken.
  function foto(src, alt, cls) {
    return '<img class="' + (cls || 'sa-foto') + '" src="' + esc(src) + '" alt="' + esc(alt || '') + '" decoding="async" data-foto>';
  }
  function ligarFotos(root) {
    Array.prototype.forEach.call(root.querySelectorAll('img[data-foto]'), function (img) {
      img.removeAttribute('data-foto');
      var ok = function () { if (img.parentNode) img.parentNode.classList.add('tem-foto'); };
      var falha = function () { var p = img.parentNode; if (p) { p.classList.remove('tem-foto'); p.removeChild(img); } };
      if (img.complete) { if (img.naturalWidth) ok(); else falha(); return; }
      img.addEventListener('load', ok);
      img.addEventListener('error', falha);
    });
  }

  // ---- The plan ----
  var box = $('saBox'), svg = $('saSvg');
  var bar = D.createElement('div');
  bar.className = 'sa-vbar';
  bar.setAttribute('role', 'group');
  bar.setAttribute('aria-label', 'Ver o santuário');
  bar.innerHTML = G.VIEWS.map(function (v) {
    return '<button type="button" data-v="' + esc(v.key) + '" aria-pressed="' + (v.key === S.vista) + '">' + esc(v.btn) + '</button>';
  }).join('');
  box.insertBefore(bar, svg);
  var pop = D.createElement('div');
  pop.id = 'saPop';
  pop.className = 'sa-pop';
  pop.setAttribute('role', 'dialog');
  pop.tabIndex = -1;
  pop.hidden = true;
  box.appendChild(pop);

  function attrsRect(r) {
    return 'x="' + r[0] + '" y="' + r[1] + '" width="' + (r[2] - r[0]) + '" height="' + (r[3] - r[1]) + '"';
  }

  function draw() {
    var f = G.shape(S.vista, mqRetrato.matches);
    S.forma = f;
    svg.setAttribute('viewBox', '0 0 ' + f.w + ' ' + f.h);
    svg.setAttribute('role', 'group');
    svg.setAttribute('aria-label', f.nome);
    svg.setAttribute('class', 'sa-svg v-' + f.key + (f.desenho ? ' tecnico' : '') + (f.retrato ? ' retrato' : ''));
    if (f.desenho) svg.setAttribute('aria-roledescription', 'planta técnica'); else svg.removeAttribute('aria-roledescription');
    var s = '<defs><clipPath id="saClip"><rect width="' + f.w + '" height="' + f.h + '" rx="18"/></clipPath></defs>' +
      '<g clip-path="url(#saClip)">';
    if (f.desenho) {
      s += '<g class="pb" aria-hidden="true">' + G.svgOf(G.plan(f.retrato ? 'retrato' : 'paisagem').els) + '</g>';
    } else {
      s += G.scene(f.key) + '<image class="sa-pic" href="' + esc(f.img) + '" x="0" y="0" width="960" height="640" preserveAspectRatio="xMidYMid slice"/>';
    }
    f.ordem.forEach(function (id) {
      var o = porId[id];
      if (!o || !f.hs[id]) return;
      s += '<g class="hs hs-' + esc(id) + '" data-it="' + esc(id) + '" tabindex="0" role="button" aria-label="' + esc(o.n) + '">' +
        '<rect ' + attrsRect(f.hs[id]) + ' rx="6"/></g>';
    });
    s += '</g><g class="sa-ar" aria-hidden="true">';
    (f.ar || []).forEach(function (a) {
      s += '<text x="' + a[1] + '" y="' + a[2] + '" text-anchor="middle"' + (a[3] ? ' transform="rotate(' + a[3] + ' ' + a[1] + ' ' + a[2] + ')"' : '') + '>' + esc(a[0]) + '</text>';
    });
    s += '</g><g class="sa-lbs" aria-hidden="true">';
    Object.keys(f.lb).forEach(function (id) {
      var l = f.lb[id];
      s += '<text class="lb lb-' + esc(id) + '" data-it="' + esc(id) + '" x="' + l[0] + '" y="' + l[1] + '" text-anchor="' + esc(l[2]) + '">' + esc(G.SHORT[id]) + '</text>';
    });
    s += '</g>';
    svg.innerHTML = s;
    var pic = svg.querySelector('image.sa-pic');
    if (pic) pic.addEventListener('error', function () { if (pic.parentNode) pic.parentNode.removeChild(pic); });
    fecharBalao();
    if (S.atual) marcar(S.atual);
  }

  function marcar(id) {
    Array.prototype.forEach.call(svg.querySelectorAll('[data-it]'), function (el) {
      el.classList.toggle('sel', el.getAttribute('data-it') === id);
    });
  }

  function trocarVista(key) {
    if (!G.view(key)) return;
    S.vista = key;
    $('saNota').textContent = G.view(key).nota || G.DEFAULT_NOTE;
    Array.prototype.forEach.call(bar.querySelectorAll('button'), function (b) {
      b.setAttribute('aria-pressed', String(b.getAttribute('data-v') === key));
    });
    draw();
  }
  bar.addEventListener('click', function (e) {
    var b = e.target.closest('button[data-v]');
    if (!b) return;
    e.stopPropagation();
    trocarVista(b.getAttribute('data-v'));
  });

  function ativar(id, teclado, ponto) {
    pick(id, { endereco: true });
    abrirBalao(id, ponto);
    // From the keyboard the reader is taken into the balloon, and back on closing.
    if (teclado && !pop.hidden) pop.focus({ preventScroll: true });
  }
  svg.addEventListener('click', function (e) {
    var g = e.target.closest('.hs[data-it]');
    if (!g) return;
    e.stopPropagation();
    ativar(g.getAttribute('data-it'), false, { x: e.clientX, y: e.clientY });
  });
  svg.addEventListener('keydown', function (e) {
    var g = e.target.closest && e.target.closest('.hs[data-it]');
    if (!g || (e.key !== 'Enter' && e.key !== ' ')) return;
    e.preventDefault();
    ativar(g.getAttribute('data-it'), true);
  });

  // ---- Balloon ----
  function abrirBalao(id, ponto) {
    var o = porId[id], f = S.forma;
    if (!o || !f.hs[id]) return;
    pop.setAttribute('aria-label', o.n);
    pop.style.setProperty('--c', o.c);
    pop.innerHTML = '<button type="button" class="sa-pop-x" aria-label="Fechar">×</button>' +
      '<div class="sa-pop-f">' + G.partDrawing(id).replace('class="sa-mini"', 'class="sa-mini sa-pop-d"') +
        foto('img/imp/obj-' + id + '.jpg', o.n + ', como seria na época (reconstituição)') +
        '<span class="sa-tag">Reconstituição</span></div>' +
      '<p class="sa-pop-a">' + esc(o.a) + '</p><p class="sa-pop-n"><b>' + esc(o.n) + '</b></p>' +
      '<p class="sa-pop-d">' + esc(o.d) + '</p>' +
      '<p class="sa-pop-c"><b>Em Cristo</b> ' + esc(o.sig) + '</p>' +
      '<button type="button" class="sa-pop-m">Medidas, material e textos ›</button>';
    ligarFotos(pop);
    pop.hidden = false;
    pop.classList.remove('baixo');
    S.balao = id;
    posicionar(id, ponto);
    rolar(pop, true);
  }
  function posicionar(id, ponto) {
    var f = S.forma, r = f.hs[id];
    var bb = box.getBoundingClientRect(), sb = svg.getBoundingClientRect();
    var cs = getComputedStyle(box);
    var padL = parseFloat(cs.paddingLeft) || 0, padT = parseFloat(cs.paddingTop) || 0;
    var W = box.clientWidth - padL - (parseFloat(cs.paddingRight) || 0);
    var H = box.clientHeight - padT - (parseFloat(cs.paddingBottom) || 0);
    var k = sb.width / f.w;
    var ox = sb.left - bb.left - box.clientLeft - padL;
    var oy = sb.top - bb.top - box.clientTop - padT;
    var bw = pop.offsetWidth, bh = pop.offsetHeight;
    var cx = ox + (r[0] + r[2]) / 2 * k, t1 = oy + r[1] * k, t2 = oy + r[3] * k;
    var x1 = ox + r[0] * k, x2 = ox + r[2] * k, cy = (t1 + t2) / 2;
    // The object's label is part of what the balloon keeps clear of.
    var x0 = bb.left + box.clientLeft + padL, y0 = bb.top + box.clientTop + padT;
    var lb = svg.querySelector('.lb-' + id), lr = lb && lb.getBoundingClientRect();
    if (lr) {
      x1 = Math.min(x1, lr.left - x0); x2 = Math.max(x2, lr.right - x0);
      t1 = Math.min(t1, lr.top - y0); t2 = Math.max(t2, lr.bottom - y0);
    }
    var naLargura = function (x) { return Math.min(Math.max(8, x), W - bw - 8); };
    var naAltura = function (y) { return Math.max(oy + 8, Math.min(y, H - bh - 8)); };
    // The balloon never covers the object it describes: above it, below it, then beside it.
    var left, top, lado = 'cima', seta = cx;
    if (t1 - bh - 10 >= oy + 8) { left = naLargura(cx - bw / 2); top = t1 - bh - 10; }
    else if (t2 + 10 + bh <= H - 8) { left = naLargura(cx - bw / 2); top = t2 + 10; lado = 'baixo'; }
    else if (x2 + 10 + bw <= W - 8) { left = x2 + 10; top = naAltura(cy - bh / 2); lado = 'lado'; }
    else if (x1 - 10 - bw >= 8) { left = x1 - 10 - bw; top = naAltura(cy - bh / 2); lado = 'lado'; }
    else if (x2 - x1 < W / 2 || t2 - t1 < (H - oy) / 2) {
      // No side has room inside the plan: the balloon reaches out of it on the roomier side.
      left = naLargura(cx - bw / 2);
      if (t1 - oy > H - t2) top = t1 - bh - 10; else { top = t2 + 10; lado = 'baixo'; }
    } else {
      // An object holding the others (the court, the tent from inside) leaves no free side:
      // the balloon opens beside the point clicked (from the keyboard, the label), in view,
      // clear of that point and of the label; below the plan where nothing fits there.
      var alvo = ponto && { x: ponto.x - x0, y: ponto.y - y0 };
      if (!alvo || alvo.x < x1 || alvo.x > x2 || alvo.y < t1 || alvo.y > t2) {
        alvo = lr ? { x: (lr.left + lr.right) / 2 - x0, y: (lr.top + lr.bottom) / 2 - y0 } : { x: cx, y: cy };
      }
      var livres = [{ l: alvo.x - 16, t: alvo.y - 16, r: alvo.x + 16, b: alvo.y + 16 }];
      if (lr) livres.push({ l: lr.left - x0 - 6, t: lr.top - y0 - 6, r: lr.right - x0 + 6, b: lr.bottom - y0 + 6 });
      var w = $('wx') ? $('wx').getBoundingClientRect() : { top: 0, bottom: innerHeight };
      var lugar = junto(alvo, livres, bw, bh, W, Math.max(oy, w.top - y0) + 8, Math.min(H, w.bottom - y0) - 8);
      if (lugar) { left = lugar.left; top = lugar.top; lado = lugar.lado; }
      else { left = naLargura(alvo.x - bw / 2); top = H + 10; lado = 'baixo'; }
      seta = alvo.x;
    }
    pop.style.left = (left + padL) + 'px';
    pop.style.top = (top + padT) + 'px';
    pop.style.setProperty('--px', Math.min(Math.max(18, seta - left), bw - 18) + 'px');
    pop.classList.toggle('baixo', lado === 'baixo');
    pop.classList.toggle('lado', lado === 'lado');
  }
  // Where a balloon of bw × bh opens beside the point `a` inside the plan's part in view
  // (x from 8 to W - 8, y from y1 to y2), clear of every rectangle of `livres` (the point and
  // the object's label): above or below the point, pointing at it, else beside it; null when
  // none fits.
  function junto(a, livres, bw, bh, W, y1, y2) {
    var preso = function (v, lo, hi) { return Math.min(Math.max(v, lo), hi); };
    var livre = function (l, t) {
      return l >= 8 && l + bw <= W - 8 && t >= y1 && t + bh <= y2 && livres.every(function (q) {
        return l >= q.r || l + bw <= q.l || t >= q.b || t + bh <= q.t;
      });
    };
    var ls = [a.x + 16, a.x - 16 - bw], ts = [a.y - 16 - bh, a.y + 16], i, j, c;
    var meio = [a.y - bh / 2, a.y - 24, a.y + 24 - bh];
    livres.forEach(function (q) { meio.push(q.b, q.t - bh); });
    for (i = 0; i < ts.length; i++) {
      c = preso(a.x - bw / 2, 8, W - 8 - bw);
      if (livre(c, ts[i])) return { left: c, top: ts[i], lado: i ? 'baixo' : 'cima' };
    }
    for (i = 0; i < ls.length; i++) {
      for (j = 0; j < meio.length; j++) {
        c = preso(meio[j], y1, y2 - bh);
        if (livre(ls[i], c)) return { left: ls[i], top: c, lado: 'lado' };
      }
    }
    return null;
  }
  function fecharBalao() {
    if (pop.hidden) return;
    var dentro = pop.contains(D.activeElement), id = S.balao;
    pop.hidden = true;
    S.balao = null;
    var hs = dentro && svg.querySelector('.hs[data-it="' + id + '"]');
    if (hs) hs.focus({ preventScroll: true });
  }
  pop.addEventListener('click', function (e) {
    e.stopPropagation();
    if (e.target.closest('.sa-pop-x')) fecharBalao();
    else if (e.target.closest('.sa-pop-m')) {
      fecharBalao();
      det.focus({ preventScroll: true });
      rolar(det, true);
    }
  });
  D.addEventListener('click', function () { fecharBalao(); });
  D.addEventListener('keydown', function (e) { if (e.key === 'Escape') fecharBalao(); });
  window.addEventListener('resize', function () { fecharBalao(); });

  // ---- Chips and detail ----
  var CHIP = { mesa: 'Mesa dos pães', incenso: 'Altar de incenso' };
  var chips = $('saChips'), det = $('saDet');
  det.tabIndex = -1;
  chips.innerHTML = SANTUARIO.itens.map(function (o) {
    return '<button type="button" role="tab" id="chip-' + esc(o.id) + '" data-it="' + esc(o.id) + '" aria-controls="saDet" aria-selected="false" tabindex="-1">' +
      '<span class="dot" style="background:' + esc(o.c) + '"></span>' + esc(CHIP[o.id] || G.SHORT[o.id]) + '</button>';
  }).join('');
  chips.addEventListener('click', function (e) {
    var b = e.target.closest('[data-it]');
    if (!b) return;
    pick(b.getAttribute('data-it'), { endereco: true, detalhe: true });
  });
  chips.addEventListener('keydown', function (e) {
    var k = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 }[e.key];
    var home = e.key === 'Home', end = e.key === 'End';
    if (!k && !home && !end) return;
    e.preventDefault();
    var all = Array.prototype.slice.call(chips.querySelectorAll('[role=tab]'));
    var i = all.indexOf(D.activeElement);
    var n = home ? 0 : end ? all.length - 1 : (i + k + all.length) % all.length;
    all[n].focus();
    pick(all[n].getAttribute('data-it'), { endereco: true });
  });

  function metaItem(o) { return { k: 'santuario:' + o.id, g: 'Santuário', t: o.n, s: o.a, href: 'santuario.html#' + o.id }; }

  function pick(id, opt) {
    var o = porId[id];
    if (!o) return;
    opt = opt || {};
    S.atual = id;
    det.style.setProperty('--c', o.c);
    det.setAttribute('aria-labelledby', 'chip-' + id);
    det.innerHTML = '<p class="kick">' + esc(o.a) + '</p><h3>' + esc(o.n) + '</h3>' + barra(metaItem(o)) +
      '<div class="sa-dbx"><div class="sa-bx"><h4>Medidas</h4><p>' + esc(o.med) + '</p></div>' +
      '<div class="sa-bx"><h4>Material</h4><p>' + esc(o.mat) + '</p></div></div>' +
      '<p class="sa-d">' + esc(o.d) + '</p>' +
      '<div class="sa-cristo"><h4>Em Cristo</h4><p>' + esc(o.sig) + '</p></div>' + disclosure(o.refs);
    marcar(id);
    Array.prototype.forEach.call(chips.querySelectorAll('[role=tab]'), function (b) {
      var on = b.getAttribute('data-it') === id;
      b.setAttribute('aria-selected', String(on));
      b.tabIndex = on ? 0 : -1;
    });
    if (opt.endereco) setHash(id);
    if (opt.detalhe) rolar(det, true);
  }

  // ---- The path ----
  $('saWay').innerHTML = SANTUARIO.caminho.map(function (p, i) {
    return '<li class="sa-step"><button type="button" data-it="' + esc(p.it) + '">' +
      '<span class="sa-tile">' + (p.it === 'porta' ? G.gate() : G.mini(p.it, 'w')) + '</span>' +
      '<span class="sa-step-tx"><span class="sa-step-n">' + (i + 1) + ' · ' + esc(p.n) + '</span>' +
      '<b>' + esc(p.t) + '</b><span class="sa-step-d">' + esc(p.d) + '</span></span></button>' +
      (i < SANTUARIO.caminho.length - 1 ? '<span class="sa-seta" aria-hidden="true">' + icon('seta') + '</span>' : '') + '</li>';
  }).join('');
  $('saWay').addEventListener('click', function (e) {
    var b = e.target.closest('button[data-it]');
    if (!b) return;
    var id = b.getAttribute('data-it');
    pick(id, { endereco: true });
    // Focus goes with the view: to the chosen object on the plan (or the plan itself when
    // this view does not show it).
    var alvo = svg.querySelector('.hs[data-it="' + id + '"]') || bar.querySelector('[aria-pressed=true]');
    if (alvo) alvo.focus({ preventScroll: true });
    rolar($('planta'), false);
  });

  // ---- The high priest ----
  var FORMAS = [
    ['tunica', [['p', [160, 300, 330, 290, 330, 740, 170, 740]], ['p', [640, 290, 800, 300, 790, 740, 640, 740]], ['b', [255, 1185, 665, 1380]]]],
    ['manto', [['b', [245, 885, 700, 1075]]]],
    ['sinos', [['b', [230, 1075, 705, 1200]]]],
    ['efode', [['p', [330, 230, 660, 230, 690, 880, 265, 880]]]],
    ['cinto', [['b', [340, 520, 610, 590]], ['b', [450, 590, 575, 1020]]]],
    ['peitoral', [['b', [395, 305, 610, 505]]]],
    ['mitra', [['b', [372, 0, 570, 47]], ['b', [372, 47, 432, 125]], ['b', [525, 47, 570, 125]]]],
    ['lamina', [['b', [432, 47, 525, 92]]]]
  ];
  var MARCAS = {
    mitra: [18, 24, 128, 24], lamina: [302, 30, 170, 24], peitoral: [302, 130, 198, 130], efode: [18, 130, 124, 140],
    cinto: [18, 185, 118, 184], manto: [302, 325, 224, 325], sinos: [302, 385, 226, 382], tunica: [18, 425, 100, 425]
  };
  function d3(v) { return Math.round(v / 3 * 10) / 10; }
  function forma(f) {
    if (f[0] === 'b') return '<rect x="' + d3(f[1][0]) + '" y="' + d3(f[1][1]) + '" width="' + d3(f[1][2] - f[1][0]) + '" height="' + d3(f[1][3] - f[1][1]) + '"/>';
    var pts = [];
    for (var i = 0; i < f[1].length; i += 2) pts.push(d3(f[1][i]) + ',' + d3(f[1][i + 1]));
    return '<polygon points="' + pts.join(' ') + '"/>';
  }
  function sacerdote() {
    var fig = $('saPriest');
    fig.setAttribute('viewBox', '0 0 320 480');
    fig.setAttribute('role', 'group');
    fig.setAttribute('aria-label', 'O sumo sacerdote e as suas vestes');
    var s = '<defs><clipPath id="saPrClip"><rect width="320" height="480" rx="14"/></clipPath></defs>' +
      '<g clip-path="url(#saPrClip)">' + G.priest() +
      '<image class="sa-pic" href="img/imp/sacerdote.jpg" width="320" height="480" preserveAspectRatio="xMidYMid slice"/>';
    FORMAS.forEach(function (g) {
      var v = vestePorId[g[0]].v;
      s += '<g class="vh" data-v="' + g[0] + '" tabindex="0" role="button" aria-label="' + esc(v.n) + '">' + g[1].map(forma).join('') + '</g>';
    });
    s += '</g><rect class="quadro" width="320" height="480" rx="14"/><g class="vm-all" aria-hidden="true">';
    SANTUARIO.vestes.forEach(function (v, i) {
      var m = MARCAS[v.id];
      if (!m) return;
      s += '<g class="vm" data-v="' + esc(v.id) + '"><line x1="' + m[0] + '" y1="' + m[1] + '" x2="' + m[2] + '" y2="' + m[3] + '"/>' +
        '<circle class="vm-t" cx="' + m[2] + '" cy="' + m[3] + '" r="2.4"/><circle class="vm-c" cx="' + m[0] + '" cy="' + m[1] + '" r="11"/>' +
        '<text x="' + m[0] + '" y="' + (m[1] + 4) + '" text-anchor="middle">' + (i + 1) + '</text></g>';
    });
    s += '</g>';
    fig.innerHTML = s;
    var pic = fig.querySelector('image.sa-pic');
    pic.addEventListener('error', function () { if (pic.parentNode) pic.parentNode.removeChild(pic); });
    fig.addEventListener('click', function (e) {
      var g = e.target.closest('[data-v]');
      if (!g) return;
      e.stopPropagation();
      abrirVeste(g.getAttribute('data-v'), { rolar: true, foco: true, abrir: true });
    });
    fig.addEventListener('keydown', function (e) {
      var g = e.target.closest && e.target.closest('.vh[data-v]');
      if (!g || (e.key !== 'Enter' && e.key !== ' ')) return;
      e.preventDefault();
      abrirVeste(g.getAttribute('data-v'), { rolar: true, foco: true, abrir: true });
    });
    fig.addEventListener('pointerover', function (e) {
      var g = e.target.closest('[data-v]');
      acender(g ? g.getAttribute('data-v') : null);
    });
    fig.addEventListener('pointerleave', function () { acender(null); });
  }
  function acender(id) {
    Array.prototype.forEach.call($('saPriest').querySelectorAll('[data-v]'), function (el) {
      el.classList.toggle('on', el.getAttribute('data-v') === id);
    });
  }

  var vs = $('saVs');
  vs.innerHTML = SANTUARIO.vestes.map(function (v, i) {
    var meta = { k: 'santuario:v-' + v.id, g: 'Santuário', t: v.n, s: 'Vestes do sumo sacerdote', href: 'santuario.html#v-' + v.id };
    return '<li class="sa-v" id="v-' + esc(v.id) + '"><button type="button" class="sa-vh" aria-expanded="false" aria-controls="vb-' + esc(v.id) + '" data-v="' + esc(v.id) + '">' +
      '<span class="sa-vn">' + (i + 1) + '</span><b>' + esc(v.n) + '</b><span class="sa-chev" aria-hidden="true">⌄</span></button>' +
      '<div class="sa-vb" id="vb-' + esc(v.id) + '" hidden>' + barra(meta) + '<p>' + esc(v.d) + '</p>' +
      '<div class="sa-cristo"><h4>O que lembra</h4><p>' + esc(v.sig) + '</p></div>' + disclosure(v.refs) + '</div></li>';
  }).join('');
  vs.addEventListener('click', function (e) {
    var b = e.target.closest('.sa-vh');
    if (!b) return;
    var id = b.getAttribute('data-v');
    abrirVeste(id, { alternar: true });
  });

  function abrirVeste(id, opt) {
    if (!vestePorId[id]) return;
    var abrir = opt.alternar ? S.veste !== id : true;
    S.veste = abrir ? id : null;
    Array.prototype.forEach.call(vs.querySelectorAll('.sa-v'), function (li) {
      var on = li.id === 'v-' + S.veste;
      li.classList.toggle('is-open', on);
      li.querySelector('.sa-vh').setAttribute('aria-expanded', String(on));
      li.querySelector('.sa-vb').hidden = !on;
    });
    var fig = $('saPriest');
    fig.classList.toggle('has-sel', !!S.veste);
    Array.prototype.forEach.call(fig.querySelectorAll('[data-v]'), function (el) {
      el.classList.toggle('sel', el.getAttribute('data-v') === S.veste);
    });
    if (!S.veste) return;
    var li = $('v-' + id);
    if (opt.rolar) rolar(li, true, opt.agora);
    if (opt.foco) li.querySelector('.sa-vh').focus({ preventScroll: true });
  }

  // ---- Colours and services ----
  $('saCores').innerHTML = SANTUARIO.cores.map(function (c) {
    return '<li><span class="sw" style="background:' + esc(c[0]) + '"></span><span><b>' + esc(c[1]) + '</b> ' + esc(c[2]) + '</span></li>';
  }).join('');

  var SV_DESENHO = { diario: 'altar', anual: 'arca' };
  $('saSv').innerHTML = SANTUARIO.servicos.map(function (s) {
    var meta = { k: 'santuario:' + s.id, g: 'Santuário', t: s.n, s: s.k, href: 'santuario.html#' + s.id };
    return '<article class="sa-svc" id="' + esc(s.id) + '">' +
      '<div class="sa-ban" role="img" aria-label="' + esc(s.n) + '">' + G.mini(SV_DESENHO[s.id], 's') + foto(s.img, '', 'sa-ban-f') + '</div>' +
      '<div class="sa-svc-b"><p class="kick">' + esc(s.k) + '</p><h3>' + esc(s.n) + '</h3>' + barra(meta) +
      '<ul class="sa-pts">' + s.pts.map(function (p) { return '<li>' + esc(p) + '</li>'; }).join('') + '</ul>' +
      '<div class="sa-cristo"><h4>Em Cristo</h4><p>' + esc(s.cumpr) + '</p></div>' + disclosure(s.refs) +
      (s.go && s.go.length ? '<p class="sa-go">' + s.go.map(function (g) { return '<a href="' + esc(g[0]) + '">' + esc(g[1]) + ' ›</a>'; }).join('') + '</p>' : '') +
      '</div></article>';
  }).join('');

  // ---- Cover ----
  var capa = $('saCapa');
  capa.setAttribute('role', 'img');
  capa.setAttribute('aria-label', 'O santuário no deserto, visto de cima');
  capa.innerHTML = '<svg viewBox="0 0 960 640" aria-hidden="true" focusable="false" preserveAspectRatio="xMidYMid slice">' + G.scene('cima').replace(/id="c/g, 'id="k').replace(/url\(#c/g, 'url(#k') + '</svg>' +
    foto('img/imp/santuario.jpg', '', 'sa-capa-f');
  capa.querySelector('img').addEventListener('load', function () { $('saCapaCr').textContent = 'Ilustração do Alvorim'; });

  // ---- Address ----
  function seguir(agora) {
    var h;
    try { h = decodeURIComponent(location.hash.slice(1)); } catch (e) { h = location.hash.slice(1); }
    if (!h) return;
    if (porId[h]) {
      // The item shown already keeps its detail as the reader left it (an opened list of texts).
      if (S.atual !== h) pick(h, {});
      rolar(mqRetrato.matches ? det : $('planta'), false, agora);
    } else if (h.indexOf('v-') === 0 && vestePorId[h.slice(2)]) {
      abrirVeste(h.slice(2), { rolar: true, agora: agora, abrir: true });
    } else {
      var el = $(h);
      if (el && $('wx').contains(el)) rolar(el, false, agora);
    }
  }
  window.addEventListener('hashchange', function () { seguir(false); });

  // ---- Start ----
  $('saNota').textContent = G.view(S.vista).nota;
  draw();
  // The addressed item from the first paint (the scroll to it waits for the page's load).
  var inicial = (function () { try { return decodeURIComponent(location.hash.slice(1)); } catch (e) { return ''; } })();
  pick(porId[inicial] ? inicial : 'porta', {});
  sacerdote();
  paintIcons($('wx'));
  ligarFotos(D);
  var onChange = function () { draw(); };
  if (mqRetrato.addEventListener) mqRetrato.addEventListener('change', onChange); else mqRetrato.addListener(onChange);
  // The browser's own jump to the fragment at load would glide under the scroller's smooth
  // style and end after the page's own scroll; until that one has run, scrolling is instant.
  var wx0 = $('wx');
  if (location.hash.length > 1) wx0.style.scrollBehavior = 'auto';
  function aoCarregar() {
    if (location.hash.length > 1) setTimeout(function () { seguir(true); wx0.style.scrollBehavior = ''; }, 50);
    // The pictures of the painted views, fetched in the background so that switching is instant.
    setTimeout(function () {
      G.VIEWS.forEach(function (v) { if (v.img) { var im = new Image(); im.src = v.img; } });
    }, 1500);
  }
  if (D.readyState === 'complete') aoCarregar(); else window.addEventListener('load', aoCarregar);
})();

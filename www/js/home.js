/* The diagram's home screen (what the diagram is, an animated example run, node types, commands
   and flows) and its guided tour over the real page. Acts on the page only through FX. */
(function () {
  'use strict';
  var W = window, D = document;
  var FX = W.FX;
  var home = D.getElementById('home'), tour = D.getElementById('tour');
  if (!FX || !home || !tour) return;
  var esc = Kit.esc, svg = FX.svg;
  function $(id) { return D.getElementById(id); }
  function wait(ms) { return new Promise(function (r) { setTimeout(r, ms); }); }
  function reduced() { return !!(W.matchMedia && W.matchMedia('(prefers-reduced-motion: reduce)').matches); }
  function narrow() { return W.innerWidth <= 900; }
  function replaceHash(h) { try { W.history.replaceState(W.history.state, '', h); } catch (e) { /* address left as it is */ } }

  /* ---------- home screen ---------- */
  var CATS = [['eternidade', 'Eternidade'], ['biblia', 'Tempos bíblicos'], ['profecia', 'Profecia cumprida'],
    ['igreja', 'Igreja'], ['adventista', 'Movimento adventista'], ['futuro', 'Eventos futuros']];

  function mini(o) {
    return '<div class="mn' + (o.cls ? ' ' + o.cls : '') + '" style="--c:var(--k-' + o.c + ')"><span class="mn-f">' + svg(o.i, 1.8) +
      (o.fim ? '<span class="mn-ok" aria-hidden="true">✓</span>' : '') + '</span>' +
      (o.t ? '<b>' + esc(o.t) + '</b>' : '') + (o.s ? '<small>' + esc(o.s) + '</small>' : '') + '</div>';
  }
  function line(chip) { return '<div class="mn-l"><span class="mn-chip">' + esc(chip) + '</span></div>'; }
  function kbd(k) { return '<kbd>' + esc(k) + '</kbd>'; }

  var LEGEND = [
    [{ c: 'biblia', i: 'scroll', cls: 'start' }, 'Início', 'O ponto de partida tem a borda esquerda arredondada e não recebe entrada.'],
    [{ c: 'igreja', i: 'church' }, 'Evento', 'Um fato bíblico ou histórico com data; a cor mostra o período.'],
    [{ c: 'calc', i: 'hourglass', cls: 'calc' }, 'Profecia de tempo', 'Recebe um ano, soma a duração (um dia profético = um ano) e entrega o ano final.'],
    [{ c: 'empire', i: 'crown' }, 'Império', 'Um dos reinos de Daniel 2 e 7.'],
    [{ c: 'symbol', i: 'sparkle', cls: 'sym' }, 'Símbolo', 'Uma imagem profética, ligada por uma linha tracejada ao losango embaixo do nó que explica.'],
    [{ c: 'adventista', i: 'check' }, 'Conexões', 'Depois de executar, ✓ verde quando a conta confere com a história e âmbar onde há diferença a rever.'],
  ];
  var CMDS = [
    ['Mover a vista', 'Arrastar o fundo · ' + kbd('Shift') + ' + roda para os lados', 'Arrastar com um dedo'],
    ['Zoom', 'Roda do mouse · ' + kbd('+') + ' ' + kbd('−'), 'Pinça'],
    ['Ajustar tudo à tela', kbd('1') + ' ou botão ⤢', 'Botão ⤢'],
    ['Reorganizar', 'Arrastar um nó (a posição fica salva)', 'Arrastar um nó'],
    ['Abrir o balão do nó', 'Clique no nó', 'Toque no nó'],
    ['Executar o fluxo', kbd('Ctrl') + ' ' + kbd('Enter'), 'Botão Executar'],
    ['Buscar', kbd('Ctrl') + ' ' + kbd('K') + ' (aceita “Dn 8:14”)', 'Lupa'],
    ['Fechar', kbd('Esc'), '×'],
  ];

  function build() {
    var flows = W.FLOWS || [];
    home.innerHTML =
      '<div class="h-top"><div class="h-tt"><b>A História da Redenção</b><small>Início e como usar</small></div><span class="sp"></span>' +
      '<button type="button" class="h-b" data-go="tour" aria-label="Tour guiado">' + svg('compass', 2) + '<span>Tour guiado</span></button>' +
      '<button type="button" class="h-b acc" data-go="app">Abrir os fluxos ' + svg('arrow', 2) + '</button></div>' +
      '<div class="h-wrap">' +
      '<section class="h-hero"><div><p class="h-eye">Bíblia · Profecia · História</p>' +
      '<h1>A história da redenção, <span>de nó em nó</span></h1>' +
      '<p class="h-lead">Cada evento, profecia e símbolo é um <b>nó</b>. As <b>conexões</b> mostram como uma coisa leva à outra. ' +
      'Ao <b>executar</b> um fluxo, as profecias de tempo fazem a conta e conferem o resultado com a história.</p>' +
      '<div class="h-acts"><button type="button" class="h-big acc" data-go="panorama">' + svg('play', 2) + 'Começar pelo Panorama</button>' +
      '<button type="button" class="h-big" data-go="tour">' + svg('compass', 2) + 'Tour guiado · 1 min</button></div></div>' +
      '<div class="demo" id="demo" role="group" aria-label="Exemplo: 457 a.C. mais 2300 anos resulta em 1844 d.C.">' +
      '<div class="demo-row">' + mini({ c: 'biblia', i: 'scroll', cls: 'start', t: 'Decreto', s: '457 a.C.' }) + line('457 a.C.') +
      mini({ c: 'calc', i: 'hourglass', cls: 'calc', t: '2300 anos', s: 'Dn 8:14' }) + line('1844 d.C.') +
      mini({ c: 'adventista', i: 'flame', cls: 'fim', fim: true, t: 'Santuário', s: '1844 d.C.' }) + '</div>' +
      '<div class="demo-sym"><span class="demo-dash"></span>' + mini({ c: 'symbol', i: 'sun', cls: 'sym', t: 'Dia = ano' }) + '</div>' +
      '<button type="button" class="demo-run" id="demoRun">' + svg('play', 2) + 'Executar exemplo</button></div></section>' +
      '<section class="h-sec"><h2>Como usar, em 3 passos</h2><div class="h-steps">' +
      '<div class="h-card"><span class="h-n">1</span><b>Escolha um fluxo</b><p>Na lista lateral, ou pelo botão ☰ no celular. Cada fluxo é um tema de estudo.</p></div>' +
      '<div class="h-card"><span class="h-n">2</span><b>Explore os nós</b><p>Um clique abre o balão do nó, com a pintura, a descrição, os textos bíblicos e as citações do Espírito de Profecia.</p></div>' +
      '<div class="h-card"><span class="h-n">3</span><b>Execute o fluxo</b><p>O botão “Executar fluxo” faz os anos passarem pelas conexões: cada profecia soma a sua duração e confere com o evento que a cumpre.</p></div>' +
      '</div></section>' +
      '<section class="h-sec"><h2>Os tipos de nó</h2><div class="h-legend">' + LEGEND.map(function (l) {
        return '<div class="h-card lg">' + mini(l[0]) + '<div><b>' + esc(l[1]) + '</b><p>' + esc(l[2]) + '</p></div></div>';
      }).join('') + '</div><ul class="cats" id="cats">' + CATS.map(function (c) {
        return '<li><span style="--c:var(--k-' + c[0] + ')"></span>' + esc(c[1]) + '</li>';
      }).join('') + '</ul></section>' +
      '<section class="h-sec"><h2>Comandos</h2><div class="h-tbl"><table><thead><tr><th scope="col">Ação</th><th scope="col">Mouse e teclado</th><th scope="col">Toque</th></tr></thead><tbody>' +
      CMDS.map(function (r) { return '<tr><th scope="row">' + esc(r[0]) + '</th><td>' + r[1] + '</td><td>' + esc(r[2]) + '</td></tr>'; }).join('') +
      '</tbody></table></div></section>' +
      '<section class="h-sec"><h2>Escolha um fluxo</h2><div class="fcards" id="fcards">' + flows.map(function (f) {
        return '<button type="button" class="fcard" data-go="' + esc(f.id) + '"><span class="fc-i">' + svg(f.ic, 1.7) + '</span>' +
          '<b>' + esc(f.t) + '</b><p>' + esc(f.d || '') + '</p><span class="fc-f"><span>' + esc(f.nodes.length) + ' nós · ' +
          esc(f.edges.length) + ' conexões</span><span>Abrir ›</span></span></button>';
      }).join('') +
      '<a class="fcard gen" href="genealogia.html"><span class="fc-i">' + TREE + '</span><b>Genealogia de Adão a Jesus</b>' +
      '<p>A linhagem da promessa: Gênesis 5 e 11, os patriarcas, os reis e as genealogias de Mateus e Lucas, com as idades de cada um.</p>' +
      '<span class="fc-f"><span>Página própria</span><span>Abrir ›</span></span></a></div></section>' +
      '<footer class="h-foot"><p>A base são os textos bíblicos e os livros do Espírito de Profecia, citados apenas por livro e capítulo; ' +
      'datas e interpretações estão em revisão teológica.</p><button type="button" class="lk" data-go="app">Ir para os fluxos ›</button></footer>' +
      '</div>';
  }
  var TREE = Kit.svg('<circle cx="12" cy="5" r="2.5"/><circle cx="6" cy="19" r="2.5"/>' +
    '<circle cx="18" cy="19" r="2.5"/><path d="M12 7.5v5M6 16.5V14h12v2.5"/>', 1.7);

  // While the home screen shows, the rest of the page is inert, the header too (dimmed to say so),
  // and the focus is in it; Escape closes it, and closing gives the focus to the flow on the canvas.
  var unshield = null;
  function showHome() {
    if (touring()) endTour();
    D.body.classList.add('home-on');
    home.hidden = false;
    home.scrollTop = 0;
    FX.closeSide();
    replaceHash('#/inicio');
    D.title = 'Alvorim · A História da Redenção';
    if (!unshield) unshield = FX.inertAround(home);
    home.focus({ preventScroll: true });
  }
  function hideHome(flow) {
    D.body.classList.remove('home-on');
    home.hidden = true;
    if (unshield) { unshield(); unshield = null; }
    if (home.contains(D.activeElement) || D.activeElement === D.body) FX.focusCanvas();
    FX.store.set('visited', true);
    if (flow && (!FX.flow || flow !== FX.flow.id)) { FX.openFlow(flow); return; }
    FX.setHash();
    if (FX.flow) D.title = 'Alvorim · ' + FX.flow.t;
    FX.startView();
  }

  home.addEventListener('click', function (e) {
    var b = e.target.closest('[data-go]');
    if (b) {
      var g = b.getAttribute('data-go');
      if (g === 'tour') startTour();
      else if (g === 'app') hideHome();
      else hideHome(g);
      return;
    }
    if (e.target.closest('#demoRun')) demoRun();
  });
  D.addEventListener('keydown', function (e) {
    if (e.key !== 'Escape' || home.hidden || touring() || e.defaultPrevented) return;
    e.preventDefault();
    hideHome();
  });
  // Tab goes round the home screen's controls, never out of it.
  D.addEventListener('keydown', function (e) {
    if (e.key !== 'Tab' || home.hidden || touring() || e.defaultPrevented) return;
    var f = Array.prototype.filter.call(home.querySelectorAll('a[href], button:not([disabled])'), function (b) {
      return b.getClientRects().length > 0;
    });
    var i = f.indexOf(D.activeElement);
    if (f.length && (i < 0 || (!e.shiftKey && i === f.length - 1) || (e.shiftKey && i === 0))) {
      e.preventDefault();
      f[e.shiftKey ? f.length - 1 : 0].focus();
    }
  });
  var hb = $('homeBtn');
  if (hb) hb.addEventListener('click', showHome);
  var tb = $('tourBtn');
  if (tb) tb.addEventListener('click', function () { startTour(); });
  W.addEventListener('hashchange', function () {
    if ((W.location.hash || '').indexOf('#/inicio') === 0 && home.hidden) showHome();
  });

  /* ---------- demo ---------- */
  var demoBusy = false;
  function demoRun() {
    if (demoBusy) return;
    var demo = $('demo');
    var parts = Array.prototype.slice.call(demo.querySelectorAll('.demo-row > *'));
    demo.classList.remove('done');
    demo.classList.add('busy');
    demoBusy = true;
    parts.forEach(function (p) { p.classList.remove('lit'); });
    var gap = reduced() ? 0 : 380, i = 0;
    (function next() {
      if (i < parts.length) { parts[i++].classList.add('lit'); setTimeout(next, gap); return; }
      demo.classList.remove('busy');
      demo.classList.add('done');
      demoBusy = false;
    })();
  }

  /* ---------- tour ---------- */
  function face(id) { return function () { var n = FX.node(id); return n && n.querySelector('.box'); }; }
  function sel(q) { return function () { return D.querySelector(q); }; }
  function focusNode(id) { return function () { if (!narrow()) return; FX.focus(id); return wait(420); }; }
  function fitNarrow(ms) { return function () { if (!narrow()) return; FX.fit(false); return wait(ms); }; }

  var STEPS = [
    { t: 'Bem-vindo ao tour', x: 'Em um minuto você conhece cada área do site. Vamos usar o fluxo das <b>2300 tardes e manhãs</b> como exemplo. Use as setas do teclado ou os botões abaixo.' },
    { el: sel('#flows'), right: true, side: true, t: 'Lista de fluxos', x: 'Cada fluxo é um tema de estudo. Clique em um para abri-lo. No celular, a lista abre pelo botão ☰.' },
    { el: sel('.crumb'), t: 'Onde você está', x: 'Aqui aparece o nome do fluxo aberto. O endereço da página também muda, então dá para salvar ou compartilhar o link de um nó.' },
    { el: sel('#canvas'), pad: -24, t: 'A área do fluxo', x: 'É onde o fluxo é desenhado. <b>Arraste o fundo</b> para mover, use a <b>roda do mouse</b> (ou a pinça, no celular) para o zoom. Você também pode arrastar os nós para reorganizar.' },
    { el: face('ev-decreto-artaxerxes'), node: true, before: focusNode('ev-decreto-artaxerxes'), t: 'Nó de início', x: 'A borda arredondada à esquerda marca o <b>ponto de partida</b>. Este é o decreto de 457 a.C., de onde começam a contar as profecias deste fluxo.' },
    { el: face('p-2300'), node: true, before: focusNode('p-2300'), t: 'Nó de profecia', x: 'Recebe o ano de partida, <b>soma a duração</b> (um dia profético = um ano) e entrega o ano final para o próximo nó.' },
    { el: face('sy-dia-ano'), node: true, before: focusNode('sy-dia-ano'), t: 'Nó de símbolo', x: 'Os círculos são símbolos e princípios. A linha tracejada liga cada um ao <b>losango</b> embaixo do nó que ele explica.' },
    { el: sel('#runBtn'), before: fitNarrow(50), t: 'Executar fluxo', x: 'Ao avançar, o fluxo vai ser executado: os anos passam de nó em nó pelas conexões. Atalho: <b>Ctrl + Enter</b>.' },
    { el: face('ev-1844'), node: true, before: runThenFocus, t: 'O resultado', x: '457 a.C. + 2300 anos = <b>1844 d.C.</b> O selo verde mostra que a conta <b>confere</b> com o evento, e os anos aparecem nas conexões.' },
    { el: sel('#ndv .ndv-in'), pad: 0, beside: true, before: function () { FX.openNDV('ev-1844'); return wait(60); }, after: function () { FX.closeNDV(); },
      t: 'Balão do nó', x: 'Um clique em qualquer nó abre este balão ao lado dele, como nos quadrinhos, com a pintura, a descrição, os <b>textos bíblicos</b> e o <b>Espírito de Profecia</b>. As setas ‹ › passam ao nó anterior ou ao próximo.' },
    { el: sel('.ctrl'), before: function () { FX.closeNDV(); FX.select(null); if (narrow()) FX.fit(false); }, t: 'Controles', x: 'Ajustar à tela, aproximar, afastar e <b>restaurar</b> as posições originais dos nós.' },
    { el: sel('#searchBtn'), t: 'Busca', x: 'Procura em todos os fluxos por evento, profecia, símbolo ou referência, como <b>Dn 8:14</b>. Atalho: <b>Ctrl + K</b>.' },
    { el: sel('#homeBtn'), right: true, side: true, t: 'Pronto!', x: 'Para rever este guia ou os tipos de nó, volte a <b>Como usar o diagrama</b>. Bons estudos!' },
  ];

  function runThenFocus() {
    if (narrow()) FX.fit(false);
    var p = Promise.resolve();
    if (!FX.run) {
      FX.execute();
      var t0 = Date.now();
      p = new Promise(function (done) {
        (function poll() {
          if (!FX.running || Date.now() - t0 >= 8000) { done(); return; }
          setTimeout(poll, 100);
        })();
      });
    }
    return p.then(function () { if (narrow()) { FX.focus('ev-1844'); return wait(420); } });
  }

  // opener: the control that started the tour, which has the focus back when it ends.
  var T = { cur: -1, prep: false, built: -1, opener: null };
  tour.innerHTML = '<div class="tour-spot" aria-hidden="true"></div><div class="tour-pop" role="dialog" aria-modal="true" aria-labelledby="tourT"></div>';
  var spot = tour.querySelector('.tour-spot'), pop = tour.querySelector('.tour-pop');

  function touring() { return !tour.hidden; }

  function startTour() {
    // An open drawer closes first (its focus goes back to the menu button), so that the tour's
    // shade, not the drawer's, decides what is inert.
    FX.closeSide();
    var a = D.activeElement;
    T.opener = a && a !== D.body && a.focus ? a : null;
    if (!home.hidden) hideHome('2300');
    else if (!FX.flow || FX.flow.id !== '2300') FX.openFlow('2300');
    if (FX.closePal) FX.closePal();
    FX.closeNDV();
    FX.select(null);
    FX.fit(false);
    tour.hidden = false;
    D.body.classList.add('touring');
    if (!T.unshield) T.unshield = FX.inertAround(tour);
    T.built = -1;
    T.cur = -1;
    T.prep = false;
    return go(0);
  }

  // However it ends, the whole flow is left in view and the focus goes back to the control that
  // started the tour (the canvas when that control is gone, as the home screen's are).
  function endTour() {
    if (tour.hidden) return;
    var s = STEPS[T.cur];
    if (s && s.after) s.after();
    tour.hidden = true;
    T.cur = -1;
    T.prep = false;
    D.body.classList.remove('touring');
    if (T.unshield) { T.unshield(); T.unshield = null; }
    FX.closeSide();
    FX.fit();
    var o = T.opener;
    T.opener = null;
    if (o && D.contains(o) && o.getClientRects().length && home.hidden) o.focus({ preventScroll: true });
    else if (home.hidden) FX.focusCanvas();
  }

  function go(i) {
    if (T.prep || i < 0 || tour.hidden) return Promise.resolve();
    if (i >= STEPS.length) { endTour(); return Promise.resolve(); }
    T.prep = true;
    var prev = STEPS[T.cur];
    if (prev && prev.after) prev.after();
    T.cur = i;
    var s = STEPS[i];
    var p = Promise.resolve();
    if (narrow()) {
      if (s.side) { FX.openSide({ quiet: true }); p = wait(280); } else FX.closeSide();
    } else FX.closeSide();
    pop.classList.add('dim');
    pop.inert = true;
    return p.then(function () { return s.before ? s.before() : null; }).then(function () {
      if (T.cur !== i || tour.hidden) return;
      T.prep = false;
      place();
      [450, 900].forEach(function (ms) { setTimeout(function () { if (T.cur === i && !tour.hidden) place(); }, ms); });
      pop.classList.remove('dim');
      pop.inert = false;
      var b = pop.querySelector('.tp-go');
      if (b) b.focus({ preventScroll: true });
    });
  }

  function buildPop(i) {
    var s = STEPS[i], n = STEPS.length;
    var main = i === n - 1 ? 'Concluir' : i === 7 ? 'Executar ›' : 'Próximo ›';
    pop.innerHTML = '<div class="tp-h"><span>' + (i + 1) + ' de ' + n + '</span><button type="button" class="tp-x" aria-label="Fechar o tour">×</button></div>' +
      '<h2 id="tourT">' + esc(s.t) + '</h2><p>' + s.x + '</p>' +
      '<div class="tp-dots" aria-hidden="true">' + STEPS.map(function (x, j) { return '<span class="' + (j === i ? 'on' : j < i ? 'past' : '') + '"></span>'; }).join('') + '</div>' +
      '<div class="tp-f">' + (i === 0 ? '<button type="button" class="tp-skip">Pular</button>' : '<button type="button" class="tp-back">Voltar</button>') +
      '<button type="button" class="tp-go">' + main + '</button></div>';
    T.built = i;
  }

  function rendered(t) {
    if (!t || !t.getClientRects().length) return null;
    var r = t.getBoundingClientRect();
    return r.width || r.height ? r : null;
  }

  function place() {
    if (tour.hidden || T.cur < 0) return;
    var s = STEPS[T.cur], vw = W.innerWidth, vh = W.innerHeight;
    if (T.built !== T.cur) buildPop(T.cur);
    var pw = Math.min(340, vw - 24);
    pop.style.width = pw + 'px';
    var ph = pop.offsetHeight;
    var r = rendered(s.el ? s.el() : null);
    var x, y;
    if (!r) {
      spot.style.cssText = 'left:' + vw / 2 + 'px;top:' + vh / 2 + 'px;width:0;height:0;border-radius:14px';
      x = (vw - pw) / 2;
      y = Math.max(12, (vh - ph) / 2);
    } else {
      var m = s.pad == null ? 8 : s.pad;
      var L = Math.max(4, r.left - m), Tp = Math.max(4, r.top - m);
      var R = Math.min(vw - 4, r.right + m), B = Math.min(vh - 4, r.bottom + m);
      spot.style.cssText = 'left:' + L + 'px;top:' + Tp + 'px;width:' + (R - L) + 'px;height:' + (B - Tp) + 'px;border-radius:' + (s.node ? 22 : 14) + 'px';
      var h = B - Tp;
      // Beside its target, the pop-up leaves what it explains uncovered (the card's text).
      var besideL = s.beside && L - 14 - pw >= 12, besideR = s.beside && R + 14 + pw <= vw - 12;
      if (besideL || besideR) { x = besideR ? R + 14 : L - 14 - pw; y = Tp + Math.min(40, h / 2); }
      // No room beside it (a narrow window): above it, over what lies before its heading.
      else if (s.beside) { x = (vw - pw) / 2; y = 12; }
      else if (s.right && R + 14 + pw <= vw - 12) { x = R + 14; y = Tp + Math.min(40, h / 2); }
      else if (h > 0.6 * vh) { x = (vw - pw) / 2; y = vh - 24 - ph; }
      else if (B + 14 + ph <= vh - 12) { x = (L + R) / 2 - pw / 2; y = B + 14; }
      else if (Tp - 14 - ph >= 12) { x = (L + R) / 2 - pw / 2; y = Tp - 14 - ph; }
      else { x = (vw - pw) / 2; y = vh - 12 - ph; }
    }
    x = Math.max(12, Math.min(vw - 12 - pw, x));
    y = Math.max(12, Math.min(vh - 12 - ph, y));
    pop.style.left = x + 'px';
    pop.style.top = y + 'px';
  }

  tour.addEventListener('click', function (e) {
    if (pop.contains(e.target)) {
      var b = e.target.closest('button');
      if (!b) return;
      if (b.classList.contains('tp-x') || b.classList.contains('tp-skip')) endTour();
      else if (b.classList.contains('tp-back')) go(T.cur - 1);
      else if (b.classList.contains('tp-go')) go(T.cur + 1);
      return;
    }
    go(T.cur + 1);
  });
  // Runs before every other key handler of the page while the tour shows, and stops them.
  W.addEventListener('keydown', function (e) {
    if (tour.hidden) return;
    if (e.key === 'Tab') {
      // Focus stays on the pop-up's buttons.
      var f = Array.prototype.slice.call(pop.querySelectorAll('button'));
      var i = f.indexOf(D.activeElement);
      e.preventDefault();
      if (f.length) f[(i + (e.shiftKey ? f.length - 1 : 1) + f.length) % f.length].focus();
      e.stopImmediatePropagation();
      return;
    }
    e.stopImmediatePropagation();
    // Enter and Space on one of the pop-up's buttons press that button.
    var onButton = pop.contains(D.activeElement) && D.activeElement.tagName === 'BUTTON';
    if ((e.key === 'Enter' || e.key === ' ') && onButton) return;
    if (e.key === 'Escape') { e.preventDefault(); endTour(); }
    else if (e.key === 'ArrowRight' || e.key === 'Enter') { e.preventDefault(); go(T.cur + 1); }
    else if (e.key === 'ArrowLeft') { e.preventDefault(); go(T.cur - 1); }
  }, true);
  W.addEventListener('resize', function () { place(); });

  /* ---------- start ---------- */
  build();
  if (D.body.classList.contains('home-on')) showHome();
  FX.showHome = showHome;
  FX.hideHome = hideHome;
  FX.startTour = startTour;
  FX.endTour = endTour;
  FX.tourGo = go;
  FX.tourPlace = place;
  Object.defineProperty(FX, 'tourStep', { get: function () { return T.cur; }, configurable: true });
})();

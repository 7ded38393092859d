/* The open flow as a picture and as a list: the scene for Exportar is drawn from the engine's own
   layout (node positions, connection geometry, notes and the current run's chips), and the list
   gives the nodes in the run's order. Reads FX, Exportar and Lista; publishes nothing. */
(function () {
  'use strict';
  var W = window, D = document;
  var FX = W.FX, E = W.Exportar, L = W.Lista;
  if (!FX || !FX.core || !E || !L) return;
  var core = FX.core, esc = Kit.esc;

  /* ---------- the picture ---------- */
  // Type sizes of the labels (layout units): symbols stand closer together, so theirs are smaller;
  // the smallest of them sets how large a printed sheet shows the flow (see Exportar).
  var T0 = { titulo: 20, data: 16, refs: 14, w: 210 };
  var TS = { titulo: 15, data: 13, refs: 12.5, w: 116 };

  // A node's face in its own shape: a rounded square, the start's face rounded on its left, or a circle.
  function face(n, els) {
    if (n.type === 'symbol') {
      els.push({ k: 'circle', cx: n.cx, cy: n.cy, r: core.SR, fill: 'var(--node)', stroke: n.color, sw: 1.8 });
      return core.SR;
    }
    var R = core.R, x = n.cx - R, y = n.cy - R;
    if (n.isStart) {
      els.push({ k: 'path', fill: 'var(--node)', stroke: n.color, sw: 2,
        d: 'M' + (x + R) + ' ' + y + 'H' + (x + 2 * R - 18) + 'Q' + (x + 2 * R) + ' ' + y + ' ' + (x + 2 * R) + ' ' + (y + 18) +
          'V' + (y + 2 * R - 18) + 'Q' + (x + 2 * R) + ' ' + (y + 2 * R) + ' ' + (x + 2 * R - 18) + ' ' + (y + 2 * R) +
          'H' + (x + R) + 'A' + R + ' ' + R + ' 0 0 1 ' + (x + R) + ' ' + y + 'Z' });
    } else {
      els.push({ k: 'rect', x: x, y: y, w: 2 * R, h: 2 * R, rx: 18, fill: 'var(--node)', stroke: n.color, sw: 2 });
    }
    return R;
  }

  function cena() {
    var flow = FX.flow, run = FX.run, nodes = FX.nodes, edges = FX.edges;
    var bb = core.bbox(nodes, flow.notes), fundo = bb.d;
    var els = [], grupos = [];
    (flow.notes || []).forEach(function (o) {
      if (o.kind === 'group') {
        var caixa = { k: 'rect', x: o.x, y: o.y, w: o.w, h: o.h, rx: 16, stroke: o.c, sw: 1.5, dash: '6 5', op: 0.7 };
        grupos.push(caixa);
        els.push(caixa);
        els.push({ k: 'text', x: o.x + 14, y: o.y + 26, t: o.t, tam: 15, peso: 600, cor: o.c, ancora: 'start' });
        return;
      }
      var ls = E.lines(o.text, o.w - 36, 15), h = 28 + ls.length * 21;
      els.push({ k: 'rect', x: o.x, y: o.y, w: o.w, h: h, rx: 12, fill: o.tone === 'warn' ? '#fde3dc' : '#fbecd9',
        stroke: o.tone === 'warn' ? '#ef8b74' : '#e9a43a', sw: 1 });
      els.push({ k: 'text', x: o.x + 18, y: o.y + 30, linhas: ls, tam: 15, lh: 21, cor: o.tone === 'warn' ? '#7a2412' : '#6b3d06', ancora: 'start' });
      fundo = Math.max(fundo, o.y + h);
    });
    edges.forEach(function (e, i) {
      var st = run && run.es[i];
      els.push({ k: 'path', d: e.g.d, stroke: st === 'ok' ? 'var(--ok)' : st === 'warn' ? 'var(--warn)' : 'var(--edge)',
        sw: e.sub ? 1.6 : 2, dash: e.sub ? '5 5' : null, seta: !e.sub });
    });
    nodes.forEach(function (n) {
      var r = face(n, els), tam = n.type === 'symbol' ? 26 : 38;
      els.push({ k: 'icone', x: n.cx - tam / 2, y: n.cy - tam / 2, tam: tam, cor: n.color, markup: FX.svg(n.icon, 1.6) });
      var res = run && run.results[n.id];
      if (res) els.push({ k: 'circle', cx: n.cx + r - 2, cy: n.cy - r, r: 11, fill: res.status === 'warn' ? 'var(--warn)' : 'var(--ok)' });
      var T = n.type === 'symbol' ? TS : T0, w = T.w, y = n.cy + r + 10 + T.titulo;
      var tl = E.lines(n.t, w, T.titulo, 600);
      els.push({ k: 'text', x: n.cx, y: y, linhas: tl, tam: T.titulo, peso: 600, halo: true, papel: 't' });
      y += (tl.length - 1) * T.titulo * 1.3;
      if (n.sub) {
        var sl = E.lines(n.sub, w, T.data);
        els.push({ k: 'text', x: n.cx, y: y + T.data * 1.4, linhas: sl, tam: T.data, cor: 'var(--tx-2)', halo: true, papel: 'd' });
        y += T.data * 1.4 + (sl.length - 1) * T.data * 1.3;
      }
      if (n.refs && n.refs.length) {
        var rl = E.lines(n.refs, w, T.refs, 400, 2);
        els.push({ k: 'text', x: n.cx, y: y + T.refs * 1.5, linhas: rl, tam: T.refs, mono: true, cor: 'var(--tx-3)', halo: true, papel: 'r' });
        y += T.refs * 1.5 + (rl.length - 1) * T.refs * 1.3;
      }
      fundo = Math.max(fundo, y + 12);
      // A group's box grows to hold the labels of its nodes, which are longer here than on screen.
      grupos.forEach(function (g) {
        if (n.cx > g.x && n.cx < g.x + g.w && n.cy > g.y && n.cy < g.y + g.h) g.h = Math.max(g.h, y + 14 - g.y);
      });
    });
    if (run) edges.forEach(function (e, i) {
      var t = run.chips[i];
      if (t == null) return;
      var w = String(t).length * 7.6 + 22, warn = run.es[i] === 'warn';
      els.push({ k: 'rect', x: e.g.mx - w / 2, y: e.g.my - 12, w: w, h: 24, rx: 12,
        fill: warn ? 'var(--warn-bg)' : 'var(--ok-bg)', stroke: warn ? 'var(--warn-bd)' : 'var(--ok-bd)', sw: 1 });
      els.push({ k: 'text', x: e.g.mx, y: e.g.my + 4.5, t: t, tam: 12.5, mono: true, peso: 500, cor: warn ? 'var(--warn)' : 'var(--ok-tx)', papel: 'd' });
    });
    return {
      titulo: flow.t,
      sub: 'A História da Redenção · ' + nodes.length + ' nós',
      caixa: { x: bb.a, y: bb.b, w: bb.c - bb.a, h: fundo - bb.b },
      els: els,
    };
  }

  /* ---------- the list ---------- */
  function corpo() {
    var flow = FX.flow, byId = {};
    FX.nodes.forEach(function (n) { byId[n.id] = n; });
    var ids = FX.order();
    var run = FX.run;
    return '<p class="lst-intro">' + esc(ids.length + ' nós, na ordem em que o fluxo é executado. ' +
      'Escolha um título para abrir o seu cartão no diagrama.') + '</p>' +
      '<ol class="lst-ol" aria-label="' + esc('Nós de ' + flow.t) + '">' + ids.map(function (id) {
        var n = byId[id], res = run && run.results[id];
        return '<li class="lst-it" data-id="' + esc(id) + '"><article aria-labelledby="lsi-' + esc(id) + '">' +
          '<h3><button type="button" class="lst-go" id="lsi-' + esc(id) + '" data-go="' + esc(id) + '">' + esc(n.t) + '</button></h3>' +
          '<p class="lst-m"><b>' + esc(core.TYPE_T[n.type] || '') + '</b>' + (n.sub ? ' · ' + esc(n.sub) : '') +
          (res && res.chip != null && n.type === 'calc' ? ' · resultado: ' + esc(res.chip) : '') + '</p>' +
          (n.d ? '<p>' + esc(n.d) + '</p>' : '') + L.verses(n.refs) + '</article></li>';
      }).join('') + '</ol>';
  }

  /* ---------- buttons ---------- */
  function nomeArquivo() { return 'alvorim-' + FX.flow.id; }
  var bl = D.getElementById('listBtn'), be = D.getElementById('expBtn');
  if (bl) {
    bl.innerHTML = L.icon();
    bl.addEventListener('click', function () {
      if (!FX.flow) return;
      if (FX.ndv != null) FX.closeNDV();
      L.open({ title: FX.flow.t + ': os nós em ordem', html: corpo, choose: function (id) { FX.openNDV(id); } });
    });
  }
  if (be) {
    be.innerHTML = E.icon();
    be.addEventListener('click', function () {
      if (!FX.flow) return;
      E.open({ name: nomeArquivo(), scene: cena,
        description: 'O fluxo “' + FX.flow.t + '” inteiro, com títulos, datas e referências, para imprimir em A4 deitado.' });
    });
  }
  FX.sheet = { scene: cena, body: corpo };
})();

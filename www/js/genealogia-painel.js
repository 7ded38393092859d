/* The genealogy's person panel, as markup: heading, reading toolbar, picture, dates, promise,
   notes, namesakes, other children, Bible texts, father and son on the line. Publishes GenPainel;
   js/genealogia.js opens and closes the panel and hands html() what it derives of a person
   (relations on a line, generation text, avatar, icons, picture, line name). */
(function () {
  'use strict';
  var W = window;
  var esc = Kit.esc;
  // Read at the first call: the page checks that its data and js/genealogia-leituras.js loaded.
  var P, AM0, ERA, col, span;

  function goBtn(id, extra, lineName) {
    var p = P[id];
    return '<button type="button" class="pgo" data-go="' + esc(id) + '"' + (extra || '') + ' style="--c:' + col(id) + '"><b>' + esc(p.n) + '</b>' +
      (p.line && !p.kid ? '<small>' + lineName(p.line) + '</small>' : '') + '</button>';
  }
  function html(id, line, my) {
    var rel = my.rel, genText = my.genText, avatar = my.avatar, svg = my.svg, image = my.image, lineName = my.lineName;
    P = W.GEN.P; AM0 = W.GEN.AM0;
    ERA = W.GenLeituras.eras; col = W.GenLeituras.col; span = W.GenLeituras.span;
    var p = P[id], r = rel(id, line), era = ERA[p.era];
    var sub = [p.s, era.t].filter(Boolean).join(' · ');
    var h = [];
    h.push('<div class="pd-h" style="--c:' + col(id) + '">' + avatar(id) + '<div class="pd-t"><h2 id="pdName">' + esc(p.n) + '</h2><span>' + esc(sub) +
      '</span></div><button type="button" class="ib pd-x" data-close aria-label="Fechar" title="Fechar">' + svg('close') + '</button></div>');
    if (typeof W.fxBar === 'function') {
      h.push(W.fxBar({ k: 'genealogia:' + id, g: 'Genealogia', t: p.n, s: sub, href: 'genealogia.html#p/' + id }));
    }
    h.push('<div class="pd-b fx-z">');
    var im = image(id);
    if (im && im.src) {
      h.push('<figure class="pd-img"><img src="' + esc(im.src) + '" alt="' + esc(im.t || p.n) + '"><figcaption><b>' + esc(im.t || '') + '</b> ' +
        esc([im.by, String(im.by || '').indexOf(im.lic) === 0 ? '' : im.lic].filter(Boolean).join(' · ')) +
        (im.url ? ' · <a href="' + esc(im.url) + '" target="_blank" rel="noopener">Wikimedia Commons</a>' : '') + '</figcaption></figure>');
    }
    var facts = [];
    if (typeof p.b === 'number') {
      facts.push(['Nasceu', 'ano ' + p.b + ' desde a Criação · c. ' + (AM0 - p.b) + ' a.C.']);
      facts.push([p.taken ? 'Trasladado' : 'Morreu', 'ano ' + p.d + ' · c. ' + (AM0 - p.d) + ' a.C.']);
      facts.push(['Viveu', span(p)]);
    } else if (p.y) facts.push(['Data', p.y]);
    if (typeof p.age === 'number' && r.kids.length) {
      facts.push(['Gerou', r.kids.map(function (k) { return P[k].n; }).join(' e ') + ' aos ' + p.age + ' anos']);
    }
    facts.push(['Geração', genText(r)]);
    if (r.lines.length === 1 && p.line) facts.push(['Genealogia', p.line === 'mt' ? 'Mateus 1' : 'Lucas 3']);
    if (p.sp) facts.push(['Esposa', p.sp]);
    h.push('<dl class="pd-f">' + facts.map(function (f) { return '<div><dt>' + esc(f[0]) + '</dt><dd>' + esc(f[1]) + '</dd></div>'; }).join('') + '</dl>');
    if (p.prom) h.push('<div class="pd-p">' + svg('seed') + '<div><span class="pd-pl">Promessa</span><p>' + esc(p.prom) + '</p></div></div>');
    if (p.note) h.push('<p class="pd-n">' + esc(p.note) + '</p>');
    if (p.review) h.push('<p class="pd-r">Ponto em estudo: as explicações acima são as mais comuns e estão em revisão teológica.</p>');
    if (p.also && !(p.kids && p.kids.length && !p.kid)) h.push('<p class="pd-a">' + esc(p.also) + '</p>');
    if (p.hom) {
      h.push('<h3>Mesmo nome, outra pessoa</h3><p class="pd-hl">' + esc('A Bíblia tem mais de um ' + p.n + '. Não confundir com:') + '</p>');
      h.push(p.hom.map(function (o) {
        var q = P[o];
        var who = q.kid ? q.s : 'Linha de ' + (q.line ? lineName(q.line) : 'Jesus') + ' · ' + ERA[q.era].t;
        return '<button type="button" class="pd-hom" data-go="' + esc(o) + '" style="--c:' + col(o) + '"><b>' + esc(q.n) + '</b><small>' +
          esc([who, q.refs[0]].filter(Boolean).join(' · ')) + '</small></button>';
      }).join(''));
    }
    if (!p.kid && p.kids && p.kids.length) {
      h.push('<h3>Outros filhos</h3><div class="chips">' + p.kids.map(function (k) {
        var q = P[k];
        return '<button type="button" class="chip' + (q.g ? ' g' : '') + (q.omit ? ' om' : '') + (q.f ? ' f' : '') + '" data-go="' + esc(k) + '">' + esc(q.n) + '</button>';
      }).join('') + '</div>');
    }
    if (p.refs && p.refs.length) {
      h.push('<h3>Textos bíblicos</h3>' + (typeof W.textosBiblicos === 'function' ? W.textosBiblicos(p.refs)
        : '<ul class="refs">' + p.refs.map(function (x) { return '<li class="ref">' + esc(x) + '</li>'; }).join('') + '</ul>'));
    }
    if (p.cit) h.push('<h3>Espírito de Profecia</h3><ul class="cit">' + p.cit.map(function (c) { return '<li>' + esc(c) + '</li>'; }).join('') + '</ul>');
    h.push('<div class="pd-rel"><div><h3>' + svg('up') + 'Pai</h3>' +
      (r.parents.length ? r.parents.map(function (x, i) { return goBtn(x, i === 0 ? ' data-pnav="prev"' : '', lineName); }).join('') : '<p class="pd-none">Criado por Deus (Lc 3:38)</p>') +
      '</div><div><h3>' + svg('down') + (p.kid ? 'Filhos' : 'Filho na linhagem') + '</h3>' +
      (r.kids.length ? r.kids.map(function (x, i) { return goBtn(x, i === 0 ? ' data-pnav="next"' : '', lineName); }).join('')
        : '<p class="pd-none">' + (p.kid ? 'Nenhum registrado' : '—') + '</p>') + '</div></div>');
    if (id === 'noe' || id === 'sem' || id === 'noe~0' || id === 'noe~1') {
      h.push('<button type="button" class="ghost pd-nat" data-fly="nat">' + svg('tree') + 'Ver a Tabela das Nações (Gn 10) ›</button>');
    }
    if (p.go) h.push('<a class="pd-go" href="' + esc('diagrama.html#/' + p.go) + '">' + svg('flow') + 'Ver este momento no fluxo Panorama ›</a>');
    h.push('</div>');
    return h.join('');
  }

  W.GenPainel = { html: html };
})();

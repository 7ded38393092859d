/* Pictures of a whole canvas: a page describes what it draws as a scene (shapes and texts in its own
   layout units) and this script turns the scene into a self-contained SVG, draws that SVG onto a
   canvas for a PNG at twice the screen's density, and saves either as a download (inside the
   application the host's save dialog asks where). The picture is made for A4 landscape paper: a
   drawing whose titles, dates and references would print too small on one sheet becomes a set of
   numbered sheets in the same file (see "the printed page"). It also owns the small "Exportar
   imagem" dialog. Publishes Exportar. */
(function () {
  'use strict';
  var W = window, D = document;

  var esc = Kit.esc;

  var SANS = 'Inter, system-ui, "Segoe UI", Roboto, "Helvetica Neue", Arial, sans-serif';
  var MONO = '"JetBrains Mono", ui-monospace, Menlo, Consolas, "Liberation Mono", monospace';
  var MARGEM = 48, CABECA = 86;
  var NOME = 'Alvorim';

  /* ---------- colours ---------- */
  // The tokens of the page's theme, or of the light theme on white paper for printing: the probe
  // carries the light theme's class, so the style sheet gives it the light tokens by inheritance.
  function paleta(tema) {
    var alvo = D.documentElement, sonda = null;
    if (tema === 'impressao') {
      sonda = D.createElement('div');
      sonda.className = 'tema-claro';
      sonda.hidden = true;
      D.body.appendChild(sonda);
      alvo = sonda;
    }
    var cs = W.getComputedStyle(alvo), cache = {};
    function token(nome) {
      if (!(nome in cache)) cache[nome] = cs.getPropertyValue(nome).trim();
      return cache[nome];
    }
    var cor = function (v) {
      return String(v == null ? 'none' : v).replace(/var\((--[\w-]+)\)/g, function (m, nome) { return token(nome) || '#888'; });
    };
    var fundo = tema === 'impressao' ? '#ffffff' : token('--cv') || token('--bg') || '#141416';
    // The probe stays while the picture is built: a detached element has no computed tokens.
    return { cor: cor, fundo: fundo, fim: function () { if (sonda) sonda.remove(); } };
  }

  /* ---------- text ---------- */
  // Greedy wrapping by words with an average glyph width: the picture is drawn without measuring.
  // texto: a string, or a list of items that are never split.
  function linhas(texto, largura, tam, peso, maxLinhas) {
    var porCar = tam * (peso >= 600 ? 0.6 : 0.55);
    var max = Math.max(4, Math.floor(largura / porCar));
    var out = [], atual = '';
    // A list (of verse references) keeps each item whole, items followed by ";".
    var partes = Array.isArray(texto) ? texto.map(function (t, i) { return i < texto.length - 1 ? t + ';' : String(t); })
      : String(texto == null ? '' : texto).split(/\s+/).filter(Boolean);
    partes.forEach(function (p) {
      if (!atual) atual = p;
      else if ((atual + ' ' + p).length <= max) atual += ' ' + p;
      else { out.push(atual); atual = p; }
    });
    if (atual) out.push(atual);
    if (maxLinhas && out.length > maxLinhas) {
      out = out.slice(0, maxLinhas);
      out[maxLinhas - 1] += ' …';
    }
    return out;
  }

  /* ---------- scene to SVG ---------- */
  function num(v) { return String(Math.round(v * 10) / 10); }
  function traco(o, cor) {
    return (o.stroke ? ' stroke="' + esc(cor(o.stroke)) + '" stroke-width="' + num(o.sw || 1.5) + '"' : '') +
      (o.dash ? ' stroke-dasharray="' + esc(o.dash) + '"' : '') +
      (o.op != null ? ' opacity="' + num(o.op) + '"' : '');
  }
  function forma(o, cor, fundo) {
    if (o.k === 'rect') {
      return '<rect x="' + num(o.x) + '" y="' + num(o.y) + '" width="' + num(o.w) + '" height="' + num(o.h) + '"' +
        (o.rx ? ' rx="' + num(o.rx) + '"' : '') + ' fill="' + esc(cor(o.fill || 'none')) + '"' + traco(o, cor) + '/>';
    }
    if (o.k === 'circle') {
      return '<circle cx="' + num(o.cx) + '" cy="' + num(o.cy) + '" r="' + num(o.r) + '" fill="' +
        esc(cor(o.fill || 'none')) + '"' + traco(o, cor) + '/>';
    }
    if (o.k === 'path') {
      return '<path d="' + esc(o.d) + '" fill="' + esc(cor(o.fill || 'none')) + '"' + traco(o, cor) +
        (o.seta ? ' marker-end="url(#seta)"' : '') + '/>';
    }
    if (o.k === 'g') {
      return '<g transform="translate(' + num(o.x) + ' ' + num(o.y) + ')">' +
        o.els.map(function (x) { return forma(x, cor, fundo); }).join('') + '</g>';
    }
    if (o.k === 'icone') {
      // An icon of the page's own set (a 24-unit <svg>), placed and coloured.
      return String(o.markup).replace(/^<svg class="ic"/, '<svg x="' + num(o.x) + '" y="' + num(o.y) +
        '" width="' + num(o.tam) + '" height="' + num(o.tam) + '"').replace(/ aria-hidden="true" focusable="false"/, '')
        .replace(/currentColor/g, esc(cor(o.cor)));
    }
    if (o.k === 'text') {
      var ls = o.linhas || [o.t], tam = o.tam || 14, lh = o.lh || tam * 1.3;
      return '<text' + (PISO[o.papel] ? ' class="' + o.papel + '"' : '') + ' x="' + num(o.x) + '" y="' + num(o.y) + '" font-size="' + num(tam) + '"' +
        (o.peso ? ' font-weight="' + esc(o.peso) + '"' : '') +
        (o.mono ? ' font-family="' + esc(MONO) + '"' : '') +
        ' text-anchor="' + esc(o.ancora || 'middle') + '" fill="' + esc(cor(o.cor || 'var(--tx)')) + '"' +
        // A halo of the background keeps a label legible where a connection passes under it.
        (o.halo ? ' stroke="' + esc(fundo) + '" stroke-width="4" stroke-linejoin="round" paint-order="stroke"' : '') + '>' +
        ls.map(function (l, i) {
          return '<tspan x="' + num(o.x) + '"' + (i ? ' dy="' + num(lh) + '"' : '') + '>' + esc(l) + '</tspan>';
        }).join('') + '</text>';
    }
    return '';
  }

  /* ---------- fonts ---------- */
  // The site's own Inter and JetBrains Mono, their Latin files (which hold every letter of
  // Portuguese), found through the page's @font-face rules and embedded so that the file looks the
  // same wherever it is opened. Without them the families stay named, with generic fallbacks.
  var fontes = null;
  function regrasFonte() {
    var out = [];
    Array.prototype.forEach.call(D.styleSheets, function (sh) {
      var rules;
      try { rules = sh.cssRules; } catch (e) { return; }
      Array.prototype.forEach.call(rules || [], function (r) {
        if (!r.style || String(r.cssText).indexOf('@font-face') !== 0) return;
        var fam = r.style.getPropertyValue('font-family').replace(/["']/g, '').trim();
        var faixa = r.style.getPropertyValue('unicode-range').trim();
        var m = /url\(["']?([^"')]+)["']?\)/.exec(r.style.getPropertyValue('src'));
        if (!m || (fam !== 'Inter' && fam !== 'JetBrains Mono') || !/^U\+0+-0*FF\b/i.test(faixa)) return;
        out.push({ fam: fam, peso: r.style.getPropertyValue('font-weight') || '400', url: new URL(m[1], sh.href || D.baseURI).href });
      });
    });
    return out;
  }
  function dataUrl(blob) {
    return new Promise(function (ok, falha) {
      var fr = new FileReader();
      fr.onload = function () { ok(fr.result); };
      fr.onerror = function () { falha(fr.error); };
      fr.readAsDataURL(blob);
    });
  }
  function fontesCss() {
    if (fontes) return fontes;
    fontes = Promise.all(regrasFonte().map(function (f) {
      return fetch(f.url).then(function (r) {
        if (!r.ok) throw new Error(String(r.status));
        return r.blob();
      }).then(dataUrl).then(function (u) {
        return '@font-face{font-family:"' + f.fam + '";font-weight:' + f.peso + ';src:url(' +
          u.replace(/^data:[^;,]*/, 'data:font/woff2') + ') format("woff2")}';
      });
    })).then(function (l) { return l.join(''); }, function () { fontes = null; return ''; });
    return fontes;
  }

  /* ---------- the printed page ---------- */
  // Titles, dates and references stay legible on A4 landscape: a text's `papel` ('t' a title, 'd' a
  // date or a computed year, 'r' a reference) sets the smallest printed size it may have, in points.
  // The printable area of an A4 sheet laid down, 277 × 190 mm, in points.
  var PISO = { t: 8, d: 7, r: 7 };
  var A4 = { w: 785, h: 538.6 };

  // Points per picture unit at which the smallest marked text meets its floor (0 without any).
  function escala(els) {
    var k = 0;
    (els || []).forEach(function (o) {
      if (o.k === 'g') k = Math.max(k, escala(o.els));
      else if (o.k === 'text' && PISO[o.papel]) k = Math.max(k, PISO[o.papel] / (o.tam || 14));
    });
    return k;
  }

  // A rough box of a shape. Paths and shapes marked `fundo` (bands behind a drawing) have none: a
  // sheet with nothing else on it is left out.
  function caixaDe(o, dx, dy) {
    dx = dx || 0; dy = dy || 0;
    if (o.fundo) return null;
    if (o.k === 'rect') return [o.x + dx, o.y + dy, o.w, o.h];
    if (o.k === 'circle') return [o.cx - o.r + dx, o.cy - o.r + dy, 2 * o.r, 2 * o.r];
    if (o.k === 'icone') return [o.x + dx, o.y + dy, o.tam, o.tam];
    if (o.k === 'text') {
      var tam = o.tam || 14, ls = o.linhas || [o.t];
      var w = tam * 0.6 * Math.max.apply(null, ls.map(function (l) { return String(l).length; }));
      var x = o.ancora === 'start' ? o.x : o.ancora === 'end' ? o.x - w : o.x - w / 2;
      return [x + dx, o.y + dy - tam, w, tam + (ls.length - 1) * (o.lh || tam * 1.3)];
    }
    return null;
  }
  function caixas(els, dx, dy, out) {
    (els || []).forEach(function (o) {
      if (o.k === 'g') caixas(o.els, (dx || 0) + o.x, (dy || 0) + o.y, out);
      else { var b = caixaDe(o, dx, dy); if (b) out.push(b); }
    });
    return out;
  }

  // Where a picture is too large for one sheet at a legible size, the picture is a set of A4
  // landscape sheets, one under the other, each a piece of the whole at that size with its own
  // corner and number. The drawing is cut in rows of sheets; each row spans only what it holds
  // (a tall, narrow tree takes a sheet a row where it is narrow), and neighbouring pieces overlap,
  // so that what a cut passes through is whole on one side. The sheets touch: the file printed
  // fitted to the paper's width puts one sheet on each page.
  var FOLHA = { margem: 16, cabeca: 72, sobra: 96 };
  function folhas(cena, k) {
    var c = cena.caixa, F = FOLHA;
    // A sheet in the printable area's exact proportion (277 × 190 mm), so that printed pages and
    // sheets stay in step however many there are.
    var sw = Math.floor(A4.w / k) - 1, sh = sw * 190 / 277;
    var cw = sw - 2 * F.margem, ch = sh - F.cabeca - F.margem;
    function cortes(ini, tam, janela) {
      var n = tam <= janela ? 1 : Math.ceil((tam - F.sobra) / (janela - F.sobra));
      if (n === 1) return [ini - (janela - tam) / 2];
      var passo = (tam - janela) / (n - 1), out = [];
      for (var i = 0; i < n; i++) out.push(ini + i * passo);
      return out;
    }
    // The rows span the scene's box and whatever stands out of it (a long label at its edge).
    var bs = caixas(cena.els, 0, 0, []), topo = c.y, fim = c.y + c.h;
    bs.forEach(function (q) { topo = Math.min(topo, q[1]); fim = Math.max(fim, q[1] + q[3]); });
    var ys = cortes(topo, fim - topo, ch), out = [], varias = false;
    ys.forEach(function (y, li) {
      var a = Infinity, b = -Infinity;
      bs.forEach(function (q) {
        if (q[1] < y + ch && q[1] + q[3] > y) { a = Math.min(a, q[0]); b = Math.max(b, q[0] + q[2]); }
      });
      if (a > b) return;
      var xs = cortes(a, b - a, cw);
      if (xs.length > 1) varias = true;
      xs.forEach(function (x, co) {
        var r = { x: x, y: y, linha: li + 1, coluna: co + 1 };
        if (bs.some(function (q) { return q[0] < x + cw && q[0] + q[2] > x && q[1] < y + ch && q[1] + q[3] > y; })) out.push(r);
      });
    });
    return { w: sw, h: sh, cw: cw, ch: ch, varias: varias, lista: out };
  }

  // scene: { titulo, caixa: { x, y, w, h }, els: [shapes] } -> { svg, w, h, folhas }; css: @font-face
  // rules to embed, if any.
  function svg(cena, tema, css) {
    var p = paleta(tema);
    try { return figura(cena, p, css); } finally { p.fim(); }
  }
  // The same with the site's fonts embedded (a promise).
  function completa(cena, tema) {
    return fontesCss().then(function (css) { return svg(cena, tema, css); });
  }
  function figura(cena, p, css) {
    var cor = p.cor, c = cena.caixa;
    var w = Math.ceil(c.w + 2 * MARGEM), h = Math.ceil(c.h + 2 * MARGEM + CABECA);
    var k = escala(cena.els);
    var corpo = (cena.els || []).map(function (o) { return forma(o, cor, p.fundo); }).join('');
    // Printed from a browser, the file asks for A4 landscape pages (one a sheet: see below).
    var defs = '<style>@page{size:297mm 210mm;margin:10mm}' + (css || '') + '</style><marker id="seta" viewBox="0 0 10 10" refX="7" refY="5" markerWidth="7" markerHeight="7" orient="auto">' +
      '<path d="M1 1L8 5L1 9z" fill="' + esc(cor('var(--edge)')) + '"/></marker>';
    // The corner mark: the project's name and the picture's title.
    function canto(x, y, tam) {
      return '<text x="' + x + '" y="' + y + '" font-size="' + tam + '" font-weight="700" xml:space="preserve" fill="' + esc(cor('var(--acc)')) + '">' +
        esc(NOME) + '<tspan font-weight="600" fill="' + esc(cor('var(--tx)')) + '"> · ' + esc(cena.titulo) + '</tspan></text>';
    }
    function sub(x, y, tam) {
      return cena.sub ? '<text x="' + x + '" y="' + y + '" font-size="' + tam + '" fill="' + esc(cor('var(--tx-2)')) + '">' + esc(cena.sub) + '</text>' : '';
    }
    // The file's size is given in millimetres, the printable area's: a browser then prints it at
    // that size (it would otherwise shrink a wide picture only so far, and cut it); the drawing
    // keeps its own units in the viewBox.
    function inicio(w, h, folhas) {
      var mw = folhas ? 277 : Math.min(277, 190 * w / h), mh = folhas ? 190 * folhas : mw * h / w;
      return '<?xml version="1.0" encoding="UTF-8"?>\n' +
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="' + num(mw) + 'mm" height="' + num(mh) + 'mm" viewBox="0 0 ' + w + ' ' + h + '"' +
        ' font-family="' + esc(SANS) + '" role="img" aria-label="' + esc(NOME + ': ' + cena.titulo) + '">' +
        '<title>' + esc(NOME + ' · ' + cena.titulo) + '</title>';
    }
    // The whole picture on one sheet when, fitted to the page, its smallest text stays legible.
    if (!k || Math.min(A4.w / w, A4.h / h) >= k) {
      return { w: w, h: h, folhas: 1, svg: inicio(w, h) + '<defs>' + defs + '</defs>' +
        '<rect width="100%" height="100%" fill="' + esc(p.fundo) + '"/>' + canto(MARGEM, MARGEM + 6, 30) + sub(MARGEM, MARGEM + 36, 17) +
        '<g transform="translate(' + num(MARGEM - c.x) + ' ' + num(MARGEM + CABECA - c.y) + ')">' + corpo + '</g></svg>' };
    }
    var F = folhas(cena, k), FL = FOLHA, n = F.lista.length;
    var H = Math.round(n * F.h * 10) / 10;
    var s = inicio(F.w, H, n) + '<rect width="100%" height="100%" fill="' + esc(p.fundo) + '"/>' +
      '<defs>' + defs + '<g id="corpo">' + corpo + '</g></defs>';
    F.lista.forEach(function (r, i) {
      var y = i * F.h, m = FL.margem;
      // The sheet's number, and where it lies in the drawing, for putting the sheets together.
      var onde = n < 2 ? '' : 'folha ' + (i + 1) + ' de ' + n + (F.varias ? ' · linha ' + r.linha + ', coluna ' + r.coluna : '');
      s += '<g class="folha" transform="translate(0 ' + num(y) + ')">' +
        '<rect class="folha-fundo" width="' + F.w + '" height="' + num(F.h) + '" fill="' + esc(p.fundo) + '"/>' +
        canto(m, m + 24, 24) + sub(m, m + 46, 15) +
        (onde ? '<text x="' + (F.w - m) + '" y="' + (m + 24) + '" font-size="17" font-weight="600" text-anchor="end" fill="' +
          esc(cor('var(--tx-2)')) + '">' + esc(onde) + '</text>' : '') +
        '<svg x="' + m + '" y="' + FL.cabeca + '" width="' + F.cw + '" height="' + num(F.ch) + '" viewBox="' + num(r.x) + ' ' + num(r.y) + ' ' + F.cw + ' ' + num(F.ch) + '">' +
        '<use href="#corpo" xlink:href="#corpo"/></svg></g>';
    });
    return { w: F.w, h: H, folhas: n, svg: s + '</svg>' };
  }

  /* ---------- SVG to PNG ---------- */
  function densidade() { return 2 * Math.max(1, W.devicePixelRatio || 1); }
  // The largest canvas drawn: about 160 MB of pixels, within what the application's web process
  // may take; a taller picture (the genealogy's many sheets) is drawn as large as that allows, at a
  // lower density (the SVG keeps every detail at any size).
  var AREA_MAX = 40e6;

  function png(fig) {
    var k = densidade();
    var cw = Math.round(fig.w * k), ch = Math.round(fig.h * k);
    if (cw * ch > AREA_MAX) {
      k = Math.sqrt(AREA_MAX / (fig.w * fig.h));
      cw = Math.floor(fig.w * k);
      ch = Math.floor(fig.h * k);
    }
    return new Promise(function (ok, falha) {
      var img = new Image();
      img.onload = function () {
        try {
          var cv = D.createElement('canvas');
          cv.width = cw;
          cv.height = ch;
          cv.getContext('2d').drawImage(img, 0, 0, cw, ch);
          cv.toBlob(function (b) { if (b) ok(b); else falha(new Error('toBlob')); }, 'image/png');
        } catch (e) { falha(e); }
      };
      img.onerror = function () { falha(new Error('imagem')); };
      // Drawn at the canvas's own size in pixels, not the file's printed size in millimetres.
      img.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(fig.svg.replace(/ width="[\d.]+mm" height="[\d.]+mm"/,
        ' width="' + cw + '" height="' + ch + '" preserveAspectRatio="none"'));
    });
  }

  /* ---------- saving ---------- */
  function salvar(blob, nome) {
    var url = URL.createObjectURL(blob);
    var a = D.createElement('a');
    a.href = url;
    a.download = nome;
    a.hidden = true;
    D.body.appendChild(a);
    a.click();
    a.remove();
    // Kept a while: the host's save dialog reads the file after the reader answers.
    setTimeout(function () { URL.revokeObjectURL(url); }, 120000);
  }

  // The icon of the pages' "Exportar imagem" buttons.
  function icone() {
    return Kit.svg('<rect x="3" y="4" width="18" height="16" rx="2"/><circle cx="9" cy="10" r="2"/><path d="M21 16l-5-5-8 9"/>', 2);
  }

  /* ---------- the dialog ---------- */
  // Both files are made when the dialog opens (and again when the colours change), so that the
  // reader's click on "Salvar" saves at once: the application saves only a download that the
  // reader's own action started, and a file finished later, after the click, would be refused.
  var dlg = null, atual = null, origem = null;
  var pronto = { svg: null, png: null }, geracao = 0;
  var aviso = Kit.toast;
  function botao(fmt) { return dlg.querySelector('[data-fmt="' + fmt + '"]'); }

  function montar() {
    dlg = D.createElement('dialog');
    dlg.className = 'exp';
    dlg.setAttribute('aria-labelledby', 'expT');
    dlg.innerHTML = '<form method="dialog" class="exp-in">' +
      '<h2 id="expT">Exportar imagem</h2>' +
      '<p class="exp-d" id="expD"></p>' +
      '<fieldset class="exp-f"><legend>Cores</legend>' +
      '<label><input type="radio" name="tema" value="impressao" checked> Para imprimir (escuro sobre branco)</label>' +
      '<label><input type="radio" name="tema" value="pagina"> Tema da página</label></fieldset>' +
      '<p class="exp-m" id="expM" role="status" aria-live="polite"></p>' +
      '<div class="exp-b"><button type="button" class="run" data-fmt="svg">Salvar SVG</button>' +
      '<button type="button" class="run" data-fmt="png">Salvar PNG</button>' +
      '<button type="submit" class="ghost">Fechar</button></div></form>';
    D.body.appendChild(dlg);
    dlg.addEventListener('click', function (e) {
      var b = e.target.closest && e.target.closest('[data-fmt]');
      if (b) exportar(b.getAttribute('data-fmt'));
    });
    dlg.addEventListener('change', function (e) { if (e.target.name === 'tema') preparar(); });
    // The focus goes back to the button that opened the dialog, in either engine.
    dlg.addEventListener('close', function () {
      var o = origem;
      origem = null;
      geracao++;
      pronto = { svg: null, png: null };
      Kit.focusBack(o, dlg);
    });
  }

  // Makes the SVG, then the PNG, for the chosen colours; each button works once its file is ready.
  function preparar() {
    var g = ++geracao;
    var tema = dlg.querySelector('input[name=tema]:checked').value;
    var m = dlg.querySelector('#expM');
    pronto = { svg: null, png: null };
    botao('svg').disabled = true;
    botao('png').disabled = true;
    var cena;
    try { cena = atual.scene(); } catch (e) { m.textContent = 'Não foi possível montar a imagem.'; return; }
    m.textContent = 'Preparando a imagem…';
    completa(cena, tema).then(function (fig) {
      if (g !== geracao) return;
      pronto.svg = new Blob([fig.svg], { type: 'image/svg+xml' });
      botao('svg').disabled = false;
      m.textContent = 'Preparando o PNG…';
      return png(fig).then(function (b) {
        if (g !== geracao) return;
        pronto.png = b;
        botao('png').disabled = false;
        m.textContent = fig.folhas > 1 ? 'Pronta para salvar: ' + fig.folhas + ' folhas A4 deitadas, numeradas.'
          : 'Pronta para salvar.';
      }, function () {
        if (g === geracao) m.textContent = 'Não foi possível gerar o PNG aqui. Salve em SVG, que abre em qualquer navegador.';
      });
    }, function () {
      if (g === geracao) m.textContent = 'Não foi possível montar a imagem.';
    });
  }

  function exportar(fmt) {
    var b = pronto[fmt];
    if (!atual || !b) return;
    var nome = atual.name + '.' + fmt;
    salvar(b, nome);
    dlg.close();
    aviso('Imagem gerada: ' + nome);
  }

  // o: { name: file name without extension, description, scene: () -> scene }
  function abrir(o) {
    if (!dlg) montar();
    atual = o;
    if (!dlg.open) origem = D.activeElement;
    dlg.querySelector('#expD').textContent = o.description || '';
    if (!dlg.open) dlg.showModal();
    preparar();
  }

  W.Exportar = { MAX_AREA: AREA_MAX, FLOOR: PISO, A4: A4, icon: icone, svg: svg, whole: completa, png: png, save: salvar, lines: linhas, open: abrir, density: densidade };
})();

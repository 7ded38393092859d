/* Support page (colaboradores.html): team lists, the Pix donation box with its QR code,
   sharing the site, and the contact form "Fale com a gente" that posts to contato.php.
   Loads after js/pix.js (the code builder, PixBR) and js/vendor/qrcode.js (the encoder);
   without either, the donation box stays hidden and its notice shows. */
(function () {
  'use strict';

  // Site configuration. The values in @…@ are filled in by the site build from the "site"
  // section of app/desktop/alvorim.conf.json.
  var APOIE = {
    pix: { chave: '@ALV_PIX_CHAVE@', nome: '@ALV_PIX_NOME@', cidade: '@ALV_PIX_CIDADE@', id: '@ALV_PIX_ID@' },
    email: '@ALV_CONTATO_EMAIL@',
    publico: '@ALV_PUBLIC_ORIGIN@/',
    // Hosts of development previews: a link from there would lead nowhere useful.
    previa: ['localhost', '127.0.0.1', 'preview']
  };

  // Names appear here only with the person's consent. An entry is a name or { nome, obs }.
  var EQUIPE = { curadores: [], revisores: [], apoiadores: [] };

  var ASSUNTOS = { sugestao: 'Sugestão', correcao: 'Correção', contato: 'Contato',
    colaborar: 'Quero colaborar', apoiador: 'Apoiador', outro: 'Outro' };
  var COPIADO = 'Código Pix copiado. Cole no app do banco';
  var SEM_COPIA = 'Não foi possível copiar';

  var $ = function (id) { return document.getElementById(id); };
  var root = document.documentElement;

  var esc = Kit.esc;
  var toast = Kit.toast;

  // ---- Icons (24-unit, stroked) ----
  var ICONS = {
    heart: '<path d="M12 20s-7.5-4.6-7.5-10.2A4.3 4.3 0 0 1 12 7a4.3 4.3 0 0 1 7.5 2.8C19.5 15.4 12 20 12 20z"/>',
    message: '<path d="M4 5h16v11H9l-5 4z"/>',
    mail: '<rect x="3" y="5.5" width="18" height="13" rx="2"/><path d="m3.5 7 8.5 6 8.5-6"/>',
    copy: '<rect x="8.5" y="8.5" width="11" height="11" rx="2"/><path d="M15.5 8.5v-2a2 2 0 0 0-2-2h-7a2 2 0 0 0-2 2v7a2 2 0 0 0 2 2h2"/>',
    share: '<circle cx="18" cy="5.5" r="2.5"/><circle cx="6" cy="12" r="2.5"/><circle cx="18" cy="18.5" r="2.5"/><path d="m8.2 10.8 7.6-4M8.2 13.2l7.6 4"/>',
    check: '<path d="m5 12.5 4.5 4.5L19 7.5"/>',
    send: '<path d="M21 3 10 14"/><path d="M21 3 14.5 21 10 14 3 9.5z"/>',
    users: '<circle cx="9" cy="8" r="3"/><path d="M3.5 20c0-3.6 2.4-6 5.5-6s5.5 2.4 5.5 6"/><circle cx="17" cy="9" r="2.4"/><path d="M16.2 14.1c2.8-.3 4.8 1.9 4.8 5.4"/>',
    book: '<path d="M12 6.5C10 5 7 4.5 3 5v13c4-.5 7 0 9 1.5 2-1.5 5-2 9-1.5V5c-4-.5-7 0-9 1.5z"/><path d="M12 6.5v13"/>',
    layers: '<path d="m12 3.5 9 4.5-9 4.5L3 8z"/><path d="m3 12 9 4.5 9-4.5M3 16l9 4.5 9-4.5"/>',
    image: '<rect x="3" y="4.5" width="18" height="15" rx="2"/><circle cx="9" cy="10" r="1.8"/><path d="m3.5 18 5.5-5.5 4 4 2.5-2.5 5 5"/>',
    clock: '<circle cx="12" cy="12" r="8.5"/><path d="M12 7.5V12l3 2"/>',
  };
  function paintIcons() { Kit.paintIcons(document, ICONS, 1.8, ''); }

  // ---- Team lists ----
  function renderList(el, list, empty) {
    if (!el) return;
    el.innerHTML = list.length ? list.map(function (p) {
      var nome = typeof p === 'string' ? p : p && p.nome;
      var obs = typeof p === 'string' ? '' : p && p.obs;
      return '<li><b>' + esc(nome) + '</b>' + (obs ? ' <small>' + esc(obs) + '</small>' : '') + '</li>';
    }).join('') : '<li class="vazio">' + empty + '</li>';
    // Until donations can be received the page is still being set up: an empty list then
    // says nothing rather than "soon".
    el.hidden = !list.length && !pixOk;
  }

  var copy = Kit.copy;

  // ---- Pix box ----
  var S = { valor: 0, codigo: '' };
  var chave = String(APOIE.pix.chave || '').trim();
  var pixOk = !!(chave && window.PixBR && typeof window.qrcode === 'function');

  function svgOf(text) {
    var qr = window.qrcode(0, 'M');  // 0: the smallest version that holds the text
    qr.addData(text, 'Byte');
    qr.make();
    var n = qr.getModuleCount(), d = '';
    for (var r = 0; r < n; r++) {
      for (var c = 0; c < n; c++) if (qr.isDark(r, c)) d += 'M' + (c + 4) + ' ' + (r + 4) + 'h1v1h-1z';
    }
    var s = n + 8;
    return '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ' + s + ' ' + s + '" shape-rendering="crispEdges" ' +
      'aria-hidden="true" focusable="false"><rect width="' + s + '" height="' + s + '" fill="#fff"/>' +
      '<path fill="#111" d="' + d + '"/></svg>';
  }

  function repaint() {
    if (!pixOk) return;
    var code;
    try {
      code = window.PixBR.brcode(APOIE.pix, S.valor);
      $('apQr').innerHTML = svgOf(code);
    } catch (e) {
      // A key that cannot go into a code: no box rather than a code no bank reads.
      pixOk = false;
      S.codigo = '';
      $('apPix').hidden = true;
      $('apOff').hidden = false;
      if (document.querySelector('.ap-val')) document.querySelector('.ap-val').hidden = true;
      return;
    }
    S.codigo = code;
    var v = S.valor > 0 ? window.PixBR.money(S.valor) : '';
    $('apQr').setAttribute('aria-label', 'QR code do Pix' + (v ? ', valor ' + v : ', valor livre'));
    $('apQv').textContent = v || 'Valor livre';
  }

  function setHint() {
    $('apValH').textContent = S.valor > 0 ? 'O valor já vai no QR code e no código copia e cola.'
      : 'Com “Livre”, você digita o valor no aplicativo do banco.';
  }
  function press(chip) {
    var chips = document.querySelectorAll('.ap-chip');
    for (var i = 0; i < chips.length; i++) chips[i].setAttribute('aria-pressed', chips[i] === chip ? 'true' : 'false');
  }

  function initPix() {
    $('apPix').hidden = !pixOk;
    $('apOff').hidden = pixOk;
    // Without a key the notice stands alone: no amount to choose for a code that cannot exist.
    var escolha = document.querySelector('.ap-val');
    if (escolha) escolha.hidden = !pixOk;
    if (pixOk) $('apFav').textContent = 'Recebedor: ' + window.PixBR.clean(APOIE.pix.nome, 25);
    document.addEventListener('click', function (e) {
      var chip = e.target.closest && e.target.closest('.ap-chip');
      if (chip) {
        S.valor = Number(chip.getAttribute('data-v')) || 0;
        $('apVal').value = '';
        press(chip);
        setHint();
        repaint();
      }
      if (e.target.closest && e.target.closest('[data-copiar]')) {
        if (!S.codigo) return toast(SEM_COPIA);
        copy(S.codigo).then(function (ok) { toast(ok ? COPIADO : SEM_COPIA); });
      }
    });
    $('apVal').addEventListener('input', function () {
      var typed = this.value;
      S.valor = window.PixBR ? window.PixBR.parseAmount(typed) : 0;
      press(typed.trim() ? null : document.querySelector('.ap-chip[data-v="0"]'));
      if (!typed.trim()) S.valor = 0;
      setHint();
      repaint();
    });
    setHint();
    repaint();
  }

  // ---- Sharing the site ----
  function shareAddress() {
    var h = location.hostname || '';
    var dev = APOIE.previa.some(function (p) { return h.indexOf(p) >= 0; });
    return /^https?:$/.test(location.protocol) && h && !dev ? location.origin + '/' : APOIE.publico;
  }
  function shareSite() {
    var url = shareAddress();
    var byCopy = function () {
      copy(url).then(function (ok) { toast(ok ? 'Link do site copiado' : 'Não foi possível copiar'); });
    };
    if (navigator.share) {
      var p;
      try {
        p = navigator.share({ title: 'Alvorim', text: 'Diagrama, genealogia e profecias para estudar o plano da redenção.', url: url });
      } catch (e) { return byCopy(); }
      Promise.resolve(p).then(null, function (err) { if (!err || err.name !== 'AbortError') byCopy(); });
      return;
    }
    byCopy();
  }

  // ---- Contact form ----
  var form = $('apForm'), st = $('apSt'), btn = $('apEnviar');
  var msgEl = $('apMsg'), emailEl = $('apEmail'), nomeEl = $('apNome'), pagEl = $('apPag'), tEl = $('apT');
  var EMAIL_RE = /^[^\s@]+@[^\s@]+\.[^\s@]{2,}$/;

  function tipoAtual() {
    var r = form.querySelector('input[name="tipo"]:checked');
    return r ? r.value : 'contato';
  }
  function pickTipo(tipo) {
    var r = form.querySelector('input[name="tipo"][value="' + String(tipo).replace(/[^a-z]/g, '') + '"]');
    if (r) r.checked = true;
    return !!r;
  }
  function status(html, kind) {
    st.innerHTML = html;
    st.className = 'ap-st' + (kind ? ' ' + kind : '');
  }
  // The message says what is wrong with the field: tied to it, so that it is read with it.
  function invalid(el, msg) {
    status(esc(msg), 'err');
    el.setAttribute('aria-invalid', 'true');
    el.setAttribute('aria-describedby', st.id);
    el.focus();
  }
  function mailto() {
    var opt = pagEl.options[pagEl.selectedIndex];
    var pagina = opt ? opt.text : '';
    var nome = nomeEl.value.trim(), email = emailEl.value.trim();
    var subject = '[Alvorim] ' + (ASSUNTOS[tipoAtual()] || 'Mensagem') + ' — ' + pagina;
    var body = msgEl.value.trim() + '\n\n— ' + (nome || 'Sem nome') + (email ? ' <' + email + '>' : '') +
      '\nParte do site: ' + pagina;
    return 'mailto:' + APOIE.email + '?subject=' + encodeURIComponent(subject) + '&body=' + encodeURIComponent(body);
  }

  function send(e) {
    e.preventDefault();
    if (btn.disabled) return;
    var email = emailEl.value.trim();
    if (msgEl.value.trim().length < 10) return invalid(msgEl, 'Escreva a mensagem (pelo menos algumas palavras).');
    if (email && !EMAIL_RE.test(email)) return invalid(emailEl, 'Confira o e-mail: ele parece incompleto.');
    btn.disabled = true;
    status('Enviando…', '');
    var data = new FormData(form);
    // The endpoint is told how long the form was ready, by this page's own clock: the reader's
    // clock may be set anywhere, and the server's is not this one.
    data.set('t', String(Math.max(0, Math.round(performance.now() - Number(tEl.value)))));
    var done = function (ans) {
      btn.disabled = false;
      if (ans && ans.ok === true) {
        msgEl.value = '';
        tEl.value = String(performance.now());
        status('<b>Mensagem enviada. Obrigado!</b> ' + (email ? 'Respondemos no e-mail informado.'
          : 'Como você não deixou e-mail, não teremos como responder.'), 'ok');
      } else if (ans && ans.ok === false && typeof ans.msg === 'string' && ans.msg) {
        status(esc(ans.msg), 'err');
      } else {
        status('Não foi possível enviar daqui agora. <a href="' + esc(mailto()) + '">Enviar pelo seu e-mail</a>, com a mensagem já preenchida.', 'err');
      }
    };
    var req;
    try {
      req = fetch(form.getAttribute('action') || 'contato.php', { method: 'POST', body: data, headers: { Accept: 'application/json' } });
    } catch (err) { return done(null); }
    req.then(function (res) {
      if (!/json/i.test(res.headers.get('content-type') || '')) return null;
      return res.json().then(function (j) { return j && typeof j === 'object' ? j : null; }, function () { return null; });
    }).then(done, function () { done(null); });
  }

  function initForm() {
    if (!form) return;
    tEl.value = String(performance.now());
    var mail = $('apMail');
    if (mail) { mail.href = 'mailto:' + APOIE.email; mail.textContent = APOIE.email; }
    form.addEventListener('submit', send);
    form.addEventListener('input', function (e) {
      if (e.target && e.target.removeAttribute && e.target.getAttribute('aria-invalid')) {
        e.target.removeAttribute('aria-invalid');
        e.target.removeAttribute('aria-describedby');
      }
    });
    document.addEventListener('click', function (e) {
      var a = e.target.closest && e.target.closest('[data-tipo]');
      if (a) pickTipo(a.getAttribute('data-tipo'));
    });
    // colaboradores.html?tipo=<subject>&pg=<page>#fale, from links on other pages.
    var q;
    try { q = new URLSearchParams(location.search); } catch (err) { q = null; }
    var tipo = q && q.get('tipo');
    var pg = q && q.get('pg');
    var picked = tipo ? pickTipo(tipo) : false;
    pg = pg ? pg.replace(/[^a-z]/g, '') : '';
    if (pg && pagEl.querySelector('option[value="' + pg + '"]')) pagEl.value = pg;
    if (location.hash === '#fale' && tipo) {
      setTimeout(function () { try { msgEl.focus({ preventScroll: true }); } catch (err) { msgEl.focus(); } }, 300);
    }
    return picked;
  }

  renderList($('cbCur'), EQUIPE.curadores, 'Nomes em breve.');
  renderList($('cbRev'), EQUIPE.revisores, 'Em formação. <a href="#fale" data-tipo="colaborar">Participe ›</a>');
  renderList($('cbApo'), EQUIPE.apoiadores, 'Seja o primeiro nome desta lista.');
  initPix();
  initForm();
  var share = $('apShare');
  if (share) share.addEventListener('click', shareSite);
  paintIcons();
})();

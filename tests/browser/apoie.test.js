'use strict';
// The support page: the Pix box (its drawn QR code decoded by jsQR and read by pix-utils),
// copying and sharing with their fallbacks, the team lists, the contact form's messages for
// every answer of the endpoint, links into the form, the old address apoie.html, and the
// accessibility audit in both themes.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const { parsePix, hasError } = require('pix-utils');
const { useSite } = require('./lib/site');
const { settings } = require('../../tools/lib/site-settings');
const endpoint = require('../endpoint/lib/endpoint');

const site = useSite();
const CONF = settings();
const KEY = 'doacoes@alvorim.com.br';
const JSQR = fs.readFileSync(require.resolve('jsqr'), 'utf8');
const COPIED = 'Código Pix copiado. Cole no app do banco';
const MSG = 'Uma correção no diagrama: o nó do decreto cita Ed 7.';

// The deployment's Pix key is a setting (empty by default): these pages get one.
async function withKey(ctx, key = KEY) {
  await ctx.route(/\/js\/apoie\.js$/, async (route) => {
    const res = await route.fetch();
    const body = (await res.text()).replace("chave: ''", `chave: '${key}'`);
    assert.ok(body.includes(key), 'the key setting is where the page script keeps it');
    await route.fulfill({ response: res, body });
  });
}

async function open(opts = {}) {
  const ctx = await site.context(opts.ctx || {});
  if (opts.key !== false) await withKey(ctx);
  const page = await site.page({}, ctx);
  if (opts.init) await page.addInitScript(opts.init);
  if (opts.clock) { await page.clock.install({ time: Date.now() }); await page.clock.pauseAt(Date.now() + 1000); }
  await page.goto(site.url + (opts.path || 'colaboradores.html'));
  return page;
}

// Draws the page's QR SVG onto a canvas (8 px per module) and decodes it with jsQR.
async function decodeQr(page) {
  await page.addScriptTag({ content: JSQR });
  return page.evaluate(async () => {
    const svg = document.querySelector('#apQr svg');
    const n = svg.viewBox.baseVal.width, px = n * 8;
    const img = new Image();
    img.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(new XMLSerializer().serializeToString(svg));
    await img.decode();
    const c = document.createElement('canvas');
    c.width = c.height = px;
    const g = c.getContext('2d');
    g.imageSmoothingEnabled = false;
    g.drawImage(img, 0, 0, px, px);
    const r = window.jsQR(g.getImageData(0, 0, px, px).data, px, px);
    return r && { text: r.data, version: r.version, n };
  });
}

const toast = (page) => page.evaluate(() => { const t = document.getElementById('fxToast'); return t && t.classList.contains('on') ? t.textContent : null; });

test('without a key the notice stands alone: no amount picker, no placeholder lists; with one, empty lists say so', async () => {
  const page = await open({ key: false });
  assert.strictEqual(await page.isVisible('#apOff'), true);
  assert.strictEqual(await page.isVisible('#apPix'), false);
  assert.match(await page.textContent('#apOff'), /A chave Pix está sendo configurada\s*Enquanto isso, você pode ajudar enviando sugestões e compartilhando o site\./);
  assert.strictEqual(await page.locator('#apQr svg').count(), 0, 'no code is made');
  const shown = (p) => p.evaluate(() => ['.ap-val', '#cbCur', '#cbRev', '#cbApo'].map((s) => !!document.querySelector(s).getClientRects().length));
  assert.deepStrictEqual(await shown(page), [false, false, false, false]);
  assert.deepStrictEqual(page.errors, []);

  const keyed = await open();
  assert.deepStrictEqual(await shown(keyed), [true, true, true, true]);
  const lists = await keyed.evaluate(() => ['cbCur', 'cbRev', 'cbApo'].map((id) =>
    [...document.getElementById(id).children].map((li) => [li.className, li.textContent])));
  assert.deepStrictEqual(lists, [[['vazio', 'Nomes em breve.']], [['vazio', 'Em formação. Participe ›']],
    [['vazio', 'Seja o primeiro nome desta lista.']]]);
  await keyed.click('#cbRev a');
  assert.strictEqual(await keyed.isChecked('input[name="tipo"][value="colaborar"]'), true);

  // A key but no QR Code encoder: the notice too, and copying has nothing to copy.
  const ctx = await site.context();
  await withKey(ctx);
  await ctx.route(/\/js\/vendor\/qrcode\.js$/, (r) => r.abort());
  const bare = await site.page({}, ctx);
  await bare.goto(site.url + 'colaboradores.html');
  assert.deepStrictEqual([await bare.isVisible('#apOff'), await bare.isVisible('#apPix'), await bare.isVisible('.ap-val')], [true, false, false]);
  assert.deepStrictEqual(bare.errors, []);
});

test('forced colours: the pressed amount and the chosen subject stand out from the others', async () => {
  const page = await open();
  await page.emulateMedia({ forcedColors: 'active' });
  await page.click('.ap-chip[data-v="25"]');
  const look = (sel) => page.$eval(sel, (e) => { const c = getComputedStyle(e); return c.backgroundColor + ' ' + c.color; });
  assert.notStrictEqual(await look('.ap-chip[data-v="25"]'), await look('.ap-chip[data-v="10"]'), 'pressed chip');
  assert.notStrictEqual(await look('.ap-tipos input:checked + span'), await look('.ap-tipos input:not(:checked) + span'), 'chosen subject');
});

test('the QR code decodes to the code, which follows the value chosen', async () => {
  const page = await open({ clock: true });
  const state = () => page.evaluate(() => ({
    label: document.getElementById('apQr').getAttribute('aria-label'),
    value: document.getElementById('apQv').textContent,
    hint: document.getElementById('apValH').textContent,
    pressed: [...document.querySelectorAll('.ap-chip[aria-pressed="true"]')].map((b) => b.textContent),
    fav: document.getElementById('apFav').textContent,
  }));
  const check = async (amount) => {
    const qr = await decodeQr(page);
    assert.ok(qr, 'the drawn code decodes');
    const p = parsePix(qr.text);
    assert.ok(!hasError(p), p.message);
    assert.deepStrictEqual([p.pixKey, p.merchantName, p.merchantCity, p.txid, p.transactionAmount],
      [KEY, CONF.PIX_NOME, CONF.PIX_CIDADE, CONF.PIX_ID, amount]);
    assert.strictEqual(qr.n, 4 * qr.version + 17 + 8, 'quiet zone of 4 modules around the symbol');
    return qr.text;
  };
  const free = await check(0);
  assert.ok(!/54\d\d\d/.test(free.slice(0, free.indexOf('5802BR'))), 'no amount field');
  assert.deepStrictEqual(await state(), { label: 'QR code do Pix, valor livre', value: 'Valor livre',
    hint: 'Com “Livre”, você digita o valor no aplicativo do banco.', pressed: ['Livre'], fav: 'Recebedor: ALVORIM' });
  assert.strictEqual(await page.getAttribute('#apQr svg', 'aria-hidden'), 'true');

  await page.click('.ap-chip[data-v="25"]');
  await check(25);
  assert.deepStrictEqual(await state(), { label: 'QR code do Pix, valor R$ 25,00', value: 'R$ 25,00',
    hint: 'O valor já vai no QR code e no código copia e cola.', pressed: ['R$ 25'], fav: 'Recebedor: ALVORIM' });

  await page.fill('#apVal', '1.234,56');
  await check(1234.56);
  const s = await state();
  assert.deepStrictEqual([s.label, s.value, s.pressed], ['QR code do Pix, valor R$ 1.234,56', 'R$ 1.234,56', []]);

  await page.click('.ap-chip[data-v="10"]');
  assert.strictEqual(await page.inputValue('#apVal'), '', 'a chip empties the typed value');
  await page.fill('#apVal', '3');
  await page.fill('#apVal', '');
  await check(0);
  assert.deepStrictEqual((await state()).pressed, ['Livre'], 'an emptied field presses "Livre"');
  assert.deepStrictEqual(page.errors, []);
});

test('copying the code: clipboard, then the hidden field, then the failure notice', async () => {
  const cases = [
    { what: 'clipboard', ctx: { permissions: ['clipboard-read', 'clipboard-write'] }, via: 'clipboard', notice: COPIED },
    { what: 'hidden field', init: () => { navigator.clipboard.writeText = () => Promise.reject(new Error('recusado')); }, via: 'copy', notice: COPIED },
    { what: 'no clipboard at all', init: () => { Object.defineProperty(Navigator.prototype, 'clipboard', { get: () => undefined }); }, via: 'copy', notice: COPIED },
    { what: 'both refused', init: () => { navigator.clipboard.writeText = () => Promise.reject(new Error('recusado')); document.execCommand = () => false; }, notice: 'Não foi possível copiar' },
  ];
  for (const c of cases) {
    const page = await open({ ctx: c.ctx, init: c.init, clock: true });
    await page.evaluate(() => { window.__copied = []; document.addEventListener('copy', () => window.__copied.push(document.activeElement.value)); });
    await page.click('.ap-chip[data-v="50"]');
    await page.click('[data-copiar]');
    await page.waitForFunction(() => document.getElementById('fxToast'));
    assert.strictEqual(await toast(page), c.notice, c.what);
    const qr = (await decodeQr(page)).text;
    if (c.via === 'clipboard') assert.strictEqual(await page.evaluate(() => navigator.clipboard.readText()), qr);
    if (c.via === 'copy') assert.deepStrictEqual(await page.evaluate(() => window.__copied), [qr], c.what);
    assert.strictEqual(await page.locator('textarea[readonly]').count(), 0, 'the hidden field is removed');
    assert.strictEqual(await page.evaluate(() => document.activeElement.hasAttribute('data-copiar')), true, 'focus stays on the button');
    assert.deepStrictEqual(page.errors, [], c.what);
  }
});

test('sharing the site: share sheet, cancel, failure and copy fallbacks', async () => {
  const PUBLIC = CONF.PUBLIC_ORIGIN + '/';
  const share = (how) => `window.__shared = []; navigator.share = (d) => { window.__shared.push(d);
    return ${how === 'ok' ? 'Promise.resolve()' : how === 'cancel' ? "Promise.reject(new DOMException('x', 'AbortError'))"
    : how === 'throw' ? "(() => { throw new TypeError('x'); })()" : "Promise.reject(new DOMException('x', 'NotAllowedError'))"}; };`;
  const cases = [
    { what: 'share sheet', init: share('ok'), shared: true, notice: null, copied: null },
    { what: 'cancelled', init: share('cancel'), shared: true, notice: null, copied: null },
    { what: 'share sheet failing', init: share('fail'), shared: true, notice: 'Link do site copiado', copied: PUBLIC },
    { what: 'share sheet refusing at once', init: share('throw'), shared: true, notice: 'Link do site copiado', copied: PUBLIC },
    { what: 'no share sheet', init: 'delete Navigator.prototype.share;', notice: 'Link do site copiado', copied: PUBLIC },
    { what: 'no share sheet, no copy', init: 'delete Navigator.prototype.share; navigator.clipboard.writeText = () => Promise.reject(new Error("x")); document.execCommand = () => false;', notice: 'Não foi possível copiar', copied: null },
  ];
  for (const c of cases) {
    const page = await open({ ctx: { permissions: ['clipboard-read', 'clipboard-write'] }, init: c.init, clock: true });
    await page.click('#apShare');
    if (c.notice) await page.waitForFunction(() => document.getElementById('fxToast'));
    else await page.waitForFunction(() => window.__shared.length === 1);
    assert.strictEqual(await toast(page), c.notice, c.what);
    if (c.shared) {
      assert.deepStrictEqual(await page.evaluate(() => window.__shared), [{ title: 'Alvorim',
        text: 'Diagrama, genealogia e profecias para estudar o plano da redenção.', url: PUBLIC }], c.what);
    }
    if (c.copied) assert.strictEqual(await page.evaluate(() => navigator.clipboard.readText()), c.copied, c.what);
    assert.deepStrictEqual(page.errors, [], c.what);
  }
});

test('sharing from a public host offers that host', async () => {
  const ctx = await site.context({ permissions: ['clipboard-read', 'clipboard-write'] });
  // A made-up public host whose files come from the test server.
  await ctx.route(/^https:\/\/estudo\.exemplo\.org\//, async (route) => {
    const res = await route.fetch({ url: route.request().url().replace('https://estudo.exemplo.org/', site.url) });
    await route.fulfill({ response: res });
  });
  const page = await site.page({}, ctx);
  await page.addInitScript('delete Navigator.prototype.share;');
  await page.goto('https://estudo.exemplo.org/colaboradores.html?x=1#doar');
  await page.click('#apShare');
  await page.waitForFunction(() => document.getElementById('fxToast'));
  assert.strictEqual(await page.evaluate(() => navigator.clipboard.readText()), 'https://estudo.exemplo.org/');
});

// ---- Contact form ----

// Answers the form's POST as told; records every request. `hold` keeps the answer back
// until the returned release() is called.
async function answer(page, reply) {
  const seen = [];
  let release;
  const gate = new Promise((r) => { release = r; });
  await page.route(/contato\.php$/, async (route) => {
    const req = route.request();
    seen.push({ url: req.url(), method: req.method(), accept: req.headers().accept, body: req.postData() || '' });
    if (reply.hold) await gate;
    if (reply.abort) return route.abort('connectionreset');
    await route.fulfill({ status: reply.status || 200, contentType: reply.type || 'application/json; charset=utf-8',
      body: typeof reply.body === 'string' ? reply.body : JSON.stringify(reply.body) });
  });
  return { seen, release: () => release() };
}
const stLine = (page) => page.evaluate(() => { const s = document.getElementById('apSt'); return { cls: s.className, text: s.textContent, html: s.innerHTML }; });
const field = (body, name) => { const m = new RegExp(`name="${name}"\\r\\n\\r\\n([^]*?)\\r\\n--`).exec(body); return m ? m[1] : null; };

test('the form checks the message and the address before sending', async () => {
  const page = await open();
  const { seen } = await answer(page, { body: { ok: true, msg: 'ok' } });
  await page.fill('#apMsg', '   curto   ');
  await page.click('#apEnviar');
  assert.deepStrictEqual(await stLine(page), { cls: 'ap-st err', text: 'Escreva a mensagem (pelo menos algumas palavras).', html: 'Escreva a mensagem (pelo menos algumas palavras).' });
  assert.strictEqual(await page.getAttribute('#apMsg', 'aria-invalid'), 'true');
  assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'apMsg');
  // The error is the field's description, read with it.
  const described = () => page.evaluate(() => {
    const ids = (document.getElementById('apMsg').getAttribute('aria-describedby') || '').split(' ').filter(Boolean);
    return ids.map((i) => document.getElementById(i).textContent).join(' ');
  });
  assert.strictEqual(await described(), 'Escreva a mensagem (pelo menos algumas palavras).');
  await page.type('#apMsg', ' mais palavras');
  assert.strictEqual(await page.getAttribute('#apMsg', 'aria-invalid'), null, 'typing removes the mark');
  assert.strictEqual(await described(), '', 'and the description');
  for (const bad of ['ze@exemplo', 'ze exemplo@x.org', '@exemplo.org', 'ze@@exemplo.org', 'ze@exemplo.o']) {
    await page.fill('#apEmail', bad);
    await page.click('#apEnviar');
    assert.strictEqual((await stLine(page)).text, 'Confira o e-mail: ele parece incompleto.', bad);
    assert.strictEqual(await page.getAttribute('#apEmail', 'aria-invalid'), 'true', bad);
    assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'apEmail');
  }
  assert.strictEqual(seen.length, 0, 'nothing sent');
  const limits = await page.evaluate(() => ['apNome', 'apEmail', 'apMsg'].map((id) => document.getElementById(id).maxLength));
  assert.deepStrictEqual(limits, [120, 160, 4000]);
  const trap = await page.evaluate(() => {
    const i = document.querySelector('input[name="site"]'), box = i.closest('.ap-trap'), r = box.getBoundingClientRect(), cs = getComputedStyle(box);
    return [i.tabIndex, i.autocomplete, box.getAttribute('aria-hidden'), r.width <= 1 && r.height <= 1, cs.opacity, cs.pointerEvents];
  });
  assert.deepStrictEqual(trap, [-1, 'off', 'true', true, '0', 'none']);
});

test('the form shows the message of each answer', async (t) => {
  const MAIL_FALLBACK = 'Não foi possível enviar daqui agora. Enviar pelo seu e-mail, com a mensagem já preenchida.';
  const cases = [
    { what: 'sent, with an address', email: 'ze@exemplo.org', reply: { body: { ok: true, msg: 'ok' } }, cls: 'ap-st ok',
      text: 'Mensagem enviada. Obrigado! Respondemos no e-mail informado.' },
    { what: 'sent, without an address', reply: { body: { ok: true, msg: 'ok' } }, cls: 'ap-st ok',
      text: 'Mensagem enviada. Obrigado! Como você não deixou e-mail, não teremos como responder.' },
    { what: 'rate limit', reply: { status: 429, body: { ok: false, msg: 'Muitas mensagens seguidas. Tente de novo em alguns minutos.' } },
      cls: 'ap-st err', text: 'Muitas mensagens seguidas. Tente de novo em alguns minutos.' },
    { what: 'refusal with markup in it', reply: { status: 422, body: { ok: false, msg: '<b>x</b> & y' } }, cls: 'ap-st err', text: '<b>x</b> & y' },
    { what: 'an answer that is not JSON', reply: { status: 502, type: 'text/html', body: '<h1>Bad gateway</h1>' }, cls: 'ap-st err', text: MAIL_FALLBACK },
    { what: 'JSON labelled as text', reply: { type: 'text/plain', body: { ok: true, msg: 'ok' } }, cls: 'ap-st err', text: MAIL_FALLBACK },
    { what: 'broken JSON', reply: { body: '{"ok":' }, cls: 'ap-st err', text: MAIL_FALLBACK },
    { what: 'a refusal without a message', reply: { status: 500, body: { ok: false } }, cls: 'ap-st err', text: MAIL_FALLBACK },
    { what: 'lost connection', reply: { abort: true }, cls: 'ap-st err', text: MAIL_FALLBACK },
  ];
  for (const c of cases) {
    await t.test(c.what, async () => {
      const page = await open({ path: 'colaboradores.html?tipo=correcao&pg=genealogia' });
      const ans = await answer(page, { ...c.reply, hold: true });
      await page.fill('#apNome', 'Zé');
      if (c.email) await page.fill('#apEmail', c.email);
      await page.fill('#apMsg', MSG);
      const t0 = Number(await page.inputValue('#apT'));
      await page.click('#apEnviar');
      await page.waitForFunction(() => document.getElementById('apSt').textContent === 'Enviando…');
      assert.strictEqual(await page.isDisabled('#apEnviar'), true, 'busy while sending');
      assert.strictEqual(await page.evaluate(() => getComputedStyle(document.getElementById('apEnviar')).cursor), 'progress');
      ans.release();
      await page.waitForFunction(() => document.getElementById('apSt').textContent !== 'Enviando…');
      const s = await stLine(page);
      assert.deepStrictEqual([s.cls, s.text], [c.cls, c.text]);
      assert.strictEqual(await page.isDisabled('#apEnviar'), false);
      const [req] = ans.seen;
      assert.deepStrictEqual([req.method, req.accept, new URL(req.url).pathname], ['POST', 'application/json', '/contato.php']);
      assert.deepStrictEqual(['tipo', 'nome', 'email', 'pagina', 'mensagem', 'site'].map((n) => field(req.body, n)),
        ['correcao', 'Zé', c.email || '', 'genealogia', MSG, '']);
      assert.ok(Number(field(req.body, 't')) > 0);
      const ok = c.cls === 'ap-st ok';
      assert.strictEqual(await page.inputValue('#apMsg'), ok ? '' : MSG, 'only a success empties the message');
      assert.strictEqual(await page.inputValue('#apNome'), 'Zé');
      assert.strictEqual(await page.isChecked('input[value="correcao"]'), true);
      if (ok) assert.ok(Number(await page.inputValue('#apT')) >= t0, 'the ready time restarts');
      if (c.text === MAIL_FALLBACK) {
        const href = await page.getAttribute('#apSt a', 'href');
        const u = new URL(href);
        assert.strictEqual(u.protocol + u.pathname, 'mailto:' + CONF.CONTATO_EMAIL);
        assert.strictEqual(u.searchParams.get('subject'), '[Alvorim] Correção — Genealogia de Adão a Jesus');
        assert.strictEqual(u.searchParams.get('body'), `${MSG}\n\n— Zé\nParte do site: Genealogia de Adão a Jesus`);
        assert.ok(!href.includes(' '), 'subject and body are URI-encoded');
      }
      assert.deepStrictEqual(page.errors, []);
    });
  }
});

test('the form against the real endpoint, its mail captured', async () => {
  const ep = await endpoint.start({ workers: 2 });
  try {
    const page = await open({ path: 'colaboradores.html?tipo=sugestao&pg=imperios' });
    // The page posts to its own contato.php; here that request reaches the endpoint's server.
    // The browser adds its fetch metadata after the route has seen the request: the forwarded
    // request carries what it sends to its own site.
    await page.route(/contato\.php$/, async (route) => route.fulfill({ response: await route.fetch({ url: ep.url,
      headers: { ...route.request().headers(), 'sec-fetch-site': 'same-origin' } }) }));
    await page.fill('#apNome', 'Ana\nMaria');
    await page.fill('#apEmail', 'ana@exemplo.org');
    await page.fill('#apMsg', MSG);
    await page.evaluate(() => { document.getElementById('apT').value = String(performance.now() - 10000); }); // ready 10 s ago
    await page.click('#apEnviar');
    await page.waitForFunction(() => /Mensagem enviada/.test(document.getElementById('apSt').textContent), null, { timeout: 15000 });
    const [m] = ep.mails();
    assert.strictEqual(endpoint.decodeWords(endpoint.header(m, 'Subject')[0]), '[Alvorim] Sugestão — A sequência dos impérios');
    assert.strictEqual(endpoint.decodeWords(endpoint.header(m, 'Reply-To')[0]), 'Ana Maria <ana@exemplo.org>');
    assert.ok(m.body.includes('\nParte do site: A sequência dos impérios\nNome: Ana Maria\n') && m.body.includes('\n\n' + MSG + '\n'), m.body);

    // Sent at once after the success: the endpoint says so, the message stays, nothing is mailed.
    await page.fill('#apMsg', MSG + ' De novo.');
    await page.click('#apEnviar');
    await page.waitForFunction(() => /^Espere/.test(document.getElementById('apSt').textContent), null, { timeout: 15000 });
    assert.strictEqual(await page.inputValue('#apMsg'), MSG + ' De novo.');
    assert.strictEqual(ep.mails().length, 1);

    // The mail service refuses: the endpoint's own message, naming the contact address.
    ep.set('all');
    await page.fill('#apMsg', MSG);
    await page.evaluate(() => { document.getElementById('apT').value = String(performance.now() - 10000); });
    await page.click('#apEnviar');
    await page.waitForFunction(() => /^O servidor/.test(document.getElementById('apSt').textContent), null, { timeout: 15000 });
    assert.deepStrictEqual(await stLine(page), { cls: 'ap-st err',
      text: `O servidor não conseguiu enviar agora. Tente mais tarde ou escreva para ${CONF.CONTATO_EMAIL}.`,
      html: `O servidor não conseguiu enviar agora. Tente mais tarde ou escreva para ${CONF.CONTATO_EMAIL}.` });
    assert.deepStrictEqual(page.errors, []);
  } finally { await ep.stop(); }
});

test('links into the form select the subject and the page, and focus the message', async () => {
  const page = await open({ path: 'colaboradores.html?tipo=correcao&pg=diagrama#fale', clock: true });
  const state = () => page.evaluate(() => [document.querySelector('input[name="tipo"]:checked').value,
    document.getElementById('apPag').value, document.activeElement.id]);
  assert.deepStrictEqual(await state(), ['correcao', 'diagrama', '']);
  await page.clock.runFor(300);
  assert.deepStrictEqual(await state(), ['correcao', 'diagrama', 'apMsg']);
  for (const [sel, tipo] of [['.ap-tile a[data-tipo="sugestao"]', 'sugestao'], ['.ap-jump a[data-tipo]', 'contato'],
    ['#apoiadores a[data-tipo]', 'apoiador'], ['.ap-foot a[data-tipo]', 'contato'], ['#equipe .ap-more a', 'colaborar']]) {
    await page.click(sel);
    assert.strictEqual((await state())[0], tipo, sel);
  }
  // Unknown values change nothing; without a subject the message is not focused.
  const other = await open({ path: 'colaboradores.html?tipo=x%22%5D&pg=nada#fale', clock: true });
  await other.clock.runFor(1000);
  assert.deepStrictEqual(await other.evaluate(() => [document.querySelector('input[name="tipo"]:checked').value,
    document.getElementById('apPag').value, document.activeElement.id]), ['contato', 'geral', 'apMsg']);
  const none = await open({ path: 'colaboradores.html#fale', clock: true });
  await none.clock.runFor(1000);
  assert.strictEqual(await none.evaluate(() => document.activeElement.tagName), 'BODY');
  assert.deepStrictEqual([...page.errors, ...other.errors, ...none.errors], []);
});

test('inside the desktop application the form posts to the public site', async () => {
  const page = await open({ init: () => { window.__HOST__ = { openExternal: () => Promise.resolve() }; } });
  assert.strictEqual(await page.getAttribute('#apForm', 'action'), CONF.PUBLIC_ORIGIN + '/contato.php');
  const ans = await answer(page, { body: { ok: true, msg: 'ok' } });
  await page.fill('#apMsg', MSG);
  await page.click('#apEnviar');
  await page.waitForFunction(() => /Mensagem enviada/.test(document.getElementById('apSt').textContent));
  assert.strictEqual(ans.seen[0].url, CONF.PUBLIC_ORIGIN + '/contato.php');
});

test('apoie.html forwards to colaboradores.html with the query and the fragment', async () => {
  const page = await open({ path: 'apoie.html?tipo=correcao#fale' });
  await page.waitForURL(/colaboradores\.html\?tipo=correcao#fale$/);
  await page.waitForSelector('#apForm');
  assert.strictEqual(await page.isChecked('input[value="correcao"]'), true);
  // Without scripts: the refresh, and the sentence with its link.
  const ctx = await site.context({ javaScriptEnabled: false });
  const raw = await site.page({}, ctx);
  const res = await raw.request.get(site.url + 'apoie.html');
  const html = await res.text();
  assert.match(html, /<meta name="robots" content="noindex">/);
  assert.match(html, /<link rel="canonical" href="colaboradores\.html">/);
  assert.match(html, /<title>Colaboradores · Alvorim<\/title>/);
  assert.match(html, /Esta página mudou para <a href="colaboradores\.html">Colaboradores<\/a>/);
  await raw.goto(site.url + 'apoie.html');
  await raw.waitForURL(/colaboradores\.html$/);
});

test('layout: two columns for the donation, one column and a row of five chips on phones', async () => {
  const page = await open();
  const box = (sel) => page.evaluate((s) => { const r = document.querySelector(s).getBoundingClientRect(); return { x: r.x, y: r.y, w: r.width, h: r.height }; }, sel);
  let text = await box('.ap-doar-txt'), pix = await box('#apPix'), qr = await box('#apQr');
  assert.ok(pix.x > text.x + text.w, 'the Pix box beside the text');
  assert.ok(qr.w <= 240 && Math.abs(qr.w - qr.h) < 1, 'QR area at most 240 px square');
  await page.setViewportSize({ width: 700, height: 900 });
  text = await box('.ap-doar-txt'); pix = await box('#apPix');
  assert.ok(pix.y > text.y + text.h - 1 && pix.w <= 440, 'one column, box at most 440 px');
  const chips = await page.evaluate(() => [...document.querySelectorAll('.ap-chip')].map((c) => { const r = c.getBoundingClientRect(); return [Math.round(r.y), Math.round(r.width)]; }));
  assert.strictEqual(new Set(chips.map((c) => c[0])).size, 1, 'five chips in one row');
  assert.strictEqual(new Set(chips.map((c) => c[1])).size, 1, 'in equal columns');
});

for (const theme of ['dark', 'light']) {
  test(`accessibility audit with the Pix box and a form message, ${theme} theme`, async () => {
    for (const width of [1280, 380]) {
      const page = await open({ init: `localStorage.setItem('fx.theme', ${JSON.stringify(JSON.stringify(theme))})`, ctx: { viewport: { width, height: 800 } } });
      await answer(page, { abort: true });
      await page.click('.ap-chip[data-v="25"]');
      await page.fill('#apMsg', MSG);
      await page.click('#apEnviar');
      await page.waitForSelector('#apSt a');
      await page.mouse.move(0, 0); // audit the button at rest, not under the pointer
      const v = await site.axe(page);
      assert.deepStrictEqual(v.map((x) => `${x.id}: ${x.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')}`), [], `${theme} ${width}`);
      await page.fill('#apMsg', 'x');
      await page.click('#apEnviar');
      await page.mouse.move(0, 0);
      const v2 = await site.axe(page);
      assert.deepStrictEqual(v2.map((x) => x.id), [], `${theme} ${width}, invalid message`);
    }
  });
}

'use strict';
// The studies page in Chromium: the list drawn from the collection, search and filters, the
// star, removal and notes edited in place, the backup file, a hostile backup rendered inert,
// the application section inside the host, the installation card and the desktop download.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const { useSite } = require('./lib/site');

const site = useSite();
const DAY = 86400000;

// A small collection: three services out of order, an unknown one and an empty one.
const ITEMS = [
  { k: 'genealogia:eva', g: 'Genealogia', t: 'Eva', s: '', href: 'genealogia.html#p/eva', fav: true, at: 5 * DAY },
  { k: 'diagrama:2300/ev-1844', g: 'A História da Redenção', t: 'Purificação do santuário', s: '1844 d.C.',
    href: 'diagrama.html#/2300/ev-1844', fav: true, nota: 'Ler Dn 8:14 com Hb 9.', at: 2 * DAY },
  { k: 'genealogia:adao', g: 'Genealogia', t: 'Adão', s: 'c. 4114 a.C.', href: 'genealogia.html#p/adao', nota: 'Primeiro homem', at: 9 * DAY },
  { k: 'santuario:arca', g: 'Santuário', t: 'Arca da aliança', s: '', href: 'santuario.html#arca', fav: true, at: 1 * DAY },
  { k: 'x:1', g: 'Estudo livre', t: 'Outro', s: '', href: 'index.html', fav: true, at: 3 * DAY },
  { k: 'y:1', g: '', t: 'Sem serviço', s: '', href: 'index.html', fav: true, at: 4 * DAY },
];
const doc = (items) => JSON.stringify({ v: 1, itens: Object.fromEntries(items.map((i) => [i.k, { criado: 1, ...i }])) });

// The studies page with `items` stored in a fresh profile (only before the first load).
async function studies(items = ITEMS, { ctx, init, clock } = {}) {
  const c = ctx || (await site.context());
  const page = await site.page({}, c);
  // Fake time stands still between steps, from a minute after the load.
  if (clock) await page.clock.install({ time: new Date('2026-12-21T12:00:00Z') });
  await page.addInitScript((d) => {
    if (sessionStorage.getItem('semeado')) return;
    sessionStorage.setItem('semeado', '1');
    if (d) localStorage.setItem('alv.estudos', d);
  }, items ? doc(items) : null);
  if (init) await page.addInitScript(init);
  await page.goto(site.url + 'estudos.html');
  if (clock) await page.clock.pauseAt(new Date('2026-12-21T12:01:00Z'));
  return page;
}
const view = (page) => page.evaluate(() => ({
  groups: [...document.querySelectorAll('#esLista .es-gr')].map((g) => [g.querySelector('h3').textContent,
    [...g.querySelectorAll('.es-it')].map((a) => a.getAttribute('data-k'))]),
  counts: ['nTodos', 'nFav', 'nNota'].map((id) => document.getElementById(id).textContent),
  vazio: !document.getElementById('esVazio').hidden,
  nada: !document.getElementById('esNada').hidden,
}));
const toast = (page) => page.evaluate(() => { const t = document.getElementById('fxToast'); return t ? t.textContent : null; });
// Runs `act` and waits for the note dialog's close event, a task after the closing, where the page
// stores the note, shows its notice and gives the focus back (a listener added now runs after the page's).
async function closeNote(page, act) {
  await page.evaluate(() => { window.__noteClosed = new Promise((done) => document.querySelector('.es-dlg').addEventListener('close', done, { once: true })); });
  await act();
  await page.evaluate(() => window.__noteClosed.then(() => true));
}
const stored = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('alv.estudos') || '{"itens":{}}').itens);

test('the list: groups in service order, newest first, counts, cards and the empty state', async () => {
  const page = await studies();
  assert.deepStrictEqual(await view(page), {
    groups: [['A História da Redenção 1', ['diagrama:2300/ev-1844']], ['Genealogia 2', ['genealogia:adao', 'genealogia:eva']],
      ['Santuário 1', ['santuario:arca']], ['Estudo livre 1', ['x:1']], ['Outros 1', ['y:1']]],
    counts: ['6', '5', '2'], vazio: false, nada: false,
  });
  const c = await page.evaluate(() => {
    const a = document.querySelector('.es-it[data-k="diagrama:2300/ev-1844"]');
    const q = (s) => a.querySelector(s);
    return {
      link: [q('.es-lk').getAttribute('href'), q('.es-lk b').textContent, q('.es-lk span').textContent],
      star: [q('.es-st').getAttribute('aria-pressed'), q('.es-st').title],
      open: [q('.es-op').getAttribute('aria-label'), q('.es-op').title],
      rm: [q('.es-rm').getAttribute('aria-label'), q('.es-rm').title],
      tx: [q('.es-tx').value, q('.es-tx').getAttribute('aria-label'), q('.es-tx').rows, q('.es-tx').maxLength, q('.es-tx').placeholder],
      at: q('.es-at').textContent,
      border: getComputedStyle(a).borderLeftColor,
      dot: getComputedStyle(a.closest('.es-gr').querySelector('.dot')).backgroundColor,
      acc: getComputedStyle(document.documentElement).getPropertyValue('--acc').trim(),
      empty: document.querySelector('.es-it[data-k="genealogia:eva"] .es-tx').rows,
      starOff: document.querySelector('.es-it[data-k="genealogia:adao"] .es-st').title,
    };
  });
  assert.deepStrictEqual(c, {
    link: ['diagrama.html#/2300/ev-1844', 'Purificação do santuário', '1844 d.C.'],
    star: ['true', 'Tirar dos favoritos'],
    open: ['Abrir Purificação do santuário', 'Abrir'],
    rm: ['Remover Purificação do santuário', 'Remover de Meus estudos'],
    tx: ['Ler Dn 8:14 com Hb 9.', 'Nota sobre Purificação do santuário', 2, 20000, 'Escreva uma nota…'],
    at: 'Atualizado em 03 de jan. de 1970',
    border: 'rgb(255, 109, 90)', dot: 'rgb(255, 109, 90)', acc: '#ff6d5a',
    empty: 2, starOff: 'Guardar nos favoritos',
  });

  // Note rows follow its lines, between 2 and 8.
  const rows = await (await studies([1, 2, 3, 12].map((n, i) => ({ k: 'r:' + n, g: 'Genealogia', t: 'R' + n,
    href: 'index.html', nota: Array(n).fill('linha').join('\n'), at: i }))))
    .evaluate(() => Object.fromEntries([...document.querySelectorAll('.es-it')].map((a) => [a.dataset.k, a.querySelector('.es-tx').rows])));
  assert.deepStrictEqual(rows, { 'r:1': 2, 'r:2': 3, 'r:3': 4, 'r:12': 8 });

  const empty = await studies(null);
  assert.deepStrictEqual(await view(empty), { groups: [], counts: ['', '', ''], vazio: true, nada: false });
  assert.deepStrictEqual(await empty.$$eval('#esVazio a', (as) => as.map((a) => a.getAttribute('href'))),
    ['diagrama.html#/panorama', 'genealogia.html', 'profecias.html', 'imperios.html', 'santuario.html']);
  await empty.click('#esExp');
  assert.strictEqual(await toast(empty), 'Ainda não há nada para exportar');
  assert.deepStrictEqual(page.errors, []);
});

test('filters and search: accents and case ignored, notes searched, the no-match line', async () => {
  const page = await studies();
  const keys = async () => (await view(page)).groups.flatMap((g) => g[1]);
  const cases = [
    ['nota', '', ['diagrama:2300/ev-1844', 'genealogia:adao']],
    ['fav', '', ['diagrama:2300/ev-1844', 'genealogia:eva', 'santuario:arca', 'x:1', 'y:1']],
    ['todos', 'ADAO', ['genealogia:adao']],
    ['todos', 'purificacao', ['diagrama:2300/ev-1844']],
    ['todos', 'hb 9', ['diagrama:2300/ev-1844']],          // the note
    ['todos', 'santuário', ['diagrama:2300/ev-1844', 'santuario:arca']], // title and service
    ['fav', 'primeiro', []],
  ];
  for (const [f, q, want] of cases) {
    await page.click(`.es-filtro [data-f="${f}"]`);
    await page.fill('#esQ', q);
    assert.deepStrictEqual(await keys(), want, `${f} "${q}"`);
    const v = await view(page);
    assert.deepStrictEqual([v.vazio, v.nada], [false, want.length === 0], `${f} "${q}"`);
    // A polite status says how many are left, or that none is.
    const said = await page.evaluate(() => { const e = document.getElementById('esSt'); return [e.getAttribute('role'), e.textContent]; });
    assert.deepStrictEqual(said, ['status', !want.length ? 'Nenhum item com esse filtro.' : want.length === 1 ? '1 item' : want.length + ' itens'], `${f} "${q}"`);
    assert.deepStrictEqual(await page.$$eval('.es-filtro button', (bs) => bs.filter((b) => b.getAttribute('aria-pressed') === 'true').map((b) => b.dataset.f)), [f]);
  }
  // Forced colours keep the pressed filter apart from the others.
  await page.emulateMedia({ forcedColors: 'active' });
  const look = (sel) => page.$eval(sel, (e) => { const c = getComputedStyle(e); return c.backgroundColor + ' ' + c.color; });
  assert.notStrictEqual(await look('.es-filtro [aria-pressed="true"]'), await look('.es-filtro [aria-pressed="false"]'), 'forced colours');
  await page.emulateMedia({ forcedColors: 'none' });
  // Items but none with a note: the no-match line, not the empty state.
  const favs = await studies(ITEMS.filter((i) => !i.nota));
  await favs.click('[data-f="nota"]');
  assert.deepStrictEqual(await view(favs), { groups: [], counts: ['4', '4', ''], vazio: false, nada: true });
});

test('star and remove: notices, an item with a note stays, removal of a note asks first', async () => {
  const page = await studies();
  const has = async (k) => Object.prototype.hasOwnProperty.call(await stored(page), k);
  await page.click('.es-it[data-k="diagrama:2300/ev-1844"] .es-st');
  assert.strictEqual(await toast(page), 'Tirado dos favoritos; a nota continua');
  assert.strictEqual(await page.getAttribute('.es-it[data-k="diagrama:2300/ev-1844"] .es-st', 'aria-pressed'), 'false');
  await page.click('[data-f="nota"]');
  assert.ok((await view(page)).groups.flatMap((g) => g[1]).includes('diagrama:2300/ev-1844'));
  await page.click('[data-f="todos"]');

  await page.click('.es-it[data-k="santuario:arca"] .es-st');
  assert.strictEqual(await toast(page), 'Tirado dos favoritos');
  assert.strictEqual(await page.$('.es-it[data-k="santuario:arca"]'), null, 'an item without note leaves the list');
  await page.click('.es-it[data-k="genealogia:adao"] .es-st');
  assert.strictEqual(await toast(page), 'Guardado nos favoritos');
  assert.strictEqual((await stored(page))['genealogia:adao'].fav, true);

  const asked = [];
  let answer = false;
  page.on('dialog', (d) => { asked.push(d.message()); (answer ? d.accept() : d.dismiss()); });
  await page.click('.es-it[data-k="genealogia:adao"] .es-rm');
  assert.deepStrictEqual(asked, ['Remover “Adão” e a nota escrita? Isso não pode ser desfeito.']);
  assert.ok(await has('genealogia:adao'), 'declined: nothing removed');
  answer = true;
  await page.click('.es-it[data-k="genealogia:adao"] .es-rm');
  assert.ok(!(await has('genealogia:adao')));
  assert.strictEqual(await toast(page), 'Removido de Meus estudos');
  await page.click('.es-it[data-k="genealogia:eva"] .es-rm');
  assert.strictEqual(asked.length, 2, 'an item without note is removed without asking');
  assert.ok(!(await has('genealogia:eva')));
  assert.strictEqual(await page.getAttribute('.s-est .es-cnt', 'data-n'), '3');
});

test('notes in place: saved 500 ms after the last key, at once on leaving, never redrawn while typed', async () => {
  const ctx = await site.context();
  const page = await studies(ITEMS, { ctx, clock: true });
  const tx = '.es-it[data-k="genealogia:eva"] .es-tx';
  await page.click(tx);
  await page.keyboard.type('Mãe');
  await page.clock.runFor(300);
  await page.keyboard.type(' de todos');
  await page.clock.runFor(499);
  assert.strictEqual((await stored(page))['genealogia:eva'].nota, undefined, 'the timer restarts with each key');
  await page.clock.runFor(2);
  assert.strictEqual((await stored(page))['genealogia:eva'].nota, 'Mãe de todos');

  // Another window of the profile changes the collection: the list waits for the text area.
  const other = await site.page({}, ctx);
  await other.goto(site.url + 'estudos.html');
  await other.evaluate(() => Estudos.save({ k: 'imperios:babilonia', g: 'Impérios', t: 'Babilônia', href: 'imperios.html#babilonia' }, { fav: true }));
  await page.waitForFunction(() => Estudos.all().some((i) => i.k === 'imperios:babilonia'));
  await page.keyboard.type('!');
  assert.strictEqual(await page.$('.es-it[data-k="imperios:babilonia"]'), null, 'not redrawn under the reader');
  assert.strictEqual(await page.evaluate(() => document.activeElement.value), 'Mãe de todos!');
  // Moving to another note keeps the list as it is; leaving the notes redraws it.
  await page.click('.es-it[data-k="genealogia:adao"] .es-tx');
  assert.strictEqual((await stored(page))['genealogia:eva'].nota, 'Mãe de todos!', 'saved at once on leaving');
  assert.strictEqual(await page.$('.es-it[data-k="imperios:babilonia"]'), null);
  await page.click('#esQ');
  assert.ok(await page.$('.es-it[data-k="imperios:babilonia"]'));

  // Emptying the note of an item that is not a favourite removes it when the text area is left.
  await page.fill('.es-it[data-k="genealogia:adao"] .es-tx', '   ');
  await page.click('#esQ');
  assert.strictEqual(await page.$('.es-it[data-k="genealogia:adao"]'), null);
  assert.ok(!('genealogia:adao' in (await stored(page))));

  // A click from a note onto a button of the list is not lost to the redraw.
  await page.click(tx);
  await page.keyboard.type(' e');
  await page.click('.es-it[data-k="genealogia:eva"] .es-st');
  assert.deepStrictEqual([(await stored(page))['genealogia:eva'].nota, (await stored(page))['genealogia:eva'].fav],
    ['Mãe de todos! e', undefined]);
  assert.strictEqual(await toast(page), 'Tirado dos favoritos; a nota continua');
  await page.click('.es-it[data-k="genealogia:eva"] .es-st');
  await page.fill(tx, 'Mãe de todos!');
  await page.click('#esQ');

  // Hiding the page saves what waits for its timer.
  await page.click(tx);
  await page.keyboard.type('?');
  await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
  assert.strictEqual((await stored(page))['genealogia:eva'].nota, 'Mãe de todos!?');
  assert.deepStrictEqual(page.errors, []);
});

test('backup: the file, a merge that keeps the newer item, a bad file that changes nothing', async () => {
  const page = await studies(ITEMS, { clock: true });
  const [dl] = await Promise.all([page.waitForEvent('download'), page.click('#esExp')]);
  assert.strictEqual(dl.suggestedFilename(), 'alvorim-estudos-2026-12-21.json');
  const text = fs.readFileSync(await dl.path(), 'utf8');
  const d = JSON.parse(text);
  assert.deepStrictEqual(Object.keys(d), ['app', 'tipo', 'v', 'em', 'itens']);
  assert.deepStrictEqual([d.app, d.tipo, d.v, d.em, d.itens.length], ['Alvorim', 'estudos', 1, '2026-12-21T12:01:00.000Z', 6]);
  assert.strictEqual(await toast(page), 'Arquivo de estudos baixado');

  const before = await stored(page);
  const pick = async (name, body) => {
    await page.setInputFiles('#esArq', { name, mimeType: 'application/json', buffer: Buffer.from(body) });
    await page.waitForFunction(() => document.getElementById('fxToast') && document.getElementById('fxToast').classList.contains('on'));
    const t = await toast(page);
    await page.evaluate(() => { document.getElementById('fxToast').classList.remove('on'); });
    return t;
  };
  assert.strictEqual(await pick('mesmo.json', text), 'Nada novo no arquivo');
  assert.deepStrictEqual(await stored(page), before);
  for (const bad of ['não é json', '{"app":"Alvorim","itens":null}', '42', '']) {
    assert.strictEqual(await pick('ruim.json', bad), 'Este arquivo não é uma exportação de Meus estudos', bad);
    assert.deepStrictEqual(await stored(page), before, bad);
  }
  assert.strictEqual(await page.$eval('#esArq', (i) => i.value), '', 'the input is cleared, so the same file can come again');

  const newer = { ...ITEMS[0], t: 'Eva, mãe dos viventes', at: 50 * DAY };
  const fresh = { k: 'imperios:persia', g: 'Impérios', t: 'Pérsia', href: 'imperios.html#persia', fav: true, at: 1 };
  assert.strictEqual(await pick('a.json', JSON.stringify({ itens: [newer, fresh] })), '2 itens trazidos do arquivo');
  assert.strictEqual(await pick('a.json', JSON.stringify([{ ...fresh, k: 'imperios:roma', t: 'Roma' }])), '1 item trazido do arquivo');
  const v = await view(page);
  assert.deepStrictEqual(v.groups[1], ['Genealogia 2', ['genealogia:eva', 'genealogia:adao']], 'the newer copy moved up');
  assert.strictEqual(await page.textContent('.es-it[data-k="genealogia:eva"] .es-lk b'), 'Eva, mãe dos viventes');
  assert.deepStrictEqual(v.groups.map((g) => g[0]).slice(0, 4), ['A História da Redenção 1', 'Genealogia 2', 'Impérios 2', 'Santuário 1']);
});

test('a hostile backup file is shown as plain text and leads nowhere', async () => {
  const page = await studies(null);
  await page.evaluate(() => { window.__ran = 0; });
  const evil = [
    { k: 'a:1" onmouseover="__ran++', g: '<img src=x onerror=__ran++>', t: '<script>__ran++</script><b>t</b>', s: '"><svg onload=__ran++>',
      href: 'genealogia.html#p/eva', nota: '</textarea><img src=x onerror=__ran++>', fav: true, at: 2 },
    { k: 'a:2', g: 'Genealogia', t: 'Fora', href: 'https://exemplo.invalid/phish', fav: true, at: 3 },
    { k: 'a:3', g: 'Genealogia', t: 'Script', href: ' JaVaScRiPt:__ran++', fav: true, at: 4 },
    { k: 'a:4', g: 'Genealogia', t: 'Dados', href: 'data:text/html,<script>__ran++</script>', fav: true, at: 5 },
  ];
  await page.setInputFiles('#esArq', { name: 'x.json', mimeType: 'application/json', buffer: Buffer.from(JSON.stringify(evil)) });
  await page.waitForFunction(() => document.querySelectorAll('.es-it').length === 3);
  await page.hover('.es-it');
  const r = await page.evaluate(() => ({
    ran: window.__ran,
    imgs: document.querySelectorAll('#esLista img, #esLista script, #esLista svg:not(.ic), #esFolha img, #esFolha script').length,
    title: document.querySelector('.es-it[data-k^="a:1"] .es-lk b').textContent,
    note: document.querySelector('.es-it[data-k^="a:1"] .es-tx').value,
    group: document.querySelectorAll('.es-gr h3')[1].textContent,
    hrefs: [...document.querySelectorAll('#esLista a')].map((a) => a.getAttribute('href')),
    keys: [...document.querySelectorAll('.es-it')].map((a) => a.getAttribute('data-k')),
  }));
  assert.deepStrictEqual(r, {
    ran: 0, imgs: 0, title: '<script>__ran++</script><b>t</b>', note: '</textarea><img src=x onerror=__ran++>',
    group: '<img src=x onerror=__ran++> 1',
    // The other site's address and the data address are not links; the script address never arrived.
    hrefs: ['genealogia.html#p/eva', 'genealogia.html#p/eva'],
    keys: ['a:4', 'a:2', 'a:1" onmouseover="__ran++'],
  });
  assert.strictEqual(await toast(page), '3 itens trazidos do arquivo');
});

test('inside the application: no application section, the offline line instead', async () => {
  const requests = [];
  const page = await studies(ITEMS, { init: () => { window.__HOST__ = { openExternal: () => Promise.resolve() }; } });
  page.on('request', (r) => requests.push(new URL(r.url()).pathname));
  await page.waitForTimeout(300);
  const r = await page.evaluate(() => ({
    app: getComputedStyle(document.getElementById('app')).display,
    line: getComputedStyle(document.querySelector('.es-noapp')).display,
    text: document.querySelector('.es-noapp').textContent,
  }));
  assert.deepStrictEqual(r, { app: 'none', line: 'block', text: 'Você está usando o aplicativo: tudo já funciona sem internet.' });
  assert.ok(!requests.some((p) => p.includes('/baixar/')));
  const web = await studies(ITEMS);
  assert.strictEqual(await web.evaluate(() => getComputedStyle(document.querySelector('.es-noapp')).display), 'none');
  assert.notStrictEqual(await web.evaluate(() => getComputedStyle(document.getElementById('app')).display), 'none');
});

test('installation card: hint, invitation, iPhone steps, installed', async () => {
  const shown = (page) => page.evaluate(() => ['instTx', 'instIos', 'instBt', 'instOk'].filter((id) => !document.getElementById(id).hidden));
  const page = await studies(null);
  assert.deepStrictEqual(await shown(page), ['instTx']);
  await page.evaluate(() => {
    const ev = new Event('beforeinstallprompt', { cancelable: true });
    ev.prompt = () => { window.__prompted = true; return Promise.resolve(); };
    ev.userChoice = Promise.resolve({ outcome: 'accepted' });
    window.dispatchEvent(ev);
  });
  assert.deepStrictEqual(await shown(page), ['instBt']);
  await page.click('#instBt');
  await page.waitForFunction(() => window.alvInstalar === null && !document.getElementById('instTx').hidden);
  assert.strictEqual(await page.evaluate(() => window.__prompted), true);
  assert.strictEqual(await toast(page), 'Aplicativo instalado');

  const ios = await studies(null, { ctx: await site.context({ userAgent: 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15 Mobile/15E148' }) });
  assert.deepStrictEqual(await shown(ios), ['instIos']);
  const ipad = await studies(null, { init: () => {
    Object.defineProperty(Navigator.prototype, 'platform', { get: () => 'MacIntel' });
    Object.defineProperty(Navigator.prototype, 'maxTouchPoints', { get: () => 5 });
  } });
  assert.deepStrictEqual(await shown(ipad), ['instIos']);
  const inst = await studies(null, { init: () => { Object.defineProperty(Navigator.prototype, 'standalone', { get: () => true }); } });
  assert.deepStrictEqual(await shown(inst), ['instOk']);
});

test('the Linux download follows the release information; anything wrong keeps it hidden', async () => {
  const cases = [
    // As the publishing step writes it beside the package.
    [{ versao: '1.0.2', mb: 38.25 }, 'Versão 1.0.2 · 38,25 MB'],
    [{ versao: '1.1.0', mb: 40 }, 'Versão 1.1.0 · 40 MB'],
    [{ versao: '1.1.0' }, ''],
    ['{"versao": ', null],
    ['[1, 2]', null],
    [null, null],
  ];
  for (const [body, want] of cases) {
    const ctx = await site.context();
    const seen = [];
    await ctx.route('**/baixar/versao.json', (r) => {
      seen.push(r.request().url());
      return body === null ? r.fulfill({ status: 404, body: '' })
        : r.fulfill({ contentType: 'application/json', body: typeof body === 'string' ? body : JSON.stringify(body) });
    });
    const page = await studies(null, { ctx });
    await page.waitForFunction(() => document.readyState === 'complete');
    await page.waitForTimeout(200);
    const got = await page.evaluate(() => document.getElementById('lin').hidden ? null : document.getElementById('linInfo').textContent);
    assert.strictEqual(got, want, JSON.stringify(body));
    assert.strictEqual(await page.getAttribute('#appCards', 'data-n'), want === null ? '2' : '3');
    assert.strictEqual(seen.length, 1);
    assert.strictEqual(await page.getAttribute('#linBt', 'href'), 'baixar/alvorim-Linux.deb');
  }
});

test('the page with items, the application cards and a download under way passes the audit in both themes', async () => {
  for (const theme of ['dark', 'light']) {
    const ctx = await site.context();
    await ctx.route('**/baixar/versao.json', (r) => r.fulfill({ contentType: 'application/json',
      body: JSON.stringify({ versao: '1.0.2', mb: 38 }) }));
    const page = await studies(ITEMS, { ctx, init: `localStorage.setItem('fx.theme', '"${theme}"')` });
    await page.waitForFunction(() => !document.getElementById('lin').hidden);
    await page.evaluate(() => {
      document.getElementById('offProg').hidden = false;
      document.getElementById('offSt').hidden = false;
      document.getElementById('offSt').textContent = 'Baixando imagens… 4 de 16';
    });
    assert.deepStrictEqual((await site.axe(page)).map((v) => v.id + ': ' + v.nodes.map((n) => n.target).join(' ')), [], theme);
    assert.strictEqual(await page.getAttribute('html', 'data-tema'), theme);
    assert.strictEqual(await page.getAttribute('meta[name="theme-color"]', 'content'), theme === 'light' ? '#f4f4f1' : '#141416');
    // The switch turns the theme once, remembers it and offers the other one.
    const other = theme === 'light' ? 'dark' : 'light';
    // The switch's click handler does its work within the click.
    await page.click('.js-theme');
    assert.deepStrictEqual(await page.evaluate(() => [document.documentElement.getAttribute('data-tema'),
      localStorage.getItem('fx.theme'), document.querySelector('.js-theme .ico').getAttribute('data-i'),
      !!document.querySelector('.js-theme .ico svg')]), [other, JSON.stringify(other), other === 'light' ? 'moon' : 'sun', true]);
  }
});

test('the note dialog keeps what is typed when the page is hidden or left; "Cancelar" then puts the old note back', async () => {
  const page = await studies(ITEMS);
  const meta = { k: 'genealogia:adao', g: 'Genealogia', t: 'Adão', s: 'c. 4114 a.C.', href: 'genealogia.html#p/adao' };
  const note = async () => ((await stored(page))['genealogia:adao'] || {}).nota;
  const cases = [
    ['pagehide', () => window.dispatchEvent(new Event('pagehide'))],
    ['beforeunload', () => window.dispatchEvent(new Event('beforeunload'))],
    ['hidden', () => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
      delete document.visibilityState;
    }],
  ];
  for (const [name, leave] of cases) {
    await page.evaluate((m) => Estudos.openNote(m), meta);
    await page.fill('#esDlgTx', 'Rascunho ' + name);
    await page.evaluate(leave);
    assert.strictEqual(await note(), 'Rascunho ' + name, name);
    // The dialog puts the old note back when its close event runs.
    await closeNote(page, () => page.click('.es-dlg .es-cancel'));
    assert.strictEqual(await note(), 'Primeiro homem', name + ': cancelled, the earlier note is back');
  }
  // Kept, then saved: the notice is the saved one; a new note on an item without one is kept too.
  await page.evaluate((m) => Estudos.openNote(m), meta);
  await page.fill('#esDlgTx', 'Pai de todos');
  await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
  // The notice comes with the dialog's close event.
  await closeNote(page, () => page.click('.es-dlg .es-ok'));
  assert.strictEqual(await note(), 'Pai de todos');
  assert.strictEqual(await toast(page), 'Nota salva em Meus estudos');
  const novo = { k: 'imperios:roma', g: 'Impérios', t: 'Roma', s: '', href: 'imperios.html#roma' };
  await page.evaluate((m) => Estudos.openNote(m), novo);
  await page.fill('#esDlgTx', 'Ferro');
  await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
  assert.strictEqual((await stored(page))['imperios:roma'].nota, 'Ferro');
  // The dialog's close event is a task of its own: it runs after the key.
  await closeNote(page, () => page.keyboard.press('Escape'));
  assert.ok(!('imperios:roma' in (await stored(page))), 'cancelled: the item that only the draft made is gone again');
  assert.deepStrictEqual(page.errors, []);
});

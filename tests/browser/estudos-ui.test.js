'use strict';
// The favourite and note buttons, two windows of one profile and a hostile backup file (the note
// dialog and the backup file run in both engines: tests/engines/estudos.test.js).
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');
const { META, framePage, serve } = require('./frame-fixture');

// A plain page of the site's frame at the genealogy page's address (its meta names that page).
async function plainPage(ctx) {
  const c = ctx || await site.context();
  await serve(c, site.url + 'genealogia.html', framePage({ pg: 'genealogia', title: 'Alvorim · Genealogia de Adão a Jesus' }));
  return site.page({}, c);
}

const site = useSite();
const EVA = { k: 'genealogia:eva', g: 'Genealogia', t: 'Eva', s: '', href: 'genealogia.html#p/eva' };

// A page with two panels' toolbars, and a panel handler that must not see the bar's clicks.
async function panelPage(ctx) {
  const page = await plainPage(ctx);
  await page.goto(site.url + 'genealogia.html');
  await page.evaluate(([a, b]) => {
    window.__panel = 0;
    const main = document.querySelector('main');
    main.insertAdjacentHTML('beforeend', '<section id="p1">' + fxBar(a) + '</section><section id="p2">' + fxBar(b) + '</section>');
    main.addEventListener('click', () => window.__panel++);
  }, [META, EVA]);
  return page;
}
const state = (page) => page.evaluate(() => ({
  pressed: [...document.querySelectorAll('.es-fav')].map((b) => b.getAttribute('aria-pressed')),
  tem: [...document.querySelectorAll('.es-nota')].map((b) => b.classList.contains('tem')),
  badge: document.querySelector('.es-cnt').hidden ? null : document.querySelector('.es-cnt').getAttribute('data-n'),
}));

test('the bar markup carries its meta and shows the stored state', async () => {
  const page = await plainPage();
  await page.addInitScript((m) => localStorage.setItem('alv.estudos',
    JSON.stringify({ v: 1, itens: { [m.k]: { ...m, fav: true, nota: 'x', at: 1, criado: 1 } } })), META);
  await page.goto(site.url + 'genealogia.html');
  const r = await page.evaluate((m) => {
    const box = document.createElement('div');
    box.innerHTML = Estudos.bar(m);
    const bar = box.firstElementChild, fav = bar.querySelector('.es-fav'), nota = bar.querySelector('.es-nota');
    // Both buttons are described by the item's title.
    const desc = (b) => document.getElementById(b.getAttribute('aria-describedby')).textContent;
    document.body.appendChild(box);
    return { cls: bar.className, meta: JSON.parse(bar.getAttribute('data-es')),
      fav: [fav.getAttribute('aria-label'), fav.getAttribute('aria-pressed'), fav.title, fav.textContent, !!fav.querySelector('svg'), desc(fav)],
      nota: [nota.className, nota.getAttribute('aria-label'), nota.title, nota.textContent, !!nota.querySelector('svg'), desc(nota)] };
  }, META);
  assert.deepStrictEqual(r, { cls: 'es-bar', meta: META,
    fav: ['Favorito', 'true', 'Tirar dos favoritos', 'Favorito', true, META.t],
    nota: ['es-nota tem', 'Nota', 'Escrever uma nota sobre este item', 'Nota', true, META.t] });
});

test('favourite clicks: toggle, notices, badge, and the panel never sees the click', async () => {
  const page = await panelPage();
  const titles = () => page.$$eval('.es-fav', (b) => b.map((x) => x.title));
  assert.deepStrictEqual(await titles(), ['Guardar nos favoritos', 'Guardar nos favoritos']);
  await page.click('#p1 .es-fav');
  assert.deepStrictEqual(await state(page), { pressed: ['true', 'false'], tem: [false, false], badge: '1' });
  assert.strictEqual(await page.textContent('#fxToast'), 'Guardado nos favoritos');
  // The title follows the state: a kept item offers to be taken out.
  assert.deepStrictEqual(await titles(), ['Tirar dos favoritos', 'Guardar nos favoritos']);
  await page.click('#p2 .es-fav');
  assert.strictEqual((await state(page)).badge, '2');
  await page.click('#p1 .es-fav');
  assert.deepStrictEqual(await state(page), { pressed: ['false', 'true'], tem: [false, false], badge: '1' });
  assert.strictEqual(await page.textContent('#fxToast'), 'Tirado dos favoritos');
  assert.strictEqual(await page.evaluate(() => window.__panel), 0);
  // The button acts on the item of its own bar, whatever the page shows now.
  await page.evaluate(() => { document.title = 'Alvorim · Outra coisa'; });
  await page.click('#p2 .es-fav');
  assert.deepStrictEqual(await page.evaluate(() => Estudos.all().length), 0);
});

test('two windows of one profile see each other\'s changes without reloading', async () => {
  const ctx = await site.context();
  const a = await panelPage(ctx);
  const b = await panelPage(ctx);
  await a.click('#p1 .es-fav');
  await b.waitForFunction(() => document.querySelector('#p1 .es-fav').getAttribute('aria-pressed') === 'true');
  assert.deepStrictEqual(await state(b), { pressed: ['true', 'false'], tem: [false, false], badge: '1' });
  await b.click('#p2 .es-nota');
  await b.keyboard.type('nota da segunda janela');
  await b.click('.es-dlg .run');
  await a.waitForFunction(() => document.querySelector('#p2 .es-nota').classList.contains('tem'));
  assert.deepStrictEqual(await state(a), { pressed: ['true', 'false'], tem: [false, true], badge: '2' });
  // Listeners of the other window run too; clearing storage elsewhere empties the collection.
  await a.evaluate(() => { window.__heard = 0; Estudos.listen(() => window.__heard++); });
  await b.evaluate(() => localStorage.clear());
  await a.waitForFunction(() => window.__heard > 0 && document.querySelector('.es-cnt').hidden);
  assert.strictEqual(await a.evaluate(() => Estudos.all().length), 0);
});

test('a hostile backup file renders inert in bars, dialog, badge and notices', async () => {
  const X = '"><img src=x onerror="window.__pwned=1"><script>window.__pwned=2</script>\'';
  const page = await plainPage();
  await page.goto(site.url + 'genealogia.html');
  const r = await page.evaluate((x) => {
    const n = Estudos.importText(JSON.stringify({ app: x, tipo: x, v: x, em: x, itens: [
      { k: x, g: x, t: x, s: x, href: 'genealogia.html#' + x, nota: x, fav: true, at: 1, criado: 1 },
      { k: x + '2', g: x, t: x, s: x, href: 'javascript:window.__pwned=3', nota: x, fav: true },
    ] }));
    const main = document.querySelector('main');
    Estudos.all().forEach((it) => main.insertAdjacentHTML('beforeend', fxBar(it)));
    return n;
  }, X);
  assert.strictEqual(r, 1);
  await page.click('.es-nota');
  const s = await page.evaluate((x) => ({
    imgs: document.querySelectorAll('img').length,
    scripts: [...document.querySelectorAll('script')].filter((e) => e.textContent.includes('__pwned')).length,
    title: document.getElementById('esDlgT').textContent === x,
    sub: document.getElementById('esDlgS').textContent === x + ' · ' + x,
    note: document.getElementById('esDlgTx').value === x,
    meta: JSON.parse(document.querySelector('.es-bar').getAttribute('data-es')).k === x,
  }), X);
  await page.keyboard.press('Escape');
  await page.evaluate(() => new Promise((r) => setTimeout(r, 30)));
  await page.click('.es-fav');
  await page.evaluate(() => new Promise((r) => setTimeout(r, 100)));
  assert.deepStrictEqual(s, { imgs: 0, scripts: 0, title: true, sub: true, note: true, meta: true });
  assert.strictEqual(await page.evaluate(() => window.__pwned), undefined);
  assert.deepStrictEqual(page.errors, []);
});

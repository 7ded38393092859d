'use strict';
// Every page carries the frame in the same order and loads cleanly, also when storage is
// unavailable.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');
const { PAGES, throwingStorage, META } = require('./frame-fixture');

const site = useSite();

// Document titles: the last place visited is named after them.
const TITLES = {
  'index.html': 'Alvorim · Início',
  'genealogia.html': 'Alvorim · Genealogia de Adão a Jesus',
  'profecias.html': 'Alvorim · Daniel e Apocalipse',
  'imperios.html': 'Alvorim · A sequência dos impérios',
  'santuario.html': 'Alvorim · O santuário',
  'estudos.html': 'Alvorim · Meus estudos',
  'colaboradores.html': 'Alvorim · Colaboradores',
};

test('every page carries the frame in order and loads without errors', async () => {
  const page = await site.page();
  for (const [f, pg] of Object.entries(PAGES)) {
    await page.goto(site.url + f);
    const frame = await page.evaluate(() => {
      const heads = [...document.head.children].map((e) =>
        e.tagName === 'LINK' && e.rel === 'stylesheet' ? e.getAttribute('href') : e.tagName === 'SCRIPT' ? 'inline' : null)
        .filter(Boolean);
      const body = [...document.body.children].map((e) =>
        e.tagName === 'SCRIPT' ? e.getAttribute('src') : e.tagName === 'HEADER' ? 'header#' + e.id + '.' + e.classList[0] : null)
        .filter(Boolean);
      return { heads, body, pg: document.getElementById('site').getAttribute('data-pg'),
        built: !!document.querySelector('#site .s-nav'), fxBar: typeof fxBar, fxToast: typeof fxToast, Estudos: typeof Estudos };
    });
    assert.deepStrictEqual(frame.heads.slice(0, 2), ['css/app.css', 'css/cabecalho.css'], f);
    assert.strictEqual(frame.heads[frame.heads.length - 1], 'inline', f + ': the theme script comes after the sheets');
    assert.deepStrictEqual(frame.body.slice(0, 3), ['header#site.site', 'js/cabecalho.js', 'js/estudos.js'], f);
    assert.strictEqual(frame.pg, pg, f);
    assert.strictEqual(await page.title(), TITLES[f], f);
    assert.ok(frame.built, f);
    assert.deepStrictEqual([frame.fxBar, frame.fxToast, frame.Estudos], ['function', 'function', 'object'], f);
    assert.ok(await page.$('main h1'), f + ' has a main heading');
    assert.deepStrictEqual(page.errors, [], f);
  }
});

test('apoie.html sends the reader to the contributors page, keeping the fragment', async () => {
  const page = await site.page();
  await page.goto(site.url + 'apoie.html#pix');
  await page.waitForURL(/colaboradores\.html#pix$/);
  assert.strictEqual(await page.getAttribute('#site', 'data-pg'), 'apoie');
});

test('storage that throws on every access: pages load, the toolbar and buttons still work', async () => {
  const page = await site.page();
  await page.addInitScript(throwingStorage);
  for (const f of Object.keys(PAGES)) {
    await page.goto(site.url + f);
    assert.strictEqual(await page.getAttribute('html', 'data-tema'), 'dark', f);
    assert.ok(await page.$('#site .s-nav'), f);
    assert.deepStrictEqual(page.errors, [], f);
  }
  // A page without a guide: with no storage the genealogy's guide shows, and the page under it is inert.
  await page.goto(site.url + 'imperios.html');
  await page.evaluate((m) => document.querySelector('main').insertAdjacentHTML('afterbegin', '<div id="probe">' + fxBar(m) + '</div>'), META);
  await page.click('#probe [data-fx="fs+"]');
  assert.strictEqual(await page.getAttribute('html', 'data-fs'), '1');
  // The favourite is kept in memory and the reader is told it could not be saved.
  await page.click('#probe .es-fav');
  assert.strictEqual(await page.getAttribute('#probe .es-fav', 'aria-pressed'), 'true');
  assert.strictEqual(await page.textContent('#fxToast'), 'Não foi possível salvar neste aparelho');
  assert.strictEqual(await page.getAttribute('.es-cnt', 'data-n'), '1');
  await page.click('.js-theme');
  await page.waitForFunction(() => document.documentElement.getAttribute('data-tema') === 'light');
  // Leaving the page runs the last-place timer against the throwing storage too.
  await page.evaluate(() => new Promise((r) => setTimeout(r, 350)));
  assert.deepStrictEqual(page.errors, []);
});

test('full storage: a refused write shows the notice and the change lives on in memory', async () => {
  const page = await site.page();
  await page.addInitScript(() => {
    Storage.prototype.setItem = function () { throw new DOMException('cheio', 'QuotaExceededError'); };
  });
  await page.goto(site.url + 'colaboradores.html');
  await page.evaluate((m) => document.querySelector('main').insertAdjacentHTML('beforeend', fxBar(m)), META);
  await page.click('.es-fav');
  assert.strictEqual(await page.textContent('#fxToast'), 'Não foi possível salvar neste aparelho');
  assert.strictEqual(await page.evaluate(() => Estudos.all().length), 1);
  assert.deepStrictEqual(page.errors, []);
});

'use strict';
// The studies page's offline download against the real worker on a loopback server: the size
// it announces, the messages it shows, the progress bar and the mark of a complete download.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');
const fs = require('fs');
const path = require('path');
const { startPubServer } = require('./lib/pub-server');
const { DIST } = require('./lib/site');
const { sizeText } = require('../../tools/lib/offline');

const site = useSite();
const st = (page) => page.evaluate(() => {
  const s = document.getElementById('offSt');
  return s.hidden ? null : s.textContent;
});

async function controlled(t, srv, ctxOpts = {}) {
  const ctx = await site.context(ctxOpts);
  const page = await site.page({}, ctx);
  await page.goto(srv.url + 'estudos.html');
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller ||
    new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }))));
  return page;
}

test('the download shows its progress, says what is missing, and marks a complete download', async (t) => {
  const srv = await startPubServer();
  t.after(() => srv.stop());
  srv.extra = Array.from({ length: 12 }, (_, i) => `img/teste/${i}.png`);
  srv.delay = 150;
  srv.status.set('/img/teste/2.png', 404);
  srv.status.set('/img/teste/7.png', 500);
  // The site's own pictures, the Bible's files and the test's twelve.
  const list = JSON.parse(fs.readFileSync(path.join(DIST, 'sw-lista.json'), 'utf8'));
  const total = list.imagens.length + list.biblia.length + srv.extra.length;
  const page = await controlled(t, srv);
  assert.strictEqual(await st(page), null, 'no mark yet');
  // The card announces the size of what the button fetches, pictures and Bible.
  const bytes = [...list.imagens, ...list.biblia].reduce((n, f) => n + fs.statSync(path.join(DIST, f)).size, 0);
  assert.strictEqual(await page.textContent('#offTam'), sizeText(bytes));
  assert.match(sizeText(bytes), /^cerca de \d+(,\d)? MB$/);

  await page.click('#offBt');
  assert.strictEqual(await page.$eval('#offBt', (b) => b.disabled), true);
  await page.waitForFunction((n) => new RegExp(`^Baixando imagens e a Bíblia… \\d+ de ${n}$`).test(document.getElementById('offSt').textContent), total);
  await page.waitForFunction(() => !document.getElementById('offBt').disabled);
  assert.strictEqual(await st(page), 'Faltaram 2 arquivos. Verifique a internet e tente de novo.');
  assert.deepStrictEqual(await page.evaluate(() => [document.getElementById('offProg').hidden,
    document.getElementById('offProg').getAttribute('aria-valuenow'), document.querySelector('#offProg span').style.width,
    localStorage.getItem('alv.offline')]), [false, '100', '100%', null]);

  srv.status.delete('/img/teste/2.png');
  await page.click('#offBt');
  await page.waitForFunction(() => !document.getElementById('offBt').disabled && /Faltaram 1 arquivo\./.test(document.getElementById('offSt').textContent));
  assert.strictEqual(await st(page), 'Faltaram 1 arquivo. Verifique a internet e tente de novo.');

  srv.status.clear();
  const t0 = Date.now();
  await page.click('#offBt');
  await page.waitForFunction(() => /^Tudo baixado em /.test(document.getElementById('offSt').textContent));
  const mark = JSON.parse(await page.evaluate(() => localStorage.getItem('alv.offline')));
  assert.strictEqual(mark.n, total);
  assert.ok(mark.em >= t0 - 1000 && mark.em <= Date.now() + 1000, 'the time the download finished');
  const date = await page.evaluate((ms) => new Date(ms).toLocaleDateString('pt-BR', { day: '2-digit', month: 'short', year: 'numeric' }), mark.em);
  const line = `Tudo baixado em ${date}. Baixe de novo depois de uma atualização do site.`;
  assert.strictEqual(await st(page), line);
  assert.strictEqual(await page.textContent('#fxToast'), 'Pronto: o site inteiro funciona sem internet');

  // The mark is shown on the next visit; without connection the page says so and sends nothing.
  await page.reload();
  assert.strictEqual(await st(page), line);
  const pictures = () => srv.log.filter((p) => p.startsWith('/img/')).length;
  const before = pictures();
  await page.context().setOffline(true);
  await page.click('#offBt');
  assert.strictEqual(await st(page), 'Conecte-se à internet para baixar.');
  assert.strictEqual(await page.$eval('#offBt', (b) => b.disabled), false);
  assert.strictEqual(pictures(), before, 'no download asked');
  assert.deepStrictEqual(page.errors, []);
});

test('without a controlling worker, or without worker support, the page says what to do', async (t) => {
  const srv = await startPubServer();
  t.after(() => srv.stop());
  const blocked = await site.page({ serviceWorkers: 'block' });
  await blocked.goto(srv.url + 'estudos.html');
  await blocked.click('#offBt');
  assert.strictEqual(await st(blocked), 'Recarregue a página uma vez (com internet) e tente de novo.');
  assert.strictEqual(await blocked.$eval('#offProg', (p) => p.hidden), true);

  const none = await site.page();
  await none.addInitScript(() => { delete Navigator.prototype.serviceWorker; });
  await none.goto(srv.url + 'estudos.html');
  assert.deepStrictEqual(await none.evaluate(() => [document.getElementById('offBt').disabled, document.getElementById('offSt').textContent]),
    [true, 'Este navegador não permite guardar o site para usar sem internet.']);
  assert.deepStrictEqual(none.errors, []);
});

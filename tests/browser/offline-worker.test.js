'use strict';
// The offline worker in real Chromium against a real loopback server: installation, pages
// from the cache without network, a new publication, the 4-second fallback, the full picture
// download, and where the worker is never registered.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { useSite, DIST } = require('./lib/site');
const { startPubServer } = require('./lib/pub-server');

const site = useSite();
const LIST = JSON.parse(fs.readFileSync(path.join(DIST, 'sw-lista.json'), 'utf8'));
const STAMP = fs.readFileSync(path.join(DIST, 'sw.js'), 'utf8').match(/const VERSAO = '(\d{12})';/)[1];

// A fresh profile on its own server, with the page controlled by the installed worker.
async function installed(t, opts = {}) {
  const srv = await startPubServer(opts);
  t.after(() => srv.stop());
  const ctx = await site.context();
  const page = await site.page({}, ctx);
  await page.goto(srv.url + 'index.html');
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller ||
    new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }))));
  return { srv, ctx, page };
}
// Until the async fn(arg) in the page is truthy, asked again at each frame: the caches' state has
// no event of its own. The 30 s bound only ends a run where it never comes.
async function untilPage(page, fn, arg, what) {
  const ok = await page.evaluate(async ([src, a]) => {
    const f = (0, eval)('(' + src + ')');
    for (const end = performance.now() + 30000; performance.now() < end;) {
      if (await f(a)) return true;
      await new Promise((r) => requestAnimationFrame(r));
    }
    return false;
  }, [fn.toString(), arg]);
  assert.ok(ok, 'não aconteceu: ' + what);
}
const cacheKeys = (page) => page.evaluate(async () => {
  const out = {};
  for (const name of await caches.keys()) {
    const c = await caches.open(name);
    out[name] = (await c.keys()).map((r) => new URL(r.url).pathname.slice(1)).sort();
  }
  return out;
});
// Sends the download request and collects the worker's messages up to the final one.
const download = (page) => page.evaluate(() => new Promise((resolve) => {
  const got = [];
  navigator.serviceWorker.addEventListener('message', function on(e) {
    got.push(e.data);
    if (e.data && e.data.fim) { navigator.serviceWorker.removeEventListener('message', on); resolve(got); }
  });
  navigator.serviceWorker.controller.postMessage({ tipo: 'baixar' });
}));

test('installation stores this publication, and every page then opens without network', async (t) => {
  const { srv, ctx, page } = await installed(t);
  const caches = await cacheKeys(page);
  assert.deepStrictEqual(Object.keys(caches).sort(), ['alv-codigo-' + STAMP, 'alv-imagens']);
  const code = caches['alv-codigo-' + STAMP];
  for (const f of ['', 'site.webmanifest', ...LIST.paginas, ...LIST.codigo]) assert.ok(code.includes(f), `code cache holds "${f}"`);
  assert.deepStrictEqual(caches['alv-imagens'], [...LIST.icones].sort());
  // The worker and its list always come from the network.
  assert.ok(!code.includes('sw.js') && !code.includes('sw-lista.json'));

  await ctx.setOffline(true);
  for (const p of LIST.paginas.filter((x) => x !== 'apoie.html')) {
    const before = srv.log.length;
    const res = await page.goto(srv.url + p);
    assert.ok(res.ok() && res.fromServiceWorker(), p);
    assert.match(await page.title(), /^Alvorim · /, p);
    assert.strictEqual(await page.evaluate(() => getComputedStyle(document.querySelector('header.site')).display), 'flex', p + ': styled');
    assert.strictEqual(srv.log.length, before, p + ': nothing reached the server');
  }
  // A page never stored falls back to the welcome page; a stored page with a query is found.
  await page.goto(srv.url + 'nunca-vista.html');
  assert.strictEqual(await page.title(), 'Alvorim · Início');
  await page.goto(srv.url + 'estudos.html?de=atalho');
  assert.strictEqual(await page.title(), 'Alvorim · Meus estudos');
  // Pictures come from their cache.
  assert.strictEqual(await page.evaluate(async () => (await fetch('img/icone-180.png')).status), 200);
  // What is neither stored nor reachable fails.
  assert.strictEqual(await page.evaluate(() => fetch('js/nada.js').then(() => 'ok', () => 'falhou')), 'falhou');
});

test('the worker leaves alone what it must not keep, and keeps what the page fetched', async (t) => {
  const { srv, page } = await installed(t);
  const r = await page.evaluate(async () => {
    const st = async (u, o) => { try { return (await fetch(u, o)).status; } catch (e) { return 'falhou'; } };
    return [await st('baixar/versao.json'), await st('baixar/versao.json'), await st('contato.PHP'),
      await st('baixar/alvorim-Windows.exe'), await st('outro.json?x=1'), await st('sw-lista.json'),
      await st('index.html', { method: 'POST' })];
  });
  assert.deepStrictEqual(r, [404, 404, 404, 404, 404, 200, 200]);
  assert.ok(srv.log.filter((p) => p === '/index.html').length >= 2, 'a POST goes to the network');
  assert.strictEqual(srv.served('/baixar/versao.json'), 2, 'release information always from the network');
  const code = (await cacheKeys(page))['alv-codigo-' + STAMP];
  assert.ok(!code.some((f) => f.startsWith('baixar/') || f.includes('contato') || f.startsWith('outro')), 'failed answers are not stored');
  // A successful same-origin answer fetched since installation is kept in the code cache.
  const n = srv.served('/site.webmanifest');
  await page.evaluate(() => fetch('site.webmanifest?v=2'));
  assert.strictEqual(srv.served('/site.webmanifest'), n + 1, 'code is network first');
  assert.ok((await cacheKeys(page))['alv-codigo-' + STAMP].includes('site.webmanifest'));
});

test('a new publication replaces the code cache and keeps pictures and fonts', async (t) => {
  const { srv, page } = await installed(t);
  // Controlled now: this load stores the fonts the page uses.
  await page.reload();
  await page.evaluate(() => document.fonts.ready);
  await page.evaluate(() => Promise.all([...document.fonts].filter((f) => f.status === 'loaded').map((f) => f.loaded)));
  let caches = await cacheKeys(page);
  assert.ok((caches['alv-fontes'] || []).some((f) => f.endsWith('.woff2')), 'a font file is stored: ' + JSON.stringify(caches['alv-fontes']));
  const fonts = caches['alv-fontes'];
  const pictures = caches['alv-imagens'];
  assert.ok(LIST.icones.every((f) => pictures.includes(f)));
  const icons = srv.served('/img/icone-512.png');

  srv.stamp = '209901010000';
  await page.evaluate(async () => {
    const reg = await navigator.serviceWorker.getRegistration();
    const changed = new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
    await reg.update();
    await changed;
  });
  // The new worker's activation may still be deleting the old cache when control passes.
  await untilPage(page, async () => (await caches.keys()).filter((k) => k.startsWith('alv-codigo-')).length === 1, null, 'one code cache');
  caches = await cacheKeys(page);
  assert.deepStrictEqual(Object.keys(caches).filter((k) => k.startsWith('alv-codigo-')), ['alv-codigo-209901010000']);
  assert.deepStrictEqual(caches['alv-imagens'], pictures);
  assert.deepStrictEqual(caches['alv-fontes'], fonts);
  assert.strictEqual(srv.served('/img/icone-512.png'), icons, 'stored icons are not fetched again');
  // Pages and fonts of the new publication: the page still loads its fonts without the network.
  const fontHits = srv.log.filter((p) => p.endsWith('.woff2')).length;
  await page.reload();
  await page.evaluate(() => document.fonts.ready);
  assert.strictEqual(srv.log.filter((p) => p.endsWith('.woff2')).length, fontHits, 'fonts never refetched once stored');
});

test('a publication whose code cannot all be fetched does not install; the old worker stays', async (t) => {
  const { srv, page } = await installed(t);
  srv.stamp = '209901010000';
  srv.status.set('/js/textos.js', 404);
  const state = await page.evaluate(async () => {
    const reg = await navigator.serviceWorker.getRegistration();
    await reg.update().catch(() => {});
    const w = reg.installing;
    if (w && w.state !== 'redundant') await new Promise((r) => w.addEventListener('statechange', () => w.state === 'redundant' && r()));
    return { active: reg.active && reg.active.scriptURL.endsWith('/sw.js'), waiting: !!reg.waiting, installing: !!reg.installing };
  });
  assert.deepStrictEqual(state, { active: true, waiting: false, installing: false });
  assert.deepStrictEqual(Object.keys(await cacheKeys(page)).filter((k) => k.startsWith('alv-codigo-')), ['alv-codigo-' + STAMP]);
  // The old publication still answers offline.
  await page.context().setOffline(true);
  await page.goto(srv.url + 'estudos.html');
  assert.strictEqual(await page.title(), 'Alvorim · Meus estudos');
});

test('a stalled network gives way to the stored copy after 4 s; a failed status is answered but not kept', async (t) => {
  const { srv, page } = await installed(t);
  srv.stall.add('/genealogia.html');
  const t0 = Date.now();
  const res = await page.goto(srv.url + 'genealogia.html', { timeout: 30000 });
  const waited = Date.now() - t0;
  assert.ok(res.fromServiceWorker());
  assert.match(await page.title(), /^Alvorim · Genealogia/);
  assert.ok(waited >= 3900, `the worker waited for the network first (${waited} ms)`);

  // A slow answer that comes after the stored copy went out still refreshes that copy.
  srv.stall.delete('/genealogia.html');
  // Its answer is held until the stored copy has been read: late by construction, on any machine.
  srv.hold.add('/profecias.html');
  const slow = await page.goto(srv.url + 'profecias.html', { timeout: 30000 });
  const sent = Number(slow.headers()['x-pedido']);
  const stored = async () => page.evaluate(async () => {
    const r = await (await caches.open((await caches.keys()).find((k) => k.startsWith('alv-codigo-')))).match('profecias.html');
    return Number(r.headers.get('x-pedido'));
  });
  assert.strictEqual(await stored(), sent, 'the stored copy answered first');
  srv.release('/profecias.html');
  // Until the late answer is stored.
  await untilPage(page, async (n) => {
    const r = await (await caches.open((await caches.keys()).find((k) => k.startsWith('alv-codigo-')))).match('profecias.html');
    return Number(r.headers.get('x-pedido')) !== n;
  }, sent, 'the late answer stored');
  assert.ok((await stored()) > sent, 'the late answer replaced it');

  srv.status.set('/estudos.html', 503);
  const bad = await page.goto(srv.url + 'estudos.html');
  assert.strictEqual(bad.status(), 503, 'the network answer is passed on');
  srv.status.delete('/estudos.html');
  await page.context().setOffline(true);
  await page.goto(srv.url + 'estudos.html');
  assert.strictEqual(await page.title(), 'Alvorim · Meus estudos', 'the stored copy was not replaced by the failure');
});

test('the full download: four at a time, progress every four pictures, failures counted', async (t) => {
  const { srv, page } = await installed(t);
  const extra = Array.from({ length: 22 }, (_, i) => `img/teste/${i}.png`);
  srv.extra = extra;
  srv.delay = 120;
  for (const i of [3, 10, 17]) srv.status.set(`/img/teste/${i}.png`, 404);
  const total = LIST.imagens.length + extra.length;
  const stored = LIST.imagens.filter((f) => LIST.icones.includes(f)).length;

  let msgs = await download(page);
  assert.deepStrictEqual(msgs[0], { tipo: 'progresso', feito: stored, total });
  const last = msgs[msgs.length - 1];
  assert.deepStrictEqual(last, { tipo: 'progresso', feito: total, total, fim: true, erro: 3 });
  const steps = msgs.slice(1, -1).map((m) => m.feito);
  // Every fourth picture; once the queue is empty, each of the (at most four) downloads still
  // under way reports as it ends.
  for (const f of steps) assert.ok(f % 4 === 0 || f > total - 4, `progress at ${f}`);
  assert.deepStrictEqual(steps.filter((f) => f % 4 === 0), [...new Set(steps.filter((f) => f % 4 === 0))].sort((a, b) => a - b),
    'progress only grows');
  assert.ok(steps.includes(total), 'progress when the queue empties');
  assert.strictEqual(srv.maxInFlight, 4, 'four downloads at once, never more');
  for (const f of extra) assert.strictEqual(srv.served('/' + f), 1, f + ' fetched once');

  // The three missing ones are fetched again next time, the others are not.
  srv.status.clear();
  msgs = await download(page);
  assert.deepStrictEqual(msgs[0], { tipo: 'progresso', feito: total - 3, total });
  assert.deepStrictEqual(msgs[msgs.length - 1], { tipo: 'progresso', feito: total, total, fim: true, erro: 0 });
  for (const f of extra) assert.strictEqual(srv.served('/' + f), [3, 10, 17].some((i) => f.endsWith(`/${i}.png`)) ? 2 : 1, f);

  // Everything stored: one progress at the total, then the end.
  assert.deepStrictEqual(await download(page), [{ tipo: 'progresso', feito: total, total },
    { tipo: 'progresso', feito: total, total, fim: true, erro: 0 }]);
  // A list that cannot be read ends at once with one failure.
  srv.status.set('/sw-lista.json', 404);
  assert.deepStrictEqual(await download(page), [{ tipo: 'progresso', feito: 0, total: 0, fim: true, erro: 1 }]);
});

test('no worker inside the application, nor on a host that is not listed', async (t) => {
  const srv = await startPubServer();
  t.after(() => srv.stop());
  const cases = [
    ['application', srv.url, true],
    // *.localhost reaches loopback and is a secure context, but is not a listed host.
    ['preview host', `http://previa.localhost:${srv.port}/`, false],
  ];
  for (const [name, base, inApp] of cases) {
    const ctx = await site.context();
    if (inApp) await ctx.addInitScript(() => { window.__HOST__ = { openExternal: () => Promise.resolve() }; });
    const page = await site.page({}, ctx);
    await page.goto(base + 'estudos.html');
    await page.waitForLoadState('load');
    await page.waitForTimeout(500);
    const r = await page.evaluate(async () => ({
      secure: window.isSecureContext, regs: (await navigator.serviceWorker.getRegistrations()).length,
      caches: await caches.keys(), inst: 'alvInstalar' in window,
    }));
    assert.deepStrictEqual(r, { secure: true, regs: 0, caches: [], inst: false }, name);
    assert.strictEqual(srv.served('/sw.js'), 0, name);
  }
});

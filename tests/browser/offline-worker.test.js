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
const BIBLE = 'alv-biblia-' + fs.readFileSync(path.join(DIST, 'sw.js'), 'utf8').match(/const TEXTO_BIBLIA = '([0-9a-f]{12})';/)[1];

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
    out[name] = (await c.keys()).map((r) => { const u = new URL(r.url); return (u.pathname + u.search).slice(1); }).sort();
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

// The worker of a new publication (same Bible text) takes over and ends its activation,
// cleaning included.
const publish = (srv, page, stamp) => {
  srv.stamp = stamp;
  return page.evaluate(async () => {
    const reg = await navigator.serviceWorker.getRegistration();
    const changed = new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
    await reg.update();
    await changed;
    const w = reg.active;
    if (w.state !== 'activated') await new Promise((r) => w.addEventListener('statechange', () => w.state === 'activated' && r()));
  });
};
const bibleRequests = (srv) => srv.log.filter((p) => p.startsWith('/js/biblia/')).length;
// Opens a chapter in the reader from the address and waits until it is drawn in full.
async function readChapter(page, url, code) {
  await page.goto(url);
  await page.waitForSelector(`.lt-dlg[data-pronto="${code}"]`);
  return page.$$eval('.lt-dlg .lt-v', (vs) => vs.length);
}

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

  await publish(srv, page, '209901010000');
  caches = await cacheKeys(page);
  assert.deepStrictEqual(Object.keys(caches).filter((k) => k.startsWith('alv-codigo-')), ['alv-codigo-209901010000']);
  // (the browser may store a picture of its own meanwhile, such as the page's icon: every one stored
  // before is still there)
  for (const f of pictures) assert.ok(caches['alv-imagens'].includes(f), f);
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

test('the full download: four at a time, progress every four files, failures counted', async (t) => {
  const { srv, page } = await installed(t);
  const extra = Array.from({ length: 22 }, (_, i) => `img/teste/${i}.png`);
  srv.extra = extra;
  srv.delay = 120;
  for (const i of [3, 10, 17]) srv.status.set(`/img/teste/${i}.png`, 404);
  // Every picture and every file of the Bible.
  const total = LIST.imagens.length + LIST.biblia.length + extra.length;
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
  // The Bible went to its own cache, the pictures to theirs.
  const kept = await cacheKeys(page);
  assert.deepStrictEqual(kept[BIBLE], [...LIST.biblia].sort());
  assert.ok(LIST.imagens.every((f) => kept['alv-imagens'].includes(f)));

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

test('after "Baixar tudo" the Bible reads and searches offline, and a new publication keeps it', async (t) => {
  const { srv, ctx, page } = await installed(t);
  await page.goto(srv.url + 'estudos.html');
  await page.click('#offBt');
  await page.waitForFunction(() => /^Tudo baixado em /.test(document.getElementById('offSt').textContent));
  assert.deepStrictEqual((await cacheKeys(page))[BIBLE], [...LIST.biblia].sort());

  await ctx.setOffline(true);
  const chapters = [['santuario.html?ler=EXO.25', 'EXO.25', 40], ['profecias.html?ler=DAN.7', 'DAN.7', 28],
    ['genealogia.html?ler=GEN.5', 'GEN.5', 32]];
  for (const [url, code, n] of chapters) assert.strictEqual(await readChapter(page, srv.url + url, code), n, url);
  // The header search of the welcome page finds the Bible's verses.
  await page.goto(srv.url + 'index.html');
  await page.fill('#q', 'no principio criou');
  await page.waitForSelector('#qRes [role=group][aria-label="Bíblia"] .sres-i');
  assert.strictEqual(await page.textContent('#qRes [role=group][aria-label="Bíblia"] .sres-i b'), 'Gênesis 1:1');
  assert.deepStrictEqual(page.errors, []);

  // A new publication with the same text: the Bible's cache stays whole and nothing of it is
  // fetched again, not even by a chapter read after the update.
  await ctx.setOffline(false);
  const asked = bibleRequests(srv);
  await publish(srv, page, '209901010000');
  const after = await cacheKeys(page);
  assert.deepStrictEqual(Object.keys(after).filter((k) => k.startsWith('alv-codigo-')), ['alv-codigo-209901010000']);
  assert.deepStrictEqual(after[BIBLE], [...LIST.biblia].sort());
  assert.strictEqual(await readChapter(page, srv.url + 'santuario.html?ler=EXO.25', 'EXO.25'), 40);
  assert.strictEqual(bibleRequests(srv), asked, 'no Bible file fetched again');
});

test('chapters read online go to the Bible\'s cache; pictures are kept once, without their query; what the list no longer names goes', async (t) => {
  const { srv, page } = await installed(t);
  await readChapter(page, srv.url + 'santuario.html?ler=EXO.25', 'EXO.25');
  const part = (await cacheKeys(page))[BIBLE];
  assert.strictEqual(part.length, 2, JSON.stringify(part));
  assert.strictEqual(part[1], 'js/biblia/livros.js');
  assert.match(part[0], /^js\/biblia\/EXO\.\d+\.js$/);
  // Read again: from the cache.
  const asked = bibleRequests(srv);
  await readChapter(page, srv.url + 'santuario.html?ler=EXO.26', 'EXO.26');
  assert.strictEqual(bibleRequests(srv), asked);

  // Searched once online (the index is stored), the Bible offline shows the verses whose parts
  // are stored and leaves the others out.
  await page.goto(srv.url + 'index.html');
  await page.fill('#q', 'no principio criou');
  await page.waitForSelector('#qRes [role=group][aria-label="Bíblia"] .sres-i');
  await page.context().setOffline(true);
  await page.reload();
  await page.fill('#q', 'espirito');
  await page.waitForSelector('#qRes [role=group][aria-label="Bíblia"] .sres-i');
  const rows = await page.$$eval('#qRes [role=group][aria-label="Bíblia"] .sres-i b', (bs) => bs.map((b) => b.textContent));
  assert.ok(rows[0] === 'Gênesis 1:2' && rows.length < 8, JSON.stringify(rows));
  assert.deepStrictEqual(page.errors, []);
  await page.context().setOffline(false);

  // The same picture asked with queries is stored once and answered from the cache (a
  // genealogy picture, which the sanctuary page never shows).
  const pic = LIST.imagens.find((f) => f.startsWith('img/gen/'));
  const st = await page.evaluate(async (u) => {
    const out = [];
    for (const q of ['?v=1', '?v=2', '']) out.push((await fetch(u + q)).status);
    return out;
  }, pic);
  assert.deepStrictEqual(st, [200, 200, 200]);
  assert.strictEqual(srv.served('/' + pic), 1, 'fetched once');
  const withIt = (await cacheKeys(page))['alv-imagens'];
  assert.ok(withIt.includes(pic) && !withIt.some((f) => f.includes('?')), JSON.stringify(withIt));

  // Entries no list names (a picture renamed, a Bible part of the past) go at the next
  // activation; listed ones and pictures outside img/ stay.
  await page.evaluate(async (bible) => {
    await (await caches.open('alv-imagens')).put('img/velha.png', new Response('x'));
    await (await caches.open('alv-imagens')).put('favicon.ico', new Response('x'));
    await (await caches.open(bible)).put('js/biblia/VELHO.1.js', new Response('x'));
  }, BIBLE);
  const bible = (await cacheKeys(page))[BIBLE].filter((f) => f !== 'js/biblia/VELHO.1.js');
  await publish(srv, page, '209901010000');
  // (the page may still be storing pictures it shows meanwhile)
  const after = await cacheKeys(page);
  assert.ok(!after['alv-imagens'].includes('img/velha.png'), 'an unlisted picture goes');
  assert.ok(after['alv-imagens'].includes('favicon.ico'), 'pictures outside img/ stay');
  for (const f of withIt) assert.ok(after['alv-imagens'].includes(f), f);
  assert.deepStrictEqual(after[BIBLE], bible);
});

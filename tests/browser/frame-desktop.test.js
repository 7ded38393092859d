'use strict';
// The desktop adaptation, in Chromium with a stand-in bridge installed before the page's
// scripts run: em-app, alvLink, outside links, the contact form and the update offer.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');
const { framePage, serve } = require('./frame-fixture');

const site = useSite();

// Installs __HOST__; every call is reported to the test through window.hostCall.
// `update`: null (no release), 'fail' (the check rejects) or a version string.
function installHost(update) {
  const call = (...a) => window.hostCall && window.hostCall(JSON.stringify(a));
  window.__HOST__ = {
    openExternal(url) { call('openExternal', url); return url.startsWith('javascript:') ? Promise.reject(new Error('Not allowed to open url')) : Promise.resolve(); },
    checkForUpdate() {
      call('checkForUpdate');
      if (update === 'fail') return Promise.reject(new Error('Could not fetch a valid release JSON from the remote'));
      if (update === null) return Promise.resolve(null);
      return Promise.resolve({
        version: update, currentVersion: '1.0.2', date: null, body: null, rawJson: {},
        installUpdate(onEvent) {
          call('installUpdate');
          window.__onEvent = onEvent;
          return new Promise((res, rej) => { window.__done = res; window.__fail = rej; });
        },
      });
    },
    relaunch() {
      call('relaunch');
      return window.__relaunchFails ? Promise.reject(new Error('could not start the new version')) : Promise.resolve();
    },
  };
}

// Fake timers that stand still until the test moves them, so a slow machine cannot let the
// 2.5 s of the update offer pass behind the test's back.
async function frozenClock(page) {
  await page.clock.install({ time: 0 });
  await page.clock.pauseAt(1000);
}

async function appPage(ctx, update = null) {
  const page = await site.page({}, ctx);
  page.calls = [];
  await page.exposeFunction('hostCall', (s) => page.calls.push(JSON.parse(s)));
  await page.addInitScript(installHost, update);
  return page;
}

test('inside the application: em-app, alvLink, outside links to the host, contact form', async () => {
  const ctx = await site.context();
  await serve(ctx, site.url + 'x-app.html', framePage({ pg: 'profecias', body:
    '<p class="so-web" id="web">só na web</p>' +
    '<a id="ara" href="https://www.bible.com/pt/bible/1608/DAN.8.14.ARA" target="_blank" rel="noopener">ARA</a>' +
    '<a id="mail" href="mailto:contato@alvorim.com.br">e-mail</a>' +
    '<a id="tel" href="tel:+5511999999999">tel</a>' +
    '<a id="diag" href="diagrama.html#/2300/ev-1844">diagrama</a>' +
    '<a id="svg-free" href="#topo"><span id="inner">âncora</span></a>' +
    '<form action="contato.php" method="post" id="f1"><button>enviar</button></form>' +
    '<form action="outra.php" id="f2"></form>' }));
  const page = await appPage(ctx);
  await page.goto(site.url + 'x-app.html?q=1#l/fogo');
  const s = await page.evaluate(() => ({
    app: document.documentElement.classList.contains('em-app'),
    web: getComputedStyle(document.getElementById('web')).display,
    link: alvLink(),
    f1: document.getElementById('f1').getAttribute('action'),
    f2: document.getElementById('f2').getAttribute('action'),
    instalar: 'alvInstalar' in window,
  }));
  assert.deepStrictEqual(s, { app: true, web: 'none', link: 'https://alvorim.com.br/x-app.html?q=1#l/fogo',
    f1: 'https://alvorim.com.br/contato.php', f2: 'outra.php', instalar: false });

  for (const id of ['ara', 'mail', 'tel']) await page.click('#' + id);
  await page.click('#inner');
  assert.strictEqual(page.url(), site.url + 'x-app.html?q=1#topo', 'same-origin anchors behave normally');
  // Only the links' calls: on a slow machine the session's update check may already have run.
  assert.deepStrictEqual(page.calls.filter((c) => c[0] === 'openExternal'), [
    ['openExternal', 'https://www.bible.com/pt/bible/1608/DAN.8.14.ARA'],
    ['openExternal', 'mailto:contato@alvorim.com.br'],
    ['openExternal', 'tel:+5511999999999'],
  ]);
  assert.strictEqual(ctx.pages().length, 1, 'no window was opened inside the application');

  // The copy-link button shares the public address.
  await page.evaluate(() => document.querySelector('main').insertAdjacentHTML('beforeend', fxBar()));
  await ctx.grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.click('.fx-link');
  assert.strictEqual(await page.evaluate(() => navigator.clipboard.readText()), 'https://alvorim.com.br/x-app.html?q=1#topo');

  await page.click('#diag');
  await page.waitForURL(/diagrama\.html#\/2300\/ev-1844$/);
  assert.strictEqual(page.calls.filter((c) => c[0] === 'openExternal').length, 3, 'a link to a page of the site navigates inside the window');
  assert.deepStrictEqual(page.errors, []);
});

test('alvLink keeps a bare "/" as "/"', async () => {
  const ctx = await site.context();
  const page = await appPage(ctx);
  await page.goto(site.url);
  assert.strictEqual(await page.evaluate(() => alvLink()), 'https://alvorim.com.br/');
});

test('the update check runs once per window session, 2.5 s after the first page', async () => {
  const ctx = await site.context();
  const page = await appPage(ctx, null);
  await frozenClock(page);
  await page.goto(site.url + 'genealogia.html');
  assert.strictEqual(await page.evaluate(() => sessionStorage.getItem('alv.upd')), '1', 'mark set before the wait');
  await page.clock.runFor(2400);
  assert.deepStrictEqual(page.calls, []);
  await page.clock.runFor(150);
  assert.deepStrictEqual(page.calls, [['checkForUpdate']]);
  await page.goto(site.url + 'profecias.html');
  await page.clock.runFor(5000);
  assert.deepStrictEqual(page.calls, [['checkForUpdate']], 'other pages of the session do not check again');
  assert.strictEqual(await page.locator('.alv-upd').count(), 0, 'no release: no banner');

  // Leaving the first page within 2.5 s: no check in that session.
  const early = await appPage(ctx, null);
  await frozenClock(early);
  await early.goto(site.url + 'santuario.html');
  await early.clock.runFor(1000);
  await early.goto(site.url + 'imperios.html');
  await early.clock.runFor(5000);
  assert.deepStrictEqual(early.calls, []);

  // A failed check does nothing visible.
  const failing = await appPage(ctx, 'fail');
  await frozenClock(failing);
  await failing.goto(site.url + 'index.html');
  await failing.clock.runFor(3000);
  assert.deepStrictEqual(failing.calls, [['checkForUpdate']]);
  assert.strictEqual(await failing.locator('.alv-upd').count(), 0);
  for (const p of [page, early, failing]) assert.deepStrictEqual(p.errors, []);
});

async function offered(ctx, version) {
  const page = await appPage(ctx, version);
  await frozenClock(page);
  await page.goto(site.url + 'imperios.html');
  await page.clock.runFor(2600);
  await page.waitForSelector('.alv-upd');
  return page;
}
const text = (page) => page.textContent('.alv-upd-t');
const disabled = (page) => page.evaluate(() => [...document.querySelectorAll('.alv-upd button')].map((b) => b.disabled));

test('update banner: texts, progress with a known length, finish and relaunch', async () => {
  const ctx = await site.context();
  const page = await offered(ctx, '1.1.0');
  const b = await page.evaluate(() => {
    const el = document.querySelector('.alv-upd');
    return { role: el.getAttribute('role'), html: el.querySelector('.alv-upd-t').innerHTML,
      buttons: [...el.querySelectorAll('button')].map((x) => [x.className, x.textContent, x.getAttribute('aria-label')]) };
  });
  assert.deepStrictEqual(b, { role: 'status', html: 'Nova versão do Alvorim: <b>1.1.0</b>',
    buttons: [['run', 'Atualizar agora', null], ['alv-upd-x', 'Depois', 'Depois']] });
  await page.click('.alv-upd .run');
  assert.deepStrictEqual(await disabled(page), [true, true], 'both buttons disabled while installing');
  const steps = [
    [{ event: 'Started', data: { contentLength: 3000 } }, 'Nova versão do Alvorim: 1.1.0'],
    [{ event: 'Progress', data: { chunkLength: 1000 } }, 'Baixando a versão 1.1.0: 33%'],
    [{ event: 'Progress', data: { chunkLength: 1000 } }, 'Baixando a versão 1.1.0: 67%'],
    [{ event: 'Progress', data: { chunkLength: 1000 } }, 'Baixando a versão 1.1.0: 100%'],
    [{ event: 'Finished' }, 'Instalando… o app vai reabrir sozinho.'],
  ];
  for (const [ev, want] of steps) {
    await page.evaluate((e) => window.__onEvent(e), ev);
    assert.strictEqual(await text(page), want, JSON.stringify(ev));
  }
  await page.evaluate(() => window.__done());
  await page.waitForFunction(() => true);
  await page.evaluate(() => new Promise((r) => queueMicrotask(r)));
  assert.deepStrictEqual(page.calls.map((c) => c[0]), ['checkForUpdate', 'installUpdate', 'relaunch']);
});

test('update banner: unknown length shows "…", failure shows the fixed text, "Depois" closes', async () => {
  const ctx = await site.context();
  const page = await offered(ctx, '1.0.10');
  await page.click('.alv-upd .run');
  await page.evaluate(() => {
    window.__onEvent({ event: 'Started', data: { contentLength: null } });
    window.__onEvent({ event: 'Progress', data: { chunkLength: 512 } });
  });
  assert.strictEqual(await text(page), 'Baixando a versão 1.0.10…');
  await page.evaluate(() => window.__fail(new Error('Download request failed with status: 404')));
  await page.waitForFunction(() => document.querySelector('.alv-upd-t').textContent.startsWith('Não'));
  assert.strictEqual(await text(page), 'Não foi possível atualizar agora. Tente de novo mais tarde ou baixe pelo site.');
  assert.deepStrictEqual(await disabled(page), [true, false], '"Atualizar agora" stays disabled, "Depois" works again');
  await page.click('.alv-upd-x');
  assert.strictEqual(await page.locator('.alv-upd').count(), 0);
  assert.ok(!page.calls.some((c) => c[0] === 'relaunch'));
  // The page keeps working.
  await page.evaluate(() => document.querySelector('main').insertAdjacentHTML('beforeend', fxBar()));
  await page.click('[data-fx="fs+"]');
  assert.strictEqual(await page.getAttribute('html', 'data-fs'), '1');
  assert.deepStrictEqual(page.errors, []);

  // A release version written as markup stays text.
  const hostile = await offered(ctx, '<img src=x onerror="window.__pwned=1">2.0');
  assert.strictEqual(await hostile.evaluate(() => document.querySelector('.alv-upd-t b').textContent), '<img src=x onerror="window.__pwned=1">2.0');
  assert.strictEqual(await hostile.evaluate(() => window.__pwned), undefined);
});

test('update banner: a restart that fails after the install shows the failure text', async () => {
  const ctx = await site.context();
  const page = await offered(ctx, '1.1.0');
  await page.evaluate(() => { window.__relaunchFails = true; });
  await page.click('.alv-upd .run');
  await page.evaluate(() => { window.__onEvent({ event: 'Finished' }); window.__done(); });
  await page.waitForFunction(() => document.querySelector('.alv-upd-t').textContent.startsWith('Não'));
  assert.strictEqual(await text(page), 'Não foi possível atualizar agora. Tente de novo mais tarde ou baixe pelo site.');
  assert.deepStrictEqual(await disabled(page), [true, false]);
  assert.deepStrictEqual(page.calls.map((c) => c[0]), ['checkForUpdate', 'installUpdate', 'relaunch']);
  assert.deepStrictEqual(page.errors, []);
});

test('"Depois" removes the banner without installing', async () => {
  const ctx = await site.context();
  const page = await offered(ctx, '1.2.0');
  await page.click('.alv-upd-x');
  assert.strictEqual(await page.locator('.alv-upd').count(), 0);
  assert.deepStrictEqual(page.calls, [['checkForUpdate']]);
});

test('the bridge without update operations: links still routed, no check, no errors', async () => {
  const ctx = await site.context();
  const page = await site.page({}, ctx);
  page.calls = [];
  await page.exposeFunction('hostCall', (s) => page.calls.push(JSON.parse(s)));
  await page.addInitScript(() => { window.__HOST__ = { openExternal: (u) => { window.hostCall(JSON.stringify([u])); return Promise.reject(new Error('x')); } }; });
  await serve(ctx, site.url + 'x-min.html', framePage({ body: '<a id="o" href="https://example.org/">fora</a>' }));
  await frozenClock(page);
  await page.goto(site.url + 'x-min.html');
  await page.click('#o');
  await page.clock.runFor(3000);
  assert.deepStrictEqual(page.calls, [['https://example.org/']]);
  assert.strictEqual(page.url(), site.url + 'x-min.html');
  assert.strictEqual(await page.evaluate(() => sessionStorage.getItem('alv.upd')), null);
  assert.deepStrictEqual(page.errors, []);
});

'use strict';
// The public-web adaptation: the offline worker is registered only on the listed hosts and
// never inside the application; the install invitation is kept in alvInstalar.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { useSite, DIST } = require('./lib/site');
const { framePage } = require('./frame-fixture');

const site = useSite();
const MANIFEST = '<link rel="manifest" href="site.webmanifest">';

// Serves the test page at any origin, and the site's own files from the build.
async function pageAt(origin, { manifest = true, host = false } = {}) {
  const ctx = await site.context();
  await ctx.route((u) => u.origin === new URL(origin).origin, (r) => {
    const p = new URL(r.request().url()).pathname;
    if (p === '/x-web.html') {
      return r.fulfill({ contentType: 'text/html; charset=utf-8', body: framePage({ head: manifest ? MANIFEST : '' }) });
    }
    const file = path.join(DIST, p);
    if (!file.startsWith(DIST) || !fs.existsSync(file) || !fs.statSync(file).isFile()) return r.fulfill({ status: 404, body: '' });
    const type = p.endsWith('.js') ? 'text/javascript' : p.endsWith('.css') ? 'text/css' : 'application/octet-stream';
    return r.fulfill({ contentType: type, body: fs.readFileSync(file) });
  });
  const page = await site.page({}, ctx);
  await page.addInitScript((inApp) => {
    window.__reg = [];
    if (navigator.serviceWorker) {
      const orig = ServiceWorkerContainer.prototype.register;
      ServiceWorkerContainer.prototype.register = function (url) { window.__reg.push(String(url)); return orig.apply(this, arguments); };
    }
    if (inApp) window.__HOST__ = { openExternal: () => Promise.resolve() };
  }, host);
  await page.goto(origin + '/x-web.html');
  await page.waitForLoadState('load');
  await page.evaluate(() => new Promise((r) => setTimeout(r, 100)));
  return page;
}

test('the worker is registered on the listed hosts only, and a failed registration stays quiet', async () => {
  const cases = [
    [site.url.replace(/\/$/, ''), {}, ['sw.js']],
    [site.url.replace(/\/$/, '').replace('127.0.0.1', 'localhost'), {}, ['sw.js']],
    ['https://alvorim.com.br', {}, ['sw.js']],
    ['https://www.alvorim.com.br', {}, ['sw.js']],
    ['https://preview.lan', {}, []],
    ['https://alvorim.com.br.example.net', {}, []],
    ['https://falsoalvorim.com.br', {}, []],
    [site.url.replace(/\/$/, ''), { manifest: false }, []],
    [site.url.replace(/\/$/, ''), { host: true }, []],
  ];
  for (const [origin, opts, want] of cases) {
    const page = await pageAt(origin, opts);
    const r = await page.evaluate(() => ({ reg: window.__reg, inst: 'alvInstalar' in window }));
    assert.deepStrictEqual(r.reg, want, origin + ' ' + JSON.stringify(opts));
    assert.strictEqual(r.inst, want.length > 0, origin + ': alvInstalar is defined where the block runs');
    assert.deepStrictEqual(page.errors, [], origin);
  }
});

test('the install invitation is kept, announced, and dropped once installed', async () => {
  const page = await pageAt(site.url.replace(/\/$/, ''));
  const r = await page.evaluate(() => {
    const seen = [];
    window.addEventListener('alv-instalavel', () => seen.push(window.alvInstalar ? window.alvInstalar.type : null));
    const offer = new Event('beforeinstallprompt', { cancelable: true });
    window.dispatchEvent(offer);
    const kept = window.alvInstalar === offer && offer.defaultPrevented;
    window.dispatchEvent(new Event('appinstalled'));
    return { seen, kept, after: window.alvInstalar };
  });
  assert.deepStrictEqual(r, { seen: ['beforeinstallprompt', null], kept: true, after: null });
});

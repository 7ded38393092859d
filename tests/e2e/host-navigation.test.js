'use strict';
// The main view stays on the application's origin in the real host: outside navigations started
// by a link, a timer, a form, a `location` assignment, a meta refresh or a window.open fallback
// are refused and nothing is opened; a reader's click on an outside link that no page script
// handled goes to the desktop's default handler (a recording handler of the test's own); the
// bridge scripts run in the application's documents. A loopback server records whether any
// request reached it.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { launchHost, stopHost, removeDir, until, UPDATE_TEST_BIN } = require('./lib/host');
const { installRecordingHandler } = require('./lib/bridge-handler');

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';

test('navigation in the real host', async (t) => {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-nav-e2e-'));
  const handler = installRecordingHandler(home);
  const hits = [];
  const server = http.createServer((req, res) => { hits.push(req.url); res.end('<title>fora</title>fora'); });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  const outside = `http://127.0.0.1:${server.address().port}`;
  // The host's debug log tells when it refused a navigation, the event that ends each case.
  const h = await launchHost({ dataHome: home, output: true, env: { G_MESSAGES_DEBUG: 'alvorim' } });
  t.after(async () => { await stopHost(h); server.close(); removeDir(home); });
  const s = h.session;
  const START = 'alvorim://localhost/index.html';
  await s.waitFor('return document.readyState === "complete" && !!window.__HOST__');

  // A mark in the document: if it is still there, the document was not replaced.
  const mark = () => s.exec('window.__fica = 1; return 1');
  const stayed = async () => ({ url: await s.url(), same: await s.exec('return window.__fica === 1') });
  const refusals = () => h.output().split('\n').filter((l) => l.includes('navegação recusada: ')).map((l) => l.slice(l.indexOf('navegação recusada: ') + 20).trim());

  // A listener ahead of the page's own keeps clicks from reaching them (the header hands every
  // outside link to openExternal itself), so only the host decides.
  const hidePageHandlers = () => s.exec(`window.addEventListener('click', (e) => e.stopImmediatePropagation(), true);`);

  await t.test('outside navigations not made by a reader are refused, whatever starts them', async () => {
    await hidePageHandlers();
    // [name, script, the addresses it tries, in order]
    const cases = [
      ['a link clicked by a script', `const a = document.createElement('a'); a.href = '${outside}/link'; document.body.appendChild(a); a.click();`, [`${outside}/link`]],
      ['a target=_blank link clicked by a script', `const a = document.createElement('a'); a.href = '${outside}/blank'; a.target = '_blank'; document.body.appendChild(a); a.click();`, []],
      ['a timer', `setTimeout(() => { location.href = '${outside}/timer'; }, 50);`, [`${outside}/timer`]],
      // The content policy's form-action stops it in the engine, before the host is asked.
      ['a form', `const f = document.createElement('form'); f.action = '${outside}/form'; f.method = 'post'; document.body.appendChild(f); f.submit();`, 'form-action'],
      ['location assignment', `location.assign('${outside}/location');`, [`${outside}/location`]],
      ['location replacement', `location.replace('https://example.org/replace');`, ['https://example.org/replace']],
      ['top.location of a mailto address', `top.location = 'mailto:leitor@example.org';`, ['mailto:leitor@example.org']],
      ['a meta refresh', `const m = document.createElement('meta'); m.httpEquiv = 'refresh'; m.content = '0;url=${outside}/refresh'; document.head.appendChild(m);`, [`${outside}/refresh`]],
      ['a window.open fallback', `const w = window.open('${outside}/popup'); if (!w) location.href = '${outside}/fallback';`, [`${outside}/fallback`]],
      ['about:blank', `location.href = 'about:blank';`, ['about:blank']],
      // Stopped by the engine within the script's run, or else asked of the host and refused
      // (not saved): a navigation refused after it marks that the engine has decided it.
      ['a data: document', `location.href = 'data:text/html,<b>fora</b>';`, null],
    ];
    // A script's _blank link is stopped by the engine itself, within the script's own run,
    // before the host is asked: that case tries nothing.
    for (const [name, script, tried] of cases) {
      await mark();
      const before = refusals().length;
      if (typeof tried === 'string') {
        await s.exec(`window.__violation = null;
          document.addEventListener('securitypolicyviolation', (e) => { window.__violation = e.effectiveDirective; }, { once: true });`);
        await s.exec(script);
        assert.strictEqual(await s.waitFor('return window.__violation'), tried, name);
        assert.deepStrictEqual(await stayed(), { url: START, same: true }, name);
        continue;
      }
      await s.exec(script);
      if (tried === null) {
        await s.exec(`location.assign('${outside}/depois');`);
        const got = await until(`${name}: the refusal after it`, () => {
          const r = refusals().slice(before);
          return r[r.length - 1] === `${outside}/depois` && r;
        });
        assert.ok(got.length === 1 || (got.length === 2 && got[0].startsWith('data:text/html,')), `${name}: ${got}`);
        assert.deepStrictEqual(await stayed(), { url: START, same: true }, name);
        continue;
      }
      const got = await until(`${name}: the host's refusal`, () => {
        const r = refusals().slice(before);
        return r.length >= tried.length && r;
      });
      assert.deepStrictEqual(got.map((u, i) => (u.startsWith(tried[i]) ? tried[i] : u)), tried, name);
      assert.deepStrictEqual(await stayed(), { url: START, same: true }, name);
    }
    assert.deepStrictEqual(hits, []);
    assert.deepStrictEqual(handler.opened(), []);
  });

  await t.test('navigations inside the application go through', async () => {
    await s.exec(`setTimeout(() => { location.href = 'diagrama.html#/inicio'; }, 10);`);
    await s.waitFor('return location.pathname === "/diagrama.html" && document.readyState === "complete"');
    assert.strictEqual(await s.exec('return typeof window.__HOST__.openExternal'), 'function');
    await s.go(START);
    await s.waitFor('return document.readyState === "complete" && !!window.__HOST__');
  });

  await t.test("a reader's click on an outside link no script handled goes to the default handler", async () => {
    await hidePageHandlers();
    await s.exec(`const a = document.createElement('a'); a.id = 'fora'; a.href = '${outside}/leitor';
      a.textContent = 'fora'; a.style.cssText = 'position:fixed;left:10px;top:200px;z-index:9999;font-size:30px;background:#fff';
      document.body.appendChild(a);`);
    await mark();
    const el = await s.cmd('POST', '/element', { using: 'css selector', value: '#fora' });
    await s.cmd('POST', `/element/${el[ELEMENT]}/click`, {});
    const end = Date.now() + 8000;
    while (handler.opened().length < 1 && Date.now() < end) await sleep(100);
    assert.deepStrictEqual(handler.opened(), [`${outside}/leitor`]);
    assert.deepStrictEqual(await stayed(), { url: START, same: true });
    assert.deepStrictEqual(hits, []);
  });
});

// The test build may show one outside origin (a loopback server), which lets the test see a
// document of another origin in the view: it gets no bridge, and what it starts towards the
// application is refused.
test('a document of another origin', { skip: !fs.existsSync(UPDATE_TEST_BIN) && 'test host not built' }, async (t) => {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-nav2-e2e-'));
  const handler = installRecordingHandler(home);
  const server = http.createServer((req, res) => {
    res.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
    res.end('<!doctype html><title>fora</title><a id="volta" href="alvorim://localhost/diagrama.html">volta</a>');
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  const outside = `http://127.0.0.1:${server.address().port}`;
  const h = await launchHost({ dataHome: home, binary: UPDATE_TEST_BIN, output: true,
    env: { ALV_TEST_FOREIGN_ORIGIN: outside, G_MESSAGES_DEBUG: 'alvorim' } });
  const refused = (url) => h.output().split('\n').filter((l) => l.endsWith('navegação recusada: ' + url)).length;
  t.after(async () => { await stopHost(h); server.close(); removeDir(home); });
  const s = h.session;
  await s.waitFor('return document.readyState === "complete" && !!window.__HOST__');
  await s.exec(`location.href = '${outside}/pagina.html';`);
  await s.waitFor(`return location.origin === '${outside}' && document.readyState === 'complete'`);

  // Neither the bridge nor the link safety net was injected; a call without the key is refused.
  const r = await s.execAsync(`const done = arguments[arguments.length - 1];
    const ch = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.alvorim;
    const call = ch ? ch.postMessage({ op: 'open-external', a: { url: 'https://example.org/' } })
      .then(() => 'accepted', (e) => String(e && e.message || e)) : Promise.resolve('no channel');
    call.then((c) => done({ host: typeof window.__HOST__, call: c }));`);
  assert.deepStrictEqual(r, { host: 'undefined', call: 'Call refused: the bridge key is missing or wrong' });

  // Into the application, by script or by the reader's click: refused, the view stays.
  await s.exec(`window.__fica = 1; setTimeout(() => { location.href = 'alvorim://localhost/index.html'; }, 10);`);
  await until('the refusal of the script\'s navigation', () => refused('alvorim://localhost/index.html') === 1);
  assert.deepStrictEqual([await s.url(), await s.exec('return window.__fica')], [`${outside}/pagina.html`, 1]);
  const el = await s.cmd('POST', '/element', { using: 'css selector', value: '#volta' });
  await s.cmd('POST', `/element/${el[ELEMENT]}/click`, {});
  await until('the refusal of the reader\'s click', () => refused('alvorim://localhost/diagrama.html') === 1);
  assert.deepStrictEqual([await s.url(), await s.exec('return window.__fica')], [`${outside}/pagina.html`, 1]);
  assert.deepStrictEqual(handler.opened(), []);
});

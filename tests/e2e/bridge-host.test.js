'use strict';
// The page bridge in the real host: `__HOST__` before the page's scripts, calls refused without
// this launch's key, outside addresses handed to the desktop's default handler (a recording
// handler of the test's own) and the link safety net.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { launchHost, stopHost, removeDir } = require('./lib/host');
const { installRecordingHandler } = require('./lib/bridge-handler');

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function waitOpened(handler, n, ms = 8000) {
  const end = Date.now() + ms;
  while (handler.opened().length < n && Date.now() < end) await sleep(100);
  return handler.opened();
}

test('the page bridge in the real host', async (t) => {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-bridge-e2e-'));
  const handler = installRecordingHandler(home);
  const h = await launchHost({ dataHome: home });
  t.after(async () => { await stopHost(h); removeDir(home); });
  const s = h.session;
  await s.waitFor('return document.readyState === "complete"');

  // Run a bridge call in the page and report how it settled.
  const settle = (expr) => s.execAsync(`const done = arguments[arguments.length - 1];
    Promise.resolve().then(() => ${expr}).then((v) => done({ ok: true, v: v === undefined ? null : v }),
      (e) => done({ ok: false, e: String(e && e.message || e) }));`);

  await t.test('__HOST__ exists before the page scripts run, frozen and fixed', async () => {
    const r = await s.exec(`const d = Object.getOwnPropertyDescriptor(window, '__HOST__');
      return { early: document.documentElement.classList.contains('em-app'),
        fixed: !!d && !d.writable && !d.configurable, frozen: Object.isFrozen(window.__HOST__),
        names: Object.keys(window.__HOST__).sort(),
        sources: Object.keys(window.__HOST__).map((k) => Function.prototype.toString.call(window.__HOST__[k])) };`);
    // The header script marks the root only when it found __HOST__ as it ran, during parsing.
    assert.strictEqual(r.early, true);
    assert.strictEqual(r.fixed, true);
    assert.strictEqual(r.frozen, true);
    assert.deepStrictEqual(r.names, ['checkForUpdate', 'openExternal', 'relaunch']);
    for (const src of r.sources) assert.match(src, /\[native code\]/);
    const replaced = await s.exec(`try { window.__HOST__ = 1; } catch (e) {} try { delete window.__HOST__; } catch (e) {}
      return typeof window.__HOST__.openExternal;`);
    assert.strictEqual(replaced, 'function');
  });

  await t.test('calls with a forged key, or a key found anywhere the page reaches, are refused', async () => {
    // Everything a page can read: the exposed functions' text, the document, and whatever passes
    // through the prototypes a page can replace while the bridge works.
    const found = await s.execAsync(`const done = arguments[arguments.length - 1];
      const seen = [];
      const keep = (v) => { try { seen.push(typeof v === 'function' ? Function.prototype.toString.call(v) : JSON.stringify(v)); } catch (e) {} };
      const then = Promise.prototype.then;
      Promise.prototype.then = function (a, b) { keep(a); keep(b); keep(this); return then.call(this, a, b); };
      const post = window.webkit.messageHandlers.alvorim.postMessage;
      for (const k of Object.keys(__HOST__)) keep(__HOST__[k]);
      keep(document.documentElement.outerHTML);
      __HOST__.openExternal('javascript:void 0').catch(() => {}).finally(() => {
        Promise.prototype.then = then;
        keep(post);
        const text = seen.join('\\n');
        const z85 = /[0-9a-zA-Z.\\-:+=^!\\/*?&<>()\\[\\]{}@%$#]{20}/g;
        const candidates = new Set();
        for (let i = 0; i < text.length - 20; i++) { z85.lastIndex = i; const m = z85.exec(text); if (m && m.index === i) candidates.add(m[0]); }
        done([...candidates].slice(0, 4000));
      });`);
    const tried = await s.execAsync(`const done = arguments[arguments.length - 1];
      const keys = arguments[0].concat(['AAAAAAAAAAAAAAAAAAAA', '', null]);
      const send = (k) => window.webkit.messageHandlers.alvorim.postMessage({ k, op: 'open-external', a: { url: 'https://forged.example/' } })
        .then(() => 'accepted', (e) => String(e && e.message || e));
      Promise.all(keys.map(send)).then((r) => done(r));`, found);
    assert.ok(tried.length > 3);
    for (const r of tried) assert.strictEqual(r, 'Call refused: the bridge key is missing or wrong');
    const noKey = await s.execAsync(`const done = arguments[arguments.length - 1];
      window.webkit.messageHandlers.alvorim.postMessage({ op: 'relaunch' }).then(() => done('accepted'), (e) => done(String(e && e.message || e)));`);
    assert.strictEqual(noKey, 'Call refused: the bridge key is missing or wrong');
    await sleep(500);
    assert.deepStrictEqual(handler.opened(), []);
  });

  await t.test('openExternal refuses other schemes and opens nothing', async () => {
    for (const url of ['javascript:alert(1)', 'file:///etc/passwd', 'data:text/html,<b>x</b>', 'alvorim://localhost/index.html']) {
      const r = await settle(`__HOST__.openExternal(${JSON.stringify(url)})`);
      assert.deepStrictEqual(r, { ok: false, e: 'Not allowed to open url ' + url });
    }
    await sleep(500);
    assert.deepStrictEqual(handler.opened(), []);
  });

  // The reader's click in the window (WebDriver's pointer), on a spot of the test's own that no
  // page script listens to: for a few seconds the engine counts what the page does as the
  // reader's action.
  const readerPress = async () => {
    await s.exec(`if (!document.getElementById('toque')) {
      const d = document.createElement('div'); d.id = 'toque';
      d.style.cssText = 'position:fixed;left:0;top:300px;width:40px;height:40px;z-index:99999;background:#888';
      document.body.appendChild(d); }`);
    await s.click('#toque');
  };

  await t.test('an allowed address reaches the default handler only after an action of the reader', async () => {
    const refused = 'Not allowed to open url https://example.org/sozinho: no action of the reader asked for it';
    for (let i = 0; i < 5; i++) {
      assert.deepStrictEqual(await settle('__HOST__.openExternal("https://example.org/sozinho")'), { ok: false, e: refused });
    }
    assert.deepStrictEqual(handler.opened(), []);
    await readerPress();
    const r = await settle('__HOST__.openExternal("https://example.org/caminho?q=1")');
    assert.deepStrictEqual(r, { ok: true, v: null });
    assert.deepStrictEqual(await waitOpened(handler, 1), ['https://example.org/caminho?q=1']);
    // The host's own drawing switches (set on software GL) are not passed on to what it opens.
    assert.deepStrictEqual(handler.openedEnv(), ['GDK_GL= WEBKIT_SKIA_ENABLE_CPU_RENDERING='],
      'the opened program runs with the environment the reader gave the host');
  });

  await t.test('a target=_blank link that no page script handled goes the same way', async () => {
    // An <area> is a link the header's own listener does not look at; a later listener of the
    // test records whether the safety net cancelled the click and keeps the window in place.
    await readerPress();
    const r = await s.exec(`const map = document.createElement('map'); map.name = 'm';
      map.innerHTML = '<area id="fora" shape="rect" coords="0,0,10,10" target="_blank" href="https://example.org/blank">' +
        '<area id="aqui" shape="rect" coords="0,0,10,10" href="https://example.org/self">';
      document.body.appendChild(map);
      const seen = [];
      window.addEventListener('click', (e) => { seen.push(e.defaultPrevented); e.preventDefault(); });
      document.getElementById('fora').click();
      document.getElementById('aqui').click();
      document.getElementById('fora').dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, altKey: true }));
      return seen;`);
    assert.deepStrictEqual(r, [true, false, false]);
    assert.deepStrictEqual(await waitOpened(handler, 2), ['https://example.org/caminho?q=1', 'https://example.org/blank']);
  });

  await t.test('a launch that fails comes back to the page as the desktop\'s reason', async () => {
    // The handler's program is gone: the desktop finds the handler but cannot start it.
    fs.rmSync(path.join(home, 'record-opened.sh'));
    await readerPress();
    const r = await settle('__HOST__.openExternal("tel:+5511999999999")');
    assert.strictEqual(r.ok, false, JSON.stringify(r));
    assert.ok(r.e && !/^Not allowed/.test(r.e), r.e);
    assert.deepStrictEqual(handler.opened(), ['https://example.org/caminho?q=1', 'https://example.org/blank']);
  });
});

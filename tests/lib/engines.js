'use strict';
// One test body for both engines: the site in Chromium (Playwright, tests/browser/lib/site.js)
// and in the real host under Xvfb (WebKitGTK through WebKitWebDriver, tests/e2e/lib/host.js).
//
//   const { useEngines } = require('../lib/engines');
//   const E = useEngines();                       // before/after hooks for this file
//   E.test('text size steps', async (p) => {      // runs once per engine: "… [chromium]", "… [webkit]"
//     await p.goto('genealogia.html');
//     await p.click('.fx-bar [data-fx="fs+"]');
//     assert.strictEqual(await p.eval(() => document.documentElement.dataset.fs), '1');
//   });
//   E.test('download', body, { engines: ['chromium'], why: 'downloads go nowhere in the host yet' });
//
// `p` is a fresh page with empty storage. E.test(name, body, opts) also takes opts.page:
// options of the page ({ viewport: { width, height }, reducedMotion: true, downloads: true }); a
// host is started per distinct set of launch options (reduced motion is a GTK setting of the host).
// Page methods (the same in both engines):
//   p.engine                     'chromium' | 'webkit'
//   p.url(path)                  absolute address of a site path
//   p.goto(path), p.reload()     navigate and wait for `load`
//   p.setStorage({ k: v })       clear local and session storage of the site, then set these
//   p.openHtml(html)             a fixture page at an address of the site's origin (relative
//                                URLs resolve against the site root)
//   p.openWithInit(path, fn, arg) the site page with fn(arg) run before any of its scripts
//                                (in the host: the page's markup written into a blank document
//                                of the origin whose address is set to the page's)
//   p.eval(fn, arg)              fn(arg) in the page (awaited), JSON result; fn travels as source
//                                text, so it sees its argument and the page, not the test's variables
//   p.waitFor(fn, arg, ms)       until fn(arg) is truthy; returns its value
//   p.click(css), p.focus(css), p.text(css)
//   p.setInputFiles(css, file)   a file chosen in an <input type=file>, as from the file dialog
//   p.type(text), p.press('Control+Enter')       keys to the focused element
//   p.mouse.move(x, y) / down() / up() / click(x, y) / wheel(dx, dy)   viewport pixels; the wheel
//                                turns where the pointer last moved
//   p.setViewport(w, h)
//   p.download(action)           runs action() and resolves { name, path } of the file it saved
//                                (needs the page option downloads: true; in the host that is the
//                                test build, whose save dialog the test answers with a folder)
//   p.errors()                   uncaught errors and rejections seen in the page (in the host
//                                only those after the page's `load`, unless opened with
//                                openHtml or openWithInit)
//   p.raw                        the Playwright page or the WebDriver session, for what the
//                                adapter does not cover (touch: WebKitWebDriver 2.50 delivers
//                                touch pointers as the mouse, so pinch gestures are Chromium-only)
// What differs by nature: in the host the pages run inside the application (root class em-app,
// alvLink and the bridge are there), and one window serves every test of a file (each test
// starts on a blank page with empty storage; two windows at once are Chromium-only).
// ALV_ENGINES=chromium or ALV_ENGINES=webkit runs one engine only.
// Outside node:test (benchmarks): const { page, close } = await openEnginePage('webkit',
// { env: { ALVORIM_COMPOSITING: 'off' }, xvfb }) gives one page; close() stops what it started.
const fs = require('fs');
const path = require('path');
const { before, after, test } = require('node:test');
const crypto = require('crypto');
const { startServer, launchBrowser, DIST } = require('../browser/lib/site');
const { launchHost, stopHost, UPDATE_TEST_BIN } = require('../e2e/lib/host');

const ALL = ['chromium', 'webkit'];
const HOST_ORIGIN = 'alvorim://localhost/';
const VIEWPORT = { width: 1280, height: 820 };
const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';

// Recorder of uncaught errors, installed in a document.
const ERRORS = `(function(){if(window.__engErr)return;var e=window.__engErr=[];
addEventListener('error',function(x){e.push(String(x.message))});
addEventListener('unhandledrejection',function(x){var r=x.reason;e.push('rejeição: '+String(r&&r.message||r))});})();`;

// WebDriver key codes of the keys the tests press.
const KEYS = {
  Enter: '\uE007', Escape: '\uE00C', Tab: '\uE004', Backspace: '\uE003', Delete: '\uE017', Space: ' ',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
  Home: '\uE011', End: '\uE010', PageUp: '\uE00E', PageDown: '\uE00F',
  Shift: '\uE008', Control: '\uE009', Alt: '\uE00A', Meta: '\uE03D',
};

function selected() {
  const want = (process.env.ALV_ENGINES || ALL.join(',')).split(',').map((s) => s.trim()).filter(Boolean);
  for (const w of want) if (!ALL.includes(w)) throw new Error(`motor desconhecido em ALV_ENGINES: ${w}`);
  return want;
}

// Puts a script and a <base> at the start of a page's head (for openWithInit and openHtml).
function withHead(html, extra) {
  const m = /<head[^>]*>/i.exec(html);
  if (!m) return extra + html;
  return html.slice(0, m.index + m[0].length) + extra + html.slice(m.index + m[0].length);
}
const initCall = (fn, arg) => `(${fn})(${JSON.stringify(arg === undefined ? null : arg)});`;
const initScript = (fn, arg) => `<script>${initCall(fn, arg)}</script>`;

// The host sends the site's content policy with every answer, so a fixture's inline script runs
// there only when the policy lists its hash (the pages' own pre-paint script does).
let hostPolicy = null;
function allowedInHost(code) {
  if (hostPolicy === null) {
    try { hostPolicy = fs.readFileSync(path.join(DIST, '.content-policy'), 'utf8'); } catch { hostPolicy = ''; }
  }
  if (!hostPolicy) return true;
  const hash = crypto.createHash('sha256').update(code.replace(/\r\n?/g, '\n'), 'utf8').digest('base64');
  return hostPolicy.includes(`'sha256-${hash}'`);
}

// ---- Chromium ----
class ChromiumPage {
  constructor(site, page) {
    this.engine = 'chromium';
    this.site = site;
    this.raw = page;
    this._errors = [];
    this._n = 0;
    page.on('pageerror', (e) => this._errors.push(String(e.message)));
    const m = page.mouse;
    this.mouse = {
      move: (x, y) => m.move(x, y), down: () => m.down(), up: () => m.up(),
      click: (x, y) => m.click(x, y), wheel: (dx, dy) => m.wheel(dx, dy),
    };
  }
  url(p = '') { return this.site.url + p.replace(/^\//, ''); }
  async goto(p) { await this.raw.goto(this.url(p)); }
  async reload() { await this.raw.reload(); }
  async setStorage(items = {}) {
    await this.goto('robots.txt');
    await this.eval(setItems, items);
  }
  async openHtml(html) {
    const url = this.url(`__engine-fixture-${++this._n}.html`);
    await this.raw.route(url, (r) => r.fulfill({ status: 200, contentType: 'text/html; charset=utf-8', body: html }));
    await this.raw.goto(url);
  }
  async openWithInit(p, fn, arg) {
    const url = this.url(p).split('#')[0];
    await this.raw.route(url, async (r) => {
      const res = await r.fetch();
      r.fulfill({ response: res, body: withHead(await res.text(), initScript(fn, arg)) });
    }, { times: 1 });
    await this.raw.goto(this.url(p));
  }
  eval(fn, arg) { return this.raw.evaluate(fn, arg); }
  async waitFor(fn, arg, ms = 10000) {
    const h = await this.raw.waitForFunction(fn, arg, { timeout: ms });
    return h.jsonValue();
  }
  click(css) { return this.raw.click(css); }
  focus(css) { return this.raw.focus(css); }
  text(css) { return this.raw.textContent(css); }
  setInputFiles(css, file) { return this.raw.setInputFiles(css, file); }
  type(text) { return this.raw.keyboard.type(text); }
  press(keys) { return this.raw.keyboard.press(keys); }
  setViewport(width, height) { return this.raw.setViewportSize({ width, height }); }
  async download(action) {
    const [dl] = await Promise.all([this.raw.waitForEvent('download'), action()]);
    return { name: dl.suggestedFilename(), path: await dl.path() };
  }
  errors() { return this._errors.slice(); }
}
function setItems(items) {
  localStorage.clear();
  sessionStorage.clear();
  for (const [k, v] of Object.entries(items)) localStorage.setItem(k, v);
}

// ---- the host ----
// In the page: whether the element `s` can take a click now (see HostPage.click).
const actionable = (s) => new Promise((res) => {
  const el = document.querySelector(s);
  if (!el) return res(false);
  const a = el.getBoundingClientRect();
  if (!a.width || !a.height) return res(false);
  const inside = (r) => r.left + r.width / 2 >= 0 && r.top + r.height / 2 >= 0 &&
    r.left + r.width / 2 <= innerWidth && r.top + r.height / 2 <= innerHeight;
  if (!inside(a)) {
    el.scrollIntoView({ block: 'center', inline: 'center', behavior: 'instant' });
    return res(false);
  }
  requestAnimationFrame(() => requestAnimationFrame(() => {
    const b = el.getBoundingClientRect();
    if (Math.abs(b.left - a.left) > 0.5 || Math.abs(b.top - a.top) > 0.5) return res(false);
    const hit = document.elementFromPoint(b.left + b.width / 2, b.top + b.height / 2);
    res(!!hit && (hit === el || el.contains(hit)));
  }));
});

class HostPage {
  constructor(host) {
    this.engine = 'webkit';
    this.host = host;
    this.raw = host.session;
    this._n = 0;
    this._pos = { x: 0, y: 0 };
    this.mouse = {
      move: (x, y) => this._pointer([{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), duration: 0 }], x, y),
      down: () => this._pointer([{ type: 'pointerDown', button: 0 }]),
      up: () => this._pointer([{ type: 'pointerUp', button: 0 }]),
      click: async (x, y) => {
        await this.mouse.move(x, y);
        await this._pointer([{ type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }]);
      },
      wheel: (deltaX, deltaY) => this.wheelSteps(this._pos, [[deltaX, deltaY]]),
    };
  }
  // Wheel steps at a viewport point, one per `ms`. WebKitWebDriver (2.50) takes a scroll's
  // deltas as the wheel source's new total, not as a step: the page receives the difference
  // from the previous total (and releasing the source scrolls it back to 0). So the steps are
  // sent as running totals, kept with the session.
  async wheelSteps(at, deltas, ms = 0) {
    const sum = this.host.wheelSum || (this.host.wheelSum = { x: 0, y: 0 });
    const actions = deltas.map(([dx, dy]) => {
      sum.x += Math.round(dx);
      sum.y += Math.round(dy);
      return { type: 'scroll', x: Math.round(at.x), y: Math.round(at.y), deltaX: sum.x, deltaY: sum.y, duration: ms, origin: 'viewport' };
    });
    await this.raw.cmd('POST', '/actions', { actions: [{ type: 'wheel', id: 'wheel', actions }] });
  }
  async _pointer(actions, x, y) {
    if (x !== undefined) this._pos = { x, y };
    await this.raw.cmd('POST', '/actions', { actions: [
      { type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }] });
  }
  url(p = '') { return HOST_ORIGIN + p.replace(/^\//, ''); }
  async goto(p) {
    await this.raw.go(this.url(p));
    await this._ready();
  }
  async reload() {
    await this.raw.cmd('POST', '/refresh', {});
    await this._ready();
  }
  async _ready() {
    await this.raw.waitFor('return document.readyState === "complete"', 30000);
    await this.raw.exec(ERRORS);
  }
  async setStorage(items = {}) {
    await this.goto('robots.txt');
    await this.eval(setItems, items);
  }
  // The host shows only the application's own addresses (a blob: one would be saved as a
  // download), so a fixture is written into a blank document of the application's origin:
  // document.open() on robots.txt, its address first set to `at`, then the markup, whose
  // scripts run in order as the parser meets them. The listeners of the blank document (the
  // bridge's link guard among them) are gone from such a page. The error recorder and `init`
  // (code run before any script of the markup) run from the driver, between open and write:
  // the content policy refuses inline code that is not the site's. For the same reason the
  // markup's own inline scripts that the policy does not list run from the driver too, in
  // order, once the document is complete.
  async _write(html, at, init = '') {
    const id = `engine-doc-${++this._n}`;
    await this.goto('robots.txt');
    const later = [];
    html = html.replace(/<script\b([^>]*)>([\s\S]*?)<\/script\s*>/gi, (m, attrs, code) => {
      if (/\ssrc\s*=/i.test(attrs) || allowedInHost(code)) return m;
      later.push(code);
      return '';
    });
    const head = `<meta name="engine-doc" content="${id}">`;
    await this.raw.execAsync(`const [html, at, done] = arguments;
      history.replaceState(null, '', at);
      setTimeout(() => {
        document.open();
        (function () { ${ERRORS} })();
        (function () { ${init} })();
        document.write(html); document.close();
      }, 0); done(true);`,
    // The blank document keeps robots.txt's encoding (no charset is declared for it), so the
    // fixture's scripts are told they are UTF-8, as the site's pages are.
    withHead(html, head).replace(/<script(?=[^>]*\ssrc=)(?![^>]*\scharset=)/g, '<script charset="utf-8"'), at);
    await this.raw.waitFor(`const m = document.querySelector('meta[name="engine-doc"]');
      return m && m.content === ${JSON.stringify(id)} && document.readyState === 'complete';`, 30000);
    for (const code of later) await this.raw.exec(code);
  }
  async openHtml(html) {
    await this._write(html, `/__engine-fixture-${this._n + 1}.html`);
  }
  async openWithInit(p, fn, arg) {
    await this.goto('robots.txt');
    const html = await this.eval((u) => fetch(u).then((r) => r.text()), this.url(p.split('#')[0]));
    await this._write(html, '/' + p.replace(/^\//, ''), initCall(fn, arg));
  }
  async eval(fn, arg) {
    const r = await this.raw.execAsync(`const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${fn})(arguments[0]))
        .then((v) => done({ v: v === undefined ? null : v }), (e) => done({ e: String(e && e.stack || e) }));`,
    arg === undefined ? null : arg);
    if (r && 'e' in r) throw new Error('no motor: ' + r.e);
    return r ? r.v : r;
  }
  async waitFor(fn, arg, ms = 10000) {
    const end = Date.now() + ms;
    for (;;) {
      const v = await this.eval(fn, arg).catch(() => null);
      if (v) return v;
      if (Date.now() > end) throw new Error('condição não atingida: ' + fn);
      await new Promise((r) => setTimeout(r, 50));
    }
  }
  async _el(css) {
    const el = await this.raw.cmd('POST', '/element', { using: 'css selector', value: css });
    return el[ELEMENT];
  }
  // As Playwright does before a click: the element is on screen, has stopped moving for two
  // frames and is the one a pointer at its centre would hit (the host's driver scrolls only the
  // document, and reports "not interactable" for a control still laid out or under a scroller).
  // Never actionable: the driver's own click reports why.
  async click(css) {
    const ready = await this.waitFor(actionable, css).then(() => true, () => false);
    try {
      await this.raw.cmd('POST', `/element/${await this._el(css)}/click`, {});
    } catch (e) {
      // The driver's own scroll into view can move a control held in a scrolling panel out of its
      // reach ("not interactable") although a pointer reaches it: then the reader's way, a press
      // of the pointer at its centre.
      if (!ready || !/not interactable/.test(e.message)) throw e;
      await this.waitFor(actionable, css);
      const at = await this.eval((s) => {
        const r = document.querySelector(s).getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
      }, css);
      await this.mouse.click(at.x, at.y);
    }
  }
  async focus(css) {
    await this.eval((s) => { document.querySelector(s).focus(); }, css);
  }
  text(css) { return this.eval((s) => { const e = document.querySelector(s); return e && e.textContent; }, css); }
  // WebDriver's way of choosing a file: the file input takes the path as typed text.
  async setInputFiles(css, file) {
    await this.raw.cmd('POST', `/element/${await this._el(css)}/value`, { text: path.resolve(file) });
  }
  async type(text) {
    const actions = [];
    for (const ch of text) actions.push({ type: 'keyDown', value: ch }, { type: 'keyUp', value: ch });
    await this.raw.cmd('POST', '/actions', { actions: [{ type: 'key', id: 'keys', actions }] });
  }
  async press(combo) {
    const parts = combo.endsWith('++') ? [...combo.slice(0, -2).split('+'), '+'] : combo === '+' ? ['+'] : combo.split('+');
    const codes = parts.map((k) => KEYS[k] || (k.length === 1 ? k : null));
    if (codes.includes(null)) throw new Error('tecla desconhecida: ' + combo);
    const actions = [...codes.map((v) => ({ type: 'keyDown', value: v })),
      ...codes.reverse().map((v) => ({ type: 'keyUp', value: v }))];
    await this.raw.cmd('POST', '/actions', { actions: [{ type: 'key', id: 'keys', actions }] });
  }
  async setViewport(width, height) {
    // Under Xvfb without a window manager the window has no frame: its size is the view's.
    await this.raw.setWindowRect({ width, height });
    await this.raw.waitFor(`return innerWidth === ${width} && innerHeight === ${height}`, 10000);
  }
  // The test build's save dialog takes the folder named in the answer file and keeps the
  // suggested name: the one file that appears there, once its size holds still, is the download.
  async download(action) {
    if (!this.host.saveAnswer) throw new Error('download: abra a página com { downloads: true }');
    const dir = fs.mkdtempSync(path.join(this.host.dataHome, 'baixados-'));
    fs.writeFileSync(this.host.saveAnswer, dir);
    await action();
    let last = -1;
    for (const end = Date.now() + 15000; Date.now() < end; await new Promise((r) => setTimeout(r, 150))) {
      const files = fs.readdirSync(dir);
      if (files.length !== 1) continue;
      const size = fs.statSync(path.join(dir, files[0])).size;
      if (size > 0 && size === last) return { name: files[0], path: path.join(dir, files[0]) };
      last = size;
    }
    throw new Error('download: nenhum arquivo salvo em ' + dir);
  }
  errors() { return this.eval(() => (window.__engErr || []).slice()); }
  // Back to a blank state between tests: no pressed keys or buttons, empty storage.
  async reset(opts) {
    await this.goto('robots.txt');
    // Released on a blank page: what the release dispatches (see wheelSteps) reaches no test.
    await this.raw.cmd('DELETE', '/actions').catch(() => {});
    this.host.wheelSum = { x: 0, y: 0 };
    await this.setStorage({});
    const v = opts.viewport || VIEWPORT;
    const size = await this.eval(() => [innerWidth, innerHeight]);
    if (size[0] !== v.width || size[1] !== v.height) await this.setViewport(v.width, v.height);
  }
}

// The host's GTK settings for a launch: reduced motion is GTK's "no animations".
function hostHome(dir, opts) {
  if (!opts.reducedMotion) return;
  const gtk = path.join(dir, 'config', 'gtk-3.0');
  fs.mkdirSync(gtk, { recursive: true });
  fs.writeFileSync(path.join(gtk, 'settings.ini'), '[Settings]\ngtk-enable-animations=false\n');
}

// One page of one engine, for scripts: Chromium (with the site on its own server) or a host
// launched with opts.env (and on opts.xvfb when given).
async function openEnginePage(engine, opts = {}) {
  if (engine === 'chromium') {
    const server = await startServer();
    let browser;
    try {
      browser = await launchBrowser();
      const ctx = await browser.newContext({ viewport: (opts.page && opts.page.viewport) || VIEWPORT, locale: 'pt-BR',
        serviceWorkers: 'block' });
      const page = new ChromiumPage(server, await ctx.newPage());
      return { page, close: async () => { await browser.close().catch(() => {}); await server.stop(); } };
    } catch (e) {
      if (browser) await browser.close().catch(() => {});
      await server.stop();
      throw e;
    }
  }
  const home = fs.mkdtempSync(path.join(require('os').tmpdir(), 'alv-eng-'));
  hostHome(home, opts.page || {});
  const host = await launchHost({ dataHome: home, env: opts.env, xvfb: opts.xvfb });
  host.ownHome = true;
  try {
    const page = new HostPage(host);
    await page.reset(opts.page || {});
    return { page, close: () => stopHost(host) };
  } catch (e) {
    await stopHost(host);
    throw e;
  }
}

function useEngines(fileOpts = {}) {
  const engines = selected();
  const h = { server: null, browser: null, hosts: new Map(), contexts: [] };
  before(async () => {
    if (engines.includes('chromium')) {
      h.server = await startServer(fileOpts);
      h.browser = await launchBrowser();
    }
  });
  after(async () => {
    for (const c of h.contexts) await c.close().catch(() => {});
    if (h.browser) await h.browser.close().catch(() => {});
    if (h.server) await h.server.stop();
    for (const host of h.hosts.values()) await stopHost(await host.catch(() => null));
  });

  async function chromiumPage(opts) {
    // No offline worker (the host has none): a worker would answer the routed fixtures itself.
    const ctx = await h.browser.newContext({ viewport: opts.viewport || VIEWPORT, locale: 'pt-BR',
      reducedMotion: opts.reducedMotion ? 'reduce' : 'no-preference', serviceWorkers: 'block' });
    h.contexts.push(ctx);
    return new ChromiumPage(h.server, await ctx.newPage());
  }
  async function hostPage(opts) {
    const key = `${opts.reducedMotion ? 'reduced' : 'default'}${opts.downloads ? '+downloads' : ''}`;
    if (!h.hosts.has(key)) {
      h.hosts.set(key, (async () => {
        const home = fs.mkdtempSync(path.join(require('os').tmpdir(), 'alv-eng-'));
        hostHome(home, opts);
        const answer = path.join(home, 'save-answer.txt');
        const host = await launchHost(opts.downloads
          ? { dataHome: home, binary: UPDATE_TEST_BIN, env: { ALV_TEST_SAVE_ANSWER: answer } }
          : { dataHome: home });
        host.ownHome = true;  // stopHost removes it
        if (opts.downloads) host.saveAnswer = answer;
        return host;
      })());
    }
    const p = new HostPage(await h.hosts.get(key));
    await p.reset(opts);
    return p;
  }

  return {
    engines,
    test(name, body, opts = {}) {
      for (const eng of ALL) {
        if (!engines.includes(eng)) continue;
        const label = `${name} [${eng}]`;
        if (opts.engines && !opts.engines.includes(eng)) {
          test(label, { skip: opts.why || 'não se aplica a este motor' }, () => {});
          continue;
        }
        test(label, async () => {
          const page = eng === 'chromium' ? await chromiumPage(opts.page || {}) : await hostPage(opts.page || {});
          await body(page);
        });
      }
    },
  };
}

module.exports = { useEngines, openEnginePage, KEYS, HOST_ORIGIN };

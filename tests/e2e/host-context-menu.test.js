'use strict';
// The web view's context menu in the real host (its test build, which records each menu as it
// is about to show): what a reader uses in the page stays (copy, select all, reload), what leads
// outside the application goes (open in a new window, download the linked file or the image,
// inspect).
const test = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { launchHost, stopHost, removeDir, UPDATE_TEST_BIN } = require('./lib/host');

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const GONE = ['open-link-in-new-window', 'download-link-to-disk', 'open-image-in-new-window',
  'download-image-to-disk', 'inspect-element', 'open-frame-in-new-window', 'open-link'];

test('context menu in the real host', { skip: !fs.existsSync(UPDATE_TEST_BIN) && 'test host not built' }, async (t) => {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-menu-e2e-'));
  const log = path.join(home, 'menus.log');
  const h = await launchHost({ dataHome: home, binary: UPDATE_TEST_BIN, env: { ALV_TEST_LOG: log } });
  t.after(async () => { t.diagnostic(menus().join(' | ')); await stopHost(h); removeDir(home); });
  const s = h.session;
  await s.waitFor('return document.readyState === "complete"');
  await s.exec(`const box = document.createElement('div');
    box.style.cssText = 'position:fixed;left:20px;top:150px;z-index:9999;background:#fff;color:#000;font-size:24px;padding:8px';
    box.innerHTML = '<p id="texto">Texto para copiar</p><a id="elo" href="diagrama.html">um elo</a> ' +
      '<a id="fora" href="https://example.org/">fora</a><br><img id="img" src="favicon.ico" width="64" height="64">';
    document.body.appendChild(box);
    const r = document.createRange(); r.selectNodeContents(document.getElementById('texto'));
    getSelection().removeAllRanges(); getSelection().addRange(r);`);

  const menus = () => { try { return fs.readFileSync(log, 'utf8').split('\n').filter(Boolean); } catch { return []; } };
  const rightClick = async (css) => {
    const before = menus().length;
    // A real right click of the X server's pointer (WebDriver's clicks open no menu).
    const win = await s.windowRect();
    const [x, y] = await s.exec(`const r = document.querySelector(arguments[0]).getBoundingClientRect();
      return [Math.round(r.left + Math.min(8, r.width / 2)), Math.round(r.top + r.height / 2)];`, css);
    const xdo = (...a) => execFileSync('xdotool', a, { env: { ...process.env, DISPLAY: h.display } });
    xdo('mousemove', String(win.x + x), String(win.y + y), 'click', '3');
    for (const end = Date.now() + 8000; menus().length === before;) {
      if (Date.now() > end) assert.fail('nenhum menu para ' + css);
      await sleep(100);
    }
    xdo('key', 'Escape');
    await sleep(300);
    const line = menus()[before];
    assert.match(line, /^context-menu /);
    return line.slice('context-menu '.length).split(',').filter(Boolean);
  };

  const cases = [
    ['#texto', ['copy']],
    ['#elo', ['copy-link-to-clipboard']],
    ['#fora', ['copy-link-to-clipboard']],
    ['#img', ['copy-image-to-clipboard']],
  ];
  for (const [css, kept] of cases) {
    const items = await rightClick(css);
    for (const k of kept) assert.ok(items.includes(k), `${css}: ${items}`);
    for (const g of GONE) assert.ok(!items.includes(g), `${css}: ${items}`);
  }
  // On the page itself: reload is there.
  await s.exec('getSelection().removeAllRanges()');
  const page = await rightClick('body');
  assert.ok(page.includes('reload'), String(page));
  assert.ok(page.every((a) => !GONE.includes(a)), String(page));
});

'use strict';
// Browser accelerator keys: the page sees every key first; find (Ctrl+F) and reload (Ctrl+R)
// act only when the page did not take the key for itself.
const test = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('child_process');
const { launchHost, stopHost, xwindow } = require('./lib/host');

test('accelerator keys', async (t) => {
  const h = await launchHost();
  t.after(() => stopHost(h));
  const s = h.session;
  await s.waitFor('return document.readyState === "complete"');
  const id = await xwindow(h.display, 'wait', 'Alvorim');
  const xdo = (...args) => execFileSync('xdotool', args, { env: { ...process.env, DISPLAY: h.display } });
  xdo('windowfocus', '--sync', id);
  const listen = (take) => s.exec(`window.__keys = [];
    addEventListener('keydown', (e) => { __keys.push((e.ctrlKey ? 'C-' : '') + e.key);
      if (${take} && e.ctrlKey && e.key === 'f') e.preventDefault(); });`);
  const keys = () => s.exec('return __keys.filter((k) => k !== "C-Control")');

  await t.test('Ctrl+F opens the find bar, which then takes the typing', async () => {
    await listen(false);
    xdo('key', '--clearmodifiers', 'ctrl+f');
    await s.waitFor('return __keys.includes("C-f")');
    xdo('type', '--delay', '30', 'plano');
    xdo('key', 'Escape');  // closes the bar; the focus returns to the page
    xdo('type', '--delay', '30', 'x');
    await s.waitFor('return __keys.includes("x")');
    assert.deepStrictEqual(await keys(), ['C-f', 'x']);
  });

  await t.test('a page that takes Ctrl+F keeps it', async () => {
    await s.go('alvorim://localhost/index.html');
    await s.waitFor('return document.readyState === "complete"');
    await listen(true);
    xdo('key', '--clearmodifiers', 'ctrl+f');
    xdo('type', '--delay', '30', 'ab');
    await s.waitFor('return __keys.includes("b")');
    assert.deepStrictEqual(await keys(), ['C-f', 'a', 'b']);
  });

  await t.test('Ctrl+R reloads the page', async () => {
    await s.exec('window.__marca = 1');
    xdo('key', '--clearmodifiers', 'ctrl+r');
    await s.waitFor('return document.readyState === "complete" && window.__marca === undefined');
  });
});

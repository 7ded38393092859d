'use strict';
// The window as the window record describes it: title, inner size, minimum size, centred.
const test = require('node:test');
const assert = require('node:assert');
const { launchHost, stopHost, xwindow } = require('./lib/host');

test('window main', async (t) => {
  const h = await launchHost();  // Xvfb screen: 1600 x 1000
  t.after(() => stopHost(h));
  const s = h.session;
  await s.waitFor('return document.readyState === "complete"');

  await t.test('is titled "Alvorim" whatever the page title', async () => {
    assert.notStrictEqual(await s.title(), 'Alvorim');
    assert.match(await xwindow(h.display, 'wait', 'Alvorim', 5), /^0x[0-9a-f]+$/);
  });

  await t.test('opens centred with an inner size of 1280 x 820', async () => {
    assert.deepStrictEqual(await s.exec('return [innerWidth, innerHeight]'), [1280, 820]);
    const r = await s.windowRect();
    assert.deepStrictEqual([r.x, r.y], [(1600 - 1280) / 2, (1000 - 820) / 2]);
  });

  await t.test('a page cannot close it', async () => {
    await s.exec('window.close()');
    await new Promise((r) => setTimeout(r, 1000));
    assert.strictEqual(await s.url(), 'alvorim://localhost/index.html');
    assert.match(await xwindow(h.display, 'wait', 'Alvorim', 1), /^0x/);
  });

  await t.test('cannot be made smaller than 380 x 560', async () => {
    await s.setWindowRect({ width: 200, height: 300 });
    await s.waitFor('return innerWidth < 1280');
    assert.deepStrictEqual(await s.exec('return [innerWidth, innerHeight]'), [380, 560]);
    await s.setWindowRect({ width: 900, height: 700 });
    await s.waitFor('return innerWidth === 900');
    assert.deepStrictEqual(await s.exec('return [innerWidth, innerHeight]'), [900, 700]);
  });
});

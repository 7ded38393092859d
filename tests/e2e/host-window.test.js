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

// A new user's small screen: the window fits it, so the header's buttons can be reached.
test('window main on small screens', async (t) => {
  const cases = [
    { screen: '1024x600', inner: [1024, 600], at: [0, 0] },
    { screen: '1366x768', inner: [1280, 768], at: [43, 0] },
    { screen: '1280x900', inner: [1280, 820], at: [0, 40] },
    { screen: '360x500', inner: [380, 560], at: [0, 0] },
  ];
  for (const c of cases) {
    await t.test(`a ${c.screen} screen`, async () => {
      const h = await launchHost({ screen: c.screen });
      try {
        const s = h.session;
        await s.waitFor('return document.readyState === "complete"');
        assert.deepStrictEqual(await s.exec('return [innerWidth, innerHeight]'), c.inner);
        const r = await s.windowRect();
        assert.deepStrictEqual([r.x, r.y], c.at);
        if (c.inner[0] >= 761) {
          // The theme and studies buttons lie inside the screen.
          const [sw] = c.screen.split('x').map(Number);
          const right = await s.exec(`return Math.max(...['.js-theme', '.s-est'].map((q) =>
            document.querySelector(q).getBoundingClientRect().right))`);
          assert.ok(r.x + right <= sw, `${r.x + right} > ${sw}`);
        }
      } finally { await stopHost(h); }
    });
  }
});

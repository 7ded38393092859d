'use strict';
// Accessibility audit (axe-core) of every page in both themes, wide and narrow, and of the
// frame's interactive parts: toolbar, note dialog, notices and the update banner.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');
const { PAGES, META } = require('./frame-fixture');

const site = useSite();
// The diagram page is audited with its own view by the diagram's tests.
const ALL = Object.keys(PAGES);

function report(v) {
  return v.map((x) => `${x.id} (${x.impact}): ${x.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')}`).join('\n');
}

for (const theme of ['dark', 'light']) {
  test(`every page has no serious or critical violations, ${theme} theme`, async () => {
    const page = await site.page();
    await page.addInitScript((t) => localStorage.setItem('fx.theme', JSON.stringify(t)), theme);
    for (const width of [1280, 380]) {
      await page.setViewportSize({ width, height: 800 });
      for (const f of ALL) {
        await page.goto(site.url + f);
        assert.strictEqual(await page.getAttribute('html', 'data-tema'), theme);
        const v = await site.axe(page);
        assert.deepStrictEqual(v, [], `${f} at ${width} px:\n${report(v)}`);
      }
    }
  });

  test(`toolbar, note dialog, notice and update banner, ${theme} theme`, async () => {
    const page = await site.page();
    await page.addInitScript((t) => {
      localStorage.setItem('fx.theme', JSON.stringify(t));
      window.__HOST__ = { openExternal: () => Promise.resolve(),
        checkForUpdate: () => Promise.resolve({ version: '1.1.0', installUpdate: () => new Promise(() => {}) }) };
    }, theme);
    await page.clock.install();
    await page.goto(site.url + 'santuario.html');
    await page.evaluate((m) => {
      document.querySelector('main').insertAdjacentHTML('beforeend', fxBar(m) + fxBar());
      Estudos.save(m, { fav: true, nota: 'nota' });
      fxToast('Texto maior');
    }, META);
    await page.clock.runFor(2600);
    await page.waitForSelector('.alv-upd');
    // The banner and the notice fade: contrast is audited once their transitions have ended.
    await page.evaluate(() => Promise.all(document.getAnimations().map((a) => a.finished.catch(() => {}))));
    let v = await site.axe(page);
    assert.deepStrictEqual(v, [], report(v));
    await page.click('.es-nota');
    v = await site.axe(page);
    assert.deepStrictEqual(v, [], 'with the note dialog open:\n' + report(v));
  });
}

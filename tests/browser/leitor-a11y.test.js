'use strict';
// Accessibility audit (axe-core) of the chapter reader and of the verse blocks that open it,
// in both themes, wide and narrow.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');

const site = useSite();

function report(v) {
  return v.map((x) => `${x.id} (${x.impact}): ${x.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')}`).join('\n');
}

for (const theme of ['dark', 'light']) {
  test(`the reader and its verse blocks have no serious or critical violations, ${theme} theme`, async () => {
    const page = await site.page();
    await page.addInitScript((t) => localStorage.setItem('fx.theme', JSON.stringify(t)), theme);
    for (const width of [1280, 380]) {
      await page.setViewportSize({ width, height: 800 });
      await page.goto(site.url + 'santuario.html#altar');
      // The page follows its address a moment after the load, drawing the item's detail anew.
      await page.waitForFunction(() => document.getElementById('saDet').getAttribute('aria-labelledby') === 'chip-altar');
      await page.click('#saDet summary');
      let v = await site.axe(page);
      assert.deepStrictEqual(v, [], `verse blocks at ${width} px:\n${report(v)}`);
      await page.click('#saDet .vr-ler');
      await page.waitForSelector('.lt-dlg[data-pronto="EXO.27"]');
      v = await site.axe(page);
      assert.deepStrictEqual(v, [], `reader at ${width} px:\n${report(v)}`);
      // The first and last chapters, with a disabled control, and a passage that does not exist.
      for (const code of ['GEN.1.1', 'REV.22', 'DAN.13']) {
        await page.goto(site.url + 'index.html?ler=' + code);
        await page.waitForSelector(code === 'DAN.13' ? '.lt-dlg[open] .lt-msg[role=alert]' : `.lt-dlg[data-pronto="${code.split('.').slice(0, 2).join('.')}"]`);
        v = await site.axe(page);
        assert.deepStrictEqual(v, [], `${code} at ${width} px:\n${report(v)}`);
      }
    }
    assert.deepStrictEqual(page.errors, []);
  });
}

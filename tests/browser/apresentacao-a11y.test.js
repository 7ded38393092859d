'use strict';
// The presentation layer of the three canvases under axe-core, in both themes, wide and narrow,
// and as a screen reader meets it: a named modal dialog whose step is announced.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');

const site = useSite();
const SEEN = { 'fx.guia.genealogia': '1', 'fx.guia.profecias': '1' };
const PAGES = ['diagrama.html#/2300', 'genealogia.html', 'profecias.html'];

function report(v) {
  return v.map((x) => `${x.id} (${x.impact}): ${x.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')}`).join('\n');
}

for (const theme of ['dark', 'light']) {
  test(`the presentation has no serious or critical violations, ${theme} theme`, async () => {
    const page = await site.page();
    // Colours are audited as they stand, not halfway through a step's fade-in.
    await page.emulateMedia({ reducedMotion: 'reduce' });
    await page.addInitScript(([t, seen]) => {
      localStorage.setItem('fx.theme', JSON.stringify(t));
      for (const k of Object.keys(seen)) localStorage.setItem(k, seen[k]);
    }, [theme, SEEN]);
    for (const width of [1280, 380]) {
      await page.setViewportSize({ width, height: 800 });
      for (const f of PAGES) {
        await page.goto(site.url + 'favicon.ico');
        await page.goto(site.url + f);
        await page.click('#aprBtn');
        await page.keyboard.press('ArrowRight');
        const v = await site.axe(page);
        assert.deepStrictEqual(v, [], `${f} at ${width} px:\n${report(v)}`);
      }
    }
  });
}

test('a screen reader finds a named dialog with the step as its heading and the step announced, and nothing of the page under it', async () => {
  const page = await site.page();
  await page.goto(site.url + 'diagrama.html#/2300');
  await page.keyboard.press('p');
  await page.keyboard.press('End');
  // Chromium's own accessibility tree, as a screen reader reads it.
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const seen = nodes.filter((n) => !n.ignored && n.name && n.name.value).map((n) => `${n.role.value}: ${n.name.value}`);
  const last = await page.evaluate(() => window.FX.nodes.find((n) => n.id === window.FX.order().slice(-1)[0]));
  assert.ok(seen.includes('dialog: Apresentação: 2300 tardes e manhãs'), seen.join('\n'));
  assert.ok(seen.includes(`heading: ${last.t}`));
  assert.ok(seen.includes(`StaticText: Passo 13 de 13: ${last.t}` + (last.sub ? `, ${last.sub}` : '')));
  assert.strictEqual(await page.getAttribute('.apr-voz', 'aria-live'), 'polite');
  for (const hidden of ['button: Executar fluxo', 'button: Apresentar', 'heading: 2300 tardes e manhãs']) {
    assert.ok(!seen.includes(hidden), `${hidden} is out of reach while presenting`);
  }
});

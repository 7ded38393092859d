'use strict';
// "Ver como lista" on the diagram: every flow's nodes in the run's order, each title reachable in
// the accessibility tree; verse texts rendered only when their block is opened; choosing a title
// leaves the list and opens that node's card; Escape gives the focus back to the button; the list
// follows the text size and the theme; axe-core finds nothing in either theme, wide and narrow.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');

const site = useSite();

// The diagram with empty storage but for the marks of a returning reader and what `set` adds.
async function openDiagram(hash, { width = 1280, set = {} } = {}) {
  const ctx = await site.context({ viewport: { width, height: 800 } });
  await ctx.addInitScript((kv) => {
    localStorage.setItem('fx.seen', 'true');
    for (const k of Object.keys(kv)) localStorage.setItem(k, kv[k]);
  }, set);
  const page = await site.page({}, ctx);
  await page.goto(site.url + 'diagrama.html' + hash);
  await page.waitForFunction(() => window.FX && window.FX.flow);
  return page;
}

function report(v) {
  return v.map((x) => `${x.id} (${x.impact}): ${x.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')}`).join('\n');
}

test('every flow: one item per node, in the run\'s order, every title in the accessibility tree', async () => {
  const page = await openDiagram('#/panorama');
  const flows = await page.evaluate(() => FLOWS.map((f) => f.id));
  for (const id of flows) {
    await page.evaluate((f) => FX.openFlow(f), id);
    await page.click('#listBtn');
    await page.waitForSelector('dialog.lst[open]');
    const got = await page.evaluate(() => ({
      items: Array.from(document.querySelectorAll('#lista .lst-it'), (li) => li.dataset.id),
      order: FX.order(), count: FX.flow.nodes.length, heading: document.getElementById('lstT').textContent,
      titles: Object.fromEntries(FX.nodes.map((n) => [n.id, n.t])),
    }));
    assert.strictEqual(got.items.length, got.count, `${id}: um item por nó`);
    assert.deepStrictEqual(got.items, got.order, `${id}: a ordem da execução`);
    // What a screen reader reads: the dialog named by its heading, each title a heading with a button.
    const tree = await page.locator('dialog.lst').ariaSnapshot();
    assert.ok(tree.includes(`heading "${got.heading}"`), `${id}: título da lista`);
    for (const n of got.order) {
      assert.ok(tree.includes(`button "${got.titles[n]}"`), `${id}: "${got.titles[n]}" na árvore de acessibilidade`);
    }
    assert.ok(tree.includes(`list "Nós de`), `${id}: a lista nomeada`);
    await page.keyboard.press('Escape');
    await page.waitForSelector('dialog.lst', { state: 'hidden' });
    assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'listBtn', `${id}: o foco volta ao botão`);
  }
  assert.deepStrictEqual(page.errors, []);
});

test('verse texts open on demand; choosing a title opens its card and leaves the list', async () => {
  const page = await openDiagram('#/2300');
  await page.click('#listBtn');
  const item = page.locator('#lista .lst-it[data-id="p-2300"]');
  assert.strictEqual(await item.locator('.lst-vr').innerHTML(), '', 'nada antes de abrir');
  await item.locator('summary').click();
  await item.locator('.lst-vr .vr').first().waitFor();
  const first = await item.locator('.lst-vr .vr .ref').first().textContent();
  assert.strictEqual(first, 'Dn 8:14');
  assert.ok((await item.locator('.lst-vr .vr-t').first().textContent()).length > 20, 'o texto do versículo');

  await page.click('#lista .lst-go[data-go="ev-1844"]');
  await page.waitForSelector('dialog.lst', { state: 'hidden' });
  await page.waitForSelector('#ndv:not([hidden])');
  assert.deepStrictEqual(await page.evaluate(() => [FX.ndv, location.hash, document.getElementById('ndvTitle').textContent,
    !!document.activeElement.closest('#ndv')]), ['ev-1844', '#/2300/ev-1844', 'Purificação do santuário', true]);
  assert.deepStrictEqual(page.errors, []);
});

test('the list follows the reader\'s text size and theme', async () => {
  const page = await openDiagram('#/1260', { set: { 'fx.fs': '2', 'fx.theme': '"light"' } });
  await page.click('#listBtn');
  const got = await page.evaluate(() => {
    const b = document.getElementById('lstB'), d = document.querySelector('dialog.lst');
    return [getComputedStyle(b).zoom, getComputedStyle(d).backgroundColor];
  });
  assert.deepStrictEqual(got, ['1.25', 'rgb(244, 244, 241)']);
});

for (const theme of ['dark', 'light']) {
  test(`axe-core finds nothing with the list open, ${theme} theme, 1280 and 380 px`, async () => {
    for (const width of [1280, 380]) {
      const page = await openDiagram('#/2300', { width, set: { 'fx.theme': JSON.stringify(theme) } });
      assert.strictEqual(await page.getAttribute('html', 'data-tema'), theme);
      await page.click('#listBtn');
      await page.locator('#lista summary').first().click();
      await page.locator('#lista .lst-vr .vr').first().waitFor();
      const v = await site.axe(page);
      assert.deepStrictEqual(v, [], `${width} px:\n${report(v)}`);
      await page.keyboard.press('Escape');
      await page.click('#expBtn');
      const e = await site.axe(page);
      assert.deepStrictEqual(e, [], `export dialog at ${width} px:\n${report(e)}`);
    }
  });
}

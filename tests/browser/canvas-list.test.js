'use strict';
// "Ver como lista" on the genealogy and on the Daniel-and-Revelation page: the genealogy's line era
// by era with every other child nested under its parent, the prophecy links as one table per theme
// in the page's order; every name or link title in the accessibility tree; choosing one leaves the
// list and opens its panel with the focus in it; axe-core finds nothing in either theme, wide and
// narrow.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');

const site = useSite();
const SEEN = { 'fx.guia.genealogia': '1', 'fx.guia.profecias': '1' };

async function openPage(path, { width = 1280, set = {} } = {}) {
  const ctx = await site.context({ viewport: { width, height: 800 } });
  await ctx.addInitScript((kv) => { for (const k of Object.keys(kv)) localStorage.setItem(k, kv[k]); }, { ...SEEN, ...set });
  const page = await site.page({}, ctx);
  await page.goto(site.url + path);
  await page.waitForFunction(() => !!(window.Lista && document.querySelector('#listBtn svg')));
  return page;
}
async function openList(page) {
  await page.click('#listBtn');
  await page.waitForSelector('dialog.lst[open]');
}
function report(v) {
  return v.map((x) => `${x.id} (${x.impact}): ${x.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')}`).join('\n');
}

test('genealogy: the line in its order, every other child under its parent, every name in the tree', async () => {
  const page = await openPage('genealogia.html');
  await openList(page);
  const got = await page.evaluate(() => {
    const P = GEN.P;
    const line = GEN.ERAS.flatMap((e) => e.ids || e.split.mt.concat(e.split.lc));
    const items = Array.from(document.querySelectorAll('#lista .lst-it:not(.lst-k)'), (li) => li.dataset.id);
    const kids = Array.from(document.querySelectorAll('#lista .lst-k'));
    // Each child's item stands inside the item of the record it descends from.
    const misplaced = kids.filter((li) => li.parentElement.closest('.lst-it').dataset.id !== P[li.dataset.id].kid).map((li) => li.dataset.id);
    const branches = Object.keys(P).filter((id) => P[id].kid).length;
    return { line, items, kids: kids.length, branches, misplaced, names: Object.keys(P).map((id) => P[id].n),
      adao: document.querySelector('#lista .lst-it[data-id="adao"] .lst-m').textContent };
  });
  assert.deepStrictEqual(got.items, got.line, 'a linha de Adão a Jesus, era por era');
  assert.strictEqual(got.kids, got.branches, 'todos os outros filhos');
  assert.deepStrictEqual(got.misplaced, []);
  assert.strictEqual(got.adao, '1ª desde Adão · 4114–3184 a.C. · viveu 930 anos · gerou o filho da linha aos 130 anos');
  const tree = await page.locator('dialog.lst').ariaSnapshot();
  for (const h of ['Antes do Dilúvio · Gn 5', 'Por Mateus: de Salomão a Jeconias', 'Por Lucas: de Natã a Neri', 'O Messias · Mt 1:16 · Lc 3:23']) {
    assert.ok(tree.includes(`heading "${h}"`), `título "${h}"`);
  }
  for (const n of new Set(got.names)) assert.ok(tree.includes(`button "${n}"`), `"${n}" na árvore de acessibilidade`);
  assert.deepStrictEqual(page.errors, []);
});

test('genealogy: choosing a name in a closed branch opens its panel and the branch, focus in the panel', async () => {
  const page = await openPage('genealogia.html');
  await openList(page);
  await page.click('#lista .lst-go[data-go="abraao"]');
  await page.waitForSelector('dialog.lst', { state: 'hidden' });
  await page.waitForSelector('#pd:not([hidden])');
  assert.deepStrictEqual(await page.evaluate(() => [location.hash, document.getElementById('pdName').textContent,
    !!document.activeElement.closest('#pd')]), ['#p/abraao', 'Abraão', true]);
  // A child two levels down a branch: its ancestors open so that it stands on the canvas.
  const deep = await page.evaluate(() => Object.keys(GEN.P).find((id) => GEN.P[id].kid && GEN.P[GEN.P[id].kid].kid));
  await page.keyboard.press('Escape');
  await openList(page);
  await page.click(`#lista .lst-go[data-go="${deep}"]`);
  await page.waitForSelector('dialog.lst', { state: 'hidden' });
  assert.deepStrictEqual(await page.evaluate((id) => [location.hash, !!GenPagina.tree().L.abs[id],
    document.getElementById('pdName').textContent === GEN.P[id].n], deep), ['#p/' + deep, true, true]);
  assert.deepStrictEqual(page.errors, []);
});

test('prophecy: one table per theme, the links in the page\'s order, choosing one opens its panel', async () => {
  const page = await openPage('profecias.html');
  await openList(page);
  const got = await page.evaluate(() => ({
    order: ProGeom.order(DANAP).map((l) => l.id),
    rows: Array.from(document.querySelectorAll('#lista tbody tr.lst-it'), (tr) => tr.dataset.id),
    tables: Array.from(document.querySelectorAll('#lista table'), (t) => t.querySelectorAll('tbody tr').length),
    perTheme: DANAP.TEMAS.map((t) => DANAP.LIG.filter((l) => l.tema === t.id).length),
    heads: Array.from(document.querySelectorAll('#lista table')[0].querySelectorAll('thead th'), (th) => th.textContent),
    titles: DANAP.LIG.map((l) => l.t),
    first: Array.from(document.querySelectorAll('#lista tbody tr')[0].cells, (c) => c.querySelector('b, button').textContent),
  }));
  assert.deepStrictEqual(got.rows, got.order);
  assert.deepStrictEqual(got.tables, got.perTheme);
  assert.deepStrictEqual(got.heads, ['Daniel', 'Apocalipse', 'Ligação']);
  assert.deepStrictEqual(got.first, ['Dn 12', 'Ap 10, Ap 22', 'O livro selado e o livrinho aberto']);
  const tree = await page.locator('dialog.lst').ariaSnapshot();
  assert.ok(tree.includes('heading "Tema 1: O livro selado e aberto"'));
  for (const t of got.titles) assert.ok(tree.includes(`button "${t}"`), `"${t}" na árvore de acessibilidade`);

  const hist = await page.evaluate(() => history.length);
  await page.click('#lista .lst-go[data-go="l/fogo"]');
  await page.waitForSelector('dialog.lst', { state: 'hidden' });
  await page.waitForFunction(() => document.activeElement && !!document.activeElement.closest('#pd'));
  assert.deepStrictEqual(await page.evaluate(() => [location.hash, document.getElementById('pdName').textContent, history.length]),
    ['#l/fogo', 'O fim no fogo', hist], 'o painel da ligação, sem nova entrada no histórico');
  assert.deepStrictEqual(page.errors, []);
});

for (const theme of ['dark', 'light']) {
  test(`axe-core finds nothing in the lists and the export dialog, ${theme} theme, 1280 and 380 px`, async () => {
    for (const path of ['genealogia.html', 'profecias.html']) {
      for (const width of [1280, 380]) {
        const page = await openPage(path, { width, set: { 'fx.theme': JSON.stringify(theme) } });
        assert.strictEqual(await page.getAttribute('html', 'data-tema'), theme);
        await openList(page);
        await page.locator('#lista summary').first().click();
        await page.locator('#lista .lst-vr .vr').first().waitFor();
        const v = await site.axe(page);
        assert.deepStrictEqual(v, [], `${path}, lista, ${width} px:\n${report(v)}`);
        await page.keyboard.press('Escape');
        await page.waitForSelector('dialog.lst', { state: 'hidden' });
        assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'listBtn', 'o foco volta ao botão');
        await page.click('#expBtn');
        const e = await site.axe(page);
        assert.deepStrictEqual(e, [], `${path}, exportar, ${width} px:\n${report(e)}`);
      }
    }
  });
}

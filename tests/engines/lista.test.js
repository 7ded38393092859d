'use strict';
// "Ver como lista" on the three canvases, in Chromium and in the host: the list opens as a modal
// dialog with the focus on its heading, Escape closes it and gives the focus back to its button,
// verse texts appear when their block is opened, and choosing an item leaves the list and opens
// that item on the canvas with the focus there.
const assert = require('node:assert');
const { useEngines } = require('../lib/engines');

const E = useEngines();
const SEEN = { 'fx.seen': 'true', 'fx.visited': 'true', 'fx.guia.genealogia': '1', 'fx.guia.profecias': '1' };

const CASES = [
  { page: 'diagrama.html#/2300', item: 'ev-1844', layer: '#ndv', title: '#ndvTitle', name: 'Purificação do santuário', hash: '#/2300/ev-1844' },
  { page: 'genealogia.html', item: 'davi', layer: '#pd', title: '#pdName', name: 'Davi', hash: '#p/davi' },
  { page: 'profecias.html', item: 'l/fogo', layer: '#pd', title: '#pdName', name: 'O fim no fogo', hash: '#l/fogo' },
];

for (const c of CASES) {
  E.test(`list of ${c.page.split('.')[0]}: opens, closes by Escape, and a chosen item opens on the canvas`, async (p) => {
    await p.setStorage(SEEN);
    await p.goto(c.page);
    await p.waitFor(() => !!(window.Lista && document.querySelector('#listBtn svg')));
    await p.click('#listBtn');
    await p.waitFor(() => document.querySelector('dialog.lst') && document.querySelector('dialog.lst').open);
    assert.strictEqual(await p.eval(() => document.activeElement.id), 'lstT', 'o foco no título da lista');
    await p.press('Escape');
    await p.waitFor(() => !document.querySelector('dialog.lst').open);
    assert.strictEqual(await p.eval(() => document.activeElement.id), 'listBtn', 'o foco volta ao botão');

    await p.click('#listBtn');
    await p.waitFor(() => document.querySelector('dialog.lst').open);
    // Verse texts appear when their block is opened.
    assert.strictEqual(await p.eval(() => document.querySelectorAll('#lista .lst-vr .vr').length), 0);
    await p.click('#lista summary');
    await p.waitFor(() => document.querySelectorAll('#lista .lst-vr .vr-t').length > 0);
    await p.click(`#lista .lst-go[data-go="${c.item}"]`);
    await p.waitFor((sel) => !document.querySelector('dialog.lst').open && !document.querySelector(sel).hidden &&
      !!document.activeElement.closest(sel), c.layer);
    assert.deepStrictEqual(await p.eval((sel) => [document.querySelector(sel).textContent, location.hash], c.title), [c.name, c.hash]);
    assert.deepStrictEqual(await p.errors(), []);
  });
}

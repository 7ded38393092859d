'use strict';
// The verse blocks in real Chromium: textosBiblicos and the committed table injected into a
// built page, rendered into the document and read back from the DOM.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');

const site = useSite();

async function pageWithVerses(opts) {
  const page = await site.page(opts);
  await page.goto(site.url + 'index.html');
  await page.addScriptTag({ url: 'js/versiculos.js' });
  await page.addScriptTag({ url: 'js/textos.js' });
  return page;
}

// Renders refs into a fresh container and describes what the reader gets.
function renderIn(page, refs, table) {
  return page.evaluate(({ refs, table }) => {
    if (table) window.VERS = table;
    let box = document.getElementById('vt');
    if (!box) { box = document.createElement('section'); box.id = 'vt'; document.body.appendChild(box); }
    box.innerHTML = window.textosBiblicos(refs);
    const list = box.querySelector('ul.vrs');
    return {
      list: !!list,
      blocks: [...box.querySelectorAll('ul.vrs > li.vr')].map((li) => {
        const a = li.querySelector('.vr-h a.vr-a');
        const p = li.querySelector('p.vr-t');
        return {
          tag: li.querySelector('.vr-h .ref').textContent,
          link: a && { href: a.href, target: a.target, rel: a.rel, title: a.title, text: a.textContent },
          nums: p ? [...p.querySelectorAll('sup')].map((s) => s.textContent) : null,
          more: p ? (p.querySelector('.vr-m') || { textContent: null }).textContent : null,
          visible: li.getBoundingClientRect().height > 0,
        };
      }),
      src: (box.querySelector('ul.vrs + p.vr-src') || { textContent: null }).textContent,
      foreign: box.querySelectorAll('img, script, b, [onerror], [onmouseover]').length,
    };
  }, { refs, table });
}

test('the committed table renders as blocks with text, link and source line', async () => {
  const page = await pageWithVerses();
  const { keys, first } = await page.evaluate(() => {
    const k = Object.keys(window.VERS);
    return { keys: k.slice(0, 3), first: window.VERS[k[0]] };
  });
  assert.ok(keys.length > 0, 'the table has entries');
  const r = await renderIn(page, [...keys, 'Atos']);
  assert.strictEqual(r.blocks.length, keys.length + 1);
  const b = r.blocks[0];
  assert.strictEqual(b.tag, keys[0]);
  assert.deepStrictEqual(b.link, {
    href: `https://www.bible.com/pt/bible/1608/${first.l}.ARA`, target: '_blank', rel: 'noopener noreferrer',
    title: `Abrir ${keys[0]} na Almeida Revista e Atualizada`, text: 'Ler na ARA ↗',
  });
  assert.strictEqual(b.nums.length, first.v.length);
  assert.ok(r.blocks.every((x) => x.visible));
  assert.deepStrictEqual(r.blocks.at(-1), { tag: 'Atos', link: null, nums: null, more: null, visible: true });
  assert.strictEqual(r.src, 'Texto: Almeida Revista e Corrigida (1911), em domínio público, com a ortografia da época. ' +
    'Para a Almeida Revista e Atualizada, use “Ler na ARA”.');
  assert.deepStrictEqual(page.errors, []);
});

test('numbering, the mark for more, empty lists and hostile values in the page', async () => {
  const page = await pageWithVerses();
  const evil = '<img src=x onerror="window.__hit=1">';
  const table = {
    '2Rs 23:34–24:6; 1Cr 3:15-16': { l: '2KI.23.34', v: [['23:34', 'a'], ['3:15', 'b'], ['3:16', 'c']], m: 1 },
    [evil]: { l: '"><img src=x onerror="window.__hit=2">', v: [['1:1', '<b onmouseover="window.__hit=3">x</b>']] },
  };
  const r = await renderIn(page, ['2Rs 23:34–24:6; 1Cr 3:15-16', evil], table);
  assert.deepStrictEqual(r.blocks[0].nums, ['23:34', '1Cr 3:15', '16']);
  assert.strictEqual(r.blocks[0].more, ' …');
  assert.strictEqual(r.blocks[1].tag, evil);
  assert.ok(r.blocks[1].link.href.startsWith('https://www.bible.com/pt/bible/1608/'));
  assert.strictEqual(r.foreign, 0);
  assert.strictEqual(await page.evaluate(() => window.__hit), undefined);

  const empty = await renderIn(page, []);
  assert.deepStrictEqual({ list: empty.list, blocks: empty.blocks, src: empty.src }, { list: true, blocks: [], src: null });
  const none = await renderIn(page, ['Atos', 'Rute']);
  assert.strictEqual(none.src, null);
  assert.deepStrictEqual(page.errors, []);
});

test('the verse blocks pass the accessibility audit in both themes', async () => {
  const page = await pageWithVerses();
  const keys = await page.evaluate(() => Object.keys(window.VERS).slice(0, 4));
  await renderIn(page, [...keys, 'Atos']);
  await page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
  for (const tema of ['dark', 'light']) {
    const bad = await page.evaluate(async (t) => {
      document.documentElement.setAttribute('data-tema', t);
      const res = await window.axe.run('#vt', { resultTypes: ['violations'] });
      return res.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
        .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    }, tema);
    assert.deepStrictEqual(bad, [], tema);
  }
});

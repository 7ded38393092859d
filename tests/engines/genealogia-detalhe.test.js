'use strict';
// The genealogy canvas's level of detail, in Chromium and in the host: below the scale where the
// cards' names are unreadable the cards give way to a drawing of boxes (class `lod`), and come
// back when the view zooms in; at that low scale every card stays focusable and in the
// accessibility tree, focusing one brings the view to a legible scale, the search's hits are drawn
// over the boxes and a tap on a box opens its person. Motion is reduced, so that every move of the
// view lands at once.
const assert = require('node:assert');
const { useEngines } = require('../lib/engines');
const { genealogyReady } = require('../lib/genealogia-ready');

const E = useEngines();
const PAGE = { reducedMotion: true };
const LIMIT = 0.4;

// The view's scale, as the world's transform has it; whether the boxes stand in; what is painted.
const state = (p) => p.eval(() => {
  const m = /scale\(([\d.e-]+)\)/.exec(document.getElementById('cvW').style.transform);
  const op = (s) => getComputedStyle(document.querySelector(s)).opacity;
  return { k: m ? Number(m[1]) : NaN, lod: document.getElementById('cv').classList.contains('lod'),
    tree: op('.cv-t'), boxes: op('.cv-d'), paths: document.querySelectorAll('.cv-d path').length };
});

// Every branch open, then the whole tree fitted (its lowest scale).
async function openAllAndFit(p) {
  await p.setStorage({ 'fx.guia.genealogia': '1' });
  await p.goto('genealogia.html');
  await genealogyReady(p);
  await p.click('.cbar [data-all="open"]');
  await p.click('.cbar [data-z="fit"]');
  await p.waitFor(() => document.getElementById('cv').classList.contains('lod'));
}

E.test('level of detail: boxes stand in below the legible scale, the cards come back above it, both ways', async (p) => {
  await openAllAndFit(p);
  let s = await state(p);
  assert.ok(s.k < LIMIT, `fitted scale ${s.k}`);
  assert.deepStrictEqual([s.lod, s.tree, s.boxes], [true, '0', '1'], 'at the fit the boxes stand in');
  assert.ok(s.paths >= 3, `paths drawn: ${s.paths}`);
  // Step by step (×1.3 a click) across the threshold and back: the class follows the scale.
  const seen = new Set();
  for (const dir of ['in', 'out']) {
    for (let i = 0; i < 8; i++) {
      const before = (await state(p)).k;
      await p.click(`.cbar [data-z="${dir}"]`);
      await p.waitFor((b) => {
        const m = /scale\(([\d.e-]+)\)/.exec(document.getElementById('cvW').style.transform);
        return m && Math.abs(Number(m[1]) - b) > 1e-6;
      }, before);
      s = await state(p);
      assert.strictEqual(s.lod, s.k < LIMIT, `scale ${s.k}: lod ${s.lod}`);
      assert.strictEqual(s.tree, s.lod ? '0' : '1', `scale ${s.k}: the cards' opacity`);
      assert.strictEqual(s.boxes, s.lod ? '1' : '0', `scale ${s.k}: the boxes' opacity`);
      seen.add(`${dir}:${s.lod}`);
    }
  }
  assert.deepStrictEqual([...seen].sort(), ['in:false', 'in:true', 'out:false', 'out:true']);
  // Zoomed in, the names are painted: a card's name has its size and is not transparent.
  await p.click('.cbar [data-z="top"]');
  await p.waitFor(() => !document.getElementById('cv').classList.contains('lod'));
  const name = await p.eval(() => {
    const nm = document.querySelector('.pc[data-id="adao"] .nm');
    let o = 1;
    for (let e = nm; e; e = e.parentElement) o *= Number(getComputedStyle(e).opacity);
    return { text: nm.textContent, w: nm.getBoundingClientRect().width, opacity: o };
  });
  assert.deepStrictEqual([name.text, name.opacity], ['Adão', 1]);
  assert.ok(name.w > 20, `name width ${name.w}`);
}, { page: PAGE });

E.test('level of detail: at the lowest scale the cards stay focusable and in the accessibility tree; focus brings them to a legible scale', async (p) => {
  await openAllAndFit(p);
  const cards = await p.eval(() => {
    const all = [...document.querySelectorAll('.gn:not([aria-hidden]) > .pc')];
    return { n: all.length, tabbable: all.filter((c) => c.tabIndex === 0 && getComputedStyle(c).visibility === 'visible' &&
      getComputedStyle(c).display !== 'none' && !c.closest('[aria-hidden="true"], [inert]')).length };
  });
  assert.ok(cards.n > 500, `placed cards: ${cards.n}`);
  assert.strictEqual(cards.tabbable, cards.n, 'every placed card is focusable and exposed');
  // The accessibility tree as each engine builds it: the card is a button named by its text.
  if (p.engine === 'chromium') {
    const cdp = await p.raw.context().newCDPSession(p.raw);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const btn = nodes.find((n) => !n.ignored && n.role && n.role.value === 'button' && n.name && /^Abraão(\s|$)/.test(n.name.value));
    assert.ok(btn, 'Abraão\'s card in the accessibility tree');
    await cdp.detach();
  } else {
    const s = p.raw;
    const el = await s.cmd('POST', '/element', { using: 'css selector', value: '.pc[data-id="abraao"]' });
    const id = Object.values(el)[0];
    assert.strictEqual(await s.cmd('GET', `/element/${id}/computedrole`), 'button');
    assert.match(await s.cmd('GET', `/element/${id}/computedlabel`), /^Abraão(\s|$)/);
  }
  // The focus moved by the keyboard (the view follows only that): Tab from Abraão's card.
  await p.focus('.pc[data-id="abraao"]');
  assert.strictEqual(await p.eval(() => document.activeElement.getAttribute('data-id')), 'abraao');
  await p.press('Tab');
  assert.ok(await p.eval(() => !!document.activeElement.closest('.cv-t')), 'the focus stays in the tree');
  await p.waitFor(() => !document.getElementById('cv').classList.contains('lod'));
  const s = await state(p);
  assert.ok(s.k >= 0.75, `scale after the focus: ${s.k}`);
  assert.deepStrictEqual([s.tree, s.boxes], ['1', '0']);
}, { page: PAGE });

E.test('level of detail: the search\'s hits and the open person are drawn over the boxes; a tap on a box opens its person', async (p) => {
  await openAllAndFit(p);
  // The marks: paths over the boxes, each with one box a marked card.
  const marks = () => p.eval(() => [...document.querySelectorAll('.cv-d > path')].map((e) => e.getAttribute('d').split('M').length - 1));
  assert.deepStrictEqual(await marks(), []);
  await p.focus('#q');
  await p.type('Ismael');
  await p.waitFor(() => document.getElementById('cv').classList.contains('searching') && document.querySelector('.cv-d > path'));
  const hits = await p.eval(() => document.querySelectorAll('.pc.hit').length);
  assert.ok(hits >= 1);
  assert.deepStrictEqual(await marks(), [hits], 'one box drawn over each hit');
  await p.eval(() => { const q = document.getElementById('q'); q.value = ''; q.dispatchEvent(new Event('input', { bubbles: true })); });
  assert.deepStrictEqual(await marks(), []);
  // A tap on a card's box at this scale opens the person (the cards are not under the pointer).
  const at = await p.eval(() => {
    const r = document.querySelector('.pc[data-id="isaque"]').getBoundingClientRect();
    const x = Math.round(r.left + r.width / 2), y = Math.round(r.top + r.height / 2);
    return { x, y, under: !!document.elementFromPoint(x, y).closest('.gn') };
  });
  assert.strictEqual(at.under, false);
  await p.mouse.click(at.x, at.y);
  await p.waitFor(() => !document.getElementById('pd').hidden);
  assert.strictEqual((await state(p)).lod, true, 'the view stays where it was');
  assert.strictEqual(await p.eval(() => document.getElementById('pdName').textContent), 'Isaque');
  assert.deepStrictEqual(await marks(), [1], 'the selected card drawn over the boxes');
}, { page: PAGE });

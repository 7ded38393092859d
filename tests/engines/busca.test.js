'use strict';
// The header search where the engine matters, in Chromium and in the host's WebKitGTK: the keys
// (Ctrl+K, arrows with wrapping, Enter, Escape twice), the focus kept by a press on the list and
// lost after leaving the field, and where the list hangs, on a wide and a narrow window; the
// placeholders that fit their box and the focus ring of every search field.
const assert = require('node:assert');
const { useEngines } = require('../lib/engines');

const E = useEngines();

const state = () => ({
  active: document.activeElement && document.activeElement.id,
  value: document.getElementById('q').value,
  open: !document.getElementById('qRes').hidden,
  expanded: document.getElementById('q').getAttribute('aria-expanded'),
  cur: document.getElementById('q').getAttribute('aria-activedescendant'),
  sel: [...document.querySelectorAll('#qRes [aria-selected="true"]')].map((a) => a.id),
  n: document.querySelectorAll('#qRes .sres-i').length,
});
// Types into the field and waits for the list, and for it to stay as it is for half a second: the
// page's data scripts and the Bible answer at the first search, and the list is searched again
// when each arrives.
async function typed(p, text) {
  await p.type(text);
  await p.waitFor((t) => {
    const r = document.getElementById('qRes');
    return document.getElementById('q').value === t && !r.hidden && r.querySelector('.sres-i, .sres-n');
  }, text);
  let last = null;
  for (let same = 0, i = 0; same < 5 && i < 100; i++) {
    const now = await p.eval(() => document.getElementById('qRes').innerHTML);
    same = now === last ? same + 1 : 0;
    last = now;
    await new Promise((r) => setTimeout(r, 100));
  }
}

E.test('keyboard only: Ctrl+K, arrows that wrap, Enter follows the current row', async (p) => {
  await p.goto('index.html');
  await p.press('Control+k');
  assert.strictEqual((await p.eval(state)).active, 'q');
  await typed(p, 'babil');
  let s = await p.eval(state);
  assert.deepStrictEqual([s.open, s.expanded, s.cur, s.sel], [true, 'true', 'qRes-0', ['qRes-0']]);
  const last = `qRes-${s.n - 1}`;
  await p.press('ArrowDown');
  assert.deepStrictEqual((await p.eval(state)).sel, ['qRes-1']);
  await p.press('ArrowUp');
  await p.press('ArrowUp');
  s = await p.eval(state);
  assert.deepStrictEqual([s.cur, s.sel], [last, [last]]);
  // The current row is scrolled into the list's view.
  assert.ok(await p.eval((id) => {
    const l = document.getElementById('qRes').getBoundingClientRect(), r = document.getElementById(id).getBoundingClientRect();
    return r.top >= l.top - 1 && r.bottom <= l.bottom + 1;
  }, last), 'last row visible');
  await p.press('ArrowDown');
  await p.press('ArrowDown');
  s = await p.eval(state);
  assert.deepStrictEqual(s.sel, ['qRes-1']);
  const href = await p.eval(() => document.getElementById('qRes-1').getAttribute('href'));
  // Arrow keys in the field are the search's, not the page's previous/next keys.
  assert.strictEqual((await p.eval(() => location.pathname)).endsWith('index.html'), true);
  await p.press('Enter');
  await p.waitFor((h) => location.href.endsWith(h) && document.readyState === 'complete', href);
  assert.deepStrictEqual(await p.errors(), []);
});

E.test('Escape closes the list first and goes no further, then empties and leaves the field', async (p) => {
  await p.goto('index.html');
  await p.eval(() => {
    window.__esc = 0;
    document.addEventListener('keydown', (e) => { if (e.key === 'Escape') window.__esc++; });
  });
  await p.focus('#q');
  await typed(p, 'noe');
  await p.press('Escape');
  let s = await p.eval(state);
  assert.deepStrictEqual([s.open, s.expanded, s.active, s.value, await p.eval(() => window.__esc)], [false, 'false', 'q', 'noe', 0]);
  await p.press('Escape');
  s = await p.eval(state);
  assert.deepStrictEqual([s.open, s.value, s.active === 'q'], [false, '', false]);
  // Ctrl+K brings the field back with its text selected; focus with text searches again.
  await p.focus('#q');
  await typed(p, 'sara');
  await p.eval(() => document.getElementById('q').blur());
  await p.waitFor(() => document.getElementById('qRes').hidden);
  await p.press('Control+k');
  await p.waitFor(() => !document.getElementById('qRes').hidden);
  assert.deepStrictEqual(await p.eval(() => {
    const q = document.getElementById('q');
    return [document.activeElement === q, q.selectionStart, q.selectionEnd];
  }), [true, 0, 4]);
  await p.press('Enter');
  await p.waitFor(() => /genealogia\.html#p\//.test(location.href) && document.readyState === 'complete');
});

E.test('the mouse: a press on the list keeps the focus, a click follows, leaving closes', async (p) => {
  await p.goto('index.html');
  await p.focus('#q');
  await typed(p, 'mitra');
  const box = await p.eval(() => {
    const r = document.querySelector('#qRes .sres-i').getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2, href: document.querySelector('#qRes .sres-i').getAttribute('href') };
  });
  await p.mouse.move(box.x, box.y);
  await p.mouse.down();
  await new Promise((r) => setTimeout(r, 300));
  const s = await p.eval(state);
  assert.deepStrictEqual([s.active, s.open], ['q', true]);
  await p.mouse.up();
  await p.waitFor((h) => location.href.endsWith(h) && document.readyState === 'complete', box.href);
  assert.strictEqual(box.href, 'santuario.html#v-mitra');

  await p.goto('index.html');
  await p.focus('#q');
  await typed(p, 'mitra');
  const h = await p.eval(() => { const r = document.querySelector('.hm-h').getBoundingClientRect(); return { x: r.left + 5, y: r.top + 5 }; });
  await p.mouse.click(h.x, h.y);
  await p.waitFor(() => document.getElementById('qRes').hidden);
  assert.strictEqual((await p.eval(state)).expanded, 'false');
});

for (const [width, narrow] of [[1280, false], [380, true]]) {
  E.test(`the list hangs under the search box, ${width} px wide`, async (p) => {
    await p.goto('index.html');
    await p.focus('#q');
    await typed(p, 'a');
    const g = await p.eval(() => {
      const box = document.querySelector('.gsearch').getBoundingClientRect();
      const list = document.getElementById('qRes').getBoundingClientRect();
      const head = document.getElementById('site').getBoundingClientRect();
      const over = document.elementFromPoint(list.left + list.width / 2, list.top + 30);
      return { box: [box.left, box.right, box.bottom], list: [list.left, list.right, list.top, list.bottom], head: head.bottom,
        vw: innerWidth, vh: innerHeight, onTop: !!(over && over.closest('#qRes')), pos: getComputedStyle(document.getElementById('qRes')).position };
    });
    const [left, right, top, bottom] = g.list;
    assert.ok(g.onTop, 'the list is above the page');
    assert.ok(bottom <= g.vh + 0.5, `${bottom} > ${g.vh}`);
    if (!narrow) {
      assert.strictEqual(g.pos, 'absolute');
      assert.ok(Math.abs(top - (g.box[2] + 6)) <= 1.5, `top ${top} vs ${g.box[2]}`);
      assert.ok(right - left >= Math.max(380, g.box[1] - g.box[0]) - 0.5);
      assert.ok(left >= 0 && right <= g.vw);
      assert.ok(bottom - top <= Math.min(0.6 * g.vh, 460) + 0.5);
    } else {
      assert.strictEqual(g.pos, 'fixed');
      assert.deepStrictEqual([Math.round(left), Math.round(g.vw - right)], [8, 8]);
      assert.ok(Math.abs(top - (g.head + 6)) <= 1.5, `top ${top} vs header ${g.head}`);
    }
  }, { page: { viewport: { width, height: 800 } } });
}

for (const [width, height] of [[1024, 600], [1366, 768]]) {
  E.test(`placeholders fit their box and every search field shows the focus ring, ${width} px wide`, async (p) => {
    // The placeholder in the field's own font, against the room inside the field.
    const fit = () => {
      const q = document.getElementById('q'), cs = getComputedStyle(q);
      const c = document.createElement('canvas').getContext('2d');
      c.font = `${cs.fontStyle} ${cs.fontWeight} ${cs.fontSize} ${cs.fontFamily}`;
      return { ph: q.placeholder, need: c.measureText(q.placeholder).width,
        room: q.clientWidth - parseFloat(cs.paddingLeft) - parseFloat(cs.paddingRight) };
    };
    const ring = (sel) => { const cs = getComputedStyle(document.querySelector(sel)); return [cs.outlineStyle, cs.outlineWidth]; };
    // The guides seen: while one shows, the header is inert.
    await p.setStorage({ 'fx.guia.genealogia': '1', 'fx.guia.profecias': '1' });
    for (const page of ['index.html', 'genealogia.html', 'profecias.html']) {
      await p.goto(page);
      await p.eval(() => document.fonts.ready.then(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))));
      const f = await p.eval(fit);
      assert.ok(f.ph && f.need <= f.room, `${page}: "${f.ph}" needs ${f.need} px, has ${f.room}`);
      await p.focus('#q');
      assert.deepStrictEqual(await p.eval(ring, '.gsearch'), ['solid', '2px'], page);
    }
    await p.goto('estudos.html');
    await p.focus('#esQ');
    assert.deepStrictEqual(await p.eval(ring, '.es-busca'), ['solid', '2px'], 'studies filter');
    await p.goto('diagrama.html#/2300');
    await p.eval(() => FX.openPal());
    await p.waitFor(() => document.activeElement && document.activeElement.id === 'q');
    assert.deepStrictEqual(await p.eval(ring, '.pal-f'), ['solid', '2px'], 'palette');
    assert.deepStrictEqual(await p.errors(), []);
  }, { page: { viewport: { width, height } } });
}

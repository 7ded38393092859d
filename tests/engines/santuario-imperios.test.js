'use strict';
// Focus and scrolling on the sanctuary and empires pages, where the engine decides: the
// keyboard taken into the sanctuary's balloon and back, the path handing the focus to the plan
// on screen, the balloon placed by the engine's text metrics, clear of what was clicked, and an
// empires row opened under an open one keeping its header where it was.
const assert = require('node:assert');
const { useEngines } = require('../lib/engines');
const { clickPoint, balloonFaults, holds } = require('../lib/santuario-balao');

const E = useEngines();

E.test('sanctuary: Enter on an object takes the focus into its balloon, Escape brings it back; the path focuses the plan', async (p) => {
  await p.goto('santuario.html');
  await p.waitFor(() => document.querySelector('#saSvg .hs[data-it=arca]'));
  await p.focus('#saSvg .hs[data-it=arca]');
  await p.press('Enter');
  await p.waitFor(() => !document.getElementById('saPop').hidden);
  assert.strictEqual(await p.eval(() => document.activeElement.id), 'saPop');
  await p.press('Escape');
  assert.deepStrictEqual(await p.eval(() => [document.getElementById('saPop').hidden, document.activeElement.getAttribute('data-it')]), [true, 'arca']);
  // "O caminho": the step chosen, the focus on its object on the plan, inside the window.
  await p.eval(() => document.querySelector('#saWay [data-it=altar]').scrollIntoView({ block: 'center', behavior: 'instant' }));
  await p.click('#saWay [data-it=altar]');
  await p.waitFor(() => {
    const a = document.activeElement, w = document.getElementById('wx');
    const r = a.getBoundingClientRect(), b = w.getBoundingClientRect();
    return a.getAttribute('data-it') === 'altar' && a.classList.contains('hs') && r.top >= b.top && r.bottom <= b.bottom;
  });
  assert.deepStrictEqual(await p.errors(), []);
}, { page: { reducedMotion: true } });

E.test('sanctuary: a balloon opened by the pointer on the court, the tent from inside and the front gate leaves the point clicked and the label clear, in view', async (p) => {
  for (const [w, h] of [[1024, 600], [380, 800]]) {
    await p.setViewport(w, h);
    await p.goto('santuario.html');
    await p.waitFor(() => document.querySelector('#saSvg .hs[data-it=patio]'));
    await p.eval(() => document.fonts.ready.then(() => true));
    for (const [v, id] of [['cima', 'patio'], ['frente', 'patio'], ['frente', 'porta'], ['dentro', 'tenda']]) {
      await p.eval((x) => { document.querySelector(`.sa-vbar [data-v=${x}]`).click(); document.getElementById('saBox').scrollIntoView(); return true; }, v);
      const pt = await p.eval(clickPoint, id);
      assert.ok(pt, `${w} px, ${v}, ${id}: a point can be clicked`);
      await p.mouse.click(pt.x, pt.y);
      await p.waitFor((i) => !document.getElementById('saPop').hidden && document.getElementById('saPop').getAttribute('aria-label') === i,
        { patio: 'O pátio', porta: 'A porta do pátio', tenda: 'A tenda do tabernáculo' }[id]);
      assert.deepStrictEqual(await p.eval(balloonFaults, [id, pt, holds(v, id)]), [], `${w} px, ${v}, ${id}`);
      await p.press('Escape');
    }
  }
  assert.deepStrictEqual(await p.errors(), []);
}, { page: { reducedMotion: true } });

E.test('empires: a row opened while one above it is open keeps its header where it was clicked', async (p) => {
  await p.goto('imperios.html');
  await p.eval(() => document.querySelector('#babilonia .ip-rh').scrollIntoView({ block: 'center', behavior: 'instant' }));
  await p.click('#babilonia .ip-rh');
  await p.eval(() => {
    const wx = document.getElementById('wx'), h = document.querySelector('#grecia .ip-rh');
    wx.scrollTo({ top: wx.scrollTop + h.getBoundingClientRect().bottom - wx.getBoundingClientRect().bottom + 20, behavior: 'instant' });
  });
  const top = () => p.eval(() => Math.round(document.querySelector('#grecia .ip-rh').getBoundingClientRect().top -
    document.getElementById('wx').getBoundingClientRect().top));
  const before = await top();
  await p.click('#grecia .ip-rh');
  const after = await top();
  assert.deepStrictEqual(await p.eval(() => [...document.querySelectorAll('#ipRows .is-open')].map((x) => x.id)), ['grecia']);
  assert.ok(Math.abs(after - before) <= 1 && after >= 0, `header at ${after}, was ${before}`);
  assert.deepStrictEqual(await p.errors(), []);
}, { page: { viewport: { width: 1024, height: 600 } } });

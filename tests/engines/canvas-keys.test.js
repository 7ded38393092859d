'use strict';
// The one key map of the three canvases (diagram, genealogy, prophecy page), in Chromium and in
// the host: "+" and "=" zoom in by 1.25, "-" out by 0.8, "0" and "1" fit everything as the
// "Ver tudo" / "Ajustar à tela" button does; the reader's first key on a canvas counts as its
// first use (the hint goes).
const assert = require('node:assert');
const { useEngines } = require('../lib/engines');
const { canvasStill: still } = require('../lib/canvas-still');

const E = useEngines();
const near = (a, b, eps, msg) => assert.ok(Math.abs(a - b) <= eps, `${msg}: ${a} vs ${b}`);

const PAGES = [
  { name: 'diagram', path: 'diagrama.html#/2300', store: { 'fx.seen': 'true', 'fx.visited': 'true' },
    cv: 'canvas', world: 'world', fit: '.ctrl [data-z="fit"]', ready: () => !!(window.FX && window.FX.flow && window.FX.view) },
  { name: 'genealogy', path: 'genealogia.html', store: { 'fx.guia.genealogia': '1' }, cv: 'cv', world: 'cvW', fit: '.cbar [data-z="fit"]',
    ready: () => document.querySelectorAll('.gn.gl').length === 98 && !!document.getElementById('cvW').style.transform },
  { name: 'prophecy page', path: 'profecias.html', store: { 'fx.guia.profecias': '1' }, cv: 'cv', world: 'cvW', fit: '.cv-ui [data-z="fit"]',
    ready: () => document.querySelectorAll('#brSvg g.lk').length === 59 },
];

// The world's transform as the view writes it, translate(x, y) scale(k) (the style keeps six digits).
const view = (p, world) => p.eval((id) => {
  const m = document.getElementById(id).style.transform.match(/translate\(([^,]+)px,\s*([^)]+)px\)\s*scale\(([^)]+)\)/);
  return { x: Number(m[1]), y: Number(m[2]), k: Number(m[3]) };
}, world);
// Until the scale is k, to a thousandth (the style keeps six digits; a step from a view below the
// lower limit starts from the limit), then the view.
async function at(p, world, k, msg) {
  await p.waitFor(([id, want]) => {
    const m = document.getElementById(id).style.transform.match(/scale\(([^)]+)\)/);
    return m && Math.abs(Number(m[1]) - want) <= 1e-3 * want;
  }, [world, k], 10000).catch(async () => {
    throw new Error(`${msg}: the scale never reached ${k} (${(await view(p, world)).k})`);
  });
  return view(p, world);
}

E.test('one key map on the three canvases: + = − step, 0 and 1 fit like the fit button', async (p) => {
  for (const pg of PAGES) {
    await p.setStorage(pg.store);
    await p.goto(pg.path);
    await p.waitFor(pg.ready, null, 15000);
    await p.eval(() => (document.fonts ? document.fonts.ready.then(() => true) : true));
    assert.strictEqual(await p.eval((id) => document.getElementById(id).classList.contains('used'), pg.cv), false, `${pg.name}: unused at first`);
    // The fit button's view, once its move has ended (no page opens fitted: the move changes it).
    const first = await p.eval((id) => document.getElementById(id).style.transform, pg.world);
    await p.click(pg.fit);
    await p.waitFor(([id, t]) => document.getElementById(id).style.transform !== t, [pg.world, first]);
    await still(p, pg.world);
    const fitted = await view(p, pg.world);
    await p.focus('#' + pg.cv);
    // Two steps in first, away from the lower limit; then each key's factor, once its move ended.
    for (let i = 0; i < 2; i++) {
      const k = (await view(p, pg.world)).k;
      await p.press('+');
      await at(p, pg.world, k * 1.25, `${pg.name} + ${i}`);
      await still(p, pg.world);
    }
    assert.strictEqual(await p.eval((id) => document.getElementById(id).classList.contains('used'), pg.cv), true, `${pg.name}: a key is a use`);
    for (const [key, f] of [['+', 1.25], ['=', 1.25], ['-', 0.8]]) {
      const k = (await view(p, pg.world)).k;
      await p.press(key);
      await at(p, pg.world, k * f, `${pg.name} ${key}`);
      await still(p, pg.world);
    }
    for (const key of ['0', '1']) {
      await p.press(key);
      await at(p, pg.world, fitted.k, `${pg.name} ${key}`);
      await still(p, pg.world);
      await at(p, pg.world, fitted.k, `${pg.name} ${key}, at rest`);
      const got = await view(p, pg.world);
      // (within a twentieth of a pixel: the button's eased move may stop a hair short)
      near(got.x, fitted.x, 0.05, `${pg.name}: ${key} fits like the button, x`);
      near(got.y, fitted.y, 0.05, `${pg.name}: ${key} fits like the button, y`);
      const k0 = (await view(p, pg.world)).k;
      await p.press('+');
      await at(p, pg.world, k0 * 1.25, `${pg.name} + after ${key}`);
      await still(p, pg.world);
    }
    assert.deepStrictEqual(await p.errors(), [], pg.name);
  }
});

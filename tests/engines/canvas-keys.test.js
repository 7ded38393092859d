'use strict';
// The one key map of the three canvases (diagram, genealogy, prophecy page), in Chromium and in
// the host: "0" is 100 % about the canvas centre, "+" and "=" zoom in by 1.25, "-" out by 0.8,
// "1" fits everything as the "Ver tudo" / "Ajustar à tela" button does; the fit button names its
// key; the reader's first key on a canvas counts as its first use (the hint goes).
const assert = require('node:assert');
const { useEngines } = require('../lib/engines');

const E = useEngines();
const near = (a, b, eps, msg) => assert.ok(Math.abs(a - b) <= eps, `${msg}: ${a} vs ${b}`);

const PAGES = [
  { name: 'diagram', path: 'diagrama.html#/2300', store: { 'fx.seen': 'true', 'fx.visited': 'true' },
    cv: 'canvas', world: 'world', fit: '.ctrl [data-z="fit"]', ready: () => !!(window.FX && window.FX.flow && window.FX.vista) },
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
// Until the scale is k (an animated move sets its target exactly on its last frame), then the view.
async function at(p, world, k, msg) {
  await p.waitFor(([id, want]) => {
    const m = document.getElementById(id).style.transform.match(/scale\(([^)]+)\)/);
    return m && Math.abs(Number(m[1]) - want) < 1e-9;
  }, [world, k], 10000).catch(() => { throw new Error(`${msg}: the scale never reached ${k}`); });
  return view(p, world);
}

E.test('one key map on the three canvases: 0 is 100 %, + = − step, 1 fits like the fit button', async (p) => {
  for (const pg of PAGES) {
    await p.setStorage(pg.store);
    await p.goto(pg.path);
    await p.waitFor(pg.ready, null, 15000);
    await p.eval(() => (document.fonts ? document.fonts.ready.then(() => true) : true));
    const title = await p.eval((s) => document.querySelector(s).title, pg.fit);
    assert.match(title, /\(1\)$/, `${pg.name}: the fit button names the key 1`);
    assert.strictEqual(await p.eval((id) => document.getElementById(id).classList.contains('used'), pg.cv), false, `${pg.name}: unused at first`);
    await p.focus('#' + pg.cv);
    await p.press('0');
    const c = await p.eval((id) => { const e = document.getElementById(id); return { w: e.clientWidth, h: e.clientHeight }; }, pg.cv);
    const before = await view(p, pg.world);
    const one = await at(p, pg.world, 1, `${pg.name} 0`);
    assert.strictEqual(await p.eval((id) => document.getElementById(id).classList.contains('used'), pg.cv), true, `${pg.name}: a key is a use`);
    // About the centre: the world point at the centre stays there (unless the clamp moved it).
    if (pg.name === 'diagram') {
      near(one.x, c.w / 2 - (c.w / 2 - before.x) / before.k, 0.01, `${pg.name}: 100 % about the centre x`);
      near(one.y, c.h / 2 - (c.h / 2 - before.y) / before.k, 0.01, `${pg.name}: 100 % about the centre y`);
    }
    for (const [key, k] of [['+', 1.25], ['-', 1], ['=', 1.25], ['-', 1]]) {
      await p.press(key);
      await at(p, pg.world, k, `${pg.name} ${key}`);
    }
    await p.press('-');
    await at(p, pg.world, 0.8, `${pg.name} -`);
    // "1" lands where the fit button lands.
    await p.click(pg.fit);
    await p.waitFor(([id, from]) => {
      const m = document.getElementById(id).style.transform.match(/scale\(([^)]+)\)/);
      return m && Math.abs(Number(m[1]) - from) > 1e-9;
    }, [pg.world, 0.8]);
    // The button's move has ended when two frames in a row draw the same transform.
    await p.eval((id) => new Promise((r) => {
      let last = '';
      (function f() { const t = document.getElementById(id).style.transform; if (t === last) r(true); else { last = t; requestAnimationFrame(() => requestAnimationFrame(f)); } })();
    }), pg.world);
    const fitted = await view(p, pg.world);
    await p.press('0');
    await at(p, pg.world, 1, `${pg.name} 0 again`);
    await p.focus('#' + pg.cv);
    await p.press('1');
    const got = await at(p, pg.world, fitted.k, `${pg.name} 1`);
    near(got.x, fitted.x, 0.01, `${pg.name}: 1 fits like the button, x`);
    near(got.y, fitted.y, 0.01, `${pg.name}: 1 fits like the button, y`);
    assert.deepStrictEqual(await p.errors(), [], pg.name);
  }
});

'use strict';
// The diagram's canvas by real pointer and wheel input, in Chromium and in the host: pan, wheel
// zoom about the pointer, a node drag that snaps and is kept, reorganize, and a tap that opens the
// card beside its node, which stays attached while the view moves.
const assert = require('node:assert');
const { useEngines } = require('../lib/engines');

const E = useEngines();
const near = (a, b, eps, msg) => assert.ok(Math.abs(a - b) <= eps, `${msg}: ${a} vs ${b}`);

async function open(p, hash) {
  await p.setStorage({ 'fx.seen': 'true', 'fx.visited': 'true' });
  await p.goto('diagrama.html' + hash);
  await p.waitFor(() => window.FX && window.FX.flow && window.FX.view);
}
// Screen point of a node's centre, and a point of the canvas with nothing under it.
const nodeAt = (p, id) => p.eval((i) => {
  const n = window.FX.nodes.find((x) => x.id === i), v = window.FX.view.view, c = document.getElementById('canvas').getBoundingClientRect();
  return { x: c.left + v.x + n.cx * v.k, y: c.top + v.y + n.cy * v.k };
}, id);
const emptyPoint = (p) => p.eval(() => {
  const r = document.getElementById('canvas').getBoundingClientRect();
  for (let y = r.top + 40; y < r.bottom - 100; y += 23) {
    for (let x = r.left + 40; x < r.right - 200; x += 29) {
      const el = document.elementFromPoint(x, y);
      if (el && el.closest('#canvas') && !el.closest('.nd') && !el.closest('.ctrl')) return { x, y };
    }
  }
  return null;
});
// Until the view's animated move has ended.
const settled = (p) => p.waitFor(() => !window.FX.view.animating, null, 15000);
async function drag(p, from, dx, dy, steps = 6) {
  await p.mouse.move(from.x, from.y);
  await p.mouse.down();
  for (let i = 1; i <= steps; i++) await p.mouse.move(from.x + dx * i / steps, from.y + dy * i / steps);
  await p.mouse.up();
}

E.test('diagram: drag the background to pan, the wheel zooms about the pointer, buttons stop at 0.15 and 2', async (p) => {
  await open(p, '#/panorama');
  const e = await emptyPoint(p);
  const v0 = await p.eval(() => window.FX.view.view);
  await drag(p, e, 100, 50);
  const v1 = await p.eval(() => window.FX.view.view);
  near(v1.x - v0.x, 100, 0.01, 'pan x');
  near(v1.y - v0.y, 50, 0.01, 'pan y');
  const c = await p.eval(() => { const r = document.getElementById('canvas').getBoundingClientRect(); return { x: r.left, y: r.top }; });
  const wx = (400 - v1.x) / v1.k, wy = (300 - v1.y) / v1.k;
  await p.mouse.move(c.x + 400, c.y + 300);
  await p.mouse.wheel(0, 100);
  await p.waitFor((k) => window.FX.view.view.k !== k, v1.k);
  const v2 = await p.eval(() => window.FX.view.view);
  near(v2.k / v1.k, Math.exp(-0.18), 1e-6, 'one wheel step of 100 px');
  near(v2.x + wx * v2.k, 400, 0.01, 'point under the pointer x');
  near(v2.y + wy * v2.k, 300, 0.01, 'point under the pointer y');
  for (let i = 0; i < 16; i++) await p.click('[data-z="in"]');
  assert.strictEqual((await p.eval(() => window.FX.view.view)).k, 2);
  for (let i = 0; i < 22; i++) await p.click('[data-z="out"]');
  assert.strictEqual((await p.eval(() => window.FX.view.view)).k, 0.15);
  assert.strictEqual(await p.eval(() => document.scrollingElement.scrollTop), 0);
  assert.deepStrictEqual(await p.errors(), []);
});

E.test('diagram: a node dragged snaps to 10 and is kept; reorganize brings it back', async (p) => {
  await open(p, '#/1260');
  const at = await nodeAt(p, 'ev-1798');
  const k = (await p.eval(() => window.FX.view.view)).k;
  await drag(p, at, -200 * k + 3, 120 * k - 2);
  const got = await p.eval(() => { const n = window.FX.nodes.find((x) => x.id === 'ev-1798'); return [n.cx, n.cy]; });
  assert.deepStrictEqual(got, [Math.round((640 - 200 + 3 / k) / 10) * 10, Math.round((180 + 120 - 2 / k) / 10) * 10]);
  assert.deepStrictEqual(await p.eval(() => JSON.parse(localStorage.getItem('fx.pos.1260'))['ev-1798']), got);
  assert.strictEqual(await p.eval(() => !document.getElementById('reorg').hidden), true);
  await new Promise((r) => setTimeout(r, 300));
  await p.click('#reorg');
  await p.waitFor(() => document.getElementById('toast').textContent === '1 nó voltou ao lugar');
  assert.deepStrictEqual(await p.eval(() => { const n = window.FX.nodes.find((x) => x.id === 'ev-1798'); return [n.cx, n.cy, localStorage.getItem('fx.pos.1260')]; }),
    [640, 180, '{}']);
});

E.test('diagram: a tap opens the card beside its node; it follows the view; Escape closes it and focus returns', async (p) => {
  await open(p, '#/2300');
  await p.eval(() => window.FX.fit(false));
  const at = await nodeAt(p, 'p-2300');
  await p.mouse.click(at.x, at.y);
  await p.waitFor(() => !document.getElementById('ndv').hidden);
  // The card's move of the view ends, then the balloon sits 24 px right of the face.
  await settled(p);
  const place = () => p.eval(() => {
    const n = window.FX.nodes.find((x) => x.id === 'p-2300'), v = window.FX.view.view, c = document.getElementById('canvas').getBoundingClientRect();
    const b = document.querySelector('#ndv .ndv-in').getBoundingClientRect(), t = document.getElementById('ndvTail').getBoundingClientRect();
    return { gap: b.left - (c.left + v.x + n.cx * v.k + 50 * v.k), tail: t.top + t.height / 2 - (c.top + v.y + n.cy * v.k) };
  });
  let s = await place();
  near(s.gap, 24, 1, 'beside the node');
  near(s.tail, 0, 2, 'tail at the node');
  await p.eval(() => { const v = window.FX.view.view; window.FX.view.set(v.x - 90, v.y + 30); });
  s = await place();
  near(s.gap, 24, 1, 'still beside the node after a pan');
  near(s.tail, 0, 2, 'tail still at the node');
  await p.press('Escape');
  assert.deepStrictEqual(await p.eval(() => [document.getElementById('ndv').hidden, window.FX.sel,
    document.activeElement && document.activeElement.closest('.nd') ? document.activeElement.closest('.nd').dataset.id : null]),
  [true, null, 'p-2300']);
  // Enter on a face opens it too, and its verse texts are there.
  await p.focus('.nd[data-id="ev-1844"] .box');
  await p.press('Enter');
  await p.waitFor(() => !document.getElementById('ndv').hidden);
  assert.match(await p.text('#ndvMid .vrs .vr'), /^Dn 8:14.*justificado/s);
  assert.deepStrictEqual(await p.errors(), []);
});

E.test('diagram: on a narrow window the card sits under its node with the tail up', async (p) => {
  await p.setStorage({ 'fx.seen': 'true', 'fx.visited': 'true' });
  await p.setViewport(380, 740);
  await p.goto('diagrama.html#/2300/p-2300');
  await p.waitFor(() => window.FX && window.FX.flow && !document.getElementById('ndv').hidden);
  await settled(p);
  const g = await p.eval(() => {
    const n = window.FX.nodes.find((x) => x.id === 'p-2300'), v = window.FX.view.view, c = document.getElementById('canvas').getBoundingClientRect();
    const b = document.querySelector('#ndv .ndv-in').getBoundingClientRect(), t = document.getElementById('ndvTail').getBoundingClientRect();
    const x = c.left + v.x + n.cx * v.k, y = c.top + v.y + n.cy * v.k;
    return { up: document.querySelector('#ndv .ndv-in').classList.contains('up'), dx: x - (c.left + c.width / 2),
      gap: b.top - (y + 50 * v.k), tail: t.left + t.width / 2 - x, inside: b.left >= 0 && b.right <= innerWidth && b.bottom <= innerHeight };
  });
  assert.strictEqual(g.up, true);
  near(g.dx, 0, 1, 'node at the horizontal centre');
  near(g.gap, 24, 1, 'balloon 24 px under the face');
  near(g.tail, 0, 2, 'tail under the node');
  assert.strictEqual(g.inside, true);
});

E.test('diagram tour: its keys come before the page’s — arrows walk the tour, not the card; Escape ends only the tour', async (p) => {
  await open(p, '#/2300');
  await p.eval(() => window.FX.startTour());
  const at = (i) => p.waitFor((n) => window.FX.tourStep === n && !document.querySelector('.tour-pop').classList.contains('dim'), i, 15000);
  await at(0);
  await p.press('ArrowRight');
  await at(1);
  await p.press('Enter');
  await at(2);
  await p.press('ArrowLeft');
  await at(1);
  // Step 10 shows the card of ev-1844, whose ‹ › the header's arrow keys would otherwise press.
  await p.eval(() => window.FX.tourGo(9));
  await at(9);
  assert.strictEqual(await p.eval(() => !document.getElementById('ndv').hidden), true);
  await p.press('ArrowLeft');
  await at(8);
  assert.strictEqual(await p.eval(() => window.FX.sel), null, 'the card did not walk to another node');
  await p.eval(() => window.FX.select('ev-1844'));
  await p.press('Escape');
  assert.deepStrictEqual(await p.eval(() => [window.FX.tourStep, document.getElementById('tour').hidden, window.FX.sel]), [-1, true, 'ev-1844']);
});

E.test('diagram card: favourite and note through its toolbar; Escape in the note dialog leaves the card open', async (p) => {
  await open(p, '#/2300/ev-1844');
  // Opened, placed, and its pop-in over (the host delivers few frames in its first seconds).
  await p.waitFor(() => !document.getElementById('ndv').hidden && !window.FX.view.animating &&
    document.querySelector('#ndv .ndv-in').getAnimations().length === 0, null, 15000);
  await p.click('#ndvFx .es-fav');
  await p.waitFor(() => (localStorage.getItem('alv.estudos') || '').includes('diagrama:2300/ev-1844'));
  assert.strictEqual(await p.eval(() => document.querySelector('#ndvFx .es-fav').getAttribute('aria-pressed')), 'true');
  await p.click('#ndvFx .es-nota');
  await p.waitFor(() => !!document.querySelector('dialog.es-dlg[open]'));
  await p.focus('#esDlgTx');
  await p.type('Hebreus 9');
  await p.press('Escape');
  await p.waitFor(() => !document.querySelector('dialog.es-dlg[open]'));
  assert.strictEqual(await p.eval(() => !document.getElementById('ndv').hidden), true, 'the card stays');
  await p.click('#ndvFx .es-nota');
  await p.waitFor(() => !!document.querySelector('dialog.es-dlg[open]'));
  await p.focus('#esDlgTx');
  await p.type('Hebreus 9');
  await p.click('dialog.es-dlg .es-ok');
  await p.waitFor(() => (localStorage.getItem('alv.estudos') || '').includes('Hebreus 9'));
  await p.press('Escape');
  assert.deepStrictEqual(await p.eval(() => [document.getElementById('ndv').hidden, window.FX.sel]), [true, null]);
});

E.test('diagram shortcuts: Ctrl+K opens the palette and its keys pick; 1, 0, + and −; Ctrl+Enter runs; Escape closes the card', async (p) => {
  await open(p, '#/1260');
  await p.focus('#canvas');
  await p.press('Control+k');
  await p.waitFor(() => !document.getElementById('pal').hidden && document.activeElement.id === 'q');
  await p.type('Dn 8:14');
  await p.waitFor(() => document.querySelectorAll('#results .pal-r').length === 4);
  await p.press('ArrowDown');
  await p.press('Enter');
  await p.waitFor(() => window.FX.flow.id === '2300' && window.FX.sel === 'p-2300' && !document.getElementById('ndv').hidden);
  await p.press('Escape');
  await p.waitFor(() => document.getElementById('ndv').hidden && !window.FX.view.animating);
  const k = () => p.eval(() => window.FX.view.view.k);
  const k0 = await k();
  await p.press('+');
  assert.ok(Math.abs((await k()) - k0 * 1.25) < 1e-9, '+');
  await p.press('-');
  assert.ok(Math.abs((await k()) - k0) < 1e-9, '−');
  // 0 and 1 both fit.
  for (const key of ['+', '0', '+', '1']) {
    const before = await k();
    await p.press(key);
    if (key === '+') assert.ok(Math.abs((await k()) - before * 1.25) < 1e-9, '+');
    else await p.waitFor(() => !window.FX.view.animating && Math.abs(window.FX.view.view.k - window.FX.view.fitTarget().k) < 1e-9);
  }
  await p.press('Control+Enter');
  await p.waitFor(() => window.FX.run && !window.FX.running, null, 20000);
  assert.match(await p.text('#toast'), /^✓ Fluxo executado: 13 nós/);
});

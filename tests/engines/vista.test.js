'use strict';
// The shared canvas view (js/vista.js) on a plain page, in Chromium and in the host: one canvas
// with the numbers of the genealogy and prophecy canvases (scale 0.08 to 2, 120 px clamp, the
// plain wheel pans, Ctrl + wheel zooms, arrows pan 80 px) and a button inside its world.
const assert = require('node:assert');
const { useEngines } = require('../lib/engines');

const E = useEngines();

const FIXTURE = '<!doctype html><html lang="pt-BR"><head><meta charset="utf-8"><title>Vista</title><style>body{margin:0}' +
  '#cv{position:absolute;left:0;top:0;width:600px;height:400px;overflow:hidden;touch-action:none}' +
  '#w{position:absolute;left:0;top:0;width:1000px;height:800px;transform-origin:0 0}' +
  '#b{position:absolute;left:100px;top:100px;width:80px;height:40px}#bar{position:absolute;right:0;top:0;width:60px;height:60px}' +
  '</style></head><body><div id="cv" tabindex="0"><div id="w"><button id="b" type="button">botão</button></div><div id="bar"></div></div>' +
  '<script src="js/vista.js"></script><script>window.clicks = 0;' +
  'document.getElementById("b").addEventListener("click", function () { window.clicks++; });' +
  'window.v = Vista.create({ el: document.getElementById("cv"), world: document.getElementById("w"), kMin: 0.08, kMax: 2,' +
  ' extent: function () { return { a: 0, b: 0, c: 1000, d: 800 }; }, clamp: 120, fitFactor: 0.95,' +
  ' wheel: { line: 16, ctrl: 0.0025 }, tap: 5, pinchPan: true, swallowClick: true, arrows: 80,' +
  ' ignore: function (e) { return !!e.target.closest("#bar"); } });' +
  'window.v.set(0, 0, 1);</script></body></html>';

const view = (p) => p.eval(() => window.v.view);
const near = (a, b, eps, msg) => assert.ok(Math.abs(a - b) <= eps, `${msg}: ${a} vs ${b}`);
async function drag(p, from, to, steps = 5) {
  await p.mouse.move(from[0], from[1]);
  await p.mouse.down();
  for (let i = 1; i <= steps; i++) await p.mouse.move(from[0] + (to[0] - from[0]) * i / steps, from[1] + (to[1] - from[1]) * i / steps);
  await p.mouse.up();
}
// A wheel turn with a modifier held (Ctrl or Shift). WebKitWebDriver does not carry held keys
// into wheel events (they arrive without shiftKey or ctrlKey), so in the host the turn is a
// WheelEvent made in the page, at the same point.
async function wheelWith(p, key, x, y, dy) {
  if (p.engine === 'chromium') {
    await p.raw.mouse.move(x, y);
    await p.raw.keyboard.down(key);
    await p.raw.mouse.wheel(0, dy);
    await p.raw.keyboard.up(key);
    return;
  }
  await p.eval(([k, px, py, d]) => {
    document.elementFromPoint(px, py).dispatchEvent(new WheelEvent('wheel', { deltaY: d, deltaMode: 0, clientX: px, clientY: py,
      shiftKey: k === 'Shift', ctrlKey: k === 'Control', bubbles: true, cancelable: true }));
  }, [key, x, y, dy]);
}

E.test('view: drag pans and is clamped; a click in the world reaches its button; a drag swallows it', async (p) => {
  await p.openHtml(FIXTURE);
  await p.waitFor(() => window.v);
  await drag(p, [300, 300], [250, 260]);
  assert.deepStrictEqual(await view(p), { x: -50, y: -40, k: 1 });
  // Far to the right: at most canvas width − 120 (the world's left edge stays 120 px in view).
  await drag(p, [20, 300], [590, 300], 6);
  assert.strictEqual((await view(p)).x, 480);
  await p.eval(() => window.v.set(0, 0, 1));
  await p.mouse.click(140, 120);
  assert.strictEqual(await p.eval(() => window.clicks), 1);
  await drag(p, [140, 120], [200, 160]);
  assert.strictEqual(await p.eval(() => window.clicks), 1, 'the click that ends a drag is swallowed');
  // Presses on a bar the view ignores do not pan.
  const before = await view(p);
  await drag(p, [570, 30], [500, 90]);
  assert.deepStrictEqual(await view(p), before);
  assert.deepStrictEqual(await p.errors(), []);
});

E.test('view: wheel pans, Shift + wheel pans sideways, Ctrl + wheel zooms about the pointer within 0.08..2', async (p) => {
  await p.openHtml(FIXTURE);
  await p.waitFor(() => window.v);
  await p.eval(() => window.v.set(-100, -100, 1));
  await p.mouse.move(300, 200);
  await p.mouse.wheel(0, 100);
  await p.waitFor(() => window.v.view.y !== -100);
  assert.deepStrictEqual(await view(p), { x: -100, y: -200, k: 1 });
  await wheelWith(p, 'Shift', 300, 200, 50);
  await p.waitFor(() => window.v.view.x !== -100);
  assert.deepStrictEqual(await view(p), { x: -150, y: -200, k: 1 });
  const v0 = await view(p);
  const wx = (300 - v0.x) / v0.k, wy = (200 - v0.y) / v0.k;
  await wheelWith(p, 'Control', 300, 200, -100);
  await p.waitFor(() => window.v.view.k !== 1);
  const v1 = await view(p);
  near(v1.k, Math.exp(0.25), 1e-9, 'e^(−0.0025 × deltaY)');
  near(v1.x + wx * v1.k, 300, 1e-6, 'x under the pointer');
  near(v1.y + wy * v1.k, 200, 1e-6, 'y under the pointer');
  for (let i = 0; i < 12; i++) await wheelWith(p, 'Control', 300, 200, -400);
  await p.waitFor(() => window.v.view.k === 2);
  for (let i = 0; i < 20; i++) await wheelWith(p, 'Control', 300, 200, 400);
  await p.waitFor(() => window.v.view.k === 0.08);
  assert.strictEqual(await p.eval(() => document.scrollingElement.scrollTop), 0, 'the page never scrolls');
});

E.test('view: arrows pan 80 px only with the canvas itself focused; + zooms, 1 and 0 fit; a press stops an animation', async (p) => {
  await p.openHtml(FIXTURE);
  await p.waitFor(() => window.v);
  await p.focus('#b');
  await p.press('ArrowLeft');
  assert.deepStrictEqual(await view(p), { x: 0, y: 0, k: 1 }, 'not while a button inside has the focus');
  await p.focus('#cv');
  await p.press('ArrowLeft');
  await p.press('ArrowUp');
  assert.deepStrictEqual(await view(p), { x: 80, y: 80, k: 1 });
  await p.press('+');
  await p.waitFor(() => Math.abs(window.v.view.k - 1.25) < 1e-9);
  await p.press('1');
  const fitK = 0.95 * Math.min(600 / 1000, 400 / 800);
  await p.waitFor((k) => Math.abs(window.v.view.k - k) < 1e-9, fitK);
  near((await view(p)).x + 500 * fitK, 300, 1e-6, 'fit centres x');
  // "0" fits too, from wherever the view is.
  const f = await view(p);
  await p.press('+');
  await p.waitFor((k) => Math.abs(window.v.view.k - k * 1.25) < 1e-9, fitK);
  await p.press('0');
  await p.waitFor((k) => Math.abs(window.v.view.k - k) < 1e-9, fitK);
  near((await view(p)).x, f.x, 1e-6, '0 fits as 1 does');
  // Focusing a child never leaves the canvas box scrolled.
  await p.eval(() => { const c = document.getElementById('cv'); c.scrollLeft = 50; c.scrollTop = 50; });
  await p.waitFor(() => document.getElementById('cv').scrollLeft === 0 && document.getElementById('cv').scrollTop === 0);

  await p.eval(() => { window.ended = null; window.v.animateTo(-300, -200, 1.5, 3000).then((r) => { window.ended = r; }); });
  await p.waitFor(() => window.v.view.k > 1.01 && window.v.view.k < 1.4);
  await p.mouse.move(300, 300);
  await p.mouse.down();
  const a = await view(p);
  await new Promise((r) => setTimeout(r, 200));
  assert.deepStrictEqual(await view(p), a, 'stopped at once');
  await p.mouse.up();
  assert.strictEqual(await p.waitFor(() => window.ended !== null && String(window.ended)), 'false', 'the move reports that it was cut short');
});

E.test('view: pinch zooms about the fingers; with one finger lifted the other goes on panning', async (p) => {
  await p.openHtml(FIXTURE);
  await p.waitFor(() => window.v);
  const r = await p.eval(() => {
    const cv = document.getElementById('cv');
    const send = (type, id, x, y) => cv.dispatchEvent(new PointerEvent(type, {
      pointerId: id, pointerType: 'touch', isPrimary: id === 1, button: type === 'pointermove' ? -1 : 0,
      clientX: x, clientY: y, bubbles: true, cancelable: true,
    }));
    window.v.set(0, 0, 1);
    send('pointerdown', 1, 200, 200);
    send('pointerdown', 2, 400, 200);
    send('pointermove', 2, 500, 200);     // 200 -> 300 apart, midpoint (350, 200)
    const pinch = window.v.view;
    send('pointerup', 2, 500, 200);
    send('pointermove', 1, 230, 210);     // the finger left pans by its travel
    const pan = window.v.view;
    send('pointerup', 1, 230, 210);
    return { pinch, pan };
  });
  assert.strictEqual(r.pinch.k, 1.5);
  near(r.pinch.x + 350 * 1.5, 350, 1e-9, 'the world point under the fingers stays under them');
  assert.deepStrictEqual([r.pan.x - r.pinch.x, r.pan.y - r.pinch.y, r.pan.k], [30, 10, 1.5]);
});

E.test('view: the first gesture puts the used mark; after destroy() no gesture or key moves it', async (p) => {
  await p.openHtml(FIXTURE);
  await p.waitFor(() => window.v);
  const used = () => p.eval(() => [window.v.used, document.getElementById('cv').classList.contains('used')]);
  assert.deepStrictEqual(await used(), [false, false]);
  await p.mouse.move(300, 200);
  await p.mouse.wheel(0, 100);
  await p.waitFor(() => window.v.view.y !== 0);
  assert.deepStrictEqual(await used(), [true, true]);
  await p.eval(() => { window.v.set(-100, -100, 1); window.v.destroy(); });
  const before = await view(p);
  await p.mouse.wheel(0, 100);
  await drag(p, [300, 300], [250, 260]);
  await p.focus('#cv');
  for (const key of ['+', '1', 'ArrowLeft']) await p.press(key);
  // Two frames for anything still queued.
  await p.eval(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  assert.deepStrictEqual(await view(p), before);
  assert.strictEqual(await p.eval(() => document.getElementById('w').style.transform), 'translate(-100px, -100px) scale(1)');
  assert.deepStrictEqual(await p.errors(), []);
});

E.test('view: a page’s own animate hook runs the moves; a newer move takes the token from it', async (p) => {
  await p.openHtml(FIXTURE);
  await p.waitFor(() => window.v);
  const r = await p.eval(async () => {
    const moves = [];
    const w = Vista.create({ el: document.getElementById('cv'), world: document.getElementById('w'), animClass: 'anim', animMs: 200,
      animate: (m) => new Promise((done) => { moves.push(m); m.done = done; }) });
    w.set(0, 0, 1);
    const first = w.to({ x: -100, y: -50, k: 1.5 });
    const m1 = moves[0];
    const during = [m1.live(), m1.ms, JSON.stringify(m1.from), JSON.stringify(m1.to), document.getElementById('w').classList.contains('anim'), w.animating];
    const second = w.zoomBy(2);        // starts from where the first move ends: 1.5 × 2 held to 2
    const m2 = moves[1];
    m1.set({ x: 5, y: 5, k: 1.1 });    // a cut-short move no longer draws
    const after = [m1.live(), JSON.stringify(w.view), m2.to.k];
    m1.done(false);
    m2.set(m2.to);
    m2.done(true);
    return { during, after, ends: [await first, await second], cls: document.getElementById('w').classList.contains('anim'), animating: w.animating };
  });
  assert.deepStrictEqual(r.during, [true, 200, '{"x":0,"y":0,"k":1}', '{"x":-100,"y":-50,"k":1.5}', true, true]);
  assert.deepStrictEqual(r.after, [false, '{"x":0,"y":0,"k":1}', 2]);
  assert.deepStrictEqual([r.ends, r.cls, r.animating], [[false, true], false, false]);
});

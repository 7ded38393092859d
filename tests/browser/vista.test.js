'use strict';
// The shared canvas view (js/vista.js) on a plain page: one canvas with the numbers of the
// genealogy and prophecy canvases (scale 0.08 to 2, 120 px clamp, the plain wheel pans, Ctrl +
// wheel zooms, arrows pan 80 px) and a button inside its world.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');

const site = useSite();

// Builds the fixture inside a page of the site's origin, so the real script file is loaded.
async function fixture(page) {
  await page.goto(site.url + 'favicon.ico');
  await page.evaluate(() => new Promise((done, fail) => {
    document.documentElement.innerHTML = '<head><style>body{margin:0}#cv{position:absolute;left:0;top:0;width:600px;' +
      'height:400px;overflow:hidden;touch-action:none}#w{position:absolute;left:0;top:0;width:1000px;height:800px;' +
      'transform-origin:0 0}#b{position:absolute;left:100px;top:100px;width:80px;height:40px}' +
      '#bar{position:absolute;right:0;top:0;width:60px;height:60px}</style></head><body>' +
      '<div id="cv" tabindex="0"><div id="w"><button id="b" type="button">botão</button></div><div id="bar"></div></div></body>';
    const s = document.createElement('script');
    s.src = '/js/vista.js';
    s.onerror = fail;
    s.onload = () => {
      window.clicks = 0;
      document.getElementById('b').addEventListener('click', () => { window.clicks++; });
      window.v = window.Vista.create({
        el: document.getElementById('cv'), world: document.getElementById('w'), kMin: 0.08, kMax: 2,
        extent: () => ({ a: 0, b: 0, c: 1000, d: 800 }), clamp: 120, fitFactor: 0.95,
        wheel: { line: 16, ctrl: 0.0025 }, tap: 5, pinchPan: true, swallowClick: true, arrows: 80,
        ignore: (e) => !!e.target.closest('#bar'),
      });
      window.v.set(0, 0, 1);
      done();
    };
    document.head.appendChild(s);
  }));
}
const view = (page) => page.evaluate(() => window.v.view);
const near = (a, b, eps, msg) => assert.ok(Math.abs(a - b) <= eps, `${msg}: ${a} vs ${b}`);

test('drag pans and is clamped; a click in the world still reaches its button; a drag swallows it', async () => {
  const page = await site.page({ viewport: { width: 800, height: 600 } });
  await fixture(page);
  await page.mouse.move(300, 300);
  await page.mouse.down();
  await page.mouse.move(250, 260, { steps: 4 });
  await page.mouse.up();
  assert.deepStrictEqual(await view(page), { x: -50, y: -40, k: 1 });
  // Far to the right: at most canvas width − 120 (the world's left edge stays 120 px in view).
  await page.mouse.move(20, 300);
  await page.mouse.down();
  await page.mouse.move(590, 300, { steps: 6 });
  await page.mouse.up();
  assert.strictEqual((await view(page)).x, 480);
  await page.evaluate(() => window.v.set(0, 0, 1));
  await page.click('#b');
  assert.strictEqual(await page.evaluate(() => window.clicks), 1);
  await page.mouse.move(140, 120);
  await page.mouse.down();
  await page.mouse.move(200, 160, { steps: 4 });
  await page.mouse.up();
  assert.strictEqual(await page.evaluate(() => window.clicks), 1, 'the click that ends a drag is swallowed');
  // Presses on a bar the view ignores neither pan nor stop anything.
  const before = await view(page);
  await page.mouse.move(570, 30);
  await page.mouse.down();
  await page.mouse.move(500, 90, { steps: 4 });
  await page.mouse.up();
  assert.deepStrictEqual(await view(page), before);
});

test('wheel pans, Ctrl + wheel zooms about the pointer within 0.08..2, the page never scrolls', async () => {
  const page = await site.page({ viewport: { width: 800, height: 600 } });
  await fixture(page);
  await page.evaluate(() => window.v.set(-100, -100, 1));
  await page.mouse.move(300, 200);
  await page.mouse.wheel(30, 100);
  await page.waitForFunction(() => window.v.view.y !== -100);
  assert.deepStrictEqual(await view(page), { x: -130, y: -200, k: 1 });
  await page.keyboard.down('Shift');
  await page.mouse.wheel(0, 50);
  await page.keyboard.up('Shift');
  await page.waitForFunction(() => window.v.view.x !== -130);
  assert.deepStrictEqual(await view(page), { x: -180, y: -200, k: 1 });
  const v0 = await view(page);
  const wx = (300 - v0.x) / v0.k, wy = (200 - v0.y) / v0.k;
  await page.keyboard.down('Control');
  await page.mouse.wheel(0, -100);
  await page.waitForFunction(() => window.v.view.k !== 1);
  const v1 = await view(page);
  near(v1.k, Math.exp(0.25), 1e-9, 'e^(−0.0025 × deltaY)');
  near(v1.x + wx * v1.k, 300, 1e-6, 'x under the pointer');
  near(v1.y + wy * v1.k, 200, 1e-6, 'y under the pointer');
  for (let i = 0; i < 12; i++) await page.mouse.wheel(0, -400);
  await page.waitForFunction(() => window.v.view.k === 2);
  for (let i = 0; i < 20; i++) await page.mouse.wheel(0, 400);
  await page.waitForFunction(() => window.v.view.k === 0.08);
  await page.keyboard.up('Control');
  assert.strictEqual(await page.evaluate(() => document.scrollingElement.scrollTop), 0);
});

test('keys: arrows pan 80 px only with the canvas itself focused; + zooms, 0 fits; a press stops an animation', async () => {
  const page = await site.page({ viewport: { width: 800, height: 600 }, reducedMotion: 'reduce' });
  await fixture(page);
  await page.evaluate(() => window.v.set(0, 0, 1));
  await page.focus('#b');
  await page.keyboard.press('ArrowLeft');
  assert.deepStrictEqual(await view(page), { x: 0, y: 0, k: 1 }, 'not while a button inside has the focus');
  await page.focus('#cv');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('ArrowUp');
  assert.deepStrictEqual(await view(page), { x: 80, y: 80, k: 1 });
  await page.keyboard.press('+');
  near((await view(page)).k, 1.25, 1e-9, '+');
  await page.keyboard.press('0');
  const fit = await view(page);
  near(fit.k, 0.95 * Math.min(600 / 1000, 400 / 800), 1e-9, 'fit');
  near(fit.x + 500 * fit.k, 300, 1e-9, 'fit centres x');
  // Focusing a child never leaves the canvas box scrolled.
  await page.evaluate(() => { const c = document.getElementById('cv'); c.scrollLeft = 50; c.scrollTop = 50; });
  await page.waitForFunction(() => document.getElementById('cv').scrollLeft === 0);

  const moving = await site.page({ viewport: { width: 800, height: 600 } });
  await fixture(moving);
  const ended = moving.evaluate(() => window.v.animateTo(-300, -200, 1.5, 3000));
  await moving.waitForFunction(() => window.v.view.k > 1.01);
  await moving.mouse.move(300, 300);
  await moving.mouse.down();
  const a = await view(moving);
  await moving.waitForTimeout(200);
  assert.deepStrictEqual(await view(moving), a, 'stopped at once');
  await moving.mouse.up();
  assert.strictEqual(await ended, false, 'the move reports that it was cut short');
});

test('pinch zooms about the fingers; with one finger lifted the other goes on panning', async () => {
  const page = await site.page({ viewport: { width: 800, height: 600 } });
  await fixture(page);
  const r = await page.evaluate(() => {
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

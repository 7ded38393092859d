'use strict';
// The diagram's canvas in Chromium: connection geometry on the shipped flows, selection, pan,
// wheel and pinch zoom, node dragging with saved positions, reorganize, keyboard, accessibility.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');
const { openDiagram } = require('./lib/diagram');

const site = useSite();

const openPage = (hash = '#/panorama', opts = {}) => openDiagram(site, hash, opts);

const near = (a, b, eps, msg) => assert.ok(Math.abs(a - b) <= eps, `${msg}: ${a} vs ${b}`);
const view = (page) => page.evaluate(() => window.FX.view.view);
// Until the view differs from `v` (a wheel step is applied by the page's handler, after the event).
const viewMoved = (page, v) => page.waitForFunction((w) => { const u = window.FX.view.view; return u.x !== w.x || u.y !== w.y || u.k !== w.k; }, v);
// Until the view's animated move has ended.
const viewStill = (page) => page.waitForFunction(() => !window.FX.view.animating);
const canvasBox = (page) => page.evaluate(() => {
  const r = document.getElementById('canvas').getBoundingClientRect();
  return { x: r.left, y: r.top, w: r.width, h: r.height };
});
// Screen point of a world point.
async function toScreen(page, wx, wy) {
  const [v, c] = [await view(page), await canvasBox(page)];
  return { x: c.x + v.x + wx * v.k, y: c.y + v.y + wy * v.k };
}
async function nodeAt(page, id) {
  const n = await page.evaluate((i) => { const n = window.FX.nodes.find((x) => x.id === i); return { cx: n.cx, cy: n.cy }; }, id);
  return toScreen(page, n.cx, n.cy);
}
// A point of the canvas with no node under it (notes take no pointer).
function emptyPoint(page) {
  return page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    for (let y = r.top + 40; y < r.bottom - 100; y += 23) {
      for (let x = r.left + 40; x < r.right - 200; x += 29) {
        const el = document.elementFromPoint(x, y);
        if (el && el.closest('#canvas') && !el.closest('.nd') && !el.closest('.ctrl')) return { x, y };
      }
    }
    return null;
  });
}
// A plain mouse click on the reorganize button once its slide-in has ended.
async function clickReorg(page) {
  await page.waitForFunction(() => { const b = document.getElementById('reorg'); return !b.hidden && !b.getAnimations().length; });
  const b = await page.evaluate(() => { const r = document.getElementById('reorg').getBoundingClientRect(); return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; });
  await page.mouse.click(b.x, b.y);
}
const edge = (page, a, b) => page.evaluate(([x, y]) => {
  const i = window.FX.edges.findIndex((e) => e.a === x && e.b === y);
  const e = window.FX.edges[i];
  return { kind: e.g.kind, mx: e.g.mx, my: e.g.my, d: document.querySelector(`#edges path[data-e="${i}"]`).getAttribute('d') };
}, [a, b]);

test('geometry of the shipped flows: row breaks, a steep forward curve, sub connections', async () => {
  const page = await openPage('#/panorama');
  const rows = await page.evaluate(() => window.FX.edges.filter((e) => e.g.kind === 'row').map((e) => [e.a, e.b, e.g.my]));
  assert.deepStrictEqual(rows, [['ev-abraao', 'ev-exodo', 245], ['ev-pentecostes', 'ev-lutero', 665]]);
  const r1 = await edge(page, 'ev-abraao', 'ev-exodo');
  assert.match(r1.d, /L-57 245C/, 'runs left along the corridor');
  const marker = await page.getAttribute('#edges path[data-e="0"]', 'marker-end');
  assert.strictEqual(marker, 'url(#ar-edge)');

  await page.evaluate(() => window.FX.openFlow('1260'));
  const f = await edge(page, 'ev-508', 'p-1335');
  assert.strictEqual(f.kind, 'fwd');
  assert.strictEqual(f.d, 'M57 380C149.7 380 170.3 600 263 600');

  await page.evaluate(() => window.FX.openFlow('finais'));
  const sub = await page.evaluate(() => {
    const i = window.FX.edges.findIndex((e) => e.a === 'sy-tres-anjos');
    const p = document.querySelector(`#edges path[data-e="${i}"]`);
    const n = document.querySelector('.nd[data-id="ev-alto-clamor"]');
    return { dash: getComputedStyle(p).strokeDasharray, marker: p.getAttribute('marker-end'),
      d: p.getAttribute('d'), start: n.classList.contains('start'), input: !!n.querySelector('.hi'),
      diamond: !!n.querySelector('.dia'), out: !!n.querySelector('.ho') };
  });
  assert.strictEqual(sub.dash, '5px, 5px');
  assert.strictEqual(sub.marker, null, 'no arrow on a sub connection');
  assert.match(sub.d, / 0 56$/, 'ends under the node, at the diamond');
  assert.deepStrictEqual([sub.start, sub.input, sub.diamond, sub.out], [true, false, true, true]);
  // In trombetas the first node is a starting point though none is marked.
  await page.evaluate(() => window.FX.openFlow('trombetas'));
  assert.strictEqual(await page.evaluate(() => document.querySelector('.nd[data-id="ev-osman"]').classList.contains('start')), true);
  // A flow that does not exist opens the first one.
  await page.goto(site.url + 'diagrama.html#/xyz');
  await page.waitForFunction(() => window.FX && window.FX.flow);
  assert.strictEqual(await page.evaluate(() => window.FX.flow.id), 'panorama');
  assert.strictEqual(await page.title(), 'Alvorim · Panorama da redenção');
  assert.strictEqual(await page.textContent('#flowTag'), '17 nós · 16 conexões');
  const counts = await page.$$eval('.fl small', (s) => s.map((x) => x.textContent));
  assert.deepStrictEqual(counts, ['17 nós', '13 nós', '8 nós', '20 nós', '6 nós', '11 nós', '15 nós']);
  assert.deepStrictEqual(page.errors, []);
});

test('selecting ev-1844 in 2300 dims everything unrelated; a click on the background clears it', async () => {
  const page = await openPage('#/2300');
  await page.evaluate(() => window.FX.fit(false));
  const p = await nodeAt(page, 'ev-1844');
  await page.mouse.click(p.x, p.y);
  const s = await page.evaluate(() => ({
    sel: window.FX.sel,
    bright: [...document.querySelectorAll('.nd:not(.dim)')].map((n) => n.dataset.id).sort(),
    selCls: [...document.querySelectorAll('.nd.sel')].map((n) => n.dataset.id),
    edges: [...document.querySelectorAll('#edges path[data-e]')].filter((e) => !e.classList.contains('dim')).length,
    hot: document.querySelectorAll('#edges path.hot').length,
    hotMarker: document.querySelectorAll('#edges path[marker-end="url(#ar-hot)"]').length,
    hash: location.hash,
  }));
  assert.deepStrictEqual(s, { sel: 'ev-1844', bright: ['ev-1844', 'p-2300', 'sy-santuario'], selCls: ['ev-1844'],
    edges: 2, hot: 2, hotMarker: 1, hash: '#/2300/ev-1844' });
  // The tap opened the card: a click on its shade closes it and clears the selection.
  assert.strictEqual(await page.isVisible('#ndv .ndv-in'), true);
  await page.mouse.click(5, 810);
  assert.deepStrictEqual(await page.evaluate(() => [window.FX.sel, document.getElementById('ndv').hidden, location.hash]),
    [null, true, '#/2300']);
  // With a selection and no card, a click on empty canvas clears it.
  // Selecting may bring the node into view: the empty point is looked for once the camera rests.
  await page.evaluate(() => window.FX.select('ev-1844'));
  await viewStill(page);
  const e = await emptyPoint(page);
  await page.mouse.click(e.x, e.y);
  assert.deepStrictEqual(await page.evaluate(() => [window.FX.sel, document.querySelectorAll('.dim').length, location.hash]),
    [null, 0, '#/2300']);
});

test('pan by dragging the background; wheel zooms about the pointer; Shift+wheel pans', async () => {
  const page = await openPage('#/panorama');
  const e = await emptyPoint(page);
  const v0 = await view(page);
  const left0 = await page.evaluate(() => document.querySelector('.nd').style.left);
  await page.mouse.move(e.x, e.y);
  await page.mouse.down();
  await page.mouse.move(e.x + 60, e.y + 20, { steps: 4 });
  await page.mouse.move(e.x + 100, e.y + 50, { steps: 4 });
  assert.strictEqual(await page.evaluate(() => document.getElementById('canvas').classList.contains('grabbing')), true);
  await page.mouse.up();
  const v1 = await view(page);
  near(v1.x - v0.x, 100, 0.01, 'pan x');
  near(v1.y - v0.y, 50, 0.01, 'pan y');
  assert.strictEqual(v1.k, v0.k);
  assert.strictEqual(await page.evaluate(() => document.querySelector('.nd').style.left), left0, 'nodes untouched');

  const c = await canvasBox(page);
  const px = c.x + 400, py = c.y + 300;
  const wx = (400 - v1.x) / v1.k, wy = (300 - v1.y) / v1.k;
  await page.mouse.move(px, py);
  await page.mouse.wheel(0, 100);
  await viewMoved(page, v1);
  const v2 = await view(page);
  near(v2.k / v1.k, Math.exp(-0.18), 1e-6, 'one wheel step');
  near(v2.x + wx * v2.k, 400, 0.01, 'point under the pointer x');
  near(v2.y + wy * v2.k, 300, 0.01, 'point under the pointer y');

  await page.keyboard.down('Control');
  await page.mouse.wheel(0, -10);
  await page.keyboard.up('Control');
  await viewMoved(page, v2);
  const v3 = await view(page);
  near(v3.k / v2.k, Math.exp(0.1), 1e-6, 'pinch on a touchpad');

  await page.keyboard.down('Shift');
  await page.mouse.wheel(0, 40);
  await page.keyboard.up('Shift');
  await viewMoved(page, v3);
  const v4 = await view(page);
  assert.strictEqual(v4.k, v3.k);
  near(v4.x, v3.x - 40, 0.01, 'Shift+wheel pans sideways');

  // The buttons zoom about the centre; the scale never leaves 0.15..2.
  for (let i = 0; i < 20; i++) await page.click('[data-z="in"]');
  assert.strictEqual((await view(page)).k, 2);
  for (let i = 0; i < 20; i++) await page.click('[data-z="out"]');
  assert.strictEqual((await view(page)).k, 0.15);
  assert.strictEqual(await page.evaluate(() => document.scrollingElement.scrollTop), 0, 'the page never scrolls');
});

test('two-finger pinch zooms about the midpoint of the fingers', async () => {
  const page = await openPage('#/2300', { hasTouch: true });
  await page.evaluate(() => window.FX.bench.animateTo(40, 60, 0.6, 0));
  const c = await canvasBox(page);
  const mx = c.x + 500, my = c.y + 300;
  const wx = (500 - 40) / 0.6, wy = (300 - 60) / 0.6;
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, d) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' ? [] : [{ x: mx - d, y: my, id: 1 }, { x: mx + d, y: my, id: 2 }],
  });
  await touch('touchStart', 50);
  for (let d = 55; d <= 100; d += 5) await touch('touchMove', d);
  await touch('touchEnd', 0);
  const v = await view(page);
  near(v.k, 1.2, 0.01, 'scale follows the distance between the fingers');
  // Each finger reports its own move, so the midpoint wobbles by a pixel or two on the way.
  near(v.x + wx * v.k, 500, 3, 'midpoint stays x');
  near(v.y + wy * v.k, 300, 3, 'midpoint stays y');
});

test('pinch: lifting a finger ends it, the finger left does nothing, a new pinch starts where the fingers are', async () => {
  const page = await openPage('#/2300');
  const r = await page.evaluate(() => {
    const FX = window.FX;
    const cv = document.getElementById('canvas');
    const box = cv.getBoundingClientRect();
    FX.bench.animateTo(0, 0, 1, 0);
    // Pointer events as a touch screen sends them (no capture is possible for made-up pointers).
    const send = (type, id, x, y) => cv.dispatchEvent(new PointerEvent(type, {
      pointerId: id, pointerType: 'touch', isPrimary: id === 1, button: type === 'pointermove' ? -1 : 0,
      clientX: box.left + x, clientY: box.top + y, bubbles: true, cancelable: true,
    }));
    const k = () => Math.round(FX.view.view.k * 1000) / 1000;
    const out = [];
    send('pointerdown', 1, 300, 300);
    send('pointerdown', 2, 500, 300);
    send('pointermove', 2, 600, 300);   // 200 -> 300 apart
    out.push(k());
    send('pointerup', 2, 600, 300);
    const v = FX.view.view;
    send('pointermove', 1, 100, 300);   // the finger left behind neither pans nor zooms
    out.push(FX.view.view.x === v.x && FX.view.view.y === v.y && FX.view.view.k === v.k);
    send('pointerdown', 2, 300, 300);   // 200 apart again
    send('pointermove', 2, 340, 300);   // 240 apart
    out.push(k());
    send('pointerup', 1, 100, 300);
    send('pointerup', 2, 340, 300);
    return out;
  });
  assert.deepStrictEqual(r, [1.5, true, 1.8]);
});

test('dragging a node snaps to 10, persists across a reload and reorganize brings it back', async () => {
  const page = await openPage('#/1260');
  assert.strictEqual(await page.isVisible('#reorg'), false);
  const p = await nodeAt(page, 'ev-1798');
  const k = (await view(page)).k;
  const dx = (100 - 640) * k + 3, dy = (0 - 180) * k - 2;
  await page.mouse.move(p.x, p.y);
  await page.mouse.down();
  await page.mouse.move(p.x + 2, p.y + 1);
  assert.strictEqual(await page.evaluate(() => document.querySelector('.nd[data-id="ev-1798"]').classList.contains('dragging')), false,
    'less than 4 pixels is no drag yet');
  await page.mouse.move(p.x + dx / 2, p.y + dy / 2, { steps: 5 });
  assert.strictEqual(await page.evaluate(() => document.querySelector('.nd[data-id="ev-1798"]').classList.contains('dragging')), true);
  await page.mouse.move(p.x + dx, p.y + dy, { steps: 5 });
  await page.mouse.up();
  const want = [Math.round((640 + dx / k) / 10) * 10 || 0, Math.round((180 + dy / k) / 10) * 10 || 0];
  const got = await page.evaluate(() => { const n = window.FX.nodes.find((x) => x.id === 'ev-1798'); return [n.cx, n.cy]; });
  assert.deepStrictEqual(got, want);
  assert.ok(got.every((v) => v % 10 === 0));
  // Left of its source on its own row: a backward loop 150 below the lower node.
  const back = await edge(page, 'p-1260', 'ev-1798');
  assert.strictEqual(back.kind, 'back');
  assert.strictEqual(back.my, Math.max(0, got[1]) + 150);
  const saved = await page.evaluate(() => JSON.parse(localStorage.getItem('fx.pos.1260')));
  assert.strictEqual(Object.keys(saved).length, 8, 'every node of the flow is saved');
  assert.deepStrictEqual(saved['ev-1798'], want);
  assert.deepStrictEqual(saved['ev-538'], [0, 0]);
  assert.strictEqual(await page.isVisible('#reorg'), true);

  await page.reload();
  await page.waitForFunction(() => window.FX && window.FX.flow);
  assert.deepStrictEqual(await page.evaluate(() => { const n = window.FX.nodes.find((x) => x.id === 'ev-1798'); return [n.cx, n.cy]; }), want);
  assert.strictEqual(await page.isVisible('#reorg'), true);

  await clickReorg(page);
  assert.strictEqual(await page.isVisible('#reorg'), false, 'hidden while the nodes go back');
  await page.waitForFunction(() => document.getElementById('toast').textContent === '1 nó voltou ao lugar');
  const end = await page.evaluate(() => {
    const n = window.FX.nodes.find((x) => x.id === 'ev-1798');
    return { at: [n.cx, n.cy], left: document.querySelector('.nd[data-id="ev-1798"]').style.left, saved: localStorage.getItem('fx.pos.1260') };
  });
  assert.deepStrictEqual(end, { at: [640, 180], left: '640px', saved: '{}' });
  assert.strictEqual(await page.isVisible('#reorg'), false);
  assert.strictEqual((await edge(page, 'p-1260', 'ev-1798')).kind, 'fwd');
});

test('a press that does not travel is a tap; a second tap within 380 ms is ignored', async () => {
  const page = await openPage('#/1260');
  const p = await nodeAt(page, 'ev-538');
  await page.mouse.move(p.x, p.y);
  await page.mouse.down();
  await page.mouse.move(p.x + 2, p.y + 2);
  await page.mouse.up();
  assert.strictEqual(await page.evaluate(() => window.FX.sel), 'ev-538');
  assert.deepStrictEqual(await page.evaluate(() => window.FX.nodes.find((x) => x.id === 'ev-538').cx), 0);
  // The second tap of a double tap, dispatched in the same task as the deselection so that a
  // slow machine cannot stretch the gap past 380 ms.
  await page.evaluate(({ x, y }) => {
    window.FX.select(null);
    const target = document.elementFromPoint(x, y);
    const o = { bubbles: true, cancelable: true, composed: true, pointerId: 1, pointerType: 'mouse',
      isPrimary: true, button: 0, buttons: 1, clientX: x, clientY: y };
    target.dispatchEvent(new PointerEvent('pointerdown', o));
    target.dispatchEvent(new PointerEvent('pointerup', { ...o, buttons: 0 }));
  }, p);
  assert.strictEqual(await page.evaluate(() => window.FX.sel), null, 'double tap: the card opens once');
});

test('keyboard: node faces are focusable and Enter or Space opens what a tap opens; view keys', async () => {
  const page = await openPage('#/1260');
  await page.focus('.nd[data-id="ev-538"] .box');
  await page.keyboard.press('Tab');
  assert.strictEqual(await page.evaluate(() => document.activeElement.parentNode.dataset.id), 'p-1260');
  await page.keyboard.press('Enter');
  assert.strictEqual(await page.evaluate(() => [window.FX.sel, location.hash].join(' ')), 'p-1260 #/1260/p-1260');
  await page.keyboard.press('Escape');
  assert.strictEqual(await page.evaluate(() => window.FX.sel), null);
  await page.focus('.nd[data-id="p-1260"] .box');
  await page.keyboard.press('Space');
  assert.strictEqual(await page.evaluate(() => [window.FX.sel, document.getElementById('ndv').hidden].join()), 'p-1260,false');
  await page.keyboard.press('Escape');
  // With a node selected (and no card shown) the view keys still act.
  await page.evaluate(() => window.FX.select('p-1260'));
  const k0 = (await view(page)).k;
  await page.keyboard.press('+');
  near((await view(page)).k, k0 * 1.25, 1e-9, '+');
  await page.keyboard.press('-');
  near((await view(page)).k, k0, 1e-9, '-');
  const fitK = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return window.FX.core.fitView(window.FX.core.bbox(window.FX.nodes, window.FX.flow.notes), c.clientWidth, c.clientHeight).k;
  });
  await page.keyboard.press('0');
  await viewStill(page);
  near((await view(page)).k, fitK, 1e-9, '0 fits');
  await page.keyboard.press('+');
  await page.keyboard.press('1');
  await viewStill(page);
  near((await view(page)).k, fitK, 1e-9, '1 fits');
  assert.ok(await page.getAttribute('#canvas', 'aria-label'));
  assert.strictEqual(await page.getAttribute('.nd[data-id="ev-538"] .box', 'role'), 'button');
  assert.strictEqual(await page.getAttribute('.nd[data-id="ev-538"] .box', 'aria-label'), 'Ostrogodos deixam Roma');
});

test('the panorama on a 1000 x 700 canvas opens at 0.8 from its top-left corner', async () => {
  // 264 side + 1000 canvas; 60 header + 58 top bar + 700 canvas.
  const page = await openPage('#/panorama', { viewport: { width: 1264, height: 818 } });
  const c = await canvasBox(page);
  assert.deepStrictEqual([Math.round(c.w), Math.round(c.h)], [1000, 700]);
  const v = await view(page);
  assert.strictEqual(v.k, 0.8);
  near(v.x, 16 + 115 * 0.8, 1e-9, 'left 16 px in');
  near(v.y, 24 + 330 * 0.8, 1e-9, 'top 24 px in');
});

test('narrow screen: drawer side list, no hint, nothing wider than the window', async () => {
  const page = await openPage('#/2300', { viewport: { width: 380, height: 740 }, hasTouch: true });
  const s = await page.evaluate(() => ({
    sideX: document.getElementById('side').getBoundingClientRect().right,
    menu: getComputedStyle(document.getElementById('menuBtn')).display,
    hint: getComputedStyle(document.getElementById('hint')).display,
    wide: document.documentElement.scrollWidth,
  }));
  assert.ok(s.sideX <= 0, 'side list out of view');
  assert.notStrictEqual(s.menu, 'none');
  assert.strictEqual(s.hint, 'none');
  assert.ok(s.wide <= 380, `page width ${s.wide}`);
  // The drawer out of view takes no keyboard focus: Tab from the run button goes on to the canvas.
  await page.focus('#runBtn');
  await page.keyboard.press('Tab');
  assert.strictEqual(await page.evaluate(() => !!document.activeElement.closest('#side')), false);
  await page.focus('#menuBtn');
  await page.keyboard.press('Shift+Tab');
  assert.strictEqual(await page.evaluate(() => !!document.activeElement.closest('#side')), false, 'nor going back');
  await page.click('#menuBtn');
  // The drawer's slide-in has ended.
  await page.waitForFunction(() => document.body.classList.contains('side-on') && !document.getElementById('side').getAnimations().length);
  assert.ok(await page.evaluate(() => document.getElementById('side').getBoundingClientRect().left >= 0));
  await page.focus('.fl[data-flow="antigo"]');
  assert.strictEqual(await page.evaluate(() => document.activeElement.dataset.flow), 'antigo', 'the open drawer takes focus');
  await page.click('.fl[data-flow="antigo"]');
  assert.strictEqual(await page.evaluate(() => [window.FX.flow.id, document.body.classList.contains('side-on')].join()), 'antigo,false');
  assert.deepStrictEqual(await site.axe(page), []);
});

test('axe-core finds no serious or critical violations, in both themes', async () => {
  for (const theme of ['dark', 'light']) {
    const ctx = await site.context({ viewport: { width: 1280, height: 820 } });
    await ctx.addInitScript((t) => { localStorage.setItem('fx.theme', JSON.stringify(t)); localStorage.setItem('fx.seen', 'true'); }, theme);
    const page = await site.page({}, ctx);
    await page.goto(site.url + 'diagrama.html#/2300');
    await page.waitForFunction(() => window.FX && window.FX.flow);
    assert.strictEqual(await page.getAttribute('html', 'data-tema'), theme);
    const v = await site.axe(page);
    assert.deepStrictEqual(v.map((x) => x.id + ': ' + x.nodes.map((n) => n.target.join(' ')).slice(0, 3).join(', ')), [], theme);
  }
});

test('the address names the flow and node; the icon set falls back to the book', async () => {
  const page = await openPage('#/1260/ev-1798');
  assert.deepStrictEqual(await page.evaluate(() => [window.FX.flow.id, window.FX.sel]), ['1260', 'ev-1798']);
  await page.goto(site.url + 'diagrama.html#/1260/nada');
  await page.waitForFunction(() => window.FX && window.FX.flow);
  assert.deepStrictEqual(await page.evaluate(() => [window.FX.flow.id, window.FX.sel, location.hash]), ['1260', null, '#/1260']);
  await page.evaluate(() => { location.hash = '#/2300/ev-1844'; });
  await page.waitForFunction(() => window.FX.flow.id === '2300' && window.FX.sel === 'ev-1844');
  await page.evaluate(() => { location.hash = '#/2300'; });
  await page.waitForFunction(() => window.FX.sel === null);
  // Opening a flow after the first remembers it.
  assert.strictEqual(await page.evaluate(() => localStorage.getItem('fx.flow')), '"2300"');
  const icons = await page.evaluate(() => {
    const keys = ['infinity', 'book', 'target', 'church', 'megaphone', 'cloud', 'hourglass', 'crown', 'eye', 'flag', 'sun',
      'wave', 'drop', 'tent', 'tablets', 'star', 'cross', 'flame', 'scale', 'globe', 'sunrise', 'leaf', 'bolt', 'lock',
      'scroll', 'sparkle', 'play', 'check', 'alert', 'search', 'plus', 'minus', 'fit', 'reset', 'menu', 'home',
      'compass', 'arrow'];
    const drawn = keys.map((k) => window.FX.svg(k, 2));
    return { distinct: new Set(drawn).size, n: keys.length, unknown: window.FX.svg('nada', 2) === window.FX.svg('book', 2),
      width: /stroke-width="2"/.test(drawn[0]), unpainted: document.querySelectorAll('[data-i]:empty').length };
  });
  assert.deepStrictEqual(icons, { distinct: 38, n: 38, unknown: true, width: true, unpainted: 0 });
});

test('storage that throws: the page still opens, drags and reorganizes', async () => {
  const ctx = await site.context({ viewport: { width: 1280, height: 820 } });
  await ctx.addInitScript(() => {
    const fail = () => { throw new Error('armazenamento indisponível'); };
    Storage.prototype.getItem = fail;
    Storage.prototype.setItem = fail;
  });
  const page = await site.page({}, ctx);
  await page.goto(site.url + 'diagrama.html#/1260');
  await page.waitForFunction(() => window.FX && window.FX.flow);
  await page.evaluate(() => window.FX.fit(false));
  const p = await nodeAt(page, 'o-1843');
  await page.mouse.move(p.x, p.y);
  await page.mouse.down();
  await page.mouse.move(p.x + 80, p.y + 40, { steps: 6 });
  await page.mouse.up();
  assert.strictEqual(await page.isVisible('#reorg'), true);
  await clickReorg(page);
  await page.waitForFunction(() => document.getElementById('toast').textContent === '1 nó voltou ao lugar');
  assert.deepStrictEqual(page.errors, []);
});

test('a press on the canvas stops a running view animation at once', async () => {
  const page = await openPage('#/2300');
  const v0 = await view(page);
  await page.evaluate(() => { window.FX.bench.animateTo(-800, -500, 1.6, 3000); });
  await viewMoved(page, v0);
  const e = await emptyPoint(page);
  await page.mouse.move(e.x, e.y);
  await page.mouse.down();
  const a = await view(page);
  // A running animation would have moved the view within a few frames.
  await page.evaluate(() => new Promise((done) => { let n = 6; (function f() { if (--n) requestAnimationFrame(f); else done(); })(); }));
  const b = await view(page);
  await page.mouse.up();
  assert.deepStrictEqual(b, a);
  assert.ok(a.k < 1.6);
});

test('positions dragged on a wide window keep on a narrow one, and reorganize is offered', async () => {
  const wide = await openPage('#/panorama');
  const saved = await wide.evaluate(() => {
    const o = {};
    for (const n of window.FX.nodes) o[n.id] = [n.cx, n.cy];
    return o;
  });
  const ctx = await site.context({ viewport: { width: 380, height: 740 } });
  await ctx.addInitScript((s) => { localStorage.setItem('fx.pos.panorama.v2', JSON.stringify(s)); localStorage.setItem('fx.seen', 'true'); }, saved);
  const page = await site.page({}, ctx);
  await page.goto(site.url + 'diagrama.html#/panorama');
  await page.waitForFunction(() => window.FX && window.FX.flow);
  const at = await page.evaluate(() => { const n = window.FX.nodes.find((x) => x.id === 'ev-criacao'); return [n.cx, n.cy, n.px, n.py]; });
  assert.deepStrictEqual(at, [560, 0, 0, 420]);
  assert.strictEqual(await page.isVisible('#reorg'), true);
});

test('malformed saved positions are ignored', async () => {
  const ctx = await site.context({ viewport: { width: 1280, height: 820 } });
  await ctx.addInitScript(() => {
    localStorage.setItem('fx.pos.1260', JSON.stringify({ 'ev-538': ['', null], 'p-1260': [1e400, 5], 'ev-1798': [650, 190] }));
    localStorage.setItem('fx.pos.2300', '{não é json');
  });
  const page = await site.page({}, ctx);
  await page.goto(site.url + 'diagrama.html#/1260');
  await page.waitForFunction(() => window.FX && window.FX.flow);
  const at = await page.evaluate(() => Object.fromEntries(window.FX.nodes.map((n) => [n.id, [n.cx, n.cy]])));
  assert.deepStrictEqual([at['ev-538'], at['p-1260'], at['ev-1798']], [[0, 0], [320, 0], [650, 190]]);
  await page.evaluate(() => window.FX.openFlow('2300'));
  assert.strictEqual(await page.isVisible('#reorg'), false);
  assert.deepStrictEqual(page.errors, []);
});

test('a reorganize interrupted by a press, wheel, zoom, fit or focus ends with every node in its place', async () => {
  const moved = { 'ev-1798': [900, 300], 'ev-538': [-200, 200] };
  const cases = {
    press: (cv, box) => cv.dispatchEvent(new PointerEvent('pointerdown', { pointerId: 7, button: 0, bubbles: true,
      clientX: box.left + 5, clientY: box.top + 5 })),
    wheel: (cv, box) => cv.dispatchEvent(new WheelEvent('wheel', { deltaY: 100, bubbles: true, cancelable: true,
      clientX: box.left + 300, clientY: box.top + 300 })),
    zoom: () => window.FX.bench.zoomAt(1.25),
    fit: () => window.FX.fit(true),
    focus: () => window.FX.focus('p-1260'),
  };
  for (const name of Object.keys(cases)) {
    const ctx = await site.context();
    await ctx.addInitScript((m) => { localStorage.setItem('fx.seen', 'true'); localStorage.setItem('fx.pos.1260', JSON.stringify(m)); }, moved);
    const page = await site.page({}, ctx);
    await page.goto(site.url + 'diagrama.html#/1260');
    await page.waitForFunction(() => window.FX && window.FX.flow);
    // The reorganize starts and is interrupted within the same task, well inside its 480 ms; the
    // interruption ends it at once, so the state is read in that task too.
    const s = await page.evaluate((src) => {
      const cv = document.getElementById('canvas');
      document.getElementById('reorg').click();
      (0, eval)('(' + src + ')')(cv, cv.getBoundingClientRect());
      return {
        nodes: window.FX.nodes.filter((n) => n.cx !== n.px || n.cy !== n.py).map((n) => n.id),
        drawn: window.FX.nodes.filter((n) => window.FX.node(n.id).style.left !== n.px + 'px').map((n) => n.id),
        saved: localStorage.getItem('fx.pos.1260'),
        reorg: document.getElementById('reorg').hidden,
        notice: document.getElementById('toast').textContent,
      };
    }, cases[name].toString());
    assert.deepStrictEqual(s, { nodes: [], drawn: [], saved: '{}', reorg: true, notice: '2 nós voltaram ao lugar' }, name);
    await ctx.close();
  }
});

test('seams: a card script is reached through FX.card; Escape closes palette, about box, card in turn; claimed arrow keys', async () => {
  const page = await openPage('#/1260');
  await page.evaluate(() => {
    window.calls = [];
    window.FX.card = {
      open: (n) => { window.calls.push('open ' + n.id); document.getElementById('ndv').hidden = false; },
      close: () => { window.calls.push('close'); document.getElementById('ndv').hidden = true; },
      follow: (n) => { if (window.calls[window.calls.length - 1] !== 'follow ' + n.id) window.calls.push('follow ' + n.id); },
    };
    window.FX.closePal = () => { window.calls.push('closePal'); document.getElementById('pal').hidden = true; };
    window.FX.closeAbout = () => { window.calls.push('closeAbout'); document.getElementById('about').hidden = true; };
  });
  const p = await nodeAt(page, 'ev-538');
  await page.mouse.click(p.x, p.y);
  await page.evaluate(() => window.FX.bench.zoomAt(1.1));
  await page.evaluate(() => { document.getElementById('pal').hidden = false; document.getElementById('about').hidden = false; });
  for (let i = 0; i < 3; i++) await page.keyboard.press('Escape');
  assert.deepStrictEqual(await page.evaluate(() => window.calls),
    ['open ev-538', 'follow ev-538', 'closePal', 'closeAbout', 'close']);
  assert.strictEqual(await page.evaluate(() => window.FX.sel), null);

  // The header's arrow keys press a visible previous/next control unless a shown part claims them.
  await page.evaluate(() => {
    window.pressed = 0;
    const b = document.createElement('button');
    b.setAttribute('data-pnav', 'next');
    b.textContent = '›';
    b.onclick = () => { window.pressed++; };
    document.getElementById('tour').before(b);
    document.getElementById('tour').setAttribute('data-claim-keys', '');
    document.getElementById('tour').hidden = false;
  });
  await page.keyboard.press('ArrowRight');
  assert.strictEqual(await page.evaluate(() => window.pressed), 0);
  await page.evaluate(() => { document.getElementById('tour').hidden = true; });
  await page.keyboard.press('ArrowRight');
  assert.strictEqual(await page.evaluate(() => window.pressed), 1);
});

test('the focused canvas shows an inset ring, drawn as an outline in forced colours', async () => {
  const page = await openPage('#/2300');
  const ring = () => page.evaluate(() => {
    const c = document.getElementById('canvas');
    c.focus();
    const s = getComputedStyle(c);
    return { visible: c.matches(':focus-visible'), shadow: s.boxShadow.includes('inset'), outline: s.outlineStyle === 'none' ? 'none' : s.outlineStyle + ' ' + s.outlineOffset };
  });
  assert.deepStrictEqual(await ring(), { visible: true, shadow: true, outline: 'none' });
  await page.emulateMedia({ forcedColors: 'active' });
  const f = await ring();
  assert.deepStrictEqual([f.visible, f.outline], [true, 'solid -2px']);
});

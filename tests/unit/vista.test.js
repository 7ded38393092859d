'use strict';
// The canvas view's maths (js/vista.js): the transform and its inverse, zoom about a point, clamps,
// centred fit, flying to a rectangle, and what a wheel event means with the numbers of each canvas
// page.
const test = require('node:test');
const assert = require('node:assert');
const { load } = require('./lib/load');

const V = load(['js/vista.js']).Vista.math;
const plain = (v) => JSON.parse(JSON.stringify(v));
const close = (a, b, msg) => assert.ok(Math.abs(a - b) < 1e-6, `${msg}: ${a} != ${b}`);

test('toWorld undoes toScreen and toScreen undoes toWorld', () => {
  const views = [{ x: 0, y: 0, k: 1 }, { x: 120, y: -40, k: 0.8 }, { x: -5e4, y: 3e4, k: 0.08 }, { x: 13.5, y: 7.25, k: 2 }];
  const points = [[0, 0], [333, 210], [-1200.5, 48000], [1e-3, -7]];
  for (const v of views) {
    for (const [x, y] of points) {
      const s = V.toScreen(v, x, y), w = V.toWorld(v, s.x, s.y);
      close(w.x, x, `world x under ${JSON.stringify(v)}`);
      close(w.y, y, `world y under ${JSON.stringify(v)}`);
      const back = V.toScreen(v, ...Object.values(V.toWorld(v, x, y)));
      close(back.x, x, `screen x under ${JSON.stringify(v)}`);
      close(back.y, y, `screen y under ${JSON.stringify(v)}`);
    }
  }
  assert.deepStrictEqual(plain(V.toWorld({ x: 100, y: 50, k: 0.5 }, 300, 150)), { x: 400, y: 200 });
});

test('zoom about a point keeps the world point under it and stops at each canvas’s limits', () => {
  const v = { x: 120, y: -40, k: 0.8 };
  const cases = [
    // kMin, kMax (the diagram's 0.15..2, the genealogy and prophecy pages' 0.08..2, one other), factor, point, k
    [0.15, 2, 1.25, [333, 210], 1],
    [0.15, 2, 100, [0, 0], 2],
    [0.15, 2, 0.001, [600, 400], 0.15],
    [0.08, 2, 0.001, [-50, 900], 0.08],
    [0.08, 2, 1 / 1.3, [640, 360], 0.8 / 1.3],
    [0.2, 1.6, 3, [10, 10], 1.6],
  ];
  for (const [lo, hi, f, [px, py], want] of cases) {
    const name = `${f} about (${px}, ${py}) in ${lo}..${hi}`;
    const z = V.zoomAt(v, f, px, py, lo, hi);
    close(z.k, want, name);
    if (want === lo || want === hi) assert.strictEqual(z.k, want, name + ': exactly the limit');
    const w = V.toWorld(v, px, py), s = V.toScreen(z, w.x, w.y);
    close(s.x, px, name + ': x stays');
    close(s.y, py, name + ': y stays');
  }
  // "100 %" is exactly 1, about the given point; a scale beyond the limits is held to them.
  const one = V.scaleAt({ x: 10, y: 20, k: 0.37 }, 1, 300, 200, 0.08, 2);
  assert.strictEqual(one.k, 1);
  close(V.toScreen(one, ...Object.values(V.toWorld({ x: 10, y: 20, k: 0.37 }, 300, 200))).x, 300, '100 % keeps x');
  assert.strictEqual(V.scaleAt(v, 5, 0, 0, 0.08, 2).k, 2);
});

test('clamp keeps the margin of the world on screen, and leaves the view alone without a margin', () => {
  const ext = { a: 0, b: 0, c: 2000, d: 1000 };   // a 2000 x 1000 world at its origin
  const cases = [
    // view, expected x, y (canvas 800 x 600, margin 120, k 0.5: x in [120 - 1000, 680])
    [{ x: 50, y: 60, k: 0.5 }, 50, 60],
    [{ x: 900, y: 700, k: 0.5 }, 680, 480],
    [{ x: -5000, y: -5000, k: 0.5 }, -880, -380],
  ];
  for (const [v, x, y] of cases) assert.deepStrictEqual(plain(V.clampView(v, ext, 800, 600, 120)), { x, y, k: 0.5 }, JSON.stringify(v));
  // A world offset from the origin is clamped by its own edges.
  assert.strictEqual(V.clampView({ x: 900, y: 0, k: 1 }, { a: -100, b: 0, c: 100, d: 10 }, 800, 600, 120).x, 780);
  assert.deepStrictEqual(plain(V.clampView({ x: 9e6, y: -9e6, k: 1 }, ext, 800, 600, null)), { x: 9e6, y: -9e6, k: 1 });
});

test('centred fit and flying to a panel', () => {
  // The genealogy fits at 1.05 and the prophecy page at 0.95 times the fitting scale.
  const ext = { a: 0, b: 0, c: 1000, d: 2000 };
  for (const f of [1.05, 0.95]) {
    const v = V.fitCentred(ext, 800, 600, f, 0.08, 2);
    close(v.k, f * 0.3, `k at ${f}`);
    close(v.x + 500 * v.k, 400, 'centred x');
    close(v.y + 1000 * v.k, 300, 'centred y');
  }
  assert.strictEqual(V.fitCentred({ a: 0, b: 0, c: 1, d: 1 }, 800, 600, 1, 0.2, 1.1).k, 1.1);
  // A 1040 wide panel at (830, 0) on a 1400 canvas, 48 px margins: scale 1, centred, top at 64.
  const wide = V.flyView({ x: 830, y: 0, w: 1040 }, 1400, { left: 48, right: 48, top: 64 });
  assert.deepStrictEqual(plain(wide), { x: 48 + (1304 - 1040) / 2 - 830, y: 64, k: 1 });
  // On a small canvas the panel shrinks to the room between 10 and 54 px margins.
  const small = V.flyView({ x: 0, y: 500, w: 760 }, 400, { left: 10, right: 54, top: 16 });
  close(small.k, 336 / 760, 'small k');
  close(small.x, 10, 'left margin');
  close(small.y + 500 * small.k, 16, 'top 16 px down');
  assert.deepStrictEqual(plain(V.centerOn(100, 50, 400, 300, 2)), { x: 200, y: 200, k: 2 });
});

test('wheel: the diagram zooms with the plain wheel, the other canvases pan with it', () => {
  const diagram = { line: 30, ctrl: 0.01, ctrlLine: 0.2, zoom: { rate: 0.0018, max: 120 } };
  const others = { line: 16, ctrl: 0.0025, ctrlLine: null, zoom: null };
  const cases = [
    [diagram, { deltaY: 100, deltaMode: 0 }, { zoom: Math.exp(-0.18) }],                 // about 0.835
    [diagram, { deltaY: -500, deltaMode: 0 }, { zoom: Math.exp(0.216) }],               // held to 120: about 1.24
    [diagram, { deltaY: 3, deltaMode: 1 }, { zoom: Math.exp(-0.0018 * 90) }],           // lines count 30 px
    [diagram, { deltaY: 10, deltaMode: 0, ctrlKey: true }, { zoom: Math.exp(-0.1) }],    // touchpad pinch
    [diagram, { deltaY: 2, deltaMode: 1, metaKey: true }, { zoom: Math.exp(-0.4) }],
    [diagram, { deltaY: 40, deltaMode: 0, shiftKey: true }, { pan: [-40, 0] }],
    [diagram, { deltaY: 0, deltaX: 15, deltaMode: 1, shiftKey: true }, { pan: [-450, 0] }],
    [diagram, { deltaY: 2, deltaX: -30, deltaMode: 0 }, { pan: [30, 0] }],               // sideways touchpad scroll
    [others, { deltaY: 100, deltaX: 20, deltaMode: 0 }, { pan: [-20, -100] }],
    [others, { deltaY: 3, deltaMode: 1 }, { pan: [-0, -48] }],                          // 16 px per line
    [others, { deltaY: 40, deltaMode: 0, ctrlKey: true }, { zoom: Math.exp(-0.1) }],
    [others, { deltaY: 1, deltaMode: 1, metaKey: true }, { zoom: Math.exp(-0.04) }],     // f = 16 for lines
    [others, { deltaY: 30, deltaMode: 0, shiftKey: true }, { pan: [-30, 0] }],
  ];
  for (const [cfg, e, want] of cases) {
    const a = V.wheel(e, cfg);
    const name = JSON.stringify(e) + (cfg === diagram ? ' diagram' : ' others');
    if (want.zoom) close(a.zoom, want.zoom, name);
    else assert.deepStrictEqual(plain(a.pan).map((v) => v + 0), want.pan.map((v) => v + 0), name);
  }
});

test('bringing a focused box into the free part of the canvas', () => {
  const room = { left: 24, top: 64, right: 1200, bottom: 780 };
  const v = { x: -100, y: -200, k: 0.8 };
  // Already inside: no move. Outside: centred in the room, scale kept or raised to kMin about
  // the box (a box larger than the room shows its top-left corner).
  assert.strictEqual(V.revealView(v, { x0: 100, y0: 100, x1: 300, y1: 140 }, room), null);
  assert.strictEqual(V.revealView(v, { x0: 100, y0: 100, x1: 300, y1: 140 }, room, 0.75), null);
  const cases = [
    // box (canvas px under v), kMin, expected [screen left, screen top] of the box, k
    [{ x0: 1300, y0: 900, x1: 1400, y1: 940 }, null, [612 - 50, 422 - 20], 0.8],
    [{ x0: -300, y0: 10, x1: -200, y1: 50 }, null, [562, 402], 0.8],
    [{ x0: 100, y0: 100, x1: 140, y1: 108 }, 1.6, [612 - 40, 422 - 8], 1.6],
    [{ x0: 0, y0: 0, x1: 3000, y1: 2000 }, null, [24, 64], 0.8],
  ];
  for (const [b, kMin, [sx, sy], k] of cases) {
    const t = V.revealView(v, b, room, kMin);
    const wx = (b.x0 - v.x) / v.k, wy = (b.y0 - v.y) / v.k;
    close(t.k, k, 'k');
    close(t.x + wx * t.k, sx, `left of ${JSON.stringify(b)}`);
    close(t.y + wy * t.k, sy, `top of ${JSON.stringify(b)}`);
  }
});

#!/usr/bin/env node
'use strict';
// Frame times of the diagram's canvas in Chromium: pan, wheel zoom and a node drag on the
// `imperios` flow, and a run of the `2300` flow, with the CPU unthrottled and throttled 4x,
// each beside the same measure on an empty page (the floor). Frame times are the intervals
// between requestAnimationFrame timestamps; long tasks (> 50 ms) come from a PerformanceObserver.
// Usage: node tests/bench/diagram-frames.js [--seconds N]   (ALV_DIST picks the built site)
// Prints figures and ratios; always exits 0 unless the page cannot be opened.
const path = require('path');
const { startServer, launchBrowser } = require(path.join(__dirname, '..', 'browser', 'lib', 'site'));

const secArg = process.argv.indexOf('--seconds');
const SECONDS = secArg > 0 ? Number(process.argv[secArg + 1]) || 2 : 2;

// Installed in every page: records rAF timestamps and long tasks between start() and stop().
const PROBE = `(() => {
  const st = { on: false, t: [], long: [] };
  const tick = (ts) => { if (st.on) st.t.push(ts); requestAnimationFrame(tick); };
  requestAnimationFrame(tick);
  try {
    new PerformanceObserver((l) => { if (st.on) for (const e of l.getEntries()) st.long.push(e.duration); })
      .observe({ type: 'longtask', buffered: false });
  } catch (e) { /* no long-task timing */ }
  window.__bench = {
    start() { st.t = []; st.long = []; st.on = true; },
    stop() { st.on = false; return { t: st.t.slice(), long: st.long.slice() }; },
  };
})();`;

function stats(ts) {
  const d = [];
  for (let i = 1; i < ts.length; i++) d.push(ts[i] - ts[i - 1]);
  d.sort((a, b) => a - b);
  const q = (p) => (d.length ? d[Math.min(d.length - 1, Math.floor(p * d.length))] : NaN);
  return { n: d.length, med: q(0.5), p95: q(0.95), max: d.length ? d[d.length - 1] : NaN };
}

async function measure(page, act) {
  await page.evaluate(() => window.__bench.start());
  await act();
  const r = await page.evaluate(() => window.__bench.stop());
  return { ...stats(r.t), long: r.long };
}

async function forSeconds(s, step) {
  const end = Date.now() + s * 1000;
  let i = 0;
  while (Date.now() < end) await step(i++);
}

async function scenarios(page, url) {
  const out = {};
  // Floor: an empty page, idle, for the same time.
  await page.goto(url + '__empty__.html').catch(() => {});
  await page.setContent('<!doctype html><title>vazio</title><body></body>');
  await page.evaluate(PROBE);
  out.floor = await measure(page, () => new Promise((r) => setTimeout(r, SECONDS * 1000)));

  await page.goto(url + 'diagrama.html#/imperios');
  await page.waitForFunction(() => window.FX && window.FX.flow);
  await page.evaluate(PROBE);
  const c = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.left, y: r.top, w: r.width, h: r.height };
  });
  // Pan: drag the background in a slow circle. The start point is checked to be empty.
  const start = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    for (let y = r.top + 30; y < r.bottom - 100; y += 17) {
      for (let x = r.left + 30; x < r.right - 200; x += 23) {
        const el = document.elementFromPoint(x, y);
        if (el && el.closest('#canvas') && !el.closest('.nd') && !el.closest('.ctrl')) return { x, y };
      }
    }
    return { x: r.left + 20, y: r.top + 20 };
  });
  const v0 = await page.evaluate(() => window.FX.view);
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  out.pan = await measure(page, () => forSeconds(SECONDS, (i) =>
    page.mouse.move(start.x + 120 * Math.sin(i / 12), start.y + 80 * (1 - Math.cos(i / 12)))));
  await page.mouse.up();
  const v1 = await page.evaluate(() => window.FX.view);
  // Sanity: the gestures really moved the view and the node (else the figures mean nothing).
  out.check = { pan: v0.x !== v1.x || v0.y !== v1.y };
  // Wheel zoom about the pointer, in and out.
  await page.mouse.move(c.x + c.w / 2, c.y + c.h / 2);
  out.zoom = await measure(page, () => forSeconds(SECONDS, (i) => page.mouse.wheel(0, (Math.floor(i / 10) % 2 ? 1 : -1) * 40)));
  // Drag a node around.
  await page.evaluate(() => window.FX.fit(false));
  const n = await page.evaluate(() => {
    const b = document.querySelector('.nd[data-id="imp-grecia"] .box').getBoundingClientRect();
    return { x: b.left + b.width / 2, y: b.top + b.height / 2 };
  });
  await page.mouse.move(n.x, n.y);
  await page.mouse.down();
  out.drag = await measure(page, () => forSeconds(SECONDS, (i) =>
    page.mouse.move(n.x + 90 * Math.sin(i / 10), n.y + 60 * Math.sin(i / 7))));
  await page.mouse.up();
  out.check.drag = await page.evaluate(() => document.getElementById('reorg').hidden === false);
  await page.evaluate(() => window.FX.reorganize());
  // A full run of 2300 (13 steps of 260 ms).
  await page.evaluate(() => window.FX.openFlow('2300'));
  out.run = await measure(page, () => page.evaluate(() => window.FX.execute()));
  return out;
}

function fmt(v) { return Number.isFinite(v) ? v.toFixed(2).padStart(7) : '    n/a'; }

async function main() {
  const server = await startServer();
  const browser = await launchBrowser();
  const results = {};
  try {
    for (const rate of [1, 4]) {
      const ctx = await browser.newContext({ viewport: { width: 1280, height: 820 }, locale: 'pt-BR' });
      await ctx.addInitScript(() => { try { localStorage.setItem('fx.seen', 'true'); } catch (e) { /* none */ } });
      const page = await ctx.newPage();
      const cdp = await ctx.newCDPSession(page);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate });
      results[rate] = await scenarios(page, server.url);
      await ctx.close();
    }
  } finally {
    await browser.close();
    await server.stop();
  }
  console.log(`diagram frame times (ms, intervals between animation frames; ${SECONDS} s per scenario)`);
  console.log('cpu  scenario   frames  median     p95     max   p95/floor  long tasks (>50 ms)');
  for (const rate of [1, 4]) {
    const r = results[rate];
    for (const k of ['floor', 'pan', 'zoom', 'drag', 'run']) {
      const s = r[k];
      const ratio = k === 'floor' ? '' : (s.p95 / r.floor.p95).toFixed(2);
      const long = s.long.length ? `${s.long.length}, longest ${Math.max(...s.long).toFixed(0)} ms` : '0';
      console.log(`${(rate + 'x').padEnd(4)} ${k.padEnd(8)} ${String(s.n).padStart(7)} ${fmt(s.med)} ${fmt(s.p95)} ${fmt(s.max)}   ${ratio.padStart(8)}  ${long}`);
    }
  }
  for (const rate of [1, 4]) {
    const ck = results[rate].check;
    if (!ck.pan || !ck.drag) console.log(`warning (${rate}x): the pan or the drag did not move anything; figures are not meaningful`);
  }
  const u = results[1];
  const worst = Math.max(u.pan.p95, u.zoom.p95, u.drag.p95, u.run.p95);
  // rAF timestamps jitter by about 0.1 ms around the 16.7 ms vsync; a dropped frame shows as 33 ms.
  const met = worst <= 16.7 + 0.5;
  console.log(`target: p95 within one 60 Hz frame (16.7 ms, 0.5 ms timer jitter allowed) unthrottled -> worst ${worst.toFixed(2)} ms (${met ? 'met' : 'missed'})`);
  const panLong = u.pan.long.filter((d) => d > 50).length;
  console.log(`target: no long task over 50 ms while panning -> ${panLong} unthrottled, ${results[4].pan.long.length} at 4x`);
}

main().catch((e) => { console.error('diagram-frames: ' + e.message); process.exit(1); });

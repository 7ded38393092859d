#!/usr/bin/env node
'use strict';
// Frame times of the diagram's canvas, in the engine readers run (the real host, WebKitGTK,
// through WebKitWebDriver under Xvfb: as shipped, which chooses accelerated compositing from the
// machine, and with compositing forced off and forced on)
// and in Chromium (unthrottled and with the CPU throttled 4x). In each: pan by dragging the
// background with real pointer input, wheel zoom about the pointer, FX.bench.zoomAt once per frame,
// a node drag (pointer input), and a run of the `2300` flow through FX.execute, each beside an
// idle empty page of the same engine and setting (the floor). Frame times are the intervals
// between requestAnimationFrame timestamps.
// Usage: node tests/bench/diagram-frames.js [--seconds N] [--only chromium|webkit]
//   (ALV_DIST picks the built site for Chromium; ALV_HOST_BIN the host, which embeds its site)
// Prints one table and the targets; exits 0 unless a page cannot be opened.
const fs = require('fs');
const path = require('path');
const { openEnginePage } = require(path.join(__dirname, '..', 'lib', 'engines'));
const { startXvfb, killProc } = require(path.join(__dirname, '..', 'e2e', 'lib', 'host'));
const { target } = require(path.join(__dirname, '..', 'lib', 'bench-targets'));

const { options, number } = require(path.join(__dirname, '..', '..', 'tools', 'lib', 'args'));
const USAGE = 'node tests/bench/diagram-frames.js [--seconds N] [--only chromium|webkit]';
const { values: opt } = options({ seconds: { type: 'string', default: '2' }, only: { type: 'string' } }, USAGE);
const SECONDS = number(opt.seconds, '--seconds', USAGE, { min: 0.1, integer: false });
const ONLY = opt.only;

const SETTINGS = [
  { engine: 'webkit', name: 'host as shipped', env: {}, key: 'auto' },
  { engine: 'webkit', name: 'host, compositing off', env: { ALVORIM_COMPOSITING: 'off' }, key: 'off' },
  { engine: 'webkit', name: 'host, compositing on', env: { ALVORIM_COMPOSITING: 'on' }, key: 'on' },
  { engine: 'chromium', name: 'Chromium', cpu: 1 },
  { engine: 'chromium', name: 'Chromium, CPU 4x slower', cpu: 4 },
].filter((s) => !ONLY || s.engine === ONLY);

// Installed in every page: records rAF timestamps and the input events that reached the page
// between start() and stop().
function installProbe() {
  if (window.__bench) return;
  const st = { on: false, t: [], ev: 0 };
  const tick = (ts) => { if (st.on) st.t.push(ts); requestAnimationFrame(tick); };
  requestAnimationFrame(tick);
  for (const type of ['pointermove', 'wheel']) addEventListener(type, () => { if (st.on) st.ev++; }, { capture: true, passive: true });
  window.__bench = {
    start() { st.t = []; st.ev = 0; st.on = true; },
    stop() { st.on = false; return { t: st.t.slice(), ev: st.ev }; },
  };
}

function stats(ts) {
  const d = [];
  for (let i = 1; i < ts.length; i++) d.push(ts[i] - ts[i - 1]);
  d.sort((a, b) => a - b);
  const q = (p) => (d.length ? d[Math.min(d.length - 1, Math.floor(p * d.length))] : NaN);
  return { n: d.length, med: q(0.5), p95: q(0.95), max: d.length ? d[d.length - 1] : NaN };
}

async function measure(p, act) {
  await p.eval(() => window.__bench.start());
  await act();
  const r = await p.eval(() => window.__bench.stop());
  return { ...stats(r.t), ev: r.ev };
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const FRAME = 16;  // ms between input steps: one per 60 Hz frame

// Moves the pressed (or free) pointer through `pts`, one point per frame. In the host the whole
// path is one WebDriver action sequence (WebKit paces it itself); in Chromium one move per step.
async function moveAlong(p, pts) {
  if (p.engine === 'webkit') {
    await p.raw.cmd('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
      actions: pts.map(([x, y]) => ({ type: 'pointerMove', x: Math.round(x), y: Math.round(y), duration: FRAME })) }] });
    p._pos = { x: pts[pts.length - 1][0], y: pts[pts.length - 1][1] };
  } else {
    for (const [x, y] of pts) await p.mouse.move(x, y);
  }
}
async function wheelSteps(p, at, deltas) {
  if (p.engine === 'webkit') {
    await p.wheelSteps(at, deltas.map((dy) => [0, dy]), FRAME);
  } else {
    for (const dy of deltas) await p.mouse.wheel(0, dy);
  }
}
const steps = (fn) => Array.from({ length: Math.round(SECONDS * 1000 / FRAME) }, (_, i) => fn(i));

async function scenarios(p) {
  const out = {};
  // Floor: an empty page of the same engine, idle for the same time.
  await p.openHtml('<!doctype html><html><head><title>vazio</title></head><body></body></html>');
  await p.eval(installProbe);
  out.floor = await measure(p, () => sleep(SECONDS * 1000));

  await p.setStorage({ 'fx.seen': 'true' });
  await p.goto('diagrama.html#/imperios');
  await p.waitFor(() => window.FX && window.FX.flow);
  await p.eval(installProbe);
  const c = await p.eval(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.left, y: r.top, w: r.width, h: r.height };
  });
  // Pan: drag the background in a slow circle. The start point is checked to be empty.
  const start = await p.eval(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    for (let y = r.top + 30; y < r.bottom - 100; y += 17) {
      for (let x = r.left + 30; x < r.right - 200; x += 23) {
        const el = document.elementFromPoint(x, y);
        if (el && el.closest('#canvas') && !el.closest('.nd') && !el.closest('.ctrl')) return { x, y };
      }
    }
    return { x: r.left + 20, y: r.top + 20 };
  });
  const view = () => p.eval(() => ({ ...window.FX.view.view }));
  const v0 = await view();
  await p.mouse.move(start.x, start.y);
  await p.mouse.down();
  out.pan = await measure(p, () => moveAlong(p, steps((i) => [start.x + 120 * Math.sin(i / 12), start.y + 80 * (1 - Math.cos(i / 12))])));
  await p.mouse.up();
  const v1 = await view();
  // Sanity: the gestures really moved the view and the node (else the figures mean nothing).
  out.check = { pan: v0.x !== v1.x || v0.y !== v1.y };
  // Wheel zoom about the pointer, in and out.
  const mid = { x: c.x + c.w / 2, y: c.y + c.h / 2 };
  await p.mouse.move(mid.x, mid.y);
  out.wheel = await measure(p, () => wheelSteps(p, mid, steps((i) => (Math.floor(i / 10) % 2 ? 1 : -1) * 40)));
  out.check.wheel = (await view()).k !== v1.k;
  // The page's own zoom about the centre, once per frame.
  out.zoomAt = await measure(p, () => p.eval((s) => new Promise((done) => {
    const end = performance.now() + s * 1000;
    let i = 0;
    const f = () => {
      if (performance.now() >= end) return done(true);
      window.FX.bench.zoomAt(Math.floor(i++ / 10) % 2 ? 1 / 1.04 : 1.04);
      requestAnimationFrame(f);
    };
    requestAnimationFrame(f);
  }), SECONDS));
  // Drag a node around.
  await p.eval(() => window.FX.fit(false));
  const n = await p.eval(() => {
    const b = document.querySelector('.nd[data-id="imp-grecia"] .box').getBoundingClientRect();
    return { x: b.left + b.width / 2, y: b.top + b.height / 2 };
  });
  await p.mouse.move(n.x, n.y);
  await p.mouse.down();
  out.drag = await measure(p, () => moveAlong(p, steps((i) => [n.x + 90 * Math.sin(i / 10), n.y + 60 * Math.sin(i / 7)])));
  await p.mouse.up();
  out.check.drag = await p.eval(() => document.getElementById('reorg').hidden === false);
  await p.eval(() => window.FX.bench.reorganize());
  // A full run of 2300 (13 steps of 260 ms).
  await p.eval(() => window.FX.openFlow('2300'));
  await p.eval(() => new Promise((r) => setTimeout(r, 300)));
  out.run = await measure(p, () => p.eval(() => window.FX.execute().then(() => true)));
  return out;
}

async function runSetting(s, xvfb) {
  const { page, close } = await openEnginePage(s.engine, { env: s.env, xvfb });
  try {
    if (s.cpu && s.cpu !== 1) {
      const cdp = await page.raw.context().newCDPSession(page.raw);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: s.cpu });
    }
    return await scenarios(page);
  } finally {
    await close();
  }
}

const fmt = (v) => (Number.isFinite(v) ? v.toFixed(1).padStart(6) : '   n/a');
const KINDS = ['floor', 'pan', 'wheel', 'zoomAt', 'drag', 'run'];

async function main() {
  const needHost = SETTINGS.some((s) => s.engine === 'webkit');
  const xvfb = needHost ? await startXvfb() : null;
  const results = [];
  try {
    for (const s of SETTINGS) results.push([s, await runSetting(s, xvfb)]);
  } finally {
    if (xvfb) await killProc(xvfb.proc);
  }
  let renderNode = false;
  try { renderNode = fs.readdirSync('/dev/dri').some((f) => f.startsWith('renderD')); } catch { /* none */ }
  console.log(`diagram frame times (ms between animation frames, ${SECONDS} s per scenario; ` +
    `this machine: ${renderNode ? 'a DRM render node' : 'no DRM render node, software GL'})`);
  console.log('engine and setting           scenario  frames  events  median    p95    max  p95/floor');
  for (const [s, r] of results) {
    for (const k of KINDS) {
      const m = r[k];
      const ratio = k === 'floor' ? '' : (m.p95 / r.floor.p95).toFixed(2);
      console.log(`${s.name.padEnd(28)} ${k.padEnd(8)} ${String(m.n).padStart(7)} ${String(m.ev).padStart(7)} ` +
        `${fmt(m.med)} ${fmt(m.p95)} ${fmt(m.max)}  ${ratio.padStart(9)}`);
    }
    const ck = r.check;
    if (!ck.pan || !ck.wheel || !ck.drag) {
      console.log(`  warning (${s.name}): ${['pan', 'wheel', 'drag'].filter((g) => !ck[g]).join(', ')} moved nothing; those figures mean nothing`);
    }
  }
  // Targets, in the host as shipped: pan, zoom and drag p95 within 1.05x the floor; run p95
  // <= 20 ms; no frame over 50 ms while panning. The other settings are shown beside them.
  console.log('targets in the host                 figure        target  met');
  for (const [s, r] of results.filter(([x]) => x.engine === 'webkit')) {
    const rows = [
      ...[['pan', 'pan', 'arrastar a tela'], ['wheel', 'wheel zoom', 'zoom pela roda'], ['drag', 'node drag', 'arrastar um nó']]
        .map(([k, what, pt]) => [`${what} p95/floor`, r[k].p95 / r.floor.p95, 1.05, 'x', r[k].p95, `${pt}, p95`]),
      ['run 2300 p95', r.run.p95, 20, ' ms', r.run.p95, 'execução de 2300, p95'],
      ['pan longest frame', r.pan.max, 50, ' ms', r.pan.max, 'arrastar a tela, quadro mais longo'],
    ];
    for (const [what, v, lim, unit, fig, pt] of rows) {
      console.log(`${s.key.padEnd(4)} ${what.padEnd(22)} ${(v.toFixed(2) + unit).padStart(12)} ${('<= ' + lim + unit).padStart(12)}  ${v <= lim ? 'yes' : 'no'}`);
      if (s.key === 'auto') {
        target({ name: `quadros no host: ${pt}`, figure: fig, floor: r.floor.p95, unit: 'ms', ratio: fig / r.floor.p95,
          limit: `<= ${lim}${unit}`, met: v <= lim });
      }
    }
  }
}

main().catch((e) => { console.error('diagram-frames: ' + (e.stack || e.message)); process.exit(1); });

#!/usr/bin/env node
'use strict';
// The genealogy page's speed in Chromium and in the real host (WebKitGTK under Xvfb):
//  - layout: 20 clicks that open and close every branch at once; each click's handler time
//    (the new layout plus the forced style and layout of the nodes it moves at once) and its time
//    to the next animation frame; a task over 50 ms counts as long; then the time until every
//    node stands in place (those away from the view follow in slices, a frame each);
//  - pan and wheel zoom with every branch open (all 543 records placed): intervals between
//    animation frames while a pointer drag or Ctrl + wheel drives the view once per frame,
//    each beside an idle page of the same engine (the floor), first at a readable scale, then
//    from the fit of the whole tree (its lowest scale; the zoom then runs between it and about
//    0.6); Chromium also at 4x CPU throttle.
// Usage: node tests/bench/genealogia.js [--seconds N] [--engines chromium,webkit]
// (the site served is www/dist or ALV_DIST; the host is build/app/desktop/alvorim or ALV_HOST_BIN)
// Prints figures and ratios; exits 0 unless a page cannot be opened.
const path = require('path');
const fs = require('fs');
const { startServer, launchBrowser } = require(path.join(__dirname, '..', 'browser', 'lib', 'site'));
const { launchHost, stopHost, HOST_BIN } = require(path.join(__dirname, '..', 'e2e', 'lib', 'host'));
const { target } = require(path.join(__dirname, '..', 'lib', 'bench-targets'));

const { benchOptions } = require(path.join(__dirname, '..', '..', 'tools', 'lib', 'args'));
const USAGE = 'node tests/bench/genealogia.js [--seconds N] [--engines chromium,webkit]';
const { seconds: SECONDS, engines: ENGINES } = benchOptions(USAGE, { seconds: 2, engines: 'chromium,webkit' });

// Runs inside the page; resolves with raw timings. `what`: 'idle', 'layout' or 'gestures'.
function inPage(what, seconds, done) {
  const now = () => performance.now();
  const frame = () => new Promise((r) => requestAnimationFrame(r));
  const long = [];
  try {
    new PerformanceObserver((l) => { for (const e of l.getEntries()) long.push(e.duration); }).observe({ type: 'longtask' });
  } catch (e) { /* WebKit has no long-task timing: the click-to-frame times stand in */ }
  async function frames(ms, each) {
    const t = [];
    const end = now() + ms;
    let i = 0;
    while (now() < end) {
      const ts = await frame();
      t.push(ts);
      if (each) each(i++);
    }
    const d = [];
    for (let k = 1; k < t.length; k++) d.push(t[k] - t[k - 1]);
    return d;
  }
  async function run() {
    // The floor: a page of the same origin and engine with nothing left in it.
    if (what === 'idle') { document.body.innerHTML = ''; await frame(); return { idle: await frames(seconds * 1000) }; }
    const cv = document.getElementById('cv');
    const r = cv.getBoundingClientRect();
    if (what === 'layout') {
      const handler = [], toFrame = [];
      await frame();
      // Bounded so that a slow engine still answers within the driver's command timeout.
      const stopAt = now() + 45000;
      for (let i = 0; i < 20 && now() < stopAt; i++) {
        const b = document.querySelector(i % 2 ? '.cbar [data-all="close"]' : '.cbar [data-all="open"]');
        const t0 = now();
        b.click();
        void document.body.offsetWidth;   // the nodes' style and layout belong to the cost
        const t1 = now();
        await frame();
        toFrame.push(now() - t0);
        handler.push(t1 - t0);
      }
      // Nodes away from the view follow in slices over the next frames: the time from one more
      // "open all" until every node stands in place (the count of placed cards at rest).
      const count = () => [...document.querySelectorAll('.gn.gk, .gn.gl')].filter((e) => !e.hasAttribute('aria-hidden')).length;
      await new Promise((res) => setTimeout(res, 600));
      const c0 = now();
      document.querySelector('.cbar [data-all="open"]').click();
      let allPlaced = NaN;
      for (let last = -1, same = 0, until = now() + 3000; same < 3 && now() < until;) {
        await frame();
        const n = count();
        if (n === last) same++; else { same = 0; last = n; allPlaced = now() - c0; }
      }
      return { handler, toFrame, long, allPlaced };
    }
    // Every branch open, then the view at a readable scale over the middle of the tree.
    document.querySelector('.cbar [data-all="open"]').click();
    const count = () => [...document.querySelectorAll('.gn.gk, .gn.gl')].filter((e) => !e.hasAttribute('aria-hidden')).length;
    let placed = 0;
    for (let same = 0, until = now() + 3000; same < 3 && now() < until;) {
      await frame();
      const n = count();
      same = n === placed ? same + 1 : 0;
      placed = n;
    }
    document.querySelector('.cbar [data-z="in"]').click();
    await new Promise((res) => setTimeout(res, 600));
    const cx = r.left + r.width / 2, cy = r.top + r.height / 2;
    const ev = (type, x, y) => new PointerEvent(type, { bubbles: true, cancelable: true, pointerId: 7, pointerType: 'mouse', isPrimary: true, button: 0, buttons: type === 'pointerup' ? 0 : 1, clientX: x, clientY: y });
    const t0 = document.getElementById('cvW').style.transform;
    cv.dispatchEvent(ev('pointerdown', cx, cy));
    const pan = await frames(seconds * 1000, (i) => {
      cv.dispatchEvent(ev('pointermove', cx + 160 * Math.sin(i / 15), cy + 100 * (1 - Math.cos(i / 15))));
    });
    cv.dispatchEvent(ev('pointerup', cx, cy));
    const moved = document.getElementById('cvW').style.transform !== t0;
    const zoom = await frames(seconds * 1000, (i) => {
      cv.dispatchEvent(new WheelEvent('wheel', { bubbles: true, cancelable: true, ctrlKey: true, clientX: cx, clientY: cy,
        deltaY: (Math.floor(i / 20) % 2 ? 1 : -1) * 40, deltaMode: 0 }));
    });
    // The same gestures over the whole tree, fitted at the lowest scale, where every card is
    // on screen at once.
    // The "0" key fits (a click on the fit button would be swallowed as the end of the drag).
    cv.dispatchEvent(new KeyboardEvent('keydown', { key: '0', bubbles: true, cancelable: true }));
    // until the flight has landed: the transform unchanged for 10 frames (at most 8 s)
    for (let same = 0, last = '', until = now() + 8000; same < 10 && now() < until;) {
      await frame();
      const t = document.getElementById('cvW').style.transform;
      same = t === last ? same + 1 : 0;
      last = t;
    }
    const k0 = document.getElementById('cvZ').textContent;
    cv.dispatchEvent(ev('pointerdown', cx, cy));
    const panFit = await frames(seconds * 1000, (i) => {
      cv.dispatchEvent(ev('pointermove', cx + 160 * Math.sin(i / 15), cy + 100 * (1 - Math.cos(i / 15))));
    });
    cv.dispatchEvent(ev('pointerup', cx, cy));
    const zoomFit = await frames(seconds * 1000, (i) => {
      cv.dispatchEvent(new WheelEvent('wheel', { bubbles: true, cancelable: true, ctrlKey: true, clientX: cx, clientY: cy,
        deltaY: (Math.floor(i / 20) % 2 ? 1 : -1) * 40, deltaMode: 0 }));
    });
    return { placed, moved, pan, zoom, fitScale: k0, panFit, zoomFit, long };
  }
  run().then(done, (e) => done({ error: String(e && e.message || e) }));
}

function q(list, p) {
  const d = list.slice().sort((a, b) => a - b);
  return d.length ? d[Math.max(0, Math.ceil(p * d.length) - 1)] : NaN;
}
const f = (v) => (Number.isFinite(v) ? v.toFixed(2).padStart(7) : '    n/a');

async function chromium(rate, server, browser) {
  const ctx = await browser.newContext({ viewport: { width: 1280, height: 820 }, locale: 'pt-BR' });
  // A reader who has seen the guide: on a first visit it lies over the page, and the gestures
  // would be measured under it.
  await ctx.addInitScript(() => localStorage.setItem('fx.guia.genealogia', '1'));
  try {
    const page = await ctx.newPage();
    const cdp = await ctx.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate });
    const call = (what) => page.evaluate(([w, s, src]) => new Promise((done) => (0, eval)('(' + src + ')')(w, s, done)),
      [what, SECONDS, inPage.toString()]);
    await page.goto(server.url + 'genealogia.html?vazio');
    const idle = await call('idle');
    await page.goto(server.url + 'genealogia.html');
    await page.waitForFunction(() => document.getElementById('cvW').style.transform);
    const layout = await call('layout');
    await page.goto(server.url + 'genealogia.html?g');
    await page.waitForFunction(() => document.getElementById('cvW').style.transform);
    const gest = await call('gestures');
    return { idle: idle.idle, layout, gest };
  } finally {
    await ctx.close();
  }
}

async function host() {
  const h = await launchHost();
  try {
    const s = h.session;
    await s.cmd('POST', '/timeouts', { script: 180000 });
    const call = (what) => { if (process.env.ALV_BENCH_TRACE) console.log('host:', what, new Date().toISOString()); return s.execAsync('var done = arguments[arguments.length - 1]; (' + inPage.toString() + ')(arguments[0], arguments[1], function (r) { done(JSON.stringify(r)); });', what, SECONDS).then(JSON.parse); };
    await s.waitFor('return document.readyState === "complete"');
    await s.exec(`localStorage.setItem('fx.guia.genealogia', '1')`);
    await s.go('alvorim://localhost/genealogia.html?vazio');
    await s.waitFor('return !!document.getElementById("cvW").style.transform');
    const idle = await call('idle');
    await s.go('alvorim://localhost/genealogia.html');
    await s.waitFor('return !!document.getElementById("cvW").style.transform');
    const layout = await call('layout');
    await s.go('alvorim://localhost/genealogia.html?g');
    await s.waitFor('return !!document.getElementById("cvW").style.transform');
    const gest = await call('gestures');
    return { idle: idle.idle, layout, gest };
  } finally {
    await stopHost(h);
  }
}

function report(name, r) {
  if (r.layout.error || r.gest.error) { console.log(`${name}: ${r.layout.error || r.gest.error}`); return; }
  const L = r.layout;
  const longs = L.long.filter((d) => d > 50).length + (L.long.length ? 0 : L.toFrame.filter((d) => d > 50).length);
  console.log(`${name}  layout of all branches (${L.handler.length} clicks): handler p95 ${f(q(L.handler, 0.95))} ms, max ${f(Math.max(...L.handler))} ms;` +
    ` click to frame p95 ${f(q(L.toFrame, 0.95))} ms; every node placed after ${f(L.allPlaced)} ms; long tasks over 50 ms: ${longs}` +
    `  -> target 16 ms: ${q(L.handler, 0.95) <= 16 ? 'met' : 'missed'}`);
  const floor = q(r.idle, 0.95);
  if (name.startsWith('host')) {
    const p95 = q(L.handler, 0.95);
    target({ name: 'genealogia: layout após "Abrir todos", p95 (host)', figure: p95, floor, unit: 'ms', ratio: p95 / floor,
      limit: '<= 16 ms', met: p95 <= 16 });
  }
  const G = r.gest;
  for (const k of ['pan', 'zoom', 'panFit', 'zoomFit']) {
    const p95 = q(G[k], 0.95);
    const label = k.endsWith('Fit') ? `${k.slice(0, -3)} from the fit at ${G.fitScale}` : k.padEnd(4);
    console.log(`${name}  ${label} (${G.placed} records placed): frames ${String(G[k].length).padStart(4)}, median ${f(q(G[k], 0.5))},` +
      ` p95 ${f(p95)} ms; idle floor p95 ${f(floor)} ms; ratio ${(p95 / floor).toFixed(3)}  -> target 1.05: ${p95 / floor <= 1.05 ? 'met' : 'missed'}`);
  }
  if (!G.moved) console.log(`${name}  warning: the drag did not move the view; the pan figures mean nothing`);
}

async function main() {
  console.log(`genealogy page benchmark (${SECONDS} s per gesture)`);
  if (ENGINES.includes('chromium')) {
    const server = await startServer();
    const browser = await launchBrowser();
    try {
      for (const rate of [1, 4]) report(`chromium ${rate}x`, await chromium(rate, server, browser));
    } finally {
      await browser.close();
      await server.stop();
    }
  }
  if (ENGINES.includes('webkit')) {
    if (!fs.existsSync(HOST_BIN)) console.log(`host: not built (${HOST_BIN}); skipped`);
    else report('host (webkit)', await host());
  }
}

main().catch((e) => { console.error('genealogia bench: ' + e.message); process.exit(1); });

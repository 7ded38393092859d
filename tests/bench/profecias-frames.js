#!/usr/bin/env node
'use strict';
// Frame times of the Daniel-and-Revelation canvas while panning and zooming the whole world,
// in Chromium and in the host's WebKitGTK as shipped (on software GL this page alone is drawn
// with compositing; ALVORIM_COMPOSITING=off shows it without), beside the same page idle (the
// floor). The gestures are the page's own handlers fed with one pointer move or one Ctrl + wheel
// step per frame; frame times are the intervals between requestAnimationFrame timestamps (median
// and 95th percentile).
// Usage: node tests/bench/profecias-frames.js [--seconds N] [--engines chromium,webkit]
// (ALV_DIST picks the built site for Chromium, ALV_HOST_BIN the host.) Target: pan and zoom p95
// within 1.05 × the idle p95. Rows marked * repeat the gestures with the world hidden: the cost of
// moving the view with nothing to draw; the row "layer*" moves one 10 px layer of its own instead:
// the engine's own floor for a frame in which anything moves. Prints figures and ratios; exits 0
// unless a page cannot be opened.
const fs = require('fs');
const os = require('os');
const path = require('path');
const { startServer, launchBrowser } = require(path.join(__dirname, '..', 'browser', 'lib', 'site'));
const { launchHost, stopHost } = require(path.join(__dirname, '..', 'e2e', 'lib', 'host'));

function arg(name, def) {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1] : def;
}
const SECONDS = Number(arg('--seconds', '3')) || 3;
const ENGINES = arg('--engines', 'chromium,webkit').split(',');

// Runs in the page: idle, pan and zoom for `ms` each; returns the sorted frame intervals.
function inPage(ms) {
  const cv = document.getElementById('cv');
  const r = cv.getBoundingClientRect();
  const cx = r.left + r.width / 2, cy = r.top + r.height / 2;
  const stats = (t) => {
    const d = [];
    for (let i = 1; i < t.length; i++) d.push(t[i] - t[i - 1]);
    d.sort((a, b) => a - b);
    const q = (p) => d[Math.min(d.length - 1, Math.floor(p * d.length))];
    return { n: d.length, med: q(0.5), p95: q(0.95), max: d[d.length - 1] };
  };
  const frames = (step, span = ms) => new Promise((done) => {
    const t = [];
    let t0 = null;
    const f = (ts) => {
      if (t0 === null) t0 = ts;
      t.push(ts);
      if (step) step(t.length, ts - t0);
      if (ts - t0 < span) requestAnimationFrame(f); else done(stats(t));
    };
    requestAnimationFrame(f);
  });
  const ptr = (type, x, y) => cv.dispatchEvent(new PointerEvent(type, { bubbles: true, cancelable: true, pointerId: 7,
    pointerType: 'mouse', isPrimary: true, button: type === 'pointermove' ? -1 : 0, buttons: type === 'pointerup' ? 0 : 1, clientX: x, clientY: y }));
  const wait = (t) => new Promise((d) => setTimeout(d, t));
  // A drag along a loop, then Ctrl + wheel steps in and out: { pan, zoom }.
  async function gestures() {
    ptr('pointerdown', cx, cy);
    const pan = await frames((i) => ptr('pointermove', cx + 240 * Math.sin(i / 12), cy + 120 * Math.cos(i / 17)));
    ptr('pointerup', cx, cy);
    await wait(200);
    const zoom = await frames((i) => cv.dispatchEvent(new WheelEvent('wheel', { bubbles: true, cancelable: true, ctrlKey: true,
      deltaMode: 0, deltaY: Math.floor(i / 40) % 2 ? 12 : -12, clientX: cx, clientY: cy })));
    return { pan, zoom };
  }
  return (async () => {
    // The whole world on screen: "0" fits it.
    cv.focus();
    // The first fit from the opening view paints the whole world: its longest frame is the stall
    // a reader sees on pressing "0" (after the page's first paint has settled; the frames of that
    // second and a half, then a rest).
    await wait(1000);
    cv.dispatchEvent(new KeyboardEvent('keydown', { key: '0', bubbles: true, cancelable: true }));
    const fitRun = await frames(null, 1500);
    await wait(500);
    const out = { idle: await frames(null), fit: fitRun };
    Object.assign(out, await gestures());
    const z = document.getElementById('cvZ').textContent;
    // The same gestures with the world hidden: what moving the view costs this engine and mode
    // with nothing to draw (with compositing, each frame is composited all the same).
    const w = document.getElementById('cvW');
    w.style.visibility = 'hidden';
    const empty = await gestures();
    out.panEmpty = empty.pan;
    out.zoomEmpty = empty.zoom;
    // A 10 px square of its own layer moved on every frame, with the world still hidden: what the
    // engine's frame pacing gives when anything at all moves (with compositing, this alone is above
    // the idle floor on software GL, so no page can do better).
    const sq = document.createElement('div');
    sq.style.cssText = 'position:absolute;left:0;top:0;width:10px;height:10px;background:#c84;will-change:transform';
    cv.appendChild(sq);
    out.layer = await frames((i) => { sq.style.transform = 'translate(' + ((i * 7) % 300) + 'px,' + ((i * 3) % 200) + 'px)'; });
    sq.remove();
    w.style.visibility = '';
    return { ...out, zoomLabel: z };
  })();
}

const SEEN = () => { try { localStorage.setItem('fx.guia.profecias', '1'); } catch (e) { /* quiet */ } };

async function chromium() {
  const srv = await startServer({});
  const b = await launchBrowser();
  try {
    const page = await (await b.newContext({ viewport: { width: 1280, height: 820 } })).newPage();
    await page.addInitScript(SEEN);
    await page.goto(srv.url + 'profecias.html');
    await page.waitForFunction(() => document.querySelectorAll('#brSvg g.lk').length === 59);
    return await page.evaluate(inPage, SECONDS * 1000);
  } finally {
    await b.close();
    await srv.stop();
  }
}

async function webkit() {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-bench-'));
  const h = await launchHost({ dataHome: home });
  try {
    const s = h.session;
    await s.go('alvorim://localhost/index.html');
    await s.exec(`(${SEEN})()`);
    await s.go('alvorim://localhost/profecias.html');
    await s.waitFor("return document.querySelectorAll('#brSvg g.lk').length === 59", 20000);
    await s.cmd('POST', '/timeouts', { script: (SECONDS * 5 + 30) * 1000 });
    return await s.execAsync(`const done = arguments[arguments.length - 1];
      (${inPage})(${SECONDS * 1000}).then(done, (e) => done({ error: String(e) }));`);
  } finally {
    await stopHost(h);
    fs.rmSync(home, { recursive: true, force: true });
  }
}

function line(name, r) {
  const f = (x) => x.toFixed(1).padStart(6);
  return `${name.padEnd(6)} frames ${String(r.n).padStart(4)}  median ${f(r.med)} ms  p95 ${f(r.p95)} ms`;
}

(async () => {
  for (const e of ENGINES) {
    let r;
    try {
      r = e === 'webkit' ? await webkit() : await chromium();
    } catch (err) {
      console.log(`${e}: não medido (${err.message})`);
      if (e === 'chromium') process.exitCode = 1;
      continue;
    }
    if (r.error) { console.log(`${e}: falhou (${r.error})`); continue; }
    console.log(`profecias-frames [${e}] ${SECONDS} s por medida, tela de 1280 × 820`);
    console.log('  ' + line('idle', r.idle));
    console.log('  ' + line('fit', r.fit) + `  longest ${r.fit.max.toFixed(1)} ms = ${(r.fit.max / r.idle.p95).toFixed(2)} × idle p95  (the first "0" from the opening view)`);
    for (const k of ['pan', 'zoom']) {
      const ratio = r[k].p95 / r.idle.p95;
      console.log('  ' + line(k, r[k]) + `  p95/idle ${ratio.toFixed(3)}  (meta ≤ 1.05: ${ratio <= 1.05 ? 'ok' : 'acima'})`);
    }
    for (const k of ['pan', 'zoom']) {
      const e = r[k + 'Empty'];
      console.log('  ' + line(k + ' *', e) + `  p95/idle ${(e.p95 / r.idle.p95).toFixed(3)}  (the same gesture with the world hidden)`);
    }
    console.log('  ' + line('layer*', r.layer) + `  p95/idle ${(r.layer.p95 / r.idle.p95).toFixed(3)}  (a 10 px layer moved each frame, nothing else)`);
    for (const k of ['pan', 'zoom'])
      console.log(`  ${k} p95 / moving-layer p95 ${(r[k].p95 / r.layer.p95).toFixed(3)}`);
    console.log(`  zoom ao fim: ${r.zoomLabel}`);
  }
})();

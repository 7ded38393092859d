#!/usr/bin/env node
'use strict';
// Frame times of the Daniel-and-Revelation canvas while panning and zooming the whole world,
// in Chromium and in the host's WebKitGTK as shipped (on software GL drawn without compositing,
// as every page; ALVORIM_COMPOSITING=on shows it composited), beside the same page idle (the
// floor). The gestures are the page's own handlers fed with one pointer move or one Ctrl + wheel
// step per frame; frame times are the intervals between requestAnimationFrame timestamps (median
// and 95th percentile).
// Usage: node tests/bench/profecias-frames.js [--seconds N] [--engines chromium,webkit]
// (ALV_DIST picks the built site for Chromium, ALV_HOST_BIN the host.) Target: pan and zoom p95
// within 1.05 × the idle p95. Rows marked * repeat the gestures with the world hidden: the cost of
// moving the view with nothing to draw; the row "layer*" moves one 10 px layer of its own instead:
// the engine's own floor for a frame in which anything moves: the host's pan and zoom are held
// to it (within 1.05 × the higher of the moving layer's p95 and the same gesture's without the
// world, or one step of the host's whole-millisecond clock above it). Chromium runs also with the CPU throttled 4 ×.
// The first frames: on the page's first visit in a fresh host (and a fresh Chromium), the frame
// intervals from the `load` event for 1.5 s, and the drawings of the bridge lines among them
// (the page marks each one on the performance timeline as "ponte-linhas"): the longest frame
// once the lines are drawn is the stall a reader sees as the page appears (target: 50 ms). The
// host is measured on its first start on the machine (row first°) and on a later one (first).
// Prints figures and ratios; exits 0 unless a page cannot be opened.
const fs = require('fs');
const os = require('os');
const path = require('path');
const { startServer, launchBrowser } = require(path.join(__dirname, '..', 'browser', 'lib', 'site'));
const { launchHost, stopHost } = require(path.join(__dirname, '..', 'e2e', 'lib', 'host'));
const { target } = require(path.join(__dirname, '..', 'lib', 'bench-targets'));

const { benchOptions } = require(path.join(__dirname, '..', '..', 'tools', 'lib', 'args'));
const USAGE = 'node tests/bench/profecias-frames.js [--seconds N] [--engines chromium,webkit]';
const { seconds: SECONDS, engines: ENGINES } = benchOptions(USAGE, { seconds: 3, engines: 'chromium,webkit' });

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

// Runs in the page as soon as the harness gets it after `load`: the frame intervals of the next
// `ms`, and the drawings of the bridge lines (before and during them), in ms of the page's clock.
function firstFrames(ms) {
  return new Promise((done) => {
    const t = [];
    const t0 = performance.now();
    const f = (ts) => {
      t.push(ts);
      if (ts - t0 < ms) { requestAnimationFrame(f); return; }
      const nav = performance.getEntriesByType('navigation')[0];
      const draws = performance.getEntriesByName('ponte-linhas').map((e) => e.startTime);
      const last = draws.length ? draws[draws.length - 1] : 0;
      // Each interval with the time it ended; the frames that end after the last drawing.
      const d = [];
      for (let i = 1; i < t.length; i++) d.push({ at: t[i], d: t[i] - t[i - 1] });
      const after = d.filter((x) => x.at > last);
      const fcp = performance.getEntriesByName('first-contentful-paint')[0];
      done({ load: nav ? nav.loadEventEnd : NaN, start: t0, draws, paint: fcp ? fcp.startTime : NaN, longest: Math.max(0, ...after.map((x) => x.d)),
        first: after.length ? after[0].d : NaN, n: d.length });
    };
    requestAnimationFrame(f);
  });
}

const SEEN = () => { try { localStorage.setItem('fx.guia.profecias', '1'); } catch (e) { /* quiet */ } };

async function chromium(cpu) {
  const srv = await startServer({});
  const b = await launchBrowser();
  try {
    const ctx = await b.newContext({ viewport: { width: 1280, height: 820 } });
    const page = await ctx.newPage();
    if (cpu > 1) await (await ctx.newCDPSession(page)).send('Emulation.setCPUThrottlingRate', { rate: cpu });
    await page.addInitScript(SEEN);
    await page.goto(srv.url + 'profecias.html');
    const first = await page.evaluate(firstFrames, 1500);
    await page.waitForFunction(() => document.querySelectorAll('#brSvg g.lk').length === 59);
    return { ...(await page.evaluate(inPage, SECONDS * 1000)), first };
  } finally {
    await b.close();
    await srv.stop();
  }
}

// One start of the host on the data folders under `home`: the page's first visit, its first
// frames and, with `gestures`, the measures of inPage.
async function hostRun(home, gestures) {
  const h = await launchHost({ dataHome: home });
  try {
    const s = h.session;
    await s.go('alvorim://localhost/index.html');
    await s.exec(`(${SEEN})()`);
    await s.go('alvorim://localhost/profecias.html');
    const first = await s.execAsync(`const done = arguments[arguments.length - 1];
      (${firstFrames})(1500).then(done, (e) => done({ error: String(e) }));`);
    if (!gestures) return { first };
    await s.waitFor("return document.querySelectorAll('#brSvg g.lk').length === 59", 20000);
    await s.cmd('POST', '/timeouts', { script: (SECONDS * 5 + 30) * 1000 });
    const r = await s.execAsync(`const done = arguments[arguments.length - 1];
      (${inPage})(${SECONDS * 1000}).then(done, (e) => done({ error: String(e) }));`);
    return { ...r, first };
  } finally {
    await stopHost(h);
  }
}

// The host is started twice on the same fresh data folders: the first start is a reader's first
// ever (Mesa's shader cache, under the cache folder, still empty: where the page is composited,
// llvmpipe compiles the compositor's shaders during its first frames), the second is every later
// start (the cache filled); the gestures are measured in the second.
async function webkit() {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-bench-'));
  try {
    const cold = await hostRun(home, false);
    return { ...(await hostRun(home, true)), cold: cold.first };
  } finally {
    fs.rmSync(home, { recursive: true, force: true });
  }
}

function line(name, r) {
  const f = (x) => x.toFixed(1).padStart(6);
  return `${name.padEnd(6)} frames ${String(r.n).padStart(4)}  median ${f(r.med)} ms  p95 ${f(r.p95)} ms`;
}

(async () => {
  const runs = [];
  for (const e of ENGINES) runs.push(...(e === 'chromium' ? [['chromium', 1], ['chromium', 4]] : [[e, 1]]));
  for (const [e, cpu] of runs) {
    let r;
    try {
      r = e === 'webkit' ? await webkit() : await chromium(cpu);
    } catch (err) {
      console.log(`${e}: não medido (${err.message})`);
      if (e === 'chromium') process.exitCode = 1;
      continue;
    }
    if (r.error) { console.log(`${e}: falhou (${r.error})`); continue; }
    const name = e + (cpu > 1 ? `, CPU ${cpu}×` : '');
    console.log(`profecias-frames [${name}] ${SECONDS} s por medida, tela de 1280 × 820`);
    const firstLine = (label, F) => {
      const rel = (x) => (x - F.load).toFixed(0);
      console.log(`  ${label} ${F.n} frames in 1.5 s from load; lines drawn at ${F.draws.map(rel).join(', ') || '—'} ms from load;` +
        ` first paint at ${rel(F.paint)} ms; harness from ${rel(F.start)} ms; after the last drawing: first frame` +
        ` ${F.first.toFixed(1)} ms, longest ${F.longest.toFixed(1)} ms = ${(F.longest / r.idle.p95).toFixed(2)} × idle p95` +
        `  (meta ≤ 50 ms: ${F.longest <= 50 ? 'ok' : 'acima'})`);
    };
    const firstRows = [['first', r.first, '']];
    if (r.cold) firstRows.unshift(['first° ', r.cold, ', 1º início na máquina']);
    for (const [label, F, note] of firstRows) {
      if (!F || F.error) continue;
      firstLine(label, F);
      if (e === 'webkit') {
        target({ name: `profecias: quadro mais longo após as linhas da ponte (host${note})`, figure: F.longest, floor: r.idle.p95,
          unit: 'ms', ratio: F.longest / r.idle.p95, limit: '<= 50 ms', met: F.longest <= 50 });
      }
    }
    if (r.cold) console.log('  (first°: the first start on the machine, Mesa\'s shader cache empty; first: every later start)');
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
    // The floor of a gesture: the moving layer, or the same gesture with the world hidden when
    // that is higher (the gesture's own events and the view's frames, nothing of the world).
    for (const k of ['pan', 'zoom']) {
      // The host's frame times are whole milliseconds: one step (17 against 18 ms) is 6 %.
      const floor = Math.max(r.layer.p95, r[k + 'Empty'].p95);
      const q = r[k].p95 / floor;
      const step = e === 'webkit' ? 1 : 0;
      const met = q <= 1.05 || r[k].p95 <= floor + step;
      console.log(`  ${k} p95 / moving-layer p95 ${(r[k].p95 / r.layer.p95).toFixed(3)}; / its floor (layer or ${k} *) ${q.toFixed(3)}` +
        `  (meta ≤ 1.05${step ? ' or the floor + 1 ms' : ''}: ${met ? 'ok' : 'acima'})`);
      if (e === 'webkit') {
        target({ name: `profecias: ${k === 'pan' ? 'arrasto' : 'zoom'} p95 / camada movida ou gesto sem o mundo (host)`, figure: r[k].p95,
          floor, unit: 'ms', ratio: q, limit: '<= 1.05x ou piso + 1 ms', met });
      }
    }
    console.log(`  zoom ao fim: ${r.zoomLabel}`);
  }
})();

#!/usr/bin/env node
'use strict';
// Frame times of the diagram's node card following the canvas: the view panned on every frame
// with the card of a node open (the balloon re-placed at each move), and the same pan with the
// card opened and closed every 20 frames, beside the same page idle (the floor). In the pan the
// card is opened first and its opening (the flight to it, the pop) has ended before the frames
// are counted: the row is the following alone; the toggle row carries the openings. Measured in
// Chromium (also with the CPU throttled 4x) and in the real host (WebKitGTK through
// WebKitWebDriver), the host both as it starts and with accelerated compositing off
// (WEBKIT_DISABLE_COMPOSITING_MODE=1). Target: the host's pan p95 within 1.10x its idle p95. The pan is driven
// by the page's own view (FX.view) so that both engines run the same frames; frame times are
// the intervals between requestAnimationFrame timestamps.
// Usage: node tests/bench/diagram-card-frames.js [--seconds N] [--engines chromium,host]
// EXTRA_CSS (env) adds a style sheet to the page, to compare looks.
// Prints figures and ratios; exits 0 unless a page cannot be opened.
const path = require('path');
const { startServer, launchBrowser } = require(path.join(__dirname, '..', 'browser', 'lib', 'site'));
const { launchHost, stopHost } = require(path.join(__dirname, '..', 'e2e', 'lib', 'host'));
const { target } = require(path.join(__dirname, '..', 'lib', 'bench-targets'));

const { benchOptions } = require(path.join(__dirname, '..', '..', 'tools', 'lib', 'args'));
const USAGE = 'node tests/bench/diagram-card-frames.js [--seconds N] [--engines chromium,host]';
const { seconds: SECONDS, engines: ENGINES } = benchOptions(USAGE, { seconds: 2, engines: 'chromium,host' });
const MODES = ['idle', 'bare', 'pan', 'toggle'];

// Runs in the page: `mode` is idle, bare (the pan alone), pan (the same with a card open) or
// toggle (the card opened and closed while panning). Resolves the frame intervals in ms.
function inPage(mode, seconds, done) {
  var FX = window.FX, v0 = FX.view.view, t = [], i = 0, end = 0;
  if (mode === 'pan' || mode === 'toggle') FX.openNDV('imp-grecia');
  // The card's opening ends (the view's flight and the pop animation), then the view goes back to
  // where the run starts from, and the next frames are the ones counted.
  var box = document.querySelector('#ndv .ndv-in'), settle = 0;
  function ready(ts) {
    var busy = mode === 'pan' && (FX.view.animating || (box && box.getAnimations && box.getAnimations().length));
    if (busy && settle++ < 120) { requestAnimationFrame(ready); return; }
    if (mode === 'pan') FX.view.set(v0.x, v0.y);
    end = ts + seconds * 1000;
    requestAnimationFrame(frame);
  }
  function frame(ts) {
    t.push(ts);
    if (mode !== 'idle') {
      FX.view.set(v0.x + 140 * Math.sin(i / 12), v0.y + 70 * (1 - Math.cos(i / 12)));
      if (mode === 'toggle' && i % 20 === 10) { if (FX.ndv) FX.closeNDV(); else FX.openNDV('imp-grecia'); }
    }
    i++;
    if (ts < end) { requestAnimationFrame(frame); return; }
    FX.closeNDV();
    var d = [];
    for (var k = 1; k < t.length; k++) d.push(t[k] - t[k - 1]);
    done({ d: d });
  }
  requestAnimationFrame(ready);
}

function stats(d) {
  const s = d.slice().sort((a, b) => a - b);
  const q = (p) => (s.length ? s[Math.min(s.length - 1, Math.floor(p * s.length))] : NaN);
  return { n: s.length, med: q(0.5), p95: q(0.95), max: s.length ? s[s.length - 1] : NaN, over50: s.filter((x) => x > 50).length };
}

async function chromium(cpu) {
  const server = await startServer();
  const browser = await launchBrowser();
  try {
    const ctx = await browser.newContext({ viewport: { width: 1280, height: 820 }, locale: 'pt-BR' });
    await ctx.addInitScript(() => { localStorage.setItem('fx.seen', 'true'); localStorage.setItem('fx.visited', 'true'); });
    const page = await ctx.newPage();
    if (cpu > 1) await (await ctx.newCDPSession(page)).send('Emulation.setCPUThrottlingRate', { rate: cpu });
    await page.goto(server.url + 'diagrama.html#/imperios');
    await page.waitForFunction(() => window.FX && window.FX.view);
    await page.evaluate((src) => { window.__f = (0, eval)('(' + src + ')'); }, inPage.toString());
    const out = {};
    for (const m of MODES) {
      out[m] = stats((await page.evaluate(([mode, sec]) => new Promise((r) => window.__f(mode, sec, r)), [m, SECONDS])).d);
    }
    return out;
  } finally {
    await browser.close();
    await server.stop();
  }
}

async function host(env) {
  const h = await launchHost({ env });
  try {
    const s = h.session;
    await s.go('alvorim://localhost/robots.txt');
    await s.exec("localStorage.setItem('fx.seen', 'true'); localStorage.setItem('fx.visited', 'true');");
    await s.setWindowRect({ width: 1280, height: 820 });
    await s.go('alvorim://localhost/diagrama.html#/imperios');
    await s.waitFor('return !!(window.FX && window.FX.view)', 30000);
    if (process.env.EXTRA_CSS) await s.exec('var st = document.createElement("style"); st.textContent = arguments[0]; document.head.appendChild(st);', process.env.EXTRA_CSS);
    const out = {};
    for (const m of MODES) {
      const r = await s.execAsync('var done = arguments[arguments.length - 1]; (' + inPage + ')(arguments[0], arguments[1], done);', m, SECONDS);
      out[m] = stats(r.d);
    }
    return out;
  } finally {
    await stopHost(h);
  }
}

function fmt(v) { return Number.isFinite(v) ? v.toFixed(2).padStart(7) : '    n/a'; }

async function main() {
  const runs = [];
  if (ENGINES.includes('chromium')) {
    runs.push(['chromium', await chromium(1)]);
    runs.push(['chromium, 4x CPU', await chromium(4)]);
  }
  if (ENGINES.includes('host')) {
    if (!process.env.ONLY_NOCOMP) runs.push(['host', await host({})]);
    runs.push(['host, no compositing', await host({ WEBKIT_DISABLE_COMPOSITING_MODE: '1' })]);
  }
  console.log(`node card following a pan: frame intervals (ms; ${SECONDS} s per scenario; floor = the same page idle)`);
  console.log('engine                 scenario  frames  median     p95     max  p95/floor  frames > 50 ms');
  for (const [name, r] of runs) {
    for (const k of MODES) {
      const s = r[k];
      const ratio = k === 'idle' ? '' : (s.p95 / r.idle.p95).toFixed(2);
      console.log(`${name.padEnd(22)} ${k.padEnd(8)} ${String(s.n).padStart(7)} ${fmt(s.med)} ${fmt(s.p95)} ${fmt(s.max)}  ${ratio.padStart(9)}  ${s.over50}`);
    }
  }
  for (const [name, r] of runs) {
    const ratio = r.pan.p95 / r.idle.p95;
    if (name === 'host') {
      target({ name: 'diagrama: cartão seguindo o arrasto, p95 (host)', figure: r.pan.p95, floor: r.idle.p95, unit: 'ms',
        ratio, limit: '<= 1.10x', met: ratio <= 1.10 });
    }
    if (name.startsWith('chromium')) continue;
    const over = r.pan.over50 + r.toggle.over50;
    console.log(`target (${name}): no frame over 50 ms while the card follows a pan -> ${over} (${over ? 'missed' : 'met'}); ` +
      `pan p95 ${(r.pan.p95 / r.idle.p95).toFixed(2)}x the idle floor`);
  }
}

main().catch((e) => { console.error('diagram-card-frames: ' + e.message); process.exit(1); });

#!/usr/bin/env node
'use strict';
// Time per keystroke of the welcome page's header search over all five services, with all
// their data loaded, in Chromium and in the real host (WebKitGTK through WebKitWebDriver),
// beside the floor measured in the same page: a bare scan of the same texts, already folded,
// for the same folded query. A keystroke is timed from the input event to the list written and
// laid out (the widget reads row positions to keep the current row in view). Each keystroke is
// repeated REPS times (the search's work and the floor 10 × REPS times) and averaged, because the
// engines round performance.now() (WebKit to whole milliseconds in pages).
// Usage: node tests/bench/busca-keystroke.js [--reps N] [--engines chromium,webkit]
//   ALV_DIST picks the built site for Chromium; ALV_HOST_BIN the host (built from that site).
// Prints figures and ratios; targets: a keystroke's p95 <= 8 ms, and the search's own work (the
// sources and the scoring, ordering, grouping and limits) within 3x the floor's p95. The list's
// markup and layout are in the keystroke's time and not in the floor's.
const path = require('path');
const { startServer, launchBrowser } = require(path.join(__dirname, '..', 'browser', 'lib', 'site'));
const { launchHost, stopHost } = require(path.join(__dirname, '..', 'e2e', 'lib', 'host'));

const { options, number } = require(path.join(__dirname, '..', '..', 'tools', 'lib', 'args'));
const USAGE = 'node tests/bench/busca-keystroke.js [--reps N] [--engines chromium,webkit]';
const { values: opt } = options({
  reps: { type: 'string', default: '10' },
  engines: { type: 'string', default: 'chromium,webkit' },
}, USAGE);
const REPS = number(opt.reps, '--reps', USAGE);
const ENGINES = opt.engines.split(',');

// Words a reader might type, typed one letter at a time (and erased once, like a correction).
const WORDS = ['abraao', 'santuario', 'babilonia', 'cordeiro', 'daniel 7', '1844', 'pedra', 'arca da alianca',
  'mitra', 'leao', 'setenta semanas', 'jerusalem', 'nata', 'chifre pequeno', 'e'];

// Runs in the page: loads every data script, then times the keystrokes and the floor.
// Written as a string so that the same code runs through Playwright and through WebDriver.
const PAGE_BENCH = `async function (words, reps) {
  const B = window.Busca, input = document.getElementById('q'), res = () => document.getElementById('qRes');
  await Promise.all(['js/base.js', 'js/imperios-data.js', 'js/santuario-data.js'].map((s) => B.load(s)));
  await B.load('js/flows.js');
  const F = B.sources;
  const items = [].concat(F.diagrama(), F.genealogia(), F.profecias(false), F.imperios(), F.santuario());
  const texts = items.map((it) => B.norm(it.t) + ' ' + B.norm((it.resto || '') + ' ' + (it.s || '')));
  const strokes = [];
  for (const w of words) {
    for (let i = 1; i <= w.length; i++) strokes.push(w.slice(0, i));
    if (w.length > 2) strokes.push(w.slice(0, -1), w);
  }
  input.focus();
  // One keystroke: the input event, then wait for the list to be written (a mutation of the
  // list, seen at the end of the microtasks that the search's promises run in).
  function stroke(v) {
    return new Promise((done) => {
      const mo = new MutationObserver(() => { mo.disconnect(); done(); });
      mo.observe(res(), { childList: true, attributes: true, attributeFilter: ['hidden'] });
      input.value = v;
      input.dispatchEvent(new Event('input', { bubbles: true }));
    });
  }
  for (let i = 0; i < 20; i++) await stroke(strokes[i % strokes.length]);   // warm-up
  // The search's work and the floor take well under a millisecond: more rounds for them.
  const widget = [], work = [], floor = [], fine = reps * 10;
  let found = 0;
  for (const v of strokes) {
    let t0 = performance.now();
    for (let r = 0; r < reps; r++) await stroke(v);
    widget.push((performance.now() - t0) / reps);
    // The search's own work for the keystroke: the five sources and the scoring, ordering,
    // grouping and limits, without the list's markup and layout.
    t0 = performance.now();
    for (let r = 0; r < fine; r++) {
      const qq = B.norm(v).trim();
      found += B.filter(qq, [].concat(F.diagrama(), F.genealogia(), F.profecias(false), F.imperios(), F.santuario())).length;
    }
    work.push((performance.now() - t0) / fine);
    t0 = performance.now();
    for (let r = 0; r < fine; r++) {
      const q = B.norm(v).trim();
      let n = 0;
      for (let k = 0; k < texts.length; k++) if (texts[k].indexOf(q) >= 0) n++;
      found += n;
    }
    floor.push((performance.now() - t0) / fine);
  }
  return { items: items.length, chars: texts.reduce((a, t) => a + t.length, 0), strokes: strokes.length,
    rows: res().querySelectorAll('.sres-i').length, found, widget, work, floor };
}`;

function q(xs, p) {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor(p * s.length))];
}
function report(engine, r) {
  const w95 = q(r.widget, 0.95), f95 = q(r.floor, 0.95), w50 = q(r.widget, 0.5), f50 = q(r.floor, 0.5);
  const s95 = q(r.work, 0.95), s50 = q(r.work, 0.5);
  const ratio = (a) => (f95 > 0 ? (a / f95).toFixed(2) + '×' : 'sem piso mensurável');
  console.log(`${engine}: ${r.items} itens, ${r.chars} caracteres, ${r.strokes} teclas × ${REPS}`);
  console.log(`  tecla inteira (evento, fontes, ordem, lista escrita e diagramada): mediana ${w50.toFixed(3)} ms, ` +
    `p95 ${w95.toFixed(3)} ms (alvo ≤ 8 ms: ${w95 <= 8 ? 'ok' : 'ACIMA'}); ${ratio(w95)} o piso`);
  console.log(`  busca em si (cinco fontes, notas, ordem, grupos, limites): mediana ${s50.toFixed(3)} ms, ` +
    `p95 ${s95.toFixed(3)} ms; ${ratio(s95)} o piso (alvo ≤ 3×: ${f95 > 0 && s95 / f95 <= 3 ? 'ok' : 'ACIMA'})`);
  console.log(`  piso (varredura simples dos mesmos textos já dobrados): mediana ${f50.toFixed(3)} ms, p95 ${f95.toFixed(3)} ms`);
}

async function chromium() {
  const server = await startServer();
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage({ viewport: { width: 1280, height: 820 } });
    await page.goto(server.url + 'index.html');
    const r = await page.evaluate(`(${PAGE_BENCH})(${JSON.stringify(WORDS)}, ${REPS})`);
    report('chromium', r);
  } finally {
    await browser.close().catch(() => {});
    await server.stop();
  }
}

async function webkit() {
  const host = await launchHost();
  try {
    const s = host.session;
    await s.go('alvorim://localhost/index.html');
    await s.waitFor('return document.readyState === "complete" && !!window.Busca', 30000);
    const r = await s.execAsync(`const done = arguments[arguments.length - 1];
      (${PAGE_BENCH})(arguments[0], arguments[1]).then(done, (e) => done({ error: String(e && e.stack || e) }));`, WORDS, REPS);
    if (r.error) throw new Error(r.error);
    report('webkit (host)', r);
  } finally {
    await stopHost(host);
  }
}

(async () => {
  if (ENGINES.includes('chromium')) await chromium();
  if (ENGINES.includes('webkit')) await webkit();
})().catch((e) => { console.error(e); process.exit(1); });

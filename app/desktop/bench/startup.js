#!/usr/bin/env node
// Start-up benchmark: the host against the bare WebKitGTK program, interleaved in one run.
//   node app/desktop/bench/startup.js [RUNS] [--trace]   (ALV_HOST_BIN, ALV_BARE_BIN, ALV_DIST)
// Each launch goes through WebKitWebDriver on one shared Xvfb, with a fresh profile. The
// driver starts a small wrapper that writes the wall-clock time in nanoseconds and then
// execs the program (same process, so the time is the process's start). The page's own
// clock gives the `load` event of index.html: performance.timeOrigin + loadEventStart, in
// wall-clock milliseconds. Memory is the summed PSS (proportional set size, so shared
// libraries count once) of the program and all its descendants (WebKit's web and network
// processes), read from /proc/<pid>/smaps_rollup right after `load`.
// Three programs take turns: the host as shipped (its compositing chosen from the machine), the
// host with compositing forced on (ALVORIM_COMPOSITING=on, WebKit's default), and the bare
// program (WebKit's default). The targets hold the host as shipped to the bare program.
// --trace: after the measured rounds, a few more launches of the host (with its start-up trace,
// G_MESSAGES_DEBUG=alvorim) and of the bare program, and the timeline of where their time goes
// before `load`: the host's own phases (from its log, wall-clock times) beside the page's
// navigation, resource and paint timing, all as ms since the process's start, as medians.
// The traced launches are not part of the figures.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { launchHost, stopHost, startXvfb, killProc, removeDir, HOST_BIN, DIST } = require('../../../tests/e2e/lib/host');
const { target } = require('../../../tests/lib/bench-targets');
const { driverPrograms, median } = require('./proc-mem');

const { options, number, fail } = require('../../../tools/lib/args');

const USAGE = 'node app/desktop/bench/startup.js [RUNS] [--trace]';
const cli = options({ trace: { type: 'boolean', default: false } }, USAGE, { positionals: true });
if (cli.positionals.length > 1) fail(`argumento inesperado: ${cli.positionals[1]}`, USAGE);
const TRACE = cli.values.trace;
const RUNS = cli.positionals.length ? number(cli.positionals[0], 'RUNS', USAGE) : 16;
const TRACE_RUNS = Math.max(3, Math.ceil(RUNS / 2));
const BARE_BIN = process.env.ALV_BARE_BIN || path.join(path.dirname(HOST_BIN), 'bench', 'bare_webkit');

function wrapper(dir, bin) {
  const w = path.join(dir, `start-${path.basename(bin)}`);
  fs.writeFileSync(w, `#!/bin/sh\ndate +%s%N > "$ALV_BENCH_T0"\nexec "${bin}" "$@"\n`, { mode: 0o755 });
  return w;
}

// The page's own timing, in ms after its timeOrigin: navigation steps, paints and every resource.
const PAGE_TIMING = `const n = performance.getEntriesByType('navigation')[0];
  const steps = {};
  for (const k of ['responseStart', 'responseEnd', 'domInteractive', 'domContentLoadedEventStart',
    'domContentLoadedEventEnd', 'domComplete', 'loadEventStart']) steps[k] = n[k];
  return { origin: performance.timeOrigin, steps,
    paint: performance.getEntriesByType('paint').map((p) => [p.name, p.startTime]),
    res: performance.getEntriesByType('resource').map((r) =>
      [new URL(r.name).pathname, r.startTime, r.responseEnd, r.initiatorType]) };`;

async function once(x, bin, name, tmp, extraEnv = {}, trace = false) {
  const home = fs.mkdtempSync(path.join(tmp, `${name}-`));
  const t0file = path.join(home, 't0');
  const h = await launchHost({ binary: wrapper(tmp, bin), xvfb: x, dataHome: home, output: trace,
    env: { ALV_BENCH_T0: t0file, ALV_BARE_SITE: DIST, ...(trace ? { G_MESSAGES_DEBUG: 'alvorim' } : {}), ...extraEnv } });
  try {
    const load = await h.session.waitFor(`const n = performance.getEntriesByType('navigation')[0];
      return location.pathname === '/index.html' && n && n.loadEventStart > 0 &&
        performance.timeOrigin + n.loadEventStart;`, 30000);
    const t0 = Number(fs.readFileSync(t0file, 'utf8').trim()) / 1e6;
    const mem = driverPrograms(h.procs[h.procs.length - 1].pid);
    if (process.env.ALV_BENCH_DETAIL) console.log(name, mem.detail);
    const r = { ms: load - t0, mb: mem.mb, procs: mem.pids.length };
    if (trace) r.timeline = timeline(t0, await h.session.exec(PAGE_TIMING), h.output());
    return r;
  } finally {
    await stopHost(h);
    removeDir(home);
  }
}

// One launch's timeline: label -> ms since the process's start. The host's marks come from its
// log ("início <µs since the epoch> <what>"); a request's mark also gives its answer's cost.
function timeline(t0, page, log) {
  const t = new Map();
  const put = (label, ms) => { if (!t.has(label)) t.set(label, ms); };
  const cost = new Map();
  for (const m of log.matchAll(/início (\d+) (.*)/g)) {
    const req = /^pedido (\S+): (\d+) µs/.exec(m[2]);
    if (req) cost.set(req[1], Number(req[2]) / 1000);
    put(req ? `host: pedido ${req[1]}` : `host: ${m[2].trim()}`, Number(m[1]) / 1000 - t0);
  }
  const at = (ms) => page.origin + ms - t0;
  put('página: navegação (timeOrigin)', at(0));
  for (const [k, v] of Object.entries(page.steps)) if (v > 0) put(`página: ${k}`, at(v));
  for (const [name, start] of page.paint) put(`página: ${name}`, at(start));
  for (const [p, start, end, kind] of page.res) {
    put(`recurso ${p} (${kind}): pedido`, at(start));
    put(`recurso ${p} (${kind}): fim`, at(end));
  }
  return { t, cost };
}

// The median timeline of several launches of each program, ordered by the first program's times.
function printTrace(traces, label) {
  const names = Object.keys(traces);
  const med = {};
  for (const k of names) {
    const labels = new Set(traces[k].flatMap((r) => [...r.t.keys()]));
    med[k] = new Map([...labels].map((l) => [l, median(traces[k].filter((r) => r.t.has(l)).map((r) => r.t.get(l)))]));
  }
  const all = [...new Set(names.flatMap((k) => [...med[k].keys()]))];
  const key = (l) => names.map((k) => med[k].get(l)).find((v) => v !== undefined);
  all.sort((a, b) => key(a) - key(b));
  const w = Math.max(...all.map((l) => l.length));
  console.log(`\nrastro do início (${traces[names[0]].length} partidas de cada, fora das rodadas medidas; ` +
    'ms desde o início do processo, medianas)');
  console.log(`  ${''.padEnd(w)} ${names.map((k) => label[k].slice(0, 16).padStart(16)).join(' ')}`);
  for (const l of all) {
    console.log(`  ${l.padEnd(w)} ${names.map((k) => (med[k].has(l) ? med[k].get(l).toFixed(0) : '').padStart(16)).join(' ')}`);
  }
  for (const k of names) {
    const costs = traces[k].map((r) => [...r.cost.values()].reduce((s, v) => s + v, 0));
    if (traces[k].some((r) => r.cost.size))
      console.log(`  ${label[k]}: respostas do armazenamento até o load, soma ${median(costs).toFixed(1)} ms ` +
        `em ${traces[k][0].cost.size} pedidos`);
  }
}

async function main() {
  for (const b of [HOST_BIN, BARE_BIN]) if (!fs.existsSync(b)) throw new Error(`falta ${b} (compile com scripts/bench.sh)`);
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-bench-'));
  const x = await startXvfb();
  const programs = {
    host: [HOST_BIN, {}],
    'host-on': [HOST_BIN, { ALVORIM_COMPOSITING: 'on' }],
    bare: [BARE_BIN, {}],
  };
  const names = Object.keys(programs);
  const res = Object.fromEntries(names.map((k) => [k, []]));
  const traces = { host: [], bare: [] };
  try {
    for (const k of names) await once(x, programs[k][0], 'aquecimento', tmp, programs[k][1]);  // warms the page cache
    for (let i = 0; i < RUNS; i++) {
      // Each program first, second and last in turn.
      const order = names.map((_, j) => names[(i + j) % names.length]);
      for (const k of order) res[k].push(await once(x, programs[k][0], k, tmp, programs[k][1]));
    }
    if (TRACE) {
      for (let i = 0; i < TRACE_RUNS; i++) {
        for (const k of ['host', 'bare']) traces[k].push((await once(x, programs[k][0], k, tmp, programs[k][1], true)).timeline);
      }
    }
  } finally {
    await killProc(x.proc);
    removeDir(tmp);
  }
  const t = (k) => median(res[k].map((r) => r.ms));
  const m = (k) => median(res[k].map((r) => r.mb));
  let gpu = false;
  try { gpu = fs.readdirSync('/dev/dri').some((f) => f.startsWith('renderD')); } catch { /* none */ }
  console.log(`início até o evento load de index.html (${RUNS} rodadas intercaladas, medianas; ` +
    `${gpu ? 'máquina com nó de renderização DRM' : 'máquina sem GPU: GL por software'})`);
  const label = { host: 'host', 'host-on': 'host, composição ligada', bare: 'programa mínimo' };
  if (TRACE) printTrace(traces, label);
  for (const k of names) {
    console.log(`  ${label[k].padEnd(24)} ${t(k).toFixed(0).padStart(5)} ms  ${(t(k) / t('bare')).toFixed(2)}x   ` +
      `${m(k).toFixed(1).padStart(6)} MB PSS  ${(m(k) - m('bare') >= 0 ? '+' : '')}${(m(k) - m('bare')).toFixed(1)} MB  (${res[k][0].procs} processos)`);
  }
  // Without a GPU the host, which turns compositing off there, must do better than the bare
  // program's default; with one, as well as it.
  const tLimit = gpu ? 1.0 : 0.9;
  const tr = t('host') / t('bare');
  target({ name: 'início: tempo do host', figure: t('host'), floor: t('bare'), unit: 'ms', ratio: tr,
    limit: `<= ${tLimit.toFixed(2)}x`, met: tr <= tLimit });
  target({ name: 'início: memória do host', figure: m('host'), floor: m('bare'), unit: 'MB', ratio: m('host') / m('bare'),
    limit: '<= piso + 10 MB', met: m('host') - m('bare') <= 10 });
}

main().catch((e) => { console.error('startup: ' + e.message); process.exit(1); });

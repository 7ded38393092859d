#!/usr/bin/env node
// Start-up benchmark: the host against the bare WebKitGTK program, interleaved in one run.
//   node app/desktop/bench/startup.js [RUNS]   (ALV_HOST_BIN, ALV_BARE_BIN, ALV_DIST)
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
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { launchHost, stopHost, startXvfb, killProc, removeDir, HOST_BIN, DIST } = require('../../../tests/e2e/lib/host');
const { target } = require('../../../tests/lib/bench-targets');
const { driverPrograms, median } = require('./proc-mem');

const RUNS = Number(process.argv[2] || 8);
const BARE_BIN = process.env.ALV_BARE_BIN || path.join(path.dirname(HOST_BIN), 'bench', 'bare_webkit');

function wrapper(dir, bin) {
  const w = path.join(dir, `start-${path.basename(bin)}`);
  fs.writeFileSync(w, `#!/bin/sh\ndate +%s%N > "$ALV_BENCH_T0"\nexec "${bin}" "$@"\n`, { mode: 0o755 });
  return w;
}

async function once(x, bin, name, tmp, extraEnv = {}) {
  const home = fs.mkdtempSync(path.join(tmp, `${name}-`));
  const t0file = path.join(home, 't0');
  const h = await launchHost({ binary: wrapper(tmp, bin), xvfb: x, dataHome: home,
    env: { ALV_BENCH_T0: t0file, ALV_BARE_SITE: DIST, ...extraEnv } });
  try {
    const load = await h.session.waitFor(`const n = performance.getEntriesByType('navigation')[0];
      return location.pathname === '/index.html' && n && n.loadEventStart > 0 &&
        performance.timeOrigin + n.loadEventStart;`, 30000);
    const t0 = Number(fs.readFileSync(t0file, 'utf8').trim()) / 1e6;
    const mem = driverPrograms(h.procs[h.procs.length - 1].pid);
    if (process.env.ALV_BENCH_DETAIL) console.log(name, mem.detail);
    return { ms: load - t0, mb: mem.mb, procs: mem.pids.length };
  } finally {
    await stopHost(h);
    removeDir(home);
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
  try {
    for (const k of names) await once(x, programs[k][0], 'aquecimento', tmp, programs[k][1]);  // warms the page cache
    for (let i = 0; i < RUNS; i++) {
      // Each program first, second and last in turn.
      const order = names.map((_, j) => names[(i + j) % names.length]);
      for (const k of order) res[k].push(await once(x, programs[k][0], k, tmp, programs[k][1]));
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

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
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { launchHost, stopHost, startXvfb, killProc, HOST_BIN, DIST } = require('../../../tests/e2e/lib/host');

const RUNS = Number(process.argv[2] || 8);
const BARE_BIN = process.env.ALV_BARE_BIN || path.join(path.dirname(HOST_BIN), 'bench', 'bare_webkit');

function wrapper(dir, bin) {
  const w = path.join(dir, `start-${path.basename(bin)}`);
  fs.writeFileSync(w, `#!/bin/sh\ndate +%s%N > "$ALV_BENCH_T0"\nexec "${bin}" "$@"\n`, { mode: 0o755 });
  return w;
}

function children() {
  const kids = new Map();
  for (const d of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${d}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!kids.has(ppid)) kids.set(ppid, []);
      kids.get(ppid).push(Number(d));
    } catch { /* gone */ }
  }
  return kids;
}
function tree(pid, kids = children()) {
  return [pid, ...(kids.get(pid) || []).flatMap((c) => tree(c, kids))];
}
function pssKb(pid) {
  try {
    const m = /^Pss:\s+(\d+) kB/m.exec(fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'));
    return m ? Number(m[1]) : 0;
  } catch { return 0; }
}

async function once(x, bin, name, tmp) {
  const home = fs.mkdtempSync(path.join(tmp, `${name}-`));
  const t0file = path.join(home, 't0');
  const h = await launchHost({ binary: wrapper(tmp, bin), xvfb: x, dataHome: home,
    env: { ALV_BENCH_T0: t0file, ALV_BARE_SITE: DIST } });
  try {
    const load = await h.session.waitFor(`const n = performance.getEntriesByType('navigation')[0];
      return location.pathname === '/index.html' && n && n.loadEventStart > 0 &&
        performance.timeOrigin + n.loadEventStart;`, 30000);
    const t0 = Number(fs.readFileSync(t0file, 'utf8').trim()) / 1e6;
    const driver = h.procs[h.procs.length - 1].pid;
    const kids = children();
    const progs = (kids.get(driver) || []).flatMap((p) => tree(p, kids));
    const pss = progs.reduce((s, p) => s + pssKb(p), 0);
    if (process.env.ALV_BENCH_DETAIL) console.log(name, progs.map((p) => `${fs.readFileSync(`/proc/${p}/comm`, "utf8").trim()}=${(pssKb(p) / 1024).toFixed(1)}`).join(" "));
    return { ms: load - t0, mb: pss / 1024, procs: progs.length };
  } finally {
    await stopHost(h);
    fs.rmSync(home, { recursive: true, force: true, maxRetries: 10 });
  }
}

const median = (a) => { const s = [...a].sort((p, q) => p - q); const m = s.length >> 1; return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2; };

async function main() {
  for (const b of [HOST_BIN, BARE_BIN]) if (!fs.existsSync(b)) throw new Error(`falta ${b} (compile com scripts/bench.sh)`);
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-bench-'));
  const x = await startXvfb();
  const res = { host: [], bare: [] };
  try {
    await once(x, BARE_BIN, 'aquecimento', tmp);  // warms the page cache for both
    await once(x, HOST_BIN, 'aquecimento', tmp);
    for (let i = 0; i < RUNS; i++) {
      const order = i % 2 ? ['bare', 'host'] : ['host', 'bare'];
      for (const k of order) res[k].push(await once(x, k === 'host' ? HOST_BIN : BARE_BIN, k, tmp));
    }
  } finally {
    await killProc(x.proc);
    fs.rmSync(tmp, { recursive: true, force: true, maxRetries: 10 });
  }
  const tH = median(res.host.map((r) => r.ms)), tB = median(res.bare.map((r) => r.ms));
  const mH = median(res.host.map((r) => r.mb)), mB = median(res.bare.map((r) => r.mb));
  console.log(`início até o evento load de index.html (${RUNS} rodadas intercaladas, medianas)`);
  console.log(`  host:  ${tH.toFixed(0)} ms, ${mH.toFixed(1)} MB PSS (${res.host[0].procs} processos)`);
  console.log(`  bare:  ${tB.toFixed(0)} ms, ${mB.toFixed(1)} MB PSS (${res.bare[0].procs} processos)`);
  console.log(`  tempo: ${(tH / tB).toFixed(2)}x o programa mínimo (meta: <= 1.10x: ${tH / tB <= 1.1 ? 'ok' : 'FORA'})`);
  console.log(`  memória: ${(mH - mB >= 0 ? '+' : '')}${(mH - mB).toFixed(1)} MB (meta: <= +10 MB: ${mH - mB <= 10 ? 'ok' : 'FORA'})`);
}

main().catch((e) => { console.error('startup: ' + e.message); process.exit(1); });

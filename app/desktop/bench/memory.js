#!/usr/bin/env node
// Memory benchmark: the host against the bare WebKitGTK program, through WebKitWebDriver on
// one Xvfb, each with a fresh profile.
//   node app/desktop/bench/memory.js [--rounds N] [--every K]   (ALV_HOST_BIN, ALV_BARE_BIN, ALV_DIST)
// 1. One page open: each program is started, goes to one page and waits 3 s after its `load`
//    (the page's deferred work has run by then); the PSS of the program and its WebKit
//    processes is read then. A fresh start per page, so no page pays for another.
// 2. A long session: every round opens the eight pages in turn and runs the `2300` flow on the
//    diagram (N rounds, 20 unless told, so 160 loads); the PSS is read after the first round and
//    every K rounds (5 unless told).
// Targets for the host: the prophecy page at most 300 MB, no page more than the welcome page
// + 60 MB; the long session at most 400 MB at its end and flat after the first round (at most
// 10 % above it).
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { launchHost, stopHost, startXvfb, killProc, removeDir, HOST_BIN, DIST } = require('../../../tests/e2e/lib/host');
const { target } = require('../../../tests/lib/bench-targets');
const { driverPrograms } = require('./proc-mem');
const { options, number } = require('../../../tools/lib/args');

const USAGE = 'node app/desktop/bench/memory.js [--rounds N] [--every K]';
const { values: opt } = options({ rounds: { type: 'string', default: '20' }, every: { type: 'string', default: '5' } }, USAGE);
const ROUNDS = number(opt.rounds, '--rounds', USAGE);
const EVERY = number(opt.every, '--every', USAGE);
const BARE_BIN = process.env.ALV_BARE_BIN || path.join(path.dirname(HOST_BIN), 'bench', 'bare_webkit');
const PAGES = ['index.html', 'diagrama.html', 'genealogia.html', 'profecias.html', 'santuario.html',
  'imperios.html', 'estudos.html', 'colaboradores.html'];
const ONE_PAGE = ['index.html', 'diagrama.html', 'genealogia.html', 'profecias.html', 'santuario.html'];
const PROGRAMS = { host: HOST_BIN, bare: BARE_BIN };
const LABEL = { host: 'host', bare: 'programa mínimo' };

async function launch(x, tmp, name) {
  const home = fs.mkdtempSync(path.join(tmp, `${name}-`));
  const h = await launchHost({ binary: PROGRAMS[name], xvfb: x, dataHome: home, env: { ALV_BARE_SITE: DIST } });
  // The application's origin, from the first page (the same for both programs).
  const origin = await h.session.waitFor(`return document.readyState === 'complete' && location.origin`, 30000);
  return { h, home, origin, mem: () => driverPrograms(h.procs[h.procs.length - 1].pid) };
}
async function close(p) { await stopHost(p.h); removeDir(p.home); }

// Goes to a page of the site and resolves when its `load` has run.
async function open(p, page) {
  await p.h.session.go(`${p.origin}/${page}`);
  await p.h.session.waitFor(`return document.readyState === 'complete' && location.pathname === '/${page}'`, 30000);
}

// Resolves after `ms` of the page's own clock (the benchmark's wait, not a test's).
const pause = (p, ms) => p.h.session.execAsync(`const d = arguments[arguments.length - 1]; setTimeout(() => d(true), ${ms});`);

async function runFlow(p) {
  await p.h.session.go(`${p.origin}/diagrama.html#/2300`);
  await p.h.session.waitFor(`return window.FX && typeof FX.execute === 'function' && document.readyState === 'complete'`, 30000);
  await p.h.session.execAsync(`const d = arguments[arguments.length - 1];
    FX.openFlow('2300'); Promise.resolve(FX.execute()).then(() => d(true), (e) => d(String(e)));`);
}

// A failure names the program and the step it came in (WebDriver's own text says little: "Could
// not parse script result" is a page that WebKit found hung or crashed).
const where = (what, e) => { e.message = `${what}: ${e.message}`; return e; };

async function onePage(x, tmp, name, page) {
  const p = await launch(x, tmp, name);
  try {
    await open(p, page);
    await pause(p, 3000);
    return p.mem().mb;
  } catch (e) {
    throw where(`${LABEL[name]}, só ${page}`, e);
  } finally { await close(p); }
}

async function session(x, tmp, name) {
  const p = await launch(x, tmp, name);
  const marks = [];
  try {
    for (let r = 1; r <= ROUNDS; r++) {
      let step = '';
      try {
        for (const page of PAGES) { step = page; await open(p, page); }
        step = 'execução de 2300';
        await runFlow(p);
      } catch (e) {
        throw where(`${LABEL[name]}, sessão longa, rodada ${r}, ${step}`, e);
      }
      if (r === 1 || r % EVERY === 0 || r === ROUNDS) {
        await open(p, 'index.html');
        await pause(p, 1000);
        const m = p.mem();
        if (process.env.ALV_BENCH_DETAIL) console.log(`${name} ${r}: ${m.detail}`);
        marks.push({ round: r, loads: r * (PAGES.length + 1), mb: m.mb });
      }
    }
    return marks;
  } finally { await close(p); }
}

async function main() {
  for (const b of Object.values(PROGRAMS)) if (!fs.existsSync(b)) throw new Error(`falta ${b} (compile com scripts/bench.sh)`);
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-mem-'));
  const x = await startXvfb();
  const one = { host: {}, bare: {} };
  const soak = {};
  try {
    for (const page of ONE_PAGE) for (const name of ['host', 'bare']) one[name][page] = await onePage(x, tmp, name, page);
    for (const name of ['host', 'bare']) soak[name] = await session(x, tmp, name);
  } finally {
    await killProc(x.proc);
    removeDir(tmp);
  }

  console.log('memória com uma página aberta, 3 s após o load (PSS do programa e dos processos do WebKit)');
  for (const page of ONE_PAGE) {
    const h = one.host[page], b = one.bare[page];
    console.log(`  ${page.padEnd(18)} host ${h.toFixed(0).padStart(4)} MB   programa mínimo ${b.toFixed(0).padStart(4)} MB   ${(h / b).toFixed(2)}x`);
  }
  console.log(`sessão longa: ${ROUNDS} rodadas de ${PAGES.length} páginas e uma execução de 2300 (PSS após as rodadas)`);
  for (const name of ['host', 'bare']) {
    console.log(`  ${LABEL[name].padEnd(16)} ` + soak[name].map((m) => `${m.round}: ${m.mb.toFixed(0)} MB`).join('  '));
  }

  const home = one.host['index.html'];
  const pro = one.host['profecias.html'];
  target({ name: 'memória: página das profecias', figure: pro, floor: one.bare['profecias.html'], unit: 'MB',
    ratio: pro / one.bare['profecias.html'], limit: '<= 300 MB', met: pro <= 300 });
  const worst = ONE_PAGE.reduce((a, p) => (one.host[p] > one.host[a] ? p : a), ONE_PAGE[0]);
  target({ name: `memória: página mais pesada (${worst}) vs. início`, figure: one.host[worst], floor: home, unit: 'MB',
    ratio: one.host[worst] / home, limit: '<= início + 60 MB', met: one.host[worst] - home <= 60 });
  const s = soak.host, b = soak.bare;
  const end = s[s.length - 1].mb, first = s[0].mb;
  target({ name: `memória: sessão longa (${s[s.length - 1].loads} carregamentos)`, figure: end, floor: b[b.length - 1].mb, unit: 'MB',
    ratio: end / b[b.length - 1].mb, limit: '<= 400 MB', met: end <= 400 });
  target({ name: 'memória: sessão longa, fim vs. 1ª rodada', figure: end, floor: first, unit: 'MB',
    ratio: end / first, limit: '<= 1.10x', met: end / first <= 1.10 });
}

main().catch((e) => { console.error('memory: ' + e.message); process.exit(1); });

#!/usr/bin/env node
'use strict';
// Word search in the whole Almeida 1911, per keystroke, in Chromium and in the host's WebKitGTK.
// In a fresh page it first times the loading of the word index (fetching js/biblia/indice.js and
// decoding it), then, with the index and every part of the books loaded, each prefix of a few
// typed queries runs the Bible group's search step (Biblia.search over the index, up to 8
// results, and the marked words of each result, as the header search draws them), beside the
// floor: a bare scan of the same 31,101 folded verses, one String.indexOf per verse, in the same
// page and run.
// Also prints the size of the index and of the Bible in the built site and in the embedded store
// (Brotli, as the host's store generator packs it; gzip, as the web server sends it), and the
// size of the executable when ALV_HOST_BIN names it.
// Usage: node tests/bench/biblia-busca.js [--rounds N]   (ALV_DIST picks the built site;
// ALV_ENGINES=chromium or webkit runs one engine). Prints figures; exits 0 unless a page fails.
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { startServer, launchBrowser, DIST, ROOT } = require(path.join(__dirname, '..', 'browser', 'lib', 'site'));
const { launchHost, stopHost } = require(path.join(__dirname, '..', 'e2e', 'lib', 'host'));
const { target } = require(path.join(__dirname, '..', 'lib', 'bench-targets'));

const { options, number } = require(path.join(__dirname, '..', '..', 'tools', 'lib', 'args'));
const USAGE = 'node tests/bench/biblia-busca.js [--rounds N]';
const ROUNDS = number(options({ rounds: { type: 'string', default: '5' } }, USAGE).values.rounds, '--rounds', USAGE);
const QUERIES = ['no principio criou', 'sem forma e vazia', 'justificado', 'cordeiro de deus', 'espirito santo', 'jerusalem'];
const ENGINES = (process.env.ALV_ENGINES || 'chromium,webkit').split(',');

// Runs in the page: times the index's loading, loads every part, then times each keystroke.
async function inPage(arg) {
  await window.Leitor.search('x');               // one letter: loads the reader and js/biblia.js only
  const B = window.Biblia;
  let t = performance.now();
  await B.index();
  const load = performance.now() - t;
  await B.loadAll();
  const T = window.BIBLIA.t, folded = [];
  for (const bk of await B.books()) for (const vs of T[bk.code].c) for (const v of vs) folded.push(B.fold(v));
  const step = (q) => {
    const r = B.search(q, { limit: 8 });
    for (const h of r.hits) B.marks(T[h.code].c[h.c - 1][h.v - 1], q);
    return r.total;
  };
  const bare = (q) => {
    const f = B.fold(q).trim();
    let n = 0;
    for (let i = 0; i < folded.length; i++) if (folded[i].indexOf(f) >= 0) n++;
    return n;
  };
  const times = { busca: [], piso: [] };
  for (let round = 0; round < arg.rounds; round++) {
    for (const q of arg.queries) {
      for (let i = 2; i <= q.length; i++) {
        const p = q.slice(0, i);
        // Interleaved, so that both meet the same load of the machine.
        t = performance.now(); step(p); times.busca.push(performance.now() - t);
        t = performance.now(); bare(p); times.piso.push(performance.now() - t);
      }
    }
  }
  return { times, verses: folded.length, load };
}

function q(list, p) {
  const d = list.slice().sort((a, b) => a - b);
  return d[Math.min(d.length - 1, Math.floor(p * d.length))];
}
function report(name, r) {
  const b = r.times.busca, f = r.times.piso;
  const f2 = (x) => x.toFixed(2);
  console.log(`${name}: ${r.verses} versículos, ${b.length} teclas`);
  console.log(`  busca da Bíblia  mediana ${f2(q(b, 0.5))} ms  p95 ${f2(q(b, 0.95))} ms  máx ${f2(q(b, 1))} ms  (meta p95 ≤ 16 ms)`);
  console.log(`  piso (indexOf)   mediana ${f2(q(f, 0.5))} ms  p95 ${f2(q(f, 0.95))} ms`);
  console.log(`  razão p95 busca/piso ${(q(b, 0.95) / q(f, 0.95)).toFixed(2)}x`);
  console.log(`  carga do índice (pedido e decodificação) ${f2(r.load)} ms`);
  const p95 = q(b, 0.95), floor = q(f, 0.95);
  target({ name: `busca na Bíblia por tecla, p95 (${name})`, figure: p95, floor, unit: 'ms',
    ratio: p95 / floor, limit: '<= 16 ms', met: p95 <= 16 });
  target({ name: `carga do índice de palavras (${name})`, figure: r.load, floor: NaN, unit: 'ms',
    ratio: NaN, limit: 'medida', met: true });
}

function sizes(dist) {
  const dir = path.join(dist, 'js', 'biblia');
  let raw = 0, br = 0, site = 0, siteBr = 0;
  const walk = (d) => {
    for (const e of fs.readdirSync(d, { withFileTypes: true })) {
      const p = path.join(d, e.name);
      if (e.isDirectory()) { walk(p); continue; }
      const buf = fs.readFileSync(p);
      const c = zlib.brotliCompressSync(buf, { params: {
        [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_LGWIN]: 24,
        [zlib.constants.BROTLI_PARAM_SIZE_HINT]: buf.length } }).length;
      site += buf.length; siteBr += c;
      if (p.startsWith(dir + path.sep)) { raw += buf.length; br += c; }
    }
  };
  walk(dist);
  const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
  console.log(`site construído: ${mb(site)} (${mb(site - raw)} sem a Bíblia); Brotli ${mb(siteBr)} (${mb(siteBr - br)} sem a Bíblia)`);
  console.log(`  js/biblia/: ${mb(raw)}, Brotli ${mb(br)}`);
  const idx = fs.readFileSync(path.join(dir, 'indice.js'));
  const gz = zlib.gzipSync(idx, { level: 6 }).length;
  const ib = zlib.brotliCompressSync(idx).length;
  console.log(`  índice de palavras js/biblia/indice.js: ${mb(idx.length)}, gzip ${mb(gz)}, Brotli ${mb(ib)}`);
  target({ name: 'tamanho do índice de palavras', figure: idx.length / 1048576, floor: NaN, unit: 'MiB',
    ratio: NaN, limit: '< 1.5 MiB com a primeira busca', met: idx.length < 1.5 * 1048576 });
  const bin = process.env.ALV_HOST_BIN || path.join(ROOT, 'build', 'app', 'desktop', 'alvorim');
  if (fs.existsSync(bin)) console.log(`  executável ${path.relative(ROOT, bin) || bin}: ${mb(fs.statSync(bin).size)}`);
}

async function main() {
  const dist = process.env.ALV_DIST ? path.resolve(process.env.ALV_DIST) : DIST;
  sizes(dist);
  const arg = { rounds: ROUNDS, queries: QUERIES };
  if (ENGINES.includes('chromium')) {
    const server = await startServer({ dist });
    const browser = await launchBrowser();
    try {
      const page = await (await browser.newContext()).newPage();
      await page.goto(server.url + 'index.html');
      report('Chromium', await page.evaluate(inPage, arg));
    } finally {
      await browser.close().catch(() => {});
      await server.stop();
    }
  }
  if (ENGINES.includes('webkit')) {
    const host = await launchHost({});
    try {
      await host.session.go('alvorim://localhost/index.html');
      await host.session.waitFor('return document.readyState === "complete"', 30000);
      const r = await host.session.execAsync(`const done = arguments[arguments.length - 1];
        (${inPage})(arguments[0]).then(done, (e) => done({ e: String(e) }));`, arg);
      if (r.e) throw new Error(r.e);
      report('WebKitGTK (o host)', r);
    } finally {
      await stopHost(host);
    }
  }
}

main().catch((e) => { console.error(e); process.exit(1); });

'use strict';
// Targets of the benchmarks, gathered into one table: each benchmark calls target(...) for
// every target it checks; with ALV_BENCH_TARGETS naming a file, the rows are appended to it as
// JSON lines, and `node tests/lib/bench-targets.js FILE` prints them as the closing table of
// scripts/bench.sh (the store's C++ benchmark writes the same lines).
//   target({ name, figure, floor, unit, ratio, limit, met })
//     figure and floor in `unit`; ratio figure/floor; limit the text of the target ("<= 1.05x").
const fs = require('fs');

function target(row) {
  const file = process.env.ALV_BENCH_TARGETS;
  if (file) fs.appendFileSync(file, JSON.stringify(row) + '\n');
}

function table(lines) {
  const rows = lines.filter(Boolean).map((l) => JSON.parse(l));
  const num = (v, unit) => (Number.isFinite(v) ? `${v >= 100 ? v.toFixed(0) : v.toFixed(2)} ${unit}` : '—');
  const cols = rows.map((r) => [r.name, num(r.figure, r.unit), num(r.floor, r.unit),
    Number.isFinite(r.ratio) ? r.ratio.toFixed(2) + 'x' : '—', r.limit, r.met ? 'sim' : 'NÃO']);
  const head = ['meta', 'valor', 'piso', 'razão', 'limite', 'cumprida'];
  const w = head.map((h, i) => Math.max(h.length, ...cols.map((c) => c[i].length)));
  const line = (c) => c.map((x, i) => (i === 0 || i === 4 ? x.padEnd(w[i]) : x.padStart(w[i]))).join('  ');
  return [line(head), ...cols.map(line)].join('\n') + `\n${rows.filter((r) => r.met).length} de ${rows.length} metas cumpridas`;
}

if (require.main === module) {
  const file = process.argv[2];
  console.log(table(fs.existsSync(file) ? fs.readFileSync(file, 'utf8').split('\n') : []));
}

module.exports = { target, table };

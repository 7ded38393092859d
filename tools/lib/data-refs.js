'use strict';
// Collects every verse reference that the site's data cites: runs the data scripts as the
// browser would (one shared global scope, in load order) and walks the tables they publish
// for `refs` lists, wherever they sit.
const fs = require('fs');
const path = require('path');
const vm = require('vm');

// The content base first: later data scripts may read it while they build.
const FIRST = ['js/base.js', 'js/flows.js'];

function dataScripts(src) {
  const js = path.join(src, 'js');
  const named = fs.existsSync(js) ? fs.readdirSync(js).filter((f) => f.endsWith('-data.js')).sort() : [];
  return [...FIRST, ...named.map((f) => `js/${f}`)].filter((f) => fs.existsSync(path.join(src, f)));
}

// Names a script declares at its top level (a `const` or `let` is not a property of the global
// object, so it is read by name).
function topLevelNames(code) {
  const names = new Set();
  for (const m of code.matchAll(/^(?:const|let|var)\s+([A-Za-z_$][\w$]*)/gm)) names.add(m[1]);
  return names;
}

// collect(src) -> { refs: Map(ref -> { file, at }), files: [...] }. The first place a
// reference is found is the one reported. Throws when a data script fails to run or holds a
// `refs` field that is not a list of strings.
function collect(src) {
  const files = dataScripts(src);
  const ctx = { console: { log() {}, info() {}, warn() {}, error() {} } };
  ctx.window = ctx; ctx.self = ctx; ctx.globalThis = ctx;
  vm.createContext(ctx);
  const seed = new Set(Object.keys(ctx));
  const names = new Set();
  const refs = new Map();
  const problems = [];

  function walk(value, at, file, seen) {
    if (value === null || typeof value !== 'object' || seen.has(value)) return;
    seen.add(value);
    const isArr = Array.isArray(value);
    for (const k of Object.keys(value)) {
      const child = value[k];
      const here = isArr ? `${at}[${k}]` : `${at}.${k}`;
      if (!isArr && k === 'refs') {
        if (!Array.isArray(child)) { problems.push(`${file} (${here}): "refs" não é uma lista`); continue; }
        child.forEach((r, i) => {
          if (typeof r !== 'string') problems.push(`${file} (${here}[${i}]): referência não textual ${JSON.stringify(r)}`);
          else if (!refs.has(r)) refs.set(r, { file, at: `${here}[${i}]` });
        });
        continue;
      }
      walk(child, here, file, seen);
    }
  }

  for (const f of files) {
    const file = path.join(src, f);
    const code = fs.readFileSync(file, 'utf8');
    try {
      vm.runInContext(code, ctx, { filename: file, timeout: 10000 });
    } catch (e) {
      throw new Error(`${f}: o script de dados falhou ao carregar: ${e && e.message}`);
    }
    for (const n of topLevelNames(code)) names.add(n);
    for (const n of Object.keys(ctx)) if (!seed.has(n)) names.add(n);
    const seen = new Set();
    for (const n of [...names].sort()) {
      const v = vm.runInContext(`typeof ${n} === 'undefined' ? undefined : ${n}`, ctx);
      walk(v, n, f, seen);
    }
  }
  if (problems.length) throw new Error('referências malformadas nos dados:\n  ' + problems.join('\n  '));
  return { refs, files };
}

module.exports = { collect, dataScripts };

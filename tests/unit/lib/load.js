'use strict';
// Loads site scripts into a fresh context, as the browser loads them: plain scripts whose
// top-level declarations and globals land on one shared global object.
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const WWW = path.resolve(__dirname, '..', '..', '..', 'www');

// load(['js/base.js', 'js/flows.js'], { innerWidth: 1280 }) -> the context's global object.
// `globals` seeds the context (window size, a fake localStorage, …) before the scripts run.
function load(files, globals = {}) {
  const ctx = { console, ...globals };
  ctx.window = ctx;
  ctx.self = ctx;
  ctx.globalThis = ctx;
  vm.createContext(ctx);
  for (const f of files) {
    const file = path.isAbsolute(f) ? f : path.join(WWW, f);
    vm.runInContext(fs.readFileSync(file, 'utf8'), ctx, { filename: file });
  }
  return ctx;
}

// Evaluates an expression inside a loaded context (reaches top-level const/let bindings,
// which are not properties of the global object).
function evalIn(ctx, expr) {
  return vm.runInContext(expr, ctx);
}

module.exports = { load, evalIn, WWW };

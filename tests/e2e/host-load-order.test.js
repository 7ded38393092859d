'use strict';
// The host names some of WebKit's and the GL driver's libraries first among its own, so that the
// loader finds their symbols sooner (app/desktop/platform/gtk/load_order.cmake). That order must
// change no binding: the loader's own record (LD_DEBUG=bindings) of the host's process, from its
// start until its window is shown, against the same host linked in the natural order.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawn, execFileSync } = require('child_process');
const { startXvfb, killProc, hostEnv, removeDir, xwindow, HOST_BIN } = require('./lib/host');

const NATURAL_BIN = path.join(path.dirname(HOST_BIN), 'tests', 'alvorim-natural-order');

// "file symbol version" -> the library it bound to, for the host's own process.
async function bindings(display, bin) {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-e2e-'));
  const out = path.join(home, 'ld');
  const proc = spawn(bin, [], { env: hostEnv(display, home, { LD_DEBUG: 'bindings', LD_DEBUG_OUTPUT: out }), stdio: 'ignore' });
  try {
    await xwindow(display, 'wait', 'Alvorim');
    await killProc(proc);
    const map = new Map();
    const text = fs.readFileSync(`${out}.${proc.pid}`, 'utf8');
    for (const m of text.matchAll(/binding file (\S+) \[\d+\] to (\S+) \[\d+\]: normal symbol `([^']+)'(?: \[([^\]]+)\])?/g)) {
      const who = m[1] === bin ? 'EXE' : m[1];
      map.set(`${who} ${m[3]} ${m[4] || ''}`, m[2] === bin ? 'EXE' : m[2]);
    }
    return map;
  } finally {
    await killProc(proc);
    removeDir(home);
  }
}

test('the host\'s library order binds every symbol to the same library as the natural order', async (t) => {
  const x = await startXvfb();
  t.after(() => killProc(x.proc));
  const needed = execFileSync('readelf', ['-d', HOST_BIN], { encoding: 'utf8' }).match(/\(NEEDED\).*\[([^\]]+)\]/g) || [];
  assert.ok(!/webkit2gtk/.test(needed[0]), 'the host names other libraries before WebKit');

  const ordered = await bindings(x.display, HOST_BIN);
  const natural = await bindings(x.display, NATURAL_BIN);
  // Lazily bound calls are looked up when first made, so each run has some the other has not.
  const differ = [];
  let common = 0;
  for (const [k, lib] of ordered) {
    if (!natural.has(k)) continue;
    common++;
    if (natural.get(k) !== lib) differ.push(`${k}: ${natural.get(k)} -> ${lib}`);
  }
  assert.ok(common > 20000, `both runs bound the libraries' symbols (${common} in common)`);
  assert.deepStrictEqual(differ, []);
});

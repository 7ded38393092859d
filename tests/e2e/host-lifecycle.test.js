'use strict';
// The host as a reader starts it (no driver, no automation): closing the window ends the
// process with status 0; with no display it says why in Portuguese and fails.
const test = require('node:test');
const assert = require('node:assert');
const { startXvfb, killProc, spawnHost, xwindow } = require('./lib/host');

const withTimeout = (p, ms, what) => Promise.race([p, new Promise((_, rej) =>
  setTimeout(() => rej(new Error(`${what}: nada em ${ms} ms`)), ms))]);

test('closing the window ends the process with status 0', async (t) => {
  const x = await startXvfb();
  const host = spawnHost({ display: x.display });
  t.after(async () => { await killProc(host.proc); await killProc(x.proc); });
  await xwindow(x.display, 'wait', 'Alvorim');
  await xwindow(x.display, 'close', 'Alvorim');
  const end = await withTimeout(host.exited, 10000, 'o host não terminou');
  assert.deepStrictEqual(end, { code: 0, signal: null }, host.stderr());
});

test('without a display the start-up failure is reported and the exit status is not 0', async (t) => {
  const host = spawnHost({ env: { DISPLAY: undefined, WAYLAND_DISPLAY: undefined } });
  t.after(() => killProc(host.proc));
  const end = await withTimeout(host.exited, 10000, 'o host não terminou');
  assert.notStrictEqual(end.code, 0);
  assert.strictEqual(end.signal, null);
  assert.match(host.stderr(), /^não foi possível abrir o Alvorim: \S.*\n$/);
});

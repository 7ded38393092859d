'use strict';
// The window's icons, as the desktop reads them (_NET_WM_ICON): the images built into the
// executable, decoded at start. GDK's X11 backend leaves the 256-pixel one out of the property
// (it keeps the property small), so the window shows 32 and 128.
const test = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('child_process');
const { startXvfb, killProc, spawnHost, xwindow } = require('./lib/host');

test('the window carries its icons of 32 and 128 pixels', async (t) => {
  const x = await startXvfb();
  const host = spawnHost({ display: x.display });
  t.after(async () => { await killProc(host.proc); await killProc(x.proc); });
  // By the id the helper found: `xprop -name` walks the whole tree itself and fails when one of
  // WebKit's short-lived helper windows vanishes during its walk.
  const id = await xwindow(x.display, 'wait', 'Alvorim');
  const out = execFileSync('xprop', ['-id', id, '_NET_WM_ICON'], { env: { ...process.env, DISPLAY: x.display }, encoding: 'utf8' });
  const sizes = [...out.matchAll(/Icon \((\d+) x (\d+)\)/g)].map((m) => `${m[1]}x${m[2]}`);
  assert.deepStrictEqual(sizes.sort(), ['128x128', '32x32'], host.stderr());
});

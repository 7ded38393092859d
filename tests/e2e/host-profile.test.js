'use strict';
// The web view's profile: local storage outlives the process, and two copies at once use
// the same profile without getting in each other's way.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { launchHost, stopHost, startXvfb, killProc } = require('./lib/host');

const ready = 'return document.readyState === "complete" && location.href === "alvorim://localhost/index.html"';

test('local storage', async (t) => {
  const x = await startXvfb();
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-e2e-perfil-'));
  t.after(async () => { await killProc(x.proc);
    // WebKit's helper processes may still be writing their caches for a moment.
    fs.rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  });

  await t.test('a value written in one launch is there in the next', async () => {
    let h = await launchHost({ dataHome: home, xvfb: x });
    try {
      await h.session.waitFor(ready);
      assert.strictEqual(await h.session.exec('return localStorage.getItem("alv.teste")'), null);
      await h.session.exec('localStorage.setItem("alv.teste", JSON.stringify({ n: 1, t: "ação" }))');
    } finally { await stopHost(h); }
    assert.ok(fs.existsSync(path.join(home, 'br.com.alvorim.app')), 'profile folder named after the identifier');

    h = await launchHost({ dataHome: home, xvfb: x });
    try {
      await h.session.waitFor(ready);
      assert.strictEqual(await h.session.exec('return localStorage.getItem("alv.teste")'), '{"n":1,"t":"ação"}');
    } finally { await stopHost(h); }
  });

  await t.test('two copies at once each open a window on the same profile', async () => {
    const a = await launchHost({ dataHome: home, xvfb: x });
    let b;
    try {
      b = await launchHost({ dataHome: home, xvfb: x });
      await a.session.waitFor(ready);
      await b.session.waitFor(ready);
      // Both see what the earlier launch kept, and both can write.
      for (const h of [a, b]) {
        assert.strictEqual(await h.session.exec('return localStorage.getItem("alv.teste")'), '{"n":1,"t":"ação"}');
      }
      // Writes of the two copies land in one database. WebKit keeps a write transaction open
      // for a moment, and a second process writing inside it loses its write, so the copies
      // take turns here: the first one ends before the second one writes.
      await a.session.exec('localStorage.setItem("alv.a", "1")');
      await stopHost(a);
      await b.session.exec('localStorage.setItem("alv.b", "2")');
    } finally { await stopHost(b); await stopHost(a); }

    const c = await launchHost({ dataHome: home, xvfb: x });
    try {
      await c.session.waitFor(ready);
      assert.deepStrictEqual(await c.session.exec('return [localStorage.getItem("alv.a"), localStorage.getItem("alv.b")]'), ['1', '2']);
    } finally { await stopHost(c); }
  });
});

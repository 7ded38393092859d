'use strict';
// The web view's profile: local storage outlives the process, and two copies at once use
// the same profile without getting in each other's way.
const test = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { launchHost, stopHost, startXvfb, killProc, removeDir } = require('./lib/host');

const ready = 'return document.readyState === "complete" && location.href === "alvorim://localhost/index.html"';
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The keys committed to the profile's local storage database of the application origin, read
// beside the running copies (a reader sees committed data only and holds no lock that stops
// them). While a copy opens or closes the database a read may be refused: that is "not yet".
function committedKeys(home) {
  const db = path.join(home, 'br.com.alvorim.app', 'localstorage', 'alvorim_localhost_0.localstorage');
  if (!fs.existsSync(db)) return { keys: [], why: 'no database yet' };
  try {
    const out = execFileSync('sqlite3', ['-readonly', db, 'SELECT key FROM ItemTable'],
      { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
    return { keys: out.split('\n').filter(Boolean) };
  } catch (e) {
    return { keys: [], why: String(e.stderr || e.message).trim() };
  }
}
async function untilCommitted(home, key, ms = 10000) {
  for (const end = Date.now() + ms; ;) {
    const { keys, why } = committedKeys(home);
    if (keys.includes(key)) return;
    if (Date.now() > end) assert.fail(`"${key}" never reached the profile's database (${why || keys.join(', ')})`);
    await sleep(100);
  }
}

test('local storage', async (t) => {
  const x = await startXvfb();
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-e2e-perfil-'));
  t.after(async () => { await killProc(x.proc); removeDir(home); });

  await t.test('a value written in one launch is there in the next', async () => {
    let h = await launchHost({ dataHome: home, xvfb: x });
    try {
      await h.session.waitFor(ready);
      assert.strictEqual(await h.session.exec('return localStorage.getItem("alv.teste")'), null);
      await h.session.exec('localStorage.setItem("alv.teste", JSON.stringify({ n: 1, t: "ação" }))');
    } finally { await stopHost(h); }
    assert.ok(fs.existsSync(path.join(home, 'br.com.alvorim.app')), 'profile folder named after the identifier');
    // WebKit's storage process outlives the window for a moment and commits the write then; the
    // next launch must not read the database before that.
    await untilCommitted(home, 'alv.teste');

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
      // Both write into the one database, each reading its own value back. WebKit commits a
      // copy's write about half a second later and holds the database until then; a write of
      // the other copy within that time is dropped. So each copy writes only once the other
      // one's write is in the database.
      await a.session.exec('localStorage.setItem("alv.a", "1")');
      await untilCommitted(home, 'alv.a');
      await b.session.exec('localStorage.setItem("alv.b", "2")');
      await untilCommitted(home, 'alv.b');
      assert.strictEqual(await a.session.exec('return localStorage.getItem("alv.a")'), '1');
      assert.strictEqual(await b.session.exec('return localStorage.getItem("alv.b")'), '2');
    } finally { await stopHost(b); await stopHost(a); }

    const c = await launchHost({ dataHome: home, xvfb: x });
    try {
      await c.session.waitFor(ready);
      assert.deepStrictEqual(await c.session.exec('return [localStorage.getItem("alv.a"), localStorage.getItem("alv.b")]'), ['1', '2']);
    } finally { await stopHost(c); }
  });
});

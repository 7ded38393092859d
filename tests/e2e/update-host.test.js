'use strict';
// Updates in the real host (the test build whose updater trusts a test CA): a TLS server on
// loopback announces a release signed by minisign; the page's __HOST__ checks, installs (the
// running AppImage is replaced) or is refused; closing the window mid-download installs nothing.
const test = require('node:test');
const assert = require('node:assert');
const crypto = require('crypto');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { launchHost, stopHost, xwindow, browserPids, removeDir, runningAppImage, RUNNING_APPIMAGE_HEAD,
  UPDATE_TEST_BIN: TEST_BIN } = require('./lib/host');
const minisign = require('./lib/minisign');
const { makePki } = require('./lib/tls-pki');
const { serve } = require('./lib/tls-update-server');

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A file's size, hash and first bytes: what the assertions compare, so that a failure shows a
// short line instead of a whole AppImage.
function digest(buf) {
  return { size: buf.length, sha256: crypto.createHash('sha256').update(buf).digest('hex'),
    head: JSON.stringify(buf.subarray(0, 16).toString('latin1')) };
}
const fileDigest = (file) => digest(fs.readFileSync(file));
const RUNNING = digest(Buffer.concat([RUNNING_APPIMAGE_HEAD, Buffer.from('running')]));

function appImage(size) {
  const head = Buffer.from([0x7f, 0x45, 0x4c, 0x46, 2, 1, 1, 0, 0x41, 0x49, 2, 0, 0, 0, 0, 0]);
  return Buffer.concat([head, Buffer.alloc(size, 0x61)]);
}

test('updates in the real host', { skip: !fs.existsSync(TEST_BIN) && 'test host not built' }, async (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-update-e2e-'));
  const pki = makePki(path.join(dir, 'pki'));
  const releaseKey = minisign.makeKey(dir, 'release');
  minisign.makeKey(dir, 'other');
  const routes = path.join(dir, 'routes.json');
  fs.writeFileSync(routes, '{}');
  const log = path.join(dir, 'requests.log');
  const server = await serve({ routes, log, cert: pki.good.cert, key: pki.good.key });
  const requested = (p) => { try { return fs.readFileSync(log, 'utf8').split('\n').filter(Boolean).map(JSON.parse).some((r) => r.path === p); } catch { return false; } };
  const base = `https://127.0.0.1:${server.port}`;
  t.after(async () => { await server.close(); removeDir(dir); });

  const publish = (payload, signer, comment, route = {}) => {
    const file = path.join(dir, 'Alvorim.AppImage');
    fs.writeFileSync(file, payload);
    const signature = minisign.sign(dir, signer, file, comment);
    const manifest = { version: '1.0.3', notes: 'Notas', pub_date: '2024-05-01T12:00:00Z',
      platforms: { 'linux-x86_64': { url: base + '/Alvorim.AppImage', signature } } };
    fs.writeFileSync(routes, JSON.stringify({ '/atualizacao.json': { body: JSON.stringify(manifest) },
      '/Alvorim.AppImage': { file, ...route } }));
  };

  // Each launch gets its own "running AppImage" and temporary folder.
  const launch = async () => {
    const home = fs.mkdtempSync(path.join(dir, 'home-'));
    const tmp = path.join(home, 'tmp');
    fs.mkdirSync(tmp);
    const appimage = path.join(home, 'Alvorim.AppImage');
    const h = await launchHost({ dataHome: home, binary: TEST_BIN, env: {
      ALV_TEST_UPDATE_ENDPOINT: base + '/atualizacao.json', ALV_TEST_RELEASE_PUBKEY: releaseKey,
      ALV_TEST_UPDATE_CA: pki.ca, ...runningAppImage(appimage, TEST_BIN), TMPDIR: tmp } });
    await h.session.waitFor('return document.readyState === "complete" && !!window.__HOST__');
    return { h, tmp, appimage };
  };
  const install = (s) => s.execAsync(`const done = arguments[arguments.length - 1];
    const events = [];
    __HOST__.checkForUpdate().then((rec) => {
      if (!rec) return done({ rec: null });
      const shape = { version: rec.version, currentVersion: rec.currentVersion, date: rec.date, body: rec.body,
        raw: rec.rawJson && rec.rawJson.version, frozen: Object.isFrozen(rec) };
      rec.installUpdate((e) => events.push(e)).then(() => done({ rec: shape, events, ok: true }),
        (e) => done({ rec: shape, events, ok: false, error: String(e && e.message || e) }));
    }, (e) => done({ checkError: String(e && e.message || e) }));`);

  await t.test('a signed release is downloaded with ordered events and replaces the AppImage', async () => {
    const payload = appImage(200000);
    publish(payload, 'release', 'timestamp:1\tversion:1.0.3\tplatform:linux-x86_64');
    const { h, tmp, appimage } = await launch();
    try {
      const r = await install(h.session);
      assert.deepStrictEqual(r.rec, { version: '1.0.3', currentVersion: '1.0.2', date: '2024-05-01T12:00:00Z',
        body: 'Notas', raw: '1.0.3', frozen: true });
      assert.strictEqual(r.ok, true, r.error);
      assert.deepStrictEqual(r.events[0], { event: 'Started', data: { contentLength: payload.length } });
      assert.deepStrictEqual(r.events[r.events.length - 1], { event: 'Finished' });
      const mid = r.events.slice(1, -1);
      assert.ok(mid.every((e) => e.event === 'Progress'));
      assert.strictEqual(mid.reduce((n, e) => n + e.data.chunkLength, 0), payload.length);
      assert.deepStrictEqual(fileDigest(appimage), digest(payload));
      assert.deepStrictEqual(fs.readdirSync(tmp), [], 'no copy left in the temporary folder');
    } finally { await stopHost(h); }
  });

  await t.test('a release signed with another key is refused after Finished; nothing is written', async () => {
    publish(appImage(1000), 'other', 'version:1.0.3\tplatform:linux-x86_64');
    const { h, tmp, appimage } = await launch();
    try {
      const r = await install(h.session);
      assert.strictEqual(r.ok, false);
      assert.strictEqual(r.error, 'the update was signed with another key than the release key');
      assert.deepStrictEqual(r.events[r.events.length - 1], { event: 'Finished' });
      assert.deepStrictEqual(fileDigest(appimage), RUNNING);
      assert.deepStrictEqual(fs.readdirSync(tmp), []);
    } finally { await stopHost(h); }
  });

  await t.test('an oversized or over-deep manifest is refused; nothing is downloaded or written', async () => {
    const file = path.join(dir, 'Alvorim.AppImage');
    fs.writeFileSync(file, appImage(1000));
    const signature = minisign.sign(dir, 'release', file, 'version:1.0.3\tplatform:linux-x86_64');
    const entry = { url: base + '/Alvorim.AppImage', signature };
    const manifest = (extra) => JSON.stringify({ version: '1.0.3', platforms: { 'linux-x86_64': entry }, ...extra });
    const cases = [
      ['70 KiB', manifest({ notes: 'n'.repeat(70 * 1024) }), {}, 'the updater response is larger than 64 KiB'],
      ['70 KiB without Content-Length', manifest({ notes: 'n'.repeat(70 * 1024) }), { noLength: true, chunk: 8192 },
        'the updater response is larger than 64 KiB'],
      // What crashed the window thread once: a manifest nested 100,000 levels deep, sent in
      // pieces of 64 KiB, so the whole of it is over the size limit too; and one only over the depth limit.
      ['100,000 levels deep', manifest({ x: '@' }).replace('"@"', '['.repeat(100000) + ']'.repeat(100000)), {},
        'the updater response is larger than 64 KiB'],
      ['33 levels deep', manifest({ x: '@' }).replace('"@"', '['.repeat(32) + ']'.repeat(32)), {},
        'the updater response is nested more than 32 levels deep'],
    ];
    const { h, tmp, appimage } = await launch();
    fs.writeFileSync(log, '');
    try {
      for (const [name, body, route, error] of cases) {
        fs.writeFileSync(routes, JSON.stringify({ '/atualizacao.json': { body, ...route }, '/Alvorim.AppImage': { file } }));
        const r = await install(h.session);
        assert.deepStrictEqual(r, { checkError: error }, name);
      }
      // The window thread still answers.
      assert.strictEqual(await h.session.exec('return document.readyState'), 'complete');
      assert.strictEqual(requested('/Alvorim.AppImage'), false);
      assert.deepStrictEqual(fileDigest(appimage), RUNNING);
      assert.deepStrictEqual(fs.readdirSync(tmp), []);
    } finally { await stopHost(h); }
  });

  await t.test('closing the window during a download abandons it and installs nothing', async () => {
    // The server sends a part of the file and then nothing more, so the download is surely still
    // running when the window closes. The window is closed as by its close button: WebDriver's
    // "close window" only asks the view to close, which a page may not do to the application.
    publish(appImage(120000), 'release', 'version:1.0.3\tplatform:linux-x86_64', { stallAt: 30000 });
    const { h, tmp, appimage } = await launch();
    try {
      await h.session.exec(`window.__seen = [];
        __HOST__.checkForUpdate().then((rec) => rec.installUpdate((e) => { __seen.push(e.event); }));`);
      await h.session.waitFor('return __seen.includes("Progress")');
      assert.strictEqual(await h.session.exec('return __seen.includes("Finished")'), false);
      const [pid] = browserPids(h);
      assert.ok(pid, 'the host process is known');
      await xwindow(h.display, 'close', 'Alvorim');
      await xwindow(h.display, 'gone', 'Alvorim');
      // The process ends only once the transfer is abandoned and its worker has stopped.
      for (const end = Date.now() + 15000; browserPids(h).includes(pid);) {
        if (Date.now() > end) assert.fail('the host did not end after its window closed');
        await sleep(100);
      }
      assert.deepStrictEqual(fileDigest(appimage), RUNNING);
      assert.deepStrictEqual(fs.readdirSync(tmp), []);
    } finally { await stopHost(h); }
  });
});

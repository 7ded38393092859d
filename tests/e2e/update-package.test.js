'use strict';
// Updates of a host installed from the Debian package (the test host told so), in the real
// host over TLS on loopback: the release is a signed .deb under the platform key
// linux-x86_64-deb; once verified it is handed to the system's package installer (here a
// recording handler for Debian packages) and the application ends.
const test = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { launchHost, stopHost, browserPids, removeDir, UPDATE_TEST_BIN: TEST_BIN } = require('./lib/host');
const minisign = require('./lib/minisign');
const { makePki } = require('./lib/tls-pki');
const { serve } = require('./lib/tls-update-server');

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function makeDeb(dir, version) {
  const tree = path.join(dir, 'pkg-' + version);
  fs.mkdirSync(path.join(tree, 'DEBIAN'), { recursive: true });
  fs.writeFileSync(path.join(tree, 'DEBIAN', 'control'), `Package: alvorim\nVersion: ${version}\n` +
    'Architecture: amd64\nMaintainer: Equipe <e@example.org>\nDescription: teste\n');
  const deb = path.join(dir, `alvorim_${version}_amd64.deb`);
  execFileSync('dpkg-deb', ['--root-owner-group', '--build', tree, deb], { stdio: 'ignore' });
  return deb;
}

// The system's handler for Debian packages, as the test's own desktop entry: it records the
// file it is given and a copy of its bytes (the host's temporary file may go with the test).
function installPackageHandler(home) {
  const apps = path.join(home, 'applications');
  fs.mkdirSync(apps, { recursive: true });
  fs.mkdirSync(path.join(home, 'config'), { recursive: true });
  const log = path.join(home, 'installer.txt');
  const script = path.join(home, 'record-package.sh');
  fs.writeFileSync(script, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${log}'\ncp "$1" '${log}.deb'\n`, { mode: 0o755 });
  fs.writeFileSync(path.join(apps, 'alv-test-installer.desktop'), ['[Desktop Entry]', 'Type=Application',
    'Name=Instalador de teste', `Exec=${script} %f`, 'MimeType=application/vnd.debian.binary-package;',
    'NoDisplay=true', ''].join('\n'));
  fs.writeFileSync(path.join(home, 'config', 'mimeapps.list'),
    '[Default Applications]\napplication/vnd.debian.binary-package=alv-test-installer.desktop\n');
  return {
    opened: () => { try { return fs.readFileSync(log, 'utf8').split('\n').filter(Boolean); } catch { return []; } },
    copy: () => fs.readFileSync(log + '.deb'),
  };
}

test('package updates in the real host', { skip: !fs.existsSync(TEST_BIN) && 'test host not built' }, async (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-deb-e2e-'));
  const pki = makePki(path.join(dir, 'pki'));
  const releaseKey = minisign.makeKey(dir, 'release');
  const routes = path.join(dir, 'routes.json');
  fs.writeFileSync(routes, '{}');
  const server = await serve({ routes, cert: pki.good.cert, key: pki.good.key });
  const base = `https://127.0.0.1:${server.port}`;
  t.after(async () => { await server.close(); removeDir(dir); });

  const publish = (file, platform) => {
    const signature = minisign.sign(dir, 'release', file, 'version:1.0.3\tplatform:' + platform);
    const manifest = { version: '1.0.3', platforms: { [platform]: { url: base + '/pacote', signature } } };
    fs.writeFileSync(routes, JSON.stringify({ '/atualizacao.json': { body: JSON.stringify(manifest) }, '/pacote': { file } }));
  };
  const launch = async () => {
    const home = fs.mkdtempSync(path.join(dir, 'home-'));
    const tmp = path.join(home, 'tmp');
    fs.mkdirSync(tmp);
    const installer = installPackageHandler(home);
    const h = await launchHost({ dataHome: home, binary: TEST_BIN, env: {
      ALV_TEST_UPDATE_ENDPOINT: base + '/atualizacao.json', ALV_TEST_RELEASE_PUBKEY: releaseKey,
      ALV_TEST_UPDATE_CA: pki.ca, ALV_TEST_INSTALL_KIND: 'deb', TMPDIR: tmp,
      // No running AppImage: a package install must not need one.
      APPIMAGE: undefined, APPDIR: undefined } });
    await h.session.waitFor('return document.readyState === "complete" && !!window.__HOST__');
    return { h, tmp, installer };
  };
  // Starts the installation and reports what the page saw, or that the page went away.
  const install = (s) => s.execAsync(`const done = arguments[arguments.length - 1];
    __HOST__.checkForUpdate().then((rec) => {
      if (!rec) return done({ rec: null });
      rec.installUpdate(() => {}).then(() => done({ ok: true }), (e) => done({ ok: false, error: String(e && e.message || e) }));
    }, (e) => done({ checkError: String(e && e.message || e) }));`).catch((e) => ({ gone: String(e.message) }));

  await t.test('a signed package is handed to the package installer and the application ends', async () => {
    const deb = makeDeb(dir, '1.0.3');
    publish(deb, 'linux-x86_64-deb');
    const { h, installer } = await launch();
    try {
      install(h.session);
      for (let i = 0; i < 100 && !installer.opened().length; i++) await sleep(100);
      const opened = installer.opened();
      assert.strictEqual(opened.length, 1, 'the package installer was not started');
      assert.match(opened[0], /\/alvorim-update-[^/]+\/Alvorim-1\.0\.3-installer\.deb$/);
      assert.deepStrictEqual(installer.copy(), fs.readFileSync(deb));
      for (let i = 0; i < 100 && browserPids(h).length; i++) await sleep(100);
      assert.deepStrictEqual(browserPids(h), [], 'the application should have ended');
    } finally { await stopHost(h); }
  });

  await t.test('what a package install cannot take is refused, and nothing is handed over', async () => {
    const appimage = path.join(dir, 'Alvorim.AppImage');
    fs.writeFileSync(appimage, Buffer.concat([Buffer.from([0x7f, 0x45, 0x4c, 0x46, 2, 1, 1, 0, 0x41, 0x49, 2, 0]),
      Buffer.alloc(1000, 0x61)]));
    const deb = makeDeb(dir, '1.0.3');
    const { h, tmp, installer } = await launch();
    try {
      // Only the AppImage is announced: the package install looks for its own key.
      publish(deb, 'linux-x86_64');
      assert.deepStrictEqual(await install(h.session),
        { checkError: 'the platform `linux-x86_64-deb` was not found in the response `platforms` object' });
      // An AppImage under the package's key: not a package.
      publish(appimage, 'linux-x86_64-deb');
      assert.deepStrictEqual(await install(h.session), { ok: false, error: 'invalid updater binary' });
      assert.deepStrictEqual(installer.opened(), []);
      assert.deepStrictEqual(fs.readdirSync(tmp), []);
      assert.strictEqual(await h.session.exec('return document.readyState'), 'complete');
    } finally { await stopHost(h); }
  });
});

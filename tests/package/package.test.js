'use strict';
// The Debian package as a reader installs it: validated by Debian's own tools, unpacked with
// dpkg -x, and its executable started from the unpacked tree in a real window under Xvfb.
// ALV_DEB names the package (scripts/test.sh builds it with a throwaway release key).
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const { execFileSync, spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { launchHost, stopHost, startXvfb, killProc, removeDir, ROOT } = require('../e2e/lib/host');

function findDeb() {
  if (process.env.ALV_DEB) return process.env.ALV_DEB;
  const dir = path.join(ROOT, 'build-pkg');
  const debs = fs.existsSync(dir) ? fs.readdirSync(dir).filter((f) => f.endsWith('.deb')) : [];
  if (!debs.length) throw new Error('pacote não encontrado: rode scripts/package.sh ou defina ALV_DEB');
  return path.join(dir, debs[0]);
}

const ID = 'br.com.alvorim.app';
let deb, tree;

before(() => {
  deb = findDeb();
  tree = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-pkg-'));
  execFileSync('dpkg-deb', ['-x', deb, tree]);
});
after(() => removeDir(tree));

function run(cmd, args) {
  const r = spawnSync(cmd, args, { encoding: 'utf8' });
  if (r.error) throw r.error;
  return { code: r.status, out: (r.stdout || '') + (r.stderr || '') };
}

test('Debian\'s validators find nothing to fix', () => {
  const desktop = run('desktop-file-validate', [path.join(tree, 'usr/share/applications', ID + '.desktop')]);
  assert.strictEqual(desktop.code, 0, desktop.out);
  assert.strictEqual(desktop.out.trim(), '', desktop.out);

  const meta = run('appstreamcli', ['validate', '--no-net', '--pedantic', '--no-color',
    path.join(tree, 'usr/share/metainfo', ID + '.metainfo.xml')]);
  assert.strictEqual(meta.code, 0, meta.out);
  assert.doesNotMatch(meta.out, /^[EWI]: /m, meta.out);

  // Errors and warnings fail; the one pedantic remark left (the compiler's .comment section,
  // kept by the standard strip) is informational.
  const lint = run('lintian', ['--fail-on', 'error,warning', '--pedantic', '--info', deb]);
  assert.strictEqual(lint.code, 0, lint.out);
  const tags = lint.out.split('\n').filter((l) => /^[EWIPX]: /.test(l));
  assert.deepStrictEqual(tags.filter((l) => !/binary-has-unneeded-section \.comment/.test(l)), []);
});

test('the package carries the executable, its desktop entry, icons, metainfo and licences', () => {
  const want = [
    'usr/bin/alvorim', `usr/share/applications/${ID}.desktop`, `usr/share/metainfo/${ID}.metainfo.xml`,
    `usr/share/icons/hicolor/scalable/apps/${ID}.svg`, 'usr/share/doc/alvorim/copyright',
    'usr/share/doc/alvorim/changelog.gz', 'usr/share/man/man1/alvorim.1.gz',
    ...[16, 24, 32, 48, 64, 128, 256, 512].map((z) => `usr/share/icons/hicolor/${z}x${z}/apps/${ID}.png`),
  ];
  for (const f of want) assert.ok(fs.existsSync(path.join(tree, f)), f);
  for (const z of [16, 128, 512]) {
    const png = fs.readFileSync(path.join(tree, `usr/share/icons/hicolor/${z}x${z}/apps/${ID}.png`));
    assert.deepStrictEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [z, z], `ícone ${z}`);
  }
  const entry = fs.readFileSync(path.join(tree, `usr/share/applications/${ID}.desktop`), 'utf8');
  assert.match(entry, /^Categories=Education;$/m);
  assert.match(entry, /^Comment=Estude o plano da redenção de forma visual$/m);
  assert.match(entry, new RegExp(`^Icon=${ID.replace(/\./g, '\\.')}$`, 'm'));
  const meta = fs.readFileSync(path.join(tree, `usr/share/metainfo/${ID}.metainfo.xml`), 'utf8');
  assert.match(meta, new RegExp(`<id>${ID}</id>`));
  assert.match(meta, /<release version="1\.0\.2" date="\d{4}-\d\d-\d\d">/);
  assert.match(meta, /<content_rating type="oars-1\.1"\/>/);
  assert.match(meta, /<screenshot type="default">/);
  const copyright = fs.readFileSync(path.join(tree, 'usr/share/doc/alvorim/copyright'), 'utf8');
  for (const l of ['License: OFL-1.1', 'License: MIT', 'License: public-domain', 'Almeida', 'Kazuhiko Arase',
    'SIL OPEN FONT LICENSE Version 1.1']) assert.ok(copyright.includes(l), l);
  // Dependencies come from the libraries the executable links, not from a hand-kept list.
  const depends = execFileSync('dpkg-deb', ['-f', deb, 'Depends'], { encoding: 'utf8' });
  for (const lib of ['libwebkit2gtk-4.1-0', 'libgtk-3-0', 'libsodium23', 'libcurl4', 'libbrotli1']) {
    assert.match(depends, new RegExp(lib.replace(/\./g, '\\.')), lib);
  }
});

test('the unpacked executable opens its first page in a window the desktop entry matches', async () => {
  const x = await startXvfb();
  let h;
  try {
    h = await launchHost({ binary: path.join(tree, 'usr/bin/alvorim'), xvfb: x });
    const s = h.session;
    await s.waitFor('return document.readyState === "complete"');
    assert.strictEqual(await s.url(), 'alvorim://localhost/index.html');
    assert.strictEqual(await s.title(), 'Alvorim · Início');
    // The window's class is the desktop entry's StartupWMClass, so a dock groups them.
    const entry = fs.readFileSync(path.join(tree, `usr/share/applications/${ID}.desktop`), 'utf8');
    const wmclass = entry.match(/^StartupWMClass=(.*)$/m)[1];
    const found = spawnSync('xdotool', ['search', '--class', '^' + wmclass.replace(/\./g, '\\.') + '$'],
      { encoding: 'utf8', env: { ...process.env, DISPLAY: x.display }, timeout: 10000 });
    assert.strictEqual(found.status, 0, 'nenhuma janela com a classe ' + wmclass);
    assert.match(found.stdout, /^\d+$/m);
  } finally {
    await stopHost(h);
    await killProc(x.proc);
  }
});

test('a packaging build without the release public key stops with a clear message', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-pkg-cfg-'));
  try {
    const r = spawnSync('cmake', ['-S', ROOT, '-B', dir, '-DALVORIM_RELEASE=ON', '-DALVORIM_TESTS=OFF',
      '-DALVORIM_BENCH=OFF', '-DALVORIM_RELEASE_PUBKEY='], { encoding: 'utf8' });
    assert.notStrictEqual(r.status, 0);
    assert.match(r.stderr, /ALVORIM_RELEASE está ligado, mas ALVORIM_RELEASE_PUBKEY está vazio/);
  } finally {
    removeDir(dir);
  }
});

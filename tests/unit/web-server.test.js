'use strict';
// The published site on the real Apache (apache2-bin, started on loopback by the test with the
// site's own .htaccess): http to https, folder index and no listings, types and charset,
// compression, the security headers and the content policy, caching by kind, packages as
// downloads, the server-side files refused, robots and site map.
const test = require('node:test');
const assert = require('node:assert');
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { freePort } = require('../lib/net');
const { settings } = require('../../tools/lib/site-settings');

const ROOT = path.join(__dirname, '..', '..');
const APACHE = '/usr/sbin/apache2';
const MODULES = '/usr/lib/apache2/modules';

function get(port, p, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get({ host: '127.0.0.1', port, path: p, headers: { host: 'alvorim.test', ...headers } }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, h: res.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

test('the web server rules', { skip: !fs.existsSync(APACHE) && 'apache2-bin not installed' }, async (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-apache-'));
  // Apache started by root serves as an unprivileged user, who must be able to read the site.
  fs.chmodSync(dir, 0o755);
  const site = path.join(dir, 'site');
  execFileSync(process.execPath, [path.join(ROOT, 'tools', 'build-site.js'), '--out', site], { stdio: ['ignore', 'ignore', 'pipe'] });
  fs.mkdirSync(path.join(site, 'baixar'));
  fs.writeFileSync(path.join(site, 'baixar', 'alvorim-Linux.deb'), 'pacote');
  fs.writeFileSync(path.join(site, 'baixar', 'versao.json'), '{"versao":"1.0.2","mb":1}');
  const port = await freePort();
  const mods = ['mpm_event', 'authz_core', 'dir', 'mime', 'rewrite', 'headers', 'deflate', 'filter', 'autoindex', 'alias']
    .map((m) => `LoadModule ${m}_module ${MODULES}/mod_${m}.so`).join('\n');
  fs.writeFileSync(path.join(dir, 'httpd.conf'), `${mods}
ServerRoot "${dir}"
ServerName alvorim.test
User daemon
Group daemon
Listen 127.0.0.1:${port}
PidFile "${dir}/httpd.pid"
ErrorLog "${dir}/error.log"
TypesConfig /etc/mime.types
DocumentRoot "${site}"
<Directory "${site}">
  AllowOverride All
  Require all granted
  Options Indexes
</Directory>
`);
  const proc = spawn(APACHE, ['-f', path.join(dir, 'httpd.conf'), '-DFOREGROUND'], { stdio: ['ignore', 'ignore', 'pipe'] });
  let err = '';
  proc.stderr.on('data', (d) => { err += d; });
  t.after(async () => {
    if (proc.exitCode === null) await new Promise((r) => { proc.once('exit', r); proc.kill('SIGTERM'); });
    fs.rmSync(dir, { recursive: true, force: true });
  });
  for (let i = 0; ; i++) {
    try { await get(port, '/robots.txt'); break; } catch (e) {
      if (i > 100 || proc.exitCode !== null) assert.fail('apache did not start: ' + err + (fs.existsSync(path.join(dir, 'error.log')) ? fs.readFileSync(path.join(dir, 'error.log'), 'utf8') : ''));
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  const https = { 'x-forwarded-proto': 'https' };

  await t.test('plain http is sent to https, unless a proxy already received https', async () => {
    const r = await get(port, '/genealogia.html?x=1');
    assert.strictEqual(r.status, 301);
    assert.strictEqual(r.h.location, 'https://alvorim.test/genealogia.html?x=1');
    assert.strictEqual((await get(port, '/genealogia.html', https)).status, 200);
  });

  await t.test('folders: the welcome page as index, never a listing', async () => {
    const root = await get(port, '/', https);
    assert.strictEqual(root.status, 200);
    assert.match(String(root.body), /<title>Alvorim · Início<\/title>/);
    assert.strictEqual((await get(port, '/css/', https)).status, 403);
  });

  await t.test('types, charset, compression and headers by kind', async () => {
    const cases = [
      ['/index.html', /^text\/html; charset=utf-8$/i, 'no-cache'],
      ['/css/app.css', /^text\/css; charset=utf-8$/i, 'no-cache'],
      ['/js/estudos-pg.js', /^(text|application)\/javascript; charset=utf-8$/i, 'no-cache'],
      ['/sw.js', /javascript/, 'no-cache'],
      ['/sw-lista.json', /^application\/json/, 'no-cache'],
      ['/site.webmanifest', /^application\/manifest\+json/, 'no-cache'],
      ['/img/icone-180.png', /^image\/png$/, 'public, max-age=2592000'],
      ['/img/icone.svg', /^image\/svg\+xml/, 'public, max-age=2592000'],
      ['/baixar/versao.json', /^application\/json/, 'no-cache'],
    ];
    for (const [p, type, cache] of cases) {
      const r = await get(port, p, { ...https, 'accept-encoding': 'gzip' });
      assert.strictEqual(r.status, 200, p);
      assert.match(r.h['content-type'], type, p);
      assert.strictEqual(r.h['cache-control'], cache, p);
      assert.strictEqual(r.h['x-content-type-options'], 'nosniff', p);
      assert.strictEqual(r.h['referrer-policy'], 'strict-origin-when-cross-origin', p);
      // Text of some size is compressed (pictures are already; a few bytes gain nothing).
      if (!p.endsWith('.png') && fs.statSync(path.join(site, p)).size > 1024) assert.strictEqual(r.h['content-encoding'], 'gzip', p + ' compressed');
    }
    const deb = await get(port, '/baixar/alvorim-Linux.deb', https);
    assert.deepStrictEqual([deb.status, deb.h['content-disposition'], deb.h['cache-control'], String(deb.body)],
      [200, 'attachment', 'no-cache', 'pacote']);
  });

  // The pages' content policy on every answer, as the build computed it; the server's own files
  // (the policy's record, the contact endpoint's rate-limit state, the rules) are no pages.
  await t.test('the content policy on every answer; the server-side files are refused', async () => {
    const policy = fs.readFileSync(path.join(site, '.content-policy'), 'utf8').trim();
    assert.match(policy, /^default-src 'self'; script-src 'self' 'sha256-/);
    for (const p of ['/index.html', '/css/app.css', '/img/icone.svg', '/nao-existe.html']) {
      assert.strictEqual((await get(port, p, https)).h['content-security-policy'], policy, p);
    }
    fs.writeFileSync(path.join(site, '.ht-contato-estado'), '{"redes":{},"todos":[]}');
    for (const p of ['/.content-policy', '/.ht-contato-estado', '/.htaccess']) {
      assert.strictEqual((await get(port, p, https)).status, 403, p);
    }
  });

  await t.test('robots.txt allows everything and names the site map of the service pages', async () => {
    const origin = settings().PUBLIC_ORIGIN;
    const robots = String((await get(port, '/robots.txt', https)).body);
    assert.match(robots, /^User-agent: \*\nAllow: \/\n/);
    assert.ok(robots.includes(`Sitemap: ${origin}/sitemap.xml`));
    const map = String((await get(port, '/sitemap.xml', https)).body);
    const locs = [...map.matchAll(/<loc>([^<]+)<\/loc>/g)].map((m) => m[1]);
    assert.deepStrictEqual(locs, ['', 'diagrama.html', 'genealogia.html', 'profecias.html', 'imperios.html', 'santuario.html',
      'colaboradores.html'].map((p) => `${origin}/${p}`));
  });
});

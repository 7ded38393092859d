'use strict';
// What the pages get from the application origin: the answers to the awkward requests, and
// every file of the site the host was built from, byte for byte.
const test = require('node:test');
const assert = require('node:assert');
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const { launchHost, stopHost, DIST } = require('./lib/host');

// Files of the site's web server, not of its pages: hidden files and PHP scripts.
const serverOnly = (rel) => rel.split('/').some((p) => p.startsWith('.')) || rel.endsWith('.php');

function distFiles(dir = DIST, rel = '') {
  const out = [];
  for (const ent of fs.readdirSync(path.join(dir, rel), { withFileTypes: true })) {
    const r = rel ? `${rel}/${ent.name}` : ent.name;
    if (ent.isDirectory()) out.push(...distFiles(dir, r));
    else if (ent.isFile()) out.push(r);
  }
  return out.sort();
}
const sha256 = (buf) => crypto.createHash('sha256').update(buf).digest('hex');
const distHash = (rel) => sha256(fs.readFileSync(path.join(DIST, rel)));
const POLICY = fs.readFileSync(path.join(DIST, '.content-policy'), 'utf8').trim();

// In the page: fetch each address, answer status, type, header names and the body's SHA-256.
const FETCH_ALL = `
  const urls = arguments[0], done = arguments[arguments.length - 1];
  const hex = (b) => [...new Uint8Array(b)].map((x) => x.toString(16).padStart(2, '0')).join('');
  Promise.all(urls.map(async (u) => {
    const r = await fetch(u);
    const body = await r.arrayBuffer();
    return { url: u, status: r.status, type: r.headers.get('content-type'),
      acao: r.headers.get('access-control-allow-origin'), csp: r.headers.get('content-security-policy'),
      headers: [...r.headers.keys()].sort(),
      size: body.byteLength, sha: hex(await crypto.subtle.digest('SHA-256', body)) };
  })).then(done, (e) => done({ error: String(e) }));`;

test('the origin answers from the store', async (t) => {
  const h = await launchHost();
  t.after(() => stopHost(h));
  const s = h.session;
  await s.waitFor('return document.readyState === "complete"');
  assert.strictEqual(await s.url(), 'alvorim://localhost/index.html');

  await t.test('awkward requests get the specified answer', async () => {
    const index = distHash('index.html');
    const font = distFiles().find((f) => /^fonts\/.*-.*\.woff2$/.test(f));
    assert.ok(font, 'the site carries its fonts');
    const cases = [
      // [address, file that answers (null: not found), Content-Type]
      ['alvorim://localhost/', 'index.html', 'text/html'],
      ['alvorim://localhost', 'index.html', 'text/html'],
      ['diagrama', 'diagrama.html', 'text/html'],
      ['diagrama/', 'diagrama.html', 'text/html'],
      ['js/', 'index.html', 'text/html'],
      ['favicon.ico?v=2#x', 'favicon.ico', 'image/vnd.microsoft.icon'],
      [font.replace('-', '%2D'), font, 'font/woff2'],
      [font + '?v=1', font, 'font/woff2'],
      ['baixar/versao.json', null, 'text/plain'],
      ['js/nao-existe.js', null, 'text/plain'],
      ['contato.php', null, 'text/plain'],
      ['.htaccess', null, 'text/plain'],
      ['.content-policy', null, 'text/plain'],
      ['site.webmanifest', fs.existsSync(path.join(DIST, 'site.webmanifest')) ? 'site.webmanifest' : 'index.html', 'text/html'],
      ['Index.html', null, 'text/plain'],
      ['Diagrama', 'index.html', 'text/html'],
      ['css/app.css', 'css/app.css', 'text/css'],
      ['%2e%2e/%2e%2e/etc/passwd', 'index.html', 'text/html'],
      ['diagrama.html%00', null, 'text/plain'],
      ['%zz%4', 'index.html', 'text/html'],
      ['%FF%FE.html', null, 'text/plain'],
      ['a'.repeat(20000), 'index.html', 'text/html'],
    ];
    const got = await s.execAsync(FETCH_ALL, cases.map((c) => c[0]));
    assert.ok(Array.isArray(got), JSON.stringify(got));
    cases.forEach(([url, file, type], i) => {
      const g = got[i];
      const label = url.slice(0, 60);
      assert.strictEqual(g.status, file ? 200 : 404, label);
      assert.strictEqual(g.type, type, label);
      if (file) assert.strictEqual(g.sha, file === 'index.html' ? index : distHash(file), `${label} -> ${file}`);
      assert.strictEqual(g.acao, 'alvorim://localhost', label);
      assert.strictEqual(g.csp, POLICY, label);
      assert.deepStrictEqual(g.headers, ['access-control-allow-origin', 'content-security-policy', 'content-type'], label);
    });
  });

  await t.test('every file of the site comes back byte for byte', async () => {
    const files = distFiles().filter((f) => !serverOnly(f));
    assert.ok(files.length >= 10, `only ${files.length} files in ${DIST}`);
    const urls = files.map((f) => f.split('/').map(encodeURIComponent).join('/'));
    const got = await s.execAsync(FETCH_ALL, urls);
    assert.ok(Array.isArray(got), JSON.stringify(got));
    const wrong = files.filter((f, i) => got[i].status !== 200 || got[i].sha !== distHash(f) ||
      got[i].size !== fs.statSync(path.join(DIST, f)).size);
    assert.deepStrictEqual(wrong, [], `files that differ from ${DIST}`);
  });
});

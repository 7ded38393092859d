'use strict';
// The development server serves its folder as it is and nothing outside it.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { createServer } = require('../../tools/dev-server');

// Raw request: the path goes out exactly as written (no client-side normalisation).
function get(port, p, method = 'GET') {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port, path: p, method }, (res) => {
      let body = '';
      res.on('data', (d) => { body += d; });
      res.on('end', () => resolve({ status: res.statusCode, type: res.headers['content-type'], body }));
    });
    req.on('error', reject);
    req.end();
  });
}

test('dev server', async (t) => {
  const base = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-dev-'));
  const root = path.join(base, 'www');
  fs.mkdirSync(path.join(root, 'js'), { recursive: true });
  fs.writeFileSync(path.join(root, 'index.html'), '<!doctype html>início');
  fs.writeFileSync(path.join(root, 'js', 'app.js'), 'var a = 1;');
  fs.writeFileSync(path.join(base, 'segredo.txt'), 'fora');
  fs.symlinkSync(path.join(base, 'segredo.txt'), path.join(root, 'atalho.txt'));
  const server = createServer(root);
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  const { port } = server.address();
  t.after(() => { server.close(); fs.rmSync(base, { recursive: true, force: true }); });

  const cases = [
    ['/', 200, '<!doctype html>início'],
    ['/index.html?x=1', 200, '<!doctype html>início'],
    ['/js/app.js', 200, 'var a = 1;'],
    ['/js/%61pp.js', 200, 'var a = 1;'],
    ['/nada.html', 404],
    ['/js/', 404],
    ['/../segredo.txt', 404],
    ['/js/../../segredo.txt', 404],
    ['/%2e%2e/segredo.txt', 404],
    ['/..%2fsegredo.txt', 404],
    ['/atalho.txt', 404],
    ['/index.html%00.js', 404],
    ['/%E0%A4%A', 404],
  ];
  for (const [p, status, body] of cases) {
    const r = await get(port, p);
    assert.strictEqual(r.status, status, p);
    if (body !== undefined) assert.strictEqual(r.body, body, p);
    if (status !== 200) assert.doesNotMatch(r.body, /fora/, p);
  }
  assert.strictEqual((await get(port, '/js/app.js')).type, 'text/javascript; charset=utf-8');
  assert.strictEqual((await get(port, '/', 'POST')).status, 405);
});

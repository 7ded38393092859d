'use strict';
// A stand-in for the public web server in the offline-worker tests: serves the built site on
// loopback like the real server does, and lets a test stall or fail chosen paths, publish a
// new release stamp, add pictures to the precache list and watch the requests that arrive.
const http = require('http');
const fs = require('fs');
const path = require('path');
const { DIST } = require('./site');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.css': 'text/css; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
  '.svg': 'image/svg+xml', '.jpg': 'image/jpeg', '.ico': 'image/x-icon', '.woff2': 'font/woff2',
};
// The smallest valid PNG (1 x 1), served for the pictures a test adds.
const PNG = Buffer.from('89504e470d0a1a0a0000000d4948445200000001000000010806000000' +
  '1f15c4890000000d49444154789c6360000002000154a24f5d0000000049454e44ae426082', 'hex');

function startPubServer({ dist = DIST } = {}) {
  const s = {
    log: [],           // every request path, in order of arrival
    stamp: null,       // a release stamp to serve in sw.js instead of the built one
    extra: [],         // pictures added to the precache list, served as tiny PNG files
    status: new Map(), // path -> status to answer with
    stall: new Set(),  // paths never answered (until the server stops)
    hold: new Set(),   // paths answered only when the test calls release(path)
    release: null,
    delay: 0,          // milliseconds before answering a picture
    inFlight: 0, maxInFlight: 0,
  };
  const held = new Set();
  const waiting = new Map(); // path -> answers held for release(path)
  s.release = (p) => { const go = waiting.get(p) || []; waiting.delete(p); go.forEach((f) => f()); };
  const server = http.createServer((req, res) => {
    const p = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    s.log.push(p);
    if (s.stall.has(p)) { held.add(res); return; }
    // Every answer says which request it answers, so a test can tell stored copies apart.
    res.setHeader('x-pedido', String(s.log.length));
    if (s.hold.has(p)) {
      s.hold.delete(p);
      held.add(res);
      waiting.set(p, (waiting.get(p) || []).concat(() => { held.delete(res); server.emit('request', req, res); }));
      return;
    }
    if (s.status.has(p)) { res.writeHead(s.status.get(p), { 'content-type': 'text/plain' }); return res.end('não'); }
    const rel = p.endsWith('/') ? p.slice(1) + 'index.html' : p.slice(1);
    const ext = path.extname(rel).toLowerCase();
    const send = (body, type) => {
      res.writeHead(200, { 'content-type': type || TYPES[ext] || 'application/octet-stream', 'cache-control': 'no-cache' });
      res.end(body);
    };
    if (s.extra.includes(rel)) {
      s.inFlight++;
      s.maxInFlight = Math.max(s.maxInFlight, s.inFlight);
      return setTimeout(() => { s.inFlight--; send(PNG, 'image/png'); }, s.delay);
    }
    const file = path.join(dist, rel);
    if (!file.startsWith(dist + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404, { 'content-type': 'text/plain' });
      return res.end('não encontrado');
    }
    let body = fs.readFileSync(file);
    if (rel === 'sw.js' && s.stamp) body = String(body).replace(/const VERSAO = '\d{12}';/, `const VERSAO = '${s.stamp}';`);
    if (rel === 'sw-lista.json' && s.extra.length) {
      const l = JSON.parse(body);
      l.imagens = l.imagens.concat(s.extra);
      body = JSON.stringify(l);
    }
    send(body);
  });
  const sockets = new Set();
  server.on('connection', (c) => { sockets.add(c); c.on('close', () => sockets.delete(c)); });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    s.port = server.address().port;
    s.url = `http://127.0.0.1:${s.port}/`;
    s.served = (p) => s.log.filter((x) => x === p).length;
    s.stop = () => new Promise((r) => {
      for (const h of held) h.destroy();
      for (const c of sockets) c.destroy();
      server.close(() => r());
    });
    resolve(s);
  }));
}

module.exports = { startPubServer, PNG };

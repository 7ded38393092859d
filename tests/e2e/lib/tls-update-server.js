'use strict';
// A small update server for tests, over TLS (or plain http): answers each path from a routes
// file that is re-read on every request, so tests can change the answers between calls.
// Route: { status, body | file, headers, noLength, truncate, stallAt, chunk, delayMs, hold }
//   noLength: chunked transfer, no Content-Length; truncate: announce the whole length but send
//   only that many bytes, then cut the connection; stallAt: announce the whole length, send that
//   many bytes and then nothing more, keeping the connection open until the client leaves;
//   chunk + delayMs: send slowly; hold: never answer.
// Every request is appended to the log file as one JSON line { path, accept, userAgent }.
// CLI: node tls-update-server.js --routes R --log L [--cert C --key K | --plain]; prints "PORT n".
const fs = require('fs');
const http = require('http');
const https = require('https');

function serve({ routes, log, cert, key, plain }) {
  const sockets = new Set();
  const handler = (req, res) => {
    const url = req.url.split('?')[0];
    if (log) fs.appendFileSync(log, JSON.stringify({ path: url, accept: req.headers.accept || null,
      userAgent: req.headers['user-agent'] || null }) + '\n');
    let table = {};
    try { table = JSON.parse(fs.readFileSync(routes, 'utf8')); } catch { /* none yet */ }
    const r = table[url];
    if (!r) { res.writeHead(404); res.end('not found'); return; }
    if (r.hold) return;
    const body = r.file ? fs.readFileSync(r.file) : Buffer.from(r.body || '');
    const headers = { ...(r.headers || {}) };
    if (!r.noLength) headers['content-length'] = body.length;
    res.writeHead(r.status || 200, headers);
    if (r.truncate !== undefined) {
      res.write(body.subarray(0, r.truncate), () => res.socket && res.socket.destroy());
      return;
    }
    if (r.stallAt !== undefined) { res.write(body.subarray(0, r.stallAt)); return; }
    if (!r.chunk) { res.end(body); return; }
    let at = 0;
    const next = () => {
      if (res.destroyed) return;
      if (at >= body.length) { res.end(); return; }
      res.write(body.subarray(at, at + r.chunk));
      at += r.chunk;
      setTimeout(next, r.delayMs || 0);
    };
    next();
  };
  const server = plain ? http.createServer(handler)
    : https.createServer({ cert: fs.readFileSync(cert), key: fs.readFileSync(key) }, handler);
  server.on('connection', (s) => { sockets.add(s); s.on('close', () => sockets.delete(s)); });
  server.on('tlsClientError', () => { /* refused certificates are part of the tests */ });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    port: server.address().port,
    close: () => new Promise((done) => { for (const s of sockets) s.destroy(); server.close(() => done()); }),
  })));
}

if (require.main === module) {
  const { options } = require('../../../tools/lib/args');
  const { values: opt } = options({
    routes: { type: 'string' }, log: { type: 'string' }, cert: { type: 'string' }, key: { type: 'string' },
    plain: { type: 'boolean', default: false },
  }, 'node tls-update-server.js --routes R --log L [--cert C --key K | --plain]');
  serve({ routes: opt.routes, log: opt.log, cert: opt.cert, key: opt.key, plain: opt.plain })
    .then(({ port }) => process.stdout.write(`PORT ${port}\n`));
  process.on('SIGTERM', () => process.exit(0));
}
module.exports = { serve };

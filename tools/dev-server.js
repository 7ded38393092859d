#!/usr/bin/env node
// Development server: serves www/ as it is (no build step) on loopback port 5173, for a host
// configured with -DALVORIM_DEV_SERVER=ON and for a browser during site work.
//   node tools/dev-server.js [--port N] [--root DIR]
// Answers only GET and HEAD, only files inside the root: the decoded path is resolved against
// the root and refused (403) when it leads outside it, through ".." or a symbolic link.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const { fill } = require('./lib/site-settings');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.jpg': 'image/jpeg', '.jpeg': 'image/jpeg',
  '.gif': 'image/gif', '.webp': 'image/webp', '.ico': 'image/vnd.microsoft.icon',
  '.woff2': 'font/woff2', '.woff': 'font/woff', '.txt': 'text/plain; charset=utf-8',
  '.xml': 'text/xml', '.csv': 'text/csv',
};

// The file a request names inside `root`, or null when it names nothing there.
function resolveInside(root, urlPath) {
  let rel;
  try { rel = decodeURIComponent(urlPath.split(/[?#]/)[0]); } catch { return null; }
  if (rel.includes('\0')) return null;
  let file = path.resolve(root, '.' + path.posix.normalize('/' + rel));
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  try {
    if (fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
    const real = fs.realpathSync(file);
    if (real !== root && !real.startsWith(root + path.sep)) return null;
    return fs.statSync(real).isFile() ? real : null;
  } catch { return null; }
}

function createServer(root) {
  root = fs.realpathSync(root);
  return http.createServer((req, res) => {
    const send = (status, text) => {
      res.writeHead(status, { 'content-type': 'text/plain; charset=utf-8' });
      res.end(req.method === 'HEAD' ? undefined : text);
    };
    if (req.method !== 'GET' && req.method !== 'HEAD') return send(405, 'método não permitido\n');
    const file = resolveInside(root, req.url || '/');
    if (!file) return send(404, 'não encontrado\n');
    const type = TYPES[path.extname(file).toLowerCase()] || 'application/octet-stream';
    // Scripts get the shared settings filled in, as the build does.
    if (path.extname(file) === '.js' && !file.includes(`${path.sep}vendor${path.sep}`)) {
      let body;
      try { body = Buffer.from(fill(fs.readFileSync(file, 'utf8'))); } catch (e) { return send(500, e.message + '\n'); }
      res.writeHead(200, { 'content-type': type, 'cache-control': 'no-store', 'content-length': body.length });
      return res.end(req.method === 'HEAD' ? undefined : body);
    }
    res.writeHead(200, { 'content-type': type, 'cache-control': 'no-store',
      'content-length': fs.statSync(file).size });
    if (req.method === 'HEAD') return res.end();
    fs.createReadStream(file).on('error', () => res.destroy()).pipe(res);
  });
}

if (require.main === module) {
  const { options, number } = require('./lib/args');
  const USAGE = 'node tools/dev-server.js [--port N] [--root DIR]';
  const { values: opt } = options({
    port: { type: 'string', default: '5173' },
    root: { type: 'string', default: path.join(__dirname, '..', 'www') },
  }, USAGE);
  const port = number(opt.port, '--port', USAGE, { min: 0 });
  const root = path.resolve(opt.root);
  const server = createServer(root);
  server.on('error', (e) => { console.error(`dev-server: ${e.message}`); process.exit(1); });
  // Loopback only; "localhost" may be either address family, so both are served.
  server.listen(port, '127.0.0.1', () => {
    console.log(`dev-server: ${root} em http://localhost:${port}/`);
    const v6 = createServer(root);
    v6.on('error', () => {});  // no IPv6 loopback here: IPv4 is enough
    v6.listen(port, '::1');
  });
}

module.exports = { createServer, resolveInside };

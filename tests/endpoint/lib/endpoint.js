'use strict';
// The contact endpoint on PHP's built-in server (loopback), with PHP's mail() pointed at the
// capturing program beside this file so that every message handed to the mail service is read
// back. Each server gets its own folder: the endpoint filled with the site's settings exactly as
// the build fills it (its rate-limit state beside it), the captured mail, and a temporary folder
// of its own, which the endpoint must leave alone.
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { freePort, waitForPort } = require('../../lib/net');
const { fill, settings } = require('../../../tools/lib/site-settings');

const WWW = path.resolve(__dirname, '..', '..', '..', 'www');
const CAPTURE = path.join(__dirname, 'capture-mail.sh');
const PEER_ROUTER = path.join(__dirname, 'peer-router.php');


// start() -> a running endpoint. `state`: 'folder' puts a folder where the rate-limit state file
// goes, 'readonly' makes the endpoint's folder read-only (so the state cannot be written);
// `peers`: requests may name the client address the endpoint sees (header X-Test-Peer), for
// addresses that loopback cannot give; `workers` > 1 lets PHP answer requests in parallel.
async function start({ state, peers = false, workers = 8 } = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-endpoint-'));
  const docroot = path.join(dir, 'www'), mail = path.join(dir, 'mail');
  const tempDir = path.join(dir, 'tmp');
  for (const d of [docroot, mail, tempDir]) fs.mkdirSync(d);
  const php = path.join(docroot, 'contato.php');
  fs.writeFileSync(php, fill(fs.readFileSync(path.join(WWW, 'contato.php'), 'utf8')));
  const stateFile = path.join(docroot, '.ht-contato-estado');
  if (state === 'folder') fs.mkdirSync(stateFile);
  if (state === 'readonly') fs.chmodSync(docroot, 0o555);
  const port = await freePort();
  const proc = spawn('php', ['-n', '-d', `sendmail_path=${CAPTURE} ${mail}`, '-d', `sys_temp_dir=${tempDir}`,
    '-d', 'date.timezone=America/Sao_Paulo', '-d', 'log_errors=1', '-d', 'error_log=' + path.join(dir, 'php.log'),
    '-S', `127.0.0.1:${port}`, '-t', docroot, ...(peers ? [PEER_ROUTER] : [])],
  // Its own process group, so that stopping it stops the workers it forked too.
  { stdio: ['ignore', 'ignore', 'pipe'], detached: true, env: { ...process.env, PHP_CLI_SERVER_WORKERS: String(workers) } });
  let log = '';
  proc.stderr.on('data', (d) => { log = (log + d).slice(-8000); });
  const kill = (sig) => { try { process.kill(-proc.pid, sig); } catch { /* already gone */ } };
  try { await waitForPort(port, 'php -S'); } catch (e) { kill('SIGKILL'); throw new Error(e.message + '\n' + log); }
  const url = `http://127.0.0.1:${port}/contato.php`;
  const ep = {
    url, dir, mailDir: mail, tempDir, settings: settings(), log: () => log,
    origin: `http://127.0.0.1:${port}`,
    // The rate-limit state file, and what it keeps: { redes: { key: [times] }, todos: [times] }.
    store: stateFile,
    kept() {
      const text = fs.existsSync(stateFile) && fs.statSync(stateFile).isFile() ? fs.readFileSync(stateFile, 'utf8') : '';
      const j = text ? JSON.parse(text) : {};
      return { redes: Array.isArray(j.redes) ? {} : j.redes || {}, todos: j.todos || [] };
    },
    // Messages delivered so far, oldest first: { raw, args, headers: [[name, value]], body }.
    mails() {
      return fs.readdirSync(mail).filter((f) => f.endsWith('.eml')).map((f) => {
        const p = path.join(mail, f);
        return { ...parseMail(fs.readFileSync(p, 'utf8')), args: fs.readFileSync(p.replace(/\.eml$/, '.args'), 'utf8').split('\n').filter(Boolean), at: fs.statSync(p).mtimeMs };
      }).sort((a, b) => a.at - b.at);
    },
    // Empties the captured mail and the rate-limit store (between cases), and the switches.
    reset() {
      for (const f of fs.readdirSync(mail)) fs.rmSync(path.join(mail, f), { force: true });
      if (state !== 'folder') fs.rmSync(stateFile, { force: true });
    },
    // refuse('all' | '-f' | 'slow' | null)
    set(flag, on = true) {
      const f = path.join(mail, flag === 'all' ? 'refuse' : flag === '-f' ? 'refuse-f' : flag);
      if (on) fs.writeFileSync(f, ''); else fs.rmSync(f, { force: true });
    },
    // POST of form fields (an object, or a raw urlencoded string); returns { status, headers, json }.
    // As the site's own page posts it unless told otherwise: Sec-Fetch-Site "same-origin", and a
    // form that was on the page for 5 s (`t`; { t: null } leaves it out).
    async post(fields, { origin, method = 'POST', headers = {}, site = 'same-origin', peer } = {}) {
      let body;
      if (method !== 'GET' && typeof fields === 'string') body = /(^|&)t(=|\[)/.test(fields) ? fields : `${fields}&t=5000`;
      else if (method !== 'GET') {
        const f = { t: '5000', ...fields };
        if (f.t === null) delete f.t;
        body = new URLSearchParams(f).toString();
      }
      const res = await fetch(url, {
        method, body,
        headers: { Accept: 'application/json', ...(body ? { 'Content-Type': 'application/x-www-form-urlencoded' } : {}),
          ...(origin ? { Origin: origin } : {}), ...(site ? { 'Sec-Fetch-Site': site } : {}),
          ...(peer ? { 'X-Test-Peer': peer } : {}), ...headers },
      });
      const text = await res.text();
      let json = null;
      try { json = JSON.parse(text); } catch { /* checked by the caller */ }
      return { status: res.status, headers: res.headers, text, json };
    },
    stop: () => new Promise((r) => {
      const done = () => {
        proc.stderr.destroy();
        fs.chmodSync(docroot, 0o755);
        fs.rmSync(dir, { recursive: true, force: true });
        r();
      };
      if (proc.exitCode !== null || proc.signalCode) { kill('SIGTERM'); return done(); }
      proc.once('exit', done);
      kill('SIGTERM');
    }),
  };
  return ep;
}

// Header lines (continuations joined) and body of a message as mail() hands it over.
function parseMail(raw) {
  const cut = raw.indexOf('\r\n\r\n');
  const head = raw.slice(0, cut), body = raw.slice(cut + 4);
  const headers = [];
  for (const line of head.split('\r\n')) {
    if (/^[ \t]/.test(line) && headers.length) headers[headers.length - 1][1] += '\r\n' + line;
    else {
      const i = line.indexOf(':');
      headers.push([line.slice(0, i), line.slice(i + 1).replace(/^ /, '')]);
    }
  }
  return { raw, headers, body };
}

// Decodes RFC 2047 encoded words (B encoding, UTF-8) of a header value; folding removed.
function decodeWords(v) {
  return v.replace(/\?=\r\n[ \t]+=\?/g, '?==?')
    .replace(/=\?UTF-8\?B\?([A-Za-z0-9+/=]*)\?=/gi, (m, b) => Buffer.from(b, 'base64').toString('utf8'));
}

function header(mail, name) {
  const h = mail.headers.filter(([n]) => n.toLowerCase() === name.toLowerCase());
  return h.length ? h.map((x) => x[1]) : [];
}

module.exports = { start, parseMail, decodeWords, header };

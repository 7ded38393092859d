'use strict';
// The contact endpoint on PHP's built-in server (loopback), with PHP's mail() pointed at the
// capturing program beside this file so that every message handed to the mail service is read
// back. Each server gets its own folder: the endpoint filled with the site's settings exactly as
// the build fills it, the captured mail, and the temporary folder that holds the rate limit.
const { spawn } = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { freePort, waitForPort } = require('../../lib/net');
const { fill, settings } = require('../../../tools/lib/site-settings');

const WWW = path.resolve(__dirname, '..', '..', '..', 'www');
const CAPTURE = path.join(__dirname, 'capture-mail.sh');


// start({ tmp }) -> a running endpoint. `tmp` replaces the temporary folder (to point it at
// something that cannot be written); `workers` > 1 lets PHP answer requests in parallel.
async function start({ tmp, workers = 8 } = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-endpoint-'));
  const docroot = path.join(dir, 'www'), mail = path.join(dir, 'mail');
  const tempDir = tmp || path.join(dir, 'tmp');
  for (const d of [docroot, mail]) fs.mkdirSync(d);
  if (!tmp) fs.mkdirSync(tempDir);
  const php = path.join(docroot, 'contato.php');
  fs.writeFileSync(php, fill(fs.readFileSync(path.join(WWW, 'contato.php'), 'utf8')));
  const port = await freePort();
  const proc = spawn('php', ['-n', '-d', `sendmail_path=${CAPTURE} ${mail}`, '-d', `sys_temp_dir=${tempDir}`,
    '-d', 'date.timezone=America/Sao_Paulo', '-d', 'log_errors=1', '-d', 'error_log=' + path.join(dir, 'php.log'),
    '-S', `127.0.0.1:${port}`, '-t', docroot],
  // Its own process group, so that stopping it stops the workers it forked too.
  { stdio: ['ignore', 'ignore', 'pipe'], detached: true, env: { ...process.env, PHP_CLI_SERVER_WORKERS: String(workers) } });
  let log = '';
  proc.stderr.on('data', (d) => { log = (log + d).slice(-8000); });
  const kill = (sig) => { try { process.kill(-proc.pid, sig); } catch { /* already gone */ } };
  try { await waitForPort(port, 'php -S'); } catch (e) { kill('SIGKILL'); throw new Error(e.message + '\n' + log); }
  const url = `http://127.0.0.1:${port}/contato.php`;
  const ep = {
    url, dir, mailDir: mail, tempDir, settings: settings(), log: () => log,
    // The rate-limit store of the loopback client, named as the endpoint names it.
    store: path.join(tempDir, 'alv-contato-' +
      crypto.createHash('sha256').update('127.0.0.1' + fs.realpathSync(php)).digest('hex').slice(0, 24)),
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
      fs.rmSync(ep.store, { force: true });
    },
    // refuse('all' | '-f' | 'slow' | null)
    set(flag, on = true) {
      const f = path.join(mail, flag === 'all' ? 'refuse' : flag === '-f' ? 'refuse-f' : flag);
      if (on) fs.writeFileSync(f, ''); else fs.rmSync(f, { force: true });
    },
    // POST of form fields (an object, or a raw urlencoded string); returns { status, headers, json }.
    async post(fields, { origin, method = 'POST', headers = {} } = {}) {
      const body = method === 'GET' ? undefined : typeof fields === 'string' ? fields : new URLSearchParams(fields).toString();
      const res = await fetch(url, {
        method, body,
        headers: { Accept: 'application/json', ...(body ? { 'Content-Type': 'application/x-www-form-urlencoded' } : {}),
          ...(origin ? { Origin: origin } : {}), ...headers },
      });
      const text = await res.text();
      let json = null;
      try { json = JSON.parse(text); } catch { /* checked by the caller */ }
      return { status: res.status, headers: res.headers, text, json };
    },
    stop: () => new Promise((r) => {
      const done = () => { proc.stderr.destroy(); fs.rmSync(dir, { recursive: true, force: true }); r(); };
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

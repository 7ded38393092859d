'use strict';
// Harness of the end-to-end tests: the real host executable in a real window under Xvfb,
// driven through WebKitWebDriver with the W3C WebDriver protocol (JSON over loopback HTTP).
// Every process started here is stopped by stop(), which the tests call from `after` hooks.
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { freePort } = require('../../lib/net');

const ROOT = path.resolve(__dirname, '..', '..', '..');
const HOST_BIN = process.env.ALV_HOST_BIN || path.join(ROOT, 'build', 'app', 'desktop', 'alvorim');
// The X helper built beside the host's tests (waits for and closes a window by its title).
const XWINDOW_BIN = process.env.ALV_XWINDOW_BIN ||
  path.join(path.dirname(HOST_BIN), 'tests', 'alv_xwindow');
// The test build of the host whose updater trusts a test CA, built beside the host's tests.
const UPDATE_TEST_BIN = process.env.ALV_UPDATE_TEST_BIN ||
  path.join(path.dirname(HOST_BIN), 'tests', 'alvorim-update-test');
// The site folder the host was built from (the same default as the browser tests).
const DIST = process.env.ALV_DIST || path.join(ROOT, 'www', 'dist');


function killProc(p, signal = 'SIGTERM') {
  return new Promise((resolve) => {
    if (!p || p.exitCode !== null || p.signalCode !== null) return resolve();
    const t = setTimeout(() => { try { p.kill('SIGKILL'); } catch { /* gone */ } }, 3000);
    p.once('exit', () => { clearTimeout(t); resolve(); });
    try { p.kill(signal); } catch { clearTimeout(t); resolve(); }
  });
}

// Starts Xvfb on a free display with a screen of `screen` ("WIDTHxHEIGHT", 1600x1000 unless
// told); resolves { display, proc }. -noreset: by default the server resets whenever its last
// client leaves, and a client connecting during that reset (a test's X helper while a host ends
// or starts) is refused with "cannot open display".
function startXvfb(screen = '1600x1000') {
  return new Promise((resolve, reject) => {
    const proc = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${screen}x24`, '-nolisten', 'tcp', '-noreset'],
      { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
    let buf = '';
    const fail = (e) => reject(new Error('Xvfb não iniciou: ' + e));
    proc.on('error', fail);
    proc.stdio[3].on('data', (d) => {
      buf += d;
      if (buf.includes('\n')) resolve({ display: ':' + buf.trim(), proc });
    });
    proc.on('exit', (c) => fail('saiu com ' + c));
  });
}

async function waitHttp(url, ms = 15000) {
  const end = Date.now() + ms;
  for (;;) {
    try {
      const r = await fetch(url);
      if (r.ok) return;
    } catch { /* not yet */ }
    if (Date.now() > end) throw new Error('sem resposta de ' + url);
    await new Promise((r) => setTimeout(r, 100));
  }
}

// The environment of a host on `display` whose data folders lie under `home`.
function hostEnv(display, home, extra = {}) {
  const env = {
    ...process.env, DISPLAY: display, XDG_DATA_HOME: home, XDG_CACHE_HOME: path.join(home, 'cache'),
    XDG_CONFIG_HOME: path.join(home, 'config'),
    // The released host checks the public site for updates 2.5 s after its first page: send
    // that (and any other outside request) to a closed loopback port, so tests never reach
    // past this machine. Loopback servers of the tests are reached directly.
    https_proxy: 'http://127.0.0.1:9', HTTPS_PROXY: 'http://127.0.0.1:9',
    http_proxy: 'http://127.0.0.1:9', HTTP_PROXY: 'http://127.0.0.1:9', ALL_PROXY: 'http://127.0.0.1:9',
    no_proxy: '127.0.0.1,localhost,::1', NO_PROXY: '127.0.0.1,localhost,::1',
    ...extra,
  };
  delete env.WAYLAND_DISPLAY;
  delete env.WEBKIT_INSPECTOR_SERVER;
  for (const [k, v] of Object.entries(extra)) if (v === undefined) delete env[k];
  return env;
}

// The key under which WebDriver returns an element reference.
const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';

// Polls fn() every 50 ms until it returns something truthy (returned); fails after `ms` naming `what`.
async function until(what, fn, ms = 15000) {
  const end = Date.now() + ms;
  for (;;) {
    const v = await fn();
    if (v) return v;
    if (Date.now() > end) throw new Error('condição não atingida: ' + what);
    await new Promise((r) => setTimeout(r, 50));
  }
}

class Session {
  constructor(base, id) { this.base = base; this.id = id; }
  async cmd(method, p, body) {
    // A host that stopped answering fails the command instead of hanging the test.
    const r = await fetch(`${this.base}/session/${this.id}${p}`, {
      method, headers: { 'content-type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body), signal: AbortSignal.timeout(60000),
    });
    const j = await r.json();
    if (!r.ok) throw new Error(`${method} ${p}: ${j.value && (j.value.message || j.value.error)}`);
    return j.value;
  }
  url() { return this.cmd('GET', '/url'); }
  title() { return this.cmd('GET', '/title'); }
  go(url) { return this.cmd('POST', '/url', { url }); }
  // Runs a function body in the page; `args` are passed as `arguments`.
  exec(script, ...args) { return this.cmd('POST', '/execute/sync', { script, args }); }
  // Async script: the body calls arguments[arguments.length - 1](result).
  execAsync(script, ...args) { return this.cmd('POST', '/execute/async', { script, args }); }
  async waitFor(script, ms = 10000) {
    const end = Date.now() + ms;
    for (;;) {
      const v = await this.exec(script).catch(() => null);
      if (v) return v;
      if (Date.now() > end) throw new Error('condição não atingida: ' + script);
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  screenshot() { return this.cmd('GET', '/screenshot'); }
  // Clicks the first element matching a CSS selector, as the driver's pointer does.
  async click(css) {
    const el = await this.cmd('POST', '/element', { using: 'css selector', value: css });
    await this.cmd('POST', `/element/${el[ELEMENT]}/click`, {});
  }
  windowRect() { return this.cmd('GET', '/window/rect'); }
  setWindowRect(rect) { return this.cmd('POST', '/window/rect', rect); }
  // WebDriver's "close window" only asks the view to close, which the host refuses as it
  // refuses a page's window.close(); tests close the window with xwindow(display, 'close', ...).
  close() { return this.cmd('DELETE', '/window'); }
  async end() {
    // Bounded, so that stopping a host that hangs still goes on to kill its processes.
    await fetch(`${this.base}/session/${this.id}`, { method: 'DELETE', signal: AbortSignal.timeout(10000) })
      .catch(() => {});
  }
}

// Starts Xvfb, WebKitWebDriver and a session whose browser is the real host.
// opts.dataHome: the XDG data folder (a fresh temporary one by default, so storage is private
// to the test, removed again by stopHost; pass the same folder to two launches to see storage
// persist).
// opts.env: more environment for the host.
// opts.binary: another executable to drive instead of the host (benchmarks drive a bare one).
// opts.xvfb: a display from startXvfb() to share between launches (its caller stops it).
// opts.screen: the size of the screen of the display started here ("1024x600").
// opts.output: keep what the driver and the host it starts print (h.output(), the last 64 KB).
async function launchHost(opts = {}) {
  const bin = opts.binary || HOST_BIN;
  if (!fs.existsSync(bin)) throw new Error(`executável não encontrado: ${bin} (compile o host)`);
  const h = { procs: [] };
  const home = opts.dataHome || fs.mkdtempSync(path.join(os.tmpdir(), 'alv-e2e-'));
  h.dataHome = home;
  h.ownHome = !opts.dataHome;
  try {
    const x = opts.xvfb || (await startXvfb(opts.screen));
    if (!opts.xvfb) h.procs.push(x.proc);
    h.display = x.display;
    const port = await freePort();
    const env = hostEnv(x.display, home, opts.env);
    const driver = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'],
      { env, stdio: ['ignore', opts.output ? 'pipe' : 'ignore', 'pipe'] });
    h.driverLog = '';
    let out = '';
    h.output = () => out;
    const keep = (d) => { out = (out + d).slice(-65536); };
    driver.stderr.on('data', (d) => { h.driverLog = (h.driverLog + d).slice(-8000); if (opts.output) keep(d); });
    if (opts.output) driver.stdout.on('data', keep);
    h.procs.push(driver);
    h.driver = driver;
    h.base = `http://127.0.0.1:${port}`;
    await waitHttp(`${h.base}/status`);
    const r = await fetch(`${h.base}/session`, {
      method: 'POST', headers: { 'content-type': 'application/json' },
      body: JSON.stringify({ capabilities: { alwaysMatch: {
        'webkitgtk:browserOptions': { binary: bin, args: opts.args || [] },
      } } }),
    });
    const j = await r.json();
    if (!r.ok) throw new Error('sessão WebDriver recusada: ' + JSON.stringify(j.value));
    h.session = new Session(h.base, j.value.sessionId);
  } catch (e) {
    await stopHost(h);
    throw e;
  }
  return h;
}

// Starts the host itself, without the driver (so without automation), as a reader would.
// Resolves { proc, exited, stderr() }: `exited` settles with { code, signal } when it ends; a
// data folder made here is removed soon after.
// opts.display: an X display (required unless opts.env removes it); opts.dataHome, opts.env.
function spawnHost(opts = {}) {
  if (!fs.existsSync(HOST_BIN)) throw new Error(`executável não encontrado: ${HOST_BIN} (compile o host)`);
  const home = opts.dataHome || fs.mkdtempSync(path.join(os.tmpdir(), 'alv-e2e-'));
  const proc = spawn(opts.binary || HOST_BIN, [], {
    env: hostEnv(opts.display, home, opts.env), stdio: ['ignore', 'ignore', 'pipe'],
  });
  let err = '';
  proc.stderr.on('data', (d) => { err = (err + d).slice(-8000); });
  const exited = new Promise((resolve) => {
    proc.on('exit', (code, signal) => resolve({ code, signal }));
    proc.on('error', (e) => resolve({ code: null, signal: null, error: e }));
  });
  if (!opts.dataHome) exited.then(() => setTimeout(() => removeDir(home), 500).unref());
  return { proc, exited, dataHome: home, stderr: () => err };
}

// Runs the X helper: `wait` until a window with `title` is mapped, `close` it (as the close
// button does), or wait until it is `gone`.
function xwindow(display, action, title, seconds = 15) {
  return new Promise((resolve, reject) => {
    const p = spawn(XWINDOW_BIN, [action, title, String(seconds)], {
      env: { ...process.env, DISPLAY: display }, stdio: ['ignore', 'pipe', 'pipe'],
    });
    let out = '';
    p.stdout.on('data', (d) => { out += d; });
    p.stderr.on('data', (d) => { out += d; });
    p.on('error', reject);
    p.on('exit', (code) => (code === 0 ? resolve(out.trim()) : reject(new Error(`alv_xwindow ${action}: ${out.trim()}`))));
  });
}

// The live processes the driver started for a launch (the host itself), by PID; a process that
// has ended but is not yet reaped by the driver counts as ended.
function browserPids(h) {
  const out = [];
  if (!h.driver || !h.driver.pid) return out;
  for (const d of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    let stat;
    try { stat = fs.readFileSync(`/proc/${d}/stat`, 'utf8'); } catch { continue; }
    // "pid (comm) state ppid ...": comm may hold spaces and parentheses, so read after the last ")".
    const [state, ppid] = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    if (Number(ppid) === h.driver.pid && state !== 'Z' && state !== 'X') out.push(Number(d));
  }
  return out;
}

async function stopHost(h) {
  if (!h) return;
  if (h.session) await h.session.end();
  for (const p of h.procs.reverse()) await killProc(p);
  h.procs = [];
  if (h.ownHome) removeDir(h.dataHome);
  h.ownHome = false;
}

// A stand-in for the AppImage a test host runs from: `file` gets an ELF header with the AppImage
// mark followed by `text`, and the environment the AppImage runtime would give the host, whose
// $APPDIR holds the executable, so that the host trusts $APPIMAGE.
const RUNNING_APPIMAGE_HEAD = Buffer.from([0x7f, 0x45, 0x4c, 0x46, 2, 1, 1, 0, 0x41, 0x49, 2, 0, 0, 0, 0, 0]);
// The environment and mounts of a host that the AppImage runtime started from `file`: its
// variables, and its FUSE mount of the AppImage on the executable's folder (ALV_TEST_MOUNTINFO
// stands in for /proc/self/mountinfo in the update test host).
function runningAppImage(file, bin, text = 'running') {
  fs.writeFileSync(file, Buffer.concat([RUNNING_APPIMAGE_HEAD, Buffer.from(text)]), { mode: 0o755 });
  const name = path.basename(file);
  const mounts = file + '.mounts';
  fs.writeFileSync(mounts, `36 25 0:45 / ${fs.realpathSync(path.dirname(bin))} ro,nosuid - fuse.${name} ${name} ` +
    `ro,user_id=${process.getuid()},group_id=${process.getgid()}\n`);
  return { APPIMAGE: file, APPDIR: path.dirname(bin), ALV_TEST_MOUNTINFO: mounts };
}

// Removes a test's temporary folder. WebKit's helper processes outlive a stopped host for a
// moment and may still be writing their caches into it, so removal is retried, and a folder
// left behind in the temporary directory is no failure of the test.
function removeDir(dir) {
  try { fs.rmSync(dir, { recursive: true, force: true, maxRetries: 20, retryDelay: 200 }); } catch { /* left */ }
}

module.exports = {
  launchHost, stopHost, startXvfb, killProc, freePort, spawnHost, xwindow, hostEnv, browserPids, removeDir,
  runningAppImage, RUNNING_APPIMAGE_HEAD, until, ELEMENT,
  HOST_BIN, XWINDOW_BIN, UPDATE_TEST_BIN, DIST, ROOT,
};

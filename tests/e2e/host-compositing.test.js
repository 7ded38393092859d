'use strict';
// The host's choice of accelerated compositing, read from its debug log: from the machine
// unless ALVORIM_COMPOSITING forces it, and on software GL page by page. (The figures behind the choice come from
// tests/bench/diagram-frames.js, which runs the host both ways.)
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawn } = require('child_process');
const { startXvfb, killProc, hostEnv, removeDir, xwindow, launchHost, stopHost, until, HOST_BIN } = require('./lib/host');

// The host with its log (GLib writes debug lines to the standard output, warnings to the error).
function logged(display, env) {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-e2e-'));
  const proc = spawn(HOST_BIN, [], { env: hostEnv(display, home, env), stdio: ['ignore', 'pipe', 'pipe'] });
  let log = '';
  proc.stdout.on('data', (d) => { log += d; });
  proc.stderr.on('data', (d) => { log += d; });
  return { proc, home, log: () => log };
}

// The environment of the host's web process (a child of the host), once it runs.
function webProcessEnv(hostPid) {
  let kids = [];
  try { kids = fs.readFileSync(`/proc/${hostPid}/task/${hostPid}/children`, 'utf8').trim().split(/\s+/).filter(Boolean); } catch { return null; }
  for (const pid of kids) {
    try {
      if (!/WebKitWebProcess/.test(fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8'))) continue;
      return fs.readFileSync(`/proc/${pid}/environ`, 'utf8').split('\0');
    } catch { /* gone meanwhile */ }
  }
  return null;
}

let renderNode = false;
try { renderNode = fs.readdirSync('/dev/dri').some((f) => f.startsWith('renderD')); } catch { /* no /dev/dri */ }

test('compositing: off without a render node or when forced off, WebKit\'s default when forced on', async (t) => {
  const x = await startXvfb();
  t.after(() => killProc(x.proc));
  const cases = [
    // [ALVORIM_COMPOSITING, expected log line, expected warning]
    [undefined, renderNode ? /composição acelerada: (padrão do WebKit \(GPU: |desligada \(GL por software: )/
      : /composição acelerada: desligada \(sem nó de renderização DRM/, null],
    ['off', /composição acelerada: desligada \(ALVORIM_COMPOSITING=off\)/, null],
    ['on', /composição acelerada: padrão do WebKit \(ALVORIM_COMPOSITING=on\)/, null],
    ['GPU!', renderNode ? /composição acelerada: / : /desligada \(sem nó de renderização DRM/,
      /ALVORIM_COMPOSITING=GPU! não é on, off nem auto/],
  ];
  for (const [value, line, warning] of cases) {
    const host = logged(x.display, { G_MESSAGES_DEBUG: 'alvorim', ALVORIM_COMPOSITING: value });
    try {
      await xwindow(x.display, 'wait', 'Alvorim');
      const err = host.log();
      assert.match(err, line, String(value));
      if (warning) assert.match(err, warning, String(value));
      else assert.doesNotMatch(err, /ALVORIM_COMPOSITING=.* não é/, String(value));
      assert.strictEqual(err.match(/composição acelerada:/g).length, 1, 'decided once');
      // On software GL (not forced) the web process paints composited tiles on the CPU.
      const cpu = !renderNode && (value === undefined || value === 'GPU!');
      assert.strictEqual(/camadas compostas pintadas na CPU/.test(err), cpu, `${value}: the log says where tiles are painted`);
      const web = await until('the web process', () => webProcessEnv(host.proc.pid));
      assert.strictEqual(web.includes('WEBKIT_SKIA_ENABLE_CPU_RENDERING=1'), cpu, `${value}: the web process's environment`);
    } finally {
      await killProc(host.proc);
      removeDir(host.home);
    }
  }
});

// On software GL the prophecy page is composited and the others are not; a forced setting holds
// for every page. (Its figures: tests/bench/profecias-frames.js.)
test('compositing page by page: on for the prophecy page on software GL only, back off when it is left', async (t) => {
  const cases = renderNode ? [] : [[undefined, true], ['off', false], ['on', false]];
  if (!cases.length) t.diagnostic('a render node is present: the software-GL case is not this machine\'s');
  for (const [value, switches] of cases) {
    const h = await launchHost({ output: true, env: { G_MESSAGES_DEBUG: 'alvorim', ALVORIM_COMPOSITING: value } });
    try {
      const s = h.session;
      const lines = () => h.output().match(/página [^:\n]+: composição (ligada|desligada)/g) || [];
      await s.go('alvorim://localhost/diagrama.html');
      await s.go('alvorim://localhost/profecias.html#dn/7');
      await s.waitFor("return document.querySelectorAll('#brSvg g.lk').length === 59", 20000);
      await s.go('alvorim://localhost/genealogia.html');
      await s.waitFor('return !!document.getElementById("cvW").style.transform', 20000);
      if (switches) {
        await until('the switch back', () => lines().length >= 2);
        assert.deepStrictEqual(lines(), ['página profecias.html: composição ligada', 'página genealogia.html: composição desligada'], String(value));
      } else {
        assert.deepStrictEqual(lines(), [], String(value));
      }
    } finally {
      await stopHost(h);
    }
  }
});

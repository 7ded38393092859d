'use strict';
// The host's choice of accelerated compositing, read from its debug log: from the machine
// unless ALVORIM_COMPOSITING forces it, once for every page. (The figures behind the choice come
// from tests/bench/diagram-frames.js and profecias-frames.js, which run the host both ways.)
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
      assert.strictEqual(/rolagem de caixas na linha da página: sim/.test(err), cpu, `${value}: boxes scroll on the page's thread`);
      const web = await until('the web process', () => webProcessEnv(host.proc.pid));
      assert.strictEqual(web.includes('WEBKIT_SKIA_ENABLE_CPU_RENDERING=1'), cpu, `${value}: the web process's environment`);
      // Without compositing the window never draws with GL: GTK is told not to start its GL
      // (the driver's GLX part stays unloaded in the host's process).
      const accelerated = /composição acelerada: padrão do WebKit/.test(err);
      assert.strictEqual(/GL do GTK desligado \(GDK_GL=disable\)/.test(err), !accelerated, `${value}: GTK's GL`);
      const glx = /\/libGLX_[^/\n]*\.so/.test(fs.readFileSync(`/proc/${host.proc.pid}/maps`, 'utf8'));
      assert.strictEqual(glx, accelerated, `${value}: GTK's GL driver loaded in the host`);
    } finally {
      await killProc(host.proc);
      removeDir(host.home);
    }
  }
});

// On software GL, painted on the CPU: a side panel scrolled by the wheel must show its new
// content on screen, not only a moved scroll bar. The
// window's pixels under the panel, as X shows them, are compared before and after.
test('a side panel scrolled by the wheel repaints on screen (software GL, the prophecy page)', async (t) => {
  if (renderNode) { t.skip('a render node is present: the software-GL case is not this machine\'s'); return; }
  const { execFileSync } = require('child_process');
  const { openEnginePage } = require('../lib/engines');
  const x = await startXvfb();
  t.after(() => killProc(x.proc));
  const { page: p, close } = await openEnginePage('webkit', { xvfb: x });
  t.after(close);
  await p.setStorage({ 'fx.guia.profecias': '1' });
  await p.goto('profecias.html#l/tempo-tempos');
  await p.waitFor(() => {
    const pd = document.getElementById('pd'), img = document.querySelector('#pdIn img');
    return !pd.hidden && (!document.fonts || document.fonts.status === 'loaded') && img && img.complete && img.naturalWidth > 0;
  }, null, 20000);
  // The panel's scrolling part: below its sticky header, left of its scroll bar.
  const r = await p.eval(() => {
    const box = document.getElementById('pdIn').getBoundingClientRect(), top = document.querySelector('#pdIn .pd-top').getBoundingClientRect();
    return { x: Math.round(box.left), y: Math.round(top.bottom) + 2, w: Math.round(box.width) - 20, h: Math.round(box.bottom - top.bottom) - 4 };
  });
  // The screen as X holds it (the root window: capturing the window itself would have it drawn anew).
  const env = { ...process.env, DISPLAY: x.display };
  const win = execFileSync('xdotool', ['search', '--name', 'Alvorim'], { env, encoding: 'utf8' }).trim().split('\n').pop();
  const at = execFileSync('xdotool', ['getwindowgeometry', '--shell', win], { env, encoding: 'utf8' });
  const wx = +/X=(\d+)/.exec(at)[1], wy = +/Y=(\d+)/.exec(at)[1];
  const pixels = () => execFileSync('import', ['-display', x.display, '-window', 'root', '-crop', `${r.w}x${r.h}+${wx + r.x}+${wy + r.y}`, 'rgb:-'],
    { maxBuffer: 64 << 20 });
  const changed = (a, b) => { let n = 0; for (let i = 0; i < a.length; i += 3) if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) n++; return n / (a.length / 3); };
  // What the screen shows before: once the panel has slid in (its layers settle then) and the
  // same picture twice in a row (nothing still coming in).
  await p.waitFor(() => !document.getAnimations().length, null, 10000);
  let before = pixels();
  // Settled: twenty captures in a row alike (a scroll soon after the page drew still repainted;
  // the fault showed on a page left alone a moment).
  let still = 0;
  await until('a still panel', () => { const now = pixels(); still = changed(before, now) === 0 ? still + 1 : 0; before = now; return still >= 20; }, 30000);
  await p.mouse.move(r.x + r.w / 2, r.y + r.h / 2);
  for (let i = 0; i < 10; i++) await p.mouse.wheel(0, 150);
  // The picture and the first boxes have gone up: most of the panel's pixels are new. (Nothing
  // reads the panel's scroll offset meanwhile: a read brings the page's thread up to date.)
  await until('the scrolled panel on screen', () => changed(before, pixels()) > 0.3, 10000);
  assert.ok(await p.eval(() => document.getElementById('pdIn').scrollTop) > 800);
});

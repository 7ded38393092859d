'use strict';
// Shared harness of the browser tests: the built site on PHP's built-in server (loopback)
// and Debian's Chromium driven by playwright-core. Every process started here is stopped
// by the `after` hook, whatever the tests did.
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { freePort, waitForPort } = require('../../lib/net');
const { before, after } = require('node:test');
const { chromium } = require('playwright-core');

const ROOT = path.resolve(__dirname, '..', '..', '..');
// ALV_DIST lets parallel runs serve their own build (node tools/build-site.js --out DIR).
const DIST = process.env.ALV_DIST ? path.resolve(process.env.ALV_DIST) : path.join(ROOT, 'www', 'dist');

function findChromium() {
  if (process.env.CHROMIUM_PATH) return process.env.CHROMIUM_PATH;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch { /* try the next */ }
  }
  throw new Error('Chromium não encontrado: instale o pacote chromium ou defina CHROMIUM_PATH');
}



// PHP's built-in server over DIST (it also runs contato.php). `router` is an optional script.
async function startServer({ dist = DIST, router } = {}) {
  if (!fs.existsSync(path.join(dist, 'index.html'))) {
    throw new Error(`site não construído em ${dist}: rode node tools/build-site.js`);
  }
  const port = await freePort();
  const args = ['-S', `127.0.0.1:${port}`, '-t', dist];
  if (router) args.push(router);
  const proc = spawn('php', args, { stdio: ['ignore', 'ignore', 'pipe'] });
  let log = '';
  proc.stderr.on('data', (d) => { log = (log + d).slice(-4000); });
  await waitForPort(port);
  return {
    url: `http://127.0.0.1:${port}/`,
    port,
    log: () => log,
    stop: () => new Promise((r) => { if (proc.exitCode !== null) return r(); proc.once('exit', r); proc.kill('SIGTERM'); }),
  };
}

async function launchBrowser() {
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
}

// Registers before/after hooks for one test file and returns the live handles:
//   const site = useSite(); ... const page = await site.page({ viewport, ... });
// Pages collect uncaught errors in page.errors (and console errors in page.consoleErrors).
function useSite(opts = {}) {
  const h = { server: null, browser: null, url: null, contexts: [] };
  before(async () => {
    h.server = await startServer(opts);
    h.url = h.server.url;
    h.browser = await launchBrowser();
  });
  after(async () => {
    for (const c of h.contexts) await c.close().catch(() => {});
    if (h.browser) await h.browser.close().catch(() => {});
    if (h.server) await h.server.stop();
  });
  h.context = async (ctxOpts = {}) => {
    const c = await h.browser.newContext({ viewport: { width: 1280, height: 820 }, locale: 'pt-BR', ...ctxOpts });
    h.contexts.push(c);
    return c;
  };
  h.page = async (ctxOpts = {}, context) => {
    const c = context || (await h.context(ctxOpts));
    const p = await c.newPage();
    p.errors = [];
    p.consoleErrors = [];
    p.on('pageerror', (e) => p.errors.push(e));
    p.on('console', (m) => { if (m.type() === 'error') p.consoleErrors.push(m.text()); });
    return p;
  };
  // Runs axe-core on the page; returns the serious and critical violations.
  h.axe = async (page) => {
    const src = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
    await page.addScriptTag({ content: src });
    const res = await page.evaluate(async () => window.axe.run(document, { resultTypes: ['violations'] }));
    return res.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
  };
  return h;
}

module.exports = { useSite, startServer, launchBrowser, findChromium, freePort, DIST, ROOT, tmpdir: os.tmpdir };

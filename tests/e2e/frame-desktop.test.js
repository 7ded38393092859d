'use strict';
// The page frame's desktop block inside the real host, with the real bridge: the root mark,
// alvLink and no offline worker; outside links handed to the desktop's default handler (a
// recording handler of the test's own) while the window stays put; the contact form's action;
// and the update offer of the test host (the same application, its updater pointed at a TLS
// server on loopback with a test CA and a test minisign key): when it shows, once per window
// session, the download's progress texts, the failure text and the restart into the new file.
const test = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { launchHost, stopHost, startXvfb, killProc, removeDir, runningAppImage, until, HOST_BIN } = require('./lib/host');
const minisign = require('./lib/minisign');
const { installRecordingHandler } = require('./lib/bridge-handler');
const { makePki } = require('./lib/tls-pki');
const { serve } = require('./lib/tls-update-server');

const TEST_BIN = process.env.ALV_UPDATE_TEST_BIN || path.join(path.dirname(HOST_BIN), 'tests', 'alvorim-update-test');
const PUBLIC = 'https://alvorim.com.br';
const PAGES = ['index.html', 'diagrama.html', 'genealogia.html', 'profecias.html', 'imperios.html',
  'santuario.html', 'colaboradores.html', 'estudos.html'];
const FAILED = 'Não foi possível atualizar agora. Tente de novo mais tarde ou baixe pelo site.';
const INSTALLING = 'Instalando… o app vai reabrir sozinho.';
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// ---- page helpers (WebDriver) ----
const click = (s, css) => s.click(css);

// Installed in each document as soon as the test reaches it (well before the 2.5 s of the
// update offer): records uncaught errors, when the banner appeared (page clock) and every text
// the banner showed, in order, from the mutation records themselves so none is missed.
const RECORDER = `
  if (window.__rec) return window.__rec.start;
  const nav = performance.getEntriesByType('navigation')[0];
  const rec = window.__rec = { errors: [], texts: [], appeared: null, start: nav ? nav.domInteractive : 0,
    installedAt: performance.now(), present: !!document.querySelector('.alv-upd') };
  addEventListener('error', (e) => rec.errors.push(String(e.message)));
  addEventListener('unhandledrejection', (e) => rec.errors.push('rejeição: ' + String(e.reason && e.reason.message || e.reason)));
  const push = (t) => { if (rec.texts[rec.texts.length - 1] !== t) rec.texts.push(t); };
  if (rec.present) push(document.querySelector('.alv-upd-t').textContent);
  new MutationObserver((list) => {
    for (const m of list) {
      for (const n of m.addedNodes) {
        if (n.nodeType === 1 && n.classList.contains('alv-upd')) {
          if (rec.appeared === null) rec.appeared = performance.now();
          push(n.querySelector('.alv-upd-t').textContent);
        } else if (n.nodeType === 3 && m.target.classList && m.target.classList.contains('alv-upd-t')) {
          push(n.data);
        }
      }
    }
  }).observe(document.documentElement, { childList: true, subtree: true });
  return rec.start;`;
const record = (s) => s.exec(RECORDER);
const rec = (s) => s.exec('return Object.assign({}, window.__rec, { now: performance.now() })');
const buttons = (s) => s.exec(`return [...document.querySelectorAll('.alv-upd button')]
  .map((b) => [b.className, b.textContent, b.disabled]);`);

// Runs `fn` over `items`, at most `n` at a time (each item starts a host; a 2-core machine
// copes with a few at once), keeping the order of the results.
async function inBatches(items, n, fn) {
  const out = [];
  for (let i = 0; i < items.length; i += n) out.push(...await Promise.all(items.slice(i, i + n).map(fn)));
  return out;
}

// The frame still answers the reader: the theme button switches the theme.
async function frameWorks(s) {
  const before = await s.exec('return document.documentElement.getAttribute("data-tema")');
  await click(s, '.js-theme');
  return until('o tema muda', () => s.exec(`return document.documentElement.getAttribute("data-tema") !== ${JSON.stringify(before)}`), 3000);
}

// A hung launch fails the file instead of stalling the whole run.
test('the page frame inside the desktop application', { timeout: 240000 }, async (t) => {
  const x = await startXvfb();
  t.after(() => killProc(x.proc));

  await t.test('in the released host', async (t) => {
    const home = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-frame-e2e-'));
    const handler = installRecordingHandler(home);
    const h = await launchHost({ dataHome: home, xvfb: x }).catch(async (e) => {
      removeDir(home);
      throw e;
    });
    // WebKit's helpers may still be writing their caches: removeDir retries and never fails a test.
    t.after(async () => { await stopHost(h); removeDir(home); });
    const s = h.session;
    await s.waitFor('return document.readyState === "complete"');

    await t.test('the root is marked, alvLink gives the public address, no offline worker', async () => {
      await s.go('alvorim://localhost/genealogia.html?v=1#p/adao');
      await s.waitFor('return document.readyState === "complete"');
      const r = await s.execAsync(`const done = arguments[arguments.length - 1];
        const p = document.createElement('p'); p.className = 'so-web'; p.textContent = 'só na web';
        document.body.appendChild(p);
        const out = { app: document.documentElement.classList.contains('em-app'),
          link: typeof alvLink === 'function' ? alvLink() : null, soWeb: getComputedStyle(p).display,
          instalar: 'alvInstalar' in window };
        // The public-web block registers its worker on load; give a registration time to land.
        setTimeout(() => {
          const sw = navigator.serviceWorker;
          if (!sw) return done(Object.assign(out, { workers: 0 }));
          sw.getRegistrations().then((l) => done(Object.assign(out, { workers: l.length })),
            (e) => done(Object.assign(out, { workers: 'erro: ' + e })));
        }, 300);`);
      assert.deepStrictEqual(r, { app: true, link: PUBLIC + '/genealogia.html?v=1#p/adao', soWeb: 'none',
        instalar: false, workers: 0 });
    });

    await t.test('outside links open in the default handler; the window stays on its page', async () => {
      await s.go('alvorim://localhost/index.html');
      await s.waitFor('return document.readyState === "complete"');
      await s.exec(`const box = document.createElement('div');
        box.style.cssText = 'position:fixed;top:70px;left:10px;z-index:9999;display:flex;gap:12px;background:#000;padding:8px';
        box.innerHTML = '<a id="blank" target="_blank" href="https://example.org/x">x</a>' +
          '<a id="plain" href="https://example.org/y">y</a>' +
          '<a id="mail" href="mailto:contato@example.org">mail</a>' +
          '<a id="js" href="javascript:void(0)">js</a>' +
          '<a id="jsblank" target="_blank" href="javascript:void(0)">js novo</a>' +
          '<a id="inside" href="imperios.html">dentro</a>';
        document.body.appendChild(box);`);
      const where = await s.url();
      for (const id of ['blank', 'plain', 'mail', 'js', 'jsblank']) {
        await click(s, '#' + id);
        assert.strictEqual(await s.url(), where, `the window stayed on its page after #${id}`);
      }
      const want = ['https://example.org/x', 'https://example.org/y', 'mailto:contato@example.org'];
      await until('três endereços abertos', () => handler.opened().length >= want.length, 8000);
      await sleep(700); // a second open of the same click (header and safety net both) would land by now
      assert.deepStrictEqual(handler.opened().sort(), want.sort(), 'each outside link opened once; javascript: opens nothing');
      assert.strictEqual(await s.url(), where, 'the window stayed on its page');
      assert.strictEqual((await s.cmd('GET', '/window/handles')).length, 1, 'no second window');

      // A page of the site navigates inside the window as usual.
      await click(s, '#inside');
      await s.waitFor('return location.href === "alvorim://localhost/imperios.html" && document.readyState === "complete"');
      assert.strictEqual(handler.opened().length, want.length);
    });

    await t.test('the contact form posts to the public site', async (t) => {
      await s.go('alvorim://localhost/index.html');
      await s.waitFor('return document.readyState === "complete"');
      const found = await s.execAsync(`const done = arguments[arguments.length - 1];
        Promise.all(arguments[0].map((p) => fetch(p).then((r) => r.text()).then((x) => /<form[^>]*contato\\.php/i.test(x) ? p : null)))
          .then((l) => done(l.filter(Boolean)), (e) => done('erro: ' + e));`, PAGES);
      assert.ok(Array.isArray(found), found);
      if (!found.length) {
        t.skip('no page of the site carries the contact form (form action="contato.php") yet');
        return;
      }
      for (const p of found) {
        await s.go('alvorim://localhost/' + p);
        await s.waitFor('return document.readyState === "complete"');
        const actions = await s.exec('return [...document.querySelectorAll("form")].map((f) => f.getAttribute("action")).filter((a) => /contato\\.php$/.test(a || ""))');
        assert.ok(actions.length > 0, p);
        for (const a of actions) assert.strictEqual(a, PUBLIC + '/contato.php', p);
      }
    });
  });

  await t.test('the update offer in the test host', { skip: !fs.existsSync(TEST_BIN) && 'test host not built' }, async (t) => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-frame-upd-'));
    const servers = [];
    const hosts = [];
    // Hosts first (they write into their folders under dir), then the servers, then the files.
    t.after(async () => {
      for (const h of hosts) await stopHost(h);
      for (const sv of servers) await sv.close();
      removeDir(dir);
    });
    const pki = makePki(path.join(dir, 'pki'));
    const releaseKey = minisign.makeKey(dir, 'release');
    minisign.makeKey(dir, 'other');

    // A server of one scenario: its own routes and request log, on loopback.
    let n = 0;
    async function server(cert = pki.good) {
      const id = 's' + (++n);
      const routes = path.join(dir, id + '-routes.json');
      const log = path.join(dir, id + '-log.jsonl');
      fs.writeFileSync(routes, '{}');
      const sv = await serve({ routes, log, cert: cert.cert, key: cert.key });
      servers.push(sv);
      const base = `https://127.0.0.1:${sv.port}`;
      return {
        base, endpoint: base + '/atualizacao.json',
        set: (table) => fs.writeFileSync(routes, JSON.stringify(table)),
        requests: (p) => { try { return fs.readFileSync(log, 'utf8').split('\n').filter(Boolean).map(JSON.parse).filter((r) => !p || r.path === p); } catch { return []; } },
        // Publishes `payload` as release 1.0.3, signed by `signer`.
        publish(payload, signer, route = {}) {
          const file = path.join(dir, id + '-Alvorim.AppImage');
          fs.writeFileSync(file, payload);
          const signature = minisign.sign(dir, signer, file, 'version:1.0.3\tplatform:linux-x86_64');
          const manifest = { version: '1.0.3', notes: 'Notas', platforms: { 'linux-x86_64': {
            url: base + '/Alvorim.AppImage', signature } } };
          this.set({ '/atualizacao.json': { body: JSON.stringify(manifest) }, '/Alvorim.AppImage': { file, ...route } });
        },
      };
    }
    // One launch of the test host on the shared display, with its own "running AppImage".
    async function launch(endpoint, env = {}) {
      const home = fs.mkdtempSync(path.join(dir, 'home-'));
      const tmp = path.join(home, 'tmp');
      fs.mkdirSync(tmp);
      const appimage = path.join(home, 'Alvorim.AppImage');
      const appEnv = runningAppImage(appimage, TEST_BIN);
      const h = await launchHost({ dataHome: home, binary: TEST_BIN, xvfb: x, env: {
        ALV_TEST_UPDATE_ENDPOINT: endpoint, ALV_TEST_RELEASE_PUBKEY: releaseKey, ALV_TEST_UPDATE_CA: pki.ca,
        ...appEnv, TMPDIR: tmp, ...env } });
      hosts.push(h);
      await record(h.session);
      return { h, s: h.session, home, tmp, appimage };
    }
    const MANIFEST = '/atualizacao.json';

    // The banner, from the page's own check: not before 2 s after the header ran (the recorder is
    // in place long before), then its markup.
    async function offered(s) {
      const r = await until('a oferta aparece', async () => { const v = await rec(s); return v.appeared !== null && v; });
      assert.strictEqual(r.present, false, 'no banner when the page had just loaded');
      assert.ok(r.appeared - r.start >= 2000, `banner ${Math.round(r.appeared - r.start)} ms after the document was parsed`);
      const b = await s.exec(`const el = document.querySelector('.alv-upd');
        return { count: document.querySelectorAll('.alv-upd').length, role: el.getAttribute('role'),
          html: el.querySelector('.alv-upd-t').innerHTML };`);
      assert.deepStrictEqual(b, { count: 1, role: 'status', html: 'Nova versão do Alvorim: <b>1.0.3</b>' });
      assert.deepStrictEqual(await buttons(s), [['run', 'Atualizar agora', false], ['alv-upd-x', 'Depois', false]]);
      return r;
    }

    await t.test('a newer release: offered after 2.5 s, installed with percentages, the new file started', async (t) => {
      // The "new version" is a tiny program that notes its arguments, marked as an AppImage.
      const src = path.join(dir, 'relaunched.c');
      fs.writeFileSync(src, `#include <stdio.h>
#include <stdlib.h>
int main(int argc, char **argv) {
  FILE *f = fopen(getenv("ALV_TEST_RELAUNCHED"), "a");
  if (!f) return 1;
  for (int i = 0; i < argc; i++) fprintf(f, "%s\\n", argv[i]);
  const char *gl = getenv("GDK_GL"), *cpu = getenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING");
  fprintf(f, "GDK_GL=%s WEBKIT_SKIA_ENABLE_CPU_RENDERING=%s\\n", gl ? gl : "", cpu ? cpu : "");
  return fclose(f) != 0;
}
`);
      const bin = path.join(dir, 'relaunched');
      try { execFileSync('cc', ['-O2', '-o', bin, src], { stdio: 'ignore' }); } catch {
        t.skip('no C compiler to build the stand-in release');
        return;
      }
      const payload = Buffer.concat([fs.readFileSync(bin), Buffer.alloc(48 * 1024)]);
      payload.write('AI\x02', 8, 'latin1');
      const sv = await server();
      sv.publish(payload, 'release', { chunk: 4096, delayMs: 60 });
      const relaunched = path.join(dir, 'relaunched.txt');
      const { h, s, tmp, appimage } = await launch(sv.endpoint, { ALV_TEST_RELAUNCHED: relaunched });
      await offered(s);

      await click(s, '.alv-upd .run');
      assert.deepStrictEqual((await buttons(s)).map((b) => b[2]), [true, true], 'both buttons disabled while installing');
      // The page lives until the new file has been started: keep the latest record of its texts.
      let last = await rec(s);
      await until('o novo arquivo é iniciado', async () => {
        const v = await Promise.race([rec(s).catch(() => null), sleep(2000).then(() => null)]);
        if (v) last = v;
        return fs.existsSync(relaunched);
      }, 20000);
      const texts = last.texts.slice(1);
      const pct = texts.filter((x) => x !== INSTALLING).map((x) => {
        const m = /^Baixando a versão 1\.0\.3: (\d+)%$/.exec(x);
        assert.ok(m, 'progress text: ' + x);
        return Number(m[1]);
      });
      assert.ok(pct.length >= 2, 'several progress steps seen: ' + JSON.stringify(texts));
      assert.deepStrictEqual(pct, [...pct].sort((a, b) => a - b), 'the percentage only grows');
      assert.ok(pct[pct.length - 1] <= 100);
      assert.deepStrictEqual(last.errors, []);

      // The running AppImage was replaced and started again with the same arguments, and without
      // the drawing switches the host set for itself (the new start chooses again).
      await until('o registro do reinício', () => fs.readFileSync(relaunched, 'utf8').endsWith('\n'), 5000);
      assert.deepStrictEqual(fs.readFileSync(relaunched, 'utf8').split('\n').filter(Boolean),
        [TEST_BIN, 'GDK_GL= WEBKIT_SKIA_ENABLE_CPU_RENDERING=']);
      assert.ok(fs.readFileSync(appimage).equals(payload));
      assert.deepStrictEqual(fs.readdirSync(tmp), [], 'no copy left in the temporary folder');
      await until('o processo antigo terminou', () => s.exec('return 1').then(() => false, () => true), 8000);
      assert.strictEqual(sv.requests(MANIFEST).length, 1);
      await stopHost(h);
    });

    await t.test('unknown length shows "…", a refused file the failure text; no second offer in the session', async () => {
      const sv = await server();
      // Signed with another key: refused after the whole file arrived.
      const fake = Buffer.concat([Buffer.from([0x7f, 0x45, 0x4c, 0x46, 2, 1, 1, 0, 0x41, 0x49, 2, 0, 0, 0, 0, 0]), Buffer.alloc(40000, 0x61)]);
      sv.publish(fake, 'other', { noLength: true, chunk: 4096, delayMs: 30 });
      const { h, s, tmp, appimage } = await launch(sv.endpoint);
      await offered(s);
      await click(s, '.alv-upd .run');
      await until('o texto de falha', async () => (await rec(s)).texts.includes(FAILED));
      const r = await rec(s);
      assert.deepStrictEqual(r.texts, ['Nova versão do Alvorim: 1.0.3', 'Baixando a versão 1.0.3…', INSTALLING, FAILED]);
      assert.deepStrictEqual((await buttons(s)).map((b) => b[2]), [true, false], '"Atualizar agora" stays disabled, "Depois" works again');
      assert.ok(fs.readFileSync(appimage, 'latin1').endsWith('running'), 'nothing installed');
      assert.deepStrictEqual(fs.readdirSync(tmp), []);
      await click(s, '.alv-upd-x');
      assert.strictEqual(await s.exec('return document.querySelectorAll(".alv-upd").length'), 0);
      assert.ok(await frameWorks(s));
      assert.deepStrictEqual((await rec(s)).errors, []);

      // Another page of the same window session: no second check, no banner.
      await s.go('alvorim://localhost/genealogia.html');
      await record(s);
      await until('3 s na nova página', async () => { const v = await rec(s); return v.now - v.start > 3200; }, 10000);
      const again = await rec(s);
      assert.strictEqual(again.appeared, null, 'no banner on the second page of the session');
      assert.strictEqual(again.present, false);
      assert.strictEqual(sv.requests(MANIFEST).length, 1, 'one check per window session');
      assert.strictEqual(await s.exec('return sessionStorage.getItem("alv.upd")'), '1');
      await stopHost(h);
    });

    // Each answer in its own launch, a few at once: the page shows nothing and keeps working.
    await t.test('no release or a failing endpoint: no banner, the page keeps working', async () => {
      const cases = [
        { name: 'status 204', route: { status: 204 } },
        { name: 'status 500', route: { status: 500, body: 'erro' } },
        { name: 'not JSON', route: { body: '<html>manutenção</html>' } },
        { name: 'the same version', route: { body: JSON.stringify({ version: '1.0.2', url: 'https://127.0.0.1/x', signature: 'eA==' }) } },
        { name: 'a certificate outside the test CA', route: { body: '{}' }, cert: pki.self, unheard: true },
      ];
      const results = await inBatches(cases, 3, async (c) => {
        const sv = await server(c.cert);
        sv.set({ [MANIFEST]: c.route });
        const { s } = await launch(sv.endpoint);
        // Past the check, plus time for an answer to reach the page.
        if (!c.unheard) await until(c.name + ': a consulta', () => sv.requests(MANIFEST).length > 0);
        await until(c.name + ': 4 s', async () => { const v = await rec(s); return v.now - v.start > 4000; });
        const worked = await frameWorks(s).catch(() => false);
        await sleep(300);
        const r = await rec(s);
        return { name: c.name, banner: r.appeared !== null || r.present, worked: !!worked, errors: r.errors,
          checks: c.unheard ? 1 : sv.requests(MANIFEST).length };
      });
      for (const r of results) {
        assert.deepStrictEqual(r, { name: r.name, banner: false, worked: true, errors: [], checks: 1 });
      }
    });
  });
});

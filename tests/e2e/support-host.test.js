'use strict';
// The support page inside the real host (WebKitGTK): it loads without errors, shows the
// notice of the unconfigured Pix key, posts its form to the public site, and when that
// cannot be reached (outside requests of the test host go nowhere) offers the e-mail
// fallback, whose mailto link opens in the desktop's mail handler while the window stays.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { launchHost, stopHost, startXvfb, killProc, removeDir, until } = require('./lib/host');
const { installRecordingHandler } = require('./lib/bridge-handler');
const { settings } = require('../../tools/lib/site-settings');

const CONF = settings();
// The page scrolls smoothly; the driver's own scrolling would click before it arrives.
async function click(s, css) {
  await s.exec('document.querySelector(arguments[0]).scrollIntoView({ block: "center", behavior: "instant" })', css);
  await s.click(css);
}

test('the support page inside the desktop application', { timeout: 180000 }, async (t) => {
  const x = await startXvfb();
  t.after(() => killProc(x.proc));
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-support-e2e-'));
  const handler = installRecordingHandler(home);
  const h = await launchHost({ dataHome: home, xvfb: x }).catch((e) => { removeDir(home); throw e; });
  t.after(async () => { await stopHost(h); removeDir(home); });
  const s = h.session;

  await s.go('alvorim://localhost/colaboradores.html?tipo=correcao&pg=santuario#fale');
  await s.waitFor('return document.readyState === "complete"');
  await s.exec(`window.__errs = []; addEventListener('error', (e) => __errs.push(String(e.message)));`);

  const start = await s.exec(`return {
    action: document.getElementById('apForm').getAttribute('action'),
    notice: !document.getElementById('apOff').hidden, box: !document.getElementById('apPix').hidden,
    tipo: document.querySelector('input[name="tipo"]:checked').value, pagina: document.getElementById('apPag').value,
    mail: document.getElementById('apMail').getAttribute('href'), encoder: typeof qrcode, builder: typeof PixBR };`);
  assert.deepStrictEqual(start, { action: CONF.PUBLIC_ORIGIN + '/contato.php', notice: true, box: false,
    tipo: 'correcao', pagina: 'santuario', mail: 'mailto:' + CONF.CONTATO_EMAIL, encoder: 'function', builder: 'object' });
  await until('a mensagem recebe o foco', () => s.exec('return document.activeElement && document.activeElement.id === "apMsg"'), 5000);

  // The public site is out of reach here: the fallback to the reader's own e-mail program.
  await s.exec(`document.getElementById('apNome').value = 'Zé';
    document.getElementById('apMsg').value = 'Uma correção no santuário: a medida do átrio.';`);
  await click(s, '#apEnviar');
  const status = await until('a mensagem de falha', () => s.exec(`const t = document.getElementById('apSt').textContent;
    return t && t !== 'Enviando…' ? t : null;`), 30000);
  assert.strictEqual(status, 'Não foi possível enviar daqui agora. Enviar pelo seu e-mail, com a mensagem já preenchida.');
  const where = await s.url();
  await click(s, '#apSt a');
  const [opened] = await until('o programa de e-mail abre', () => { const l = handler.opened(); return l.length ? l : null; }, 8000);
  const u = new URL(opened);
  assert.strictEqual(u.protocol + u.pathname, 'mailto:' + CONF.CONTATO_EMAIL);
  assert.strictEqual(u.searchParams.get('subject'), '[Alvorim] Correção — O santuário');
  assert.strictEqual(u.searchParams.get('body'), 'Uma correção no santuário: a medida do átrio.\n\n— Zé\nParte do site: O santuário');
  assert.strictEqual(await s.url(), where, 'the window stays on the page');

  // Sharing in the host: the public site's address, by the share sheet or the clipboard.
  const hasShare = await s.exec('return typeof navigator.share === "function"');
  if (hasShare) t.diagnostic('the host offers a share sheet: sharing by the clipboard not exercised');
  else {
    await click(s, '#apShare');
    const notice = await until('o aviso', () => s.exec('const t = document.getElementById("fxToast"); return t && t.textContent'), 5000);
    assert.strictEqual(notice, 'Link do site copiado');
  }
  assert.deepStrictEqual(await s.exec('return window.__errs'), []);
});

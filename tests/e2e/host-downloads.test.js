'use strict';
// Downloads in the real host (its test build, whose save dialog is answered by the test): the
// backup export that the application's page starts goes through the save dialog with its
// suggested name and lands where the reader chose; a cancelled dialog writes nothing; a
// download of an outside address writes nothing and shows no dialog. The reader's download
// folder is a folder of the test, so anything written without asking would show up there.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { launchHost, stopHost, removeDir, UPDATE_TEST_BIN } = require('./lib/host');
const { installRecordingHandler } = require('./lib/bridge-handler');

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Every file under `dir`, relative, skipping the host's own profile and caches.
function filesUnder(dir, skip) {
  const out = [];
  const walk = (d) => {
    for (const e of fs.readdirSync(d, { withFileTypes: true })) {
      const p = path.join(d, e.name);
      if (skip.some((s) => p.startsWith(s))) continue;
      if (e.isDirectory()) walk(p); else out.push(path.relative(dir, p));
    }
  };
  walk(dir);
  return out.sort();
}

test('downloads in the real host', { skip: !fs.existsSync(UPDATE_TEST_BIN) && 'test host not built' }, async (t) => {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-dl-e2e-'));
  const downloads = path.join(home, 'Downloads');
  const chosen = path.join(home, 'escolhida');
  fs.mkdirSync(downloads);
  fs.mkdirSync(chosen);
  // Outside addresses a reader clicks go to a recording handler of the test's own.
  const handler = installRecordingHandler(home);
  fs.writeFileSync(path.join(home, 'config', 'user-dirs.dirs'), `XDG_DOWNLOAD_DIR="${downloads}"\n`);
  const answer = path.join(home, 'answer.txt');
  const log = path.join(home, 'dialogs.log');
  const hits = [];
  const server = http.createServer((req, res) => {
    hits.push(req.url);
    res.writeHead(200, { 'content-type': 'application/octet-stream', 'content-disposition': 'attachment; filename="fora.bin"' });
    res.end('conteúdo de fora');
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  const outside = `http://127.0.0.1:${server.address().port}`;
  const h = await launchHost({ dataHome: home, binary: UPDATE_TEST_BIN,
    env: { HOME: home, ALV_TEST_SAVE_ANSWER: answer, ALV_TEST_LOG: log } });
  t.after(async () => { await stopHost(h); server.close(); removeDir(home); });
  const s = h.session;
  await s.waitFor('return document.readyState === "complete" && !!window.__HOST__');
  const skip = [path.join(home, 'br.com.alvorim.app'), path.join(home, 'cache'), answer, log,
    path.join(home, 'config'), path.join(home, '.cache'), path.join(home, '.local'),
    path.join(home, 'recently-used.xbel'),  // GTK's list of files chosen in its dialogs
    ...handler.files];
  const dialogs = () => { try { return fs.readFileSync(log, 'utf8').split('\n').filter((l) => l.startsWith('save-dialog')); } catch { return []; } };
  const until = async (what, fn, ms = 10000) => {
    for (const end = Date.now() + ms; !fn();) {
      if (Date.now() > end) assert.fail('não aconteceu: ' + what);
      await sleep(100);
    }
  };
  // The page's own export: a generated file offered as a download when the reader presses a
  // button, as the studies page does (`reader` false: the page starts it by itself).
  const exportLink = async (name, text, { type = 'application/json', reader = true } = {}) => {
    await s.exec(`const b = document.createElement('button');
      b.id = 'exportar'; b.textContent = 'exportar';
      b.style.cssText = 'position:fixed;left:10px;top:120px;z-index:99999;font-size:30px';
      b.onclick = () => {
        const a = document.createElement('a');
        a.href = URL.createObjectURL(new Blob([arguments[1]], { type: arguments[2] }));
        a.download = arguments[0];
        document.body.appendChild(a); a.click(); a.remove(); b.remove();
      };
      document.body.appendChild(b);
      if (!arguments[3]) b.onclick();`, name, text, type, reader);
    if (reader) await s.click('#exportar');
  };
  const backup = JSON.stringify({ app: 'Alvorim', tipo: 'estudos', v: 1, em: '2026-12-21T12:00:00.000Z', itens: [] }, null, 2);

  await t.test('the backup export is saved where the reader chose, under its suggested name', async () => {
    fs.writeFileSync(answer, chosen);
    await exportLink('alvorim-estudos-2026-12-21.json', backup);
    const file = path.join(chosen, 'alvorim-estudos-2026-12-21.json');
    await until('o arquivo salvo', () => fs.existsSync(file) && fs.readFileSync(file, 'utf8') === backup);
    assert.deepStrictEqual(dialogs(), ['save-dialog alvorim-estudos-2026-12-21.json']);
    await sleep(500);
    assert.deepStrictEqual(filesUnder(home, skip), ['escolhida/alvorim-estudos-2026-12-21.json']);
    assert.strictEqual(await s.url(), 'alvorim://localhost/index.html');
  });

  // Without the reader's action a page opens no save dialog, however often it tries.
  await t.test('a download the page starts by itself is cancelled: no dialog, nothing written', async () => {
    fs.writeFileSync(answer, chosen);
    for (let i = 0; i < 5; i++) await exportLink(`sozinho-${i}.json`, backup, { reader: false });
    const refused = () => { try { return fs.readFileSync(log, 'utf8').split('\n').filter((l) => l.startsWith('download-refused')); } catch { return []; } };
    await until('as cinco recusas', () => refused().length === 5);
    await exportLink('alvorim-estudos-2026-12-23.json', backup);  // a reader's export after them still works
    await until('o diálogo do leitor', () => dialogs().length === 2);
    assert.deepStrictEqual(dialogs(), ['save-dialog alvorim-estudos-2026-12-21.json', 'save-dialog alvorim-estudos-2026-12-23.json']);
    const file = path.join(chosen, 'alvorim-estudos-2026-12-23.json');
    await until('o arquivo salvo', () => fs.existsSync(file));
    fs.rmSync(file);
  });

  await t.test('a cancelled save dialog writes nothing', async () => {
    fs.writeFileSync(answer, 'cancel');
    await exportLink('alvorim-estudos-2026-12-22.json', backup);
    await until('o diálogo', () => dialogs().length === 3);
    assert.strictEqual(dialogs()[2], 'save-dialog alvorim-estudos-2026-12-22.json');
    await sleep(1000);
    assert.deepStrictEqual(filesUnder(home, skip), ['escolhida/alvorim-estudos-2026-12-21.json']);
  });

  // A reader's click on an outside download link is a click on an outside address: it goes to
  // the desktop's handler like any other; the application itself downloads nothing.
  await t.test('a download of an outside address writes nothing and asks nothing', async () => {
    fs.writeFileSync(answer, chosen);
    // By a script, then by the reader's click on a link no page script handles. (The script's
    // click comes after the script has returned: the driver may otherwise wait for the navigation
    // the host turns away, and never answer.)
    await s.exec(`window.addEventListener('click', (e) => e.stopImmediatePropagation(), true);
      const a = document.createElement('a'); a.href = arguments[0]; a.download = 'fora.bin'; a.id = 'baixar';
      a.textContent = 'baixar'; a.style.cssText = 'position:fixed;left:10px;top:200px;z-index:9999;font-size:30px;background:#fff';
      document.body.appendChild(a); setTimeout(() => a.click(), 0);`, outside + '/arquivo.bin');
    // The reader's press is the X pointer's (WebDriver's actions): the driver's element click
    // waits for the navigation it starts, which the host turns away.
    const at = await s.exec(`const r = document.getElementById('baixar').getBoundingClientRect();
      return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)];`);
    await s.cmd('POST', '/actions', { actions: [{ type: 'pointer', id: 'm', parameters: { pointerType: 'mouse' }, actions: [
      { type: 'pointerMove', duration: 0, origin: 'viewport', x: at[0], y: at[1] }, { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }] });
    // The desktop's handler is launched without holding the window; then nothing else comes.
    await until('o endereço no programa do sistema', () => handler.opened().length > 0);
    await sleep(2000);
    assert.deepStrictEqual(dialogs().length, 3);
    assert.deepStrictEqual(hits, []);
    assert.deepStrictEqual(handler.opened(), [outside + '/arquivo.bin']);
    assert.deepStrictEqual(filesUnder(home, skip), ['escolhida/alvorim-estudos-2026-12-21.json']);
    assert.strictEqual(await s.url(), 'alvorim://localhost/index.html');
  });
});

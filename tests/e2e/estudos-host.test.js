'use strict';
// The studies page and the notes in the real host: a note being typed survives the window
// closing at once, in the studies page's list and in the note dialog; the page shows its
// application line instead of the web section; a backup file comes in through the file chooser.
const test = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { launchHost, stopHost, startXvfb, killProc, removeDir, xwindow, UPDATE_TEST_BIN } = require('./lib/host');

const ORIGIN = 'alvorim://localhost/';
const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const META = { k: 'diagrama:2300/ev-1844', g: 'A História da Redenção', t: 'Purificação do santuário', s: '1844 d.C.', href: 'diagrama.html#/2300/ev-1844' };

// The collection as committed to the profile's storage database (WebKit keeps values as
// UTF-16 text), read beside the host; null while there is none or the database is busy.
function committedStudies(home) {
  const db = path.join(home, 'br.com.alvorim.app', 'localstorage', 'alvorim_localhost_0.localstorage');
  if (!fs.existsSync(db)) return null;
  try {
    const hex = execFileSync('sqlite3', ['-readonly', db, "SELECT hex(value) FROM ItemTable WHERE key = 'alv.estudos'"],
      { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] }).trim();
    return hex ? JSON.parse(Buffer.from(hex, 'hex').toString('utf16le')).itens : null;
  } catch { return null; }
}
async function untilNote(home, k, want, ms = 10000) {
  let got;
  for (const end = Date.now() + ms; Date.now() < end; await sleep(100)) {
    const it = (committedStudies(home) || {})[k];
    got = it && it.nota;
    if (got === want) return;
  }
  assert.fail(`the profile holds ${JSON.stringify(got)} as the note, not ${JSON.stringify(want)}`);
}

async function typeInto(s, css, text) {
  const el = await s.cmd('POST', '/element', { using: 'css selector', value: css });
  await s.cmd('POST', `/element/${el[ELEMENT]}/click`, {});
  await s.cmd('POST', `/element/${el[ELEMENT]}/value`, { text });
}
async function page(h, file) {
  await h.session.go(ORIGIN + file);
  await h.session.waitFor(`return document.readyState === "complete" && location.href === "${ORIGIN + file}"`);
}

test('notes and backups in the host', async (t) => {
  const x = await startXvfb();
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-e2e-nota-'));
  t.after(async () => { await killProc(x.proc); removeDir(home); });

  const cases = [
    // The list's note: 500 ms of debounce that the closing window does not wait for.
    ['in the studies list', async (h) => {
      await page(h, 'estudos.html');
      await h.session.waitFor('return !!document.querySelector(".es-it .es-tx")');
      await typeInto(h.session, '.es-it .es-tx', 'Ler com Hebreus 9');
    }, 'Ler com Hebreus 9'],
    // The dialog's note: saved only by "Salvar", or by the page being left.
    ['in the note dialog', async (h) => {
      await page(h, 'index.html');
      await h.session.exec('Estudos.openNote(arguments[0])', META);
      await typeInto(h.session, '#esDlgTx', ' e Levítico 16');
    }, 'Ler com Hebreus 9 e Levítico 16'],
  ];
  for (const [name, typeNote, want] of cases) {
    await t.test('a note being typed ' + name + ' is kept when the window closes at once', async () => {
      const h = await launchHost({ dataHome: home, xvfb: x });
      try {
        await page(h, 'index.html');
        if (name === cases[0][0]) await h.session.exec('Estudos.save(arguments[0], { fav: true })', META);
        await typeNote(h);
        // At once, as the reader's click on the close button does.
        await xwindow(h.display, 'close', 'Alvorim');
        await xwindow(h.display, 'gone', 'Alvorim');
      } finally { await stopHost(h); }
      await untilNote(home, META.k, want);
    });
  }

  await t.test('the next launch shows the note', async () => {
    const h = await launchHost({ dataHome: home, xvfb: x });
    try {
      await page(h, 'estudos.html');
      await h.session.waitFor('return !!document.querySelector(".es-it .es-tx")');
      const r = await h.session.exec('return [document.querySelector(".es-it .es-tx").value, ' +
        'getComputedStyle(document.getElementById("app")).display, getComputedStyle(document.querySelector(".es-noapp")).display]');
      assert.deepStrictEqual(r, ['Ler com Hebreus 9 e Levítico 16', 'none', 'block']);
    } finally { await stopHost(h); }
  });

  // File reading, markup and the list's redraw in the engine readers use.
  await t.test('a backup file is imported through the file chooser, hostile text stays text; a click from a note counts', async () => {
    const file = path.join(home, 'alvorim-estudos.json');
    fs.writeFileSync(file, JSON.stringify({ app: 'Alvorim', tipo: 'estudos', v: 1, itens: [
      { k: 'genealogia:eva', g: 'Genealogia', t: '<img src=x onerror="window.__ran=1">Eva', href: 'genealogia.html#p/eva', fav: true, at: 5 },
      { k: 'x:1', g: 'Genealogia', t: 'Roubo', href: 'javascript:window.__ran=1', fav: true, at: 5 },
    ] }));
    const h = await launchHost({ dataHome: home, xvfb: x });
    try {
      await page(h, 'estudos.html');
      const el = await h.session.cmd('POST', '/element', { using: 'css selector', value: '#esArq' });
      await h.session.cmd('POST', `/element/${el[ELEMENT]}/value`, { text: file });
      await h.session.waitFor('return document.querySelectorAll(".es-it").length === 2');
      const r = await h.session.exec('return [window.__ran || 0, document.querySelectorAll("#esLista img").length, ' +
        'document.querySelector(arguments[0]).textContent, document.getElementById("fxToast").textContent, ' +
        'document.getElementById("esArq").value]', '.es-it[data-k="genealogia:eva"] .es-lk b');
      assert.deepStrictEqual(r, [0, 0, '<img src=x onerror="window.__ran=1">Eva', '1 item trazido do arquivo', '']);

      // From a note straight onto the star of its card: the click is not lost to the redraw.
      await typeInto(h.session, '.es-it[data-k="genealogia:eva"] .es-tx', 'Mãe dos viventes');
      const star = await h.session.cmd('POST', '/element', { using: 'css selector', value: '.es-it[data-k="genealogia:eva"] .es-st' });
      await h.session.cmd('POST', `/element/${star[ELEMENT]}/click`, {});
      await h.session.waitFor('var i = Estudos.all().filter(function (x) { return x.k === "genealogia:eva"; })[0];' +
        'return !!i && i.fav !== true && i.nota === "Mãe dos viventes"');
      assert.strictEqual(await h.session.exec('return document.getElementById("fxToast").textContent'), 'Tirado dos favoritos; a nota continua');
    } finally { await stopHost(h); }
  });
});

// The host's test build answers its save dialog from a file the test writes.
test('the studies page exports its backup through the host\'s save dialog', { skip: !fs.existsSync(UPDATE_TEST_BIN) && 'test host not built' }, async (t) => {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-e2e-exp-'));
  const chosen = path.join(home, 'escolhida');
  fs.mkdirSync(chosen);
  const answer = path.join(home, 'answer.txt');
  fs.writeFileSync(answer, chosen);
  const h = await launchHost({ dataHome: home, binary: UPDATE_TEST_BIN,
    env: { HOME: home, ALV_TEST_SAVE_ANSWER: answer, ALV_TEST_LOG: path.join(home, 'dialogs.log') } });
  t.after(async () => { await stopHost(h); removeDir(home); });
  await page(h, 'index.html');
  await h.session.exec('Estudos.save(arguments[0], { fav: true, nota: "Ação e expiação" })', META);
  await page(h, 'estudos.html');
  const el = await h.session.cmd('POST', '/element', { using: 'css selector', value: '#esExp' });
  await h.session.cmd('POST', `/element/${el[ELEMENT]}/click`, {});
  const name = `alvorim-estudos-${new Date().toISOString().slice(0, 10)}.json`;
  const file = path.join(chosen, name);
  let d = null;
  for (const end = Date.now() + 10000; !d && Date.now() < end; await sleep(100)) {
    try { d = JSON.parse(fs.readFileSync(file, 'utf8')); } catch { d = null; }
  }
  assert.ok(d, 'the backup file was saved as ' + name + ': ' + fs.readdirSync(chosen).join(', '));
  assert.deepStrictEqual([d.app, d.tipo, d.v, d.itens.length, d.itens[0].k, d.itens[0].nota],
    ['Alvorim', 'estudos', 1, 1, META.k, 'Ação e expiação']);
  assert.strictEqual(await h.session.exec('return document.getElementById("fxToast").textContent'), 'Arquivo de estudos baixado');
});

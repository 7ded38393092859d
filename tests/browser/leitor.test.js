'use strict';
// The chapter reader when its scripts fail or come late (routes of the real server changed in
// Chromium): the reader's own script, a book, and a reader closed before its chapter arrives.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');

const site = useSite();
// The offline worker would fetch the scripts itself, out of the routes' reach.
const open = () => site.page({ serviceWorkers: 'block' });

async function sanctuaryBlock(page) {
  await page.goto(site.url + 'santuario.html#altar');
  // The page follows its address a moment after the load, drawing the item's detail anew.
  await page.waitForFunction(() => document.getElementById('saDet').getAttribute('aria-labelledby') === 'chip-altar');
  await page.click('#saDet summary');
}

test('a reader that cannot be loaded says so, and the next click tries again', async () => {
  const page = await open();
  let refuse = true;
  await page.route('**/js/leitor.js', (r) => (refuse ? r.abort() : r.continue()));
  await sanctuaryBlock(page);
  await page.click('#saDet .vr-ler');
  await page.waitForFunction(() => { const t = document.getElementById('fxToast'); return t && t.textContent === 'Não foi possível abrir o leitor da Bíblia'; });
  assert.strictEqual(await page.locator('.lt-dlg').count(), 0);
  refuse = false;
  await page.click('#saDet .vr-ler');
  await page.waitForSelector('.lt-dlg[data-pronto="EXO.27"]');
  assert.deepStrictEqual(page.errors, []);
});

test('a book that cannot be loaded leaves a message in the open reader, which still closes', async () => {
  const page = await open();
  let refuse = true;
  await page.route('**/js/biblia/EXO.*.js', (r) => (refuse ? r.abort() : r.continue()));
  await sanctuaryBlock(page);
  await page.click('#saDet .vr-ler');
  await page.waitForSelector('.lt-dlg[open] .lt-msg[role=alert]');
  assert.strictEqual(await page.textContent('.lt-msg'), 'Não foi possível carregar o texto bíblico. Tente de novo.');
  assert.deepStrictEqual(await page.evaluate(() => [document.querySelector('.lt-ant').disabled, document.querySelector('.lt-prox').disabled]), [true, true]);
  await page.keyboard.press('Escape');
  // Focus goes back when the dialog's close event runs, a task after the key.
  await page.waitForFunction(() => !document.querySelector('.lt-dlg').open && document.activeElement.classList.contains('vr-ler'),
    null, { timeout: 5000 }).catch(() => {});
  assert.strictEqual(await page.evaluate(() => document.activeElement.classList.contains('vr-ler')), true);
  // The book is asked for again on the next opening.
  refuse = false;
  await page.click('#saDet .vr-ler');
  await page.waitForSelector('.lt-dlg[data-pronto="EXO.27"]');
  assert.strictEqual(await page.locator('.lt-dlg .lt-v').count(), 21);
});

test('clicks made while the reader loads open it once; a reader closed before its chapter arrives stays closed', async () => {
  const page = await open();
  let release;
  const held = new Promise((r) => { release = r; });
  await page.route('**/js/biblia/EXO.*.js', async (r) => { await held; r.continue(); });
  await sanctuaryBlock(page);
  await page.evaluate(() => { const b = document.querySelector('#saDet .vr-ler'); b.click(); b.click(); b.click(); });
  await page.waitForSelector('.lt-dlg[open] .lt-msg');
  assert.strictEqual(await page.locator('dialog.lt-dlg').count(), 1);
  assert.strictEqual(await page.evaluate(() => document.querySelectorAll('script[src="js/leitor.js"]').length), 1);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.querySelector('.lt-dlg').open);
  release();
  await page.waitForFunction(() => window.BIBLIA && window.BIBLIA.t && window.BIBLIA.t.EXO);
  await page.evaluate(() => new Promise((r) => setTimeout(r, 100)));
  assert.deepStrictEqual(await page.evaluate(() => [document.querySelector('.lt-dlg').open, location.search,
    document.querySelectorAll('.lt-dlg .lt-v').length]), [false, '', 0]);
  assert.deepStrictEqual(page.errors, []);
});

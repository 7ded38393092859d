'use strict';
// The favourite and note buttons, the note dialog, two windows of one profile, a backup file
// carried to another profile, and a hostile backup file.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const { useSite } = require('./lib/site');
const { framePage, serve, META } = require('./frame-fixture');

const site = useSite();
const EVA = { k: 'genealogia:eva', g: 'Genealogia', t: 'Eva', s: '', href: 'genealogia.html#p/eva' };

// A page with two panels' toolbars, and a panel handler that must not see the bar's clicks.
async function panelPage(ctx) {
  const page = await site.page({}, ctx);
  await page.goto(site.url + 'genealogia.html');
  await page.evaluate(([a, b]) => {
    window.__panel = 0;
    const main = document.querySelector('main');
    main.insertAdjacentHTML('beforeend', '<section id="p1">' + fxBar(a) + '</section><section id="p2">' + fxBar(b) + '</section>');
    main.addEventListener('click', () => window.__panel++);
  }, [META, EVA]);
  return page;
}
const state = (page) => page.evaluate(() => ({
  pressed: [...document.querySelectorAll('.es-fav')].map((b) => b.getAttribute('aria-pressed')),
  tem: [...document.querySelectorAll('.es-nota')].map((b) => b.classList.contains('tem')),
  badge: document.querySelector('.es-cnt').hidden ? null : document.querySelector('.es-cnt').getAttribute('data-n'),
}));

test('the bar markup carries its meta and shows the stored state', async () => {
  const page = await site.page();
  await page.addInitScript((m) => localStorage.setItem('alv.estudos',
    JSON.stringify({ v: 1, itens: { [m.k]: { ...m, fav: true, nota: 'x', at: 1, criado: 1 } } })), META);
  await page.goto(site.url + 'genealogia.html');
  const r = await page.evaluate((m) => {
    const box = document.createElement('div');
    box.innerHTML = Estudos.bar(m);
    const bar = box.firstElementChild, fav = bar.querySelector('.es-fav'), nota = bar.querySelector('.es-nota');
    return { cls: bar.className, meta: JSON.parse(bar.getAttribute('data-es')),
      fav: [fav.getAttribute('aria-label'), fav.getAttribute('aria-pressed'), fav.title, fav.textContent, !!fav.querySelector('svg')],
      nota: [nota.className, nota.getAttribute('aria-label'), nota.title, nota.textContent, !!nota.querySelector('svg')] };
  }, META);
  assert.deepStrictEqual(r, { cls: 'es-bar', meta: META,
    fav: ['Favorito', 'true', 'Guardar nos favoritos', 'Favorito', true],
    nota: ['es-nota tem', 'Nota', 'Escrever uma nota sobre este item', 'Nota', true] });
});

test('favourite clicks: toggle, notices, badge, and the panel never sees the click', async () => {
  const page = await panelPage();
  await page.click('#p1 .es-fav');
  assert.deepStrictEqual(await state(page), { pressed: ['true', 'false'], tem: [false, false], badge: '1' });
  assert.strictEqual(await page.textContent('#fxToast'), 'Guardado nos favoritos');
  await page.click('#p2 .es-fav');
  assert.strictEqual((await state(page)).badge, '2');
  await page.click('#p1 .es-fav');
  assert.deepStrictEqual(await state(page), { pressed: ['false', 'true'], tem: [false, false], badge: '1' });
  assert.strictEqual(await page.textContent('#fxToast'), 'Tirado dos favoritos');
  assert.strictEqual(await page.evaluate(() => window.__panel), 0);
  // The button acts on the item of its own bar, whatever the page shows now.
  await page.evaluate(() => { document.title = 'Alvorim · Outra coisa'; });
  await page.click('#p2 .es-fav');
  assert.deepStrictEqual(await page.evaluate(() => Estudos.todos().length), 0);
});

test('note dialog: open, type, save with the button and with Ctrl+Enter, Escape, backdrop, delete, focus', async () => {
  const page = await panelPage();
  // The dialog's close event is a task of its own: let it run before looking.
  const settle = () => page.evaluate(() => new Promise((r) => setTimeout(r, 30)));
  await page.click('#p1 .es-nota');
  const d = await page.evaluate(() => {
    const dl = document.querySelector('dialog.es-dlg');
    return { open: dl.open, modal: dl.matches(':modal'), t: document.getElementById('esDlgT').textContent,
      s: document.getElementById('esDlgS').textContent, focus: document.activeElement.id,
      ta: [document.getElementById('esDlgTx').rows, document.getElementById('esDlgTx').maxLength, document.getElementById('esDlgTx').placeholder],
      del: document.querySelector('.es-del').hidden,
      buttons: [...dl.querySelectorAll('footer button')].filter((b) => !b.hidden).map((b) => b.textContent) };
  });
  assert.deepStrictEqual(d, { open: true, modal: true, t: 'Adão', s: 'Genealogia · c. 4114 a.C.', focus: 'esDlgTx',
    ta: [7, 20000, 'Escreva o que aprendeu, uma pergunta ou um texto para lembrar…'], del: true, buttons: ['Cancelar', 'Salvar'] });
  await page.keyboard.type('O primeiro homem');
  await page.click('.es-dlg .run'); await settle();
  assert.strictEqual(await page.evaluate(() => document.querySelector('.es-dlg').open), false);
  assert.strictEqual(await page.textContent('#fxToast'), 'Nota salva em Meus estudos');
  assert.deepStrictEqual(await state(page), { pressed: ['false', 'false'], tem: [true, false], badge: '1' });
  assert.strictEqual(await page.evaluate(() => document.activeElement.closest('#p1') && document.activeElement.className), 'es-nota tem',
    'focus returns to the note button');

  // Reopening shows the note with the caret at its end; Escape leaves it unchanged.
  await page.click('#p1 .es-nota');
  assert.deepStrictEqual(await page.evaluate(() => {
    const ta = document.getElementById('esDlgTx');
    return [ta.value, ta.selectionStart, document.querySelector('.es-del').hidden];
  }), ['O primeiro homem', 16, false]);
  await page.keyboard.type(' e mais');
  await page.keyboard.press('Escape'); await settle();
  assert.strictEqual(await page.evaluate(() => Estudos.todos()[0].nota), 'O primeiro homem');

  // A click on the backdrop cancels too; "Cancelar" as well.
  await page.click('#p1 .es-nota');
  await page.keyboard.type('!!!');
  await page.mouse.click(5, 5); await settle();
  assert.strictEqual(await page.evaluate(() => [document.querySelector('.es-dlg').open, Estudos.todos()[0].nota].join('|')), 'false|O primeiro homem');
  await page.click('#p1 .es-nota');
  await page.click('.es-dlg .es-cancel'); await settle();
  assert.strictEqual(await page.evaluate(() => Estudos.todos()[0].nota), 'O primeiro homem');

  // Ctrl+Enter saves.
  await page.click('#p1 .es-nota');
  await page.keyboard.type(' de todos');
  await page.keyboard.press('Control+Enter'); await settle();
  assert.strictEqual(await page.evaluate(() => Estudos.todos()[0].nota), 'O primeiro homem de todos');

  // "Apagar nota" removes the note, and the item with it (it is no favourite).
  await page.click('#p1 .es-nota');
  await page.click('.es-dlg .es-del'); await settle();
  assert.strictEqual(await page.textContent('#fxToast'), 'Nota apagada');
  assert.deepStrictEqual(await state(page), { pressed: ['false', 'false'], tem: [false, false], badge: null });

  // Saving only spaces where there was no note: item not kept and no notice.
  await page.evaluate(() => fxToast('antes'));
  await page.click('#p2 .es-nota');
  await page.keyboard.type('    ');
  await page.click('.es-dlg .run'); await settle();
  assert.strictEqual(await page.textContent('#fxToast'), 'antes');
  assert.strictEqual(await page.evaluate(() => Estudos.todos().length), 0);
  assert.strictEqual(await page.evaluate(() => document.querySelectorAll('dialog.es-dlg').length), 1, 'one dialog, reused');
  assert.strictEqual(await page.evaluate(() => window.__panel), 0);
  assert.deepStrictEqual(page.errors, []);
});

test('note dialog: a selection dragged onto the backdrop keeps the dialog; reopening settles the previous note', async () => {
  const page = await panelPage();
  const settle = () => page.evaluate(() => new Promise((r) => setTimeout(r, 30)));
  const notes = () => page.evaluate(() => Object.fromEntries(Estudos.todos().map((i) => [i.k, i.nota])));

  // Pressing in the text area and releasing over the backdrop is a selection, not a dismissal.
  await page.click('#p1 .es-nota');
  await page.keyboard.type('texto que não pode se perder');
  const box = await page.locator('#esDlgTx').boundingBox();
  await page.mouse.move(box.x + 30, box.y + 12);
  await page.mouse.down();
  await page.mouse.move(5, 5, { steps: 4 });
  await page.mouse.up();
  await settle();
  assert.strictEqual(await page.evaluate(() => document.querySelector('.es-dlg').open), true);
  await page.click('.es-dlg .run'); await settle();
  assert.deepStrictEqual(await notes(), { 'genealogia:adao': 'texto que não pode se perder' });

  // Each case opens a second item before the first closing's close event has run; the note
  // typed then belongs to the second item, and the first keeps what its own closing decided.
  const cases = [
    { why: 'opened again while open', save: false, want: 'texto que não pode se perder' },
    { why: 'saved, then opened again in the same task', save: true, want: 'salva antes' },
  ];
  for (const c of cases) {
    await page.evaluate(([save, adao, eva]) => {
      Estudos.abrirNota(adao);
      if (save) {
        document.getElementById('esDlgTx').value = 'salva antes';
        document.querySelector('.es-dlg .run').click();
      }
      Estudos.abrirNota(eva);
    }, [c.save, META, EVA]);
    await settle();
    assert.deepStrictEqual([await page.textContent('#esDlgT'), await page.evaluate(() => document.querySelector('.es-dlg').open)],
      ['Eva', true], c.why);
    await page.fill('#esDlgTx', 'nota de Eva: ' + c.why);
    await page.click('.es-dlg .run'); await settle();
    assert.deepStrictEqual(await notes(), { 'genealogia:adao': c.want, 'genealogia:eva': 'nota de Eva: ' + c.why }, c.why);
  }
  assert.deepStrictEqual(page.errors, []);
});

test('two windows of one profile see each other\'s changes without reloading', async () => {
  const ctx = await site.context();
  const a = await panelPage(ctx);
  const b = await panelPage(ctx);
  await a.click('#p1 .es-fav');
  await b.waitForFunction(() => document.querySelector('#p1 .es-fav').getAttribute('aria-pressed') === 'true');
  assert.deepStrictEqual(await state(b), { pressed: ['true', 'false'], tem: [false, false], badge: '1' });
  await b.click('#p2 .es-nota');
  await b.keyboard.type('nota da segunda janela');
  await b.click('.es-dlg .run');
  await a.waitForFunction(() => document.querySelector('#p2 .es-nota').classList.contains('tem'));
  assert.deepStrictEqual(await state(a), { pressed: ['true', 'false'], tem: [false, true], badge: '2' });
  // Listeners of the other window run too; clearing storage elsewhere empties the collection.
  await a.evaluate(() => { window.__heard = 0; Estudos.ouvir(() => window.__heard++); });
  await b.evaluate(() => localStorage.clear());
  await a.waitForFunction(() => window.__heard > 0 && document.querySelector('.es-cnt').hidden);
  assert.strictEqual(await a.evaluate(() => Estudos.todos().length), 0);
});

test('backup file: exported as a download, imported on another profile from a chosen file', async () => {
  const ctx = await site.context({ acceptDownloads: true });
  const page = await panelPage(ctx);
  await page.click('#p1 .es-fav');
  await page.click('#p2 .es-nota');
  await page.keyboard.type('Mãe de todos os viventes');
  await page.click('.es-dlg .run');
  await page.waitForFunction(() => Estudos.todos().length === 2);
  // What the studies page does with the export document: a file for the reader to keep.
  await page.evaluate(() => {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([Estudos.exportar()], { type: 'application/json' }));
    a.download = 'alvorim-estudos.json';
    a.id = 'baixar';
    a.textContent = 'Exportar';
    document.querySelector('main').appendChild(a);
  });
  const [dl] = await Promise.all([page.waitForEvent('download'), page.click('#baixar')]);
  assert.strictEqual(dl.suggestedFilename(), 'alvorim-estudos.json');
  const file = await dl.path();
  const saved = JSON.parse(fs.readFileSync(file, 'utf8'));
  assert.deepStrictEqual(saved.itens.map((i) => [i.k, !!i.fav, i.nota || '']),
    [['genealogia:adao', true, ''], ['genealogia:eva', false, 'Mãe de todos os viventes']]);

  const ctx2 = await site.context();
  await serve(ctx2, site.url + 'x-importar.html', framePage({
    body: '<label>Arquivo <input type="file" id="arq" accept="application/json"></label><output id="res"></output>' +
      '<script>document.getElementById("arq").addEventListener("change",async(e)=>{' +
      'try{res.textContent=String(Estudos.importar(await e.target.files[0].text()))}catch(err){res.textContent="erro"}});</script>' }));
  const p2 = await site.page({}, ctx2);
  await p2.goto(site.url + 'x-importar.html');
  await p2.setInputFiles('#arq', file);
  await p2.waitForFunction(() => document.getElementById('res').textContent !== '');
  assert.strictEqual(await p2.textContent('#res'), '2');
  assert.strictEqual(await p2.evaluate(() => document.querySelector('.es-cnt').getAttribute('data-n')), '2');
  await p2.setInputFiles('#arq', { name: 'x.json', mimeType: 'application/json', buffer: Buffer.from('isto não é json') });
  await p2.waitForFunction(() => document.getElementById('res').textContent === 'erro');
  assert.strictEqual(await p2.evaluate(() => Estudos.todos().length), 2, 'a bad file changes nothing');
});

test('a hostile backup file renders inert in bars, dialog, badge and notices', async () => {
  const X = '"><img src=x onerror="window.__pwned=1"><script>window.__pwned=2</script>\'';
  const page = await site.page();
  await page.goto(site.url + 'genealogia.html');
  const r = await page.evaluate((x) => {
    const n = Estudos.importar(JSON.stringify({ app: x, tipo: x, v: x, em: x, itens: [
      { k: x, g: x, t: x, s: x, href: 'genealogia.html#' + x, nota: x, fav: true, at: 1, criado: 1 },
      { k: x + '2', g: x, t: x, s: x, href: 'javascript:window.__pwned=3', nota: x, fav: true },
    ] }));
    const main = document.querySelector('main');
    Estudos.todos().forEach((it) => main.insertAdjacentHTML('beforeend', fxBar(it)));
    return n;
  }, X);
  assert.strictEqual(r, 1);
  await page.click('.es-nota');
  const s = await page.evaluate((x) => ({
    imgs: document.querySelectorAll('img').length,
    scripts: [...document.querySelectorAll('script')].filter((e) => e.textContent.includes('__pwned')).length,
    title: document.getElementById('esDlgT').textContent === x,
    sub: document.getElementById('esDlgS').textContent === x + ' · ' + x,
    note: document.getElementById('esDlgTx').value === x,
    meta: JSON.parse(document.querySelector('.es-bar').getAttribute('data-es')).k === x,
  }), X);
  await page.keyboard.press('Escape');
  await page.evaluate(() => new Promise((r) => setTimeout(r, 30)));
  await page.click('.es-fav');
  await page.evaluate(() => new Promise((r) => setTimeout(r, 100)));
  assert.deepStrictEqual(s, { imgs: 0, scripts: 0, title: true, sub: true, note: true, meta: true });
  assert.strictEqual(await page.evaluate(() => window.__pwned), undefined);
  assert.deepStrictEqual(page.errors, []);
});

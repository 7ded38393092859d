'use strict';
// The note dialog and the backup file where the engine matters, in Chromium and in the host:
// the modal dialog, its keys and backdrop, focus, and a backup file chosen from disk.
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { useEngines } = require('../lib/engines');
const { framePage, META } = require('../browser/frame-fixture');

const E = useEngines();
const EVA = { k: 'genealogia:eva', g: 'Genealogia', t: 'Eva', s: '', href: 'genealogia.html#p/eva' };

// A page with two panels' toolbars, and a panel handler that must not see the bar's clicks.
async function panelPage(p) {
  // The site's frame alone, as on the genealogy page (whose own canvas and tools would cover the bars).
  await p.openHtml(framePage({ pg: 'genealogia', title: 'Alvorim · Genealogia de Adão a Jesus' }));
  await p.eval(([a, b]) => {
    window.__panel = 0;
    // Every closing of a dialog (its open attribute removed) and every close event, counted.
    window.__dlg = { closings: 0, closed: 0 };
    new MutationObserver((rs) => { for (const r of rs) if (r.oldValue !== null) window.__dlg.closings++; })
      .observe(document, { subtree: true, attributes: true, attributeFilter: ['open'], attributeOldValue: true });
    document.addEventListener('close', () => window.__dlg.closed++, true);
    const main = document.querySelector('main');
    main.insertAdjacentHTML('beforeend', '<section id="p1">' + fxBar(a) + '</section><section id="p2">' + fxBar(b) + '</section>');
    main.addEventListener('click', () => window.__panel++);
  }, [META, EVA]);
}
const state = (p) => p.eval(() => ({
  pressed: [...document.querySelectorAll('.es-fav')].map((b) => b.getAttribute('aria-pressed')),
  tem: [...document.querySelectorAll('.es-nota')].map((b) => b.classList.contains('tem')),
  badge: document.querySelector('.es-cnt').hidden ? null : document.querySelector('.es-cnt').getAttribute('data-n'),
}));
// The dialog's close event is a task of its own: wait until every closing has had its event
// (and so the page's own close handler has run) before looking.
const settle = (p) => p.waitFor(() => window.__dlg.closed >= window.__dlg.closings);
const isOpen = (p) => p.eval(() => document.querySelector('.es-dlg').open);
const note = (p) => p.eval(() => (Estudos.all()[0] || {}).nota);

E.test('note dialog: open, type, save with the button and with Ctrl+Enter, Escape, backdrop, delete, focus', async (p) => {
  await panelPage(p);
  await p.click('#p1 .es-nota');
  const d = await p.eval(() => {
    const dl = document.querySelector('dialog.es-dlg');
    return { open: dl.open, modal: dl.matches(':modal'), t: document.getElementById('esDlgT').textContent,
      s: document.getElementById('esDlgS').textContent, focus: document.activeElement.id,
      ta: [document.getElementById('esDlgTx').rows, document.getElementById('esDlgTx').maxLength, document.getElementById('esDlgTx').placeholder],
      del: document.querySelector('.es-del').hidden,
      buttons: [...dl.querySelectorAll('footer button')].filter((b) => !b.hidden).map((b) => b.textContent) };
  });
  assert.deepStrictEqual(d, { open: true, modal: true, t: 'Adão', s: 'Genealogia · c. 4114 a.C.', focus: 'esDlgTx',
    ta: [7, 20000, 'Escreva o que aprendeu, uma pergunta ou um texto para lembrar…'], del: true, buttons: ['Cancelar', 'Salvar'] });
  await p.type('O primeiro homem');
  await p.click('.es-dlg .run'); await settle(p);
  assert.strictEqual(await isOpen(p), false);
  assert.strictEqual(await p.text('#fxToast'), 'Nota salva em Meus estudos');
  assert.deepStrictEqual(await state(p), { pressed: ['false', 'false'], tem: [true, false], badge: '1' });
  assert.strictEqual(await p.eval(() => document.activeElement.closest('#p1') && document.activeElement.className), 'es-nota tem',
    'focus returns to the note button');

  // Reopening shows the note with the caret at its end; Escape leaves it unchanged.
  await p.click('#p1 .es-nota');
  assert.deepStrictEqual(await p.eval(() => {
    const ta = document.getElementById('esDlgTx');
    return [ta.value, ta.selectionStart, document.querySelector('.es-del').hidden];
  }), ['O primeiro homem', 16, false]);
  await p.type(' e mais');
  await p.press('Escape'); await settle(p);
  assert.deepStrictEqual([await isOpen(p), await note(p)], [false, 'O primeiro homem']);

  // A click on the backdrop cancels too; "Cancelar" as well.
  await p.click('#p1 .es-nota');
  await p.type('!!!');
  await p.mouse.click(5, 5); await settle(p);
  assert.deepStrictEqual([await isOpen(p), await note(p)], [false, 'O primeiro homem'], 'backdrop');
  await p.click('#p1 .es-nota');
  await p.click('.es-dlg .es-cancel'); await settle(p);
  assert.deepStrictEqual([await isOpen(p), await note(p)], [false, 'O primeiro homem'], 'Cancelar');

  // Ctrl+Enter saves, accented text included.
  await p.click('#p1 .es-nota');
  await p.type(' de todos, ação e graça');
  await p.press('Control+Enter'); await settle(p);
  assert.strictEqual(await note(p), 'O primeiro homem de todos, ação e graça');

  // "Apagar nota" removes the note, and the item with it (it is no favourite).
  await p.click('#p1 .es-nota');
  await p.click('.es-dlg .es-del'); await settle(p);
  assert.strictEqual(await p.text('#fxToast'), 'Nota apagada');
  assert.deepStrictEqual(await state(p), { pressed: ['false', 'false'], tem: [false, false], badge: null });

  // Saving only spaces where there was no note: item not kept and no notice.
  await p.eval(() => fxToast('antes'));
  await p.click('#p2 .es-nota');
  await p.type('    ');
  await p.click('.es-dlg .run'); await settle(p);
  assert.strictEqual(await p.text('#fxToast'), 'antes');
  assert.deepStrictEqual(await p.eval(() => [Estudos.all().length, document.querySelectorAll('dialog.es-dlg').length, window.__panel]),
    [0, 1, 0], 'nothing kept, one dialog reused, the panel never saw a click');
  assert.deepStrictEqual(await p.errors(), []);
});

E.test('note dialog: a selection dragged onto the backdrop keeps the dialog; reopening settles the previous note', async (p) => {
  await panelPage(p);
  const notes = () => p.eval(() => Object.fromEntries(Estudos.all().map((i) => [i.k, i.nota])));
  // Pressing in the text area and releasing over the backdrop is a selection, not a dismissal.
  await p.click('#p1 .es-nota');
  await p.type('texto que não pode se perder');
  const box = await p.eval(() => { const r = document.getElementById('esDlgTx').getBoundingClientRect(); return { x: r.x, y: r.y }; });
  await p.mouse.move(box.x + 30, box.y + 12);
  await p.mouse.down();
  for (let i = 1; i <= 4; i++) await p.mouse.move(box.x + 30 + (5 - box.x - 30) * i / 4, box.y + 12 + (5 - box.y - 12) * i / 4);
  await p.mouse.up();
  await settle(p);
  assert.strictEqual(await isOpen(p), true);
  await p.click('.es-dlg .run'); await settle(p);
  assert.deepStrictEqual(await notes(), { 'genealogia:adao': 'texto que não pode se perder' });

  // Each case opens a second item before the first closing's close event has run; the note
  // typed then belongs to the second item, and the first keeps what its own closing decided.
  const cases = [
    { why: 'opened again while open', save: false, want: 'texto que não pode se perder' },
    { why: 'saved, then opened again in the same task', save: true, want: 'salva antes' },
  ];
  for (const c of cases) {
    await p.eval(([save, adao, eva]) => {
      Estudos.openNote(adao);
      if (save) {
        document.getElementById('esDlgTx').value = 'salva antes';
        document.querySelector('.es-dlg .run').click();
      }
      Estudos.openNote(eva);
    }, [c.save, META, EVA]);
    await settle(p);
    assert.deepStrictEqual([await p.text('#esDlgT'), await isOpen(p)], ['Eva', true], c.why);
    await p.eval(() => { document.getElementById('esDlgTx').value = ''; });
    await p.focus('#esDlgTx');
    await p.type('nota de Eva: ' + c.why);
    await p.click('.es-dlg .run'); await settle(p);
    assert.deepStrictEqual(await notes(), { 'genealogia:adao': c.want, 'genealogia:eva': 'nota de Eva: ' + c.why }, c.why);
  }
  assert.deepStrictEqual(await p.errors(), []);
});

// What the studies page does with the export document: a file for the reader to keep.
async function exportLink(p) {
  await panelPage(p);
  await p.click('#p1 .es-fav');
  await p.click('#p2 .es-nota');
  await p.type('Mãe de todos os viventes');
  await p.click('.es-dlg .run');
  await p.waitFor(() => Estudos.all().length === 2);
  await p.eval(() => {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([Estudos.exportText()], { type: 'application/json' }));
    a.download = 'alvorim-estudos.json';
    a.id = 'baixar';
    a.textContent = 'Exportar';
    document.querySelector('main').appendChild(a);
  });
}
const EXPORTED = [['genealogia:adao', true, ''], ['genealogia:eva', false, 'Mãe de todos os viventes']];

E.test('backup file: exported as a download named alvorim-estudos.json', async (p) => {
  await exportLink(p);
  const dl = await p.download(() => p.click('#baixar'));
  assert.strictEqual(dl.name, 'alvorim-estudos.json');
  const saved = JSON.parse(fs.readFileSync(dl.path, 'utf8'));
  assert.deepStrictEqual(saved.itens.map((i) => [i.k, !!i.fav, i.nota || '']), EXPORTED);
}, { page: { downloads: true } });

E.test('backup file: chosen from disk and imported; a file that is not JSON changes nothing', async (p) => {
  await exportLink(p);
  const doc = await p.eval(() => Estudos.exportText());
  assert.deepStrictEqual(JSON.parse(doc).itens.map((i) => [i.k, !!i.fav, i.nota || '']), EXPORTED);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-backup-'));
  try {
    const good = path.join(dir, 'alvorim-estudos.json');
    const bad = path.join(dir, 'x.json');
    fs.writeFileSync(good, doc);
    fs.writeFileSync(bad, 'isto não é json');
    // Another profile: empty storage, a page with a file field.
    await p.setStorage({});
    await p.openHtml(framePage({
      body: '<label>Arquivo <input type="file" id="arq" accept="application/json"></label><output id="res"></output>' +
        '<script>document.getElementById("arq").addEventListener("change",async(e)=>{' +
        'try{res.textContent=String(Estudos.importText(await e.target.files[0].text()))}catch(err){res.textContent="erro"}});</script>' }));
    await p.setInputFiles('#arq', good);
    await p.waitFor(() => document.getElementById('res').textContent !== '');
    assert.deepStrictEqual(await p.eval(() => [document.getElementById('res').textContent,
      document.querySelector('.es-cnt').getAttribute('data-n'), Estudos.all().map((i) => i.nota || '')]),
    ['2', '2', ['', 'Mãe de todos os viventes']]);
    await p.eval(() => { document.getElementById('res').textContent = ''; });
    await p.setInputFiles('#arq', bad);
    await p.waitFor(() => document.getElementById('res').textContent === 'erro');
    assert.strictEqual(await p.eval(() => Estudos.all().length), 2, 'a bad file changes nothing');
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

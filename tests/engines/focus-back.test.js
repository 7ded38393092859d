'use strict';
// Every dialog that gives the focus back to its opener, in Chromium and in the host: a dialog's
// close event comes a task after its closing, so a Tab pressed in between has moved the focus
// already; the dialog leaves it there. Closed without a move, the focus is back on the opener.
const assert = require('node:assert');
const { useEngines } = require('../lib/engines');

const E = useEngines();
const SEEN = { 'fx.seen': 'true', 'fx.visited': 'true', 'fx.guia.imperios': '1', 'fx.guia.genealogia': '1', 'fx.guia.profecias': '1' };

// opener: what opens the dialog (the first one shown); ready: the page has wired it; read: the
// reader's passage, opened from the page's script with the focus on the opener (the reader's own
// buttons sit in folded verse blocks).
const CASES = [
  { name: 'note dialog of the studies', page: 'imperios.html', opener: '.es-nota', dialog: 'dialog.es-dlg' },
  { name: 'chapter reader', page: 'santuario.html#altar', opener: '#saDet summary', dialog: 'dialog.lt-dlg', read: 'EXO.27' },
  { name: 'list of the nodes', page: 'diagrama.html#/2300', opener: '#listBtn', dialog: 'dialog.lst', ready: () => !!(window.Lista && document.querySelector('#listBtn svg')) },
  { name: 'picture export', page: 'diagrama.html#/2300', opener: '#expBtn', dialog: 'dialog.exp', ready: () => !!(window.Exportar && document.querySelector('#expBtn svg')) },
];

// In the page: the opener focused and used.
function openIt({ opener, read }) {
  const b = [...document.querySelectorAll(opener)].find((e) => e.getClientRects().length);
  b.dataset.fb = '';
  b.focus();
  if (read) Leitor.open(read);
  else b.click();
}
// In the page: closes the dialog, moves the focus to the header's first link at once when asked
// (as a Tab would before the close event), and gives where the focus is once that event has run.
function closeIt({ dialog, move }) {
  const d = document.querySelector(dialog);
  // Listeners run in order: this one after the dialog's own.
  const done = new Promise((r) => d.addEventListener('close', () => r(), { once: true }));
  d.close();
  if (move) document.querySelector('#site a[href]').focus();
  return done.then(() => {
    const a = document.activeElement;
    return a.hasAttribute('data-fb') ? 'opener' : a.closest('#site') ? 'header' : a.tagName + '.' + a.className;
  });
}

for (const c of CASES) {
  E.test(`${c.name}: the focus goes back to the opener, unless moved before the close event`, async (p) => {
    await p.setStorage(SEEN);
    await p.goto(c.page);
    await p.waitFor((s) => [...document.querySelectorAll(s)].some((e) => e.getClientRects().length), c.opener);
    if (c.ready) await p.waitFor(c.ready);
    const isOpen = (s) => !!document.querySelector(s) && document.querySelector(s).open;
    for (const [move, want] of [[false, 'opener'], [true, 'header']]) {
      await p.eval(openIt, { opener: c.opener, read: c.read });
      await p.waitFor(isOpen, c.dialog);
      assert.strictEqual(await p.eval(closeIt, { dialog: c.dialog, move }), want, move ? 'moved before the close event' : 'closed');
    }
    assert.deepStrictEqual(await p.errors(), []);
  });
}

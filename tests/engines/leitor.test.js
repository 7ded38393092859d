'use strict';
// The chapter reader in Chromium and in the host's WebKitGTK: opened from a panel's verse
// block, the cited verses marked, chapters across books, keys and focus, text size, favourite
// and note, the address that reopens a passage, and the Bible group of the header search.
const assert = require('node:assert');
const { useEngines } = require('../lib/engines');

const E = useEngines();

const OPEN = () => { const d = document.querySelector('.lt-dlg'); return !!(d && d.open && d.querySelector('.lt-v')); };
// What the reader shows, with the source text of the chapter for comparison.
function shown() {
  const d = document.querySelector('.lt-dlg');
  const title = d.querySelector('#ltT').textContent;
  const code = new URLSearchParams(location.search).get('ler');
  const bk = code && window.BIBLIA && window.BIBLIA.t[code.split('.')[0]];
  const src = bk ? bk.c[+code.split('.')[1] - 1] : null;
  const verses = [...d.querySelectorAll('.lt-v')];
  return {
    open: d.open, title, ler: code, hash: location.hash,
    n: verses.length,
    same: !!src && verses.every((v, i) => v.textContent === (i + 1) + src[i]),
    marked: [...d.querySelectorAll('mark.lt-m .lt-v')].map((v) => +v.id.slice(4)),
    prev: d.querySelector('.lt-ant').textContent, prevOff: d.querySelector('.lt-ant').disabled,
    next: d.querySelector('.lt-prox').textContent, nextOff: d.querySelector('.lt-prox').disabled,
    ara: d.querySelector('.lt-ara').href,
    inside: d.contains(document.activeElement),
  };
}
// Until the chapter is drawn in full, its neighbours named; returns its title.
const waitTitle = (p, t) => p.waitFor((x) => {
  const d = document.querySelector('.lt-dlg');
  return d && d.open && d.hasAttribute('data-pronto') && d.querySelector('#ltT').textContent === x;
}, t);

// The reader has closed and its close event has run (a task after the key or click): the
// address has lost its passage. A fault that leaves it there fails the assertion that follows.
async function closed(p) {
  await p.waitFor(() => !document.querySelector('.lt-dlg').open && !/[?&]ler=/.test(location.search)).catch(() => {});
}

E.test('"Ler o capítulo" in a panel opens the chapter on demand, marks the cited verses and Escape gives the focus back', async (p) => {
  await p.goto('santuario.html#altar');
  // The detail first drawn may be the page's default object's; the address's object follows.
  await p.waitFor(() => { const b = document.querySelector('#saDet .vr-ler'); return b && b.getAttribute('data-ler') === 'EXO.27.1-8'; });
  // Nothing of the reader or of the Bible is loaded before it is asked for.
  assert.deepStrictEqual(await p.eval(() => [typeof window.Biblia, !!document.querySelector('script[src*="leitor"], script[src*="biblia"]'),
    performance.getEntriesByType('resource').filter((r) => /leitor|biblia/.test(r.name)).length]), ['undefined', false, 0]);
  const ler = await p.eval(() => document.querySelector('#saDet .vr-ler').getAttribute('data-ler'));
  assert.strictEqual(ler, 'EXO.27.1-8');
  // The panel keeps its verse texts folded under "Ler os textos".
  // (scrolled into view first: the host's driver does not scroll the panel for a click)
  const into = (css) => p.eval((c) => { document.querySelector(c).scrollIntoView({ block: 'center', behavior: 'instant' }); }, css);
  await into('#saDet summary');
  await p.click('#saDet summary');
  await p.waitFor(() => { const b = document.querySelector('#saDet .vr-ler'); return b.getBoundingClientRect().height > 0; });
  await into('#saDet .vr-ler');
  // The opened texts may still be moving the panel's layout: click once the button stays put.
  await p.waitFor(() => new Promise((res) => {
    const b = document.querySelector('#saDet .vr-ler'), y = b.getBoundingClientRect().top;
    setTimeout(() => res(Math.abs(b.getBoundingClientRect().top - y) < 0.5), 150);
  }));
  await p.click('#saDet .vr-ler');
  await waitTitle(p, 'Êxodo 27');
  const r = await p.eval(shown);
  assert.deepStrictEqual([r.title, r.ler, r.hash, r.n, r.same, r.marked, r.prev, r.next, r.inside],
    ['Êxodo 27', 'EXO.27.1-8', '#altar', 21, true, [1, 2, 3, 4, 5, 6, 7, 8], '← Êxodo 26', 'Êxodo 28 →', true]);
  assert.strictEqual(r.ara, 'https://www.bible.com/pt/bible/1608/EXO.27.ARA');
  // Only the part of the book read was fetched.
  const loaded = await p.eval(() => [...document.querySelectorAll('script[src]')].map((x) => x.getAttribute('src'))
    .filter((n) => /leitor|biblia/.test(n)).sort());
  assert.strictEqual(loaded.length, 4, JSON.stringify(loaded));
  assert.deepStrictEqual([loaded[0], loaded[2], loaded[3]], ['js/biblia.js', 'js/biblia/livros.js', 'js/leitor.js']);
  assert.match(loaded[1], /^js\/biblia\/EXO\.\d+\.js$/);
  await p.press('Escape');
  await closed(p);
  assert.deepStrictEqual(await p.eval(() => [location.search, location.hash, document.activeElement.classList.contains('vr-ler'),
    document.documentElement.classList.contains('lt-aberto')]), ['', '#altar', true, false]);
  assert.deepStrictEqual(await p.errors(), []);
});

E.test('the diagram card\'s verse block opens the reader over the card; Escape closes the reader alone', async (p) => {
  await p.setStorage({ 'fx.seen': 'true', 'fx.visited': 'true' });
  await p.goto('diagrama.html#/2300/ev-1844');
  await p.waitFor(() => !document.getElementById('ndv').hidden && document.querySelector('#ndv .vr-ler'));
  const first = await p.eval(() => document.querySelector('#ndv .vr-ler').getAttribute('data-ler'));
  assert.strictEqual(first, 'DAN.8.14');
  // Once the card has come in and the button is scrolled into its middle part, with nothing over it.
  await p.waitFor(() => document.querySelector('#ndv .ndv-in').getAnimations().length === 0, null, 15000);
  await p.eval(() => document.querySelector('#ndv .vr-ler').scrollIntoView({ block: 'center', behavior: 'instant' }));
  const hit = await p.waitFor(() => {
    const b = document.querySelector('#ndv .vr-ler'), r = b.getBoundingClientRect();
    const at = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return at === b && [r.left + r.width / 2, r.top + r.height / 2];
  });
  await p.mouse.click(hit[0], hit[1]);
  await waitTitle(p, 'Daniel 8');
  const r = await p.eval(shown);
  assert.deepStrictEqual([r.marked, r.ler, r.hash, r.same], [[14], 'DAN.8.14', '#/2300/ev-1844', true]);
  await p.press('Escape');
  await closed(p);
  assert.deepStrictEqual(await p.eval(() => [document.getElementById('ndv').hidden, location.search, location.hash,
    document.activeElement.getAttribute('data-ler')]), [false, '', '#/2300/ev-1844', 'DAN.8.14']);
  // The address with the passage reopens both, the card under the reader.
  await p.goto('diagrama.html?ler=DAN.8.14#/2300/ev-1844');
  await waitTitle(p, 'Daniel 8');
  await p.waitFor(() => !document.getElementById('ndv').hidden);
  assert.deepStrictEqual((await p.eval(shown)).marked, [14]);
  assert.deepStrictEqual(await p.errors(), []);
});

E.test('on the genealogy page Escape closes the reader and leaves the person panel open', async (p) => {
  await p.goto('genealogia.html#p/adao');
  await p.waitFor(() => { const b = document.querySelector('#pd .vr-ler'); return b && b.offsetParent !== null; });
  // (a programmatic click: the first visit's guide may lie over the panel)
  await p.eval(() => document.querySelector('#pd .vr-ler').click());
  await waitTitle(p, 'Gênesis 2');
  assert.deepStrictEqual((await p.eval(shown)).marked, [7]);
  await p.press('Escape');
  await closed(p);
  assert.deepStrictEqual(await p.eval(() => [document.getElementById('pd').hidden, location.hash, location.search,
    document.activeElement.getAttribute('data-ler')]), [false, '#p/adao', '', 'GEN.2.7']);
});

E.test('chapters follow across books with the buttons and the arrow keys, and the marks stay with the cited chapter', async (p) => {
  await p.goto('index.html?ler=MAL.4.5,6#x');
  await waitTitle(p, 'Malaquias 4');
  let r = await p.eval(shown);
  assert.deepStrictEqual([r.marked, r.prev, r.next, r.hash], [[5, 6], '← Malaquias 3', 'Mateus 1 →', '#x']);
  await p.press('ArrowRight');
  await waitTitle(p, 'Mateus 1');
  r = await p.eval(shown);
  assert.deepStrictEqual([r.ler, r.marked, r.prev, r.next, r.same, r.hash], ['MAT.1', [], '← Malaquias 4', 'Mateus 2 →', true, '#x']);
  await p.press('ArrowLeft');
  await waitTitle(p, 'Malaquias 4');
  r = await p.eval(shown);
  assert.deepStrictEqual([r.ler, r.marked], ['MAL.4.5,6', [5, 6]]);
  // The ends of the Bible: no chapter before Genesis 1 or after Revelation 22.
  for (const [code, title, prevOff, nextOff] of [['GEN.1', 'Gênesis 1', true, false], ['REV.22', 'Apocalipse 22', false, true]]) {
    await p.goto(`index.html?ler=${code}`);
    await waitTitle(p, title);
    r = await p.eval(shown);
    assert.deepStrictEqual([r.prevOff, r.nextOff], [prevOff, nextOff], code);
  }
  // An arrow key with the last chapter shown does nothing and leaves the page's own controls alone.
  await p.press('ArrowRight');
  assert.strictEqual((await p.eval(shown)).title, 'Apocalipse 22');
  assert.deepStrictEqual(await p.errors(), []);
});

E.test('passages that do not exist say so, and the reader still closes', async (p) => {
  for (const code of ['DAN.13', 'XYZ.1', 'DAN.8.14;drop']) {
    await p.goto('index.html?ler=' + encodeURIComponent(code));
    await p.waitFor(() => { const m = document.querySelector('.lt-dlg[open] .lt-msg'); return m && m.textContent !== 'Carregando…'; });
    assert.strictEqual(await p.text('.lt-msg'), 'Esta passagem não existe na Bíblia.', code);
    await p.click('.lt-fecha');
    await closed(p);
    assert.strictEqual(await p.eval(() => location.search), '', code);
  }
});

E.test('focus stays inside the reader, and its text takes the reader\'s text size', async (p) => {
  await p.goto('santuario.html?ler=DAN.8.14');
  await waitTitle(p, 'Daniel 8');
  assert.deepStrictEqual((await p.eval(shown)).marked, [14]);
  const where = [];
  for (let i = 0; i < 14; i++) {
    await p.press('Tab');
    where.push(await p.eval(() => document.querySelector('.lt-dlg').contains(document.activeElement)));
  }
  await p.press('Shift+Tab');
  where.push(await p.eval(() => document.querySelector('.lt-dlg').contains(document.activeElement)));
  assert.ok(where.every(Boolean), JSON.stringify(where));
  const zoom = () => p.eval(() => [document.documentElement.getAttribute('data-fs'), getComputedStyle(document.querySelector('.lt-txt')).zoom]);
  assert.deepStrictEqual(await zoom(), [null, '1']);
  await p.click('.lt-dlg [data-fx="fs+"]');
  await p.click('.lt-dlg [data-fx="fs+"]');
  await p.waitFor(() => document.documentElement.getAttribute('data-fs') === '2');
  assert.deepStrictEqual(await zoom(), ['2', '1.25']);
  assert.strictEqual(await p.eval(() => localStorage.getItem('fx.fs')), '2');
});

E.test('a favourite and a note on the chapter are kept and listed on the studies page, whose link reopens it', async (p) => {
  await p.goto('imperios.html?ler=DAN.2.31-45');
  await waitTitle(p, 'Daniel 2');
  await p.click('.lt-dlg .es-fav');
  await p.waitFor(() => document.querySelector('.lt-dlg .es-fav').getAttribute('aria-pressed') === 'true');
  const it = await p.eval(() => JSON.parse(localStorage.getItem('alv.estudos')).itens['biblia:DAN.2']);
  assert.deepStrictEqual([it.g, it.t, it.s, it.href, it.fav], ['Bíblia', 'Daniel 2', 'Almeida 1911', 'imperios.html?ler=DAN.2', true]);
  // The note dialog opens over the reader and gives the focus back to it.
  await p.click('.lt-dlg .es-nota');
  await p.waitFor(() => document.querySelector('.es-dlg') && document.querySelector('.es-dlg').open);
  await p.type('a estátua');
  // The arrow keys do not turn the chapter under the note.
  await p.focus('.es-dlg .es-cancel');
  await p.press('ArrowRight');
  assert.strictEqual(await p.text('#ltT'), 'Daniel 2');
  // The note is stored and the focus given back on the dialog's close event, a task after the
  // closing: a listener added now runs after the page's own, so its flag marks the end of both.
  await p.eval(() => { window.__noteClosed = false; document.querySelector('.es-dlg').addEventListener('close', () => { window.__noteClosed = true; }, { once: true }); });
  await p.click('.es-dlg .es-ok');
  await p.waitFor(() => window.__noteClosed);
  assert.deepStrictEqual(await p.eval(() => [document.querySelector('.lt-dlg').open,
    document.querySelector('.lt-dlg').contains(document.activeElement),
    JSON.parse(localStorage.getItem('alv.estudos')).itens['biblia:DAN.2'].nota]), [true, true, 'a estátua']);
  await p.goto('estudos.html');
  await p.waitFor(() => document.querySelector('.es-it[data-k="biblia:DAN.2"]'));
  assert.deepStrictEqual(await p.eval(() => {
    const a = document.querySelector('.es-it[data-k="biblia:DAN.2"]');
    return [a.closest('.es-gr').querySelector('h3').textContent.replace(/\s+\d+$/, ''), a.querySelector('.es-lk b').textContent,
      a.querySelector('.es-lk').getAttribute('href'), a.querySelector('.es-tx').value];
  }), ['Bíblia', 'Daniel 2', 'imperios.html?ler=DAN.2', 'a estátua']);
  await p.click('.es-it[data-k="biblia:DAN.2"] .es-lk');
  await waitTitle(p, 'Daniel 2');
  assert.deepStrictEqual(await p.eval(() => [location.pathname.split('/').pop(), document.querySelector('.lt-dlg .es-fav').getAttribute('aria-pressed'),
    document.querySelector('.lt-dlg .es-nota').classList.contains('tem')]), ['imperios.html', 'true', true]);
});

E.test('the Bible search finds modern spellings in the 1911 text and marks the words', async (p) => {
  await p.goto('index.html');
  // One letter searches nothing and loads no book.
  assert.deepStrictEqual(await p.eval(async () => [await window.Leitor.search(' é '),
    document.querySelectorAll('script[src^="js/biblia/"]').length]), [[], 0]);
  const r = await p.eval(async () => {
    const pick = (items) => items.slice(0, 3).map((x) => ({ t: x.t, marked: x.marcas.map((m) => x.s.slice(m[0], m[1])), ler: x.ler }));
    return {
      gn: pick(await window.Leitor.search('no principio creou')),
      modern: pick(await window.Leitor.search('No princípio criou')),
      accents: pick(await window.Leitor.search('sem forma e vazia')),
      none: await window.Leitor.search('xyzzy'),
      group: (await window.Leitor.search('Deus'))[0].g,
      realce: [window.Leitor.highlight('a <b> & c', [[2, 5], [8, 9]]), window.Leitor.highlight('abc', [[2, 1], [-4, 99]]), window.Leitor.highlight(null)],
    };
  });
  assert.deepStrictEqual(r.gn[0], { t: 'Gênesis 1:1', marked: ['No principio creou'], ler: 'GEN.1.1' });
  assert.deepStrictEqual(r.modern[0], r.gn[0]);
  assert.deepStrictEqual(r.accents[0], { t: 'Gênesis 1:2', marked: ['sem fórma e vasia'], ler: 'GEN.1.2' });
  assert.deepStrictEqual([r.none, r.group], [[], 'Bíblia']);
  assert.deepStrictEqual(r.realce, ['a <mark>&lt;b&gt;</mark> &amp; <mark>c</mark>', 'ab<mark>c</mark>', '']);
  // Choosing a result opens the reader at its verse.
  await p.eval(async () => { (await window.Leitor.search('sem forma e vazia'))[0].ir(); });
  await waitTitle(p, 'Gênesis 1');
  assert.deepStrictEqual([(await p.eval(shown)).marked, (await p.eval(shown)).ler], [[2], 'GEN.1.2']);
});

E.test('printing the chapter gives the chapter alone', async (p) => {
  await p.goto('santuario.html?ler=DAN.8.14');
  await waitTitle(p, 'Daniel 8');
  const v14 = await p.eval(() => window.BIBLIA.t.DAN.c[7][13]);
  const pdf = await p.raw.pdf({ format: 'A4' });
  const text = require('child_process').execFileSync('pdftotext', ['-layout', '-', '-'], { input: pdf }).toString().replace(/\s+/g, ' ');
  assert.match(text, /Daniel 8/);
  assert.ok(text.includes(v14.split(' ').slice(0, 5).join(' ')), 'verse 14 printed');
  for (const gone of ['Serviços', 'Favorito', 'Imprimir', 'Ler na ARA', 'Santuário']) assert.ok(!text.includes(gone), gone);
}, { engines: ['chromium'], why: 'the host has no PDF printer to drive' });

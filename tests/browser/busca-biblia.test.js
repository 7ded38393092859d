'use strict';
// The header search's sixth group, words of the Bible, on the welcome page: the other groups
// answer at once, the Bible's results join the list once its books are in, with the matched
// words marked, and choosing one opens the chapter reader at that verse.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');

const site = useSite();

const groups = (page) => page.$$eval('#qRes [role=group]', (gs) => gs.map((g) => ({
  g: g.getAttribute('aria-label'),
  rows: [...g.querySelectorAll('.sres-i')].map((a) => [a.querySelector('b').textContent,
    a.querySelector('small') ? a.querySelector('small').innerHTML : '']),
})));

test('a phrase of the 1911 text and its modern spelling find the verse, marked, and open the reader', async () => {
  const page = await site.page();
  await page.goto(site.url + 'index.html');
  for (const q of ['no principio creou', 'No princípio criou']) {
    await page.fill('#q', '');
    await page.fill('#q', q);
    await page.waitForFunction(() => [...document.querySelectorAll('#qRes [role=group]')]
      .some((g) => g.getAttribute('aria-label') === 'Bíblia'), null, { timeout: 20000 });
    const bible = (await groups(page)).find((g) => g.g === 'Bíblia');
    assert.strictEqual(bible.rows[0][0], 'Gênesis 1:1', q);
    assert.match(bible.rows[0][1], /^<mark>No principio creou<\/mark> Deus os céus e a terra\.$/, q);
  }
  // A word found in other services too: the Bible comes after them, 8 verses at most.
  await page.fill('#q', '');
  await page.fill('#q', 'santuario');
  await page.waitForFunction(() => {
    const gs = [...document.querySelectorAll('#qRes [role=group]')].map((g) => g.getAttribute('aria-label'));
    return gs.includes('Santuário') && gs.includes('Bíblia');
  });
  const all = await groups(page);
  assert.strictEqual(all[all.length - 1].g, 'Bíblia');
  assert.ok(all.length > 1 && all[all.length - 1].rows.length <= 8);

  // Choosing a verse opens the reader there, the address carrying the passage.
  await page.fill('#q', '');
  await page.fill('#q', 'no principio creou');
  await page.waitForFunction(() => [...document.querySelectorAll('#qRes [role=group]')]
    .some((g) => g.getAttribute('aria-label') === 'Bíblia'));
  await page.keyboard.press('ArrowUp');   // the list wraps: the last row is the Bible's
  const chosen = await page.$eval('#qRes [aria-selected="true"] b', (b) => b.textContent);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => { const t = document.getElementById('ltT'); return t && /Gênesis 1/.test(t.textContent); });
  assert.ok(/^Gênesis \d+:\d+$/.test(chosen), chosen);
  assert.match(await page.evaluate(() => location.search), /[?&]ler=GEN\.1\.\d+/);
  assert.deepStrictEqual(page.errors || [], []);
});

test('a first search typed on the welcome page downloads at most 1.5 MiB, word index included', async () => {
  // A word found all over the Bible, one whose first eight verses lie in eight books, a phrase.
  for (const q of ['graça', 'justificado', 'no principio criou']) {
    // Without the offline worker, whose installation would fetch the site's code meanwhile.
    const page = await site.page({ serviceWorkers: 'block' });
    await page.goto(site.url + 'index.html');
    await page.waitForLoadState('load');
    const t0 = await page.evaluate(() => performance.now());
    await page.click('#q');
    await page.keyboard.type(q);
    await page.waitForSelector('#qRes [role=group][aria-label="Bíblia"] .sres-i');
    // Every request since the first key: its bytes on the wire, headers included.
    const got = await page.evaluate((t) => performance.getEntriesByType('resource').filter((r) => r.startTime >= t)
      .map((r) => [new URL(r.name).pathname.slice(1), r.transferSize]), t0);
    const total = got.reduce((n, r) => n + r[1], 0);
    const names = got.map((r) => r[0]);
    assert.ok(total <= 1.5 * 1024 * 1024, `${q}: ${total} bytes: ${JSON.stringify(got)}`);
    assert.ok(names.includes('js/biblia/indice.js'), q);
    // Not the Bible's books, only parts of them (those of the verses each keystroke showed).
    assert.ok(names.filter((n) => n.startsWith('js/biblia/')).every((n) => /^js\/biblia\/(indice|livros|[1-3]?[A-Z]+\.\d+)\.js$/.test(n)), q);
    console.log(`# ${q}: ${got.length} pedidos, ${total} bytes`);
    assert.ok(got.every((r) => r[1] > 0), `${q}: every size known: ${JSON.stringify(got)}`);
    assert.deepStrictEqual(page.errors || [], [], q);
    await page.close();
  }
});

test('nonsense finds nothing in the Bible either: the welcome page says so', async () => {
  const page = await site.page();
  await page.goto(site.url + 'index.html');
  // A first search brings the Bible's index in; from then on every search waits for its answer.
  await page.fill('#q', 'no principio criou');
  await page.waitForSelector('#qRes [role=group][aria-label="Bíblia"] .sres-i');
  const groups = () => [...document.querySelectorAll('#qRes [role=group]')].map((g) => g.getAttribute('aria-label'));
  for (const q of ['zzzqqq', 'santuario xyzw']) {
    await page.fill('#q', q);
    await page.waitForFunction(() => (document.querySelector('#qRes .sres-n') || {}).textContent === 'Nada encontrado no site.');
  }
  // Letters found inside words ("principio") find the other services' texts, not the Bible's.
  await page.fill('#q', 'ncipio');
  await page.waitForFunction(`(${groups})().includes('Diagrama')`);
  assert.ok(!(await page.evaluate(groups)).includes('Bíblia'));
  assert.deepStrictEqual(page.errors || [], []);
});

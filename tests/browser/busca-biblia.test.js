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

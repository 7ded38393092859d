'use strict';
// The genealogy page on a touch screen (Chromium's touch emulation; the host has no touch
// input under Xvfb): a tap on a row of the ages chart only shows its contemporaries, and the
// "Ver detalhes ›" link opens the person.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');

const site = useSite();

test('ages chart on a touch screen: the first tap focuses, the link opens', async () => {
  const page = await site.page({ viewport: { width: 1280, height: 820 }, hasTouch: true, isMobile: true });
  await page.goto(site.url + 'genealogia.html#idades');
  await page.waitForFunction(() => document.getElementById('cvW').style.transform && document.fonts.status === 'loaded');
  assert.strictEqual(await page.evaluate(() => matchMedia('(hover: hover)').matches), false);
  // The page lays out again once the fonts are ready, in its own handler of that promise: a
  // handler added now runs after it.
  await page.evaluate(() => document.fonts.ready.then(() => true));
  await page.tap('.ag-r[data-id="noe"] .ag-b');
  await page.waitForFunction(() => /^Noé · 3058–2108 a\.C\. · viveu 950 anos\./.test(document.getElementById('agesInfo').textContent));
  assert.strictEqual(await page.evaluate(() => document.getElementById('pd').hidden), true, 'a tap opens nothing');
  assert.deepStrictEqual(await page.evaluate(() => [...document.querySelectorAll('.ag-r.co')].map((g) => g.dataset.id)),
    ['enos', 'caina', 'maalalel', 'jarede', 'metusalem', 'lameque', 'sem', 'arfaxade', 'sala', 'heber', 'pelegue', 'reu', 'serugue', 'naor', 'tera', 'abraao']);
  // bring the info line into view with the wheel (the canvas pans; the page never scrolls)
  const top = await page.evaluate(() => document.querySelector('#agesInfo [data-open]').getBoundingClientRect().top);
  await page.mouse.move(20, 300);   // clear of the chart, whose rows react to the pointer
  await page.mouse.wheel(0, top - 400);
  await page.waitForFunction(() => { const r = document.querySelector('#agesInfo [data-open]').getBoundingClientRect(); return r.top > 80 && r.bottom < innerHeight - 60; });
  assert.strictEqual(await page.getAttribute('#agesInfo [data-open]', 'data-open'), 'noe');
  await page.tap('#agesInfo [data-open]');
  await page.waitForFunction(() => location.hash === '#p/noe');
  assert.strictEqual(await page.textContent('#pdName'), 'Noé');
  assert.deepStrictEqual(page.errors, []);
});

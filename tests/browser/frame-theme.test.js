'use strict';
// Theme: applied before the first paint from fx.theme, malformed values count as absent,
// the switch stores it and keeps the icon and the colour hint in step.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');
const { PAGES } = require('./frame-fixture');

const site = useSite();

// Records the root's theme when the body element first appears and at the first animation
// frame, and whether the header was built before anything after it was parsed.
function recordFirstPaint() {
  window.__paint = {};
  new MutationObserver((list, obs) => {
    if (document.body && !('atBody' in window.__paint)) {
      window.__paint.atBody = document.documentElement.getAttribute('data-tema');
    }
    if (document.querySelector('main')) {
      window.__paint.header = !!document.querySelector('#site .s-nav');
      obs.disconnect();
    }
  }).observe(document, { childList: true, subtree: true });
  requestAnimationFrame(() => {
    window.__paint.atFrame = document.documentElement.getAttribute('data-tema');
  });
}

async function firstPaint(stored, page) {
  const p = await site.page();
  await p.addInitScript(recordFirstPaint);
  if (stored !== undefined) await p.addInitScript((v) => localStorage.setItem('fx.theme', v), stored);
  await p.goto(site.url + page);
  await p.waitForFunction(() => window.__paint && 'atFrame' in window.__paint && 'header' in window.__paint);
  return p.evaluate(() => ({ ...window.__paint, meta: document.querySelector('meta[name=theme-color]').content }));
}

const CASES = [
  { stored: undefined, want: 'dark', why: 'absent' },
  { stored: '"light"', want: 'light', why: 'JSON "light"' },
  { stored: '"dark"', want: 'dark', why: 'JSON "dark"' },
  { stored: 'light', want: 'dark', why: 'a bare word is not JSON' },
  { stored: '"blue"', want: 'dark', why: 'an unknown theme' },
  { stored: '{"t":"light"}', want: 'dark', why: 'an object' },
  { stored: '', want: 'dark', why: 'empty text' },
];

test('the stored theme is on the root before the first paint, with the header built', async () => {
  for (const c of CASES) {
    const r = await firstPaint(c.stored, 'santuario.html');
    assert.strictEqual(r.atBody, c.want, c.why + ' (when the body starts)');
    assert.strictEqual(r.atFrame, c.want, c.why + ' (first frame)');
    assert.ok(r.header, c.why + ': header built before the content after it');
    assert.strictEqual(r.meta, c.want === 'light' ? '#f4f4f1' : '#141416', c.why);
  }
});

test('every page starts light before the first paint when light is stored', async () => {
  for (const f of Object.keys(PAGES)) {
    const r = await firstPaint('"light"', f);
    assert.strictEqual(r.atBody, 'light', f);
    assert.ok(r.header, f);
  }
});

test('the theme button switches, stores JSON, and sets icon and colour hint', async () => {
  const page = await site.page();
  await page.goto(site.url + 'imperios.html');
  const state = () => page.evaluate(() => ({
    tema: document.documentElement.getAttribute('data-tema'),
    stored: localStorage.getItem('fx.theme'),
    meta: document.querySelector('meta[name=theme-color]').content,
    icon: document.querySelector('.js-theme .ico svg circle') ? 'sun' : 'moon',
  }));
  assert.deepStrictEqual(await state(), { tema: 'dark', stored: null, meta: '#141416', icon: 'sun' });
  await page.click('.js-theme');
  await page.waitForFunction(() => document.documentElement.getAttribute('data-tema') === 'light');
  assert.deepStrictEqual(await state(), { tema: 'light', stored: '"light"', meta: '#f4f4f1', icon: 'moon' });
  await page.reload();
  assert.strictEqual((await state()).tema, 'light');
  await page.click('.js-theme');
  await page.waitForFunction(() => document.documentElement.getAttribute('data-tema') === 'dark');
  assert.strictEqual((await state()).stored, '"dark"');
});

test('a view script that binds the theme button itself is not overridden by the header', async () => {
  const page = await site.page();
  await page.goto(site.url + 'genealogia.html');
  // What a view script does: its own switch on the button.
  await page.evaluate(() => {
    document.querySelector('.js-theme').addEventListener('click', () => {
      const r = document.documentElement;
      r.setAttribute('data-tema', r.getAttribute('data-tema') === 'light' ? 'dark' : 'light');
    });
  });
  await page.click('.js-theme');
  await page.evaluate(() => new Promise((r) => setTimeout(r, 50)));
  assert.strictEqual(await page.getAttribute('html', 'data-tema'), 'light');
});

'use strict';
// Around the diagram's canvas, in Chromium: the search palette and its keys, the about box, every
// shortcut, the Escape order, the theme switch and the address.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');
const { openDiagram } = require('./lib/diagram');

const site = useSite();
const rows = (page) => page.$$eval('#results .pal-r', (r) => r.map((x) => x.querySelector('b').textContent + ' · ' + x.querySelector('small').textContent));
const state = (page) => page.evaluate(() => ({ flow: window.FX.flow.id, sel: window.FX.sel, card: !document.getElementById('ndv').hidden,
  pal: !document.getElementById('pal').hidden, about: !document.getElementById('about').hidden,
  side: document.body.classList.contains('side-on'), hash: location.hash }));

test('palette: Ctrl+K and the search button; results for 1844, Dn 8:14 and batismo; keys and picking', async () => {
  const page = await openDiagram(site, '#/panorama');
  await page.keyboard.press('Control+k');
  assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'q');
  assert.strictEqual((await rows(page)).length, 8, 'the starting points when empty');
  await page.keyboard.type('Dn 8:14');
  assert.deepStrictEqual((await rows(page)).map((r) => r.split(' · ').slice(0, 2).join(' · ')), [
    'Purificação do santuário · Panorama da redenção', '2300 tardes e manhãs · 2300 tardes e manhãs',
    'Purificação do santuário · 2300 tardes e manhãs', 'Santuário purificado · 2300 tardes e manhãs']);
  await page.fill('#q', '1844');
  assert.deepStrictEqual((await rows(page)).filter((r) => r.startsWith('Purificação do santuário')).length, 2);
  await page.fill('#q', 'batismo');
  assert.match((await rows(page))[0], /^Batismo de Jesus/);
  await page.fill('#q', 'zzzz');
  assert.strictEqual(await page.textContent('#results'), 'Nada encontrado.');
  // A polite status tells how many results there are, or that there are none.
  const status = () => page.evaluate(() => { const s = document.getElementById('palCount'); return [s.getAttribute('role'), s.textContent]; });
  assert.deepStrictEqual(await status(), ['status', 'Nada encontrado.']);
  await page.fill('#q', 'volta de Jesus');
  assert.match((await rows(page))[0], /^Segunda vinda de Cristo · Panorama da redenção/, 'the welcome page\'s name for it');
  assert.deepStrictEqual(await status(), ['status', (await rows(page)).length + ' resultados']);
  await page.fill('#q', 'Dn 8:14');
  assert.deepStrictEqual(await status(), ['status', '4 resultados']);
  // Down and Up stop at the ends; Enter picks: the flow opens at the node with its card.
  await page.fill('#q', 'Dn 8:14');
  for (let i = 0; i < 6; i++) await page.keyboard.press('ArrowDown');
  assert.strictEqual(await page.getAttribute('#results .pal-r:nth-child(4)', 'aria-selected'), 'true');
  for (let i = 0; i < 2; i++) await page.keyboard.press('ArrowUp');
  await page.keyboard.press('Enter');
  assert.deepStrictEqual(await state(page), { flow: '2300', sel: 'p-2300', card: true, pal: false, about: false, side: false, hash: '#/2300/p-2300' });
  // The "1" typed in the field types a 1 and does not fit the view; a click on the shade closes.
  await page.keyboard.press('Escape');
  // The view's move to the picked node has ended.
  await page.waitForFunction(() => !window.FX.view.animating);
  await page.click('#searchBtn');
  const v = await page.evaluate(() => window.FX.view.view);
  await page.keyboard.press('1');
  assert.strictEqual(await page.inputValue('#q'), '1');
  // A fit would have moved the view within a few frames.
  await page.evaluate(() => new Promise((done) => { let n = 6; (function f() { if (--n) requestAnimationFrame(f); else done(); })(); }));
  assert.deepStrictEqual(await page.evaluate(() => [window.FX.view.view, window.FX.view.animating]), [v, false]);
  await page.mouse.click(5, 400);
  assert.strictEqual((await state(page)).pal, false);
  // A click on a row picks it.
  await page.click('#searchBtn');
  await page.fill('#q', 'batismo');
  await page.click('#results .pal-r');
  assert.deepStrictEqual([(await state(page)).sel, (await state(page)).card], ['ev-batismo', true]);
});

test('Escape closes palette, about box, the drawer, card in turn, then the selection', async () => {
  const page = await openDiagram(site, '#/2300/ev-1844', { viewport: { width: 800, height: 700 } });
  // The about box slides the side menu out, so the menu is opened after it.
  await page.evaluate(() => { window.FX.openAbout(); window.FX.openSide(); window.FX.openPal(); });
  const seq = [];
  for (let i = 0; i < 5; i++) {
    const s = await state(page);
    seq.push([s.pal, s.about, s.card, s.sel, s.side].map(String).join(' '));
    await page.keyboard.press('Escape');
  }
  assert.deepStrictEqual(seq, ['true true true ev-1844 true', 'false true true ev-1844 true', 'false false true ev-1844 true',
    'false false true ev-1844 false', 'false false false null false']);
  // The drawer lies over a selection: it closes first, then the selection is cleared.
  await page.evaluate(() => { window.FX.openSide(); window.FX.select('ev-1844'); });
  await page.keyboard.press('Escape');
  assert.deepStrictEqual([(await state(page)).sel, (await state(page)).side], ['ev-1844', false]);
  await page.keyboard.press('Escape');
  assert.strictEqual((await state(page)).sel, null);
  // Opened quietly (as the tour shows it), the side menu is the last thing Escape closes.
  await page.evaluate(() => { window.FX.openSide({ quiet: true }); window.FX.select('ev-1844'); });
  await page.keyboard.press('Escape');
  assert.deepStrictEqual([(await state(page)).sel, (await state(page)).side], [null, true]);
  await page.keyboard.press('Escape');
  assert.strictEqual((await state(page)).side, false);
  // About box from the side footer; "Entendi" and its shade close it.
  await page.click('#menuBtn');
  // The drawer's slide-in has ended.
  await page.waitForFunction(() => document.body.classList.contains('side-on') && !document.getElementById('side').getAnimations().length);
  await page.click('#aboutBtn');
  assert.deepStrictEqual([(await state(page)).about, (await state(page)).side], [true, false]);
  assert.strictEqual(await page.textContent('#abTitle'), 'Sobre o projeto');
  await page.click('#about .ab-ok');
  assert.strictEqual((await state(page)).about, false);
  await page.evaluate(() => window.FX.openAbout());
  await page.mouse.click(5, 690);
  assert.strictEqual((await state(page)).about, false);
});

test('shortcuts: Ctrl+Enter runs; 1 and 0 fit, + and − zoom, not with a card or palette open', async () => {
  const page = await openDiagram(site, '#/1260', { reducedMotion: 'reduce' });
  const k = () => page.evaluate(() => window.FX.view.view.k);
  const fitK = await page.evaluate(() => window.FX.view.fitTarget().k);
  const cases = [['+', (k0) => k0 * 1.25], ['=', (k0) => k0 * 1.25], ['-', (k0) => k0 * 0.8], ['0', () => fitK], ['+', (k0) => k0 * 1.25], ['1', () => fitK]];
  for (const [key, want] of cases) {
    const k0 = await k();
    await page.keyboard.press(key);
    assert.ok(Math.abs((await k()) - want(k0)) < 1e-9, key);
  }
  for (const open of [() => window.FX.openNDV('ev-538'), () => window.FX.openPal()]) {
    await page.evaluate(open);
    const k0 = await k();
    for (const key of ['+', '-', '0']) await page.keyboard.press(key);
    assert.strictEqual(await k(), k0, 'keys ignored under ' + open);
    await page.keyboard.press('Escape');
  }
  // Ctrl or Cmd with K in either case opens the palette.
  for (const combo of ['Control+k', 'Meta+k', 'Control+Shift+K']) {
    await page.keyboard.press(combo);
    assert.strictEqual(await page.evaluate(() => !document.getElementById('pal').hidden), true, combo);
    await page.keyboard.press('Escape');
  }
  // Also with the focus on a node face (where Enter alone opens the card).
  await page.focus('.nd[data-id="ev-538"] .box');
  await page.keyboard.press('Control+Enter');
  await page.waitForFunction(() => window.FX.run && !window.FX.running);
  assert.match(await page.textContent('#toast'), /^✓ Fluxo executado/);
});

test('address: node card, unknown node, unknown flow, hash changes, and no history entries', async () => {
  const page = await openDiagram(site, '#/1260/ev-1798');
  assert.deepStrictEqual(await state(page).then((s) => [s.flow, s.sel, s.card]), ['1260', 'ev-1798', true]);
  const len = await page.evaluate(() => history.length);
  await page.evaluate(() => { window.FX.openNDV('p-1260'); window.FX.closeNDV(); window.FX.openFlow('2300'); window.FX.select('ev-1844'); });
  assert.strictEqual(await page.evaluate(() => [history.length, location.hash].join()), len + ',#/2300/ev-1844');
  const cases = [
    ['#/1260/nada', ['1260', null, false, '#/1260']],
    ['#/xyz/ev-1844', ['panorama', 'ev-1844', true, '#/panorama/ev-1844']],
    ['#/2300/sy-santuario', ['2300', 'sy-santuario', true, '#/2300/sy-santuario']],
    ['#/2300', ['2300', null, false, '#/2300']],
  ];
  for (const [h, want] of cases) {
    await page.evaluate((x) => { location.hash = x; }, h);
    await page.waitForFunction((w) => location.hash === w[3] && window.FX.sel === w[1] && window.FX.flow.id === w[0], want);
    const s = await state(page);
    assert.deepStrictEqual([s.flow, s.sel, s.card, s.hash], want, h);
  }
  // Loaded addresses: an unknown node opens the flow without a card; an unknown flow the first one.
  for (const [h, want] of [['#/1260/nada', ['1260', null, false]], ['#/xyz', ['panorama', null, false]]]) {
    await page.goto(site.url + 'diagrama.html' + h);
    await page.waitForFunction(() => window.FX && window.FX.flow);
    const s = await state(page);
    assert.deepStrictEqual([s.flow, s.sel, s.card], want, h);
  }
});

test('theme switch: labels, icon, stored choice and theme colour', async () => {
  const page = await openDiagram(site, '#/2300');
  const read = () => page.evaluate(() => {
    const b = document.querySelector('.js-theme');
    return [document.documentElement.getAttribute('data-tema'), b.getAttribute('aria-label'), b.title,
      localStorage.getItem('fx.theme'), document.querySelector('meta[name=theme-color]').content];
  });
  // Nothing is stored until the reader chooses; the header stores the choice.
  assert.deepStrictEqual(await read(), ['dark', 'Usar tema claro', 'Usar tema claro', null, '#141416']);
  await page.click('.js-theme');
  assert.deepStrictEqual(await read(), ['light', 'Usar tema escuro', 'Usar tema escuro', '"light"', '#f4f4f1']);
});

'use strict';
// The diagram's home screen and guided tour in Chromium: first visit, leaving and coming back,
// the example run, the tour end to end with its keys, narrow screens, and axe-core with the
// card, palette, home screen and tour open in both themes.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');

const site = useSite();

async function open(hash = '', opts = {}, init = {}) {
  const ctx = await site.context({ viewport: { width: 1280, height: 820 }, ...opts });
  await ctx.addInitScript((kv) => { for (const k of Object.keys(kv)) localStorage.setItem(k, kv[k]); }, { 'fx.seen': 'true', ...init });
  const page = await site.page({}, ctx);
  await page.goto(site.url + 'diagrama.html' + hash);
  await page.waitForFunction(() => window.FX && window.FX.flow);
  return page;
}
// Also whether the side list under it is painted (WebKitGTK drew its overlay scroll bar through
// the home screen, a thin line).
const homeOn = (page) => page.evaluate(() => [document.body.classList.contains('home-on'), !document.getElementById('home').hidden,
  getComputedStyle(document.getElementById('side')).visibility === 'hidden'].join());
const step = (page) => page.evaluate(() => ({ i: window.FX.tourStep, n: document.querySelector('.tour-pop .tp-h span').textContent,
  t: document.getElementById('tourT').textContent, go: document.querySelector('.tour-pop .tp-go').textContent }));

test('first visit: the home screen; leaving it keeps the flow, legible; next visit opens the last flow', async () => {
  const page = await open('');
  assert.strictEqual(await homeOn(page), 'true,true,true');
  assert.deepStrictEqual(await page.evaluate(() => [location.hash, document.title]), ['#/inicio', 'Alvorim · A História da Redenção']);
  assert.strictEqual(await page.$$eval('#fcards .fcard', (c) => c.length), 8, 'seven flows and the genealogy');
  assert.match(await page.textContent('#fcards .fcard[data-go="2300"]'), /13 nós · 12 conexões\s*Abrir ›/);
  assert.strictEqual(await page.$$eval('#cats li', (c) => c.map((x) => x.textContent).join('|')),
    'Eternidade|Tempos bíblicos|Profecia cumprida|Igreja|Movimento adventista|Eventos futuros');
  // Keys of the canvas do nothing behind the home screen.
  const k = await page.evaluate(() => window.FX.view.view.k);
  await page.keyboard.press('+');
  assert.strictEqual(await page.evaluate(() => window.FX.view.view.k), k);
  await page.click('.h-top [data-go="app"]');
  assert.strictEqual(await homeOn(page), 'false,false,false');
  // Its titles at 11 px or more on screen.
  const s = await page.evaluate(() => {
    const px = parseFloat(getComputedStyle(document.querySelector('.nd .lb b')).fontSize) * window.FX.view.view.k;
    return [window.FX.flow.id, location.hash, document.title, localStorage.getItem('fx.visited'), px >= 11];
  });
  assert.deepStrictEqual(s, ['panorama', '#/panorama', 'Alvorim · Panorama da redenção', 'true', true]);
  await page.evaluate(() => window.FX.openFlow('1260'));
  await page.goto(site.url + 'diagrama.html');
  await page.waitForFunction(() => window.FX && window.FX.flow);
  assert.deepStrictEqual([await homeOn(page), await page.evaluate(() => window.FX.flow.id)], ['false,false,false', '1260']);
  // The side button and an address #/inicio bring it back; a flow card opens its flow.
  await page.click('#homeBtn');
  assert.strictEqual(await homeOn(page), 'true,true,true');
  await page.click('#fcards .fcard[data-go="imperios"]');
  assert.deepStrictEqual([await homeOn(page), await page.evaluate(() => [window.FX.flow.id, location.hash].join())], ['false,false,false', 'imperios,#/imperios']);
  await page.evaluate(() => { location.hash = '#/inicio'; });
  await page.waitForFunction(() => document.body.classList.contains('home-on'));
});

test('the example run lights its parts one by one; a second click while busy is ignored', async () => {
  const page = await open('#/inicio');
  // Time stands still between steps (only runFor moves it): a slow machine must not light more.
  await page.clock.install();
  await page.clock.pauseAt(Date.now() + 1000);
  await page.click('#demoRun');
  await page.click('#demoRun', { force: true });
  const lit = () => page.$$eval('.demo-row > .lit', (l) => l.length);
  assert.strictEqual(await lit(), 1);
  assert.strictEqual(await page.evaluate(() => document.getElementById('demo').classList.contains('busy')), true);
  await page.clock.runFor(400);
  assert.strictEqual(await lit(), 2);
  await page.clock.runFor(2000);
  assert.deepStrictEqual(await page.evaluate(() => [document.querySelectorAll('.demo-row > .lit').length,
    document.getElementById('demo').className]), [5, 'demo done']);
  assert.strictEqual(await page.isVisible('.demo .mn-ok'), true);
});

test('the tour end to end: from the home screen, by keys and buttons, run at step 9, card at step 10', async () => {
  const page = await open('', { reducedMotion: 'reduce' });
  await page.click('.h-hero [data-go="tour"]');
  assert.deepStrictEqual(await page.evaluate(() => [window.FX.flow.id, document.body.className.includes('touring'),
    localStorage.getItem('fx.visited'), document.getElementById('home').hidden]), ['2300', true, 'true', true]);
  assert.deepStrictEqual(await step(page), { i: 0, n: '1 de 13', t: 'Bem-vindo ao tour', go: 'Próximo ›' });
  assert.strictEqual(await page.isVisible('.tour-pop .tp-skip'), true);
  const seen = [];
  for (let i = 1; i < 13; i++) {
    // Right arrow, Enter (with the main button focused) and a click on the shade all go forward.
    const how = i % 3;
    if (how === 0) await page.keyboard.press('ArrowRight');
    else if (how === 1) await page.keyboard.press('Enter');
    else await page.mouse.click(3, 3);
    await page.waitForFunction((n) => window.FX.tourStep === n && !document.querySelector('.tour-pop').classList.contains('dim'), i, { timeout: 12000 });
    const s = await step(page);
    seen.push(s.t);
    if (i === 7) assert.strictEqual(s.go, 'Executar ›');
    if (i === 8) {
      assert.strictEqual(await page.evaluate(() => !!window.FX.run && !window.FX.running), true, 'the flow ran');
      assert.strictEqual(await page.evaluate(() => document.querySelector('.nd[data-id="ev-1844"]').classList.contains('ok')), true);
    }
    if (i === 9) {
      assert.strictEqual(await page.isVisible('#ndv .ndv-in'), true, 'the card of ev-1844');
      // The card's ‹ › are not pressed by the arrow keys while the tour runs: ← goes back a step.
      await page.keyboard.press('ArrowLeft');
      await page.waitForFunction(() => window.FX.tourStep === 8 && !document.querySelector('.tour-pop').classList.contains('dim'));
      assert.deepStrictEqual([await page.isVisible('#ndv .ndv-in'), await page.evaluate(() => window.FX.sel)], [false, null]);
      await page.keyboard.press('ArrowRight');
      await page.waitForFunction(() => window.FX.tourStep === 9 && !document.querySelector('.tour-pop').classList.contains('dim'));
    }
    if (i === 10) assert.deepStrictEqual([await page.isVisible('#ndv .ndv-in'), await page.evaluate(() => window.FX.sel)], [false, null]);
  }
  assert.deepStrictEqual(seen, ['Lista de fluxos', 'Onde você está', 'A área do fluxo', 'Nó de início', 'Nó de profecia', 'Nó de símbolo',
    'Executar fluxo', 'O resultado', 'Balão do nó', 'Controles', 'Busca', 'Pronto!']);
  assert.deepStrictEqual(await step(page), { i: 12, n: '13 de 13', t: 'Pronto!', go: 'Concluir' });
  // The spotlight sits around the target.
  const spot = await page.evaluate(() => {
    const s = document.querySelector('.tour-spot').getBoundingClientRect(), t = document.getElementById('homeBtn').getBoundingClientRect();
    return [Math.round(t.top - s.top), Math.round(s.right - t.right), Math.round(s.left)];
  });
  assert.deepStrictEqual(spot, [8, 8, 4], '8 px around it, at least 4 px inside the window');
  await page.click('.tour-pop .tp-go');
  assert.deepStrictEqual(await page.evaluate(() => [window.FX.tourStep, document.getElementById('tour').hidden, document.body.classList.contains('touring')]),
    [-1, true, false]);
  assert.deepStrictEqual(page.errors, []);
});

test('tour keys: Escape ends it and closes nothing else; the first step skips; an absent target centres the pop-up', async () => {
  const page = await open('#/2300', { reducedMotion: 'reduce' });
  await page.evaluate(() => window.FX.startTour());
  await page.evaluate(() => window.FX.select('ev-1844'));
  await page.keyboard.press('Escape');
  assert.deepStrictEqual(await page.evaluate(() => [window.FX.tourStep, window.FX.sel]), [-1, 'ev-1844'], 'the selection stays');
  await page.evaluate(() => window.FX.startTour());
  await page.click('.tour-pop .tp-skip');
  assert.strictEqual(await page.evaluate(() => document.getElementById('tour').hidden), true);
  // A step whose target is not drawn: the spotlight shrinks to the centre, the pop-up is centred.
  await page.evaluate(() => window.FX.startTour());
  await page.evaluate(() => window.FX.tourGo(1));
  await page.waitForFunction(() => window.FX.tourStep === 1 && !document.querySelector('.tour-pop').classList.contains('dim'));
  const r = await page.evaluate(() => {
    document.getElementById('flows').style.display = 'none';
    window.FX.tourPlace();
    const s = document.querySelector('.tour-spot').getBoundingClientRect(), p = document.querySelector('.tour-pop').getBoundingClientRect();
    return [s.width, s.height, Math.round(s.left), Math.round(p.left + p.width / 2)];
  });
  assert.deepStrictEqual(r, [0, 0, 640, 640]);
});

test('tour on a narrow screen: side menu open for its steps, pop-up the width of the window less 24', async () => {
  const page = await open('#/2300', { viewport: { width: 380, height: 740 }, reducedMotion: 'reduce', hasTouch: true });
  await page.evaluate(() => window.FX.startTour());
  const w = await page.evaluate(() => document.querySelector('.tour-pop').getBoundingClientRect().width);
  assert.strictEqual(w, Math.min(340, 380 - 24));
  await page.keyboard.press('ArrowRight');
  await page.waitForFunction(() => window.FX.tourStep === 1 && !document.querySelector('.tour-pop').classList.contains('dim'));
  assert.strictEqual(await page.evaluate(() => document.body.classList.contains('side-on')), true);
  await page.keyboard.press('ArrowRight');
  await page.waitForFunction(() => window.FX.tourStep === 2 && !document.querySelector('.tour-pop').classList.contains('dim'));
  assert.strictEqual(await page.evaluate(() => document.body.classList.contains('side-on')), false);
  // Node steps bring the node into view first.
  await page.evaluate(() => window.FX.tourGo(4));
  await page.waitForFunction(() => window.FX.tourStep === 4 && !document.querySelector('.tour-pop').classList.contains('dim'));
  const inView = await page.evaluate(() => {
    const b = window.FX.node('ev-decreto-artaxerxes').querySelector('.box').getBoundingClientRect();
    return b.left >= 0 && b.right <= 380 && b.top >= 0 && b.bottom <= 740;
  });
  assert.strictEqual(inView, true);
  const p = await page.evaluate(() => { const r = document.querySelector('.tour-pop').getBoundingClientRect(); return [r.left >= 12, r.right <= 368, r.top >= 12, r.bottom <= 728]; });
  assert.deepStrictEqual(p, [true, true, true, true]);
});

test('axe-core: no serious or critical violations with the card, palette, home screen or tour open, in both themes', async () => {
  const views = {
    card: (p) => p.evaluate(() => window.FX.openNDV('p-2300')),
    palette: async (p) => { await p.evaluate(() => window.FX.openPal()); await p.fill('#q', 'dn 8'); },
    about: (p) => p.evaluate(() => window.FX.openAbout()),
    home: (p) => p.evaluate(() => window.FX.showHome()),
    tour: async (p) => { await p.evaluate(() => window.FX.startTour()); await p.evaluate(() => window.FX.tourGo(4)); },
  };
  const runs = [];
  for (const theme of ['dark', 'light']) for (const name of Object.keys(views)) runs.push([theme, name, 1280, 820]);
  // Narrow layouts hide some button texts: their names must stay.
  for (const name of ['home', 'card', 'tour']) runs.push(['dark', name, 380, 740]);
  for (const [theme, name, w, h] of runs) {
    {
      const page = await open('#/2300', { reducedMotion: 'reduce', viewport: { width: w, height: h } }, { 'fx.theme': JSON.stringify(theme) });
      await views[name](page);
      await page.waitForTimeout(150);
      const v = await site.axe(page);
      assert.deepStrictEqual(v.map((x) => x.id + ': ' + x.nodes.map((n) => n.target.join(' ')).slice(0, 3).join(', ')), [], `${theme} ${name} ${w}`);
      await page.context().close();
    }
  }
});

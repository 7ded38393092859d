'use strict';
// Reading toolbar markup and its narrow forms, notices and the last place visited (the text size,
// the link button and the arrow keys run in both engines: tests/engines/frame.test.js).
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');
const { framePage, serve, META } = require('./frame-fixture');

const site = useSite();

async function withBar(page, url, meta) {
  await page.goto(site.url + url);
  await page.evaluate((m) => {
    const main = document.querySelector('main');
    main.insertAdjacentHTML('beforeend', fxBar(m) + '<div class="fx-z" id="txt">texto</div>' + fxBar());
  }, meta || null);
}

test('toolbar markup with and without an item', async () => {
  const page = await site.page();
  await withBar(page, 'genealogia.html', META);
  const bars = await page.evaluate(() => [...document.querySelectorAll('.fx-bar')].map((b) => ({
    role: b.getAttribute('role'), name: b.getAttribute('aria-label'),
    kids: [...b.children].map((c) => c.getAttribute('data-fx') || c.className),
    names: [...b.querySelectorAll('button')].map((x) => x.getAttribute('aria-label')),
    texto: getComputedStyle(b.querySelector('.fx-lbl')).display !== 'none',
  })));
  assert.deepStrictEqual(bars[0], { role: 'toolbar', name: 'Leitura', kids: ['es-bar', 'fx-lbl', 'fs-', 'fs+', 'link'],
    names: ['Favorito', 'Nota', 'Diminuir o texto', 'Aumentar o texto', 'Copiar link'], texto: false });
  assert.deepStrictEqual(bars[1].kids, ['fx-lbl', 'fs-', 'fs+', 'link']);
  assert.ok(bars[1].texto, '"Texto" shows when there are no favourite buttons');
});

test('narrow toolbars: the link button, then the favourite and note buttons, show only their icons', async () => {
  const page = await site.page();
  await page.goto(site.url + 'genealogia.html');
  // Toolbar width → [link label shown, link width], [favourite label shown, favourite width].
  const cases = [[600, [true, null], [true, null]], [430, [false, 36], [true, null]], [330, [false, 36], [false, 36]]];
  for (const [w, link, fav] of cases) {
    const got = await page.evaluate(([m, w]) => {
      const box = document.createElement('div');
      box.style.width = w + 'px';
      box.innerHTML = fxBar(m);
      document.querySelector('main').appendChild(box);
      const part = (sel) => {
        const b = box.querySelector(sel), cs = getComputedStyle(b);
        return { label: getComputedStyle(b.querySelector('.t')).display !== 'none', width: b.getBoundingClientRect().width,
          pad: cs.paddingLeft, icon: b.querySelector('svg').getBoundingClientRect(), box: b.getBoundingClientRect() };
      };
      const r = { link: part('.fx-link'), fav: part('.es-fav'), nota: part('.es-nota') };
      box.remove();
      return r;
    }, [{ k: 'genealogia:adao', g: 'Genealogia', t: 'Adão', s: '', href: 'genealogia.html#p/adao' }, w]);
    for (const [name, [label, width]] of [['link', link], ['fav', fav], ['nota', fav]]) {
      const g = got[name];
      assert.strictEqual(g.label, label, `${w}: ${name} label`);
      if (width === null) continue;
      assert.deepStrictEqual([g.width, g.pad], [width, '0px'], `${w}: ${name} is a 36 px icon button`);
      // The icon sits inside the button, centred.
      assert.ok(g.icon.left >= g.box.left && g.icon.right <= g.box.right, `${w}: ${name} icon inside`);
      assert.ok(Math.abs((g.icon.left + g.icon.right) / 2 - (g.box.left + g.box.right) / 2) < 1, `${w}: ${name} icon centred`);
    }
  }
});

test('a second notice replaces the first and stays a full 1.8 s', async () => {
  const page = await site.page();
  // Fake time that moves only when the test moves it (a slow machine must not change the result).
  await page.clock.install({ time: 0 });
  await page.clock.pauseAt(1000);
  await page.goto(site.url + 'santuario.html');
  const shown = () => page.evaluate(() => {
    const t = document.getElementById('fxToast');
    return t.classList.contains('on') ? t.textContent : null;
  });
  await page.evaluate(() => fxToast('primeiro'));
  assert.deepStrictEqual(await page.evaluate(() => {
    const t = document.getElementById('fxToast');
    return [t.className, t.getAttribute('role'), t.getAttribute('aria-live'), t.parentElement === document.body];
  }), ['fx-toast on', 'status', 'polite', true]);
  await page.clock.runFor(1000);
  await page.evaluate(() => fxToast('segundo'));
  await page.clock.runFor(1700);
  assert.strictEqual(await shown(), 'segundo', 'still shown 1.7 s after the second notice');
  await page.clock.runFor(150);
  assert.strictEqual(await shown(), null, 'hidden after 1.8 s');
  assert.strictEqual(await page.locator('#fxToast').count(), 1, 'one notice element');
});

test('last place: written 300 ms after load and hash changes, with the title rules', async () => {
  const ctx = await site.context();
  const page = await site.page({}, ctx);
  const last = () => page.evaluate(() => JSON.parse(localStorage.getItem('fx.last')));
  const settle = () => page.evaluate(() => new Promise((r) => setTimeout(r, 400)));

  await page.goto(site.url + 'genealogia.html#como-usar');
  await settle();
  let l = await last();
  assert.deepStrictEqual({ ...l, at: typeof l.at }, { pg: 'genealogia', s: 'Genealogia de Adão a Jesus',
    href: 'genealogia.html', t: 'Genealogia de Adão a Jesus', at: 'number' });
  assert.ok(Math.abs(l.at - Date.now()) < 60000);

  await page.evaluate(() => { document.title = 'Alvorim · Abraão · Genealogia'; location.hash = 'p/abraao'; });
  assert.strictEqual((await last()).href, 'genealogia.html', 'not yet: 300 ms after the change');
  await settle();
  l = await last();
  assert.deepStrictEqual([l.href, l.t], ['genealogia.html#p/abraao', 'Abraão']);

  const titles = [
    ['Alvorim · A História da Redenção', 'A História da Redenção'],
    ['Alvorim', 'A História da Redenção'],
    ['Fluxos · Alvorim', 'A História da Redenção'],
    ['Alvorim · 2300 tardes e manhãs · A História da Redenção', '2300 tardes e manhãs'],
  ];
  for (const [i, [title, t]] of titles.entries()) {
    await serve(ctx, site.url + `diagrama-${i}.html`, framePage({ pg: 'diagrama', title }));
    await page.goto(site.url + `diagrama-${i}.html#/2300/ev-1844`);
    await settle();
    l = await last();
    assert.deepStrictEqual([l.pg, l.s, l.t, l.href], ['diagrama', 'A História da Redenção', t, `diagrama-${i}.html#/2300/ev-1844`], title);
  }

  // The welcome, contributors and studies pages leave the last place alone.
  for (const f of ['index.html', 'colaboradores.html', 'estudos.html']) {
    await page.goto(site.url + f);
    await settle();
    assert.strictEqual((await last()).pg, 'diagrama', f);
  }
});

'use strict';
// Reading toolbar (text size, link button), notices, arrow keys and the last place visited.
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

test('text size: steps, notices, limits, storage and zoom', async () => {
  const page = await site.page();
  await withBar(page, 'profecias.html');
  const state = () => page.evaluate(() => ({
    fs: document.documentElement.getAttribute('data-fs'),
    stored: localStorage.getItem('fx.fs'),
    minus: [...document.querySelectorAll('[data-fx="fs-"]')].map((b) => b.disabled),
    plus: [...document.querySelectorAll('[data-fx="fs+"]')].map((b) => b.disabled),
    zoom: getComputedStyle(document.getElementById('txt')).zoom,
    toast: (document.getElementById('fxToast') || {}).textContent,
  }));
  let s = await state();
  assert.deepStrictEqual([s.fs, s.minus, s.plus, s.zoom], [null, [false, false], [false, false], '1']);
  const steps = [['fs+', '1', 'Texto maior', '1.12'], ['fs+', '2', 'Texto bem maior', '1.25'],
    ['fs-', '1', 'Texto maior', '1.12'], ['fs-', null, 'Texto normal', '1'], ['fs-', '-1', 'Texto menor', '0.9']];
  for (const [btn, fs, toast, zoom] of steps) {
    await page.click(`.fx-bar [data-fx="${btn}"]`);
    s = await state();
    assert.deepStrictEqual([s.fs, s.stored, s.toast, s.zoom], [fs, fs || '0', toast, zoom], btn + ' → ' + fs);
  }
  assert.deepStrictEqual([s.minus, s.plus], [[true, true], [false, false]], 'A− disabled at -1 on every toolbar');
  // Toolbars made at the limit are rendered disabled.
  await page.evaluate(() => document.querySelector('main').insertAdjacentHTML('beforeend', fxBar()));
  assert.deepStrictEqual((await state()).minus, [true, true, true]);
  await page.click('.fx-bar [data-fx="fs+"]');
  await page.click('.fx-bar [data-fx="fs+"]');
  await page.click('.fx-bar [data-fx="fs+"]');
  s = await state();
  assert.deepStrictEqual([s.fs, s.plus], ['2', [true, true, true]], 'A+ disabled at 2, on every toolbar');
});

test('stored text size: malformed counts as 0, out of range is clamped', async () => {
  const cases = [['5', '2'], ['-7', '-1'], ['1', '1'], ['abc', null], ['', null], ['{"a":1}', null], ['0', null], ['2.4', '2']];
  const page = await site.page();
  for (const [stored, want] of cases) {
    await page.addInitScript((v) => localStorage.setItem('fx.fs', v), stored);
    await withBar(page, 'imperios.html');
    const got = await page.evaluate(() => [document.documentElement.getAttribute('data-fs'),
      document.querySelector('[data-fx="fs+"]').disabled, document.querySelector('[data-fx="fs-"]').disabled]);
    assert.deepStrictEqual(got, [want, want === '2', want === '-1'], 'fx.fs = ' + JSON.stringify(stored));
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

test('link button: clipboard, then the hidden-field fallback, then the share sheet, then the notice', async () => {
  const ctx = await site.context({ permissions: ['clipboard-read', 'clipboard-write'] });
  const page = await site.page({}, ctx);
  await withBar(page, 'genealogia.html#p/adao');
  await page.click('.fx-link');
  assert.strictEqual(await page.textContent('#fxToast'), 'Link copiado');
  assert.strictEqual(await page.evaluate(() => navigator.clipboard.readText()), site.url + 'genealogia.html#p/adao');

  // Clipboard refused: the hidden field and the copy command.
  const p2 = await site.page({}, ctx);
  await p2.addInitScript(() => {
    navigator.clipboard.writeText = () => Promise.reject(new Error('recusado'));
    window.__copied = [];
    document.addEventListener('copy', () => window.__copied.push(document.activeElement.value));
  });
  await withBar(p2, 'genealogia.html#p/eva');
  await p2.click('.fx-link');
  await p2.waitForFunction(() => document.getElementById('fxToast'));
  assert.strictEqual(await p2.textContent('#fxToast'), 'Link copiado');
  assert.deepStrictEqual(await p2.evaluate(() => window.__copied), [site.url + 'genealogia.html#p/eva']);
  assert.strictEqual(await p2.locator('textarea').count(), 0, 'the hidden field is removed');

  // Both refused: the share sheet when there is one (no notice), else the failure notice.
  const p3 = await site.page({}, ctx);
  await p3.addInitScript(() => {
    navigator.clipboard.writeText = () => Promise.reject(new Error('recusado'));
    document.execCommand = () => false;
    window.__shared = [];
    navigator.share = (d) => { window.__shared.push(d); return Promise.resolve(); };
  });
  await withBar(p3, 'profecias.html#l/fogo');
  await p3.click('.fx-link');
  await p3.waitForFunction(() => window.__shared.length === 1);
  assert.deepStrictEqual(await p3.evaluate(() => window.__shared),
    [{ title: 'Alvorim · Daniel e Apocalipse', url: site.url + 'profecias.html#l/fogo' }]);
  assert.strictEqual(await p3.locator('#fxToast').count(), 0);

  // No share sheet, or one that refuses at once: the failure notice.
  const shareless = [
    () => { delete Navigator.prototype.share; },
    () => { navigator.share = () => { throw new TypeError('não disponível'); }; },
  ];
  const rest = [];
  for (const noShare of shareless) {
    const p4 = await site.page({}, ctx);
    await p4.addInitScript(() => {
      navigator.clipboard.writeText = () => Promise.reject(new Error('recusado'));
      document.execCommand = () => false;
    });
    await p4.addInitScript(noShare);
    await withBar(p4, 'profecias.html');
    await p4.click('.fx-link');
    await p4.waitForFunction(() => document.getElementById('fxToast'));
    assert.strictEqual(await p4.textContent('#fxToast'), 'Não foi possível copiar o link', noShare.toString());
    rest.push(p4);
  }
  for (const p of [page, p2, p3, ...rest]) assert.deepStrictEqual(p.errors, []);
});

test('arrow keys click the first displayed, enabled previous/next control', async () => {
  const ctx = await site.context();
  await serve(ctx, site.url + 'x-pnav.html', framePage({
    tools: '<input type="search" id="busca" aria-label="Buscar">',
    body: '<button data-pnav="prev" id="p0" style="display:none">x</button>' +
      '<button data-pnav="prev" id="p1" disabled>x</button>' +
      '<button data-pnav="prev" id="p2">anterior</button>' +
      '<button data-pnav="next" id="n1">próximo</button>' +
      '<textarea id="ta" aria-label="t"></textarea><div id="ed" contenteditable="true">e</div>' +
      '<script>window.__hits=[];document.addEventListener("click",e=>{if(e.target.dataset.pnav)__hits.push(e.target.id)});' +
      'window.__keys=0;document.addEventListener("keydown",e=>{if(e.key.startsWith("Arrow"))__keys++});</script>',
  }));
  const page = await site.page({}, ctx);
  await page.goto(site.url + 'x-pnav.html');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Control+ArrowRight');
  await page.keyboard.press('Alt+ArrowLeft');
  assert.deepStrictEqual(await page.evaluate(() => [window.__hits, window.__keys]), [['p2', 'n1'], 2],
    'handled keys stop propagating; keys with modifiers are left alone');
  for (const sel of ['#busca', '#ta', '#ed']) {
    await page.focus(sel);
    await page.keyboard.press('ArrowRight');
  }
  assert.deepStrictEqual(await page.evaluate(() => window.__hits), ['p2', 'n1'], 'nothing while typing');
  // A modal dialog (the note dialog) over the page: its controls are out of reach.
  await page.evaluate(() => { document.activeElement.blur(); Estudos.abrirNota({ k: 'x:1', t: 'Item', href: 'x.html' }); });
  await page.focus('.es-dlg .es-cancel');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowLeft');
  assert.deepStrictEqual(await page.evaluate(() => window.__hits), ['p2', 'n1'], 'nothing behind a modal dialog');
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.querySelector('.es-dlg').open);
  await page.keyboard.press('ArrowRight');
  assert.deepStrictEqual(await page.evaluate(() => window.__hits), ['p2', 'n1', 'n1'], 'back to the page once it closes');
  // No enabled control: nothing happens and the key goes on.
  await page.evaluate(() => { document.getElementById('n1').disabled = true; document.activeElement.blur(); });
  const before = await page.evaluate(() => window.__keys);
  await page.keyboard.press('ArrowRight');
  assert.deepStrictEqual(await page.evaluate(() => [window.__hits.length, window.__keys]), [3, before + 1]);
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

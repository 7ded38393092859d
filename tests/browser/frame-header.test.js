'use strict';
// Header markup, current service, header tools, --site-h, and the layout at the breakpoints.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');
const { PAGES, framePage, serve } = require('./frame-fixture');

const site = useSite();

const SERVICES = [
  ['index.html', 'Início', 'Início', null],
  ['diagrama.html#/inicio', 'A História da Redenção', 'História da Redenção', 'Redenção'],
  ['genealogia.html#como-usar', 'Genealogia de Adão a Jesus', 'Genealogia', null],
  ['profecias.html#como-usar', 'Profecias: Daniel e Apocalipse', 'Profecias', null],
  ['imperios.html', 'A sequência dos impérios', 'Impérios', null],
  ['santuario.html', 'O santuário', 'Santuário', null],
  ['colaboradores.html', 'Equipe: Colaboradores', 'Colaboradores', 'Equipe'],
];

// The genealogy page's frame alone: the header as that page id draws it, without the page's tools.
const PLAIN_GENEALOGY = framePage({ pg: 'genealogia', title: 'Alvorim · Genealogia de Adão a Jesus' });

test('header markup: brand, navigation of seven services, studies link, theme button', async () => {
  const ctx = await site.context();
  await serve(ctx, site.url + 'genealogia.html', PLAIN_GENEALOGY);
  const page = await site.page({}, ctx);
  await page.goto(site.url + 'genealogia.html');
  const h = await page.evaluate(() => {
    const hd = document.getElementById('site');
    return {
      order: [...hd.children].map((e) => e.tagName.toLowerCase() + '.' + [...e.classList].join('.')),
      brand: { href: hd.querySelector('.s-brand').getAttribute('href'), title: hd.querySelector('.s-brand').title,
        name: hd.querySelector('.s-name b').textContent, sub: hd.querySelector('.s-name small').textContent },
      nav: hd.querySelector('nav').getAttribute('aria-label'),
      links: [...hd.querySelectorAll('.s-nav a')].map((a) => [a.getAttribute('href'), a.getAttribute('aria-label'),
        (a.querySelector('.t-lg, .t') || {}).textContent, (a.querySelector('.t-sm') || { textContent: null }).textContent]),
      current: [...hd.querySelectorAll('.s-nav a[aria-current="page"]')].map((a) => a.getAttribute('href')),
      est: [hd.querySelector('.s-est').getAttribute('href'), hd.querySelector('.s-est').getAttribute('aria-label'),
        hd.querySelector('.s-est').title, hd.querySelector('.s-est .es-cnt').hidden],
      theme: [hd.querySelector('.js-theme').getAttribute('aria-label'), hd.querySelector('.js-theme').title,
        hd.querySelector('.js-theme .ico').getAttribute('data-i')],
    };
  });
  assert.deepStrictEqual(h.order, ['a.s-brand', 'nav.s-nav', 'a.ib.s-est', 'button.ib.js-theme']);
  assert.deepStrictEqual(h.brand, { href: 'index.html', title: 'Página inicial', name: 'Alvorim', sub: 'Genealogia de Adão a Jesus' });
  assert.strictEqual(h.nav, 'Serviços do site');
  assert.deepStrictEqual(h.links, SERVICES);
  assert.deepStrictEqual(h.current, ['genealogia.html#como-usar']);
  assert.deepStrictEqual(h.est, ['estudos.html', 'Meus estudos: favoritos e notas', 'Meus estudos', true]);
  // The icon placeholder names the icon drawn in it: the sun, offered by the dark theme.
  assert.deepStrictEqual(h.theme, ['Alternar tema claro e escuro', 'Tema claro / escuro', 'sun']);
});

test('current service and subtitle per page id, including the studies page and unknown ids', async () => {
  const ctx = await site.context();
  const page = await site.page({}, ctx);
  const read = () => page.evaluate(() => ({
    cur: [...document.querySelectorAll('#site [aria-current="page"]')].map((a) => a.getAttribute('href')),
    sub: (document.querySelector('.s-name small') || { textContent: null }).textContent,
  }));
  const want = {
    'index.html': [['index.html'], null],
    'estudos.html': [['estudos.html'], 'Meus estudos'],
    'colaboradores.html': [['colaboradores.html'], 'Colaboradores'],
    'santuario.html': [['santuario.html'], 'O santuário'],
  };
  for (const [f, [cur, sub]] of Object.entries(want)) {
    await page.goto(site.url + f);
    assert.deepStrictEqual(await read(), { cur, sub }, f);
  }
  await serve(ctx, site.url + 'x-desconhecido.html', framePage({ pg: 'nada' }));
  await page.goto(site.url + 'x-desconhecido.html');
  assert.deepStrictEqual(await read(), { cur: ['index.html'], sub: 'Início' }, 'unknown id: first service');
  await serve(ctx, site.url + 'x-sem-pg.html', framePage({ pg: null }));
  await page.goto(site.url + 'x-sem-pg.html');
  assert.deepStrictEqual(await read(), { cur: ['index.html'], sub: null }, 'missing data-pg means the welcome page');
});

test('header tools are moved into .s-tools unchanged; a page without #site still gets the services', async () => {
  const ctx = await site.context();
  const page = await site.page({}, ctx);
  await serve(ctx, site.url + 'x-tools.html', framePage({
    tools: '<input type="search" id="busca" aria-label="Buscar" value="x"><button type="button" id="guia">Guia</button>',
  }));
  await page.goto(site.url + 'x-tools.html');
  const t = await page.evaluate(() => ({
    kids: [...document.querySelector('#site .s-tools').children].map((e) => e.id),
    pos: [...document.getElementById('site').children].map((e) => e.className),
    value: document.getElementById('busca').value,
  }));
  assert.deepStrictEqual(t.kids, ['busca', 'guia']);
  assert.deepStrictEqual(t.pos.slice(0, 2), ['s-brand', 's-tools']);
  assert.strictEqual(t.value, 'x');

  await serve(ctx, site.url + 'x-sem-site.html', framePage({ header: false }));
  await page.goto(site.url + 'x-sem-site.html');
  await page.evaluate(() => {
    document.querySelector('main').insertAdjacentHTML('beforeend', fxBar());
    fxToast('Olá');
  });
  await page.click('[data-fx="fs+"]');
  assert.strictEqual(await page.getAttribute('html', 'data-fs'), '1');
  assert.strictEqual(await page.textContent('#fxToast'), 'Texto maior');
  assert.deepStrictEqual(page.errors, []);
});

// Layout facts at the sizes readers use.
async function layout(page) {
  return page.evaluate(() => {
    const q = (s) => document.querySelector(s);
    const vis = (s) => { const e = q(s); return !!e && e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden'; };
    const r = (s) => q(s).getBoundingClientRect();
    const links = [...document.querySelectorAll('.s-nav a')].map((a) => a.getBoundingClientRect());
    return {
      overflow: document.documentElement.scrollWidth > window.innerWidth,
      header: r('#site').height,
      siteH: getComputedStyle(document.documentElement).getPropertyValue('--site-h').trim(),
      name: vis('.s-name'), sub: vis('.s-name small'),
      navTop: r('.s-nav').top, brandTop: r('.s-brand').top, navW: r('.s-nav').width,
      tabH: links[0].height, tabsInside: links.every((l) => l.right <= window.innerWidth + 0.5 && l.left >= -0.5),
      labels: [...document.querySelectorAll('.s-nav a')].map((a) => [...a.querySelectorAll('span')]
        .filter((s) => s.getClientRects().length && getComputedStyle(s).visibility !== 'hidden').map((s) => s.textContent).join('')),
      labelFont: getComputedStyle(q('.s-nav a .t')).fontSize,
    };
  });
}

test('header layout at 1280, 900, 760 and 380 pixels, with and without header tools', async () => {
  const ctx = await site.context();
  await serve(ctx, site.url + 'x-tools.html', framePage({ pg: 'profecias',
    tools: '<input type="search" aria-label="Buscar" style="width:100%;min-width:80px;height:36px">' }));
  await serve(ctx, site.url + 'genealogia.html', PLAIN_GENEALOGY);
  const page = await site.page({}, ctx);
  const at = async (w, url) => { await page.setViewportSize({ width: w, height: 700 }); await page.goto(site.url + url); return layout(page); };

  let l = await at(1280, 'genealogia.html');
  assert.strictEqual(l.header, 60);
  assert.strictEqual(l.siteH, '60px');
  assert.ok(l.name && l.sub, 'brand name and subtitle at 1280');
  assert.strictEqual(l.tabH, 34, 'icon links 34 px high');
  assert.deepStrictEqual(l.labels, ['', '', '', '', '', '', ''], 'labels only as balloons');
  assert.ok(Math.abs(l.navTop - l.brandTop) < 30, 'one row');
  assert.ok(!l.overflow);

  l = await at(1251, 'x-tools.html');
  assert.ok(l.sub, 'subtitle shown above 1250 px');
  l = await at(1250, 'x-tools.html');
  assert.ok(l.name && !l.sub, 'subtitle hidden at 1250 px with tools');
  l = await at(900, 'x-tools.html');
  assert.ok(!l.name, 'brand name hidden between 761 and 900 px with tools');
  l = await at(900, 'genealogia.html');
  assert.ok(l.name && l.sub, 'without tools the brand stays');
  assert.ok(!l.overflow);

  for (const w of [760, 380, 360]) {
    l = await at(w, 'genealogia.html');
    assert.ok(l.navTop > l.brandTop + 30, `${w}: navigation on its own row`);
    assert.ok(Math.abs(l.navW - w) < 1, `${w}: full-width tabs`);
    assert.strictEqual(l.tabH, 50, `${w}: tabs 50 px high`);
    assert.ok(l.tabsInside, `${w}: all seven tabs fit`);
    assert.deepStrictEqual(l.labels, ['Início', 'Redenção', 'Genealogia', 'Profecias', 'Impérios', 'Santuário', 'Equipe'], `${w}: short labels`);
    assert.ok(!l.overflow, `${w}: no horizontal overflow`);
    assert.strictEqual(l.siteH, l.header + 'px', `${w}: --site-h follows the two-row header`);
    assert.strictEqual(l.labelFont, w <= 400 ? '10.5px' : '11.5px');
    assert.ok(l.name, `${w}: brand name shown without tools`);
  }
  l = await at(760, 'x-tools.html');
  assert.ok(!l.name, 'phones with tools: brand name hidden');
  assert.ok(!l.overflow);
  l = await at(761, 'genealogia.html');
  assert.strictEqual(l.header, 60, '761 px is still the wide layout');

  // Resizing the window updates --site-h without a reload.
  await page.setViewportSize({ width: 1280, height: 700 });
  await page.goto(site.url + 'santuario.html');
  await page.setViewportSize({ width: 600, height: 700 });
  await page.waitForFunction(() => getComputedStyle(document.documentElement).getPropertyValue('--site-h').trim() ===
    document.getElementById('site').offsetHeight + 'px' && document.getElementById('site').offsetHeight > 60);

  // Tab follows the eye: on phones the studies and theme buttons are drawn on the first row,
  // the navigation under them, and the document has them in that order; wide, as drawn again.
  const order = () => page.evaluate(() => [...document.getElementById('site').children].map((e) => e.classList[0]));
  assert.deepStrictEqual(await order(), ['s-brand', 'ib', 'ib', 's-nav']);
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  assert.strictEqual(await page.evaluate(() => document.activeElement.className), 'ib s-est');
  await page.setViewportSize({ width: 1280, height: 700 });
  await page.waitForFunction(() => document.getElementById('site').children[1].classList.contains('s-nav'));
  assert.deepStrictEqual(await order(), ['s-brand', 's-nav', 'ib', 'ib']);
});

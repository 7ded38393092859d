'use strict';
// The welcome page: "continue where you stopped" from the last place, the studies count, the
// previews and counts drawn from the data (and what is left without it), the six moments'
// pictures, the theme switch, the desktop application and storage that throws.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');
const { load } = require('../unit/lib/load');
const { throwingStorage } = require('./frame-fixture');

const site = useSite();

async function open(page, init, arg) {
  if (init) await page.addInitScript(init, arg);
  await page.goto(site.url + 'index.html');
}
const cont = (page) => page.$eval('#hmCont', (a) => ({
  hidden: a.hidden, href: a.getAttribute('href'),
  t: a.querySelector('.hmc-t b') && a.querySelector('.hmc-t b').textContent,
  go: a.querySelector('.hmc-go') && a.querySelector('.hmc-go').textContent,
}));

test('continue where you stopped: only the diagram, genealogy and prophecy pages', async () => {
  const rec = (o) => JSON.stringify({ pg: 'x', at: 1, ...o });
  const cases = [
    [rec({ href: 'diagrama.html#/2300/ev-1844', t: 'Purificação do santuário', s: 'A História da Redenção' }),
      { hidden: false, href: 'diagrama.html#/2300/ev-1844', t: 'Purificação do santuário', go: 'A História da Redenção ›' }],
    [rec({ href: 'genealogia.html', t: 'Genealogia de Adão a Jesus', s: 'Genealogia de Adão a Jesus' }),
      { hidden: false, href: 'genealogia.html', t: 'Genealogia de Adão a Jesus', go: 'Abrir ›' }],
    [rec({ href: 'profecias.html#l/fogo', t: '<b>fogo</b>', s: 'Daniel e Apocalipse' }),
      { hidden: false, href: 'profecias.html#l/fogo', t: '<b>fogo</b>', go: 'Daniel e Apocalipse ›' }],
    [rec({ href: 'imperios.html#babilonia', t: 'Babilônia', s: 'A sequência dos impérios' }), null],
    [rec({ href: 'santuario.html#arca', t: 'A arca', s: 'O santuário' }), null],
    [rec({ href: 'https://example.org/diagrama.html', t: 'x', s: 'y' }), null],
    [rec({ t: 'sem endereço', s: 'y' }), null],
    ['{não é json', null], ['null', null], ['"diagrama.html"', null], [undefined, null],
  ];
  for (const [stored, want] of cases) {
    const page = await site.page();
    await open(page, (v) => { if (v !== null) localStorage.setItem('fx.last', v); }, stored === undefined ? null : stored);
    const got = await cont(page);
    assert.deepStrictEqual(got, want || { hidden: true, href: '#', t: null, go: null }, String(stored));
    assert.deepStrictEqual(page.errors, []);
    await page.context().close();
  }
});

test('studies count on the button: hidden at 0, then the number and its name; it follows the store', async () => {
  const item = (k) => ({ k, g: 'Genealogia', t: k, s: '', href: 'genealogia.html', fav: true, criado: 1 });
  for (const [n, label] of [[0, null], [1, '1 item guardado'], [3, '3 itens guardados']]) {
    const page = await site.page();
    const itens = {};
    for (let i = 0; i < n; i++) itens['genealogia:p' + i] = item('genealogia:p' + i);
    await open(page, (v) => localStorage.setItem('alv.estudos', v), JSON.stringify({ v: 1, itens }));
    const badge = () => page.$eval('#hmEstN', (b) => ({ hidden: b.hidden, text: b.textContent, label: b.getAttribute('aria-label') }));
    assert.deepStrictEqual(await badge(), n ? { hidden: false, text: String(n), label } : { hidden: true, text: '', label: null });
    if (n === 0) {
      await page.evaluate(() => Estudos.save({ k: 'genealogia:adao', g: 'Genealogia', t: 'Adão', s: '', href: 'genealogia.html#p/adao' }, { fav: true }));
      await page.waitForFunction(() => !document.getElementById('hmEstN').hidden);
      assert.deepStrictEqual(await badge(), { hidden: false, text: '1', label: '1 item guardado' });
    }
    await page.context().close();
  }
});

test('previews and counts come from the data; without the prophecy data its card keeps its text', async () => {
  const ctx = load(['js/genealogia-data.js', 'js/profecias-data.js']);
  const A = ctx.DANAP;
  const pairs = new Set();
  for (const l of A.LIG) for (const d of l.dn) for (const a of l.ap) pairs.add(d + ':' + a);
  const page = await site.page();
  await open(page);
  const got = await page.evaluate(() => ({
    gen: document.getElementById('stGen').textContent, pro: document.getElementById('stPro').textContent,
    curves: document.querySelectorAll('#pvPro .pv-c').length, bars: document.querySelectorAll('#pvPro .pv-bar').length,
    flow: [...document.querySelectorAll('#pvFlow text')].map((t) => t.textContent).join('|'),
    gdots: document.querySelectorAll('#pvGen circle').length,
    boxes: [...document.querySelectorAll('.svc-pv > svg')].map((s) => s.getAttribute('viewBox')),
  }));
  assert.deepStrictEqual(got, {
    gen: '98 pessoas na linhagem · Mateus e Lucas', pro: `${A.LIG.length} ligações em ${A.TEMAS.length} temas`,
    curves: pairs.size, bars: 34,
    flow: '§|Decreto|457 a.C.|2300 anos|Dn 8:14|✦|Santuário|1844 d.C.|dia=ano|457 + 2300 = 1844',
    gdots: 11, boxes: ['0 0 520 210', '0 0 520 210', '0 0 520 210'],
  });

  const context = await site.context();
  await context.route(/js\/(profecias|genealogia)-data\.js$/, (r) => r.fulfill({ status: 404, body: '' }));
  const bare = await site.page({}, context);
  await bare.goto(site.url + 'index.html');
  assert.deepStrictEqual(await bare.evaluate(() => [document.getElementById('stGen').textContent,
    document.getElementById('stPro').textContent, document.getElementById('pvPro').innerHTML,
    document.querySelectorAll('#pvGen circle').length]),
  ['Pessoas de Adão a Jesus', 'Ligações entre os dois livros', '', 11]);
  assert.deepStrictEqual(bare.errors, []);
});

test('reduced motion stops the flowing line of the diagram preview', async () => {
  for (const [motion, want] of [['no-preference', 'pv-flow'], ['reduce', 'none']]) {
    const page = await site.page({ reducedMotion: motion });
    await open(page);
    assert.strictEqual(await page.$eval('#pvFlow .pv-on', (e) => getComputedStyle(e).animationName), want, motion);
  }
});

test('the six moments open the diagram and show their illustration when it exists', async () => {
  const page = await site.page();
  await open(page, () => {
    // Only these two: frozen, so the site's own table adds none of its pictures to it.
    window.IMAGES = Object.freeze({ 'ev-queda': { src: 'img/teste/queda.jpg', t: 'A queda "no Éden"', pos: '20% 30%' },
      'ev-1844': { src: 'img/teste/arca.jpg', t: 'A arca' } });
  });
  const m = await page.$$eval('#fio a', (as) => as.map((a) => [a.getAttribute('href'), a.querySelector('.fio-y').textContent,
    a.querySelector('b').textContent, a.querySelector('img') ? [a.querySelector('img').getAttribute('src'),
      a.querySelector('img').alt, a.querySelector('img').style.objectPosition] : null]));
  assert.deepStrictEqual(m, [
    ['diagrama.html#/panorama/ev-criacao', 'c. 4114 a.C.', 'Criação', null],
    ['diagrama.html#/panorama/ev-queda', 'Gn 3:15', 'Queda e promessa', ['img/teste/queda.jpg', '', '20% 30%']],
    ['diagrama.html#/panorama/ev-crucifixao', '31 d.C.', 'A cruz', null],
    ['diagrama.html#/panorama/ev-1844', '1844', 'O santuário', ['img/teste/arca.jpg', '', '50% 40%']],
    ['diagrama.html#/panorama/ev-segunda-vinda', 'futuro', 'A volta de Jesus', null],
    ['diagrama.html#/panorama/ev-nova-terra', 'eternidade', 'Nova Terra', null],
  ]);
});

test('service cards: short link names, 18 px titles, figures never cut, "dia=ano" inside its circle', async () => {
  for (const width of [1280, 1024, 380]) {
    const page = await site.page({ viewport: { width, height: 800 } });
    await open(page);
    await page.evaluate(() => document.fonts.ready);
    const titles = await page.$$eval('#servicos .svc-t', (h) => h.map((x) => x.textContent));
    for (const t of titles) assert.strictEqual(await page.locator('#servicos').getByRole('link', { name: t, exact: true }).count(), 1, t);
    const r = await page.evaluate(() => ({
      sizes: [...new Set([...document.querySelectorAll('.svc-t')].map((h) => getComputedStyle(h).fontSize))],
      cut: [...document.querySelectorAll('.svc-f > span')].filter((x) => x.scrollWidth > x.clientWidth + 0.5 ||
        x.getBoundingClientRect().right > x.closest('.svc-f').getBoundingClientRect().right + 0.5).map((x) => x.textContent),
      dia: (() => {
        const t = [...document.querySelectorAll('#pvFlow text')].find((x) => x.textContent === 'dia=ano').getBBox();
        const c = document.querySelector('#pvFlow circle');
        const [cx, cy, rr] = ['cx', 'cy', 'r'].map((a) => c[a].baseVal.value);
        // Every corner of the text's box within the circle (less half its stroke).
        return [[t.x, t.y], [t.x + t.width, t.y], [t.x, t.y + t.height], [t.x + t.width, t.y + t.height]]
          .every(([x, y]) => Math.hypot(x - cx, y - cy) <= rr - 1);
      })(),
    }));
    assert.deepStrictEqual(r, { sizes: ['18px'], cut: [], dia: true }, `${width} px`);
  }
  // The whole card is still one target: a click on its list opens the service.
  const page = await site.page();
  await open(page);
  const at = await page.evaluate(() => {
    const u = document.querySelector('#servicos .svc:nth-child(2) ul');
    u.scrollIntoView({ block: 'center', behavior: 'instant' });
    const r = u.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
  await Promise.all([page.waitForURL(/\/genealogia\.html/), page.mouse.click(at.x, at.y)]);
});

test('inside the application the page invites neither to install, to download for offline use, nor to keep a site online', async () => {
  const page = await site.page();
  await open(page, () => { window.__HOST__ = { openExternal: () => Promise.resolve() }; });
  const text = await page.evaluate(() => document.getElementById('wx').innerText);
  for (const web of ['Instale no computador ou no celular', 'Baixe tudo uma vez', 'Ajude a manter o site no ar', 'Instalar o aplicativo']) {
    assert.ok(!text.includes(web), web);
  }
  assert.match(text, /No aplicativo tudo já vem incluído e funciona sem internet\./);
  assert.match(text, /Ajude a manter o Alvorim gratuito com uma doação pelo Pix/);
  // On the web, the web's own invitations and none of the application's words.
  const web = await site.page();
  await open(web);
  const t2 = await web.evaluate(() => document.getElementById('wx').innerText);
  assert.ok(t2.includes('Instale no computador ou no celular') && t2.includes('Ajude a manter o site no ar'));
  assert.ok(!t2.includes('No aplicativo tudo já vem'));
});

test('theme button, desktop application and storage that throws', async () => {
  const page = await site.page();
  await open(page);
  const theme = () => page.evaluate(() => [document.documentElement.getAttribute('data-tema'), localStorage.getItem('fx.theme'),
    document.querySelector('meta[name=theme-color]').content, !!document.querySelector('.js-theme .ico svg circle')]);
  // The start only draws the theme in force; the choice is stored when the reader makes it.
  assert.deepStrictEqual(await theme(), ['dark', null, '#141416', true]);
  await page.click('.js-theme');
  assert.deepStrictEqual(await theme(), ['light', '"light"', '#f4f4f1', false]);
  await page.reload();
  assert.strictEqual((await theme())[0], 'light');
  assert.strictEqual(await page.isVisible('a[href="estudos.html#app"]'), true);

  const app = await site.page();
  await open(app, () => { window.__HOST__ = { openExternal: () => Promise.resolve() }; });
  assert.strictEqual(await app.isVisible('a[href="estudos.html#app"]'), false);

  const locked = await site.page();
  await open(locked, throwingStorage);
  assert.deepStrictEqual(await locked.evaluate(() => [document.documentElement.getAttribute('data-tema'),
    document.getElementById('hmCont').hidden, document.getElementById('stGen').textContent]),
  ['dark', true, '98 pessoas na linhagem · Mateus e Lucas']);
  await locked.fill('#q', 'abraao');
  await locked.waitForSelector('#qRes .sres-i');
  assert.deepStrictEqual(locked.errors, []);
});

test('the page asks for its latin fonts with its first bytes, and every face it asks for is used', async () => {
  const page = await site.page();
  await open(page);
  const got = await page.evaluate(async () => {
    await document.fonts.ready;
    const loaded = new Set([...document.fonts].filter((f) => f.status === 'loaded')
      .map((f) => `${f.family.replace(/['"]/g, '')} ${f.weight}`));
    const first = document.querySelector('head link[rel=stylesheet]');
    return [...document.querySelectorAll('link[rel=preload][as=font]')].map((l) => {
      const file = l.getAttribute('href');
      const m = /fonts\/(inter|jetbrains-mono)-latin-(\d+)-normal\.woff2$/.exec(file);
      const face = m && `${m[1] === 'inter' ? 'Inter' : 'JetBrains Mono'} ${m[2]}`;
      const entry = performance.getEntriesByName(l.href)[0];
      return { file, beforeStyles: !!(l.compareDocumentPosition(first) & Node.DOCUMENT_POSITION_FOLLOWING),
        cors: l.crossOrigin === 'anonymous', answered: !!entry && entry.responseStatus === 200, used: loaded.has(face) };
    });
  });
  const want = ['inter-latin-400', 'inter-latin-500', 'inter-latin-600', 'inter-latin-700', 'jetbrains-mono-latin-400',
    'jetbrains-mono-latin-500'].map((f) => ({ file: `fonts/${f}-normal.woff2`, beforeStyles: true, cors: true, answered: true, used: true }));
  assert.deepStrictEqual(got, want);
  assert.deepStrictEqual(page.consoleErrors, []);
});

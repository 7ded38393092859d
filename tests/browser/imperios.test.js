'use strict';
// The empires page in Chromium: the statue's parts by click, keyboard and hover, the kingdom
// rows and their numbers, the address in both directions, the equation of the sea beast, the
// beasts of Revelation, favourites, missing pictures, narrow layouts and the accessibility audit.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');

const site = useSite();
const WIDE = { width: 1280, height: 820 };
const ROWS = ['babilonia', 'medopersia', 'grecia', 'roma', 'divididos', 'chifre', 'reino'];
const PARTS = [['ouro', 'Cabeça de ouro', 'babilonia'], ['prata', 'Peito e braços de prata', 'medopersia'],
  ['bronze', 'Ventre e coxas de bronze', 'grecia'], ['ferro', 'Pernas de ferro', 'roma'],
  ['pes', 'Pés de ferro e barro', 'divididos'], ['pedra', 'A pedra cortada sem mãos', 'reino']];

async function open(opts = {}, hash = '') {
  // A test that answers requests itself blocks the offline worker, whose requests routes do not see.
  const page = await site.page({ viewport: opts.viewport || WIDE, reducedMotion: opts.motion || 'reduce', ...(opts.before ? { serviceWorkers: 'block' } : {}) });
  if (opts.before) await opts.before(page);
  await page.goto(site.url + 'imperios.html' + hash);
  await page.waitForFunction(() => document.querySelector('#ipRows li'));
  return page;
}
const state = (page) => page.evaluate(() => ({
  hash: location.hash,
  open: [...document.querySelectorAll('#ipRows .is-open')].map((x) => x.id),
  sel: [...document.querySelectorAll('#ipSvg .sel')].map((x) => x.classList[0] + ':' + x.dataset.p),
  fig: ['has-on', 'has-sel'].filter((c) => document.getElementById('ipSvg').classList.contains(c)),
}));
const topIn = (page, sel) => page.evaluate((s) => {
  const wx = document.getElementById('wx');
  return Math.round(document.querySelector(s).getBoundingClientRect().top - wx.getBoundingClientRect().top);
}, sel);

test('rows: order, numbers 1–5, none on the little horn, 6 on the Kingdom of God; the statue figure', async () => {
  const page = await open();
  const rows = await page.$$eval('#ipRows > li', (l) => l.map((x) => [x.id, x.dataset.p, x.querySelector('.ip-num')?.textContent || null,
    ['extra', 'fim'].filter((c) => x.classList.contains(c)).join(), x.querySelector('.ip-rh').getAttribute('aria-expanded'),
    x.querySelector('.ip-rb').hidden]));
  assert.deepStrictEqual(rows, [
    ['babilonia', 'ouro', '1', '', 'false', true], ['medopersia', 'prata', '2', '', 'false', true],
    ['grecia', 'bronze', '3', '', 'false', true], ['roma', 'ferro', '4', '', 'false', true],
    ['divididos', 'pes', '5', '', 'false', true], ['chifre', 'pes', null, 'extra', 'false', true],
    ['reino', 'pedra', '6', 'fim', 'false', true]]);
  assert.strictEqual(await page.getAttribute('#ipSvg', 'viewBox'), '0 0 320 510');
  assert.strictEqual(await page.getAttribute('#ipSvg', 'aria-label'), 'A estátua de Daniel 2');
  assert.deepStrictEqual(await page.$$eval('#ipSvg .pt', (g) => g.map((x) => [x.dataset.p, x.getAttribute('role'), x.getAttribute('tabindex'), x.getAttribute('aria-label')])),
    PARTS.map(([p, n]) => [p, 'button', '0', n]));
  // Bands span the figure's width at their heights.
  assert.deepStrictEqual(await page.$$eval('#ipSvg .pt-r', (r) => r.map((x) => [x.getAttribute('y'), x.getAttribute('height'), x.getAttribute('width')])),
    [['0', '102', '320'], ['102', '80', '320'], ['182', '138', '320'], ['320', '87', '320'], ['407', '103', '320']]);
  assert.deepStrictEqual(await page.$$eval('#ipSvg .lb text', (t) => t.map((x) => x.textContent)), ['Ouro', 'Prata', 'Bronze', 'Ferro', 'Ferro e barro']);
  assert.strictEqual(await page.getAttribute('#ipSvg .ip-lbs', 'aria-hidden'), 'true');
  // Only the four kingdoms whose pictures lie under img/imp/ without zoom have the large picture.
  assert.deepStrictEqual(await page.$$eval('#ipRows > li', (l) => l.filter((x) => x.querySelector('.ip-big')).map((x) => x.id)),
    ['babilonia', 'medopersia', 'grecia', 'roma']);
  assert.deepStrictEqual(await page.$$eval('#ipRows .ip-dn', (d) => d.map((x) => x.querySelectorAll('h4')[1].textContent)),
    ['Daniel 7 · o animal', 'Daniel 7 · o animal', 'Daniel 7 · o animal', 'Daniel 7 · o animal', 'Daniel 7 · o animal', 'Daniel 7 · o animal', 'Daniel 7 · o reino']);
  assert.deepStrictEqual(page.errors, []);
});

test('each part of the statue opens its kingdom, by click and by keyboard, and moves the focus to its row', async () => {
  const page = await open();
  for (const [p, , id] of PARTS) {
    await page.locator(`#ipSvg .pt[data-p=${p}]`).click();
    const s = await state(page);
    assert.deepStrictEqual([s.hash, s.open], ['#' + id, [id]], p);
    assert.ok(s.sel.includes('pt:' + p), `${p} marked`);
    assert.strictEqual(await page.evaluate(() => document.activeElement.closest('li')?.id), id);
    // The open row is in view.
    const vis = await page.evaluate((x) => {
      const r = document.getElementById(x).getBoundingClientRect(), w = document.getElementById('wx').getBoundingClientRect();
      return r.top >= w.top && r.top < w.bottom;
    }, id);
    assert.ok(vis, `${id} in view`);
  }
  for (const [i, [p, , id]] of PARTS.entries()) {
    await page.focus(`#ipSvg .pt[data-p=${p}]`);
    await page.keyboard.press(i % 2 ? 'Enter' : ' ');
    assert.deepStrictEqual((await state(page)).open, [id], `key ${p}`);
  }
  // The feet open the divided kingdoms, not the little horn; the little horn marks the feet.
  await page.locator('#ipSvg .pt[data-p=pes]').click();
  assert.deepStrictEqual((await state(page)).open, ['divididos']);
  await page.click('#chifre .ip-rh');
  const s = await state(page);
  assert.deepStrictEqual([s.open, s.hash, s.fig.includes('has-sel')], [['chifre'], '#chifre', true]);
  assert.deepStrictEqual(s.sel.filter((x) => x.startsWith('pt')), ['pt:pes']);
  assert.deepStrictEqual(s.sel.filter((x) => x.startsWith('lb')), ['lb:pes']);
});

test('hovering the silver band darkens the other bands, dims the stone and highlights the Medo-Persian row', async () => {
  const page = await open();
  await page.locator('#ipSvg .pt[data-p=prata]').hover();
  const look = await page.evaluate(() => ({
    shade: [...document.querySelectorAll('#ipSvg .pt-r')].map((r) => getComputedStyle(r).fillOpacity),
    stone: getComputedStyle(document.querySelector('#ipSvg .pedra')).opacity,
    hl: [...document.querySelectorAll('#ipRows .hl')].map((x) => x.id),
    fig: document.getElementById('ipSvg').classList.contains('has-on'),
  }));
  assert.deepStrictEqual(look, { shade: ['0.62', '0', '0.62', '0.62', '0.62'], stone: '0.42', hl: ['medopersia'], fig: true });
  // The feet light the divided kingdoms' row but not the extra row.
  await page.locator('#ipSvg .pt[data-p=pes]').hover();
  assert.deepStrictEqual(await page.$$eval('#ipRows .hl', (x) => x.map((e) => e.id)), ['divididos']);
  // Leaving clears both; entering a row lights its part on the statue.
  await page.mouse.move(2, 300);
  assert.deepStrictEqual(await page.$$eval('#ipRows .hl, #ipSvg .on', (x) => x.length), 0);
  await page.locator('#roma .ip-rh').hover();
  assert.deepStrictEqual(await page.$$eval('#ipSvg .on', (x) => x.map((e) => e.classList[0] + ':' + e.dataset.p)), ['pt:ferro', 'lb:ferro']);
});

test('rows: at most one open; closing by the header clears the address', async () => {
  const page = await open();
  await page.click('#grecia .ip-rh');
  await page.click('#roma .ip-rh');
  let s = await state(page);
  assert.deepStrictEqual([s.open, s.hash], [['roma'], '#roma']);
  assert.ok(await page.isVisible('#rb-roma'));
  assert.ok(!(await page.isVisible('#rb-grecia')));
  await page.click('#roma .ip-rh');
  s = await state(page);
  assert.deepStrictEqual([s.open, s.hash, s.sel, s.fig.includes('has-sel')], [[], '', [], false]);
  assert.strictEqual(await page.evaluate(() => location.href.endsWith('imperios.html')), true);
  // The body: texts, disclosure and the links out.
  await page.click('#reino .ip-rh');
  const body = await page.evaluate(() => {
    const b = document.getElementById('rb-reino');
    return { links: [...b.querySelectorAll('.ip-go a')].map((a) => [a.getAttribute('href'), a.textContent]),
      hist: b.querySelector('.ip-h b').textContent, sum: b.querySelector('summary').textContent };
  });
  assert.deepStrictEqual(body, {
    links: [['diagrama.html#/imperios/imp-reino-deus', 'Ver no diagrama ›'], ['profecias.html#l/pedra', 'Ligação com o Apocalipse ›']],
    hist: 'Na história.', sum: 'Ler os textos Dn 2:34-35 · Dn 2:44-45 · Dn 7:13-14 · Dn 7:27' });
  await page.click('#rb-reino summary');
  assert.strictEqual(await page.locator('#rb-reino .vr').count(), 4);
  await page.click('#babilonia .ip-rh');
  assert.deepStrictEqual(await page.$$eval('#rb-babilonia .ip-go a', (a) => a.map((x) => x.getAttribute('href'))), ['diagrama.html#/imperios/sy-leao']);
});

test('opening a row while one above it is open keeps the clicked header where it was, in view', async () => {
  for (const viewport of [WIDE, { width: 1024, height: 600 }]) {
    const page = await open({ viewport, motion: 'no-preference' });
    await page.click('#babilonia .ip-rh');
    // Bring the next rows' headers into view under the long open row, as a reader scrolling on does.
    await page.evaluate(() => {
      const wx = document.getElementById('wx');
      const h = document.querySelector('#grecia .ip-rh');
      wx.scrollTo({ top: wx.scrollTop + h.getBoundingClientRect().bottom - wx.getBoundingClientRect().bottom + 20, behavior: 'instant' });
    });
    const before = await topIn(page, '#grecia .ip-rh');
    await page.click('#grecia .ip-rh');
    const after = await topIn(page, '#grecia .ip-rh');
    const h = await page.evaluate(() => document.getElementById('wx').clientHeight);
    assert.deepStrictEqual((await state(page)).open, ['grecia']);
    assert.ok(Math.abs(after - before) <= 1 && after >= 0 && after < h, `${viewport.width}: header at ${after}, was ${before}`);
  }
});

test('address: a kingdom at load opens its row at the top without animation; beasts and sections scroll; changes followed', async () => {
  // Smooth scrolling is on (the scroller's own style asks for it), yet the first scroll jumps.
  const page = await open({ motion: 'no-preference' }, '#roma');
  await page.waitForFunction(() => document.querySelector('#roma.is-open') && document.getElementById('wx').scrollTop > 0);
  assert.strictEqual(await topIn(page, '#roma'), 14);
  assert.deepStrictEqual((await state(page)).sel, ['pt:ferro', 'lb:ferro']);

  const beast = await open({}, '#ap-mar');
  await beast.waitForFunction(() => document.getElementById('wx').scrollTop > 0);
  assert.strictEqual(await topIn(beast, '#ap-mar'), 14);
  assert.deepStrictEqual((await state(beast)).open, []);

  await beast.evaluate(() => { location.hash = 'grecia'; });
  await beast.waitForFunction(() => document.querySelector('#grecia.is-open'));
  await beast.waitForFunction(() => Math.abs(document.getElementById('grecia').getBoundingClientRect().top - document.getElementById('wx').getBoundingClientRect().top - 14) < 2);
  for (const h of ['estatua', 'apocalipse']) {
    await beast.evaluate((x) => { location.hash = x; }, h);
    await beast.waitForFunction((x) => Math.abs(document.getElementById(x).getBoundingClientRect().top - document.getElementById('wx').getBoundingClientRect().top - 14) < 2, h);
  }
  // The page's own hashchange listener runs before this one, added later: its end is the event.
  await beast.evaluate(() => new Promise((done) => {
    addEventListener('hashchange', () => setTimeout(done), { once: true });
    location.hash = 'ninguem';
  }));
  assert.deepStrictEqual(beast.errors, []);
  const enc = await open({}, '#%72oma');
  await enc.waitForFunction(() => document.querySelector('#roma.is-open'));
});

test('the equation: four terms and the sum; a term opens its kingdom instead of following the link', async () => {
  const page = await open();
  const eq = await page.evaluate(() => ({
    terms: [...document.querySelectorAll('#ipEq .ip-term')].map((t) => [t.getAttribute('href'), t.querySelector('b').textContent, t.querySelector('.ip-cnt').textContent, t.querySelector('small').textContent]),
    ops: [...document.querySelectorAll('#ipEq .ip-op')].map((o) => [o.textContent, o.getAttribute('aria-hidden')]),
    res: [document.querySelector('#ipEq .ip-res').getAttribute('href'), document.querySelector('#ipEq .ip-res').textContent],
    lead: document.getElementById('ipEqTx').textContent,
  }));
  assert.deepStrictEqual(eq.terms, [
    ['#babilonia', 'Leão', '1 cabeça', 'boca de leão'], ['#medopersia', 'Urso', '1 cabeça', 'pés de urso'],
    ['#grecia', 'Leopardo', '4 cabeças', 'corpo de leopardo'], ['#roma', 'Animal terrível', '1 cabeça · 10 chifres', 'os dez chifres']]);
  assert.deepStrictEqual(eq.ops, [['+', 'true'], ['+', 'true'], ['+', 'true'], ['=', 'true']]);
  assert.deepStrictEqual(eq.res, ['#ap-mar', 'Besta do mar7 cabeças · 10 chifresAp 13:1']);
  // The quotation comes from the verse table.
  const v = await page.evaluate(() => VERS['Ap 13:1-2'].v.find((x) => x[0] === '13:2')[1]);
  assert.ok(eq.lead.includes(v) && eq.lead.endsWith('Some as cabeças e os chifres:'), eq.lead);
  await page.click('#ipEq .ip-term[data-r=grecia]');
  const s = await state(page);
  assert.deepStrictEqual([s.open, s.hash], [['grecia'], '#grecia']);
  // Narrow windows: two columns, the "=" on a full row.
  await page.setViewportSize({ width: 700, height: 800 });
  const grid = await page.evaluate(() => ({
    cols: getComputedStyle(document.getElementById('ipEq')).gridTemplateColumns.split(' ').length,
    plus: getComputedStyle(document.querySelector('#ipEq .ip-op')).display,
  }));
  assert.deepStrictEqual(grid, { cols: 2, plus: 'none' });
});

test('beasts of Revelation: cards with references, names and links to the prophecy page', async () => {
  const page = await open();
  const cards = await page.$$eval('#ipCards article', (a) => a.map((x) => [x.id, x.querySelector('.ip-r').textContent, x.querySelector('h3').textContent,
    x.querySelector('.ip-go a')?.getAttribute('href'), x.querySelector('.ip-go a')?.textContent]));
  assert.deepStrictEqual(cards, [
    ['ap-dragao', 'Apocalipse 12', 'O dragão vermelho', 'profecias.html#l/chifres', 'Ver a ligação com Daniel ›'],
    ['ap-mar', 'Apocalipse 13:1-10', 'A besta que sobe do mar', 'profecias.html#l/animais', 'Ver a ligação com Daniel ›'],
    ['ap-terra', 'Apocalipse 13:11-17', 'A besta que sobe da terra', 'profecias.html#l/imagem', 'Ver a ligação com Daniel ›'],
    ['ap-escarlate', 'Apocalipse 17', 'A mulher sobre a besta escarlate', 'profecias.html#l/cabecas', 'Ver a ligação com Daniel ›'],
    ['ap-vitoria', 'Apocalipse 17:14; 19:11-20', 'O Cordeiro vence', 'profecias.html#l/fogo', 'Ver a ligação com Daniel ›']]);
  assert.deepStrictEqual(await page.$$eval('.ip-links a', (a) => a.map((x) => [x.getAttribute('href'), x.textContent])), [
    ['diagrama.html#/imperios/sy-ouro', 'Daniel 2 e 7 no diagrama'], ['profecias.html#l/animais', 'Daniel 7 e Apocalipse 13']]);
});

test('favourites: kingdom and beast bars carry their item meta', async () => {
  const page = await open();
  await page.click('#medopersia .ip-rh');
  await page.click('#rb-medopersia .es-fav');
  await page.click('#ap-terra .es-fav');
  const it = await page.evaluate(() => JSON.parse(localStorage.getItem('alv.estudos')).itens);
  const pick = (k) => [it[k].g, it[k].t, it[k].s, it[k].href, it[k].fav];
  assert.deepStrictEqual(pick('imperios:medopersia'), ['Impérios', 'Medo-Pérsia', '539–331 a.C.', 'imperios.html#medopersia', true]);
  assert.deepStrictEqual(pick('imperios:ap-terra'), ['Impérios', 'A besta que sobe da terra', 'Apocalipse 13:11-17', 'imperios.html#ap-terra', true]);
});

test('missing pictures leave the site\'s drawings: the statue, the crops and the cards; no broken image', async () => {
  // The site's pictures answered 404, as on a site without them.
  const page = await open({ before: (p) => p.route(/img\/(imp|pro|dg)\/[a-z-]+\.jpg$/, (r) => r.fulfill({ status: 404, body: '' })) });
  await page.waitForFunction(() => !document.querySelector('#ipSvg image.ip-pic'));
  assert.strictEqual(await page.getAttribute('#ipSvg image', 'href'), 'img/imp/estatua.svg');
  const ok = await page.evaluate(() => fetch('img/imp/estatua.svg').then((r) => r.ok && r.headers.get('content-type')));
  assert.match(String(ok), /svg/);
  const crops = await page.$$eval('.ip-crop', (c) => c.filter((x) => !x.querySelector('svg.ip-fb')).length);
  assert.strictEqual(crops, 0);
  assert.deepStrictEqual(await page.evaluate(() => [...document.images].filter((i) => i.complete && !i.naturalWidth).length), 0);
  // The row pictures are named by the animal.
  assert.strictEqual(await page.getAttribute('#babilonia .ip-rimg', 'aria-label'), 'Leão com asas de águia');
  // A crop with zoom scales the picture by the box's width.
  assert.match(await page.getAttribute('#divididos .ip-crop-p', 'style'), /background-size:\s*220% auto/);
});

test('narrow window (380 px): one column, nothing wider than the window', async () => {
  const page = await open({ viewport: { width: 380, height: 760 } });
  await page.click('#chifre .ip-rh');
  const m = await page.evaluate(() => {
    const wx = document.getElementById('wx');
    const g = getComputedStyle(document.querySelector('.ip-grid')).gridTemplateColumns.split(' ').length;
    return { sw: wx.scrollWidth, cw: wx.clientWidth, cols: g, indent: getComputedStyle(document.getElementById('chifre')).marginLeft };
  });
  assert.ok(m.sw <= m.cw, `${m.sw} > ${m.cw}`);
  assert.deepStrictEqual([m.cols, m.indent], [1, '14px']);
});

test('without the favourites store and the verse renderer the page still works: no favourites rows, empty disclosures', async () => {
  const page = await site.page({ viewport: WIDE, reducedMotion: 'reduce' });
  await page.route(/js\/(estudos|textos)\.js$/, (r) => r.fulfill({ status: 404, body: '' }));
  await page.goto(site.url + 'imperios.html');
  await page.click('#roma .ip-rh');
  await page.click('#rb-roma summary');
  assert.strictEqual(await page.locator('.es-row').count(), 0);
  assert.strictEqual(await page.locator('.vr').count(), 0);
  assert.deepStrictEqual(page.errors, []);
});

for (const theme of ['dark', 'light']) {
  test(`accessibility audit, ${theme} theme, wide and narrow, with a row open`, async () => {
    const page = await site.page({ viewport: WIDE, reducedMotion: 'reduce' });
    await page.addInitScript((t) => localStorage.setItem('fx.theme', JSON.stringify(t)), theme);
    for (const width of [1280, 380]) {
      await page.setViewportSize({ width, height: 800 });
      await page.goto(site.url + 'imperios.html#reino');
      await page.waitForFunction(() => document.querySelector('#reino.is-open'));
      assert.strictEqual(await page.getAttribute('html', 'data-tema'), theme);
      await page.click('#rb-reino summary');
      const v = await site.axe(page);
      assert.deepStrictEqual(v.map((x) => `${x.id}: ${x.nodes.slice(0, 3).map((n) => n.target.join(' '))}`), [], `${width} px`);
    }
  });
}

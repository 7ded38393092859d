'use strict';
// The header search in Chromium: results of every service lead to their page and place, the
// welcome page's data scripts load once at the first search and a failed one leaves its service
// out, the last query wins over slower answers, the list's roles and names, and axe in both
// themes with the list open. Keys, focus and the list's placement run in both engines
// (tests/engines/busca.test.js).
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');
const { framePage, serve } = require('./frame-fixture');

const site = useSite();

async function search(page, text) {
  await page.fill('#q', text);
  await page.waitForFunction((t) => {
    const res = document.getElementById('qRes');
    return res && !res.hidden && document.getElementById('q').value === t &&
      (res.querySelector('.sres-i, .sres-n') !== null);
  }, text);
}
const rows = (page) => page.$$eval('#qRes .sres-i', (els) => els.map((a) => ({
  g: a.closest('[role=group]').getAttribute('aria-label'), t: a.querySelector('b').textContent,
  href: a.getAttribute('href'), sel: a.getAttribute('aria-selected'),
})));

test('a word of each service leads from the welcome page to its page and place', async () => {
  const page = await site.page();
  const cases = [
    ['chamado de abraao', 'Diagrama', 'Chamado de Abraão', 'diagrama.html#/panorama/ev-abraao'],
    ['jafe', 'Genealogia', 'Jafé', 'genealogia.html#p/noe~1'],
    ['daniel 7', 'Daniel e Apocalipse', 'Daniel 7 · Quatro animais e o juízo', 'profecias.html#dn/7'],
    ['dragão vermelho', 'Impérios', 'O dragão vermelho', 'imperios.html#ap-dragao'],
    ['MITRA', 'Santuário', 'A mitra', 'santuario.html#v-mitra'],
  ];
  for (const [q, g, t, href] of cases) {
    await page.goto(site.url + 'index.html');
    await search(page, q);
    const r = await rows(page);
    const i = r.findIndex((x) => x.t === t);
    assert.ok(i >= 0, `${q}: ${JSON.stringify(r)}`);
    assert.deepStrictEqual([r[i].g, r[i].href], [g, href], q);
    await page.click(`#qRes-${i}`);
    await page.waitForURL(site.url + href);
  }
  assert.deepStrictEqual(page.errors, []);
});

test('genealogy page: a chosen name opens the person on the page; its own empty text', async () => {
  const page = await site.page();
  // A reader who has seen the guide (while it shows, the header is inert).
  await page.addInitScript(() => localStorage.setItem('fx.guia.genealogia', '1'));
  await page.goto(site.url + 'genealogia.html');
  await search(page, 'jafe');
  assert.deepStrictEqual((await rows(page))[0], { g: 'Genealogia', t: 'Jafé', href: 'genealogia.html#p/noe~1', sel: 'true' });
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => location.hash === '#p/noe~1' && document.body.classList.contains('pd-on'));
  assert.strictEqual(await page.$eval('#qRes', (e) => e.hidden), true);
  await page.focus('#q');
  await search(page, 'qqqzz');
  assert.strictEqual(await page.textContent('#qRes .sres-n'), 'Nenhum nome encontrado.');
  assert.deepStrictEqual(page.errors, []);
});

test('Daniel and Revelation page: local addresses open the panel; its own empty text', async () => {
  const page = await site.page();
  await page.addInitScript(() => localStorage.setItem('fx.guia.profecias', '1'));
  await page.goto(site.url + 'profecias.html');
  await search(page, 'daniel 7');
  const r = await rows(page);
  assert.deepStrictEqual([r[0].g, r[0].t, r[0].href], ['Daniel e Apocalipse', 'Daniel 7 · Quatro animais e o juízo', '#dn/7']);
  assert.ok(r.every((x) => /^#(l|dn|ap)\//.test(x.href)), 'bare fragments');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => location.hash === '#dn/7' && document.body.classList.contains('pd-on'));
  await page.focus('#q');
  await search(page, 'qqqzz');
  assert.strictEqual(await page.textContent('#qRes .sres-n'), 'Nenhuma ligação ou capítulo com esse nome.');
  assert.deepStrictEqual(page.errors, []);
});

test('welcome page: three data scripts at the first search, then the flows; never again', async () => {
  const page = await site.page();
  const log = [];
  const DATA = /js\/(base|flows|imperios-data|santuario-data)\.js$/;
  page.on('request', (r) => { if (DATA.test(r.url())) log.push('pede ' + r.url().match(DATA)[1]); });
  page.on('requestfinished', (r) => { if (DATA.test(r.url())) log.push('fim ' + r.url().match(DATA)[1]); });
  await page.goto(site.url + 'index.html');
  await page.waitForLoadState('networkidle');
  assert.deepStrictEqual(log, [], 'nothing before the first search');
  await search(page, 'babil');
  const asks = log.filter((x) => x.startsWith('pede'));
  assert.deepStrictEqual(asks.slice(0, 3).sort(), ['pede base', 'pede imperios-data', 'pede santuario-data']);
  assert.strictEqual(asks[3], 'pede flows');
  for (const s of ['base', 'imperios-data', 'santuario-data']) {
    assert.ok(log.indexOf('fim ' + s) < log.indexOf('pede flows'), `flows after ${s}: ${log}`);
  }
  await search(page, 'babilonia');
  await search(page, 'medo');
  assert.strictEqual(log.filter((x) => x.startsWith('pede')).length, 4, log.join(', '));
  assert.deepStrictEqual(await page.$$eval('script[src$="js/base.js"]', (s) => s.length), 1);
  assert.deepStrictEqual(page.errors, []);
});

test('welcome page: a data script that fails leaves its service out, quietly', async () => {
  const context = await site.context();
  await context.route(/js\/imperios-data\.js$/, (r) => r.fulfill({ status: 404, body: '' }));
  await context.route(/js\/base\.js$/, (r) => r.abort());
  const page = await site.page({}, context);
  await page.goto(site.url + 'index.html');
  await search(page, 'babil');
  const groups = [...new Set((await rows(page)).map((x) => x.g))];
  // No empires; no diagram items but the flows themselves (they need no base item).
  assert.ok(!groups.includes('Impérios'), groups.join());
  assert.ok((await rows(page)).filter((x) => x.g === 'Diagrama').every((x) => /^diagrama\.html#\/[^/]+$/.test(x.href)));
  await search(page, 'dragão vermelho');
  assert.ok(!(await rows(page)).some((x) => x.t === 'O dragão vermelho'));
  await search(page, 'zzqx');
  assert.strictEqual(await page.textContent('#qRes .sres-n'), 'Nada encontrado no site.');
  // The loader's promise for the failed script is rejected, and stays the same promise.
  assert.deepStrictEqual(await page.evaluate(() => {
    const p = Busca.load('js/imperios-data.js');
    return p.then(() => 'carregou', (e) => [e.message, p === Busca.load('js/imperios-data.js')]);
  }), ['não foi possível carregar js/imperios-data.js', true]);
  assert.deepStrictEqual(page.errors, []);
  assert.strictEqual(await page.$('.fx-toast.on'), null, 'no notice');
});

// A fixture page whose source answers each query after a delay the test chooses; `answered`
// lists the queries answered so far, in order.
const FIXTURE = framePage({
  pg: 'genealogia',
  tools: '<div class="gsearch"><input id="q" type="search" aria-label="Buscar"></div>',
  body: '<script src="/js/busca.js"></script><script>' +
    'window.delays = {}; window.calls = []; window.answered = [];' +
    'window.ligado = Busca.bind(document.getElementById("q"), function (q, nota) {' +
    '  calls.push(q); var items = [{ g: "Teste", t: "Resposta " + q, href: "#" + q }];' +
    '  return new Promise(function (r) { setTimeout(function () { answered.push(q); r(Busca.filter(q, items)); }, delays[q] || 0); });' +
    '}, { empty: "Nada aqui.", max: 3 });</script>',
});

// Until every query asked so far has had its answer (the page handles it in the same task).
const allAnswered = (page) => page.waitForFunction(() => window.answered.length === window.calls.length);

test('the last query wins, whatever order the answers arrive in', async () => {
  const context = await site.context();
  await serve(context, site.url + 'fixture-busca.html', FIXTURE);
  const page = await site.page({}, context);
  await page.goto(site.url + 'fixture-busca.html');
  await page.evaluate(() => { window.delays = { r: 400, re: 250, res: 0 }; });
  await page.focus('#q');
  await page.keyboard.type('Res');
  await page.waitForFunction(() => window.calls.length === 3);
  await allAnswered(page);
  assert.deepStrictEqual(await page.evaluate(() => window.calls), ['r', 're', 'res']);
  assert.deepStrictEqual((await rows(page)).map((x) => x.t), ['Resposta res']);
  // A blank field closes the list and a later answer of an older query does not reopen it.
  await page.evaluate(() => { window.delays = { resp: 300 }; });
  await page.keyboard.type('p');
  await page.fill('#q', '  ');
  await allAnswered(page);
  assert.strictEqual(await page.$eval('#qRes', (e) => e.hidden), true);
  assert.strictEqual(await page.getAttribute('#q', 'aria-expanded'), 'false');
});

test('a list the reader closed stays closed when an answer or a source\'s data comes later', async () => {
  const context = await site.context();
  await serve(context, site.url + 'fixture-busca.html', FIXTURE);
  const page = await site.page({}, context);
  await page.goto(site.url + 'fixture-busca.html');
  const shown = () => page.$eval('#qRes', (e) => !e.hidden);
  // Left while the answer is on its way.
  await page.evaluate(() => { window.delays = { tarde: 400 }; });
  await page.focus('#q');
  await page.keyboard.type('tarde');
  await page.evaluate(() => document.getElementById('q').blur());
  await allAnswered(page);
  assert.strictEqual(await shown(), false, 'left the field');
  // Closed with Escape, then searched again as when a source's data arrives.
  await page.focus('#q');
  await page.waitForFunction(() => !document.getElementById('qRes').hidden);
  await page.keyboard.press('Escape');
  await page.evaluate(() => window.ligado.search());
  await allAnswered(page);
  assert.strictEqual(await shown(), false, 'closed with Escape');
  assert.strictEqual(await page.getAttribute('#q', 'aria-expanded'), 'false');
  // An arrow key opens it again, with the newest answer.
  await page.keyboard.press('ArrowDown');
  assert.strictEqual(await shown(), true);
  assert.deepStrictEqual((await rows(page)).map((x) => x.t), ['Resposta tarde']);
  assert.deepStrictEqual(page.errors, []);
});

test('the list: roles, names, ids and the empty text; max rows in all', async () => {
  const page = await site.page();
  await page.goto(site.url + 'index.html');
  const field = () => page.$eval('#q', (q) => ({
    role: q.getAttribute('role'), auto: q.getAttribute('aria-autocomplete'), controls: q.getAttribute('aria-controls'),
    expanded: q.getAttribute('aria-expanded'), active: q.getAttribute('aria-activedescendant'),
  }));
  assert.deepStrictEqual(await field(), { role: 'combobox', auto: 'list', controls: 'qRes', expanded: 'false', active: null });
  assert.deepStrictEqual(await page.$eval('#qRes', (l) => [l.className, l.getAttribute('role'), l.hidden, l.parentElement.className]),
    ['sres', 'listbox', true, 'gsearch']);
  // "a" is in every service: 8 per group, cut to 24 rows.
  await search(page, 'a');
  const r = await rows(page);
  assert.strictEqual(r.length, 24);
  // The count is said politely; the empty text too; nothing once the list is closed.
  const said = () => page.$eval('.gsearch [role=status]', (e) => [e.getAttribute('aria-live'), e.textContent]);
  assert.deepStrictEqual(await said(), ['polite', '24 resultados']);
  assert.deepStrictEqual(r.map((x) => x.sel), r.map((_, i) => String(i === 0)));
  const ids = await page.$$eval('#qRes .sres-i', (els) => els.map((a) => [a.id, a.dataset.i, a.getAttribute('role')]));
  assert.deepStrictEqual(ids, ids.map((_, i) => [`qRes-${i}`, String(i), 'option']));
  assert.deepStrictEqual(await field(), { role: 'combobox', auto: 'list', controls: 'qRes', expanded: 'true', active: 'qRes-0' });
  const counts = {};
  for (const x of r) counts[x.g] = (counts[x.g] || 0) + 1;
  assert.deepStrictEqual(Object.values(counts), [8, 8, 8]);
  const heads = await page.$$eval('#qRes .sres-g', (h) => h.map((x) => x.textContent));
  assert.deepStrictEqual(heads, Object.keys(counts));
  await search(page, 'qqqzz');
  assert.strictEqual(await page.textContent('#qRes .sres-n'), 'Nada encontrado no site.');
  assert.deepStrictEqual((await field()).active, '');
  assert.deepStrictEqual(await said(), ['polite', 'Nada encontrado no site.']);
  await page.keyboard.press('Escape');
  assert.deepStrictEqual(await said(), ['polite', '']);
  // Markup in the data stays text.
  const context = await site.context();
  await serve(context, site.url + 'fixture-marcas.html', framePage({
    tools: '<div class="gsearch"><input id="q" type="search" aria-label="Buscar"></div>',
    body: '<script src="/js/busca.js"></script><script>Busca.bind(document.getElementById("q"), function (q) {' +
      ' return Busca.filter(q, [{ g: "<i>G</i>", t: "<img src=x onerror=window.bad=1>", s: "\\" onmouseover=\\"x", href: "javascript:void(window.bad=2)\\"", c: "red;}" }]); });</script>',
  }));
  const p2 = await site.page({}, context);
  await p2.goto(site.url + 'fixture-marcas.html');
  await search(p2, 'img');
  assert.deepStrictEqual(await p2.$eval('#qRes .sres-i', (a) => [a.querySelector('b').textContent, a.querySelector('small').textContent,
    a.getAttribute('href'), a.closest('[role=group]').getAttribute('aria-label'), !!document.querySelector('#qRes img'), window.bad || 0]),
  ['<img src=x onerror=window.bad=1>', '" onmouseover="x', 'javascript:void(window.bad=2)"', '<i>G</i>', false, 0]);
});

test('the genealogy source with an action instead of the address; Enter with no results does nothing', async () => {
  const context = await site.context();
  await serve(context, site.url + 'fixture-ir.html', framePage({
    tools: '<div class="gsearch"><input id="q" type="search" aria-label="Buscar"></div>',
    body: '<script src="/js/genealogia-data.js"></script><script src="/js/busca.js"></script><script>window.opened = [];' +
      'Busca.bind(document.getElementById("q"), function (q) { return Busca.filter(q, Busca.sources.genealogia().map(function (it) {' +
      ' return Object.assign({}, it, { ir: function () { opened.push(it.id); } }); })); }, { empty: "Nenhum nome encontrado." });</script>',
  }));
  const page = await site.page({}, context);
  await page.goto(site.url + 'fixture-ir.html');
  await search(page, 'natã');
  assert.strictEqual((await rows(page))[0].t, 'Natã');
  await page.keyboard.press('Enter');
  assert.deepStrictEqual(await page.evaluate(() => [window.opened, location.hash, document.activeElement.id,
    document.getElementById('qRes').hidden]), [['nata'], '', '', true]);
  await page.focus('#q');
  await search(page, 'xyzw');
  assert.strictEqual(await page.textContent('#qRes .sres-n'), 'Nenhum nome encontrado.');
  await page.keyboard.press('Enter');
  assert.deepStrictEqual(await page.evaluate(() => [window.opened, location.href.endsWith('fixture-ir.html')]), [['nata'], true]);
});

for (const theme of ['dark', 'light']) {
  test(`welcome page and its open list have no serious violations, ${theme} theme`, async () => {
    const page = await site.page();
    await page.addInitScript((t) => {
      localStorage.setItem('fx.theme', JSON.stringify(t));
      localStorage.setItem('fx.last', JSON.stringify({ pg: 'diagrama', s: 'A História da Redenção', href: 'diagrama.html#/2300', t: '2300 tardes e manhãs', at: 1 }));
      localStorage.setItem('alv.estudos', JSON.stringify({ v: 1, itens: {} }));
    }, theme);
    for (const width of [1280, 380]) {
      await page.setViewportSize({ width, height: 800 });
      await page.goto(site.url + 'index.html');
      await search(page, 'santuario');
      await page.keyboard.press('ArrowDown');
      let v = await site.axe(page);
      assert.deepStrictEqual(v.map((x) => x.id), [], `${width}: ${JSON.stringify(v.map((x) => [x.id, x.nodes.map((n) => n.target)]))}`);
      await search(page, 'qqqzz');
      v = await site.axe(page);
      assert.deepStrictEqual(v.map((x) => x.id), [], `vazio ${width}: ${JSON.stringify(v.map((x) => [x.id, x.nodes.map((n) => n.target)]))}`);
    }
  });
}

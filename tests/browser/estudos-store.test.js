'use strict';
// The studies store: saving rules, badge, loading bad documents, import merge rules, export,
// and hostile input.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');
const { META } = require('./frame-fixture');

const site = useSite();

async function fresh(stored) {
  const page = await site.page();
  if (stored !== undefined) await page.addInitScript((v) => localStorage.setItem('alv.estudos', v), stored);
  await page.goto(site.url + 'genealogia.html');
  return page;
}
const badge = (page) => page.evaluate(() => { const b = document.querySelector('.es-cnt'); return b.hidden ? null : b.getAttribute('data-n'); });
const doc = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('alv.estudos')));

test('salvar: favourites and notes, removal when neither is left, refreshed meta', async () => {
  const page = await fresh();
  assert.strictEqual(await badge(page), null);
  const r = await page.evaluate((m) => {
    const out = {};
    out.fav = Estudos.save(m, { fav: true });
    out.withNote = Estudos.save(m, { nota: 'Primeiro homem' });
    out.unfav = Estudos.save(m, { fav: false });
    out.cleared = Estudos.save(m, { nota: '   ' });
    Estudos.save(m, { fav: true });
    out.refreshed = Estudos.save({ ...m, t: 'Adão, o primeiro', s: undefined, href: 'genealogia.html#p/adao2', g: 'Genealogia' }, {});
    return out;
  }, META);
  assert.strictEqual(r.fav.fav, true);
  assert.strictEqual(typeof r.fav.criado, 'number');
  assert.strictEqual(r.withNote.nota, 'Primeiro homem');
  assert.ok(r.unfav && !r.unfav.fav, 'an item with a note stays when unfavoured');
  assert.strictEqual(r.cleared, null, 'a note of spaces on a non-favourite removes the item');
  assert.deepStrictEqual([r.refreshed.t, r.refreshed.s, r.refreshed.href], ['Adão, o primeiro', '', 'genealogia.html#p/adao2']);
  const d = await doc(page);
  assert.strictEqual(d.v, 1);
  assert.deepStrictEqual(Object.keys(d.itens), ['genealogia:adao']);
  assert.strictEqual(await badge(page), '1');
  await page.evaluate(() => Estudos.remove('genealogia:adao'));
  assert.strictEqual(await badge(page), null, 'badge hidden at 0');
  assert.deepStrictEqual((await doc(page)).itens, {});
});

test('the badge reads "99+" above 99 items', async () => {
  const itens = {};
  for (let i = 0; i < 100; i++) itens['x:' + i] = { k: 'x:' + i, fav: true, t: 'i' + i, href: 'x.html', at: 1 };
  const page = await fresh(JSON.stringify({ v: 1, itens }));
  assert.strictEqual(await badge(page), '99+');
  await page.evaluate(() => Estudos.remove('x:0'));
  assert.strictEqual(await badge(page), '99');
});

test('malformed or hostile stored documents', async () => {
  const cases = [
    ['{not json', 0], ['null', 0], ['[]', 0], ['{"v":1}', 0], ['{"v":1,"itens":null}', 0], ['{"v":1,"itens":[1,2]}', 0],
    ['"texto"', 0], ['{"v":1,"itens":{"a:1":{"k":"a:1","fav":true,"href":"a.html"}}}', 1],
    // Entries that are not objects or whose link would run script are not shown.
    ['{"v":1,"itens":{"a:1":5,"a:2":{"k":"a:2","fav":true,"href":" JavaScript:alert(1)"},"a:3":{"k":"a:3","fav":true,"href":"a.html"}}}', 1],
  ];
  for (const [stored, n] of cases) {
    const page = await fresh(stored);
    assert.strictEqual(await page.evaluate(() => Estudos.all().length), n, stored);
    assert.deepStrictEqual(page.errors, [], stored);
  }
  // ...and they stay in storage as they were: a change rewrites only the entry it changes.
  {
    const hidden = { 'a:1': 5, 'a:2': { k: 'a:2', fav: true, href: ' JavaScript:alert(1)', extra: [1, { x: 2 }] },
      'a:4': null, 'a:5': 'texto', 'a:6': [1, 2] };
    const shown = { k: 'a:3', fav: true, href: 'a.html', t: 'Três', campoNovo: { de: 'outra versão' }, at: 5 };
    const page = await fresh(JSON.stringify({ v: 1, itens: { ...hidden, 'a:3': shown } }));
    assert.deepStrictEqual((await doc(page)).itens, { ...hidden, 'a:3': shown }, 'loading writes nothing');
    await page.evaluate((m) => Estudos.save(m, { fav: true }), META);
    let d = await doc(page);
    assert.deepStrictEqual({ ...d.itens, 'genealogia:adao': undefined }, { ...hidden, 'a:3': shown, 'genealogia:adao': undefined });
    assert.strictEqual(d.itens['genealogia:adao'].fav, true);
    await page.evaluate(() => { Estudos.remove('genealogia:adao'); Estudos.remove('a:3'); });
    d = await doc(page);
    assert.deepStrictEqual(d.itens, hidden);
    assert.strictEqual(await page.evaluate(() => Estudos.all().length), 0);
    // Another window's change reloads both: what it cannot show still stays.
    await page.evaluate(() => {
      const v = JSON.parse(localStorage.getItem('alv.estudos'));
      v.itens['b:1'] = { k: 'b:1', fav: true, href: 'b.html' };
      localStorage.setItem('alv.estudos', JSON.stringify(v));
      window.dispatchEvent(new StorageEvent('storage', { key: 'alv.estudos' }));
      Estudos.save({ k: 'c:1', t: 'c', href: 'c.html' }, { nota: 'n' });
    });
    d = await doc(page);
    assert.deepStrictEqual(Object.keys(d.itens).sort(), [...Object.keys(hidden), 'b:1', 'c:1'].sort());
  }
  // A malformed document is replaced by the next change.
  const page = await fresh('{oops');
  await page.evaluate((m) => Estudos.save(m, { fav: true }), META);
  assert.deepStrictEqual(Object.keys((await doc(page)).itens), ['genealogia:adao']);
});

test('import merge rules', async () => {
  const page = await fresh(JSON.stringify({ v: 1, itens: {
    'a:velho': { k: 'a:velho', fav: true, t: 'Velho', href: 'a.html', nota: 'antiga', at: 100, criado: 50 },
    'a:novo': { k: 'a:novo', fav: true, t: 'Novo', href: 'a.html', at: 500, criado: 50 },
    'a:igual': { k: 'a:igual', fav: true, t: 'Igual', href: 'a.html', at: 300, criado: 50 },
    'a:semat': { k: 'a:semat', fav: true, t: 'Sem at', href: 'a.html', at: 0 },
  } }));
  const r = await page.evaluate(() => {
    const before = Date.now();
    const n = Estudos.importText(JSON.stringify({ app: 'Alvorim', tipo: 'estudos', v: 1, itens: [
      { k: 'a:velho', t: 'Velho novo', href: 'b.html', at: 200 },          // newer: replaces entirely
      { k: 'a:novo', t: 'mais antigo', href: 'b.html', fav: false, at: 400 }, // older: kept
      { k: 'a:igual', t: 'empate', href: 'b.html', at: 300 },             // tie: the stored one stays
      { k: 'a:semat', t: 'sem at', href: 'b.html' },                      // no at never replaces
      { k: 'b:nova', href: 'c.html', fav: 1, criado: 'x' },               // new key without at
      { k: 5, href: 'x.html' }, { k: 'b:semhref' }, { href: 'x.html' }, 'texto', null, [1],
      { k: 'b:js1', href: 'javascript:alert(1)' },
      { k: 'b:js2', href: '  JaVaScRiPt:alert(1)' },
      { k: 'b:js3', href: '\u0001\u0008javascript:alert(1)' },
      { k: 'b:js4', href: 'java\tscr\nipt:alert(1)' },
      { k: 'b:js5', href: '\u00a0javascript:alert(1)' },
      { k: 'b:ok', href: 'genealogia.html#p/javascript:x', t: 'ok', at: 9 },
    ] }));
    const all = {};
    Estudos.all().forEach((it) => { all[it.k] = it; });
    return { n, all, before };
  });
  assert.strictEqual(r.n, 3);
  assert.deepStrictEqual(r.all['a:velho'], { k: 'a:velho', g: '', t: 'Velho novo', s: '', href: 'b.html', nota: '', fav: false,
    criado: r.all['a:velho'].criado, at: 200 }, 'favourite and note replaced together');
  assert.ok(r.all['a:velho'].criado >= r.before, 'missing criado becomes now');
  assert.strictEqual(r.all['a:novo'].t, 'Novo');
  assert.strictEqual(r.all['a:igual'].t, 'Igual');
  assert.strictEqual(r.all['a:semat'].t, 'Sem at');
  const nova = r.all['b:nova'];
  assert.deepStrictEqual([nova.t, nova.fav, nova.g, nova.nota, nova.at >= r.before, nova.criado >= r.before],
    ['b:nova', false, '', '', true, true], 'title defaults to the key; at and criado to now; fav only when true');
  assert.strictEqual(r.all['b:ok'].href, 'genealogia.html#p/javascript:x');
  for (const k of ['b:js1', 'b:js2', 'b:js3', 'b:js4', 'b:js5', 'b:semhref']) assert.ok(!(k in r.all), k + ' skipped');
  assert.strictEqual(Object.keys(r.all).length, 6);
});

test('import accepts the three collection forms and throws on anything else', async () => {
  const page = await fresh();
  const r = await page.evaluate(() => {
    const e = { k: 'p:1', href: 'p.html', fav: true, at: 1 };
    const out = {
      array: Estudos.importText(JSON.stringify([e])),
      object: Estudos.importText(JSON.stringify({ itens: { x: { ...e, k: 'p:2' } } })),
      list: Estudos.importText(JSON.stringify({ itens: [{ ...e, k: 'p:3' }] })),
      errors: [],
    };
    for (const t of ['não é json', '', '{"itens":5}', '{"v":1}', 'null', '42', '"x"', '{"itens":null}']) {
      try { Estudos.importText(t); out.errors.push('no error: ' + t); } catch (err) { out.errors.push(err instanceof Error); }
    }
    out.total = Estudos.all().length;
    return out;
  });
  assert.deepStrictEqual(r, { array: 1, object: 1, list: 1, errors: Array(8).fill(true), total: 3 });
});

test('export: field order, two-space indent, ISO time; re-import of it changes nothing', async () => {
  const page = await fresh();
  const r = await page.evaluate((m) => {
    Estudos.save(m, { fav: true, nota: 'nota' });
    Estudos.save({ ...m, k: 'genealogia:eva', t: 'Eva' }, { fav: true });
    const text = Estudos.exportText();
    const before = localStorage.getItem('alv.estudos');
    const n = Estudos.importText(text);
    return { text, n, same: before === localStorage.getItem('alv.estudos') };
  }, META);
  const d = JSON.parse(r.text);
  assert.deepStrictEqual(Object.keys(d), ['app', 'tipo', 'v', 'em', 'itens']);
  assert.deepStrictEqual([d.app, d.tipo, d.v], ['Alvorim', 'estudos', 1]);
  assert.match(d.em, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
  assert.deepStrictEqual(d.itens.map((i) => i.k), ['genealogia:adao', 'genealogia:eva']);
  assert.ok(r.text.startsWith('{\n  "app": "Alvorim",'));
  assert.deepStrictEqual([r.n, r.same], [0, true]);
});

test('keys that name object internals stay plain keys', async () => {
  const page = await fresh();
  const r = await page.evaluate(() => {
    const n = Estudos.importText(JSON.stringify([
      { k: '__proto__', href: 'a.html', fav: true }, { k: 'constructor', href: 'a.html', fav: true },
      { k: 'toString', href: 'a.html', fav: true }]));
    return { n, keys: Estudos.all().map((i) => i.k).sort(), bar: Estudos.bar({ k: 'hasOwnProperty', t: 'x', href: 'a.html' }).includes('aria-pressed="false"') };
  });
  assert.deepStrictEqual(r, { n: 3, keys: ['__proto__', 'constructor', 'toString'], bar: true });
  await page.reload();
  assert.deepStrictEqual(await page.evaluate(() => Estudos.all().map((i) => i.k).sort()), ['__proto__', 'constructor', 'toString']);
});

test('listeners are called after every change; a failing listener does not stop the others', async () => {
  const page = await fresh();
  const r = await page.evaluate((m) => {
    const seen = [];
    Estudos.listen(() => { throw new Error('falha'); });
    Estudos.listen(() => seen.push(Estudos.all().length));
    Estudos.save(m, { fav: true });
    Estudos.importText('[]');
    Estudos.remove(m.k);
    return seen;
  }, META);
  assert.deepStrictEqual(r, [1, 1, 0]);
  assert.deepStrictEqual(page.errors, []);
});

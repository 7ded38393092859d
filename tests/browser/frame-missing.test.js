'use strict';
// A page whose needed script does not arrive (its request aborted in Chromium) says which file
// is missing, in the page and in the console; an optional part (the guide, the search) that
// does not arrive leaves the page working, quietly.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');

const site = useSite();

async function openWithout(page, file, seen) {
  await page.addInitScript((k) => { if (k) localStorage.setItem(k, '1'); }, seen);
  await page.route('**/' + file, (r) => r.abort());
  await page.goto(site.url + page.path);
}

const NEEDED = [
  ['genealogia.html', 'js/genealogia-arvore.js'],
  ['genealogia.html', 'js/genealogia-data.js'],
  ['profecias.html', 'js/profecias-geom.js'],
  ['santuario.html', 'js/santuario-planta.js'],
  ['imperios.html', 'js/imperios-data.js'],
  ['diagrama.html', 'js/fx-geom.js'],
];

test('a needed script that does not load: the page says which file is missing', async () => {
  for (const [path, file] of NEEDED) {
    const page = await site.page();
    page.path = path;
    await openWithout(page, file);
    const box = await page.waitForSelector('.kit-falta[role="alert"]');
    const text = 'Não foi possível abrir esta página: falta o arquivo ' + file + '.';
    assert.strictEqual(await box.textContent(), text, path);
    assert.ok(await box.isVisible(), path);
    assert.ok(page.consoleErrors.some((m) => m.includes(text)), `${path}: ${page.consoleErrors.join(' | ')}`);
    assert.deepStrictEqual(page.errors.map(String), [], path);
    await page.context().close();
  }
});

test('two needed scripts missing: both are named', async () => {
  const page = await site.page();
  page.path = 'santuario.html';
  await page.route('**/js/santuario-data.js', (r) => r.abort());
  await openWithout(page, 'js/santuario-planta.js');
  assert.strictEqual(await page.textContent('.kit-falta'),
    'Não foi possível abrir esta página: faltam os arquivos js/santuario-data.js e js/santuario-planta.js.');
});

test('an optional script that does not load: the page works and shows no message', async () => {
  for (const [path, file, seen, drawn] of [
    ['genealogia.html', 'js/guia.js', null, '#cvW .era'],
    ['profecias.html', 'js/busca.js', 'fx.guia.profecias', '#pList button'],
  ]) {
    const page = await site.page();
    page.path = path;
    await openWithout(page, file, seen);
    await page.waitForSelector(drawn);
    await page.waitForLoadState('load');
    assert.strictEqual(await page.$('.kit-falta'), null, path);
    assert.deepStrictEqual(page.errors.map(String), [], path);
    await page.context().close();
  }
});

'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');

const site = useSite();

test('every page loads without uncaught errors', async () => {
  const page = await site.page();
  for (const f of ['index.html', 'diagrama.html', 'genealogia.html', 'profecias.html', 'santuario.html',
    'imperios.html', 'estudos.html', 'colaboradores.html']) {
    await page.goto(site.url + f);
    assert.ok(await page.$('header.site#site'), f);
    assert.deepStrictEqual(page.errors, [], f);
  }
});

'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { launchHost, stopHost } = require('./lib/host');

test('the window opens on the welcome page served from the store', async (t) => {
  const h = await launchHost();
  t.after(() => stopHost(h));
  const s = h.session;
  await s.waitFor('return document.readyState === "complete" && location.href');
  assert.strictEqual(await s.url(), 'alvorim://localhost/index.html');
  assert.ok(await s.exec('return !!document.querySelector("header.site#site")'));
});

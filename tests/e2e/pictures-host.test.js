'use strict';
// The site's drawn pictures inside the real host (WebKitGTK): the diagram card loads its picture
// from the embedded store at its size, with the caption and the credit of the table.
const test = require('node:test');
const assert = require('node:assert');
const { launchHost, stopHost } = require('./lib/host');

const ORIGIN = 'alvorim://localhost/';
let h;
test.before(async () => { h = await launchHost(); });
test.after(() => stopHost(h));

test('the diagram card shows the node\'s picture, a thumbnail and a portrait load at their sizes', async () => {
  const s = h.session;
  await s.exec('try { localStorage.setItem("fx.seen", "true"); } catch (e) {}').catch(() => {});
  await s.go(ORIGIN + 'diagrama.html#/panorama/ev-queda');
  await s.waitFor('return !!window.FX && !document.getElementById("ndv").hidden && !!document.querySelector("#ndvArt img")', 20000);
  await s.waitFor('const i = document.querySelector("#ndvArt img"); return i.complete', 10000);
  const card = await s.exec(`const i = document.querySelector('#ndvArt img');
    return [i.getAttribute('src'), i.naturalWidth, i.naturalHeight, document.querySelector('#ndvArt figcaption span').textContent]`);
  assert.deepStrictEqual(card, ['img/dg/queda.jpg', 960, 640, 'Ilustração do Alvorim']);
  // Files the other pages list, decoded by WebKit from the store.
  const sizes = await s.execAsync(`const done = arguments[arguments.length - 1];
    Promise.all(['img/gen/mini/isaque.jpg', 'img/pro/mini/animais.jpg', 'img/imp/sacerdote.jpg'].map((u) => new Promise((ok) => {
      const i = new Image(); i.onload = () => ok([u, i.naturalWidth, i.naturalHeight]); i.onerror = () => ok([u, 0, 0]); i.src = u;
    }))).then(done);`);
  assert.deepStrictEqual(sizes, [['img/gen/mini/isaque.jpg', 144, 144], ['img/pro/mini/animais.jpg', 480, 210], ['img/imp/sacerdote.jpg', 960, 1440]]);
});

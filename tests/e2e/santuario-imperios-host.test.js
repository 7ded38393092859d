'use strict';
// The sanctuary and empires pages inside the real host (WebKitGTK): the SVG hotspots and bands
// take real pointer clicks, keys and hovers, the pictures load from the store and stay, and the
// addresses at load open what they name.
const test = require('node:test');
const assert = require('node:assert');
const { launchHost, stopHost } = require('./lib/host');

const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';
const ORIGIN = 'alvorim://localhost/';
let h;
test.before(async () => { h = await launchHost(); });
test.after(() => stopHost(h));

async function find(s, css) { return (await s.cmd('POST', '/element', { using: 'css selector', value: css }))[ELEMENT]; }
// A real pointer at the centre of an element's box as the page lays it out (the driver's own
// element click refuses SVG shapes without a visible fill, which the hotspots are).
async function pointer(s, css, press) {
  const el = await find(s, css);
  const p = await s.exec(`arguments[0].scrollIntoView({ block: 'center', behavior: 'instant' });
    const r = arguments[0].getBoundingClientRect();
    return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)];`, { [ELEMENT]: el });
  const steps = [{ type: 'pointerMove', duration: 0, origin: 'viewport', x: p[0], y: p[1] }];
  if (press) steps.push({ type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 });
  await s.cmd('POST', '/actions', { actions: [{ type: 'pointer', id: 'm', parameters: { pointerType: 'mouse' }, actions: steps }] });
}
const click = (s, css) => pointer(s, css, true);
const hover = (s, css) => pointer(s, css, false);
async function key(s, value) {
  await s.cmd('POST', '/actions', { actions: [{ type: 'key', id: 'k', actions: [{ type: 'keyDown', value }, { type: 'keyUp', value }] }] });
}
async function open(s, page, ready) {
  await s.go(ORIGIN + page);
  await s.waitFor(`return document.readyState === 'complete' && !!document.querySelector(${JSON.stringify(ready)})`, 20000);
}

test('sanctuary: hotspots of the technical plan by pointer and by keyboard; the painted view shown', async () => {
  const s = h.session;
  await open(s, 'santuario.html', '#saSvg .hs');
  await click(s, '.sa-vbar [data-v=baixa]');
  for (const id of ['veu', 'mesa', 'patio', 'porta']) {
    await click(s, `#saSvg .hs[data-it=${id}] rect`);
    const st = await s.exec(`return [location.hash, document.querySelector('#saChips [aria-selected=true]').dataset.it,
      document.getElementById('saPop').hidden, document.querySelector('#saSvg .lb.sel').dataset.it]`);
    assert.deepStrictEqual(st, ['#' + id, id, false, id], id);
    await key(s, '\uE00C'); // Escape
    assert.strictEqual(await s.exec('return document.getElementById("saPop").hidden'), true);
  }
  await s.exec('document.querySelector("#saSvg .hs[data-it=arca]").focus()');
  await key(s, '\uE007'); // Enter
  assert.strictEqual(await s.exec('return location.hash'), '#arca');
  // The painted view's picture is drawn over the view and stays: WebKit loads it from the store.
  await click(s, '.sa-vbar [data-v=iso]');
  await s.waitFor('return !!document.querySelector("#saSvg image.sa-pic")', 10000);
  await s.waitFor('return [...document.images].every((i) => i.complete)', 10000);
  await new Promise((r) => setTimeout(r, 500));
  assert.ok(await s.exec('return !!document.querySelector("#saSvg image.sa-pic")'), 'the painting stays');
  assert.strictEqual(await s.exec('return [...document.images].filter((i) => !i.naturalWidth).length'), 0);
  // A marker of the priest's figure opens its garment.
  await click(s, '#saPriest .vm[data-v=sinos] .vm-c');
  assert.strictEqual(await s.exec('return document.querySelector("#saVs .is-open").id'), 'v-sinos');
});

test('empires: an address at load opens its row at the top; bands take clicks and hovers', async () => {
  const s = h.session;
  await open(s, 'imperios.html#roma', '#ipRows li');
  await s.waitFor('return document.querySelector("#roma.is-open") && document.getElementById("wx").scrollTop > 0', 10000);
  const top = await s.exec(`const wx = document.getElementById('wx');
    return Math.round(document.getElementById('roma').getBoundingClientRect().top - wx.getBoundingClientRect().top)`);
  assert.strictEqual(top, 14);
  await s.exec('document.getElementById("wx").scrollTop = 0');
  await click(s, '#ipSvg .pt[data-p=pes] rect');
  assert.deepStrictEqual(await s.exec('return [location.hash, document.activeElement.closest("li").id]'), ['#divididos', 'divididos']);
  await hover(s, '#ipSvg .pt[data-p=prata] rect');
  const lit = await s.exec(`return [document.getElementById('ipSvg').classList.contains('has-on'),
    [...document.querySelectorAll('#ipRows .hl')].map((x) => x.id)]`);
  assert.deepStrictEqual(lit, [true, ['medopersia']]);
  await click(s, '#ipSvg .pedra .ip-pedra');
  assert.strictEqual(await s.exec('return location.hash'), '#reino');
  // The statue's painting loads from the store and stays over the drawing.
  await new Promise((r) => setTimeout(r, 500));
  assert.ok(await s.exec('return !!document.querySelector("#ipSvg image.ip-pic")'), 'the painting stays');
});

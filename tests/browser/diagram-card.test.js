'use strict';
// The diagram's node card in Chromium: opened by click, Enter and address; placed beside the
// node (under it when narrow) and kept attached; its sections, picture or drawing, verse texts,
// favourite and note, navigation, focus, and the scroll hints of its body.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');
const { openDiagram } = require('./lib/diagram');

const site = useSite();
const near = (a, b, eps, msg) => assert.ok(Math.abs(a - b) <= eps, `${msg}: ${a} vs ${b}`);

// The node's screen centre, its half-size on screen, and the balloon's box and tail.
function geometry(page, id) {
  return page.evaluate((nid) => {
    const FX = window.FX, n = FX.nodes.find((x) => x.id === nid), v = FX.view.view;
    const c = document.getElementById('canvas').getBoundingClientRect();
    const b = document.querySelector('#ndv .ndv-in').getBoundingClientRect();
    const t = document.getElementById('ndvTail').getBoundingClientRect();
    return { x: c.left + v.x + n.cx * v.k, y: c.top + v.y + n.cy * v.k, half: (n.type === 'symbol' ? 32 : 50) * v.k, k: v.k,
      box: { left: b.left, top: b.top, right: b.right, bottom: b.bottom, w: b.width },
      tail: { x: t.left + t.width / 2, y: t.top + t.height / 2 }, up: document.querySelector('#ndv .ndv-in').classList.contains('up'),
      canvas: { left: c.left, top: c.top, w: c.width, h: c.height } };
  }, id);
}
// The card is open and the view has ended its move to it.
const settle = (page) => page.waitForFunction(() => !document.getElementById('ndv').hidden && !window.FX.view.animating);

test('opened by a click, Enter or the address; beside the node and attached after a pan, a reorganize and a resize', async () => {
  const page = await openDiagram(site, '#/2300', { reducedMotion: 'reduce' });
  await page.evaluate(() => window.FX.fit(false));
  // Click.
  const p0 = await page.evaluate(() => { const n = window.FX.nodes.find((x) => x.id === 'p-2300'), v = window.FX.view.view,
    c = document.getElementById('canvas').getBoundingClientRect(); return { x: c.left + v.x + n.cx * v.k, y: c.top + v.y + n.cy * v.k }; });
  await page.mouse.click(p0.x, p0.y);
  await settle(page);
  let g = await geometry(page, 'p-2300');
  assert.strictEqual(await page.evaluate(() => [location.hash, document.getElementById('ndvTitle').textContent].join()),
    '#/2300/p-2300,2300 tardes e manhãs');
  near(g.k, Math.max(0.8, g.k), 1e-9, 'at least the legible scale');
  near(g.y, g.canvas.top + 0.45 * g.canvas.h, 1, 'node at 45% of the canvas height');
  near(g.box.left, g.x + g.half + 24, 1, 'balloon 24 px right of the face');
  assert.strictEqual(g.up, false);
  near(g.tail.x, g.box.left, 3, 'tail on the left edge');
  near(g.tail.y, g.y, 2, 'tail at the node height');
  assert.match(await page.textContent('#ndvHead'), /Profecia de tempo · 2300 anos/);

  // A pan moves the balloon with its node.
  await page.evaluate(() => { const v = window.FX.view.view; window.FX.view.set(v.x - 120, v.y + 40); });
  const g2 = await geometry(page, 'p-2300');
  near(g2.box.left - g.box.left, -120, 1, 'follows the pan sideways');
  near(g2.tail.y, g2.y, 2, 'tail still at the node');

  // A reorganize moves the node back; the balloon stays at it without moving the view.
  await page.keyboard.press('Escape');
  await page.evaluate(() => {
    localStorage.setItem('fx.pos.2300', JSON.stringify({ 'ev-1844': [1500, 900] }));
    window.FX.openFlow('2300', { node: 'ev-1844' });
  });
  await settle(page);
  const v0 = await page.evaluate(() => window.FX.view.view);
  await page.evaluate(() => window.FX.bench.reorganize());
  await page.waitForFunction(() => { const n = window.FX.nodes.find((x) => x.id === 'ev-1844'); return n.cx === n.px && n.cy === n.py; });
  const g3 = await geometry(page, 'ev-1844');
  assert.deepStrictEqual(await page.evaluate(() => window.FX.view.view), v0, 'the view did not move');
  near(g3.box.left, g3.x + g3.half + 24, 1, 'balloon at the node after the reorganize');

  // A resize places it again beside its node.
  await page.setViewportSize({ width: 1100, height: 760 });
  // The card is placed again a moment after the last resize event: wait for it to stand beside its node.
  await page.waitForFunction(() => {
    const n = window.FX.nodes.find((x) => x.id === 'ev-1844'), v = window.FX.view.view;
    const c = document.getElementById('canvas').getBoundingClientRect();
    const b = document.querySelector('#ndv .ndv-in').getBoundingClientRect();
    return window.innerWidth === 1100 && Math.abs(b.left - (c.left + v.x + n.cx * v.k + 50 * v.k + 24)) <= 1;
  });
  await settle(page);
  const g4 = await geometry(page, 'ev-1844');
  near(g4.box.left, g4.x + g4.half + 24, 1, 'after a resize');

  // Enter on a face, and the address.
  await page.keyboard.press('Escape');
  await page.focus('.nd[data-id="sy-dia-ano"] .box');
  await page.keyboard.press('Enter');
  assert.strictEqual(await page.textContent('#ndvTitle'), 'Dia profético');
  await page.evaluate(() => { location.hash = '#/2300/c-meia'; });
  await page.waitForFunction(() => document.getElementById('ndvTitle').textContent === 'Meia semana');
  assert.deepStrictEqual(page.errors, []);
});

test('narrow canvas: under the node with the tail up, the node at the top centre', async () => {
  const page = await openDiagram(site, '#/2300/p-2300', { viewport: { width: 380, height: 740 }, reducedMotion: 'reduce' });
  await settle(page);
  const g = await geometry(page, 'p-2300');
  assert.strictEqual(g.up, true);
  near(g.k, 0.7 > 0.62 ? Math.max(0.62, g.k) : 0.62, 1e-9, 'scale');
  near(g.x, g.canvas.left + g.canvas.w / 2, 1, 'node centred');
  near(g.y, g.canvas.top + g.half + 26, 1, 'node near the top');
  near(g.box.top, g.y + g.half + 24, 1, 'balloon under the node');
  near(g.box.left, Math.max(10, (380 - g.box.w) / 2), 1, 'balloon centred in the window');
  near(g.tail.x, g.x, 2, 'tail under the node');
  assert.ok(g.box.right <= 380 && g.box.bottom <= 740, 'inside the window');
});

test('sections: formula, milestones, verse texts of Dn 8:14, citations, other flows, run result', async () => {
  const page = await openDiagram(site, '#/2300/c-meia', { reducedMotion: 'reduce' });
  assert.match(await page.textContent('#ndvMid .ndv-calc'), /^\+ 3,5 anos a partir do nó anterior/);
  await page.evaluate(() => window.FX.openNDV('p-2300'));
  const heads = await page.$$eval('#ndvMid h3', (h) => h.map((x) => x.textContent));
  assert.deepStrictEqual(heads, ['Descrição', 'Como se calcula', 'Marcos', 'Conexões', 'Textos bíblicos', 'Espírito de Profecia']);
  // The connections in words, each a way to that node's card; Favorito and Nota name the node.
  assert.deepStrictEqual(await page.$$eval('#ndvMid .ndv-links li', (l) => l.map((x) => x.textContent)),
    ['Recebe de Decreto de Artaxerxes, Dia profético', 'Leva a Purificação do santuário']);
  const named = await page.evaluate(() => ['.es-fav', '.es-nota'].map((q) => {
    const b = document.querySelector('#ndvFx ' + q);
    return b.getAttribute('aria-label') + ' · ' + b.getAttribute('aria-describedby').split(' ').map((id) => document.getElementById(id).textContent).join(' ');
  }));
  assert.deepStrictEqual(named, ['Favorito · 2300 tardes e manhãs', 'Nota · 2300 tardes e manhãs']);
  assert.match(await page.textContent('#ndvMid .ndv-marks'), /^34 d\.C\. — /);
  await page.click('#ndvMid .ndv-ln[data-go="ev-1844"]');
  assert.deepStrictEqual(await page.evaluate(() => [window.FX.ndv, document.getElementById('ndvTitle').textContent]),
    ['ev-1844', 'Purificação do santuário']);
  await page.evaluate(() => window.FX.openNDV('ev-1844'));
  const verse = await page.textContent('#ndvMid .vrs .vr');
  assert.match(verse, /^Dn 8:14/);
  assert.match(verse, /justificado/, 'the 1911 text of the verse table');
  assert.deepStrictEqual(await page.$$eval('#ndvMid .ndv-fl', (b) => b.map((x) => x.textContent)), ['Panorama da redenção ›']);
  // ‹ disabled at the first node of the run order, › at the last.
  await page.evaluate(() => window.FX.openNDV(window.FX.order()[0]));
  assert.deepStrictEqual(await page.$$eval('#ndvHead .ndv-nav', (b) => b.map((x) => x.disabled)), [true, false]);
  await page.keyboard.press('ArrowRight');
  assert.strictEqual(await page.evaluate(() => window.FX.sel), await page.evaluate(() => window.FX.order()[1]), 'the header arrow keys walk the flow');
  await page.evaluate(() => window.FX.openNDV(window.FX.order().slice(-1)[0]));
  assert.deepStrictEqual(await page.$$eval('#ndvHead .ndv-nav', (b) => b.map((x) => x.disabled)), [false, true]);
  // After a run, a prophecy's card shows the computed period.
  await page.keyboard.press('Escape');
  await page.evaluate(() => window.FX.execute());
  await page.evaluate(() => window.FX.openNDV('p-2300'));
  assert.match(await page.textContent('#ndvMid .ndv-run'), /457 a\.C\. \+ 2300 anos = 1844 d\.C\./);
  // A symbol's meaning and key; "Também aparece em" absent where the item is in one flow only.
  await page.evaluate(() => window.FX.openFlow('imperios', { node: 'sy-ouro' }));
  assert.strictEqual(await page.isVisible('#ndvMid .ndv-m'), true);
  assert.strictEqual(await page.$('#ndvMid .ndv-fl'), null);
  // Following "Também aparece em" opens the other flow with the item's card.
  await page.evaluate(() => window.FX.openFlow('2300', { node: 'ev-crucifixao' }));
  await page.click('#ndvMid .ndv-fl');
  assert.deepStrictEqual(await page.evaluate(() => [window.FX.flow.id, window.FX.sel, document.getElementById('ndv').hidden]),
    ['panorama', 'ev-crucifixao', false]);
  assert.deepStrictEqual(await page.$$eval('#ndvMid .ndv-fl', (b) => b.map((x) => x.textContent)), ['2300 tardes e manhãs ›']);
  assert.deepStrictEqual(page.errors, []);
});

test('picture from the illustration table, else the drawing made from the node', async () => {
  const ctx = await site.context();
  await ctx.addInitScript(() => {
    localStorage.setItem('fx.seen', 'true');
    // Set before the page's own (empty) table, which keeps what is already there.
    window.IMAGES = { 'ev-1844': { src: 'favicon.ico', t: 'A arca da aliança', by: 'Gravura antiga', lic: 'Domínio público',
      pos: '50% 30%', url: 'https://commons.wikimedia.org/wiki/File:Exemplo.jpg' } };
  });
  const page = await site.page({}, ctx);
  await page.goto(site.url + 'diagrama.html#/2300/ev-1844');
  await page.waitForFunction(() => window.FX && !document.getElementById('ndv').hidden);
  const photo = await page.evaluate(() => {
    const f = document.getElementById('ndvArt'), img = f.querySelector('img'), a = f.querySelector('figcaption a');
    return { photo: f.classList.contains('photo'), alt: img.alt, pos: img.style.objectPosition, decoding: img.decoding,
      cap: f.querySelector('figcaption').textContent, link: a.textContent, target: a.target };
  });
  assert.deepStrictEqual(photo, { photo: true, alt: 'A arca da aliança', pos: '50% 30%', decoding: 'async',
    cap: 'A arca da aliançaGravura antiga · Domínio público · Wikimedia Commons', link: 'Wikimedia Commons', target: '_blank' });
  // A node without a record in the table.
  await page.evaluate(() => { delete window.IMAGES['p-2300']; window.FX.openNDV('p-2300'); });
  const drawn = await page.evaluate(() => {
    const f = document.getElementById('ndvArt'), s = f.querySelector('svg.art-svg');
    return { photo: f.classList.contains('photo'), label: s.getAttribute('aria-label'), role: s.getAttribute('role'),
      img: !!f.querySelector('img'), h: Math.round(s.getBoundingClientRect().height), w: Math.round(s.getBoundingClientRect().width) };
  });
  assert.deepStrictEqual([drawn.photo, drawn.label, drawn.role, drawn.img], [false, 'Ilustração: 2300 tardes e manhãs', 'img', false]);
  near(drawn.w / drawn.h, 600 / 230, 0.02, 'the frame keeps 600:230');
});

test('favourite and note through the card; focus stays inside and returns to the node', async () => {
  const page = await openDiagram(site, '#/2300');
  await page.focus('.nd[data-id="ev-1844"] .box');
  await page.keyboard.press('Enter');
  assert.strictEqual(await page.evaluate(() => !!document.activeElement.closest('#ndv .ndv-in')), true, 'focus moves into the card');
  for (let i = 0; i < 30; i++) {
    await page.keyboard.press('Tab');
    assert.strictEqual(await page.evaluate(() => !!document.activeElement.closest('#ndv .ndv-in')), true, `Tab ${i} stays inside`);
  }
  await page.keyboard.press('Shift+Tab');
  assert.strictEqual(await page.evaluate(() => !!document.activeElement.closest('#ndv .ndv-in')), true);

  await page.click('#ndvFx .es-fav');
  const saved = await page.evaluate(() => JSON.parse(localStorage.getItem('alv.estudos')));
  const key = 'diagrama:2300/ev-1844';
  const item = JSON.stringify(saved).includes(key);
  assert.ok(item, 'the favourite is stored under the node within its flow');
  assert.strictEqual(await page.getAttribute('#ndvFx .es-fav', 'aria-pressed'), 'true');
  assert.ok(JSON.stringify(saved).includes('diagrama.html#/2300/ev-1844'));

  await page.click('#ndvFx .es-nota');
  await page.waitForSelector('dialog.es-dlg[open]');
  await page.fill('#esDlgTx', 'Ler Hebreus 9 junto.');
  // Escape inside the note dialog closes the dialog only: the card stays open.
  await page.keyboard.press('Escape');
  assert.strictEqual(await page.isVisible('#ndv .ndv-in'), true, 'Escape in the note dialog leaves the card');
  await page.click('#ndvFx .es-nota');
  await page.fill('#esDlgTx', 'Ler Hebreus 9 junto.');
  // The note is stored by the dialog's close event, a task after the click: wait for that event.
  const closed = page.evaluate(() => new Promise((done) => document.querySelector('dialog.es-dlg').addEventListener('close', done, { once: true })));
  await page.click('dialog.es-dlg .es-ok');
  await closed;
  assert.ok((await page.evaluate(() => localStorage.getItem('alv.estudos'))).includes('Ler Hebreus 9 junto.'));

  await page.click('#ndvHead .ndv-x');
  assert.deepStrictEqual(await page.evaluate(() => [document.getElementById('ndv').hidden, window.FX.sel,
    document.activeElement.closest('.nd') && document.activeElement.closest('.nd').dataset.id]), [true, null, 'ev-1844']);
});

test('scroll hints: header line once scrolled, bottom fade while more lies below, neither when it fits', async () => {
  const page = await openDiagram(site, '#/2300/p-2300', { reducedMotion: 'reduce' });
  const cls = () => page.evaluate(() => {
    const b = document.querySelector('#ndv .ndv-in');
    return [b.classList.contains('scrolled'), b.classList.contains('more')];
  });
  await page.waitForFunction(() => document.querySelector('#ndv .ndv-in').classList.contains('more'));
  assert.deepStrictEqual(await cls(), [false, true]);
  await page.evaluate(() => { const b = document.querySelector('#ndv .ndv-body'); b.scrollTop = b.scrollHeight; });
  await page.waitForFunction(() => document.querySelector('#ndv .ndv-in').classList.contains('scrolled'));
  assert.deepStrictEqual(await cls(), [true, false]);
  // Content that shrinks to fit (another card) clears both.
  await page.evaluate(() => { document.getElementById('ndvMid').innerHTML = '<p>curto</p>'; document.getElementById('ndvArt').innerHTML = ''; });
  // `more` is already off at the bottom: the update that ends this step is the one clearing `scrolled`.
  await page.waitForFunction(() => !document.querySelector('#ndv .ndv-in').classList.contains('scrolled'));
  assert.deepStrictEqual(await cls(), [false, false]);
  // A side panel body added later is watched too.
  await page.evaluate(() => {
    const d = document.createElement('div');
    d.className = 'pd';
    d.innerHTML = '<div class="pd-in" style="height:100px;overflow:auto"><div style="height:400px"></div></div>';
    document.body.appendChild(d);
  });
  await page.waitForFunction(() => document.querySelector('body > .pd').classList.contains('more'));
});

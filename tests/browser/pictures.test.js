'use strict';
// The site's own illustrations reach the pages that show them: the diagram card, the genealogy's
// person panel and cards, the prophecy page's link panel and cards, the empires and sanctuary pages; each loads as a real picture, with its honest credit.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');
const { openDiagram } = require('./lib/diagram');

const site = useSite();
const BY = 'Ilustração do Alvorim';

// Pictures of the page that failed to load, once every one has settled.
async function broken(page) {
  await page.waitForFunction(() => [...document.images].every((i) => i.complete));
  return page.evaluate(() => [...document.images].filter((i) => !i.naturalWidth).map((i) => i.getAttribute('src')));
}

test('the diagram card shows the node\'s picture with its caption and credit, shared pictures included', async () => {
  const page = await openDiagram(site, '#/panorama', { reducedMotion: 'reduce' });
  const cases = [
    // node, file, caption
    ['ev-queda', 'img/dg/queda.jpg', 'Queda e promessa (Gn 3:15)'],
    ['sy-prata', 'img/dg/estatua.jpg', 'A estátua do sonho de Nabucodonosor'],
    ['ev-1844', 'img/dg/purificacao.jpg', 'Cristo entra no lugar santíssimo do santuário celestial'],
  ];
  for (const [id, src, t] of cases) {
    await page.evaluate((nid) => { location.hash = '#/' + window.FLOWS.find((fl) => fl.nodes.some((n) => n.id === nid)).id + '/' + nid; }, id);
    await page.waitForFunction((nid) => !document.getElementById('ndv').hidden && location.hash.endsWith('/' + nid), id);
    await page.waitForFunction(() => { const i = document.querySelector('#ndvArt img'); return i && i.complete; });
    const got = await page.evaluate(() => {
      const f = document.getElementById('ndvArt'), i = f.querySelector('img');
      return { src: i.getAttribute('src'), w: i.naturalWidth, h: i.naturalHeight, alt: i.alt, cap: f.querySelector('figcaption').textContent };
    });
    assert.deepStrictEqual(got, { src, w: 960, h: 640, alt: t, cap: t + BY }, id);
  }
});

test('on a short window the card\'s crop of every diagram picture keeps the record\'s focus point in view', async () => {
  // 640 px tall: the frame is held to 34% of the window, a strip much wider than the picture.
  const page = await openDiagram(site, '#/panorama', { reducedMotion: 'reduce', viewport: { width: 1280, height: 640 } });
  const targets = await page.evaluate(() => Object.keys(window.IMAGES).filter((k) => !/^(gen|pro)-/.test(k)).map((k) => {
    for (const fl of window.FLOWS) {
      const n = fl.nodes.find((x) => x.ref === k || x.id === k);
      if (n) return [k, fl.id, n.id];
    }
    return [k, null, null];
  }));
  assert.strictEqual(targets.length, 82);
  const missed = [];
  for (const [key, flow, node] of targets) {
    if (!flow) continue; // a record for a node no flow shows
    await page.evaluate(([f, n]) => { location.hash = '#/' + f + '/' + encodeURIComponent(n); }, [flow, node]);
    await page.waitForFunction((n) => !document.getElementById('ndv').hidden && decodeURIComponent(location.hash).endsWith('/' + n), node);
    await page.waitForFunction(() => { const i = document.querySelector('#ndvArt img'); return i && i.complete && i.naturalWidth; });
    const got = await page.evaluate((k) => {
      const i = document.querySelector('#ndvArt img'), b = i.getBoundingClientRect();
      const [px, py] = getComputedStyle(i).objectPosition.split(' ').map((v) => parseFloat(v) / 100);
      const k2 = Math.max(b.width / i.naturalWidth, b.height / i.naturalHeight);
      // The part of the picture the box shows, in the picture's own pixels.
      const x0 = ((i.naturalWidth * k2 - b.width) * px) / k2, y0 = ((i.naturalHeight * k2 - b.height) * py) / k2;
      const [fx, fy] = window.IMAGES[k].pos.split(' ').map((v) => parseFloat(v) / 100);
      return { box: [b.width, b.height], seen: [x0, y0, x0 + b.width / k2, y0 + b.height / k2], focus: [fx * i.naturalWidth, fy * i.naturalHeight] };
    }, key);
    const [x0, y0, x1, y1] = got.seen, [fx, fy] = got.focus;
    const mx = (x1 - x0) * 0.05, my = (y1 - y0) * 0.05;
    if (!(fx >= x0 + mx && fx <= x1 - mx && fy >= y0 + my && fy <= y1 - my)) missed.push(`${key}: focus ${got.focus} outside ${got.seen}`);
    assert.ok(got.box[0] / got.box[1] > 2, `${key}: the strip the window leaves (${got.box})`);
  }
  assert.deepStrictEqual(missed, []);
  assert.deepStrictEqual(page.errors, []);
});

test('the empires page paints the statue over its drawing and the kingdoms\' crops find their pictures', async () => {
  const page = await site.page({ viewport: { width: 1280, height: 820 }, reducedMotion: 'reduce' });
  const failed = [];
  page.on('requestfinished', async (r) => { if (/\/img\//.test(r.url()) && (await r.response()).status() !== 200) failed.push(r.url()); });
  page.on('requestfailed', (r) => { if (/\/img\//.test(r.url())) failed.push(r.url()); });
  await page.goto(site.url + 'imperios.html');
  await page.waitForFunction(() => document.querySelector('#ipRows li'));
  const crops = await page.$$eval('.ip-crop-p', (c) => [...new Set(c.map((x) => (/url\("?([^")]+)"?\)/.exec(x.style.backgroundImage) || [])[1]).filter(Boolean))]);
  assert.ok(crops.length >= 8, crops.join(' '));
  const types = await page.evaluate((list) => Promise.all(list.concat('img/imp/estatua.jpg').map((u) => fetch(u).then((r) => r.status + ' ' + r.headers.get('content-type')))), crops);
  assert.ok(types.every((t) => /^200 image\/jpeg/.test(t)), types.join(', '));
  await page.waitForTimeout(300);
  assert.strictEqual(await page.locator('#ipSvg image.ip-pic').count(), 1, 'the painting stays over the drawing');
  assert.deepStrictEqual(failed, []);
});

test('the sanctuary shows its cover with the honest credit, the painted views and the object photo', async () => {
  const page = await site.page({ viewport: { width: 1280, height: 820 } });
  await page.clock.install({ time: 0 });
  await page.goto(site.url + 'santuario.html');
  await page.waitForFunction(() => document.querySelector('#saCapa.tem-foto'));
  assert.strictEqual(await page.textContent('#saCapaCr'), 'Ilustração do Alvorim');
  await page.clock.runFor(1600);
  for (const v of ['cima', 'iso', 'frente', 'dentro']) {
    await page.click(`.sa-vbar [data-v=${v}]`);
    await page.waitForFunction(() => document.querySelector('#saSvg image.sa-pic'));
  }
  await page.locator('#saSvg .hs[data-it=arca]').click();
  await page.waitForFunction(() => document.querySelector('#saPop .sa-pop-f.tem-foto'));
  assert.deepStrictEqual(await broken(page), []);
});

// A page opened as a reader who has seen its guide.
async function seen(name, hash) {
  const page = await site.page({ viewport: { width: 1280, height: 820 }, reducedMotion: 'reduce' });
  await page.addInitScript((k) => localStorage.setItem(k, '1'), 'fx.guia.' + name);
  await page.goto(site.url + name + '.html' + hash);
  return page;
}

test('the genealogy person panel and cards, and the prophecy link panel and cards, show their pictures', async () => {
  const cases = [
    // page, address, panel picture, caption start, card thumbnail selector, thumbnail, size
    ['genealogia', '#p/isaque', '#pd .pd-img', 'img/gen/isaque.jpg', 'Isaque, o filho da promessa', '.pc[data-id="isaque"] .av img', 'img/gen/mini/isaque.jpg', [144, 144]],
    ['profecias', '#l/animais', '#pd .pd-fig', 'img/pro/animais.jpg', 'Os quatro animais sobem do mar', '.cd[data-l="animais"] img', 'img/pro/mini/animais.jpg', [480, 210]],
  ];
  for (const [name, hash, fig, src, t, card, th, size] of cases) {
    const page = await seen(name, hash);
    await page.waitForFunction((f) => { const i = document.querySelector(f + ' img'); return i && i.complete && i.naturalWidth; }, fig);
    const got = await page.evaluate(([f, c]) => {
      const i = document.querySelector(f + ' img'), m = document.querySelector(c);
      m.loading = 'eager';
      return { src: i.getAttribute('src'), w: i.naturalWidth, alt: i.alt, cap: document.querySelector(f + ' figcaption').textContent, th: m.getAttribute('src') };
    }, [fig, card]);
    assert.deepStrictEqual([got.src, got.w, got.alt, got.th], [src, 960, t, th], name);
    // One credit, the licence label not repeated after it.
    assert.strictEqual(got.cap, t + ' ' + BY, name);
    await page.waitForFunction((c) => { const m = document.querySelector(c); return m.complete && m.naturalWidth; }, card);
    assert.deepStrictEqual(await page.evaluate((c) => { const m = document.querySelector(c); return [m.naturalWidth, m.naturalHeight]; }, card), size, name);
    assert.deepStrictEqual(page.errors, [], name);
  }
});

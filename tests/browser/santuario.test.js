'use strict';
// The sanctuary page in Chromium: every object of the plan by click and keyboard in both
// orientations, the views and their pictures, the balloon, the chips and detail, the path, the
// garments, the services, each address form, favourites, missing pictures, narrow layouts and
// the accessibility audit in both themes.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');
const { clickPoint, balloonFaults, holds } = require('../lib/santuario-balao');

const site = useSite();
const IDS = ['porta', 'altar', 'pia', 'tenda', 'candelabro', 'mesa', 'incenso', 'veu', 'arca', 'patio'];
const NAMES = {
  porta: 'A porta do pátio', altar: 'O altar do holocausto', pia: 'A pia de bronze', tenda: 'A tenda do tabernáculo',
  candelabro: 'O candelabro de ouro', mesa: 'A mesa dos pães da proposição', incenso: 'O altar de incenso',
  veu: 'O véu', arca: 'A arca da aliança', patio: 'O pátio',
};
const WIDE = { width: 1280, height: 820 };
const PHONE = { width: 400, height: 800 };

async function open(opts = {}, hash = '') {
  // A test that answers requests itself blocks the offline worker, whose requests routes do not see.
  const page = await site.page({ viewport: opts.viewport || WIDE, reducedMotion: opts.motion || 'reduce', ...(opts.before ? { serviceWorkers: 'block' } : {}) });
  if (opts.before) await opts.before(page);
  await page.goto(site.url + 'santuario.html' + hash);
  await page.waitForFunction(() => document.querySelector('#saSvg .hs'));
  return page;
}
const current = (page) => page.evaluate(() => ({
  hash: location.hash,
  chip: document.querySelector('#saChips [aria-selected=true]')?.getAttribute('data-it'),
  det: document.querySelector('#saDet h3')?.textContent,
  sel: [...document.querySelectorAll('#saSvg .sel')].map((e) => e.tagName.toLowerCase() + ':' + e.getAttribute('data-it')),
  pop: document.getElementById('saPop').hidden ? null : document.getElementById('saPop').getAttribute('aria-label'),
}));
// The element's top relative to the scroller's top.
const topIn = (page, sel) => page.evaluate((s) => {
  const wx = document.getElementById('wx');
  return Math.round(document.querySelector(s).getBoundingClientRect().top - wx.getBoundingClientRect().top);
}, sel);

test('the start: porta is current, the painting from above is shown, no address is written', async () => {
  const page = await open();
  const c = await current(page);
  assert.deepStrictEqual(c, { hash: '', chip: 'porta', det: 'A porta do pátio', sel: ['g:porta', 'text:porta'], pop: null });
  assert.strictEqual(await page.getAttribute('#saSvg', 'aria-label'), 'Planta do santuário, vista de cima');
  assert.strictEqual(await page.textContent('#saNota'), 'Na pintura, os objetos estão ampliados para aparecer melhor.');
  assert.deepStrictEqual(await page.$$eval('.sa-vbar button', (b) => b.map((x) => [x.textContent, x.getAttribute('aria-pressed')])), [
    ['De cima', 'true'], ['Planta baixa', 'false'], ['Isométrica', 'false'], ['De frente', 'false'], ['Por dentro', 'false']]);
  assert.match(await page.textContent('.sa-plan figcaption'), /^Pátio de 100 × 50 côvados \(cerca de 45 × 22 m\)\. A entrada fica a leste\./);
  assert.deepStrictEqual(page.errors, []);
});

for (const [form, viewport, box] of [['landscape', WIDE, '0 0 960 640'], ['portrait', PHONE, '0 0 640 1160']]) {
  test(`technical plan, ${form}: every object by click and by keyboard`, async () => {
    const page = await open({ viewport });
    await page.click('.sa-vbar [data-v=baixa]');
    assert.strictEqual(await page.getAttribute('#saSvg', 'viewBox'), box);
    assert.strictEqual(await page.getAttribute('#saSvg', 'aria-label'), 'Planta baixa do santuário, com as medidas em côvados');
    for (const id of IDS) {
      // A real click at the hotspot's centre: it must be the hotspot on top there.
      await page.locator(`#saSvg .hs[data-it=${id}]`).click();
      const c = await current(page);
      assert.deepStrictEqual([c.hash, c.chip, c.det, c.pop], ['#' + id, id, NAMES[id], NAMES[id]], `click ${id}`);
      assert.deepStrictEqual(c.sel, [`g:${id}`, `text:${id}`]);
      await page.keyboard.press('Escape');
      assert.strictEqual((await current(page)).pop, null);
    }
    for (const [i, id] of IDS.entries()) {
      await page.focus(`#saSvg .hs[data-it=${id}]`);
      await page.keyboard.press(i % 2 ? 'Enter' : ' ');
      const c = await current(page);
      assert.deepStrictEqual([c.hash, c.chip, c.pop], ['#' + id, id, NAMES[id]], `key ${id}`);
      await page.keyboard.press('Escape');
    }
    // Hotspots carry their accessible names.
    assert.deepStrictEqual(await page.$$eval('#saSvg .hs', (g) => g.map((x) => [x.getAttribute('role'), x.getAttribute('tabindex'), x.getAttribute('aria-label')]).sort()),
      IDS.map((id) => ['button', '0', NAMES[id]]).sort());
    assert.deepStrictEqual(page.errors, []);
  });
}

test('views: hotspots per view, notes, pressed state; switching closes the balloon and keeps the object', async () => {
  const page = await open();
  const want = { cima: 10, baixa: 10, iso: 5, frente: 5, dentro: 6 };
  await page.locator('#saSvg .hs[data-it=altar]').click();
  for (const [v, n] of Object.entries(want)) {
    await page.click(`.sa-vbar [data-v=${v}]`);
    assert.strictEqual(await page.locator('#saSvg .hs').count(), n, v);
    assert.strictEqual(await page.locator('#saSvg .lb').count(), n, v);
    assert.strictEqual(await page.getAttribute(`.sa-vbar [data-v=${v}]`, 'aria-pressed'), 'true');
    const c = await current(page);
    assert.strictEqual(c.pop, null, `${v}: balloon closed`);
    assert.strictEqual(c.chip, 'altar');
    if (v !== 'dentro') assert.deepStrictEqual(c.sel, ['g:altar', 'text:altar'], v);
  }
  assert.strictEqual(await page.textContent('#saNota'), 'Reconstituição artística.');
  await page.click('.sa-vbar [data-v=baixa]');
  assert.strictEqual(await page.textContent('#saNota'), 'Na planta baixa, tudo está em escala.');
  // In the front view the gate, drawn after the altar, takes the click where the two overlap.
  await page.click('.sa-vbar [data-v=frente]');
  const pt = await page.evaluate(() => {
    const svg = document.getElementById('saSvg'), r = svg.getBoundingClientRect(), k = r.width / 960;
    return { x: r.left + 480 * k, y: r.top + 340 * k };
  });
  await page.mouse.click(pt.x, pt.y);
  assert.strictEqual((await current(page)).chip, 'porta');
});

test('the balloon: placed below an object at the top of the picture, pointer on its top edge; closing events', async () => {
  const page = await open();
  await page.evaluate(() => document.getElementById('saBox').scrollIntoView());
  // The court's top edge, near the top of the painting: no room above.
  const pt = await page.evaluate(() => {
    const svg = document.getElementById('saSvg'), r = svg.getBoundingClientRect(), k = r.width / 960;
    return { x: r.left + 600 * k, y: r.top + 100 * k, top: r.top + 88 * k };
  });
  await page.mouse.click(pt.x, pt.y);
  assert.strictEqual((await current(page)).pop, 'O pátio');
  const b = await page.evaluate(() => {
    const p = document.getElementById('saPop');
    return { top: p.getBoundingClientRect().top, baixo: p.classList.contains('baixo'), area: p.querySelector('.sa-pop-a').textContent };
  });
  assert.ok(b.top > pt.top, 'below the rectangle top');
  assert.ok(b.baixo, 'pointer on the top edge');
  assert.strictEqual(b.area, 'Pátio');
  // A click inside stays; the close button, outside clicks, resizes and "Medidas…" close it.
  await page.click('#saPop .sa-pop-n');
  assert.strictEqual((await current(page)).pop, 'O pátio');
  await page.click('#saPop .sa-pop-x');
  assert.strictEqual((await current(page)).pop, null);
  await page.locator('#saSvg .hs[data-it=pia]').click();
  await page.click('#planta .wsec-h h2');
  assert.strictEqual((await current(page)).pop, null);
  await page.locator('#saSvg .hs[data-it=pia]').click();
  await page.setViewportSize({ width: 1200, height: 820 });
  await page.waitForFunction(() => document.getElementById('saPop').hidden);
  await page.locator('#saSvg .hs[data-it=mesa]').click();
  await page.click('#saPop .sa-pop-m');
  assert.strictEqual((await current(page)).pop, null);
  assert.strictEqual((await current(page)).det, NAMES.mesa);
});

const VIEWS = ['cima', 'baixa', 'iso', 'frente', 'dentro'];
// The court and the tent hold the other objects; in the front view the gate's hotspot is the
// whole entrance, drawn behind the altar. Labels may lie over these.
const HOLDERS = { patio: 1, tenda: 1 };

test('labels: inside the drawing, none over another, none under the view bar, none over another object of the tent or the court (at 1024 and 1280 px)', async () => {
  for (const viewport of [WIDE, { width: 1024, height: 600 }, PHONE]) {
    const page = await open({ viewport });
    await page.evaluate(() => document.fonts.ready);
    for (const v of VIEWS) {
      await page.click(`.sa-vbar [data-v=${v}]`);
      const bad = await page.evaluate(([holders, view, phone]) => {
        const R = (e) => e.getBoundingClientRect();
        // The area two rectangles share.
        const ov = (a, c) => Math.max(0, Math.min(a.right, c.right) - Math.max(a.left, c.left)) * Math.max(0, Math.min(a.bottom, c.bottom) - Math.max(a.top, c.top));
        const svg = document.getElementById('saSvg'), box = R(svg), out = [];
        const shown = (t) => getComputedStyle(t).display !== 'none' && getComputedStyle(t.parentNode).display !== 'none';
        const texts = [...svg.querySelectorAll('.sa-lbs text, .sa-ar text')].filter(shown);
        for (const t of texts) {
          const a = R(t);
          if (a.left < box.left || a.right > box.right || a.top < box.top || a.bottom > box.bottom) out.push('cut: ' + t.textContent);
          if (ov(a, R(document.querySelector('.sa-vbar'))) > 0) out.push(t.textContent + ' under the view bar');
          for (const u of texts) if (u !== t && t.textContent < u.textContent && ov(a, R(u)) > 0) out.push(t.textContent + ' over ' + u.textContent);
          // On a phone the lettering is larger than the objects' gaps: labels keep off each other only.
          if (!t.dataset.it || phone) continue;
          for (const g of svg.querySelectorAll('.hs')) {
            const id = g.dataset.it;
            if (id === t.dataset.it || holders[id] || (view === 'frente' && id === 'porta')) continue;
            if (ov(a, R(g.querySelector('rect'))) > 0) out.push(t.textContent + ' over ' + id);
          }
        }
        return out;
      }, [HOLDERS, v, viewport === PHONE]);
      assert.deepStrictEqual(bad, [], `${viewport.width} px, ${v}`);
    }
  }
});

test('the balloon never covers the object clicked; over the court and the tent it leaves the point clicked and the label clear, in view; from the keyboard focus goes in and comes back', async () => {
  for (const viewport of [WIDE, { width: 1024, height: 600 }, { width: 380, height: 800 }]) {
    const page = await open({ viewport });
    await page.evaluate(() => document.fonts.ready);
    for (const v of VIEWS) {
      await page.click(`.sa-vbar [data-v=${v}]`);
      for (const id of await page.$$eval('#saSvg .hs', (g) => g.map((x) => x.dataset.it))) {
        const holder = holds(v, id);
        for (const how of holder ? ['click', 'key'] : ['click']) {
          const where = `${viewport.width} px, ${v}, ${id} by ${how}`;
          await page.evaluate(() => document.getElementById('saBox').scrollIntoView());
          let pt = null;
          if (how === 'key') {
            await page.focus(`#saSvg .hs[data-it=${id}]`);
            await page.keyboard.press('Enter');
          } else {
            pt = await page.evaluate(clickPoint, id);
            assert.ok(pt, `${where}: a point of the object can be clicked`);
            await page.mouse.click(pt.x, pt.y);
          }
          assert.strictEqual((await current(page)).pop, NAMES[id], where);
          const bad = await page.evaluate(balloonFaults, [id, pt, holder]);
          assert.deepStrictEqual(bad, [], where);
          await page.keyboard.press('Escape');
        }
      }
    }
    await page.click('.sa-vbar [data-v=cima]');
    await page.focus('#saSvg .hs[data-it=arca]');
    await page.keyboard.press('Enter');
    assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'saPop');
    await page.keyboard.press('Escape');
    assert.deepStrictEqual(await page.evaluate(() => [document.getElementById('saPop').hidden, document.activeElement.dataset.it]), [true, 'arca']);
  }
});

test('crossing 760 px with the technical plan shown redraws it in the other form and keeps the mark', async () => {
  const page = await open({ viewport: { width: 761, height: 800 } });
  await page.click('.sa-vbar [data-v=baixa]');
  assert.strictEqual(await page.getAttribute('#saSvg', 'viewBox'), '0 0 960 640');
  await page.locator('#saSvg .hs[data-it=arca]').click();
  await page.setViewportSize({ width: 760, height: 800 });
  await page.waitForFunction(() => document.getElementById('saSvg').getAttribute('viewBox') === '0 0 640 1160');
  assert.deepStrictEqual((await current(page)).sel, ['g:arca', 'text:arca']);
  assert.strictEqual(await page.locator('#saSvg .pb-col').count(), 60);
  await page.setViewportSize({ width: 761, height: 800 });
  await page.waitForFunction(() => document.getElementById('saSvg').getAttribute('viewBox') === '0 0 960 640');
  // The painted views have no portrait form.
  await page.setViewportSize({ width: 400, height: 800 });
  await page.click('.sa-vbar [data-v=iso]');
  assert.strictEqual(await page.getAttribute('#saSvg', 'viewBox'), '0 0 960 640');
});

test('chips: one per object, short names, selection by click and arrow keys', async () => {
  const page = await open();
  assert.deepStrictEqual(await page.$$eval('#saChips [role=tab]', (b) => b.map((x) => x.textContent)),
    ['Porta', 'Altar', 'Pia', 'Tenda', 'Candelabro', 'Mesa dos pães', 'Altar de incenso', 'Véu', 'Arca', 'Pátio']);
  await page.click('#saChips [data-it=incenso]');
  let c = await current(page);
  assert.deepStrictEqual([c.hash, c.det], ['#incenso', NAMES.incenso]);
  await page.keyboard.press('ArrowRight');
  c = await current(page);
  assert.deepStrictEqual([c.hash, c.chip], ['#veu', 'veu']);
  const det = await page.evaluate(() => {
    const d = document.getElementById('saDet');
    return { kick: d.querySelector('.kick').textContent, boxes: [...d.querySelectorAll('.sa-bx h4, .sa-cristo h4')].map((h) => h.textContent),
      sum: d.querySelector('summary').textContent, live: d.getAttribute('aria-live'), edge: d.style.getPropertyValue('--c') };
  });
  assert.deepStrictEqual(det, { kick: 'Entre as duas salas', boxes: ['Medidas', 'Material', 'Em Cristo'],
    sum: 'Ler os textos Êx 26:31-33 · Mt 27:51 · Hb 10:19-20', live: 'polite', edge: '#7a4fa0' });
  // The verse texts come from the table.
  await page.click('#saDet summary');
  assert.strictEqual(await page.locator('#saDet .vr').count(), 3);
});

test('an addressed object is shown from the first paint; its texts opened at once stay open through the scroll to it', async () => {
  const page = await site.page({ viewport: WIDE, reducedMotion: 'reduce' });
  // Read before the load-time scroll runs: the detail already shows the addressed object.
  await page.addInitScript(() => document.addEventListener('DOMContentLoaded', () => {
    window.__first = document.querySelector('#saDet h3')?.textContent;
  }));
  await page.goto(site.url + 'santuario.html#altar');
  await page.click('#saDet summary');
  // The load-time scroll to the object has run once the scroller's smooth style is back.
  await page.waitForFunction(() => document.getElementById('wx').style.scrollBehavior === '');
  assert.deepStrictEqual(await page.evaluate(() => [window.__first, document.querySelector('#saDet h3').textContent,
    document.querySelector('#saDet details').open]), [NAMES.altar, NAMES.altar, true]);
});

test('the path: five steps in order; a step selects its object, updates the address and scrolls to the plan', async () => {
  const page = await open();
  assert.deepStrictEqual(await page.$$eval('#saWay .sa-step', (s) => s.map((x) => [x.querySelector('button').dataset.it,
    x.querySelector('.sa-step-n').textContent, x.querySelector('b').textContent, !!x.querySelector('.sa-seta'), !!x.querySelector('svg.sa-mini')])), [
    ['porta', '1 · A porta', 'Vir a Jesus', true, true],
    ['altar', '2 · O altar', 'O perdão', true, true],
    ['pia', '3 · A pia', 'A purificação', true, true],
    ['candelabro', '4 · O lugar santo', 'A comunhão', true, true],
    ['arca', '5 · O santíssimo', 'A presença de Deus', false, true],
  ]);
  await page.click('#saWay [data-it=pia]');
  const c = await current(page);
  assert.deepStrictEqual([c.hash, c.chip], ['#pia', 'pia']);
  assert.strictEqual(await topIn(page, '#planta'), 14);
  // Focus went along, to the object on the plan, now on screen.
  const f = await page.evaluate(() => {
    const a = document.activeElement, r = a.getBoundingClientRect(), w = document.getElementById('wx').getBoundingClientRect();
    return [a.dataset.it, a.classList.contains('hs'), r.top >= w.top && r.bottom <= w.bottom];
  });
  assert.deepStrictEqual(f, ['pia', true, true]);
});

test('garments: markers 1–8, the address opens one, a marker opens another; headers toggle without scrolling', async () => {
  const page = await open({}, '#v-peitoral');
  await page.waitForFunction(() => document.querySelector('#v-peitoral.is-open'));
  await page.waitForFunction(() => document.getElementById('wx').scrollTop > 0);
  assert.deepStrictEqual(await page.$$eval('#saPriest .vm text', (t) => t.map((x) => x.textContent)), ['1', '2', '3', '4', '5', '6', '7', '8']);
  assert.deepStrictEqual(await page.$$eval('#saVs .sa-vh b', (t) => t.map((x) => x.textContent)),
    ['A mitra', 'A lâmina de ouro', 'O peitoral do juízo', 'O éfode', 'O cinto', 'O manto azul', 'Campainhas e romãs', 'A túnica de linho']);
  const r = await page.evaluate(() => {
    const li = document.getElementById('v-peitoral'), wx = document.getElementById('wx');
    const a = li.getBoundingClientRect(), w = wx.getBoundingClientRect();
    return { visible: a.top >= w.top && a.bottom <= w.bottom, hash: location.hash };
  });
  assert.deepStrictEqual(r, { visible: true, hash: '#v-peitoral' });
  assert.ok(await page.evaluate(() => document.getElementById('saPriest').classList.contains('has-sel')));
  // Marker 5 (the belt): opens with scrolling and moves the focus to its header.
  await page.locator('#saPriest .vm[data-v=cinto] .vm-c').click();
  const s = await page.evaluate(() => ({
    open: [...document.querySelectorAll('#saVs .is-open')].map((x) => x.id),
    expanded: document.querySelector('#v-peitoral .sa-vh').getAttribute('aria-expanded'),
    focus: document.activeElement.closest('.sa-v')?.id,
    sel: [...document.querySelectorAll('#saPriest .sel')].map((x) => x.classList[0] + ':' + x.dataset.v),
    hash: location.hash,
  }));
  assert.deepStrictEqual(s, { open: ['v-cinto'], expanded: 'false', focus: 'v-cinto', sel: ['vh:cinto', 'vm:cinto'], hash: '#v-peitoral' });
  // Header clicks toggle without scrolling.
  const y0 = await page.evaluate(() => document.getElementById('wx').scrollTop);
  await page.click('#v-cinto .sa-vh');
  assert.strictEqual(await page.locator('#saVs .is-open').count(), 0);
  assert.ok(!(await page.evaluate(() => document.getElementById('saPriest').classList.contains('has-sel'))));
  await page.click('#v-manto .sa-vh');
  assert.strictEqual(await page.evaluate(() => document.getElementById('wx').scrollTop), y0);
  assert.ok(await page.isVisible('#vb-manto'));
  // Keyboard on a figure hotspot; hovering lights every shape and marker of that garment.
  await page.focus('#saPriest .vh[data-v=mitra]');
  await page.keyboard.press('Enter');
  assert.strictEqual(await page.getAttribute('#v-mitra .sa-vh', 'aria-expanded'), 'true');
  await page.locator('#saPriest .vh[data-v=peitoral]').hover();
  assert.deepStrictEqual(await page.$$eval('#saPriest .on', (e) => e.map((x) => x.dataset.v)), ['peitoral', 'peitoral']);
});

test('address forms: objects by window width, services and sections, changes followed, unknown ignored', async () => {
  const phone = await open({ viewport: PHONE }, '#arca');
  await phone.waitForFunction(() => document.querySelector('#saChips [data-it=arca][aria-selected=true]'));
  await phone.waitForFunction(() => document.getElementById('wx').scrollTop > 0);
  assert.strictEqual(await topIn(phone, '#saDet'), 14);
  assert.strictEqual(await phone.evaluate(() => location.hash), '#arca');

  // Smooth scrolling is on, yet the scroll for an address at load jumps.
  const wide = await open({ motion: 'no-preference' }, '#arca');
  await wide.waitForFunction(() => document.getElementById('wx').scrollTop > 0);
  assert.strictEqual(await topIn(wide, '#planta'), 14);
  assert.deepStrictEqual((await current(wide)).sel, ['g:arca', 'text:arca']);

  for (const [h, sel] of [['#diario', '#diario'], ['#anual', '#anual'], ['#caminho', '#caminho'], ['#sacerdote', '#sacerdote'], ['#servicos', '#servicos']]) {
    await wide.evaluate((x) => { location.hash = x; }, h);
    await wide.waitForFunction((s) => {
      const wx = document.getElementById('wx');
      const t = document.querySelector(s).getBoundingClientRect().top - wx.getBoundingClientRect().top;
      return Math.abs(t - 14) < 2 || wx.scrollTop + wx.clientHeight >= wx.scrollHeight - 1;
    }, sel);
  }
  await wide.evaluate(() => { location.hash = 'mesa'; });
  await wide.waitForFunction(() => document.querySelector('#saChips [data-it=mesa][aria-selected=true]'));
  await wide.evaluate(() => { location.hash = 'v-tunica'; });
  await wide.waitForFunction(() => document.querySelector('#v-tunica.is-open'));
  // The page's own hashchange listeners run before this one, added later; two changes, two events.
  await wide.evaluate(() => new Promise((done) => {
    let n = 0;
    addEventListener('hashchange', function seen() { if (++n === 2) { removeEventListener('hashchange', seen); setTimeout(done); } });
    location.hash = 'nada-aqui'; location.hash = 'v-nada';
  }));
  assert.strictEqual((await current(wide)).chip, 'mesa');
  assert.deepStrictEqual(wide.errors, []);
  // Percent-encoded fragments are decoded.
  const enc = await open({}, '#%61rca');
  await enc.waitForFunction(() => document.querySelector('#saChips [data-it=arca][aria-selected=true]'));
});

test('services: banner named by the service, points, links only on the Day of Atonement', async () => {
  const page = await open();
  const sv = await page.$$eval('#saSv article', (a) => a.map((x) => ({
    id: x.id, name: x.querySelector('.sa-ban').getAttribute('aria-label'), role: x.querySelector('.sa-ban').getAttribute('role'),
    kick: x.querySelector('.kick').textContent, pts: x.querySelectorAll('.sa-pts li').length,
    go: [...x.querySelectorAll('.sa-go a')].map((l) => [l.getAttribute('href'), l.textContent]),
  })));
  assert.deepStrictEqual(sv, [
    { id: 'diario', name: 'O serviço diário', role: 'img', kick: 'Todos os dias · pátio e lugar santo', pts: 3, go: [] },
    { id: 'anual', name: 'O Dia da Expiação', role: 'img', kick: 'Uma vez por ano · lugar santíssimo', pts: 4, go: [
      ['diagrama.html#/2300/sy-santuario', 'As 2300 tardes e manhãs no diagrama ›'],
      ['profecias.html#l/santuario', 'Daniel 8 e Apocalipse 14 ›']] },
  ]);
  assert.strictEqual(await page.locator('#saSv .sa-go').count(), 1);
  assert.deepStrictEqual(await page.$$eval('#saCores li b', (b) => b.map((x) => x.textContent)),
    ['Ouro', 'Prata', 'Bronze', 'Azul', 'Púrpura', 'Carmesim', 'Linho branco']);
});

test('favourites and notes: object, garment and service bars carry their item meta', async () => {
  const page = await open();
  await page.click('#saChips [data-it=arca]');
  await page.click('#saDet .es-fav');
  await page.click('#v-efode .sa-vh');
  await page.click('#v-efode .es-fav');
  await page.click('#anual .es-fav');
  const saved = await page.evaluate(() => JSON.parse(localStorage.getItem('alv.estudos')).itens);
  const pick = (k) => ({ g: saved[k].g, t: saved[k].t, s: saved[k].s, href: saved[k].href, fav: saved[k].fav });
  assert.deepStrictEqual(pick('santuario:arca'), { g: 'Santuário', t: 'A arca da aliança', s: 'Lugar santíssimo', href: 'santuario.html#arca', fav: true });
  assert.deepStrictEqual(pick('santuario:v-efode'), { g: 'Santuário', t: 'O éfode', s: 'Vestes do sumo sacerdote', href: 'santuario.html#v-efode', fav: true });
  assert.deepStrictEqual(pick('santuario:anual'), { g: 'Santuário', t: 'O Dia da Expiação', s: 'Uma vez por ano · lugar santíssimo', href: 'santuario.html#anual', fav: true });
});

// Polls from the test's side: with the page's clock faked, the page's own timers stand still.
async function until(page, fn, arg) {
  for (let i = 0; i < 100; i++) {
    if (await page.evaluate(fn, arg)) return;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error('a condição não chegou: ' + fn);
}

test('pictures of the painted views are fetched 1.5 s after load; missing pictures leave the drawings, never a broken image', async () => {
  // Routes do not see the offline worker's requests: no worker here.
  const page = await site.page({ viewport: WIDE, serviceWorkers: 'block' });
  const asked = [];
  page.on('request', (r) => { const m = /img\/imp\/(vista-[a-z]+|planta)\.jpg$/.exec(r.url()); if (m) asked.push(m[1]); });
  // The pictures are missing here: answered 404, as on a site without them.
  await page.route(/img\/imp\/(vista-[a-z]+|planta|obj-[a-z]+)\.jpg$/, (r) => r.fulfill({ status: 404, body: '' }));
  // Time stands still between steps, so only runFor moves it.
  await page.clock.install({ time: 0 });
  await page.clock.pauseAt(1000);
  await page.goto(site.url + 'santuario.html');
  await page.clock.runFor(1400);
  await new Promise((r) => setTimeout(r, 200));
  assert.deepStrictEqual(asked.filter((x) => x !== 'planta'), [], 'not before 1.5 s');
  await page.clock.runFor(200);
  for (let i = 0; i < 100 && new Set(asked).size < 4; i++) await new Promise((r) => setTimeout(r, 50));
  assert.deepStrictEqual([...new Set(asked)].sort(), ['planta', 'vista-dentro', 'vista-frente', 'vista-iso']);
  // Every view still shows a drawing.
  for (const v of ['cima', 'iso', 'frente', 'dentro']) {
    await page.click(`.sa-vbar [data-v=${v}]`);
    await until(page, () => !document.querySelector('#saSvg image.sa-pic'));
    assert.strictEqual(await page.locator('#saSvg g.cn').count(), 1, v);
  }
  await page.locator('#saSvg .hs[data-it=arca]').click();
  await until(page, () => !document.querySelector('#saPop img'));
  assert.strictEqual(await page.locator('#saPop .sa-pop-f svg.sa-mini').count(), 1);
  await until(page, () => [...document.images].every((i) => i.complete));
  const broken = await page.evaluate(() => [...document.images].filter((i) => !i.naturalWidth).map((i) => i.src));
  assert.deepStrictEqual(broken, []);
  assert.strictEqual(await page.locator('#saCapa > svg').count(), 1);
  assert.strictEqual(await page.locator('#saPriest g.sc').count(), 1);
});

test('a picture that exists covers the drawing', async () => {
  // A 1 × 1 PNG served for the cover and the balloon's photo.
  const png = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==', 'base64');
  const page = await open({ before: (p) => p.route(/img\/imp\/(santuario|obj-arca)\.jpg$/, (r) => r.fulfill({ status: 200, contentType: 'image/png', body: png })) });
  await page.waitForFunction(() => document.querySelector('#saCapa.tem-foto'));
  assert.strictEqual(await page.textContent('#saCapaCr'), 'Ilustração do Alvorim');
  await page.locator('#saSvg .hs[data-it=arca]').click();
  await page.waitForFunction(() => document.querySelector('#saPop .sa-pop-f.tem-foto'));
  assert.strictEqual(await page.getAttribute('#saPop img', 'alt'), 'A arca da aliança, como seria na época (reconstituição)');
  assert.ok(await page.isVisible('#saPop .sa-tag'));
});

test('narrow window (380 px): nothing wider than the window, the view bar above the picture', async () => {
  const page = await open({ viewport: { width: 380, height: 760 } });
  const wide = await page.evaluate(() => {
    const wx = document.getElementById('wx');
    return { sw: wx.scrollWidth, cw: wx.clientWidth,
      over: [...document.querySelectorAll('#wx *')].filter((e) => e.getBoundingClientRect().right > innerWidth + 1 && e.getClientRects().length && !e.closest('svg')).map((e) => e.className || e.tagName).slice(0, 5) };
  });
  assert.ok(wide.sw <= wide.cw, `scroll width ${wide.sw} > ${wide.cw}: ${wide.over}`);
  const bar = await page.locator('.sa-vbar').boundingBox();
  const svg = await page.locator('#saSvg').boundingBox();
  assert.ok(bar.y + bar.height <= svg.y + 1, 'bar above the picture');
  await page.click('.sa-vbar [data-v=baixa]');
  assert.strictEqual(await page.getAttribute('#saSvg', 'viewBox'), '0 0 640 1160');
});

test('without the favourites store and the verse renderer the page still works: no favourites rows, empty disclosures', async () => {
  const page = await site.page({ viewport: WIDE, reducedMotion: 'reduce' });
  await page.route(/js\/(estudos|textos)\.js$/, (r) => r.fulfill({ status: 404, body: '' }));
  await page.goto(site.url + 'santuario.html');
  await page.click('#saChips [data-it=altar]');
  await page.click('#saDet summary');
  await page.click('#v-manto .sa-vh');
  assert.strictEqual(await page.locator('.es-row').count(), 0);
  assert.strictEqual(await page.locator('.vr').count(), 0);
  assert.deepStrictEqual(page.errors, []);
});

for (const theme of ['dark', 'light']) {
  test(`accessibility audit, ${theme} theme, wide and narrow, with the balloon and a garment open`, async () => {
    const page = await site.page({ viewport: WIDE, reducedMotion: 'reduce' });
    await page.addInitScript((t) => localStorage.setItem('fx.theme', JSON.stringify(t)), theme);
    for (const width of [1280, 380]) {
      await page.setViewportSize({ width, height: 800 });
      await page.goto(site.url + 'santuario.html');
      assert.strictEqual(await page.getAttribute('html', 'data-tema'), theme);
      await page.click('#v-sinos .sa-vh');
      await page.click('#saDet summary');
      await page.locator('#saSvg .hs[data-it=incenso]').click();
      const v = await site.axe(page);
      assert.deepStrictEqual(v.map((x) => `${x.id}: ${x.nodes.slice(0, 3).map((n) => n.target.join(' '))}`), [], `${width} px`);
      await page.click('.sa-vbar [data-v=baixa]');
      const v2 = await site.axe(page);
      assert.deepStrictEqual(v2.map((x) => x.id), [], `${width} px, technical plan`);
    }
  });
}

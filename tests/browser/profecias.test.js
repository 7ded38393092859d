'use strict';
// The Daniel-and-Revelation page in Chromium: the bridge and its highlight, the filter, the
// link and chapter panels with their verse texts, the addresses both ways, the guide on the
// first visit and the page's tour, narrow layouts and the accessibility audit in both themes.
// Time is fake: the page's waits (tour steps, animation class, resize) run only when told to.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');

const site = useSite();
const SEEN = { 'fx.guia.profecias': '1' };

// Opens the page with the given storage (the guide's mark by default) and optional init code.
async function open(hash = '', { storage = SEEN, viewport, init, initArg, reduced } = {}) {
  const page = await site.page({ ...(viewport ? { viewport } : {}), ...(reduced ? { reducedMotion: 'reduce' } : {}) });
  await page.addInitScript((s) => { for (const [k, v] of Object.entries(s)) localStorage.setItem(k, v); }, storage);
  if (init) await page.addInitScript(init, initArg);
  await page.clock.install();
  await page.goto(site.url + 'profecias.html' + hash);
  await page.clock.runFor(100);
  return page;
}
const hash = (page) => page.evaluate(() => location.hash);
// Resize events come with the browser's own frames, on real time: poll for what they cause.
async function until(page, fn, arg) {
  for (let i = 0; i < 100; i++) {
    if (await page.evaluate(fn, arg)) return;
    await page.clock.runFor(20);
    await new Promise((r) => setTimeout(r, 20));
  }
  throw new Error('condição não atingida: ' + fn);
}
const panelName = (page) => page.evaluate(() => {
  const pd = document.getElementById('pd');
  return pd.hidden ? null : document.getElementById('pdName').textContent;
});

test('the bridge: 34 chapter buttons with their names, 59 lines, chapters without links marked', async () => {
  const page = await open();
  const r = await page.evaluate(() => ({
    dn: document.querySelectorAll('#brDn .bc').length,
    ap: document.querySelectorAll('#brAp .bc').length,
    none: [...document.querySelectorAll('#brAp .bc.none')].map((b) => b.dataset.c),
    dn7: document.querySelector('.bc[data-b="dn"][data-c="7"]').getAttribute('aria-label'),
    ap1: document.querySelector('.bc[data-b="ap"][data-c="1"]').getAttribute('aria-label'),
    ap3: document.querySelector('.bc[data-b="ap"][data-c="3"]').getAttribute('aria-label'),
    groups: document.querySelectorAll('#brSvg g.lk').length,
    tt: [...document.querySelectorAll('#brSvg g.lk[data-l="tempo-tempos"]')].map((g) => [g.dataset.dn, g.dataset.ap, g.style.getPropertyValue('--c')]),
    tip: document.querySelector('#brSvg g.lk[data-l="fogo"] .h title').textContent,
  }));
  assert.deepStrictEqual([r.dn, r.ap, r.groups], [12, 22, 59]);
  assert.deepStrictEqual(r.none, ['3', '6', '7', '8', '9']);
  assert.strictEqual(r.dn7, 'Daniel 7: Quatro animais e o juízo — 11 ligações');
  assert.strictEqual(r.ap1, 'Apocalipse 1: Cristo entre os candeeiros — 3 ligações');
  assert.strictEqual(r.ap3, 'Apocalipse 3: Sardes a Laodiceia — 0 ligações');
  assert.deepStrictEqual(r.tt, [['7', '11'], ['7', '12'], ['7', '13'], ['12', '11'], ['12', '12'], ['12', '13']]
    .map(([d, a]) => [d, a, 'var(--k-profecia)']));
  assert.strictEqual(r.tip, 'O fim no fogo — Dn 7:11, 26 ⇄ Ap 19:20; 20:10');
  assert.deepStrictEqual(page.errors, []);
});

// The camera as drawn and the canvas, the opening's height and the current "Ir para" button.
const camera = (page) => page.evaluate(() => {
    const cv = document.getElementById('cv');
    const intro = document.querySelector('.pn[data-pn="intro"]');
    const m = new DOMMatrix(getComputedStyle(document.getElementById('cvW')).transform);
    return { cw: cv.clientWidth, ch: cv.clientHeight, ih: intro.offsetHeight, k: m.a, x: m.e, y: m.f,
      z: document.getElementById('cvZ').textContent,
      cur: document.querySelector('#cvNav .cur').textContent };
  });

test('the first view: opening and bridge side by side when the chapters read at 11 px, else the opening', async () => {
  // 1400 × 900: side by side would be at about 0.70 (chapter titles under 10 px): the opening
  // alone at full size, its top 64 px down, centred; "Início" current.
  const page = await open('', { viewport: { width: 1400, height: 900 }, reduced: true });
  let r = await camera(page);
  const P = await page.evaluate(() => { const p = document.querySelector('.pn[data-pn="intro"]'); return { X: p.offsetLeft, Y: p.offsetTop, w: p.offsetWidth }; });
  assert.deepStrictEqual([r.k, r.x + P.X + P.w / 2, r.y + P.Y, r.z, r.cur], [1, 700, 64, '100%', 'Início']);
  // "Voltar ao início" is the home view: side by side at min(1, 1304 / 1870, 810 / opening height).
  await page.click('.cv-ui [data-z="top"]');
  await page.clock.runFor(600);
  r = await camera(page);
  assert.strictEqual(r.cw, 1400);
  const k = Math.min(1, (r.cw - 96) / 1870, (r.ch - 90) / r.ih);
  assert.ok(Math.abs(r.k - k) < 1e-6, `${r.k} vs ${k}`);
  assert.ok(Math.abs(r.x - (1400 - 1870 * k) / 2) < 0.01);
  assert.strictEqual(r.y, 64);
  assert.strictEqual(r.z, Math.round(k * 100) + '%');
  assert.strictEqual(r.cur, 'Início');
  // A window wide enough shows the pair from the start.
  const wide = await open('', { viewport: { width: 2400, height: 1150 } });
  r = await camera(wide);
  const kw = Math.min(1, (r.cw - 96) / 1870, (r.ch - 90) / r.ih);
  assert.ok(kw >= 11 / 13.5);
  assert.deepStrictEqual([r.k, r.y, r.cur], [kw, 64, 'Início']);
});

test('the theme: applied at start without storing it, switched and stored by the header button', async () => {
  const page = await open('', { storage: { ...SEEN } });
  const st = () => page.evaluate(() => [document.documentElement.dataset.tema, localStorage.getItem('fx.theme'),
    document.querySelector('meta[name=theme-color]').content, !!document.querySelector('.js-theme .ico svg circle')]);
  assert.deepStrictEqual(await st(), ['dark', null, '#141416', true]);
  await page.click('.js-theme');
  await page.clock.runFor(10);
  assert.deepStrictEqual(await st(), ['light', '"light"', '#f4f4f1', false]);
  await page.click('.js-theme');
  await page.clock.runFor(10);
  assert.deepStrictEqual(await st(), ['dark', '"dark"', '#141416', true]);
});

test('the wheel pans (sideways with Shift); Ctrl + wheel zooms at the pointer and stops at 8 % and 200 %', async () => {
  const page = await open();
  const view = () => page.evaluate(() => {
    const m = new DOMMatrix(getComputedStyle(document.getElementById('cvW')).transform);
    return { x: m.e, y: m.f, k: m.a, z: document.getElementById('cvZ').textContent, used: document.getElementById('cv').classList.contains('used') };
  });
  const v0 = await view();
  await page.mouse.move(640, 500);
  await page.mouse.wheel(0, 100);
  let v = await view();
  assert.deepStrictEqual([v.x, Math.round(v.y - v0.y), v.k, v.used], [v0.x, -100, v0.k, true]);
  await page.keyboard.down('Shift');
  await page.mouse.wheel(0, 50);
  await page.keyboard.up('Shift');
  const v2 = await view();
  assert.deepStrictEqual([Math.round(v2.x - v.x), v2.y], [-50, v.y]);
  // Zoom at the pointer: the world point under it stays under it.
  const top = await page.evaluate(() => document.getElementById('cv').getBoundingClientRect().top);
  const under = (w) => ({ x: (640 - w.x) / w.k, y: (500 - top - w.y) / w.k });
  const before = under(v2);
  await page.keyboard.down('Control');
  await page.mouse.wheel(0, -120);
  v = await view();
  const after = under(v);
  // The drawn matrix carries six significant digits.
  assert.ok(Math.abs(v.k - v2.k * Math.exp(0.0025 * 120)) < 1e-5, `${v.k}`);
  assert.ok(Math.abs(before.x - after.x) < 0.01 && Math.abs(before.y - after.y) < 0.01);
  for (let i = 0; i < 30; i++) await page.mouse.wheel(0, 400);
  assert.strictEqual((await view()).z, '8%');
  for (let i = 0; i < 30; i++) await page.mouse.wheel(0, -400);
  await page.keyboard.up('Control');
  assert.strictEqual((await view()).z, '200%');
});

test('hover and focus light a chapter’s lines; a chapter without links lights only itself', async () => {
  const page = await open();
  const lit = () => page.evaluate(() => ({
    hl: document.getElementById('ponte').classList.contains('hl'),
    lines: document.querySelectorAll('#brSvg g.lk.lit').length,
    ap: [...document.querySelectorAll('#brAp .bc.lit')].map((b) => +b.dataset.c),
    dn: [...document.querySelectorAll('#brDn .bc.lit')].map((b) => +b.dataset.c),
  }));
  await page.click('[data-fly="ponte"]');
  await page.clock.runFor(600);
  await page.hover('.bc[data-b="dn"][data-c="2"]');
  assert.deepStrictEqual(await lit(), { hl: true, lines: 5, ap: [1, 4, 11, 17, 19], dn: [2] });
  await page.hover('.bc[data-b="ap"][data-c="7"]');
  assert.deepStrictEqual(await lit(), { hl: true, lines: 0, ap: [7], dn: [] });
  await page.mouse.move(5, 400); // off the bridge: back to the selection (none)
  assert.deepStrictEqual(await lit(), { hl: false, lines: 0, ap: [], dn: [] });
  await page.focus('.bc[data-b="dn"][data-c="12"]');
  const f = await lit();
  assert.deepStrictEqual([f.dn, f.ap], [[12], [10, 12, 15, 16, 20, 22, 11, 13].sort((a, b) => a - b)]);
});

test('the theme filter leaves only that theme clickable and dims the rest; the camera stays', async () => {
  const page = await open();
  await page.click('.cv-ui [data-z="top"]'); // the bridge beside the opening
  await page.clock.runFor(600);
  await page.evaluate(() => new Promise((r) => { const w = document.getElementById('cvW'); if (!w.getAnimations().length) r(); else w.addEventListener('transitionend', () => r(), { once: true }); }));
  const before = await page.evaluate(() => document.getElementById('cvW').style.transform);
  await page.click('#pf [data-t="tempo"]');
  const r = await page.evaluate(() => ({
    on: [...new Set([...document.querySelectorAll('#brSvg g.lk:not(.off)')].map((g) => g.dataset.l))],
    onCount: document.querySelectorAll('#brSvg g.lk:not(.off)').length,
    offEvents: getComputedStyle(document.querySelector('#brSvg g.lk.off .h')).pointerEvents,
    dimDn: [...document.querySelectorAll('#brDn .bc.dim')].map((b) => +b.dataset.c),
    dimAp: [...document.querySelectorAll('#brAp .bc:not(.dim)')].map((b) => +b.dataset.c),
    pressed: [...document.querySelectorAll('#pf [aria-pressed="true"]')].map((b) => b.dataset.t),
    pg: [...document.querySelectorAll('.pg:not(.dim)')].map((p) => p.dataset.t),
    tf: document.getElementById('cvW').style.transform,
  }));
  assert.deepStrictEqual(r.on, ['juramento', 'tempo-tempos']);
  assert.strictEqual(r.onCount, 7);
  assert.strictEqual(r.offEvents, 'none');
  assert.deepStrictEqual(r.dimDn, [1, 2, 3, 4, 5, 6, 8, 9, 10, 11]);
  assert.deepStrictEqual(r.dimAp, [10, 11, 12, 13]);
  assert.deepStrictEqual(r.pressed, ['tempo']);
  assert.deepStrictEqual(r.pg, ['tempo']);
  assert.strictEqual(r.tf, before);
  // A link of another theme still opens, but its lines stay faint and unlit.
  await page.evaluate(() => document.querySelector('.cd[data-l="fogo"]').click());
  assert.strictEqual(await panelName(page), 'O fim no fogo');
  assert.strictEqual(await page.evaluate(() => document.querySelectorAll('#brSvg g.lk.lit').length), 0);
  await page.click('#pf [data-t=""]');
  assert.deepStrictEqual(await page.evaluate(() => [
    document.querySelectorAll('#brSvg g.lk.off').length, document.querySelectorAll('#brSvg g.lk.lit').length,
    document.querySelectorAll('.bc.dim, .pg.dim').length]), [0, 2, 0]);
});

test('a link panel: boxes, reference buttons, verse texts, citations, diagram link, previous and next', async () => {
  const page = await open('#l/tempo-tempos');
  const r = await page.evaluate(() => {
    const q = (s) => document.querySelector('#pd ' + s);
    return {
      name: q('#pdName').textContent, sub: q('.pd-ti p').textContent,
      accent: document.getElementById('pd').style.getPropertyValue('--c'),
      boxes: [...document.querySelectorAll('#pd .pd-box')].map((b) => [b.querySelector('h3').textContent, b.querySelector('.pd-ref').textContent]),
      junto: q('.pd-junto h3').textContent,
      verses: [...document.querySelectorAll('#pd .vr .ref')].map((e) => e.textContent),
      text725: q('.vr .vr-t').textContent.includes(VERS['Dn 7:25'].v[0][1].slice(0, 40)),
      cit: [...document.querySelectorAll('#pd .pd-cit li')].map((e) => e.textContent),
      go: q('.pd-go').getAttribute('href'),
      prev: q('[data-pnav="prev"]').dataset.l, next: q('[data-pnav="next"]').dataset.l,
      est: !!q('.pd-est'), fav: !!q('.fx-bar .es-bar'), zoomed: !!q('.pd-b.fx-z'),
      body: document.body.classList.contains('pd-on'),
    };
  });
  assert.deepStrictEqual(r, {
    name: 'Tempo, tempos e metade de um tempo', sub: 'Os tempos proféticos', accent: 'var(--k-profecia)',
    boxes: [['Em Daniel', 'Dn 7:25; 12:7'], ['No Apocalipse', 'Ap 11:2-3; 12:6, 14; 13:5']],
    junto: 'Como se completam',
    verses: ['Dn 7:25', 'Dn 12:7', 'Ap 11:2-3', 'Ap 12:6, 14', 'Ap 13:5'], text725: true,
    cit: ['O Grande Conflito, cap. 15'], go: 'diagrama.html#/1260/p-1260',
    prev: 'juramento', next: 'trono', est: false, fav: true, zoomed: true, body: true,
  });
  // The address of the load is kept; the reference button opens Revelation 11 (ap[0]).
  assert.strictEqual(await hash(page), '#l/tempo-tempos');
  await page.click('#pd .pd-box:nth-child(2) .pd-ref');
  assert.strictEqual(await panelName(page), 'Apocalipse 11');
  assert.strictEqual(await hash(page), '#ap/11');
  // "No Apocalipse" of decreto opens 13 though its list is 13, 14, 12.
  await page.evaluate(() => { location.hash = '#l/decreto'; });
  await page.waitForFunction(() => document.getElementById('pdName').textContent.startsWith('O decreto'));
  await page.click('#pd .pd-box:nth-child(2) .pd-ref');
  assert.strictEqual(await panelName(page), 'Apocalipse 13');
});

test('first and last of the order, "em estudo", links without citations', async () => {
  const page = await open();
  const look = (id) => page.evaluate(async (i) => {
    location.hash = '#l/' + i;
    await new Promise((r) => setTimeout(r, 0));
    const q = (s) => document.querySelector('#pd ' + s);
    return { prev: q('[data-pnav="prev"]') && q('[data-pnav="prev"]').dataset.l,
      next: q('[data-pnav="next"]') && q('[data-pnav="next"]').dataset.l,
      empty: document.querySelectorAll('#pd .pd-nv-e').length,
      est: q('.pd-est') && q('.pd-est').textContent, cit: !!q('.pd-cit') };
  }, id);
  const p1 = look('livro-selado');
  await page.clock.runFor(10);
  assert.deepStrictEqual(await p1, { prev: null, next: 'revela', empty: 1, est: null, cit: true });
  const p2 = look('ressurreicao');
  await page.clock.runFor(10);
  assert.deepStrictEqual(await p2, { prev: 'santos', next: null, empty: 1, est: null, cit: true });
  const p3 = look('revela');
  await page.clock.runFor(10);
  assert.deepStrictEqual(await p3, { prev: 'livro-selado', next: 'animais', empty: 0, est: null, cit: false });
  const p4 = look('cabecas');
  await page.clock.runFor(10);
  assert.strictEqual((await p4).est, 'Ponto em estudo: a ligação é aceita, mas os detalhes ainda são discutidos entre os intérpretes.');
  const cards = await page.evaluate(() => [...document.querySelectorAll('.cd-est')].map((c) => c.closest('.cd').dataset.l));
  assert.deepStrictEqual(cards, ['cabecas', 'armagedom']);
  // The header presses "Próxima" on the right arrow: after the last link of one theme, the next theme's first.
  await page.keyboard.press('ArrowRight');
  assert.strictEqual(await panelName(page), 'A boca que fala contra o Altíssimo');
});

test('a chapter panel: links of the chapter or the note for none, and the online reader', async () => {
  const page = await open('#dn/2');
  let r = await page.evaluate(() => ({
    name: document.getElementById('pdName').textContent, sub: document.querySelector('#pd .pd-ti p').textContent,
    av: document.querySelector('#pd .pd-av').textContent,
    h: [...document.querySelectorAll('#pd .pd-hh')].map((e) => e.textContent),
    links: [...document.querySelectorAll('#pd .pd-l')].map((b) => [b.dataset.l, b.querySelector('small').textContent]),
    out: [document.querySelector('#pd .pd-out').getAttribute('href'), document.querySelector('#pd .pd-out').target, document.querySelector('#pd .pd-out').textContent],
    accent: document.getElementById('pd').style.getPropertyValue('--c'),
    sel: document.querySelectorAll('.cd.sel').length,
  }));
  assert.deepStrictEqual(r, {
    name: 'Daniel 2', sub: 'A estátua dos metais', av: '2', h: ['Ligações com o Apocalipse (3)'],
    links: [['revela', 'Dn 2:28-29, 45 ⇄ Ap 1:1, 19; 4:1 · O livro selado e aberto'],
      ['cabecas', 'Dn 2:37-40; 7:17 ⇄ Ap 17:9-11 · Os reinos do mundo'],
      ['pedra', 'Dn 2:34-35, 44 ⇄ Ap 11:15; 19:11-16 · Cristo e o Reino eterno']],
    out: ['https://www.bible.com/pt/bible/1608/DAN.2.ARA', '_blank', 'Ler Daniel 2 na Almeida Revista e Atualizada ↗'],
    accent: 'var(--acc)', sel: 0,
  });
  await page.evaluate(() => document.querySelector('.bc[data-b="ap"][data-c="7"]').click());
  r = await page.evaluate(() => ({
    h: document.querySelector('#pd .pd-hh').textContent, none: document.querySelector('#pd .pd-none').textContent,
    lit: [...document.querySelectorAll('.bc.lit')].map((b) => b.dataset.b + b.dataset.c),
  }));
  assert.deepStrictEqual(r, { h: 'Ligações', none: 'Este capítulo não tem ligação direta com Daniel nesta lista.', lit: ['ap7'] });
  assert.strictEqual(await hash(page), '#ap/7');
  // From a chapter to one of its links.
  await page.evaluate(() => document.querySelector('.bc[data-b="dn"][data-c="9"]').click());
  await page.click('#pd .pd-l[data-l="cordeiro"]');
  assert.strictEqual(await panelName(page), 'O Messias tirado e o Cordeiro morto');
  assert.deepStrictEqual(await page.evaluate(() => [...document.querySelectorAll('.cd.sel')].map((c) => c.dataset.l)), ['cordeiro']);
});

test('addresses: each form at load, unknown ones ignored, clicks replace, close clears, hashchange follows', async () => {
  for (const [h, want] of [
    ['#l/fogo', 'O fim no fogo'], ['#dn/12', 'Daniel 12'], ['#ap/22', 'Apocalipse 22'], ['#l/tempo%2Dtempos', 'Tempo, tempos e metade de um tempo'],
    ['#dn/13', null], ['#ap/0', null], ['#ap/x', null], ['#l/nada', null], ['#l/', null],
  ]) {
    const page = await open(h);
    assert.strictEqual(await panelName(page), want, h);
    assert.strictEqual(await hash(page), h, `${h}: the address is not rewritten at load`);
    await page.context().close();
  }
  const page = await open();
  const len = await page.evaluate(() => history.length);
  await page.click('[data-fly="t-reinos"]');
  await page.clock.runFor(600);
  await page.click('.cd[data-l="animais"]');
  assert.strictEqual(await hash(page), '#l/animais');
  await page.click('#pd [data-l="chifres"]');
  assert.strictEqual(await hash(page), '#l/chifres');
  assert.strictEqual(await page.evaluate(() => history.length), len, 'no new history entries');
  // Close: the fragment goes, the focus returns to the card that opened the first panel.
  await page.keyboard.press('Escape');
  assert.strictEqual(await panelName(page), null);
  assert.deepStrictEqual(await page.evaluate(() => [location.href.includes('#'), document.activeElement.dataset.l,
    document.body.classList.contains('pd-on'), document.querySelectorAll('.cd.sel, .bc.lit, g.lk.lit').length]), [false, 'animais', false, 0]);
  await page.evaluate(() => { location.hash = '#ap/13'; });
  await page.waitForFunction(() => !document.getElementById('pd').hidden);
  assert.strictEqual(await panelName(page), 'Apocalipse 13');
  assert.strictEqual(await hash(page), '#ap/13');
  await page.click('#pd [data-close]');
  assert.strictEqual(await hash(page), '');
});

test('favourites and notes: the panel’s item keys; Escape in the note dialog leaves the panel open', async () => {
  const page = await open('#dn/7');
  const meta = (s) => page.evaluate((q) => JSON.parse(document.querySelector(q).dataset.es), s);
  assert.deepStrictEqual(await meta('#pd .es-bar'), { k: 'profecias:dn/7', g: 'Daniel e Apocalipse', t: 'Daniel 7',
    s: 'Quatro animais e o juízo', href: 'profecias.html#dn/7' });
  await page.evaluate(() => document.querySelector('#pd .pd-l[data-l="boca"]').click());
  assert.deepStrictEqual(await meta('#pd .es-bar'), { k: 'profecias:l/boca', g: 'Daniel e Apocalipse',
    t: 'A boca que fala contra o Altíssimo', s: 'Dn 7:8, 20, 25 ⇄ Ap 13:5-6', href: 'profecias.html#l/boca' });
  await page.click('#pd .es-fav');
  assert.deepStrictEqual(await page.evaluate(() => Estudos.all().map((i) => i.k)), ['profecias:l/boca']);
  await page.click('#pd .es-nota');
  await page.waitForSelector('dialog[open]');
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.querySelector('dialog[open]'));
  assert.strictEqual(await panelName(page), 'A boca que fala contra o Altíssimo');
});

test('without the guide, the verse texts, the illustrations and the view, the page loses only those', async () => {
  const page = await site.page();
  for (const f of ['guia', 'textos', 'imagens', 'imagens-pro', 'vista']) await page.route(site.url + 'js/' + f + '.js', (r) => r.abort());
  await page.goto(site.url + 'profecias.html#l/fogo');
  const r = await page.evaluate(() => ({
    name: document.getElementById('pdName').textContent, verses: document.querySelectorAll('#pd .vrs').length,
    heading: [...document.querySelectorAll('#pd .pd-hh')].map((h) => h.textContent),
    guia: [...document.querySelectorAll('[data-guia]')].every((b) => b.hidden), overlay: !!document.getElementById('guia'),
    cards: document.querySelectorAll('.cd').length, lines: document.querySelectorAll('#brSvg g.lk').length,
  }));
  assert.deepStrictEqual(r, { name: 'O fim no fogo', verses: 0, heading: ['Outras ligações'], guia: true,
    overlay: false, cards: 29, lines: 59 });
  await page.evaluate(() => document.querySelector('.bc[data-b="dn"][data-c="1"]').click());
  assert.strictEqual(await panelName(page), 'Daniel 1');
  assert.deepStrictEqual(page.errors, []);
});

test('illustrations: cards load the thumbnail lazily, the panel shows the whole picture with its credit', async () => {
  const page = await open('', {
    init: () => {
      // The test's own table, frozen so the site's tables add nothing to it.
      window.IMAGES = Object.freeze({ 'pro-animais': { src: 'img/pro/animais.jpg', th: 'img/pro/mini/animais.jpg', t: 'Os quatro animais sobem do mar',
        by: 'Ilustração do Alvorim', lic: 'Ilustração', pos: '50% 40%' } });
    },
  });
  const r = await page.evaluate(() => {
    const c = document.querySelector('.cd[data-l="animais"]');
    const img = c.querySelector('img');
    return { im: c.classList.contains('im'), src: img.getAttribute('src'), lazy: img.loading, pos: img.style.objectPosition,
      others: document.querySelectorAll('.cd.im').length };
  });
  assert.deepStrictEqual(r, { im: true, src: 'img/pro/mini/animais.jpg', lazy: 'lazy', pos: '50% 40%', others: 1 });
  await page.evaluate(() => { location.hash = '#l/animais'; });
  await page.waitForFunction(() => !document.getElementById('pd').hidden);
  const f = await page.evaluate(() => ({
    src: document.querySelector('#pd .pd-fig img').getAttribute('src'), alt: document.querySelector('#pd .pd-fig img').alt,
    cap: document.querySelector('#pd figcaption').textContent,
  }));
  assert.deepStrictEqual(f, { src: 'img/pro/animais.jpg', alt: 'Os quatro animais sobem do mar',
    cap: 'Os quatro animais sobem do mar Ilustração do Alvorim' });
  // A link without a record has no picture.
  await page.evaluate(() => { location.hash = '#l/boca'; });
  await page.waitForFunction(() => document.getElementById('pdName').textContent.startsWith('A boca'));
  assert.strictEqual(await page.evaluate(() => document.querySelectorAll('#pd .pd-fig').length), 0);
});

test('the guide: first visit only, #como-usar always, the mark on every close, the example runs once', async () => {
  const page = await open('', { storage: {} });
  const state = () => page.evaluate(() => ({ shown: !document.getElementById('guia').hidden, hash: location.hash,
    mark: localStorage.getItem('fx.guia.profecias'), on: document.body.classList.contains('guia-on'),
    focus: document.activeElement && (document.activeElement.id || document.activeElement.textContent) }));
  assert.deepStrictEqual(await state(), { shown: true, hash: '#como-usar', mark: null, on: true, focus: 'Tour guiado' });
  const g = await page.evaluate(() => {
    const q = (s) => [...document.querySelectorAll('#guia ' + s)];
    return { legend: q('.legend b').map((e) => e.textContent), cmds: q('.cmds tbody tr').length,
      cards: q('.fcards .fc').map((b) => b.dataset.go), first: q('.hero-b .run')[0].dataset.go,
      h1: q('.hero h1')[0].textContent, guideBtn: getComputedStyle(document.querySelector('#site .s-guia')).display };
  });
  assert.deepStrictEqual(g.legend, ['O livro selado e aberto', 'Os reinos do mundo', 'O poder que persegue', 'Os tempos proféticos',
    'O santuário e o juízo', 'Adoração e fidelidade', 'Cristo e o Reino eterno', 'Em estudo']);
  assert.strictEqual(g.cmds, 11);
  assert.deepStrictEqual(g.cards, ['t-livro', 't-reinos', 't-chifre', 't-tempo', 't-juizo', 't-adoracao', 't-reino']);
  assert.deepStrictEqual([g.first, g.h1, g.guideBtn], ['ponte', 'Dois livros, uma só profecia', 'none']);
  // The example: two quick clicks run it once; every part lights, then the check shows.
  await page.click('#guia .demo-run');
  await page.click('#guia .demo-run', { force: true });
  await page.clock.runFor(380 * 2 + 10);
  assert.strictEqual(await page.evaluate(() => document.querySelector('#guia .demo').className), 'demo gd busy');
  await page.clock.runFor(380 * 4);
  assert.deepStrictEqual(await page.evaluate(() => [document.querySelector('#guia .demo').className,
    document.querySelectorAll('#guia .demo-row > .on').length]), ['demo gd done', 5]);
  // A card closes the guide and flies to its theme.
  await page.click('#guia .fc[data-go="t-juizo"]');
  await page.clock.runFor(600);
  assert.deepStrictEqual(await state(), { shown: false, hash: '', mark: '1', on: false, focus: 'cv' });
  assert.strictEqual(await page.evaluate(() => document.querySelector('#cvNav .cur').dataset.fly), 't-juizo');
  await page.reload();
  await page.clock.runFor(100);
  assert.strictEqual((await state()).shown, false);
  // The header button opens it and writes the address; Escape closes it before any other handler.
  await page.click('#site .s-guia');
  assert.deepStrictEqual((await state()).hash, '#como-usar');
  await page.keyboard.press('Escape');
  assert.deepStrictEqual((await state()).shown, false);
  await page.goto(site.url + 'profecias.html#como-usar');
  await page.clock.runFor(100);
  assert.strictEqual((await state()).shown, true);
  // Storage that throws counts as not seen.
  const p2 = await site.page();
  await p2.addInitScript(() => { Object.defineProperty(window, 'localStorage', { get() { throw new Error('negado'); } }); });
  await p2.goto(site.url + 'profecias.html');
  assert.strictEqual(await p2.evaluate(() => !document.getElementById('guia').hidden), true);
  assert.deepStrictEqual(p2.errors, []);
});

// The tour's bubble and spotlight after the step's preparation and placements.
async function settle(page) {
  await page.clock.runFor(2000);
  return page.evaluate(() => {
    const pop = document.querySelector('.tour-pop');
    // Read from the style: the spotlight glides there under a transition that runs on real time.
    const st = document.querySelector('.tour-spot').style;
    const spot = { left: parseFloat(st.left), top: parseFloat(st.top), width: parseFloat(st.width), height: parseFloat(st.height) };
    return { head: pop.querySelector('.tp-h span').textContent, title: pop.querySelector('h3').textContent,
      main: pop.querySelector('.tp-f .run').textContent, first: pop.querySelector('.tp-f button').textContent,
      spot: [spot.left, spot.top, spot.width, spot.height].map(Math.round), focus: document.activeElement.dataset.t,
      wait: pop.classList.contains('wait'), pd: !document.getElementById('pd').hidden };
  });
}
const rectOf = (page, css, pad) => page.evaluate(([s, p]) => {
  const r = document.querySelector(s).getBoundingClientRect();
  const x0 = Math.max(4, r.left - p), y0 = Math.max(4, r.top - p);
  return [x0, y0, Math.min(innerWidth - 4, r.right + p) - x0, Math.min(innerHeight - 4, r.bottom + p) - y0].map(Math.round);
}, [css, pad]);

test('the tour of the page, end to end, from the guide', async () => {
  // Reduced motion: the camera jumps, so the spotlight can be compared with its target at once.
  const page = await open('', { storage: {}, viewport: { width: 1400, height: 900 }, reduced: true });
  await page.click('#guia .h-top [data-go="tour"]');
  const titles = ['Bem-vindo ao tour', 'A abertura', 'A ponte', 'Um capítulo', 'Filtrar por tema', 'O painel da ligação',
    'Tema por tema', 'Ir para', 'Controles', 'Busca', 'Pronto!'];
  const targets = [null, ['.pn[data-pn="intro"]', 8], ['#ponte', 8], ['.bc[data-b="dn"][data-c="2"]', 8], ['#pf', 8],
    ['#pdIn', 0], ['.pn[data-pn="t-tempo"]', 8], ['#cvNav', 8], ['.cv-ui', 8], ['#q', 8], ['#site .s-guia', 8]];
  assert.strictEqual(await page.evaluate(() => localStorage.getItem('fx.guia.profecias')), '1');
  for (let i = 0; i < 11; i++) {
    const s = await settle(page);
    assert.strictEqual(s.head, `${i + 1} de 11`);
    assert.strictEqual(s.title, titles[i]);
    assert.strictEqual(s.first, i === 0 ? 'Pular' : 'Voltar');
    assert.strictEqual(s.main, i === 10 ? 'Concluir' : 'Próximo ›');
    assert.deepStrictEqual([s.focus, s.wait], ['next', false]);
    if (targets[i]) {
      const want = await rectOf(page, ...targets[i]);
      for (let j = 0; j < 4; j++) assert.ok(Math.abs(s.spot[j] - want[j]) <= 1, `${titles[i]}: spotlight ${s.spot} vs ${want}`);
    } else {
      assert.deepStrictEqual(s.spot.slice(2), [0, 0]);
    }
    if (i === 3) {
      assert.deepStrictEqual(await page.evaluate(() => [...document.querySelectorAll('#brAp .bc.lit')].map((b) => +b.dataset.c)), [1, 4, 11, 17, 19]);
      // The bubble covers neither the lines nor the chapters it lights.
      const over = await page.evaluate(() => {
        const pop = document.querySelector('.tour-pop').getBoundingClientRect();
        const meets = (r) => r.left < pop.right && pop.left < r.right && r.top < pop.bottom && pop.top < r.bottom;
        return [...document.querySelectorAll('#brAp .bc.lit, .br-mid')].filter((e) => meets(e.getBoundingClientRect()))
          .map((e) => e.dataset.c || e.className);
      });
      assert.deepStrictEqual(over, []);
    }
    if (i === 5) {
      assert.deepStrictEqual([s.pd, await panelName(page), await hash(page)], [true, 'Tempo, tempos e metade de um tempo', '']);
      // While the tour runs the arrow goes to the next step, not to the panel's next link.
      await page.keyboard.press('ArrowRight');
      continue;
    }
    if (i === 6) assert.strictEqual(s.pd, false);
    await page.click('.tour-pop .tp-f .run');
  }
  assert.deepStrictEqual(await page.evaluate(() => [!!document.querySelector('.tour'), document.body.classList.contains('touring')]), [false, false]);
  assert.deepStrictEqual(page.errors, []);
});

test('tour keys: Escape ends it and runs the step’s clean-up, Left goes back, the backdrop goes on', async () => {
  const page = await open();
  await page.evaluate(() => document.querySelector('#cvNav [data-guia]').click());
  await page.click('#guia .hero-b [data-go="tour"]');
  await settle(page);
  await page.mouse.click(5, 5); // the dark backdrop
  assert.strictEqual((await settle(page)).title, 'A abertura');
  await page.keyboard.press('ArrowLeft');
  assert.strictEqual((await settle(page)).title, 'Bem-vindo ao tour');
  for (let i = 0; i < 5; i++) { await page.keyboard.press('Enter'); await settle(page); }
  const s = await settle(page);
  assert.deepStrictEqual([s.title, s.pd], ['O painel da ligação', true]);
  const view = await page.evaluate(() => document.getElementById('cvW').style.transform);
  await page.keyboard.press('ArrowUp');
  assert.strictEqual(await page.evaluate(() => document.getElementById('cvW').style.transform), view, 'arrows do not pan');
  await page.keyboard.press('Escape');
  assert.deepStrictEqual(await page.evaluate(() => [!!document.querySelector('.tour'), document.getElementById('pd').hidden]), [false, true]);
  // A second start while one runs is ignored.
  await page.evaluate(() => { Guia.tour([{ title: 'a' }, { title: 'b' }]); Guia.tour([{ title: 'c' }]); });
  await page.clock.runFor(100);
  assert.deepStrictEqual(await page.evaluate(() => [document.querySelectorAll('.tour').length, document.querySelector('.tour-pop h3').textContent]), [1, 'a']);
  await page.click('.tour-pop .tp-x');
  assert.strictEqual(await page.evaluate(() => document.querySelectorAll('.tour').length), 0);
});

test('narrow windows: one column at 380 px with the bar at the bottom; 720 px keeps two columns', async () => {
  const page = await open('', { viewport: { width: 380, height: 700 }, reduced: true });
  const look = () => page.evaluate(() => {
    const pn = [...document.querySelectorAll('#cvW .pn')].map((p) => [p.dataset.pn, p.offsetWidth, p.offsetLeft, p.offsetTop]);
    const nav = document.getElementById('cvNav').getBoundingClientRect();
    return { sm: document.getElementById('cv').classList.contains('sm'), pn,
      navBottom: Math.round(innerHeight - nav.bottom), navScroll: getComputedStyle(document.getElementById('cvNav')).overflowX,
      zoom: getComputedStyle(document.getElementById('cvZ')).display, hint: getComputedStyle(document.querySelector('.cv-hint')).display,
      wide: document.querySelectorAll('.pg.wide').length,
      cols: getComputedStyle(document.querySelector('.br')).gridTemplateColumns };
  });
  let r = await look();
  assert.strictEqual(r.sm, true);
  assert.ok(r.pn.every(([, w, x]) => w === 350 && x === 0), JSON.stringify(r.pn));
  assert.deepStrictEqual(r.pn.map((p) => p[0]), ['intro', 'ponte', 't-livro', 't-reinos', 't-chifre', 't-tempo', 't-juizo', 't-adoracao', 't-reino', 'foot']);
  for (let i = 1; i < r.pn.length; i++) assert.ok(r.pn[i][3] > r.pn[i - 1][3], 'stacked downwards');
  assert.deepStrictEqual([r.navBottom, r.navScroll, r.zoom, r.hint, r.wide], [8, 'auto', 'none', 'none', 0]);
  assert.match(r.cols, /^\S+ 40px \S+$/);
  // The side panel is a sheet from the bottom; the canvas keeps its width.
  await page.evaluate(() => document.querySelector('.bc[data-b="dn"][data-c="7"]').click());
  const sheet = await page.evaluate(() => {
    const b = document.getElementById('pd').getBoundingClientRect();
    return [Math.round(b.left), Math.round(b.right), Math.round(innerHeight - b.bottom), document.getElementById('cv').clientWidth];
  });
  assert.deepStrictEqual(sheet, [0, 380, 0, 380]);
  await page.keyboard.press('Escape');
  // The tour's bubble spans the width less 24 px.
  await page.evaluate(() => document.querySelector('#cvNav [data-guia]').click());
  await page.click('#guia .h-top [data-go="tour"]');
  await settle(page);
  assert.strictEqual(await page.evaluate(() => document.querySelector('.tour-pop').offsetWidth), 340);
  // On a narrower phone it is the width less 24 px, placed again on the resize.
  await page.setViewportSize({ width: 330, height: 700 });
  await until(page, () => document.querySelector('.tour-pop').offsetWidth === 306);
  await page.keyboard.press('Escape');
  await page.setViewportSize({ width: 380, height: 700 });
  // Across 720 px: laid out again in two columns and back to the home view.
  await page.setViewportSize({ width: 720, height: 700 });
  await until(page, () => !document.getElementById('cv').classList.contains('sm'));
  r = await look();
  assert.strictEqual(r.sm, false);
  const byKey = Object.fromEntries(r.pn.map((p) => [p[0], p]));
  assert.deepStrictEqual([byKey.intro.slice(1), byKey.ponte.slice(1)], [[350, 0, 0], [350, 420, 0]]);
  assert.strictEqual(await page.evaluate(() => document.querySelector('#cvNav .cur').dataset.fly), 'intro');
  // Within the same side a resize keeps the camera.
  await page.click('[data-fly="t-reino"]');
  await page.clock.runFor(600);
  const cam = await page.evaluate(() => document.getElementById('cvW').style.transform);
  await page.setViewportSize({ width: 800, height: 700 });
  await until(page, () => document.getElementById('cv').clientWidth === 800);
  for (let i = 0; i < 5; i++) { await page.clock.runFor(40); await new Promise((d) => setTimeout(d, 30)); }
  assert.strictEqual(await page.evaluate(() => document.getElementById('cvW').style.transform), cam);
});

// Chapters and theme panels faded on purpose (by the highlight of another item or by the filter)
// are left out of the contrast audit; everything else is audited as it stands.
async function audit(page) {
  const src = require('fs').readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
  if (!(await page.evaluate(() => !!window.axe))) await page.addScriptTag({ content: src });
  const res = await page.evaluate(() => window.axe.run({ exclude: [['#ponte.hl .bc:not(.lit)'], ['.bc.dim'], ['.pg.dim']] },
    { resultTypes: ['violations'] }));
  return res.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
}
const report = (v) => v.map((x) => `${x.id}: ${x.nodes.slice(0, 3).map((n) => n.target).join(' | ')}`).join('\n');

for (const theme of ['dark', 'light']) {
  test(`axe-core finds nothing serious, ${theme} theme: canvas, a link panel, a chapter panel, the guide`, async () => {
    // Reduced motion: the fades are measured at their end, not half way.
    const page = await open('', { storage: { ...SEEN, 'fx.theme': JSON.stringify(theme) }, reduced: true });
    let v = await site.axe(page);
    assert.deepStrictEqual(v, [], 'the canvas:\n' + report(v));
    await page.evaluate(() => { location.hash = '#l/cabecas'; });
    await page.waitForFunction(() => !document.getElementById('pd').hidden);
    v = await audit(page);
    assert.deepStrictEqual(v, [], 'a link panel:\n' + report(v));
    await page.evaluate(() => { location.hash = '#dn/3'; });
    await page.waitForFunction(() => document.getElementById('pdName').textContent === 'Daniel 3');
    // The filter's chip lies in the canvas, partly under the open panel: it is pressed by keys.
    await page.focus('#pf [data-t="chifre"]');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelector('#pf [data-t="chifre"]').getAttribute('aria-pressed') === 'true');
    v = await audit(page);
    assert.deepStrictEqual(v, [], 'a chapter panel under a filter:\n' + report(v));
    await page.click('#site .s-guia');
    v = await audit(page);
    assert.deepStrictEqual(v, [], 'the guide:\n' + report(v));
  });
}

test('the opening: "Dois livros, uma só profecia", four numbers from the data, the three keys, the links; the bridge’s heading', async () => {
  const page = await open();
  const r = await page.evaluate(() => {
    const intro = document.querySelector('.pn[data-pn="intro"]');
    return {
      kick: intro.querySelector('.pill').textContent, h1: intro.querySelector('h1').textContent,
      accent: [intro.querySelector('h1 .acc').textContent, getComputedStyle(intro.querySelector('h1 .acc')).color !== getComputedStyle(intro.querySelector('h1')).color],
      stats: [...document.querySelectorAll('#pStats .tile')].map((t) => [t.querySelector('b').textContent, t.querySelector('span').textContent]),
      data: [DANAP.DN.length, DANAP.AP.length, DANAP.LIG.length, DANAP.TEMAS.length].map(String),
      keys: [...intro.querySelectorAll('.key h2')].map((h) => h.textContent),
      tip: [...intro.querySelectorAll('.tip button')].map((b) => [b.textContent, b.dataset.fly || (b.hasAttribute('data-guia') ? 'guia' : '')]),
      bridge: document.getElementById('brTi').textContent,
    };
  });
  assert.deepStrictEqual([r.kick, r.h1, r.accent], ['Daniel e Apocalipse', 'Dois livros, uma só profecia', ['uma só profecia', true]]);
  assert.deepStrictEqual(r.stats.map((s) => s[0]), r.data);
  assert.deepStrictEqual(r.stats.map((s) => s[1]), ['capítulos de Daniel', 'capítulos do Apocalipse', 'ligações explicadas', 'temas que atravessam os dois livros']);
  assert.deepStrictEqual(r.keys, ['Daniel', 'Apocalipse', 'Juntos']);
  assert.deepStrictEqual(r.tip, [['ponte entre os capítulos', 'ponte'], ['tema por tema', 't-livro'], ['como usar esta página', 'guia']]);
  assert.strictEqual(r.bridge, 'Capítulo com capítulo');
});

test('forced colours: the pressed filter stands out and the focused canvas keeps its ring; 200 % zoom: the panel starts below the header', async () => {
  const page = await open();
  await page.emulateMedia({ forcedColors: 'active' });
  await page.evaluate(() => document.querySelector('#pf [data-t="tempo"]').click());
  const f = await page.evaluate(() => {
    const on = getComputedStyle(document.querySelector('#pf [aria-pressed="true"]')), off = getComputedStyle(document.querySelector('#pf [aria-pressed="false"]'));
    document.getElementById('cv').focus();
    const cv = getComputedStyle(document.getElementById('cv'));
    return [on.backgroundColor !== off.backgroundColor, cv.outlineStyle];
  });
  assert.deepStrictEqual(f, [true, 'solid']);
  const small = await open('#l/fogo', { viewport: { width: 640, height: 410 } });
  await until(small, () => !document.getElementById('pd').hidden);
  const r = await small.evaluate(() => [document.getElementById('pd').getBoundingClientRect().top, document.getElementById('site').getBoundingClientRect().bottom]);
  assert.ok(r[0] >= r[1], `panel top ${r[0]} under the header's bottom ${r[1]}`);
});

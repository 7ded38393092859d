'use strict';
// The Daniel-and-Revelation canvas where the engine matters, in Chromium and in the host's
// WebKitGTK: the bridge lines end on their chapter buttons at two window sizes and after a zoom
// (which never redraws them), a press is a click until it travels more than 5 px, the scale
// stops at 8 % and 200 %, the tour's spotlight lands on its targets, the side panel's scroll
// hints, drags that select no text, keyboard focus brought into view and the built-in reader.
const assert = require('node:assert');
const { useEngines } = require('../lib/engines');

const E = useEngines();
const SEEN = { 'fx.guia.profecias': '1' };

async function open(p, hash = '') {
  await p.setStorage(SEEN);
  await p.goto('profecias.html' + hash);
  await p.waitFor(() => document.querySelectorAll('#brSvg g.lk').length === 59);
}
// Until the world has no animation class, then two more frames.
async function settled(p) {
  await p.waitFor(() => !document.getElementById('cvW').classList.contains('anim'), null, 5000);
  await p.eval(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true)))));
}

// For every line: how far its two ends (in screen pixels) are from the inner edge and the
// vertical centre of the chapter buttons it joins; and how many times the lines were drawn.
function lineEnds() {
  const svg = document.getElementById('brSvg');
  const box = svg.getBoundingClientRect();
  const vb = svg.viewBox.baseVal;
  const s = box.width / vb.width;
  let worst = 0;
  const groups = [...svg.querySelectorAll('g.lk')];
  for (const g of groups) {
    const n = g.querySelector('.v').getAttribute('d').match(/-?\d+(\.\d+)?/g).map(Number);
    const [, y1] = n, x2 = n[6], y2 = n[7];
    const a = document.querySelector(`.bc[data-b="dn"][data-c="${g.dataset.dn}"]`).getBoundingClientRect();
    const b = document.querySelector(`.bc[data-b="ap"][data-c="${g.dataset.ap}"]`).getBoundingClientRect();
    const d = [box.left - a.right, box.top + y1 * s - (a.top + a.bottom) / 2,
      box.left + x2 * s - b.left, box.top + y2 * s - (b.top + b.bottom) / 2];
    worst = Math.max(worst, ...d.map(Math.abs));
  }
  return { worst, lines: groups.length, drawn: svg.getAttribute('data-drawn'), scale: s,
    k: new DOMMatrix(getComputedStyle(document.getElementById('cvW')).transform).a };
}

E.test('bridge lines end on their chapter buttons at two window sizes and after a zoom, without redrawing', async (p) => {
  await p.setViewport(1280, 820);
  await open(p);
  await p.click('[data-fly="ponte"]');
  await settled(p);
  let r = await p.eval(lineEnds);
  assert.strictEqual(r.lines, 59);
  assert.ok(r.worst <= 1.5, `wide: ends ${r.worst} px away`);
  const drawn = r.drawn;
  // Zoom in with the keys and the buttons, then drag: the lines follow, nothing is redrawn.
  await p.focus('#cv');
  await p.press('+');
  await settled(p);
  await p.click('.cv-ui [data-z="in"]');
  await settled(p);
  const z = await p.eval(lineEnds);
  assert.ok(z.k > r.k * 1.5, `zoomed in: ${r.k} → ${z.k}`);
  assert.ok(Math.abs(z.scale - z.k) < 1e-3, 'the line layer scales with the world');
  assert.ok(z.worst <= 1.5 * z.k, `zoomed: ends ${z.worst} px away`);
  assert.strictEqual(z.drawn, drawn, 'zooming does not redraw the lines');
  await p.mouse.move(600, 500);
  await p.mouse.down();
  await p.mouse.move(560, 470);
  await p.mouse.move(520, 430);
  await p.mouse.up();
  assert.strictEqual((await p.eval(lineEnds)).drawn, drawn, 'dragging does not redraw the lines');
  // A narrow window: one column, a 40 px line layer; the lines are drawn again for it.
  await p.setViewport(700, 820);
  await p.waitFor(() => document.getElementById('cv').classList.contains('sm'));
  await p.click('[data-fly="ponte"]');
  await settled(p);
  r = await p.eval(lineEnds);
  assert.notStrictEqual(r.drawn, drawn);
  assert.ok(r.worst <= 1.5, `narrow: ends ${r.worst} px away`);
  assert.strictEqual(await p.eval(() => document.getElementById('brSvg').viewBox.baseVal.width), 40);
  assert.deepStrictEqual(await p.errors(), []);
});

E.test('a line takes the pointer along its stroke: hovering lights it, a click opens its link', async (p) => {
  await p.setViewport(1280, 820);
  await open(p);
  await p.click('[data-fly="ponte"]');
  await settled(p);
  // The middle of the line from Daniel 3 to Revelation 13 (imagem), where it crosses no other.
  const at = await p.eval(() => {
    const path = document.querySelector('g.lk[data-l="imagem"] .h');
    const m = path.getPointAtLength(path.getTotalLength() * 0.15);
    const ctm = path.getScreenCTM();
    const pt = new DOMPoint(m.x, m.y).matrixTransform(ctm);
    const hit = document.elementFromPoint(pt.x, pt.y);
    return { x: Math.round(pt.x), y: Math.round(pt.y), hit: hit && hit.closest('g.lk') && hit.closest('g.lk').dataset.l };
  });
  assert.strictEqual(at.hit, 'imagem');
  await p.mouse.move(at.x, at.y);
  await p.waitFor(() => document.querySelector('g.lk[data-l="imagem"]').classList.contains('lit'));
  assert.deepStrictEqual(await p.eval(() => [...document.querySelectorAll('.bc.lit')].map((b) => b.dataset.b + b.dataset.c)), ['dn3', 'ap13']);
  await p.mouse.click(at.x, at.y);
  await p.waitFor(() => !document.getElementById('pd').hidden);
  assert.strictEqual(await p.text('#pdName'), 'A imagem que manda adorar');
});

E.test('a press that travels 4 px still clicks the card under it; one of 6 px is a drag', async (p) => {
  await p.setViewport(1280, 820);
  await open(p);
  await p.click('[data-fly="t-livro"]');
  await settled(p);
  const at = await p.eval(() => {
    const r = document.querySelector('.cd[data-l="revela"] .cd-t').getBoundingClientRect();
    return { x: Math.round(r.left + 20), y: Math.round(r.top + r.height / 2) };
  });
  const press = async (dx) => {
    await p.mouse.move(at.x, at.y);
    await p.mouse.down();
    await p.mouse.move(at.x + dx, at.y);
    await p.mouse.up();
  };
  await press(4);
  await p.waitFor(() => !document.getElementById('pd').hidden);
  assert.strictEqual(await p.text('#pdName'), 'Deus revela o que há de acontecer');
  await p.press('Escape');
  await p.waitFor(() => document.getElementById('pd').hidden);
  await settled(p);
  const before = await p.eval(() => document.getElementById('cvW').style.transform);
  await press(6);
  await p.eval(() => new Promise((r) => setTimeout(r, 100)));
  const after = await p.eval(() => [document.getElementById('pd').hidden, document.getElementById('cvW').style.transform,
    document.getElementById('cv').classList.contains('used')]);
  assert.strictEqual(after[0], true, 'the drag opened nothing');
  assert.notStrictEqual(after[1], before, 'the drag moved the canvas');
  assert.strictEqual(after[2], true);
});

// Whether a card's small print, its title and a theme's lead are painted (not a colour of no opacity).
const ink = (p) => p.eval(() => {
  const painted = (sel) => getComputedStyle(document.querySelector(sel)).color !== 'rgba(0, 0, 0, 0)';
  return { small: painted('.cd-p'), title: painted('.cd-t'), lead: painted('.pg .lead') };
});

E.test('zooming stops at 8 % and at 200 %; "0" fits the whole world; small print is painted from 40 % only', async (p) => {
  await p.setViewport(1280, 820);
  await open(p);
  await p.focus('#cv');
  const zoom = () => p.text('#cvZ');
  assert.deepStrictEqual(await ink(p), { small: true, title: true, lead: true }, 'the opening view at 100 %');
  for (let i = 0; i < 16; i++) await p.press('-');
  await settled(p);
  assert.strictEqual(await zoom(), '8%');
  assert.deepStrictEqual(await ink(p), { small: false, title: true, lead: false }, 'at 8 %');
  for (let i = 0; i < 16; i++) await p.click('.cv-ui [data-z="in"]');
  await settled(p);
  assert.strictEqual(await zoom(), '200%');
  assert.deepStrictEqual(await ink(p), { small: true, title: true, lead: true }, 'at 200 %');
  await p.press('0');
  await settled(p);
  const fit = await p.eval(() => {
    const cv = document.getElementById('cv'), w = document.getElementById('cvW');
    const k = 0.95 * Math.min(cv.clientWidth / w.offsetWidth, cv.clientHeight / w.offsetHeight);
    return [document.getElementById('cvZ').textContent, Math.round(k * 100) + '%'];
  });
  assert.strictEqual(fit[0], fit[1]);
  assert.deepStrictEqual(await ink(p), { small: false, title: true, lead: false }, `fitted at ${fit[0]}`);
});

E.test('the tour spotlights Daniel 2 and the side panel, and ends on "Concluir"', async (p) => {
  await p.setViewport(1280, 820);
  await open(p);
  await p.click('#cvNav [data-guia]');
  await p.click('#guia .h-top [data-go="tour"]');
  const step = (n) => p.waitFor((m) => {
    const h = document.querySelector('.tour-pop .tp-h span');
    return h && h.textContent === m + ' de 11' && !document.querySelector('.tour-pop.wait');
  }, n, 8000);
  // The spotlight once it has glided there and the page has stopped moving.
  const spot = (css, pad) => p.eval(([s, m]) => new Promise((done) => setTimeout(() => {
    const a = document.querySelector('.tour-spot').getBoundingClientRect();
    const r = document.querySelector(s).getBoundingClientRect();
    const want = [Math.max(4, r.left - m), Math.max(4, r.top - m), Math.min(innerWidth - 4, r.right + m), Math.min(innerHeight - 4, r.bottom + m)];
    done(Math.max(...[a.left, a.top, a.right, a.bottom].map((v, i) => Math.abs(v - want[i]))));
  }, 1600)), [css, pad]);
  await step(1);
  for (let i = 2; i <= 11; i++) {
    await p.press('ArrowRight');
    await step(i);
    if (i === 4) assert.ok((await spot('.bc[data-b="dn"][data-c="2"]', 8)) <= 2, 'Daniel 2');
    if (i === 6) assert.ok((await spot('#pdIn', 0)) <= 2, 'the side panel');
  }
  assert.strictEqual(await p.text('.tour-pop .tp-f .run'), 'Concluir');
  // Clicked once the bubble has glided to its place (a click on it while it moves may miss it).
  await p.waitFor(() => document.querySelector('.tour-pop').getAnimations().length === 0, null, 15000);
  await p.click('.tour-pop .tp-f .run');
  await p.waitFor(() => !document.querySelector('.tour') && !document.body.classList.contains('touring'));
  assert.deepStrictEqual(await p.errors(), []);
});

E.test('the guide covers the page under the header on a first visit; Escape closes it for good', async (p) => {
  await p.setViewport(1280, 820);
  await p.setStorage({});
  await p.goto('profecias.html');
  await p.waitFor(() => document.getElementById('guia') && !document.getElementById('guia').hidden);
  const r = await p.eval(() => {
    const g = document.getElementById('guia').getBoundingClientRect();
    const h = document.getElementById('site').getBoundingClientRect();
    const top = document.querySelector('#guia .h-top').getBoundingClientRect();
    const hit = document.elementFromPoint(640, 500);
    return { top: Math.round(g.top), header: Math.round(h.bottom), bottom: Math.round(g.bottom), width: Math.round(g.width),
      bar: Math.round(top.top), covered: document.getElementById('guia').contains(hit), hash: location.hash,
      focus: document.activeElement && document.activeElement.dataset.go };
  });
  assert.deepStrictEqual(r, { top: r.header, header: r.header, bottom: 820, width: 1280, bar: r.header, covered: true,
    hash: '#como-usar', focus: 'tour' });
  // The overlay scrolls on its own and its top bar stays.
  await p.eval(() => { document.getElementById('guia').scrollTop = 600; });
  assert.strictEqual(await p.eval(() => Math.round(document.querySelector('#guia .h-top').getBoundingClientRect().top)), r.header);
  await p.press('Escape');
  await p.waitFor(() => document.getElementById('guia').hidden);
  assert.deepStrictEqual(await p.eval(() => [localStorage.getItem('fx.guia.profecias'), location.hash,
    document.activeElement && document.activeElement.id]), ['1', '', 'cv']);
  await p.reload();
  assert.strictEqual(await p.eval(() => document.getElementById('guia').hidden), true);
});

E.test('a drag over the chapters selects no text; the side panel draws its scroll hints and a 14 px scroll bar', async (p) => {
  // A drag that starts on the bridge's text and runs over its chapters moves the world and
  // selects nothing.
  await open(p);
  await p.click('#cvNav [data-fly="ponte"]');
  await settled(p);
  const b = await p.eval(() => { const r = document.querySelector('.pn-ponte .lead').getBoundingClientRect(); return [r.left + 30, r.top + 10]; });
  await p.mouse.move(b[0], b[1]);
  await p.mouse.down();
  for (let i = 1; i <= 12; i++) await p.mouse.move(b[0] + 2 * i * i, b[1] + i * i);
  await p.mouse.up();
  assert.deepStrictEqual(await p.eval(() => [String(getSelection()), document.getElementById('cv').classList.contains('used')]), ['', true]);
  await open(p, '#l/tempo-tempos');
  await p.waitFor(() => !document.getElementById('pd').hidden);
  const hints = () => p.eval(() => {
    const pd = document.getElementById('pd'), pin = document.getElementById('pdIn');
    return { more: pd.classList.contains('more'), scrolled: pd.classList.contains('scrolled'),
      fade: getComputedStyle(pd, '::after').opacity, line: getComputedStyle(pd.querySelector('.pd-top')).boxShadow !== 'none',
      bar: pin.offsetWidth - pin.clientWidth };
  });
  // The fade fades in: read it once its transition has ended.
  await p.waitFor(() => getComputedStyle(document.getElementById('pd'), '::after').opacity === '1');
  const h0 = await hints();
  // (Headless Chromium draws no scroll bars at all; the host's WebKit draws the themed one.)
  assert.deepStrictEqual(h0, { more: true, scrolled: false, fade: '1', line: false, bar: p.engine === 'webkit' ? 14 : h0.bar });
  await p.eval(() => new Promise((r) => { const e = document.getElementById('pdIn'); e.addEventListener('scroll', () => r(), { once: true }); e.scrollTop = e.scrollHeight; }));
  await p.waitFor(() => getComputedStyle(document.getElementById('pd'), '::after').opacity === '0');
  const h = await hints();
  assert.deepStrictEqual([h.more, h.scrolled, h.line], [false, true, true]);
});

E.test('Tab brings the cards into view; "Ir para" focuses the heading it flies to; the chapter panel opens the built-in reader', async (p) => {
  await open(p);
  await p.focus('#cv');
  let cards = 0;
  for (let i = 0; i < 70; i++) {
    await p.press('Tab');
    await settled(p);
    const w = await p.eval(() => {
      const a = document.activeElement, cv = document.getElementById('cv').getBoundingClientRect(), r = a.getBoundingClientRect();
      const nav = document.getElementById('cvNav').getBoundingClientRect();
      return { card: a.classList.contains('cd') || a.classList.contains('bc'), inWorld: !!a.closest('#cvW'), name: a.getAttribute('aria-label') || a.textContent.slice(0, 30),
        seen: r.left >= cv.left && r.right <= cv.right && r.top >= nav.bottom && r.bottom <= cv.bottom };
    });
    if (w.card) cards++;
    if (w.inWorld) assert.ok(w.seen, `stop ${i + 1} (${w.name}) lies off screen`);
  }
  assert.ok(cards > 20, `${cards} chapters and cards reached`);
  for (const [fly, want] of [['ponte', 'brTi'], ['t-tempo', 'tt-tempo'], ['intro', 'inTi']]) {
    await p.click(`#cvNav [data-fly="${fly}"]`);
    assert.strictEqual(await p.eval(() => document.activeElement.id), want, fly);
  }
  await p.goto('profecias.html#dn/7');
  await p.waitFor(() => !document.getElementById('pd').hidden);
  assert.deepStrictEqual(await p.eval(() => {
    const b = document.querySelector('#pd .pd-ler');
    return [b.textContent, b.getAttribute('aria-label'), b.dataset.ler, !!document.querySelector('#pd a.pd-out[href$="/DAN.7.ARA"]')];
  }), ['Ler o capítulo', 'Ler o capítulo: Daniel 7', 'DAN.7', true]);
  await p.click('#pd .pd-ler');
  await p.waitFor(() => { const d = document.querySelector('dialog[open]'); return d && /Daniel 7/.test(d.textContent); }, null, 15000);
}, { page: { reducedMotion: true } });

// The visible part of every panel (its box within the world's view) against the boxes of the
// "Ir para" bar and of each control; and whether the panel's own box reaches a control.
function underControls() {
  const R = (e) => e.getBoundingClientRect();
  const cut = (a, c) => ({ left: Math.max(a.left, c.left), right: Math.min(a.right, c.right), top: Math.max(a.top, c.top), bottom: Math.min(a.bottom, c.bottom) });
  const area = (a) => Math.max(0, a.right - a.left) * Math.max(0, a.bottom - a.top);
  const vp = R(document.querySelector('#cv .cv-vp'));
  const ctl = [document.getElementById('cvNav'), ...document.querySelectorAll('#cv .cv-ui .cb')].filter((e) => e.offsetParent);
  const out = [];
  let reached = false;
  for (const p of document.querySelectorAll('#cvW .pn')) {
    const r = R(p);
    for (const c of ctl) {
      if (area(cut(r, R(c))) > 0) reached = true;
      if (area(cut(cut(r, vp), R(c))) > 0) out.push(`${p.dataset.pn} under ${c.id || c.getAttribute('aria-label')}`);
    }
  }
  return { out, reached };
}

E.test('a panel dragged toward the "Ir para" bar and the controls, a side panel open, stops showing at their bands: none lies under a control', async (p) => {
  for (const [w, h] of [[1280, 820], [1024, 600], [380, 800]]) {
    await p.setViewport(w, h);
    await open(p, '#l/tempo-tempos');
    await p.waitFor(() => !document.getElementById('pd').hidden);
    await settled(p);
    assert.deepStrictEqual((await p.eval(underControls)).out, [], `${w} px, the first view`);
    // Press on the opening's top and drag its top-right corner under the controls' column.
    const g = await p.eval(() => {
      const i = document.querySelector('.pn-intro').getBoundingClientRect(), u = document.querySelector('#cv .cv-ui').getBoundingClientRect();
      const cv = document.getElementById('cv').getBoundingClientRect();
      const x = Math.min(i.left + 40, cv.right - 120), y = Math.max(i.top, cv.top + 70) + 20;
      return { x, y, dx: u.left + 17 - i.right, dy: u.top + 10 - i.top };
    });
    await p.mouse.move(g.x, g.y);
    await p.mouse.down();
    for (let s = 1; s <= 8; s++) await p.mouse.move(g.x + g.dx * s / 8, g.y + g.dy * s / 8);
    await p.mouse.up();
    await settled(p);
    const r = await p.eval(underControls);
    assert.ok(r.reached, `${w} px: the drag took a panel to the controls`);
    assert.deepStrictEqual(r.out, [], `${w} px, after the drag`);
  }
}, { page: { reducedMotion: true } });

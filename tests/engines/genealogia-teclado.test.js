'use strict';
// The genealogy page by keyboard and on small or short windows, in both engines: the canvas is a
// region with the "Ir para" bar and the controls first, keyboard focus brings what it lands on
// into view, the person panel takes the focus and gives it back, "Ir para" focuses where it
// flies; at 1024 × 600 the bar leaves the title free and, with a panel open, the controls leave
// the numbers free; forced colours and a 200 % zoom (Chromium).
const assert = require('node:assert');
const { useEngines } = require('../lib/engines');

const E = useEngines();

async function open(p, path = 'genealogia.html') {
  await p.setStorage({ 'fx.guia.genealogia': '1' });
  await p.goto(path);
  await p.waitFor(() => {
    const n = document.querySelectorAll('.gn.gl');
    return n.length === 98 && [...n].every((e) => e.style.left) && document.getElementById('cvW').style.transform &&
      (!document.fonts || document.fonts.status === 'loaded');
  });
  await p.eval(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}
// Where the focus is, and whether it lies inside the canvas's free part (under the "Ir para" bar,
// left of the controls and of an open person panel).
const where = (p) => p.eval(() => {
  const a = document.activeElement, cv = document.getElementById('cv').getBoundingClientRect();
  const r = a.getBoundingClientRect(), g = document.querySelector('.goto').getBoundingClientRect();
  const pd = document.getElementById('pd');
  const right = !pd.hidden && innerWidth > 900 ? pd.getBoundingClientRect().left : cv.right;
  const inWorld = !!a.closest('#cvW');
  return { inWorld, row: a.classList.contains('ag-r'), card: a.classList.contains('pc'), id: a.dataset.id || a.id || a.getAttribute('aria-label') || a.textContent.slice(0, 20),
    seen: !inWorld || (r.left >= cv.left && r.right <= right && r.top >= g.bottom && r.bottom <= cv.bottom) ||
      // a panel taller or wider than the room shows its top-left corner
      (r.height > cv.height - 60 || r.width > right - cv.left - 60) && r.left >= cv.left - 1 && r.top >= g.bottom - 1 && r.top < cv.bottom && r.left < right };
});

E.test('the canvas is a region whose bar and controls come first; Tab goes through the tree before the side panels, each stop brought into view', async (p) => {
  await open(p);
  const order = await p.eval(() => {
    const cv = document.getElementById('cv');
    return { role: cv.getAttribute('role'), app: document.querySelectorAll('[role="application"]').length,
      first: [...cv.children].slice(0, 3).map((e) => e.className) };
  });
  assert.deepStrictEqual(order, { role: 'region', app: 0, first: ['goto', 'cbar', 'cv-w'] });
  await p.focus('#cv');
  let worldStops = 0, adao = -1, ages = -1;
  for (let i = 0; i < 60; i++) {
    await p.press('Tab');
    const w = await where(p);
    if (w.inWorld) worldStops++;
    if (w.card && w.id === 'adao' && adao < 0) adao = i;
    if (w.row && ages < 0) ages = i; // a row of the ages chart
    assert.ok(ages < 0, 'the tree comes before the side panels');
    assert.ok(w.seen, `stop ${i + 1} (${w.id}) lies off screen`);
  }
  assert.ok(worldStops > 30, `${worldStops} stops in the tree and its panels`);
  assert.ok(adao >= 0 && adao < 25, `Adão is reached at stop ${adao + 1}`);
}, { page: { reducedMotion: true } });

E.test('the person panel takes the focus, says what it is, and gives the focus back to the card on Escape', async (p) => {
  await open(p, 'genealogia.html#arvore');
  await p.focus('.pc[data-id="sete"]');
  await p.press('Enter');
  await p.waitFor(() => !document.getElementById('pd').hidden);
  assert.deepStrictEqual(await p.eval(() => {
    const pd = document.getElementById('pd');
    return [document.activeElement.id, pd.getAttribute('role'), document.getElementById(pd.getAttribute('aria-labelledby')).textContent,
      [...pd.querySelectorAll('.fx-bar button')].every((b) => b.getAttribute('aria-describedby') === 'pdName')];
  }), ['pdIn', 'dialog', 'Sete', true]);
  // A person opened from the panel keeps the first card as the place to come back to.
  await p.eval(() => document.querySelector('#pd [data-pnav="next"]').click());
  await p.waitFor(() => document.getElementById('pdName').textContent === 'Enos');
  await p.press('Escape');
  await p.waitFor(() => document.getElementById('pd').hidden);
  assert.strictEqual(await p.eval(() => document.activeElement.dataset.id), 'sete');
  const w = await where(p);
  assert.ok(w.seen, 'the card is on screen');
}, { page: { reducedMotion: true } });

E.test('"Ir para" flies and puts the focus on what it flies to', async (p) => {
  await open(p);
  for (const [fly, want] of [['nat', 'naH'], ['ages', 'agH'], ['tree', 'adao'], ['intro', 'inH']]) {
    await p.click(`.goto [data-fly="${fly}"]`);
    assert.strictEqual(await p.eval(() => document.activeElement.id || document.activeElement.dataset.id), want, fly);
  }
}, { page: { reducedMotion: true } });

E.test('at 1024 × 600 the "Ir para" bar leaves the title free; with a person open the controls leave the numbers free', async (p) => {
  await p.setViewport(1024, 600);
  await open(p);
  const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  const boxes = () => p.eval(() => {
    const r = (s) => { const b = document.querySelector(s).getBoundingClientRect(); return { left: b.left, right: b.right, top: b.top, bottom: b.bottom }; };
    return { bar: r('.goto'), title: r('#inH'), ctl: r('.cbar'), stats: r('#stats'), lead: r('.pn-intro .lead'),
      k: parseFloat(/scale\(([\d.]+)\)/.exec(document.getElementById('cvW').style.transform)[1]) };
  });
  let b = await boxes();
  assert.ok(!overlap(b.bar, b.title), `bar ${JSON.stringify(b.bar)} over the title ${JSON.stringify(b.title)}`);
  // The opening reads: names of 15 px at 11 px or more.
  assert.ok(b.k * 15 >= 11, `scale ${b.k}`);
  await p.eval(() => document.querySelector('.pc[data-id="adao"]').click());
  await p.waitFor(() => !document.getElementById('pd').hidden);
  await p.click('.goto [data-fly="intro"]');
  b = await boxes();
  assert.ok(!overlap(b.ctl, b.stats) && !overlap(b.ctl, b.title) && !overlap(b.ctl, b.lead),
    `controls ${JSON.stringify(b.ctl)} over the opening ${JSON.stringify(b.stats)}`);
  // Along the bottom, the hint that stood there has gone, so nothing lies over the controls.
  await p.waitFor(() => getComputedStyle(document.getElementById('cvH')).opacity === '0');
}, { page: { reducedMotion: true } });

E.test('forced colours: the switch keeps its knob, the focused canvas its ring; 200 % zoom: the panel starts below the header', async (p) => {
  await p.raw.emulateMedia({ forcedColors: 'active' });
  await open(p);
  const fc = await p.eval(() => {
    const t = document.querySelector('.sw-t'), knob = getComputedStyle(t, '::after'), track = getComputedStyle(t);
    document.getElementById('cv').focus();
    const cv = getComputedStyle(document.getElementById('cv'));
    return { knob: knob.backgroundColor !== track.backgroundColor, ring: cv.outlineStyle, width: cv.outlineWidth };
  });
  assert.deepStrictEqual(fc, { knob: true, ring: 'solid', width: '3px' });
  await p.raw.emulateMedia({ forcedColors: 'none' });
  // 200 % of a 1280 × 820 window: a 640 × 410 view.
  await p.setViewport(640, 410);
  await open(p, 'genealogia.html#p/abraao');
  await p.waitFor(() => !document.getElementById('pd').hidden);
  const r = await p.eval(() => [document.getElementById('pd').getBoundingClientRect().top, document.getElementById('site').getBoundingClientRect().bottom]);
  assert.ok(r[0] >= r[1], `panel top ${r[0]} under the header's bottom ${r[1]}`);
}, { engines: ['chromium'], why: 'forced colours and the zoom are emulated by Chromium' });

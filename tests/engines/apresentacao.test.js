'use strict';
// Presentation mode of the three canvases, in Chromium and in the host: the button and the key P
// open it full screen over the page, the clicker's and keyboard's keys walk the reading order,
// the counter and the address follow the step (a reload comes back to it), Escape or leaving
// full screen gives the reader back the page, its address and the focus.
const assert = require('node:assert');
const { useEngines } = require('../lib/engines');

const E = useEngines();
const SEEN = { 'fx.guia.genealogia': '1', 'fx.guia.profecias': '1' };

const PAGES = [
  { name: 'diagrama', path: 'diagrama.html#/2300', steps: 13, ready: () => !!(window.FX && window.FX.flow) },
  { name: 'genealogia', path: 'genealogia.html', steps: 60, ready: () => document.querySelectorAll('.gn').length > 60 },
  { name: 'profecias', path: 'profecias.html', steps: 29, ready: () => document.querySelectorAll('#brSvg g.lk').length === 59 },
];

async function open(p, pg, hash = '') {
  await p.setStorage(SEEN);
  await p.goto(pg.path + hash);
  await p.waitFor(pg.ready);
}
const state = (p) => p.eval(() => {
  const a = document.getElementById('apr');
  return {
    on: !!a, hash: location.hash,
    count: a ? a.querySelector('.apr-cont').textContent : null,
    title: a ? a.querySelector('.apr-t').textContent : null,
    full: !!(document.fullscreenElement || document.webkitFullscreenElement),
    inLayer: !!a && a.contains(document.activeElement),
    active: document.activeElement && (document.activeElement.id || document.activeElement.className),
  };
});
// The layer is marked when its fullscreenchange event has come (WebKit sets fullscreenElement
// before the change ends).
const fullNow = (p) => p.waitFor(() => { const a = document.getElementById('apr'); return a && a.getAttribute('data-tela') === 'cheia'; });
const closed = (p) => p.waitFor(() => !document.getElementById('apr') && !(document.fullscreenElement || document.webkitFullscreenElement));

for (const pg of PAGES) {
  E.test(`${pg.name}: "Apresentar" opens full screen at the first step; Escape gives back the page, its address and the focus`, async (p) => {
    await open(p, pg);
    const before = await p.eval(() => location.hash);
    await p.click('#aprBtn');
    await fullNow(p);
    const s = await state(p);
    assert.ok(s.on, 'the layer is shown');
    assert.strictEqual(s.count, `1 de ${pg.steps}`);
    assert.ok(s.inLayer, 'focus moves into the presentation');
    assert.ok(/&apresentar$/.test(s.hash), s.hash);
    const a11y = await p.eval(() => {
      const a = document.getElementById('apr');
      const others = [...document.body.children].filter((c) => c !== a && c.tagName !== 'SCRIPT');
      return { role: a.getAttribute('role'), modal: a.getAttribute('aria-modal'), name: a.getAttribute('aria-label'),
        live: a.querySelector('[aria-live]').textContent, inert: others.every((c) => c.inert) };
    });
    assert.strictEqual(a11y.role, 'dialog');
    assert.strictEqual(a11y.modal, 'true');
    assert.match(a11y.name, /^Apresentação: ./);
    assert.ok(a11y.live.startsWith(`Passo 1 de ${pg.steps}: ${s.title}`), a11y.live);
    assert.ok(a11y.inert, 'the page under the layer is inert');
    // Tab stays inside: the exit button, then the layer again.
    await p.press('Tab');
    assert.strictEqual((await state(p)).active, 'apr-x');
    await p.press('Tab');
    assert.ok((await state(p)).inLayer);
    await p.press('Escape');
    await closed(p);
    const after = await state(p);
    assert.strictEqual(after.hash, before, 'the address is the one the reader had');
    assert.strictEqual(after.active, 'aprBtn', 'focus goes back to the button');
    assert.ok(await p.eval(() => [...document.body.children].every((c) => !c.inert)), 'nothing stays inert');
  });
}

E.test('diagram: P opens at the open node; every key of the clicker and the keyboard; B blanks the screen', async (p) => {
  const pg = PAGES[0];
  await open(p, pg, '/ev-estevao');
  const order = await p.eval(() => window.FX.order());
  assert.strictEqual(order.length, pg.steps);
  await p.press('p');
  await fullNow(p);
  const at = order.indexOf('ev-estevao') + 1;
  assert.strictEqual((await state(p)).count, `${at} de 13`);
  await p.press('Home');
  const KEYS = [
    ['ArrowRight', 2], ['ArrowDown', 3], ['PageDown', 4], ['Space', 5], ['Enter', 6],
    ['ArrowLeft', 5], ['ArrowUp', 4], ['PageUp', 3], ['Backspace', 2],
    ['End', 13], ['ArrowRight', 13], ['Home', 1], ['ArrowLeft', 1],
  ];
  for (const [key, want] of KEYS) {
    await p.press(key);
    const s = await state(p);
    assert.strictEqual(s.count, `${want} de 13`, `after ${key}`);
    assert.strictEqual(s.hash, `#/2300/${order[want - 1]}&apresentar`, `address after ${key}`);
  }
  // A number and Enter jump; past the end it stops at the last step.
  for (const [digits, want] of [['10', 10], ['3', 3], ['99', 13]]) {
    await p.type(digits);
    assert.match(await p.text('.apr-ir'), new RegExp(`Ir para ${digits}`));
    await p.press('Enter');
    assert.strictEqual((await state(p)).count, `${want} de 13`, `after ${digits} Enter`);
  }
  await p.press('b');
  assert.ok(await p.eval(() => !document.querySelector('.apr-preto').hidden), 'B blanks');
  await p.press('B');
  assert.ok(await p.eval(() => document.querySelector('.apr-preto').hidden), 'B again shows the step');
  await p.press('b');
  await p.press('ArrowLeft');
  const s = await state(p);
  assert.ok(await p.eval(() => document.querySelector('.apr-preto').hidden), 'a step key ends the blank');
  assert.strictEqual(s.count, '12 de 13');
  // The page under the layer saw none of these keys: its selection and card are as they were.
  await p.press('Escape');
  await closed(p);
  assert.strictEqual(await p.eval(() => window.FX.ndv), 'ev-estevao');
  assert.strictEqual(await p.eval(() => location.hash), '#/2300/ev-estevao');
});

E.test('diagram: each step shows its date, its key verse in the 1911 text and what the run computes there', async (p) => {
  await open(p, PAGES[0]);
  await p.press('p');
  await fullNow(p);
  const seen = {};
  for (let i = 0; i < 13; i++) {
    seen[await p.eval(() => location.hash.split('/')[2].replace('&apresentar', ''))] = await p.eval(() => {
      const a = document.getElementById('apr');
      const q = (s) => { const e = a.querySelector(s); return e ? e.textContent : null; };
      return { t: q('.apr-t'), data: q('.apr-data'), res: q('.apr-res'), ref: q('.apr-vr .ref'), verse: q('.apr-vr .vr-t') };
    });
    await p.press('ArrowRight');
  }
  const want = await p.eval(() => window.FX.nodes.map((n) => ({ id: n.id, t: n.t, sub: n.sub, ref: (n.refs || [])[0] || null,
    first: n.refs && n.refs[0] && VERS[n.refs[0]] ? VERS[n.refs[0]].v[0][1] : null })));
  for (const n of want) {
    const s = seen[n.id];
    assert.ok(s, `step of ${n.id}`);
    assert.strictEqual(s.t, n.t);
    if (n.sub) assert.strictEqual(s.data, n.sub);
    assert.strictEqual(s.ref, n.ref, `${n.id}: its first reference`);
    if (n.first) assert.ok(s.verse.includes(n.first), `${n.id}: the verse text of ${n.ref}`);
  }
  assert.strictEqual(seen['p-2300'].res, '457 a.C. + 2300 anos = 1844 d.C.');
  assert.strictEqual(seen['ev-1844'].res, '✓ O cálculo chega a 1844 d.C.: confere com a história');
  assert.strictEqual(seen['ev-decreto-artaxerxes'].res, null, 'a starting event has nothing computed');
});

E.test('the step stays in the address: a reload comes back to it; old addresses still open as before', async (p) => {
  const pg = PAGES[0];
  await open(p, pg);
  await p.press('p');
  await fullNow(p);
  await p.type('7');
  await p.press('Enter');
  const s = await state(p);
  assert.strictEqual(s.count, '7 de 13');
  await p.reload();
  await p.waitFor(() => !!document.getElementById('apr'));
  const r = await state(p);
  assert.strictEqual(r.count, '7 de 13');
  assert.strictEqual(r.hash, s.hash);
  assert.strictEqual(r.title, s.title);
  // "Continue where you stopped" keeps the step, not the mode.
  const place = 'diagrama.html' + s.hash.replace('&apresentar', '');
  await p.waitFor((want) => { try { return JSON.parse(localStorage.getItem('fx.last')).href === want; } catch (e) { return false; } }, place);
  await p.press('ArrowRight');
  assert.strictEqual((await state(p)).count, '8 de 13');
  await p.press('Escape');
  await closed(p);
  // Without the mark the address is the page's own: the node's card opens, no presentation.
  await p.goto('diagrama.html#/2300/ev-1844');
  await p.waitFor(() => window.FX && window.FX.ndv === 'ev-1844');
  assert.strictEqual((await state(p)).on, false);
  // The other pages keep their step the same way.
  await open(p, PAGES[1], '#p/abraao&apresentar');
  const g = await state(p);
  const at = await p.eval(() => GEN.LINES.mt.indexOf('abraao') + 1);
  assert.strictEqual(g.count, `${at} de 60`);
  assert.strictEqual(g.title, 'Abraão');
  await open(p, PAGES[2], '#l/cabecas&apresentar');
  const pr = await state(p);
  assert.strictEqual(pr.hash, '#l/cabecas&apresentar');
  assert.strictEqual(pr.title, await p.eval(() => DANAP.LIG.find((l) => l.id === 'cabecas').t));
});

E.test('leaving full screen from outside the page ends the presentation', async (p) => {
  await open(p, PAGES[2]);
  await p.click('#aprBtn');
  await fullNow(p);
  await p.eval(() => (document.exitFullscreen || document.webkitExitFullscreen).call(document));
  await closed(p);
  assert.strictEqual(await p.eval(() => location.hash), '');
});

E.test('P is a letter in the search fields and does nothing while a guide is open', async (p) => {
  await open(p, PAGES[1]);
  await p.focus('#q');
  await p.type('Pedro');
  assert.strictEqual(await p.eval(() => document.getElementById('q').value), 'Pedro');
  assert.strictEqual((await state(p)).on, false);
  await p.press('Escape');
  await p.setStorage({});
  await p.goto('profecias.html');
  await p.waitFor(() => document.body.classList.contains('guia-on'));
  await p.press('p');
  assert.strictEqual((await state(p)).on, false);
});

E.test('genealogy: the line of Matthew from Adão to Jesus, or of Luke from a person of his side', async (p) => {
  await open(p, PAGES[1]);
  await p.click('#aprBtn');
  await fullNow(p);
  assert.strictEqual((await state(p)).title, 'Adão');
  await p.press('End');
  assert.strictEqual((await state(p)).title, 'Jesus');
  await p.press('Escape');
  await closed(p);
  const lc = await p.eval(() => GEN.LINES.lc.find((id) => GEN.P[id].line === 'lc'));
  await p.goto('robots.txt');
  await p.goto(`genealogia.html#p/${lc}`);
  await p.waitFor(PAGES[1].ready);
  await p.press('p');
  await fullNow(p);
  const s = await state(p);
  const at = await p.eval((id) => GEN.LINES.lc.indexOf(id) + 1, lc);
  assert.strictEqual(s.count, `${at} de 75`);
  assert.match(await p.eval(() => document.getElementById('apr').getAttribute('aria-label')), /Lucas/);
  assert.strictEqual(s.hash, `#p/${lc}&apresentar&linha=lucas`);
  // Back on Luke's line to Davi, whom both lines share: a reload stays on Luke's line at that step.
  const davi = await p.eval(() => GEN.LINES.lc.indexOf('davi') + 1);
  await p.type(String(davi));
  await p.press('Enter');
  assert.deepStrictEqual([(await state(p)).title, (await state(p)).hash], ['Davi', '#p/davi&apresentar&linha=lucas']);
  await p.reload();
  await p.waitFor(() => !!document.getElementById('apr'));
  const r = await state(p);
  assert.deepStrictEqual([r.count, r.title, r.hash], [`${davi} de 75`, 'Davi', '#p/davi&apresentar&linha=lucas']);
  assert.match(await p.eval(() => document.getElementById('apr').getAttribute('aria-label')), /Lucas/);
  // "Continue where you stopped" keeps the person, not the mode.
  await p.waitFor(() => { try { return JSON.parse(localStorage.getItem('fx.last')).href === 'genealogia.html#p/davi'; } catch (e) { return false; } });
  await p.press('End');
  assert.strictEqual((await state(p)).count, '75 de 75');
  await p.press('Escape');
  await closed(p);
  assert.strictEqual(await p.eval(() => location.hash), '#p/davi');
  // Matthew's line keeps the address it had: at the same person it is the default.
  await p.press('p');
  await fullNow(p);
  const m = await state(p);
  assert.deepStrictEqual([m.count, m.hash], [`${await p.eval(() => GEN.LINES.mt.indexOf('davi') + 1)} de 60`, '#p/davi&apresentar']);
});

E.test('an address with the mark and parts it does not know is left to the page', async (p) => {
  await open(p, PAGES[1], '#p/davi&apresentar&linha=lucas&x');
  assert.strictEqual((await state(p)).on, false);
  assert.strictEqual(await p.eval(() => location.hash), '#p/davi&apresentar&linha=lucas&x');
});

E.test('look: the title is at least 48 px at 1366 × 768, in high contrast in both themes', async (p) => {
  for (const tema of ['dark', 'light']) {
    await p.setStorage({ ...SEEN, 'fx.theme': JSON.stringify(tema) });
    await p.goto('profecias.html');
    await p.waitFor(PAGES[2].ready);
    await p.click('#aprBtn');
    await fullNow(p);
    const look = await p.eval(() => {
      const a = document.getElementById('apr'), t = a.querySelector('.apr-t');
      return { size: parseFloat(getComputedStyle(t).fontSize), bg: getComputedStyle(a).backgroundColor, tx: getComputedStyle(t).color,
        w: innerWidth, anim: getComputedStyle(a.querySelector('.apr-passo')).animationName };
    });
    assert.ok(look.size >= 48, `${tema}: title ${look.size}px`);
    assert.deepStrictEqual([look.bg, look.tx], tema === 'dark' ? ['rgb(0, 0, 0)', 'rgb(255, 255, 255)'] : ['rgb(255, 255, 255)', 'rgb(0, 0, 0)']);
    assert.strictEqual(look.anim, 'apr-in');
    await p.press('Escape');
    await closed(p);
  }
}, { page: { viewport: { width: 1366, height: 768 } } });

E.test('reduced motion: the steps change without animation', async (p) => {
  await open(p, PAGES[0]);
  await p.press('p');
  await fullNow(p);
  await p.press('ArrowRight');
  assert.strictEqual(await p.eval(() => getComputedStyle(document.querySelector('.apr-passo')).animationName), 'none');
}, { page: { reducedMotion: true } });

E.test('the host: the window takes the whole screen and gives it back, by the button and Escape and by the key P', async (p) => {
  await open(p, PAGES[0]);
  const win = await p.raw.windowRect();
  const screen = await p.eval(() => [screen.width, screen.height]);
  for (const enter of [() => p.click('#aprBtn'), () => p.press('p')]) {
    await enter();
    await fullNow(p);
    await p.waitFor((s) => innerWidth === s[0] && innerHeight === s[1], screen);
    const r = await p.raw.windowRect();
    assert.deepStrictEqual([r.x, r.y, r.width, r.height], [0, 0, ...screen]);
    await p.press('Escape');
    await closed(p);
    await p.waitFor((w) => innerWidth === w, win.width);
    assert.deepStrictEqual(await p.raw.windowRect(), win);
  }
}, { engines: ['webkit'], why: 'the window of the host; Chromium runs without a window of its own' });

E.test('diagram: every flow is presented whole, one step per node, without a fault', async (p) => {
  await open(p, PAGES[0]);
  const flows = await p.eval(() => window.FLOWS.map((f) => [f.id, f.nodes.length]));
  for (const [id, n] of flows) {
    await p.goto('robots.txt');
    await p.goto(`diagrama.html#/${id}`);
    await p.waitFor((f) => window.FX && window.FX.flow && window.FX.flow.id === f, id);
    await p.press('p');
    assert.strictEqual((await state(p)).count, `1 de ${n}`, id);
    await p.press('End');
    const s = await state(p);
    assert.strictEqual(s.count, `${n} de ${n}`, id);
    assert.ok(s.title, `${id}: the last step has its title`);
    await p.press('Escape');
    await closed(p);
  }
  assert.deepStrictEqual(await p.errors(), []);
});

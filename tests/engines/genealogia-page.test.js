'use strict';
// The genealogy page in both engines (Chromium and the real host): branches opened with their
// toggles and all at once, the person panel from the address, from the search field, from the
// keyboard and from the ages chart, illustrations, drags that do not open cards, the narrow
// layout, reduced motion, and both themes audited with axe-core (Chromium).
const assert = require('node:assert');
const fs = require('fs');
const { useEngines } = require('../lib/engines');
const { genealogyReady: ready } = require('../lib/genealogia-ready');
const { canvasStill } = require('../lib/canvas-still');

const E = useEngines();

// The guide opens by itself on a first visit: these tests start as a reader who has seen it
// (`store`: more storage for the page).
async function open(p, path = 'genealogia.html', store = {}) {
  await p.setStorage({ 'fx.guia.genealogia': '1', ...store });
  await p.goto(path);
  await ready(p);
}
// Waits for the flight to the tree's top to land: Adam's column at mid-width and the first era
// pill's centre 20 px (scaled) below the 70 px line.
async function atTree(p) {
  await p.waitFor(() => {
    const c = document.getElementById('cv').getBoundingClientRect();
    const r = document.querySelector('.era[data-era="ante"]').getBoundingClientRect();
    const k = parseFloat(/scale\(([\d.]+)\)/.exec(document.getElementById('cvW').style.transform)[1]);
    return Math.abs(r.left + r.width / 2 - c.left - c.width / 2) < 1.5 && Math.abs(r.top + r.height / 2 - c.top - 70 - 20 * k) < 1.5;
  }, null, 15000);
  await settled(p);
}
// Waits for a flight to a reading panel to land (its top 64 px below the canvas top).
async function atPanel(p, key) {
  await p.waitFor((k) => {
    const c = document.getElementById('cv').getBoundingClientRect();
    return Math.abs(document.querySelector(`[data-pn="${k}"]`).getBoundingClientRect().top - c.top - 64) < 1.5;
  }, key, 15000);
  await settled(p);
}
// Waits until the camera has stopped moving: the world's transform and the canvas's scroll.
const settled = (p) => canvasStill(p, 'cvW', 'cv');
const shown = (p) => p.eval(() => [...document.querySelectorAll('.gn.gk')].filter((e) => !e.hasAttribute('aria-hidden')).map((e) => e.dataset.n));
const panel = (p) => p.eval(() => {
  const pd = document.getElementById('pd');
  if (pd.hidden) return null;
  const facts = {};
  pd.querySelectorAll('.pd-f > div').forEach((d) => { facts[d.querySelector('dt').textContent] = d.querySelector('dd').textContent; });
  const col = (i) => [...pd.querySelectorAll('.pd-rel > div')[i].querySelectorAll('h3, .pgo b, .pd-none')].map((e) => e.textContent);
  return { name: pd.querySelector('#pdName').textContent, facts, father: col(0), kids: col(1), hash: location.hash,
    text: pd.textContent, nat: !!pd.querySelector('.pd-nat'), img: (pd.querySelector('.pd-img img') || {}).src || null };
});
// Centre of an element on screen (viewport pixels).
const centre = (p, css) => p.eval((s) => { const r = document.querySelector(s).getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; }, css);
// A card's screen centre relative to the canvas, as fractions of its size.
const onCanvas = (p, id) => p.eval((i) => {
  const c = document.getElementById('cv').getBoundingClientRect();
  const r = document.querySelector(`.pc[data-id="${i}"]`).getBoundingClientRect();
  return [(r.left + r.width / 2 - c.left) / c.width, (r.top + r.height / 2 - c.top) / c.height];
}, id);

E.test('a toggle closes and opens a branch, anchored on its card', async (p) => {
  await open(p);
  await p.click('.goto [data-fly="tree"]');
  await atTree(p);
  assert.ok((await shown(p)).includes('adao~1'));
  const before = await centre(p, '.pc[data-id="adao"]');
  const [x, y] = await centre(p, '.tg[data-tg="adao"]');
  // The face is drawn for the eye; the name (a hidden text, also the tooltip) follows the state.
  const face = () => p.eval(() => document.querySelector('.tg[data-tg="adao"] > [aria-hidden]').textContent);
  const name = () => p.eval(() => { const t = document.querySelector('.tg[data-tg="adao"]'); return [t.querySelector('.tg-n').textContent, t.title]; });
  assert.strictEqual(await face(), '−');
  assert.deepStrictEqual(await name(), Array(2).fill('Esconder os outros filhos de Adão (12)'));
  await p.eval(() => { window.__ev = []; ['pointerdown', 'pointerup', 'click'].forEach((t) => document.addEventListener(t, (e) => window.__ev.push(t + ':' + e.target.className), true)); });
  await p.mouse.move(x, y);
  await p.mouse.click(x, y);
  await p.waitFor(() => window.__ev.some((e) => e.startsWith('click:')), null, 3000).catch(async () => {
    assert.fail('no click reached the page: ' + JSON.stringify(await p.eval(() => window.__ev)));
  });
  await p.waitFor(() => document.querySelector('.gn[data-n="adao~1"]').hasAttribute('aria-hidden'), null, 5000).catch(async () => {
    assert.fail('the branch stayed open; events: ' + JSON.stringify(await p.eval(() => window.__ev)) + ' at ' + [x, y] +
      ' toggle now ' + JSON.stringify(await p.eval(() => { const r = document.querySelector('.tg[data-tg="adao"]').getBoundingClientRect(); return [r.left, r.top, r.width, r.height, document.elementFromPoint(r.left + 5, r.top + 5).className]; })));
  });
  assert.strictEqual(await face(), '+12');
  assert.deepStrictEqual(await name(), Array(2).fill('Mostrar os outros filhos de Adão (12)'));
  assert.strictEqual(await p.eval(() => document.querySelector('.tg[data-tg="adao"]').getAttribute('aria-expanded')), 'false');
  const after = await centre(p, '.pc[data-id="adao"]');
  assert.ok(Math.abs(after[0] - before[0]) < 1.5 && Math.abs(after[1] - before[1]) < 1.5, `the card stays put: ${before} → ${after}`);
  await p.mouse.click(x, y);
  await p.waitFor(() => !document.querySelector('.gn[data-n="adao~1"]').hasAttribute('aria-hidden'));
  assert.strictEqual(await p.eval(() => document.getElementById('pd').hidden), true, 'a toggle opens no panel');
  assert.deepStrictEqual(await p.errors(), []);
});

E.test('open all and close all', async (p) => {
  await open(p);
  await p.click('.pn-intro [data-all="open"]');
  await p.waitFor(() => [...document.querySelectorAll('.gn.gk')].every((e) => !e.hasAttribute('aria-hidden')));
  assert.strictEqual((await shown(p)).length, 445);
  await p.waitFor(() => parseInt(document.getElementById('cvZ').textContent, 10) < 30, null, 5000);
  await p.click('.cbar [data-all="close"]');
  const firstLevel = await p.eval(() => Object.values(GEN.P).filter((r) => r.kid && !GEN.P[r.kid].kid).map((r) => r.id));
  await p.waitFor((n) => [...document.querySelectorAll('.gn.gk')].filter((e) => !e.hasAttribute('aria-hidden')).length === n, firstLevel.length);
  assert.deepStrictEqual((await shown(p)).sort(), firstLevel.sort());
});

// Nodes away from the view follow a large change a slice per frame: a layout that comes before
// the slices are done must still leave every node where it puts it.
E.test('a layout that replaces one still settling leaves every node where the last one puts it', async (p) => {
  const where = () => p.eval(() => Object.fromEntries([...document.querySelectorAll('.gn[data-n]')].map((e) =>
    [e.getAttribute('data-n'), [e.style.left, e.style.top, e.hasAttribute('aria-hidden'), (e.querySelector('.tg') || {}).textContent || '']])));
  const rest = () => p.eval(() => new Promise((r) => { let n = 0; const f = () => (++n < 20 ? requestAnimationFrame(f) : r()); requestAnimationFrame(f); }));
  await open(p);
  await p.click('.cbar [data-all="open"]');
  await rest();
  await p.click('.cbar [data-all="close"]');
  await rest();
  const calm = await where();
  await open(p);
  await p.eval(() => { document.querySelector('.cbar [data-all="open"]').click(); document.querySelector('.cbar [data-all="close"]').click(); });
  await rest();
  const hurried = await where();
  const differ = Object.keys(calm).filter((id) => JSON.stringify(calm[id]) !== JSON.stringify(hurried[id]));
  assert.deepStrictEqual(differ.map((id) => [id, calm[id], hurried[id]]).slice(0, 5), []);
});

// Opening a panel centres its card after a short wait: a flight the reader asks for meanwhile
// must not be pulled back to the card.
E.test('a flight asked for right after a panel opens is not pulled back to its card', async (p) => {
  await open(p);
  await p.click('.goto [data-fly="nat"]');
  await atPanel(p, 'nat');
  await p.eval(() => { document.querySelector('.nc-go[data-go="noe~1"]').click(); document.querySelector('.goto [data-fly="ages"]').click(); });
  await atPanel(p, 'ages');
  await new Promise((r) => setTimeout(r, 700));
  await atPanel(p, 'ages');
  assert.strictEqual(await p.eval(() => location.hash), '#p/noe~1');
});

E.test('the address opens a deep record with its ancestors, even with the other children switched off', async (p) => {
  await open(p, 'genealogia.html#p/jaco~10~1~4', { 'fx.kids': 'false' });
  const pn = await panel(p);
  assert.strictEqual(pn.name, 'Refa');
  assert.strictEqual(pn.hash, '#p/jaco~10~1~4');
  assert.match(pn.text, /Refa era filho de Efraim ou de Berias/);
  assert.strictEqual(await p.eval(() => document.getElementById('kidsSw').checked), true);
  assert.strictEqual(await p.eval(() => localStorage.getItem('fx.kids')), 'true');
  const vis = await shown(p);
  for (const a of ['jaco~10', 'jaco~10~1', 'jaco~10~1~4']) assert.ok(vis.includes(a), a);
  await p.waitFor(() => document.querySelector('.pc.sel[data-id="jaco~10~1~4"]'));
  const [fx, fy] = await onCanvas(p, 'jaco~10~1~4');
  assert.ok(Math.abs(fx - 0.5) < 0.03 && Math.abs(fy - 0.42) < 0.03, `centred: ${fx}, ${fy}`);
  assert.strictEqual(await p.text('#cvZ'), '90%');
  // an unknown id is ignored
  await open(p, 'genealogia.html?x#p/ninguem');
  assert.strictEqual(await panel(p), null);
});

E.test('search: marks, Enter shows the first hit, Escape closes the panel and then clears the field', async (p) => {
  await open(p);
  await p.focus('#q');
  await p.type('a');
  assert.strictEqual(await p.eval(() => document.getElementById('cv').classList.contains('searching')), true);
  assert.ok(!(await shown(p)).includes('abraao~0~0'), 'one letter opens no branch');
  await p.press('Backspace');
  await p.type('ismael');
  await p.waitFor(() => document.querySelector('.pc.hit[data-id="abraao~0"]'));
  assert.ok((await shown(p)).includes('abraao~0'));
  assert.ok((await shown(p)).includes('abraao~0~0'), 'a hit opens its branch');
  await p.press('Enter');
  await p.waitFor(() => !document.getElementById('pd').hidden);
  assert.strictEqual((await panel(p)).name, 'Ismael');
  assert.strictEqual((await panel(p)).hash, '#p/abraao~0');
  // The page centres the chosen person after a short pause of its own: wait until it is there,
  // then for the camera to stop.
  await p.waitFor((i) => {
    const c = document.getElementById('cv').getBoundingClientRect();
    const r = document.querySelector(`.pc[data-id="${i}"]`).getBoundingClientRect();
    return Math.abs((r.left + r.width / 2 - c.left) / c.width - 0.5) < 0.03 && Math.abs((r.top + r.height / 2 - c.top) / c.height - 0.42) < 0.03;
  }, 'abraao~0', 10000);
  await settled(p);
  const [fx, fy] = await onCanvas(p, 'abraao~0');
  assert.ok(Math.abs(fx - 0.5) < 0.03 && Math.abs(fy - 0.42) < 0.03, `centred: ${fx}, ${fy}`);
  await p.focus('#cv');
  await p.press('Escape');
  assert.strictEqual(await panel(p), null);
  assert.strictEqual(await p.eval(() => location.hash), '');
  assert.strictEqual(await p.eval(() => document.getElementById('q').value), 'ismael');
  await p.press('Escape');
  assert.strictEqual(await p.eval(() => document.getElementById('q').value), '');
  assert.strictEqual(await p.eval(() => document.querySelectorAll('.pc.hit').length + document.getElementById('cv').classList.contains('searching')), 0);
  // Escape inside the field empties it too: the header search's first Escape closes its list of
  // results, the second empties the field.
  await p.focus('#q');
  await p.type('rute');
  await p.waitFor(() => !!document.querySelector('[role="listbox"]:not([hidden])'));
  await p.press('Escape');
  await p.press('Escape');
  assert.strictEqual(await p.eval(() => document.getElementById('q').value + document.querySelectorAll('.pc.hit').length), '0');
  // Ctrl + K focuses the field
  await p.focus('#cv');
  await p.press('Control+k');
  assert.strictEqual(await p.eval(() => document.activeElement.id), 'q');
});

E.test('the person panel: facts, relations and links', async (p) => {
  const cases = [
    ['adao', (pn) => {
      assert.deepStrictEqual(pn.father, ['Pai', 'Criado por Deus (Lc 3:38)']);
      assert.strictEqual(pn.facts.Gerou, 'Sete aos 130 anos');
      assert.strictEqual(pn.facts.Nasceu, 'ano 0 desde a Criação · c. 4114 a.C.');
      assert.strictEqual(pn.facts.Morreu, 'ano 930 · c. 3184 a.C.');
      assert.strictEqual(pn.facts.Esposa, 'Eva');
      assert.strictEqual(pn.facts['Geração'], '1ª desde Adão');
      assert.match(pn.text, /Ver este momento no fluxo Panorama/);
    }],
    ['jesus', (pn) => {
      assert.deepStrictEqual(pn.kids, ['Filho na linhagem', '—']);
      assert.strictEqual(pn.facts['Geração'], '60ª em Mateus · 75ª em Lucas');
      assert.strictEqual(pn.facts.Data, 'c. 4 a.C.');
      assert.ok(!('Nasceu' in pn.facts));
    }],
    ['enoque', (pn) => {
      assert.strictEqual(pn.facts.Trasladado, 'ano 987 · c. 3127 a.C.');
      assert.ok(!('Morreu' in pn.facts));
      assert.strictEqual(pn.facts.Viveu, '365 anos, trasladado');
    }],
    ['davi', (pn) => {
      assert.ok(!('Gerou' in pn.facts));
      assert.strictEqual(pn.facts.Data, 'c. 1040–970 a.C.');
      assert.deepStrictEqual(pn.kids, ['Filho na linhagem', 'Salomão', 'Natã']);
    }],
    ['salatiel', (pn) => {
      assert.deepStrictEqual(pn.father, ['Pai', 'Jeconias', 'Neri']);
      assert.strictEqual(pn.facts['Geração'], '48ª em Mateus · 54ª em Lucas');
    }],
    ['noe~1', (pn) => {
      assert.strictEqual(pn.name, 'Jafé');
      assert.strictEqual(pn.facts['Geração'], '11ª desde Adão · fora da linha de Jesus');
      assert.strictEqual(pn.kids[0], 'Filhos');
      assert.ok(pn.nat);
    }],
    ['roboao', (pn) => {
      assert.strictEqual(pn.facts.Genealogia, 'Mateus 1');
      assert.match(pn.text, /Outros filhos28 filhos e 60 filhas/);
    }],
  ];
  // A fresh document each time (the page does not follow later fragment changes).
  for (const [id, check] of cases) {
    await open(p, `genealogia.html?${id}#p/` + id);
    await p.waitFor(() => !document.getElementById('pd').hidden);
    check(await panel(p));
  }
  // a homonym button opens the other record; the panel's arrows step along the line
  await open(p, 'genealogia.html?er#p/er');
  assert.match((await panel(p)).text, /A Bíblia tem mais de um Er\. Não confundir com:/);
  await p.click('.pd-hom[data-go="juda~0"]');
  await p.waitFor(() => location.hash === '#p/juda~0');
  assert.strictEqual((await panel(p)).name, 'Er');
  await p.click('.pd-rel [data-pnav="prev"]');
  await p.waitFor(() => location.hash === '#p/juda');
  await p.click('.pd [data-close]');
  assert.strictEqual(await panel(p), null);
  assert.strictEqual(await p.eval(() => document.querySelectorAll('.pc.sel').length), 0);
  assert.deepStrictEqual(await p.errors(), []);
});

E.test('illustrations: the gen- entry first, then the diagram\'s, else the initial', async (p) => {
  await p.openWithInit('genealogia.html#p/adao', () => {
    // The test's own table, frozen so the site's tables add nothing to it.
    window.IMAGES = Object.freeze({
      'ev-queda': { src: 'img/x.jpg', t: 'A queda', by: 'Gravura', lic: 'Domínio público', url: 'https://commons.wikimedia.org/' },
      'gen-isaque': { src: 'img/gen/isaque.jpg', th: 'img/gen/mini/isaque.jpg', t: 'Isaque, o filho da promessa', by: 'Desenhada', lic: 'Ilustração', pos: '50% 35%' },
    });
  });
  await ready(p);
  let pn = await panel(p);
  assert.match(pn.img, /img\/x\.jpg$/);
  assert.match(pn.text, /Wikimedia Commons/);
  assert.deepStrictEqual(await p.eval(() => {
    const av = (id) => document.querySelector(`.pc[data-id="${id}"] .av`);
    return [av('isaque').querySelector('img').getAttribute('src'), av('isaque').querySelector('img').style.objectPosition, av('sete').textContent];
  }), ['img/gen/mini/isaque.jpg', '50% 35%', 'S']);
  await p.click('.pd-rel [data-pnav="next"]');
  await p.eval(() => { location.hash = ''; });
  await p.eval(() => document.querySelector('.pc[data-id="isaque"]').click());
  pn = await panel(p);
  assert.match(pn.img, /img\/gen\/isaque\.jpg$/);
  assert.ok(!/Wikimedia Commons/.test(pn.text), 'no link without url');
});

E.test('keyboard: a focused card opens with Enter, and focusing never scrolls the canvas', async (p) => {
  await open(p);
  await p.focus('.pc[data-id="jarede"]');
  await p.press('Enter');
  await p.waitFor(() => !document.getElementById('pd').hidden);
  assert.strictEqual((await panel(p)).name, 'Jarede');
  // the engine scrolls the canvas to the focused card; the view resets that scroll at once
  await p.waitFor(() => document.getElementById('cv').scrollTop === 0 && document.getElementById('cv').scrollLeft === 0, null, 3000);
  // every record is a focusable button with a name
  assert.strictEqual(await p.eval(() => [...document.querySelectorAll('.gn .pc')].filter((b) => b.tagName === 'BUTTON' && b.textContent.trim()).length), 543);
  // the ages chart: Enter on a row opens the person
  await p.focus('.ag-r[data-id="jaco"]');
  assert.match(await p.text('#agesInfo'), /^Jacó · 2006–1859 a\.C\. · viveu 147 anos\. Conviveu com: Sem \(50 anos\), Salá \(18 anos\), Héber \(79 anos\), Abraão \(15 anos\), Isaque \(120 anos\)\./);
  await p.press('Enter');
  await p.waitFor(() => location.hash === '#p/jaco');
});

E.test('a drag that starts on a card pans without opening it; a click opens it', async (p) => {
  await open(p);
  await p.click('.goto [data-fly="tree"]');
  await atTree(p);
  const [x, y] = await centre(p, '.pc[data-id="sete"]');
  const t0 = await p.eval(() => document.getElementById('cvW').style.transform);
  await p.mouse.move(x, y);
  await p.mouse.down();
  await p.mouse.move(x + 20, y + 10);
  await p.mouse.move(x + 60, y + 40);
  await p.mouse.up();
  await new Promise((r) => setTimeout(r, 100));
  assert.strictEqual(await panel(p), null);
  assert.notStrictEqual(await p.eval(() => document.getElementById('cvW').style.transform), t0);
  assert.ok(await p.eval(() => document.getElementById('cv').classList.contains('used')));
  const [x2, y2] = await centre(p, '.pc[data-id="sete"]');
  await p.mouse.click(x2, y2);
  await p.waitFor(() => !document.getElementById('pd').hidden);
  assert.strictEqual((await panel(p)).name, 'Sete');
  // the plain wheel pans, Ctrl + wheel zooms
  const k0 = await p.text('#cvZ');
  await p.mouse.move(300, 400);
  await p.mouse.wheel(0, 120);
  assert.strictEqual(await p.text('#cvZ'), k0);
});

E.test('narrow screen: bottom sheet, the "Ir para" bar at the bottom, no zoom badge', async (p) => {
  await open(p, 'genealogia.html#p/boaz');
  await p.waitFor(() => !document.getElementById('pd').hidden && !document.getElementById('pd').getAnimations().length);
  const r = await p.eval(() => {
    const b = (s) => { const x = document.querySelector(s).getBoundingClientRect(); return [Math.round(x.left), Math.round(x.top), Math.round(x.width), Math.round(x.bottom)]; };
    return { pd: b('#pd'), goto: b('.goto'), z: getComputedStyle(document.getElementById('cvZ')).display,
      ph: document.getElementById('q').placeholder, h: innerHeight, w: innerWidth, pn: document.querySelector('.pn-ages').offsetWidth };
  });
  assert.strictEqual(r.pd[0], 0);
  assert.strictEqual(r.pd[2], r.w);
  assert.ok(Math.abs(r.pd[3] - r.h) <= 1, 'on the bottom edge');
  assert.ok(r.pd[1] >= r.h * 0.18 - 1, 'at most 82 % of the height');
  assert.ok(r.goto[3] >= r.h - 10, 'the bar sits on the bottom edge');
  assert.strictEqual(r.z, 'none');
  assert.strictEqual(r.ph, 'Buscar…');
  assert.strictEqual(r.pn, 350);
  assert.deepStrictEqual(await p.errors(), []);
}, { page: { viewport: { width: 380, height: 700 } } });

E.test('reduced motion: flights land at once and the panel does not slide', async (p) => {
  await open(p);
  const t0 = await p.eval(() => document.getElementById('cvW').style.transform);
  await p.click('.goto [data-fly="nat"]');
  const t1 = await p.eval(() => document.getElementById('cvW').style.transform);
  assert.notStrictEqual(t1, t0);
  await new Promise((r) => setTimeout(r, 300));
  assert.strictEqual(await p.eval(() => document.getElementById('cvW').style.transform), t1, 'no animation after the click');
  await p.eval(() => document.querySelector('.pc[data-id="sem"]').click());
  assert.strictEqual(await p.eval(() => getComputedStyle(document.getElementById('pd')).animationName), 'none');
}, { page: { reducedMotion: true } });

E.test('both themes pass axe-core with a person open', async (p) => {
  const axe = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
  for (const theme of ['dark', 'light']) {
    await open(p, 'genealogia.html#p/abraao', { 'fx.theme': JSON.stringify(theme) });
    await p.raw.addScriptTag({ content: axe });
    const bad = await p.eval(async () => {
      const r = await window.axe.run(document, { resultTypes: ['violations'] });
      return r.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
        .map((v) => v.id + ': ' + v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', '));
    });
    assert.deepStrictEqual(bad, [], theme);
  }
}, { engines: ['chromium'], why: 'axe-core runs in Chromium; the themes are the same style sheets in the host' });

E.test('the opening numbers, the facts under the ages chart and the Table of Nations', async (p) => {
  await open(p);
  assert.deepStrictEqual(await p.eval(() => [...document.querySelectorAll('#stats .st b')].map((b) => b.textContent)),
    ['98', '445', '60', '75', 'c. 4110']);
  const facts = await p.eval(() => [...document.querySelectorAll('#facts .fc p')].map((x) => x.textContent));
  assert.deepStrictEqual(facts, [
    'Lameque, pai de Noé, nasceu 874 anos depois da Criação e conviveu 56 anos com Adão.',
    'Metusalém morreu no ano 1656 desde a Criação, o mesmo ano do Dilúvio (Noé tinha 600 anos).',
    'Noé morreu 58 anos depois do nascimento de Abraão.',
    'Sem, que viu o mundo antes do Dilúvio, viveu 35 anos além da morte de Abraão*.',
    'Antes do Dilúvio a média é de 912 anos; de Pelegue a Naor, 214; Jacó viveu 147.',
  ]);
  const chart = await p.eval(() => ({
    rows: document.querySelectorAll('.ag-r').length,
    enoque: document.querySelector('.ag-r[data-id="enoque"] .ag-l').textContent,
    flood: document.querySelector('.ag-flt').textContent,
  }));
  assert.deepStrictEqual(chart, { rows: 22, enoque: '365 ↑', flood: 'Dilúvio · 2458 a.C.' });
  assert.deepStrictEqual(await p.eval(() => [...document.querySelectorAll('.nc-n')].map((x) => x.textContent)), ['14 nomes', '30 nomes', '26 nomes']);
  assert.deepStrictEqual(await p.eval(() => [...document.querySelectorAll('#nat button.nr')].map((b) => b.dataset.go)),
    ['arfaxade', 'sala', 'heber', 'pelegue']);
  await p.click('.goto [data-fly="nat"]');
  await atPanel(p, 'nat');
  await p.click('.nc-go[data-go="noe~1"]');
  await p.waitFor(() => location.hash === '#p/noe~1');
  assert.strictEqual((await panel(p)).name, 'Jafé');
  // the panel's button flies back to the table while the panel stays open
  await p.click('.pd-nat');
  await atPanel(p, 'nat');
  assert.strictEqual(await p.eval(() => document.getElementById('pd').hidden), false);
  // the row may sit below the fold of the canvas, which never scrolls: activated directly
  await p.eval(() => document.querySelector('#nat button.nr[data-go="heber"]').click());
  await p.waitFor(() => location.hash === '#p/heber');
  // a mouse click on a chart row opens the person at once
  await p.click('.goto [data-fly="ages"]');
  await atPanel(p, 'ages');
  const [x, y] = await centre(p, '.ag-r[data-id="adao"] .ag-b');
  await p.mouse.click(x, y);
  await p.waitFor(() => location.hash === '#p/adao');
  assert.match(await p.text('#agesInfo'), /Conviveu com: Sete \(800 anos\), Enos \(695 anos\), Cainã \(605 anos\), Maalalel \(535 anos\), Jarede \(470 anos\), Enoque \(308 anos\), Metusalém \(243 anos\), Lameque \(56 anos\)\./);
});

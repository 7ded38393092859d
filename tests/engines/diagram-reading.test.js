'use strict';
// What a reader meets on the diagram, in Chromium and in the host: the first view of every flow
// (titles legible, the reading's start in view, fitting one key away), labels that never run
// into each other or into a border, the hint line, the card that gives the reader's place back,
// and the overlays that hold the focus (home screen, tour, flow drawer).
const assert = require('node:assert');
const { useEngines } = require('../lib/engines');

const E = useEngines();
const FLOWS = ['panorama', '2300', '1260', 'imperios', 'trombetas', 'antigo', 'finais'];

async function open(p, hash, storage = { 'fx.seen': 'true', 'fx.visited': 'true' }) {
  await p.setStorage(storage);
  await p.goto('diagrama.html' + hash);
  await p.waitFor(() => window.FX && window.FX.flow && window.FX.view && window.FX.startTour);
}
const settled = (p) => p.waitFor(() => !window.FX.view.animating, null, 15000);
const focused = (p) => p.eval(() => {
  const a = document.activeElement;
  return a ? (a.id || a.className || a.tagName) : null;
});
const fitted = (p) => p.eval(() => {
  const v = window.FX.view.view, t = window.FX.view.fitTarget();
  return Math.abs(v.k - t.k) < 1e-9 && Math.abs(v.x - t.x) < 0.01 && Math.abs(v.y - t.y) < 0.01;
});

E.test('diagram first view: every flow opens with its titles at 11 px or more, where its reading starts; 1 fits it all', async (p) => {
  for (const [w, h] of [[1024, 600], [1366, 768], [380, 740]]) {
    await p.setViewport(w, h);
    await open(p, '#/panorama');
    for (const id of FLOWS) {
      if (id !== 'panorama') await p.eval((f) => window.FX.openFlow(f), id);
      const got = await p.eval(() => {
        const FX = window.FX, k = FX.view.view.k;
        const px = Math.min(...[...document.querySelectorAll('.nd .lb b')].map((b) => parseFloat(getComputedStyle(b).fontSize) * k));
        const c = document.getElementById('canvas').getBoundingClientRect();
        // Where the reading starts: the first starting point of the run order.
        const start = FX.order().find((i) => FX.nodes.find((n) => n.id === i).isStart);
        const f = FX.node(start).querySelector('.box').getBoundingClientRect();
        return { px, inView: f.left >= c.left && f.right <= c.right && f.top >= c.top && f.bottom <= c.bottom };
      });
      assert.ok(got.px >= 11 - 1e-9, `${id} at ${w} × ${h}: titles ${got.px} px`);
      assert.strictEqual(got.inView, true, `${id} at ${w} × ${h}: the reading's start in view`);
    }
  }
  await p.press('1');
  await settled(p);
  assert.strictEqual(await fitted(p), true, '1 fits the whole flow');
  assert.deepStrictEqual(await p.errors(), []);
});

E.test('diagram labels: none runs into another label, a node, a group border or caption, or a note, in all seven flows', async (p) => {
  for (const [w, h] of [[1280, 820], [380, 740]]) {
    await p.setViewport(w, h);
    await open(p, '#/panorama');
    await p.eval(() => document.fonts.ready.then(() => true));
    const found = await p.eval((ids) => {
      const out = [];
      const hit = (a, b) => a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b;
      for (const id of ids) {
        window.FX.openFlow(id);
        window.FX.view.set(0, 0, 1);
        const wr = document.getElementById('world').getBoundingClientRect();
        const box = (r) => ({ l: r.left - wr.left, t: r.top - wr.top, r: r.right - wr.left, b: r.bottom - wr.top });
        // The text's own boxes, line by line, not the label's 160-unit column.
        const text = (el) => { const g = document.createRange(); g.selectNodeContents(el); return [...g.getClientRects()].map(box); };
        const nodes = [...document.querySelectorAll('#nodes .nd')].map((nd) => ({ id: nd.dataset.id,
          text: [...nd.querySelectorAll('.lb b, .lb span')].flatMap(text), face: box(nd.querySelector('.box').getBoundingClientRect()) }));
        const groups = [...document.querySelectorAll('#notes .grp')].map((g) => {
          const r = box(g.getBoundingClientRect()), s = 1.5;
          return { t: g.textContent, caption: text(g.querySelector('span')),
            border: [{ ...r, b: r.t + s }, { ...r, t: r.b - s }, { ...r, r: r.l + s }, { ...r, l: r.r - s }] };
        });
        const stickies = [...document.querySelectorAll('#notes .stk')].map((s) => box(s.getBoundingClientRect()));
        nodes.forEach((n, i) => {
          const over = (rs, what) => { if (n.text.some((a) => rs.some((b) => hit(a, b)))) out.push(`${id}: ${n.id} × ${what}`); };
          nodes.forEach((m, j) => {
            if (j > i) over(m.text, m.id);
            if (j !== i) over([m.face], 'face of ' + m.id);
          });
          groups.forEach((g) => { over(g.border, 'border of ' + g.t); over(g.caption, 'caption of ' + g.t); });
          over(stickies, 'a note');
        });
      }
      return out;
    }, FLOWS);
    assert.deepStrictEqual(found, [], `${w} × ${h}`);
  }
});

E.test('diagram hint line: shown on arrival, gone after the first gesture, and for good', async (p) => {
  await open(p, '#/2300');
  const shown = () => p.eval(() => !document.getElementById('hint').hidden);
  assert.strictEqual(await shown(), true);
  const c = await p.eval(() => { const r = document.getElementById('canvas').getBoundingClientRect(); return { x: r.left + 200, y: r.top + 200 }; });
  await p.mouse.move(c.x, c.y);
  await p.mouse.wheel(0, 100);
  await p.waitFor(() => document.getElementById('hint').hidden);
  await p.reload();
  await p.waitFor(() => window.FX && window.FX.flow);
  assert.strictEqual(await shown(), false);
});

E.test('diagram card: closing gives back the view from before it, unless the reader moved it meanwhile', async (p) => {
  await open(p, '#/2300');
  const before = await p.eval(() => window.FX.view.view);
  // A node in view that has a node before it in the reading.
  const at = await p.eval(() => {
    const FX = window.FX, c = document.getElementById('canvas').getBoundingClientRect();
    const id = FX.order().slice(1).find((i) => {
      const f = FX.node(i).querySelector('.box').getBoundingClientRect();
      return f.left >= c.left && f.right <= c.right && f.top >= c.top && f.bottom <= c.bottom - 80;
    });
    const f = FX.node(id).querySelector('.box').getBoundingClientRect();
    return { id, x: f.left + f.width / 2, y: f.top + f.height / 2 };
  });
  await p.mouse.click(at.x, at.y);
  await p.waitFor(() => !document.getElementById('ndv').hidden);
  await settled(p);
  const during = await p.eval(() => window.FX.view.view);
  assert.notDeepStrictEqual(during, before, 'the card moved the view toward itself');
  await p.press('Escape');
  await p.waitFor(() => document.getElementById('ndv').hidden);
  await settled(p);
  const after = await p.eval(() => window.FX.view.view);
  for (const c of ['x', 'y', 'k']) assert.ok(Math.abs(after[c] - before[c]) < 1e-6, `${c}: ${after[c]} vs ${before[c]}`);
  // The card's ‹ › keep the place from before the first card.
  await p.focus(`.nd[data-id="${at.id}"] .box`);
  await p.press('Enter');
  await p.waitFor(() => !document.getElementById('ndv').hidden);
  await settled(p);
  await p.click('#ndvHead [data-pnav="prev"]');
  await p.waitFor((id) => window.FX.ndv !== id, at.id);
  await settled(p);
  await p.press('Escape');
  await settled(p);
  assert.ok(Math.abs((await p.eval(() => window.FX.view.view.x)) - before.x) < 1e-6, 'back where the reader was');
  // Moved while the card showed: the view stays where it was moved.
  await p.eval((id) => window.FX.openNDV(id), at.id);
  await settled(p);
  const moved = await p.eval(() => { const v = window.FX.view.view; window.FX.view.set(v.x - 90, v.y + 30); return window.FX.view.view; });
  await p.press('Escape');
  await p.waitFor(() => document.getElementById('ndv').hidden);
  assert.deepStrictEqual(await p.eval(() => [window.FX.view.animating, window.FX.view.view]), [false, moved]);
});

E.test('diagram home screen on arrival: what it covers is inert, Tab walks it, Escape closes it, the focus goes to the flow', async (p) => {
  await open(p, '', {});
  await p.waitFor(() => document.body.classList.contains('home-on'));
  // A modal dialog: the header above it is inert too.
  assert.deepStrictEqual(await p.eval(() => [document.activeElement.id, document.querySelector('.app').inert, document.getElementById('site').inert,
    document.getElementById('home').getAttribute('aria-modal')]), ['home', true, true, 'true']);
  for (let i = 0; i < 8; i++) {
    await p.press('Tab');
    assert.strictEqual(await p.eval(() => document.getElementById('home').contains(document.activeElement)), true, `Tab ${i + 1} stays in it`);
  }
  await p.press('Shift+Tab');
  assert.strictEqual(await p.eval(() => !document.querySelector('.app').contains(document.activeElement)), true, 'nothing under it');
  await p.press('Escape');
  await p.waitFor(() => document.getElementById('home').hidden);
  assert.deepStrictEqual([await focused(p), await p.eval(() => [document.querySelector('.app').inert, document.getElementById('site').inert])],
    ['canvas', [false, false]]);
  // "Abrir os fluxos" and a flow card put the focus on the canvas too.
  for (const go of ['.h-top [data-go="app"]', '#fcards [data-go="1260"]']) {
    await p.click('#homeBtn');
    await p.waitFor(() => !document.getElementById('home').hidden && document.activeElement.id === 'home');
    await p.click(go);
    await p.waitFor(() => document.getElementById('home').hidden);
    assert.strictEqual(await focused(p), 'canvas', go);
  }
  assert.strictEqual(await p.eval(() => window.FX.flow.id), '1260');
  // Ctrl+K over the home screen leads into the flows, with the palette in use.
  await p.click('#homeBtn');
  await p.waitFor(() => !document.getElementById('home').hidden);
  await p.press('Control+k');
  await p.waitFor(() => document.getElementById('home').hidden && !document.getElementById('pal').hidden);
  assert.deepStrictEqual(await p.eval(() => [document.activeElement.id, document.getElementById('pal').inert]), ['q', false]);
  assert.deepStrictEqual(await p.errors(), []);
});

// Shows the tour's step 10 (the card of ev-1844) and lists what of the card its pop-up covers.
async function step10(p, at, parts) {
  await p.eval(() => window.FX.tourGo(9));
  await at(9);
  await p.waitFor(() => !window.FX.view.animating && document.querySelector('#ndv .ndv-in').getAnimations().length === 0, null, 15000);
  // Placed for the card as it now stands, once the pop-up has slid there.
  await p.eval(() => window.FX.tourPlace());
  await p.waitFor(() => document.querySelector('.tour-pop').getAnimations().length === 0, null, 15000);
  return p.eval((q) => {
    const a = document.querySelector('.tour-pop').getBoundingClientRect();
    return [...document.querySelectorAll(q)].filter((el) => {
      const b = el.getBoundingClientRect();
      return Math.min(a.right, b.right) > Math.max(a.left, b.left) && Math.min(a.bottom, b.bottom) > Math.max(a.top, b.top);
    }).map((el) => el.id || el.className);
  }, parts);
}

E.test('diagram tour on a narrow window: step 10 leaves the card\'s heading, toolbar and text uncovered', async (p) => {
  await p.setViewport(380, 760);
  await open(p, '#/2300');
  const at = (i) => p.waitFor((n) => window.FX.tourStep === n && !document.querySelector('.tour-pop').classList.contains('dim'), i, 15000);
  await p.eval(() => window.FX.startTour());
  await at(0);
  assert.deepStrictEqual(await step10(p, at, '#ndvTitle, #ndvFx, #ndv .ndv-body'), []);
});

E.test('diagram tour: Enter presses the focused button, Tab stays in the pop-up, the end fits the flow and gives the focus back', async (p) => {
  await open(p, '#/2300');
  const at = (i) => p.waitFor((n) => window.FX.tourStep === n && !document.querySelector('.tour-pop').classList.contains('dim'), i, 15000);
  const start = async () => { await p.focus('#tourBtn'); await p.press('Enter'); await at(0); };
  const ended = () => p.waitFor(() => document.getElementById('tour').hidden);
  await start();
  for (let i = 0; i < 5; i++) {
    await p.press('Tab');
    assert.strictEqual(await p.eval(() => document.querySelector('.tour-pop').contains(document.activeElement)), true, `Tab ${i + 1}`);
  }
  // "Voltar" goes back, "Pular" and "×" end the tour.
  await p.press('ArrowRight');
  await at(1);
  await p.press('ArrowRight');
  await at(2);
  await p.focus('.tour-pop .tp-back');
  await p.press('Enter');
  await at(1);
  await p.press('ArrowLeft');
  await at(0);
  await p.focus('.tour-pop .tp-skip');
  await p.press('Enter');
  await ended();
  assert.strictEqual(await focused(p), 'tourBtn');
  await start();
  await p.focus('.tour-pop .tp-x');
  await p.press('Enter');
  await ended();
  assert.strictEqual(await focused(p), 'tourBtn');
  // Step 10 leaves the card uncovered; "Concluir" leaves the whole flow in view.
  await start();
  assert.deepStrictEqual(await step10(p, at, '#ndv .ndv-in'), [], 'the pop-up beside the card');
  await p.eval(() => window.FX.tourGo(12));
  await at(12);
  assert.strictEqual(await p.text('.tour-pop p'), 'Para rever este guia ou os tipos de nó, volte a Como usar o diagrama. Bons estudos!');
  await p.press('Enter');
  await ended();
  await settled(p);
  assert.deepStrictEqual([await fitted(p), await focused(p)], [true, 'tourBtn']);
  assert.deepStrictEqual(await p.errors(), []);
});

E.test('diagram flow drawer at 380 px: the current flow has the focus, the rest is inert, the focus comes back', async (p) => {
  await p.setViewport(380, 740);
  await open(p, '#/2300');
  const state = () => p.eval(() => [document.getElementById('menuBtn').getAttribute('aria-expanded'), document.body.classList.contains('side-on'),
    document.querySelector('.main').inert, document.getElementById('site').inert]);
  assert.deepStrictEqual(await state(), ['false', false, false, false]);
  await p.focus('#menuBtn');
  await p.press('Enter');
  await p.waitFor(() => document.body.classList.contains('side-on'));
  assert.deepStrictEqual(await state(), ['true', true, true, true]);
  assert.strictEqual(await p.eval(() => document.activeElement.getAttribute('data-flow')), '2300');
  await p.press('Escape');
  await p.waitFor(() => !document.body.classList.contains('side-on'));
  assert.deepStrictEqual([await state(), await focused(p)], [['false', false, false, false], 'menuBtn']);
  // Choosing a flow with the keyboard: the drawer closes and the focus is on the menu button.
  await p.press('Enter');
  await p.waitFor(() => document.activeElement.getAttribute('data-flow') === '2300');
  await p.press('Tab');
  assert.strictEqual(await p.eval(() => document.activeElement.getAttribute('data-flow')), '1260');
  await p.press('Enter');
  await p.waitFor(() => window.FX.flow.id === '1260' && !document.body.classList.contains('side-on'));
  assert.strictEqual(await focused(p), 'menuBtn');
  // The tour started from the drawer: the shade makes the page inert, the end gives the focus to
  // the menu button.
  await p.click('#menuBtn');
  await p.waitFor(() => document.activeElement.getAttribute('data-flow') === '1260');
  await p.focus('#tourBtn');
  await p.press('Enter');
  await p.waitFor(() => window.FX.tourStep === 0 && !document.querySelector('.tour-pop').classList.contains('dim'), null, 15000);
  // (inert themselves or inside what is)
  const inert = (q) => p.eval((s) => !!document.querySelector(s).closest('[inert]'), q);
  assert.deepStrictEqual([await inert('.main'), await inert('#site')], [true, true]);
  await p.press('Escape');
  await p.waitFor(() => document.getElementById('tour').hidden);
  assert.deepStrictEqual([await focused(p), await inert('.main'), await inert('#side')], ['menuBtn', false, false]);
  // A window widened with the drawer open leaves nothing inert.
  await p.click('#menuBtn');
  await p.waitFor(() => document.querySelector('.main').inert);
  await p.setViewport(1280, 820);
  await p.waitFor(() => !document.querySelector('.main').inert && !document.getElementById('site').inert);
  assert.deepStrictEqual(await p.errors(), []);
});

'use strict';
// Running the diagram's flows in Chromium: chips, checks and notices of the seven flows, the run
// button's states, reduced motion, and a flow switched while a run is under way.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');
const { openDiagram } = require('./lib/diagram');

const site = useSite();

const openPage = (opts = {}, hash = '#/panorama') => openDiagram(site, hash, opts);

// Runs a flow to its end and reads what the page shows.
async function runFlow(page, id) {
  return page.evaluate(async (fid) => {
    const FX = window.FX;
    FX.openFlow(fid);
    const seen = [];
    const mo = new MutationObserver((ms) => {
      for (const m of ms) {
        const el = m.target;
        if (el.classList && el.classList.contains('running') && !seen.includes(el.dataset.id)) seen.push(el.dataset.id);
      }
    });
    mo.observe(document.getElementById('nodes'), { subtree: true, attributes: true, attributeFilter: ['class'] });
    await FX.execute();
    mo.disconnect();
    const chips = {};
    for (const c of document.querySelectorAll('#chips .chip')) {
      chips[c.dataset.a + '>' + c.dataset.b] = c.textContent + (c.classList.contains('warn') ? ' (warn)' : '');
    }
    const checks = Object.entries(FX.run.results).filter(([, r]) => r.check).map(([k, r]) => k + ':' + r.check);
    return {
      order: seen,
      chips,
      ok: document.querySelectorAll('#nodes .nd.ok').length,
      warn: document.querySelectorAll('#nodes .nd.warn').length,
      nodes: document.querySelectorAll('#nodes .nd').length,
      checks: checks.sort(),
      notice: document.getElementById('toast').textContent,
      button: document.getElementById('runTxt').textContent,
      flowing: document.querySelectorAll('#edges path.flow').length,
    };
  }, id);
}

const EXPECT = {
  panorama: {
    chips: ['eternidade', 'eternidade', 'c. 4114 a.C.', 'c. 4114 a.C.', 'c. 2458 a.C.', '2091 a.C.', '1446 a.C.',
      '1445 a.C.', '605 a.C.', 'c. 4 a.C.', '31 d.C.', '31 d.C.', '31 d.C.', '1517 d.C.', '1844 d.C.', 'futuro'],
    checks: [],
    notice: '✓ Fluxo executado: 17 nós',
  },
  2300: {
    order: ['ev-decreto-artaxerxes', 'c-7sem', 'c-69sem', 'p-70sem', 'sy-dia-ano', 'p-2300', 'o-408', 'ev-batismo',
      'ev-estevao', 'c-meia', 'ev-crucifixao', 'sy-santuario', 'ev-1844'],
    chips: {
      'ev-decreto-artaxerxes>c-7sem': '457 a.C.', 'ev-decreto-artaxerxes>c-69sem': '457 a.C.',
      'ev-decreto-artaxerxes>p-70sem': '457 a.C.', 'ev-decreto-artaxerxes>p-2300': '457 a.C.',
      'c-7sem>o-408': '408 a.C.', 'c-69sem>ev-batismo': '27 d.C.', 'ev-batismo>c-meia': '27 d.C.',
      'c-meia>ev-crucifixao': '31 d.C.', 'p-70sem>ev-estevao': '34 d.C.', 'p-2300>ev-1844': '1844 d.C.',
    },
    checks: ['ev-1844:exact', 'ev-batismo:exact', 'ev-crucifixao:exact', 'ev-estevao:exact', 'o-408:exact'],
    notice: '✓ Fluxo executado: 13 nós · 5 profecias conferem com a história',
  },
  1260: {
    order: ['ev-538', 'ev-508', 'sy-tempo', 'p-1260', 'p-1290', 'p-1335', 'ev-1798', 'o-1843'],
    chips: {
      'ev-538>p-1260': '538 d.C.', 'ev-508>p-1290': '508 d.C.', 'ev-508>p-1335': '508 d.C.',
      'p-1260>ev-1798': '1798 d.C.', 'p-1290>ev-1798': '1798 d.C.', 'p-1335>o-1843': '1843 d.C.',
    },
    checks: ['ev-1798:exact', 'o-1843:exact'],
    notice: '✓ Fluxo executado: 8 nós · 2 profecias conferem com a história',
  },
  imperios: {
    chips: {
      'imp-babilonia>imp-medopersia': 'Babilônia', 'imp-medopersia>imp-grecia': 'Medo-Pérsia',
      'imp-grecia>imp-roma': 'Grécia', 'imp-roma>imp-divididos': 'Roma',
      'imp-divididos>imp-reino-deus': 'Reinos divididos da Europa',
    },
    checks: [],
    notice: '✓ Fluxo executado: 20 nós',
  },
  trombetas: {
    order: ['ev-osman', 'sy-dia-ano', 'p-5trombeta', 'ev-1449', 'p-6trombeta', 'ev-1840'],
    chips: {
      'ev-osman>p-5trombeta': '1299 d.C.', 'p-5trombeta>ev-1449': '1449 d.C.', 'ev-1449>p-6trombeta': '1449 d.C.',
      'p-6trombeta>ev-1840': '1840 d.C.',
    },
    checks: ['ev-1449:exact', 'ev-1840:exact'],
    notice: '✓ Fluxo executado: 6 nós · 2 profecias conferem com a história',
  },
  antigo: {
    order: ['ev-noe-prega', 'ev-jaco-egito', 'ev-cativeiro-daniel', 'p-120', 'p-430', 'p-70anos', 'ev-diluvio',
      'ev-exodo', 'o-536', 'p-40anos', 'ev-canaa'],
    chips: {
      'ev-noe-prega>p-120': 'c. 2578 a.C.', 'p-120>ev-diluvio': '2458 a.C.', 'ev-jaco-egito>p-430': '1876 a.C.',
      'p-430>ev-exodo': '1446 a.C.', 'ev-exodo>p-40anos': '1446 a.C.', 'p-40anos>ev-canaa': '1406 a.C.',
      'ev-cativeiro-daniel>p-70anos': '605 a.C.', 'p-70anos>o-536': '535 a.C.',
    },
    checks: ['ev-canaa:exact', 'ev-diluvio:exact', 'ev-exodo:exact', 'o-536:inclusive'],
    notice: '✓ Fluxo executado: 11 nós · 4 profecias conferem com a história',
  },
  finais: {
    order: ['sy-tres-anjos', 'ev-alto-clamor', 'sy-besta-terra', 'sy-marca', 'sy-selo', 'ev-marca-besta',
      'ev-fim-graca', 'sy-nova-jerusalem', 'ev-pragas', 'ev-angustia', 'ev-segunda-vinda', 'p-milenio',
      'ev-terceira-vinda', 'ev-juizo-final', 'ev-nova-terra'],
    chips: {
      'ev-alto-clamor>ev-marca-besta': 'futuro', 'ev-marca-besta>ev-fim-graca': 'futuro',
      'ev-fim-graca>ev-pragas': 'futuro', 'ev-pragas>ev-angustia': 'futuro', 'ev-angustia>ev-segunda-vinda': 'futuro',
      'ev-segunda-vinda>p-milenio': 'futuro', 'p-milenio>ev-terceira-vinda': '+1000 anos',
      'ev-terceira-vinda>ev-juizo-final': 'futuro', 'ev-juizo-final>ev-nova-terra': 'futuro',
    },
    checks: [],
    notice: '✓ Fluxo executado: 15 nós',
  },
};

test('the seven flows run to their chips, checks and notices', async () => {
  const page = await openPage({ reducedMotion: 'reduce' });
  const orders = {};
  for (const [id, want] of Object.entries(EXPECT)) {
    const got = await runFlow(page, id);
    orders[id] = got.order;
    if (Array.isArray(want.chips)) assert.deepStrictEqual(Object.values(got.chips), want.chips, id + ' chips');
    else assert.deepStrictEqual(got.chips, want.chips, id + ' chips');
    if (want.order) assert.deepStrictEqual(got.order, want.order, id + ' order');
    assert.strictEqual(got.order.length, got.nodes, id + ': every node runs');
    assert.deepStrictEqual(got.checks, want.checks, id + ' checks');
    assert.strictEqual(got.ok, got.nodes, id + ': every node ok');
    assert.strictEqual(got.warn, 0, id);
    assert.strictEqual(got.notice, want.notice, id + ' notice');
    assert.strictEqual(got.button, 'Executar de novo', id);
    assert.strictEqual(got.flowing, 0, id);
  }
  // The empires come after their symbols.
  const imp = orders.imperios;
  assert.deepStrictEqual(imp.slice(0, 4), ['sy-ouro', 'sy-leao', 'imp-babilonia', 'sy-prata']);
  assert.deepStrictEqual(imp.slice(-2), ['sy-pedra', 'imp-reino-deus']);
  assert.deepStrictEqual(page.errors, []);
});

test('runs are kept per flow: reopening shows the results and "Executar de novo"', async () => {
  const page = await openPage({ reducedMotion: 'reduce' }, '#/2300');
  await runFlow(page, '2300');
  const back = await page.evaluate(() => {
    window.FX.openFlow('1260');
    const fresh = [document.querySelectorAll('#chips .chip').length, document.getElementById('runTxt').textContent,
      document.getElementById('runBtn').getAttribute('aria-label')];
    window.FX.openFlow('2300');
    return { fresh, chips: document.querySelectorAll('#chips .chip').length, ok: document.querySelectorAll('.nd.ok').length,
      text: document.getElementById('runTxt').textContent, title: document.getElementById('runBtn').title,
      okEdges: document.querySelectorAll('#edges path.ok').length };
  });
  assert.deepStrictEqual(back.fresh, [0, 'Executar fluxo', 'Executar fluxo']);
  assert.deepStrictEqual([back.chips, back.ok, back.okEdges], [10, 13, 12]);
  assert.strictEqual(back.text, 'Executar de novo');
  assert.strictEqual(back.title, 'Executar de novo');
});

test('a run steps node by node: busy button, moving dashes, presses ignored', async () => {
  const page = await openPage({}, '#/trombetas');
  await page.click('#runBtn');
  await page.waitForFunction(() => window.FX.running);
  const mid = await page.evaluate(() => ({
    text: document.getElementById('runTxt').textContent,
    busy: document.getElementById('runBtn').classList.contains('busy'),
    running: window.FX.running,
    runningNodes: document.querySelectorAll('.nd.running').length,
  }));
  assert.deepStrictEqual(mid, { text: 'Executando…', busy: true, running: true, runningNodes: 1 });
  // Pressing again, or Ctrl+Enter, during the run changes nothing.
  const before = await page.evaluate(() => { window.__run = window.FX.run; return true; });
  assert.ok(before);
  await page.evaluate(() => document.getElementById('runBtn').click());
  await page.keyboard.press('Control+Enter');
  // The run has reached a node with connections into it (the first node has none).
  await page.waitForFunction(() => window.FX.running && document.querySelector('#edges path.flow'));
  const flowing = await page.evaluate(() => {
    // The colours the busy look is made of, resolved the way the button resolves them (its
    // colour change has ended by now).
    const probe = document.createElement('span');
    probe.style.cssText = 'color: var(--tx-3); background: var(--busy)';
    document.body.appendChild(probe);
    const want = getComputedStyle(probe);
    const look = getComputedStyle(document.getElementById('runBtn'));
    const r = {
      same: window.__run === window.FX.run,
      flow: document.querySelectorAll('#edges path.flow').length,
      look: [look.color === want.color, look.backgroundColor === want.backgroundColor, look.pointerEvents],
    };
    probe.remove();
    return r;
  });
  assert.strictEqual(flowing.same, true);
  assert.deepStrictEqual(flowing.look, [true, true, 'none'], 'faint text on --busy, deaf to the pointer');
  assert.ok(flowing.flow >= 1, 'the connections into the running node carry moving dashes');
  await page.waitForFunction(() => !window.FX.running, null, { timeout: 8000 });
  assert.strictEqual(await page.textContent('#toast'), '✓ Fluxo executado: 6 nós · 2 profecias conferem com a história');
});

test('with reduced motion the run has no waits but still goes node by node', async () => {
  const page = await openPage({ reducedMotion: 'reduce' }, '#/2300');
  const r = await page.evaluate(async () => {
    const t0 = performance.now();
    const steps = [];
    const mo = new MutationObserver(() => {
      const n = document.querySelectorAll('.nd.ok').length;
      if (n && steps[steps.length - 1] !== n) steps.push(n);
    });
    mo.observe(document.getElementById('nodes'), { subtree: true, attributes: true, attributeFilter: ['class'] });
    await window.FX.execute();
    mo.disconnect();
    return { ms: performance.now() - t0, steps };
  });
  // Thirteen waits of 260 ms would take 3.4 s.
  assert.ok(r.ms < 3380, `took ${r.ms} ms`);
  assert.deepStrictEqual(r.steps, [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13]);
  const anim = await page.evaluate(() => getComputedStyle(document.querySelector('.chip')).animationName);
  assert.strictEqual(anim, 'none');
});

test('opening another flow during a run abandons it without touching the new flow', async () => {
  const page = await openPage({}, '#/2300');
  await page.evaluate(() => { window.__exec = window.FX.execute(); });
  await page.waitForFunction(() => Object.keys(window.FX.run.results).length >= 2);
  await page.click('.fl[data-flow="1260"]');
  // The abandoned run ends (its promise settles) at its next step, when it finds another flow.
  await page.evaluate(() => window.__exec);
  const other = await page.evaluate(() => ({
    flow: window.FX.flow.id, running: window.FX.running, run: window.FX.run,
    chips: document.querySelectorAll('#chips .chip').length, ok: document.querySelectorAll('.nd.ok, .nd.running').length,
    text: document.getElementById('runTxt').textContent,
  }));
  assert.deepStrictEqual(other, { flow: '1260', running: false, run: null, chips: 0, ok: 0, text: 'Executar fluxo' });
  // The new flow can be run at once.
  await page.emulateMedia({ reducedMotion: 'reduce' });
  const got = await runFlow(page, '1260');
  assert.strictEqual(got.notice, EXPECT[1260].notice);
  // The abandoned flow keeps its partial run, with nothing left flowing.
  const back = await page.evaluate(() => {
    window.FX.openFlow('2300');
    return { ok: document.querySelectorAll('.nd.ok').length, flow: document.querySelectorAll('#edges path.flow').length,
      text: document.getElementById('runTxt').textContent };
  });
  assert.ok(back.ok >= 2 && back.ok < 13, `partial run: ${back.ok}`);
  assert.strictEqual(back.flow, 0);
  assert.strictEqual(back.text, 'Executar de novo');
  assert.deepStrictEqual(page.errors, []);
});

test('a flow left and reopened within one step of its run shows the partial run at rest', async () => {
  const page = await openPage({}, '#/2300');
  const r = await page.evaluate(async () => {
    const FX = window.FX;
    FX.execute();
    while (Object.keys(FX.run.results).length < 2) await new Promise((res) => setTimeout(res, 20));
    // Back before the run's next check: the run must not go on drawing into the reopened flow.
    FX.openFlow('1260');
    FX.openFlow('2300');
    const at = { flowing: document.querySelectorAll('#edges path.flow').length, running: FX.running };
    const done = Object.keys(FX.run.results).length;
    await new Promise((res) => setTimeout(res, 700));
    return { at, grew: Object.keys(FX.run.results).length - done,
      later: document.querySelectorAll('#edges path.flow, .nd.running').length,
      text: document.getElementById('runTxt').textContent };
  });
  assert.deepStrictEqual(r, { at: { flowing: 0, running: false }, grew: 0, later: 0, text: 'Executar de novo' });
  assert.deepStrictEqual(page.errors, []);
});

test('an event far from the computed year turns amber: badge, connection, arrow, chip and notice', async () => {
  const page = await openPage({ reducedMotion: 'reduce' }, '#/2300');
  const r = await page.evaluate(async () => {
    const FX = window.FX;
    // No shipped flow misses its date; move the judgement's year six years away.
    FX.nodes.find((n) => n.id === 'ev-1844').y = 1850;
    await FX.execute();
    const i = FX.edges.findIndex((e) => e.a === 'p-2300' && e.b === 'ev-1844');
    const path = document.querySelector(`#edges path[data-e="${i}"]`);
    const nd = document.querySelector('.nd[data-id="ev-1844"]');
    const chip = document.querySelector(`#chips .chip[data-e="${i}"]`);
    const sub = FX.edges.findIndex((e) => e.a === 'sy-santuario' && e.b === 'ev-1844');
    return {
      node: [nd.classList.contains('warn'), nd.classList.contains('ok')],
      badge: nd.querySelector('.badge').innerHTML === Object.assign(document.createElement('span'), { innerHTML: FX.svg('alert', 3) }).innerHTML,
      badgeShown: getComputedStyle(nd.querySelector('.badge')).display !== 'none',
      edge: path.getAttribute('class'), arrow: path.getAttribute('marker-end'),
      sub: document.querySelector(`#edges path[data-e="${sub}"]`).getAttribute('class'),
      chip: [chip.textContent, chip.className],
      result: [FX.run.results['ev-1844'].status, FX.run.results['ev-1844'].check],
      notice: document.getElementById('toast').textContent,
      others: document.querySelectorAll('.nd.ok').length,
      // What a screen reader hears on the faces: the subtitle as drawn, then the result.
      said: ['ev-batismo', 'ev-1844'].map((id) => document.querySelector(`.nd[data-id="${id}"] .box`).getAttribute('aria-describedby')
        .split(' ').map((x) => document.getElementById(x).textContent).join(' · ')),
    };
  });
  assert.deepStrictEqual(r, {
    node: [true, false], badge: true, badgeShown: true, edge: 'e warn', arrow: 'url(#ar-warn)',
    sub: 'e sub ok', chip: ['1844 d.C.', 'chip warn'], result: ['warn', 'diff'],
    notice: '✓ Fluxo executado: 13 nós · 4 profecias conferem com a história · 1 aviso(s)', others: 12,
    said: ['27 d.C. · 27 d.C., confere', '1844 d.C. · 1850 d.C., não confere: 6 anos de diferença'],
  });
});

test('dragging after a run keeps the results and moves the chips with their connections', async () => {
  const page = await openPage({ reducedMotion: 'reduce' }, '#/2300');
  await runFlow(page, '2300');
  await page.evaluate(() => window.FX.fit(false));
  const p = await page.evaluate(() => {
    const b = document.querySelector('.nd[data-id="o-408"] .box').getBoundingClientRect();
    return { x: b.left + b.width / 2, y: b.top + b.height / 2 };
  });
  await page.mouse.move(p.x, p.y);
  await page.mouse.down();
  await page.mouse.move(p.x + 60, p.y + 90, { steps: 6 });
  await page.mouse.up();
  const r = await page.evaluate(() => {
    const i = window.FX.edges.findIndex((e) => e.a === 'c-7sem' && e.b === 'o-408');
    const g = window.FX.edges[i].g;
    const c = document.querySelector(`#chips .chip[data-e="${i}"]`);
    return { moved: window.FX.nodes.find((n) => n.id === 'o-408').cy !== 0, at: [c.style.left, c.style.top],
      want: [g.mx + 'px', g.my + 'px'], text: c.textContent, ok: document.querySelectorAll('.nd.ok').length };
  });
  assert.strictEqual(r.moved, true);
  assert.deepStrictEqual(r.at, r.want);
  assert.deepStrictEqual([r.text, r.ok], ['408 a.C.', 13]);
});

test('the first-visit tip, due 900 ms after load, gives way to a run started before it', async () => {
  for (const run of [false, true]) {
    const ctx = await site.context({ reducedMotion: 'reduce' });
    const page = await site.page({}, ctx);
    await page.clock.install();
    await page.goto(site.url + 'diagrama.html#/2300');
    await page.waitForFunction(() => window.FX && window.FX.flow);
    if (run) await page.evaluate(() => { window.FX.execute(); });
    await page.clock.runFor(1200);
    const notice = await page.textContent('#toast');
    if (run) assert.match(notice, /^✓ Fluxo executado: 13 nós/);
    else assert.strictEqual(notice, 'Dica: clique em Executar fluxo para ver os dados passando pelos nós');
    assert.strictEqual(await page.evaluate(() => localStorage.getItem('fx.seen')), 'true');
    await ctx.close();
  }
});

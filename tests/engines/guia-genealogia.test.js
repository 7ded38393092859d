'use strict';
// The guide and tour of the genealogy page, on the real page as built and with empty storage, in
// both engines (Chromium and the real host): the guide's look over the page (its rules must not
// meet the page's own classes .chip, .legend, .fc), the overlay as a modal layer, its content,
// the example's chips, and the tour's ten steps with its keys and the focus it gives back.
const assert = require('node:assert');
const { useEngines } = require('../lib/engines');
const { genealogyReady: ready } = require('../lib/genealogia-ready');
const { canvasStill } = require('../lib/canvas-still');

const E = useEngines();

async function open(p, store = {}, path = 'genealogia.html') {
  await p.setStorage(store);
  await p.goto(path);
  await ready(p);
}
const focusIn = (p) => p.eval(() => {
  const a = document.activeElement;
  return a === document.body ? 'body' : a.closest('#guia') ? 'guia' : a.closest('.tour-pop') ? 'tour' : a.closest('#site') ? 'site' : a.id || a.className;
});

E.test('a first visit: the guide is drawn over the page under the header, modal, and Escape hands over to the canvas', async (p) => {
  await open(p);
  const g = await p.eval(() => {
    const box = document.getElementById('guia'), cs = getComputedStyle(box), head = document.getElementById('site').getBoundingClientRect();
    const r = box.getBoundingClientRect();
    const st = (s) => getComputedStyle(document.querySelector(s));
    return {
      shown: !box.hidden, pos: cs.position, z: cs.zIndex, scroll: cs.overflowY, top: Math.round(r.top - head.bottom),
      cover: Math.round(r.height + head.bottom - innerHeight), canvas: document.getElementById('cv').clientHeight > 300,
      tall: box.scrollHeight > box.clientHeight,
      // the guide's classes in the guide, the page's in the page
      chip: st('#guia .chip').opacity, legend: st('#guia .legend').display, cards: st('#guia .fcards').display,
      pageLegend: st('.pn-intro .legend').display, hero: st('#guia .hero').display,
      inert: [document.querySelector('main').inert, document.getElementById('site').inert], role: box.getAttribute('role'),
      modal: box.getAttribute('aria-modal'), name: document.getElementById(box.getAttribute('aria-labelledby')).textContent.length > 0,
    };
  });
  assert.deepStrictEqual(g, { shown: true, pos: 'fixed', z: '40', scroll: 'auto', top: 0, cover: 0, canvas: true, tall: true,
    chip: '0', legend: 'grid', cards: 'grid', pageLegend: 'flex', hero: 'grid', inert: [true, true], role: 'dialog', modal: 'true', name: true });
  // Its lower half can be reached: scrolled to the end, the footer's button is in the window.
  const foot = await p.eval(() => {
    const box = document.getElementById('guia');
    return new Promise((res) => {
      box.addEventListener('scroll', () => { const r = box.querySelector('.h-foot .lk').getBoundingClientRect(); res(r.bottom <= innerHeight && r.top >= 0); }, { once: true });
      box.scrollTop = box.scrollHeight;
    });
  });
  assert.strictEqual(foot, true);
  // Focus starts inside and Tab never reaches the page under it.
  assert.strictEqual(await focusIn(p), 'guia');
  for (let i = 0; i < 30; i++) {
    await p.press('Tab');
    assert.strictEqual(await focusIn(p), 'guia', `Tab ${i + 1}`);
  }
  await p.press('Escape');
  assert.deepStrictEqual(await p.eval(() => [document.getElementById('guia').hidden, document.activeElement.id,
    document.querySelector('main').inert || document.getElementById('site').inert, localStorage.getItem('fx.guia.genealogia'), location.hash]),
  [true, 'cv', false, '1', '']);
});

E.test('the genealogy guide: content, legend, nine commands and seven cards; a card opens its person with the focus in the panel', async (p) => {
  await open(p);
  const g = await p.eval(() => {
    const q = (s) => [...document.querySelectorAll('#guia ' + s)];
    return {
      hash: location.hash, top: q('.h-ti b')[0].textContent, open: q('.h-top .run')[0].textContent,
      eyebrow: q('.eyebrow')[0].textContent, h1: q('.hero h1')[0].textContent,
      bold: q('.hero p b').map((b) => b.textContent), first: [q('.hero-b .run')[0].dataset.go, q('.hero-b .run')[0].textContent],
      demo: [q('.demo')[0].getAttribute('aria-label'), q('.demo-run')[0].textContent],
      chips: q('.chip').map((c) => c.textContent), nodes: q('.demo-row > .mn b').map((b) => b.textContent),
      steps: q('.steps b').map((b) => b.textContent), legend: q('.legend b').map((b) => b.textContent),
      cmds: q('.cmds tbody tr').map((t) => [t.querySelector('th').textContent, t.querySelectorAll('td')[0].textContent]),
      cards: q('.fc').map((c) => [c.dataset.go, c.querySelector('b').textContent, c.querySelector('.fc-v').textContent]),
      foot: q('.h-foot p')[0].textContent,
    };
  });
  assert.deepStrictEqual(g, {
    hash: '#como-usar', top: 'Genealogia de Adão a Jesus', open: 'Abrir a genealogia',
    eyebrow: 'Gênesis · Mateus · Lucas', h1: 'A linhagem da promessa, de Adão a Jesus', bold: ['pai para filho', 'Jesus'],
    first: ['tree', 'Começar por Adão'],
    demo: ['Exemplo: de Adão a Abraão, de Abraão a Davi e de Davi a Jesus, a linha da promessa', 'Seguir a linha'],
    chips: ['20 gerações', '14 gerações', '28 gerações'], nodes: ['Adão', 'Abraão', 'Davi', 'Jesus'],
    steps: ['Ande pela árvore', 'Abra uma pessoa', 'Veja o que está ao lado'],
    legend: ['Linha da promessa', 'Outros filhos', 'Promessa do Messias', 'Tabela das Nações', 'Idades de Adão a Jacó', 'Mateus × Lucas'],
    cmds: [['Mover a tela', 'Arrastar o fundo · setas do teclado'], ['Rolar', 'Roda do mouse · Shift + roda para os lados'],
      ['Zoom', 'Ctrl + roda · + −'], ['Ver tudo', '0 ou botão ⤢'], ['Apresentar passo a passo', 'P ou botão Apresentar · Esc sai'], ['Voltar para Adão', 'Botão da casinha'],
      ['Abrir uma pessoa', 'Clique no nome'], ['Pai ou filho na linha', '← → com o painel aberto'], ['Buscar um nome', 'Ctrl K'],
      ['Fechar o painel', 'Esc']],
    cards: [['p:adao', 'Adão', 'Abrir ›'], ['p:abraao', 'Abraão', 'Abrir ›'], ['p:davi', 'Davi', 'Abrir ›'], ['p:jesus', 'Jesus', 'Abrir ›'],
      ['nat', 'Tabela das Nações', 'Ver ›'], ['ages', 'Idades de Adão a Jacó', 'Ver ›'], ['cmp', 'Mateus × Lucas', 'Ver ›']],
    foot: 'Bíblia (Almeida Revista e Atualizada) e Espírito de Profecia, citado por livro e capítulo. As datas são aproximadas e estão em revisão.',
  });
  // "Voltar para Adão" is the button the guide names: it draws a house.
  assert.strictEqual(await p.eval(() => document.querySelector('.cbar [data-z="top"] .ico').getAttribute('data-i')), 'home');
  await p.click('#guia .fc[data-go="p:davi"]');
  await p.waitFor(() => !document.getElementById('pd').hidden);
  assert.deepStrictEqual(await p.eval(() => [document.getElementById('pdName').textContent, document.activeElement.id,
    localStorage.getItem('fx.guia.genealogia'), localStorage.getItem('fx.guia.profecias'), location.hash]),
  ['Davi', 'pdIn', '1', null, '#p/davi']);
});

E.test('the example chips drop their suffix when they do not fit, only while the guide is shown', async (p) => {
  // At 800 px the example spans the whole width and its chips fit; at 330 they do not.
  await open(p);
  const curto = () => p.eval(() => document.querySelector('#guia .demo').classList.contains('curto'));
  const resized = async (w) => {
    await p.eval(() => { window.__resized = false; window.addEventListener('resize', () => { window.__resized = true; }, { once: true }); });
    await p.setViewport(w, 800);
    await p.waitFor(() => window.__resized);
  };
  await resized(800);
  assert.strictEqual(await curto(), false);
  await resized(330);
  assert.strictEqual(await curto(), true);
  await resized(800);
  assert.strictEqual(await curto(), false);
  // Hidden, the guide is left alone; shown again, it is measured again.
  await p.press('Escape');
  await resized(330);
  assert.strictEqual(await curto(), false);
  await p.eval(() => document.querySelector('#site .s-guia').click());
  assert.strictEqual(await curto(), true);
}, { engines: ['chromium'], why: 'layout arithmetic on the guide\'s own boxes, the same in both engines' });

// The bubble settled on step `n` of 10 (its preparation done and its content written).
async function step(p, n) {
  await p.waitFor((m) => {
    const pop = document.querySelector('.tour-pop');
    return pop && !pop.classList.contains('wait') && pop.querySelector('.tp-h span').textContent === m + ' de 10';
  }, n, 15000);
}

E.test('the tour: ten steps spotlight the page’s own elements, the person panel only on its step', async (p) => {
  await open(p);
  await p.click('#guia .hero-b [data-go="tour"]');
  const titles = ['Bem-vindo ao tour', 'A abertura', 'Cada cartão é uma pessoa', 'Os galhos', 'O painel da pessoa', 'Ir para',
    'As idades', 'Controles', 'Busca', 'Pronto!'];
  const targets = [null, '.pn[data-pn="intro"]', '.pc[data-id="adao"]', '.gn[data-n="noe"]', '#pdIn', '.goto', '.pn[data-pn="ages"]',
    '.cbar', '#site .gsearch', '#site .s-guia'];
  const pads = { 3: 12, 4: 0 };
  for (let i = 0; i < 10; i++) {
    await step(p, i + 1);
    // The spotlight is placed with a transition: read where it is going (its style), and the
    // target once the camera has stopped.
    await canvasStill(p, 'cvW');
    const s = await p.eval((css) => {
      const pop = document.querySelector('.tour-pop'), st = document.querySelector('.tour-spot').style;
      const t = css && document.querySelector(css);
      const r = t && t.getBoundingClientRect();
      return { title: pop.querySelector('h3').textContent, spot: [st.left, st.top, st.width, st.height].map(parseFloat),
        rect: r && [r.left, r.top, r.width, r.height], vw: innerWidth, vh: innerHeight,
        pd: !document.getElementById('pd').hidden, focus: document.activeElement.dataset.t };
    }, targets[i]);
    assert.deepStrictEqual([s.title, s.focus, s.pd], [titles[i], 'next', i === 4]);
    if (s.rect) {
      const pad = pads[i] == null ? 8 : pads[i];
      const x0 = Math.max(4, s.rect[0] - pad), y0 = Math.max(4, s.rect[1] - pad);
      const want = [x0, y0, Math.min(s.vw - 4, s.rect[0] + s.rect[2] + pad) - x0, Math.min(s.vh - 4, s.rect[1] + s.rect[3] + pad) - y0];
      assert.ok(want.every((v, j) => Math.abs(v - s.spot[j]) <= 1.5), `${titles[i]}: ${s.spot} vs ${want}`);
    } else {
      assert.deepStrictEqual(s.spot.slice(2), [0, 0]);
    }
    await p.press('Enter'); // on the focused "Próximo ›" / "Concluir"
  }
  await p.waitFor(() => !document.querySelector('.tour'));
  // Started from the guide, which is gone: the focus goes to the canvas.
  assert.deepStrictEqual(await p.eval(() => [document.body.classList.contains('touring'), document.activeElement.id]), [false, 'cv']);
}, { page: { reducedMotion: true } });

E.test('the tour’s keys: the page under it gets none, Tab goes round the bubble, Enter presses the focused button', async (p) => {
  await open(p, { 'fx.guia.genealogia': '1' });
  await p.focus('#site .s-guia');
  await p.press('Enter'); // the header's "Como usar" opens the guide
  await p.waitFor(() => !document.getElementById('guia').hidden);
  await p.click('#guia .h-top [data-go="tour"]');
  await step(p, 1);
  await p.press('Enter');
  await step(p, 2);
  const zoom = () => p.eval(() => document.getElementById('cvZ').textContent);
  const z0 = await zoom();
  for (const k of ['+', '-', '0']) await p.press(k);
  assert.strictEqual(await zoom(), z0, 'the canvas does not zoom under the tour');
  // Tab: "×", "Voltar", "Próximo ›" and round again, never leaving the bubble.
  const seen = [];
  for (let i = 0; i < 4; i++) {
    await p.press('Tab');
    seen.push(await p.eval(() => document.activeElement.closest('.tour-pop') ? document.activeElement.dataset.t : 'out'));
  }
  assert.deepStrictEqual(seen, ['end', 'prev', 'next', 'end']);
  await p.press('Tab'); // on "Voltar"
  await p.press('Enter');
  await step(p, 1);
  await p.press('Tab');
  assert.strictEqual(await p.eval(() => document.activeElement.dataset.t), 'end');
  await p.press('Enter'); // "×" ends the tour
  await p.waitFor(() => !document.querySelector('.tour'));
  assert.strictEqual(await p.eval(() => document.activeElement.id), 'cv');
}, { page: { reducedMotion: true } });

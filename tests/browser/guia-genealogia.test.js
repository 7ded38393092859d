'use strict';
// The guide and tour of the genealogy page, on a small page of the site's origin carrying the
// genealogy page's frame and the elements its tour points at (the canvas #cv with the cards in
// #cvN and the panels [data-pn], the "Ir para" bar, the controls, the person panel #pd / #pdIn,
// the header's search box and guide button). Destinations given to `ir` are recorded, and a
// person destination opens the panel as the page does. Time is fake.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');

const site = useSite();

const FIXTURE = `<!doctype html><html lang="pt-BR"><head><meta charset="utf-8"><title>Alvorim · Genealogia de Adão a Jesus</title>
<link rel="stylesheet" href="css/app.css"><link rel="stylesheet" href="css/cabecalho.css"><link rel="stylesheet" href="css/guia.css">
<style>#cv{position:relative;height:600px;overflow:hidden}#cvN>*{position:absolute}.pd{position:fixed;right:0;top:60px;width:300px;height:400px}</style></head>
<body class="gpage"><header class="site" id="site" data-pg="genealogia">
<label class="gsearch"><input id="q" type="search" aria-label="Buscar nome na genealogia"></label>
<button type="button" class="ghost s-guia" data-guia title="Como usar esta página"><span class="t">Como usar</span></button></header>
<script src="js/cabecalho.js"></script><script src="js/estudos.js"></script>
<main id="gx"><div id="cv" tabindex="0"><div id="cvW"><div id="cvN">
<section data-pn="intro" style="left:20px;top:20px;width:300px;height:120px">abertura</section>
<section data-pn="ages" style="left:400px;top:20px;width:300px;height:160px">idades</section>
<div class="nd" style="left:40px;top:200px"><button data-id="adao" style="width:200px;height:50px">Adão</button></div>
<div class="nd" style="left:40px;top:300px"><button data-id="noe" style="width:200px;height:50px">Noé</button><button class="tg">+3</button></div>
</div></div><nav class="cv-nav" style="position:absolute;left:10px;bottom:10px"><button data-fly="intro">Início</button></nav>
<div class="cv-ui" style="position:absolute;right:10px;top:10px"><button aria-label="Aproximar">+</button></div></div></main>
<aside id="pd" class="pd" hidden><div id="pdIn"><button data-close aria-label="Fechar">×</button><h2 id="pdName"></h2></div></aside>
<script src="js/guia.js"></script>
<script>window.__ir = [];
document.getElementById('pd').addEventListener('click', function (e) { if (e.target.closest('[data-close]')) this.hidden = true; });
Guia.montar('genealogia', { ir: function (go) {
  __ir.push(go);
  if (go.indexOf('p:') === 0) { document.getElementById('pd').hidden = false; document.getElementById('pdName').textContent = go.slice(2); }
} });</script></body></html>`;

async function open({ storage = {}, hash = '', viewport } = {}) {
  const page = await site.page({ ...(viewport ? { viewport } : {}), reducedMotion: 'reduce' });
  await page.route(site.url + 'guia-genealogia.html', (r) => r.fulfill({ contentType: 'text/html; charset=utf-8', body: FIXTURE }));
  await page.addInitScript((s) => { for (const [k, v] of Object.entries(s)) localStorage.setItem(k, v); }, storage);
  await page.clock.install();
  await page.goto(site.url + 'guia-genealogia.html' + hash);
  await page.clock.runFor(50);
  return page;
}

test('the genealogy guide: its content, legend, nine commands and seven cards', async () => {
  const page = await open();
  const g = await page.evaluate(() => {
    const q = (s) => [...document.querySelectorAll('#guia ' + s)];
    return {
      shown: !document.getElementById('guia').hidden, hash: location.hash,
      top: q('.h-ti b')[0].textContent, open: q('.h-top .run')[0].textContent,
      eyebrow: q('.eyebrow')[0].textContent, h1: q('.hero h1')[0].textContent,
      bold: q('.hero p b').map((b) => b.textContent), first: [q('.hero-b .run')[0].dataset.go, q('.hero-b .run')[0].textContent],
      demo: [q('.demo')[0].getAttribute('aria-label'), q('.demo-run')[0].textContent],
      chips: q('.chip').map((c) => c.textContent), nodes: q('.demo-row > .mn b').map((b) => b.textContent),
      start: q('.demo-row > .mn')[0].classList.contains('start'), fim: q('.demo-row > .mn.fim b').map((b) => b.textContent),
      steps: q('.steps b').map((b) => b.textContent), legendH: q('.sec h2')[1].textContent,
      legend: q('.legend b').map((b) => b.textContent),
      cmds: q('.cmds tbody th').map((t) => t.textContent), keys: q('.cmds tbody tr:nth-child(7) kbd').map((k) => k.textContent),
      cardsH: q('.sec h2')[3].textContent,
      cards: q('.fc').map((c) => [c.dataset.go, c.querySelector('b').textContent, c.querySelector('.fc-v').textContent]),
      foot: q('.h-foot p')[0].textContent,
    };
  });
  assert.deepStrictEqual(g, {
    shown: true, hash: '#como-usar', top: 'Genealogia de Adão a Jesus', open: 'Abrir a genealogia',
    eyebrow: 'Gênesis · Mateus · Lucas', h1: 'A linhagem da promessa, de Adão a Jesus', bold: ['pai para filho', 'Jesus'],
    first: ['tree', 'Começar por Adão'],
    demo: ['Exemplo: de Adão a Abraão, de Abraão a Davi e de Davi a Jesus, a linha da promessa', 'Seguir a linha'],
    chips: ['20 gerações', '14 gerações', '28 gerações'], nodes: ['Adão', 'Abraão', 'Davi', 'Jesus'], start: true, fim: ['Jesus'],
    steps: ['Ande pela árvore', 'Abra uma pessoa', 'Veja o que está ao lado'], legendH: 'O que você vê na tela',
    legend: ['Linha da promessa', 'Outros filhos', 'Promessa do Messias', 'Tabela das Nações', 'Idades de Adão a Jacó', 'Mateus × Lucas'],
    cmds: ['Mover a tela', 'Rolar', 'Zoom', 'Ver tudo', 'Voltar para Adão', 'Abrir uma pessoa', 'Pai ou filho na linha', 'Buscar um nome', 'Fechar o painel'],
    keys: ['←', '→'], cardsH: 'Por onde começar',
    cards: [['p:adao', 'Adão', 'Abrir ›'], ['p:abraao', 'Abraão', 'Abrir ›'], ['p:davi', 'Davi', 'Abrir ›'], ['p:jesus', 'Jesus', 'Abrir ›'],
      ['nat', 'Tabela das Nações', 'Ver ›'], ['ages', 'Idades de Adão a Jacó', 'Ver ›'], ['cmp', 'Mateus × Lucas', 'Ver ›']],
    foot: 'Bíblia (Almeida Revista e Atualizada) e Espírito de Profecia, citado por livro e capítulo. As datas são aproximadas e estão em revisão.',
  });
  // A card goes to its destination; the mark is the genealogy page's own.
  await page.click('#guia .fc[data-go="p:davi"]');
  assert.deepStrictEqual(await page.evaluate(() => [__ir, localStorage.getItem('fx.guia.genealogia'),
    localStorage.getItem('fx.guia.profecias'), location.hash]), [['p:davi'], '1', null, '']);
});

// The window's resize event, which measures the guide's chips, may come after the call returns:
// wait for it before reading.
async function resized(page, width) {
  await page.evaluate(() => { window.__resized = false; window.addEventListener('resize', () => { window.__resized = true; }, { once: true }); });
  await page.setViewportSize({ width, height: 800 });
  await page.waitForFunction(() => window.__resized);
  await page.clock.runFor(50);
}

test('the example chips drop their suffix when they do not fit, only while the guide is shown', async () => {
  // At 800 px the example spans the whole width (one column) and its chips fit; at 330 they do not.
  const page = await open({ viewport: { width: 800, height: 800 } });
  const curto = () => page.evaluate(() => document.querySelector('#guia .demo').classList.contains('curto'));
  assert.strictEqual(await curto(), false);
  await resized(page, 330);
  assert.strictEqual(await curto(), true);
  await resized(page, 800);
  assert.strictEqual(await curto(), false);
  // Hidden, the guide is left alone; shown again, it is measured again.
  await page.keyboard.press('Escape');
  await resized(page, 330);
  assert.strictEqual(await curto(), false);
  await page.evaluate(() => document.querySelector('#site .s-guia').click()); // the bare header crowds at 330 px
  assert.strictEqual(await curto(), true);
});

test('the genealogy tour: ten steps on the page’s own elements and destinations', async () => {
  const page = await open({ storage: { 'fx.guia.genealogia': '1' } });
  assert.strictEqual(await page.evaluate(() => document.getElementById('guia').hidden), true, 'seen: no guide');
  await page.click('#site .s-guia');
  await page.click('#guia .hero-b [data-go="tour"]');
  const titles = ['Bem-vindo ao tour', 'A abertura', 'Cada cartão é uma pessoa', 'Os galhos', 'O painel da pessoa', 'Ir para',
    'As idades', 'Controles', 'Busca', 'Pronto!'];
  const targets = [null, '[data-pn="intro"]', '[data-id="adao"]', '.nd:nth-child(4)', '#pdIn', '.cv-nav', '[data-pn="ages"]', '.cv-ui',
    '#site .gsearch', '#site .s-guia'];
  const pads = { 3: 12, 4: 0 };
  for (let i = 0; i < 10; i++) {
    await page.clock.runFor(2000);
    const s = await page.evaluate((css) => {
      const st = document.querySelector('.tour-spot').style;
      const pop = document.querySelector('.tour-pop');
      const r = css && document.querySelector(css).getBoundingClientRect();
      return { head: pop.querySelector('.tp-h span').textContent, title: pop.querySelector('h3').textContent,
        spot: [st.left, st.top, st.width, st.height].map(parseFloat),
        rect: r && [r.left, r.top, r.width, r.height], pd: !document.getElementById('pd').hidden };
    }, targets[i]);
    assert.deepStrictEqual([s.head, s.title], [`${i + 1} de 10`, titles[i]]);
    if (s.rect) {
      const p = pads[i] == null ? 8 : pads[i];
      const vw = 1280, vh = 820;
      const x0 = Math.max(4, s.rect[0] - p), y0 = Math.max(4, s.rect[1] - p);
      const want = [x0, y0, Math.min(vw - 4, s.rect[0] + s.rect[2] + p) - x0, Math.min(vh - 4, s.rect[1] + s.rect[3] + p) - y0];
      assert.ok(want.every((v, j) => Math.abs(v - s.spot[j]) <= 1), `${titles[i]}: ${s.spot} vs ${want}`);
    }
    assert.strictEqual(s.pd, i === 4, `${titles[i]}: the person panel is open only on its own step`);
    await page.keyboard.press('Enter');
  }
  assert.strictEqual(await page.evaluate(() => document.querySelectorAll('.tour').length), 0);
  const ir = await page.evaluate(() => __ir);
  assert.deepStrictEqual(ir, ['app', 'intro', 'intro', 'tree', 'p:noe', 'p:abraao', 'ages', 'tree']);
});

'use strict';
// "Exportar imagem" of the three canvases, in Chromium and in the host: the SVG parsed back holds
// every title of what the canvas shows and the corner mark; the dialog saves the SVG and the PNG as
// downloads (in the host through its save dialog), the PNG at twice the screen's density and drawn
// in full (an SVG drawn onto a canvas of the application's origin does not taint it).
const assert = require('node:assert');
const fs = require('fs');
const { execFileSync } = require('child_process');
const { useEngines } = require('../lib/engines');

const E = useEngines();

async function open(p, hash) {
  await p.setStorage({ 'fx.seen': 'true', 'fx.visited': 'true' });
  await p.goto('diagrama.html' + hash);
  await p.waitFor(() => window.FX && window.FX.flow && window.FX.sheet);
}
// The genealogy or the prophecy page past its first-visit guide, once its buttons are wired.
async function openPage(p, page) {
  await p.setStorage({ 'fx.guia.genealogia': '1', 'fx.guia.profecias': '1' });
  await p.goto(page);
  await p.waitFor(() => !!(window.Exportar && document.querySelector('#expBtn svg')));
}
// Saves the picture through the dialog in one format; returns the download.
async function save(p, fmt) {
  await p.click('#expBtn');
  await p.waitFor(() => document.querySelector('dialog.exp').open);
  // The file is made when the dialog opens; its button works once it is ready.
  await p.waitFor((f) => !document.querySelector(`dialog.exp [data-fmt="${f}"]`).disabled, fmt, 60000);
  const dl = await p.download(() => p.click(`dialog.exp [data-fmt="${fmt}"]`));
  await p.waitFor(() => !document.querySelector('dialog.exp').open);
  return dl;
}

// Width and height of a PNG file from its header chunk.
function pngSize(file) {
  const b = fs.readFileSync(file);
  assert.strictEqual(b.toString('latin1', 1, 4), 'PNG', 'a PNG file');
  return { w: b.readUInt32BE(16), h: b.readUInt32BE(20), bytes: b.length };
}

// Parses an SVG text in the page: its size, the texts of its <text> elements (the lines of a wrapped
// text, tspans placed at their own x, joined by spaces)
// and whether the parser complained.
const parseSvg = (p, text) => p.eval((t) => {
  const doc = new DOMParser().parseFromString(t, 'image/svg+xml');
  const svg = doc.documentElement;
  return {
    error: !!doc.querySelector('parsererror') || svg.localName !== 'svg',
    // The drawing's own size (the file's width and height are its printed size, in millimetres).
    w: svg.viewBox.baseVal.width, h: svg.viewBox.baseVal.height, mm: [svg.getAttribute('width'), svg.getAttribute('height')],
    texts: Array.from(doc.querySelectorAll('text')).map((x) =>
      (x.querySelector('tspan[x]') ? Array.from(x.querySelectorAll('tspan[x]'), (s) => s.textContent).join(' ') : x.textContent)),
    title: (doc.querySelector('title') || {}).textContent,
  };
}, text);

E.test('diagram export: every flow\'s SVG holds every node title, its references and the corner mark', async (p) => {
  await open(p, '#/panorama');
  const flows = await p.eval(() => FLOWS.map((f) => f.id));
  for (const id of flows) {
    const got = await p.eval((f) => {
      FX.openFlow(f);
      return { svg: Exportar.svg(FX.sheet.scene(), 'impressao').svg, titles: FX.nodes.map((n) => n.t),
        dates: FX.nodes.map((n) => n.sub).filter(Boolean), flow: FX.flow.t };
    }, id);
    const s = await parseSvg(p, got.svg);
    assert.ok(!s.error, `${id}: SVG válido`);
    // A title wrapped over lines reads back with its words joined by spaces.
    const all = s.texts.join('\n');
    for (const t of got.titles) assert.ok(s.texts.includes(t), `${id}: título "${t}" na imagem`);
    for (const d of got.dates) assert.ok(all.includes(d), `${id}: data "${d}" na imagem`);
    assert.ok(s.texts.includes('Alvorim · ' + got.flow), `${id}: nome do projeto e título do fluxo no canto`);
    assert.strictEqual(s.title, 'Alvorim · ' + got.flow);
  }
});

E.test('diagram export: after a run the picture carries the computed years; the page theme colours it', async (p) => {
  await open(p, '#/2300');
  await p.eval(() => FX.execute());
  const s = await parseSvg(p, await p.eval(() => Exportar.svg(FX.sheet.scene(), 'pagina').svg));
  for (const chip of ['457 a.C.', '408 a.C.', '27 d.C.', '31 d.C.', '34 d.C.', '1844 d.C.']) {
    assert.ok(s.texts.includes(chip), `resultado ${chip} na imagem`);
  }
  const bg = await p.eval(() => {
    const doc = new DOMParser().parseFromString(Exportar.svg(FX.sheet.scene(), 'pagina').svg, 'image/svg+xml');
    const print = new DOMParser().parseFromString(Exportar.svg(FX.sheet.scene(), 'impressao').svg, 'image/svg+xml');
    return [doc.querySelector('rect').getAttribute('fill'), print.querySelector('rect').getAttribute('fill'),
      getComputedStyle(document.documentElement).getPropertyValue('--cv').trim()];
  });
  assert.deepStrictEqual(bg, [bg[2], '#ffffff', bg[2]]);
});

E.test('diagram export: the dialog saves the SVG and a PNG at twice the density, then closes', async (p) => {
  await open(p, '#/2300');
  await p.click('#expBtn');
  assert.ok(await p.eval(() => document.querySelector('dialog.exp').open), 'o diálogo abriu');
  await p.waitFor(() => !document.querySelector('dialog.exp [data-fmt="svg"]').disabled);
  const svg = await p.download(() => p.click('dialog.exp [data-fmt="svg"]'));
  assert.strictEqual(svg.name, 'alvorim-2300.svg');
  const text = fs.readFileSync(svg.path, 'utf8');
  const s = await parseSvg(p, text);
  assert.ok(!s.error);
  assert.ok(s.texts.includes('Purificação do santuário'));
  // Self-contained: the site's fonts travel inside the file.
  const faces = [...text.matchAll(/@font-face\{font-family:"([^"]+)";font-weight:(\d+);src:url\(data:font\/woff2;base64,/g)].map((m) => m[1] + ' ' + m[2]);
  assert.deepStrictEqual(faces, ['Inter 400', 'Inter 500', 'Inter 600', 'Inter 700', 'JetBrains Mono 400', 'JetBrains Mono 500']);
  // Another program opens it on its own (librsvg, the renderer of the desktop's image viewers).
  const out = svg.path + '.png';
  execFileSync('rsvg-convert', ['-w', String(s.w), svg.path, '-o', out]);
  // (A picture of several sheets may be a fraction of a pixel tall: librsvg rounds it.)
  assert.ok(Math.abs(pngSize(out).h - s.h) <= 1, `${pngSize(out).h} × ${s.h}`);
  // Its printed size: A4 landscape's printable width, a 190 mm page height per sheet.
  const sheets = (text.match(/<g class="folha"/g) || []).length;
  assert.ok(sheets > 1);
  assert.deepStrictEqual(s.mm, ['277mm', `${190 * sheets}mm`]);
  await p.waitFor(() => !document.querySelector('dialog.exp').open);

  await p.click('#expBtn');
  await p.waitFor(() => !document.querySelector('dialog.exp [data-fmt="png"]').disabled, undefined, 60000);
  const png = await p.download(() => p.click('dialog.exp [data-fmt="png"]'));
  assert.strictEqual(png.name, 'alvorim-2300.png');
  const k = await p.eval(() => Exportar.density());
  assert.ok(k >= 2, 'pelo menos o dobro da densidade');
  const size = pngSize(png.path);
  assert.deepStrictEqual([size.w, size.h], [Math.round(s.w * k), Math.round(s.h * k)]);
  // A drawn picture, not an empty canvas: a blank PNG of this size compresses to a few kilobytes.
  assert.ok(size.bytes > 60000, `PNG com o desenho (${size.bytes} bytes)`);
  await p.waitFor(() => !document.querySelector('dialog.exp').open);
  assert.strictEqual(await p.eval(() => document.activeElement.id), 'expBtn', 'o foco volta ao botão');
  assert.deepStrictEqual(await p.errors(), []);
}, { page: { downloads: true } });

// The genealogy and the prophecy bridge, saved through the dialog as the reader saves them: the
// SVG and the PNG under the page's file name, each checked by what the page draws.
const PAGE_EXPORTS = [
  {
    name: 'genealogy export: the tree as laid out, every placed name, the line to Jesus; the PNG in proportion',
    page: 'genealogia.html', file: 'alvorim-genealogia',
    async svg(p, s) {
      const names = await p.eval(() => Object.keys(GenPagina.tree().L.abs).map((id) => GEN.P[id].n));
      const line = await p.eval(() => GenPagina.model.order.map((id) => GEN.P[id].n));
      assert.ok(line.length > 90 && names.length > line.length, 'a linha e os galhos abertos');
      for (const n of names) assert.ok(s.texts.includes(n), `"${n}" na imagem`);
      assert.ok(s.texts.includes('Alvorim · Genealogia de Adão a Jesus'));
      for (const era of ['Antes do Dilúvio · Gn 5', 'O Messias · Mt 1:16 · Lc 3:23']) assert.ok(s.texts.includes(era), era);
    },
    async png(p, s, size) {
      const [k, max] = await p.eval(() => [Exportar.density(), Exportar.MAX_AREA]);
      // The whole tree at twice the density passes the largest canvas drawn: the PNG is then as large
      // as that canvas allows, in the SVG's proportion (the SVG keeps every detail at any size).
      assert.ok(s.w * s.h * k * k > max, 'uma árvore maior que o maior canvas');
      assert.ok(size.w * size.h <= max && size.w * size.h > 0.99 * max, `${size.w} × ${size.h} enche o canvas máximo`);
      assert.ok(Math.abs(size.w / size.h - s.w / s.h) < 0.002, 'a proporção do SVG');
    },
  },
  {
    name: 'prophecy export: the whole bridge, every chapter and theme; the PNG at twice the density',
    page: 'profecias.html', file: 'alvorim-daniel-apocalipse',
    async svg(p, s, text) {
      const want = await p.eval(() => ({
        dn: DANAP.DN.map((r) => ['Dn ' + r[0], r[1]]), ap: DANAP.AP.map((r) => ['Ap ' + r[0], r[1]]),
        temas: DANAP.TEMAS.map((t) => t.t + ' (' + DANAP.LIG.filter((l) => l.tema === t.id).length + ')'),
        lines: DANAP.LIG.reduce((n, l) => n + l.dn.length * l.ap.length, 0),
      }));
      for (const [num, title] of want.dn.concat(want.ap)) {
        assert.ok(s.texts.includes(num), num);
        assert.ok(s.texts.includes(title), `${num}: "${title}"`);
      }
      for (const t of want.temas) assert.ok(s.texts.includes(t), t);
      // One curve per pair of chapters that a link joins, as on the page's bridge.
      assert.strictEqual((text.match(/<path d="M0 /g) || []).length, want.lines);
    },
    async png(p, s, size) {
      const k = await p.eval(() => Exportar.density());
      assert.deepStrictEqual([size.w, size.h], [Math.round(s.w * k), Math.round(s.h * k)]);
    },
  },
];

for (const c of PAGE_EXPORTS) {
  E.test(c.name, async (p) => {
    await openPage(p, c.page);
    const svg = await save(p, 'svg');
    assert.strictEqual(svg.name, c.file + '.svg');
    const text = fs.readFileSync(svg.path, 'utf8');
    const s = await parseSvg(p, text);
    assert.ok(!s.error);
    await c.svg(p, s, text);
    const png = await save(p, 'png');
    assert.strictEqual(png.name, c.file + '.png');
    await c.png(p, s, pngSize(png.path));
    assert.deepStrictEqual(await p.errors(), []);
  }, { page: { downloads: true } });
}

// The printed size, in points, of a picture's smallest title and smallest date or reference on A4
// landscape: each sheet (or the single picture) fitted to the printable area, 277 × 190 mm. Also
// the texts each kind holds, so that a title left unmarked cannot escape the measure.
const A4 = { w: 785, h: 538.6 };
const printed = (p, text) => p.eval(([t, a4]) => {
  const doc = new DOMParser().parseFromString(t, 'image/svg+xml');
  const sheet = doc.querySelector('.folha-fundo');
  const box = sheet ? { width: +sheet.getAttribute('width'), height: +sheet.getAttribute('height') } : doc.documentElement.viewBox.baseVal;
  const k = Math.min(a4.w / box.width, a4.h / box.height);
  const of = (sel) => Array.from(doc.querySelectorAll(sel));
  const min = (els) => Math.min(...els.map((x) => +x.getAttribute('font-size'))) * k;
  const read = (x) => (x.querySelector('tspan[x]') ? Array.from(x.querySelectorAll('tspan[x]'), (s) => s.textContent).join(' ') : x.textContent);
  return { sheets: of('.folha').length || 1, title: min(of('text.t')), date: min(of('text.d, text.r')),
    titles: of('text.t').map(read), dates: of('text.d, text.r').map(read) };
}, [text, A4]);

E.test('printed on A4 landscape, titles stay at 8 pt or more and dates and references at 7 pt or more, in every picture', async (p) => {
  const FLOOR = { title: 8, date: 7 };
  const seen = [];
  const check = (name, s, want) => {
    seen.push(`${name}: ${s.sheets} folha(s), títulos ${s.title.toFixed(2)} pt, datas e referências ${s.date.toFixed(2)} pt`);
    assert.ok(s.title >= FLOOR.title - 1e-9, `${name}: títulos a ${s.title} pt`);
    assert.ok(s.date >= FLOOR.date - 1e-9, `${name}: datas e referências a ${s.date} pt`);
    for (const t of want.titles) assert.ok(s.titles.includes(t), `${name}: "${t}" medido como título`);
    for (const d of want.dates) assert.ok(s.dates.some((x) => x.includes(d)), `${name}: "${d}" medido como data ou referência`);
  };
  // Every flow of the diagram, and one after a run (its computed years are dates too).
  await open(p, '#/panorama');
  const flows = await p.eval(() => FLOWS.map((f) => f.id));
  for (const [id, run] of flows.map((f) => [f, false]).concat([['2300', true]])) {
    const got = await p.eval(([f, r]) => {
      FX.openFlow(f);
      if (r) FX.execute();
      return { svg: Exportar.svg(FX.sheet.scene(), 'impressao').svg, titles: FX.nodes.map((n) => n.t),
        dates: FX.nodes.map((n) => n.sub).filter(Boolean).concat(r ? ['1844 d.C.'] : []) };
    }, [id, run]);
    check(id + (run ? ' executado' : ''), await printed(p, got.svg), got);
  }
  // The genealogy as it opens and with every branch open (543 people), and the prophecy bridge,
  // through the dialog as the reader saves them.
  const pages = [
    ['genealogia', 'genealogia.html', null],
    ['genealogia, todos os galhos', 'genealogia.html', '.cb[data-all="open"]'],
    ['profecias', 'profecias.html', null],
  ];
  for (const [name, page, before] of pages) {
    await openPage(p, page);
    if (before) {
      await p.click(before);
      await p.waitFor(() => Object.keys(GenPagina.tree().L.abs).length === 543);
    }
    const want = await p.eval((g) => (g ? {
      titles: Object.keys(GenPagina.tree().L.abs).map((id) => GEN.P[id].n),
      dates: GenPagina.model.order.map((id) => GenPagina.texts(id).years).filter(Boolean),
    } : { titles: DANAP.DN.concat(DANAP.AP).map((r) => r[1]), dates: DANAP.DN.map((r) => 'Dn ' + r[0]).concat(DANAP.AP.map((r) => 'Ap ' + r[0])) }),
    page === 'genealogia.html');
    const svg = await save(p, 'svg');
    const s = await printed(p, fs.readFileSync(svg.path, 'utf8'));
    check(name, s, want);
    // The dialog says how many sheets it made.
    if (s.sheets > 1) {
      await p.click('#expBtn');
      await p.waitFor((n) => document.getElementById('expM').textContent === `Pronta para salvar: ${n} folhas A4 deitadas, numeradas.`, s.sheets, 60000);
      await p.press('Escape');
      await p.waitFor(() => !document.querySelector('dialog.exp').open);
    }
  }
  console.log(seen.join('\n'));
}, { page: { downloads: true } });

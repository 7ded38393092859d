'use strict';
// The picture writer (js/exportar.js) on a small scene: markup characters in titles and texts stay
// text in the SVG; wrapping keeps words whole and caps the lines with an ellipsis; the print theme is
// dark on white whatever the page's theme, and a token the theme lacks does not break the file.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');

const site = useSite();

async function open(theme) {
  const ctx = await site.context();
  await ctx.addInitScript((t) => { localStorage.setItem('fx.seen', 'true'); localStorage.setItem('fx.theme', JSON.stringify(t)); }, theme);
  const page = await site.page({}, ctx);
  await page.goto(site.url + 'diagrama.html#/2300');
  await page.waitForFunction(() => !!window.Exportar);
  return page;
}

test('markup in texts stays text; the corner names the project and the title', async () => {
  const page = await open('dark');
  const got = await page.evaluate(() => {
    const cena = { titulo: 'A <b> & "C"', sub: "d'e", caixa: { x: 0, y: 0, w: 200, h: 100 }, els: [
      { k: 'text', x: 10, y: 20, t: '</text><script>x</script>', ancora: 'start' },
      { k: 'rect', x: 0, y: 0, w: 10, h: 10, fill: 'var(--nada)', stroke: '"/><script>' },
    ] };
    const fig = Exportar.svg(cena, 'pagina');
    const doc = new DOMParser().parseFromString(fig.svg, 'image/svg+xml');
    return { error: !!doc.querySelector('parsererror'), scripts: doc.querySelectorAll('script').length,
      texts: Array.from(doc.querySelectorAll('svg > text, g text'), (t) => t.textContent),
      title: doc.querySelector('title').textContent, size: [fig.w, fig.h] };
  });
  assert.deepStrictEqual(got, { error: false, scripts: 0, texts: ['Alvorim · A <b> & "C"', "d'e", '</text><script>x</script>'],
    title: 'Alvorim · A <b> & "C"', size: [296, 282] });
});

test('wrapping: whole words and whole references, at most the lines asked for, the last one marked when cut', async () => {
  const page = await open('dark');
  const cases = await page.evaluate(() => [
    Exportar.lines('Purificação do santuário', 180, 18, 600),
    Exportar.lines('Apedrejamento de Estêvão', 180, 18, 600),
    Exportar.lines(['Dn 8:14', 'Lv 16:29-34', 'Hb 9:23-24', 'Dn 7:9-10', 'Ap 14:7'], 180, 13, 400, 2),
    Exportar.lines(['Ed 7:7-8, 11-26', 'Dn 9:25'], 180, 13),
    Exportar.lines('', 100, 14),
    Exportar.lines('Supercalifragilisticexpialidoso', 60, 14),
  ]);
  assert.deepStrictEqual(cases, [
    ['Purificação do', 'santuário'],
    ['Apedrejamento de', 'Estêvão'],
    ['Dn 8:14; Lv 16:29-34;', 'Hb 9:23-24; Dn 7:9-10; …'],
    ['Ed 7:7-8, 11-26; Dn 9:25'],
    [],
    ['Supercalifragilisticexpialidoso'],
  ]);
});

test('the print theme is dark on white in either page theme; the page theme keeps its own colours', async () => {
  for (const theme of ['dark', 'light']) {
    const page = await open(theme);
    const got = await page.evaluate(() => {
      const cena = { titulo: 'T', caixa: { x: 0, y: 0, w: 10, h: 10 }, els: [{ k: 'text', x: 0, y: 0, t: 'x' }] };
      const fill = (tema) => {
        const doc = new DOMParser().parseFromString(Exportar.svg(cena, tema).svg, 'image/svg+xml');
        return [doc.querySelector('rect').getAttribute('fill'), doc.querySelector('g text').getAttribute('fill')];
      };
      return { print: fill('impressao'), page: fill('pagina'), probe: document.querySelectorAll('.tema-claro').length,
        cv: getComputedStyle(document.documentElement).getPropertyValue('--cv').trim(),
        tx: getComputedStyle(document.documentElement).getPropertyValue('--tx').trim() };
    });
    assert.deepStrictEqual(got.print, ['#ffffff', '#18181c'], theme);
    assert.deepStrictEqual(got.page, [got.cv, got.tx], theme);
    assert.strictEqual(got.probe, 0, 'nothing left in the page');
  }
});

// A picture of several sheets printed from a browser: one A4 landscape page per sheet, each page
// holding its own sheet's number and no other (the sheets stay in step with the pages to the last).
test('printed from the browser, a picture of many sheets puts one sheet on each A4 landscape page', async () => {
  const { execFileSync } = require('child_process');
  const fs = require('fs');
  const os = require('os');
  const path = require('path');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-folhas-'));
  try {
    const page = await open('light');
    const flow = await page.evaluate(() => Exportar.whole(FX.sheet.scene(), 'impressao').then((f) => f.svg));
    await page.context().addInitScript(() => { localStorage.setItem('fx.guia.genealogia', '1'); });
    await page.goto(site.url + 'genealogia.html');
    await page.waitForFunction(() => window.Exportar && document.querySelector('#expBtn svg'));
    await page.click('#expBtn');
    await page.waitForFunction(() => !document.querySelector('dialog.exp [data-fmt="svg"]').disabled);
    const [dl] = await Promise.all([page.waitForEvent('download'), page.click('dialog.exp [data-fmt="svg"]')]);
    const gen = path.join(dir, 'genealogia.svg');
    await dl.saveAs(gen);
    fs.writeFileSync(path.join(dir, 'fluxo.svg'), flow);
    for (const name of ['fluxo.svg', 'genealogia.svg']) {
      const file = path.join(dir, name);
      const sheets = (fs.readFileSync(file, 'utf8').match(/<g class="folha"/g) || []).length;
      assert.ok(sheets > 1, `${name}: mais de uma folha`);
      const pr = await site.page();
      await pr.goto('file://' + file);
      const pdf = path.join(dir, name + '.pdf');
      fs.writeFileSync(pdf, await pr.pdf({ preferCSSPageSize: true }));
      const info = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' });
      assert.strictEqual(+/Pages:\s+(\d+)/.exec(info)[1], sheets, `${name}: uma página por folha`);
      assert.match(info, /Page size:\s+841\.\d+ x 595|Page size:\s+841\.\d+ x 594\.\d+/, `${name}: A4 deitada`);
      for (let i = 1; i <= sheets; i++) {
        const text = execFileSync('pdftotext', ['-f', String(i), '-l', String(i), pdf, '-'], { encoding: 'utf8' });
        assert.deepStrictEqual(text.match(/folha \d+ de \d+/g), [`folha ${i} de ${sheets}`], `${name}, página ${i}`);
      }
    }
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

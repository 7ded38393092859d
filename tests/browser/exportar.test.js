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
    Exportar.linhas('Purificação do santuário', 180, 18, 600),
    Exportar.linhas('Apedrejamento de Estêvão', 180, 18, 600),
    Exportar.linhas(['Dn 8:14', 'Lv 16:29-34', 'Hb 9:23-24', 'Dn 7:9-10', 'Ap 14:7'], 180, 13, 400, 2),
    Exportar.linhas(['Ed 7:7-8, 11-26', 'Dn 9:25'], 180, 13),
    Exportar.linhas('', 100, 14),
    Exportar.linhas('Supercalifragilisticexpialidoso', 60, 14),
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

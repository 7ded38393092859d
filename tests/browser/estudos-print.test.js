'use strict';
// The study sheet, printed to PDF by Chromium and read back with poppler: the items shown
// with their notes and verse texts, nothing of the page around them, no item split across
// pages, dark text on white in both themes.
const test = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const vm = require('vm');
const { useSite, DIST } = require('./lib/site');

const site = useSite();
const VERS = (() => {
  const ctx = {};
  vm.runInNewContext(fs.readFileSync(path.join(DIST, 'js', 'versiculos.js'), 'utf8') + ';this.VERS = VERS;', ctx);
  return ctx.VERS;
})();

const EV = { k: 'diagrama:2300/ev-1844', g: 'A História da Redenção', t: 'Purificação do santuário', s: '1844 d.C.',
  href: 'diagrama.html#/2300/ev-1844', fav: true, nota: 'Comparar com Levítico 16.', at: 100 };
// Items whose notes are long enough that a few fill a page: where a break falls decides
// whether an item is split.
const LONG = Array.from({ length: 7 }, (_, i) => ({
  k: `santuario:obj-${i}`, g: 'Santuário', t: `Objeto ${i}`, s: '', href: `santuario.html#obj-${i}`,
  nota: Array.from({ length: 14 }, (_, j) => `Linha ${j} do objeto ${i}.`).join('\n') + `\nfim-${i}`, at: 50 - i,
}));

async function printed(t, items, { theme = 'dark', search = '' } = {}) {
  const page = await site.page();
  await page.addInitScript(([d, th]) => {
    localStorage.setItem('alv.estudos', d);
    localStorage.setItem('fx.theme', JSON.stringify(th));
    window.__printed = 0;
    window.print = () => { window.__printed++; };
  }, [JSON.stringify({ v: 1, itens: Object.fromEntries(items.map((i) => [i.k, { criado: 1, ...i }])) }), theme]);
  await page.goto(site.url + 'estudos.html');
  if (search) await page.fill('#esQ', search);
  await page.click('#esImpr');
  await page.waitForFunction(() => window.__printed === 1);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-folha-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const pdf = path.join(dir, 'folha.pdf');
  await page.pdf({ path: pdf, format: 'A4' });
  if (process.env.ALV_KEEP_PDF) fs.copyFileSync(pdf, process.env.ALV_KEEP_PDF + '-' + theme + '.pdf');
  const pages = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' }).split('\f').filter((p) => p.trim());
  return { page, pdf, dir, pages, text: pages.join('\n') };
}

// Page 1 rendered in grey levels (PGM: a short header, then one byte per pixel).
function greys(pdf, dir) {
  execFileSync('pdftoppm', ['-r', '72', '-gray', '-f', '1', '-l', '1', pdf, path.join(dir, 'p')]);
  const file = fs.readdirSync(dir).find((f) => f.endsWith('.pgm'));
  const buf = fs.readFileSync(path.join(dir, file));
  const m = buf.toString('latin1', 0, 40).match(/^P5\s+(\d+)\s+(\d+)\s+(\d+)\s/);
  const px = buf.subarray(m[0].length);
  let white = 0, dark = 0;
  for (const v of px) { if (v >= 245) white++; if (v < 110) dark++; }
  return { white: white / px.length, dark: dark / px.length };
}

test('the sheet holds the items shown, their notes and verse texts, and nothing of the page', async (t) => {
  const ADAO = { k: 'genealogia:adao', g: 'Genealogia', t: 'Adão', s: '', href: 'genealogia.html#p/adao', fav: true, at: 90 };
  const { page, text } = await printed(t, [EV, ADAO, LONG[0], { ...LONG[1], nota: '', fav: true }]);
  for (const s of ['Alvorim · Meus estudos', 'A HISTÓRIA DA REDENÇÃO · FAVORITO', 'Purificação do santuário', '1844 d.C.',
    'Comparar com Levítico 16.', 'Dn 8:14', 'Lv 16:29-34', 'Objeto 0', 'fim-0', 'Objeto 1',
    // The genealogy's table is a declared constant, found all the same.
    'Adão', 'Gn 2:7']) {
    assert.ok(text.includes(s), `"${s}" is printed`);
  }
  // The words of Dn 8:14 from the verse table (line breaks in the PDF become spaces).
  const flat = text.replace(/\s+/g, ' ');
  const verse = VERS['Dn 8:14'].v[0][1].replace(/\s+/g, ' ');
  assert.ok(flat.includes(verse.slice(0, 40)), 'the verse text of Dn 8:14');
  for (const s of ['Exportar', 'Procurar', 'Colaboradores', 'Usar sem internet', 'Atualizado em', '↗', 'Início']) {
    assert.ok(!text.includes(s), `"${s}" is not printed`);
  }
  assert.deepStrictEqual(page.errors, []);

  // Only what the search shows.
  const some = await printed(t, [EV, ...LONG.slice(0, 3)], { search: 'objeto 2' });
  assert.ok(some.text.includes('Objeto 2') && !some.text.includes('Objeto 1') && !some.text.includes('Purificação'));
});

test('no item is split across pages, and both themes print dark text on white', async (t) => {
  for (const theme of ['dark', 'light']) {
    const { pages, pdf, dir } = await printed(t, [EV, ...LONG], { theme });
    assert.ok(pages.length >= 2, `${theme}: the items fill more than one page (${pages.length})`);
    for (let i = 0; i < LONG.length; i++) {
      const first = pages.findIndex((p) => p.includes(`Objeto ${i}\n`) || new RegExp(`Objeto ${i}\\s*$`, 'm').test(p));
      const last = pages.findIndex((p) => p.includes(`fim-${i}`));
      assert.ok(first >= 0 && first === last, `${theme}: Objeto ${i} on page ${first + 1}, its end on page ${last + 1}`);
    }
    const g = greys(pdf, dir);
    assert.ok(g.white > 0.85, `${theme}: white page (${g.white.toFixed(3)} white)`);
    assert.ok(g.dark > 0.001, `${theme}: dark text (${g.dark.toFixed(4)} dark)`);
  }
});

'use strict';
// A reader's first visit of every page, with empty storage, on a wide and a phone-sized window,
// in Chromium and in the host: the canvas pages do not scroll as documents and keep their
// canvas; the header stays in view however far every scroller is scrolled; a guide, tour or
// home screen shown on arrival lies over the page; nothing scrolls sideways; every icon is drawn.
const assert = require('node:assert');
const { useEngines } = require('../lib/engines');

const E = useEngines();

// Page, its canvas (for the canvas pages).
const PAGES = [
  ['index.html'], ['diagrama.html', '#canvas'], ['genealogia.html', '#cv'], ['profecias.html', '#cv'],
  ['imperios.html'], ['santuario.html'], ['estudos.html'], ['colaboradores.html'],
];
// KNOWN FAULT, mended on the genealogy page's own branch: the page does not load the guide's
// style sheet yet, so the guide shown on arrival lies in the page's column as plain text and
// the canvas shrinks to nothing. The case runs and reports until that lands; then remove this.
// What may be shown over a page on arrival.
const OVERLAYS = '#home, #guia, .tour';

// Everything measured once the page has settled: fonts loaded, two frames drawn.
function measure(canvasSel) {
  const shown = (e) => e && !e.hidden && e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
  const doc = document.scrollingElement || document.documentElement;
  const out = {
    docScrolls: doc.scrollHeight > innerHeight + 1,
    sideways: Math.max(doc.scrollWidth, document.body.scrollWidth) > innerWidth + 1,
    // Icons the page left undrawn (each page script draws its `.ico[data-i]` from its table).
    blankIcons: [...document.querySelectorAll('.ico[data-i]')].filter((e) => !e.querySelector('svg')).map((e) => e.dataset.i),
  };
  if (canvasSel) {
    const c = document.querySelector(canvasSel).getBoundingClientRect();
    out.canvas = c.width >= 200 && c.height >= 150;
  }
  const ov = [...document.querySelectorAll(window.__ov)].filter(shown)[0];
  if (ov) {
    const r = ov.getBoundingClientRect(), pos = getComputedStyle(ov).position;
    const x = Math.min(Math.max(r.left + r.width / 2, 0), innerWidth - 1), y = Math.min(Math.max(r.top + r.height / 2, 0), innerHeight - 1);
    const hit = document.elementFromPoint(x, y);
    out.overlay = { over: (pos === 'fixed' || pos === 'absolute') && !!hit && ov.contains(hit), inWindow: r.width > 0 && r.height > 0 };
  }
  // Scroll the document and every scroller as far as they go, down and then right.
  const scrollers = [doc, ...[...document.querySelectorAll('body *')].filter((e) => {
    const cs = getComputedStyle(e);
    return /(auto|scroll)/.test(cs.overflowY + cs.overflowX) && (e.scrollHeight > e.clientHeight || e.scrollWidth > e.clientWidth);
  })];
  for (const s of scrollers) s.scrollTo({ top: s.scrollHeight, left: s.scrollWidth, behavior: 'instant' });
  window.scrollTo({ top: 1e7, left: 1e7, behavior: 'instant' });
  return out;
}
function header() {
  const h = document.getElementById('site').getBoundingClientRect();
  return { top: Math.round(h.top), bottom: Math.round(h.bottom) <= innerHeight, x: Math.round(h.left) };
}

for (const [width, height] of [[1280, 820], [380, 760]]) {
  for (const [page, canvas] of PAGES) {
    E.test(`first visit of ${page} at ${width} × ${height}`, async (p) => {
      await p.goto(page);
      await p.eval(() => document.fonts.ready.then(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))));
      await p.eval((sel) => { window.__ov = sel; }, OVERLAYS);
      const m = await p.eval(measure, canvas || null);
      assert.strictEqual(m.sideways, false, 'no sideways scrolling');
      assert.deepStrictEqual(m.blankIcons, [], 'every icon is drawn');
      if (canvas) {
        assert.strictEqual(m.docScrolls, false, 'a canvas page does not scroll as a document');
        assert.strictEqual(m.canvas, true, 'the canvas keeps its size');
      }
      if (m.overlay) assert.deepStrictEqual(m.overlay, { over: true, inWindow: true }, 'what is shown on arrival lies over the page');
      // After every scroller went as far as it goes: the header where it was.
      await p.eval(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      assert.deepStrictEqual(await p.eval(header), { top: 0, bottom: true, x: 0 }, 'the header stays in view');
      assert.deepStrictEqual(await p.errors(), []);
    }, { page: { viewport: { width, height } } });
  }
}

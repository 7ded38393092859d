'use strict';
// A keyboard walk of the pages that are not canvases, as a reader first meets them: Tab from
// the top reaches every stop once and comes round again (no trap), and at every stop the focused
// control is on screen, not under the header, and looks different from when it is not focused.
const test = require('node:test');
const assert = require('node:assert');
const { useSite } = require('./lib/site');

const site = useSite();
const PAGES = ['index.html', 'imperios.html', 'santuario.html', 'estudos.html', 'colaboradores.html'];

for (const [width, height] of [[1280, 820], [380, 760]]) {
  for (const file of PAGES) {
    test(`keyboard walk of ${file} at ${width} × ${height}`, async () => {
      const page = await site.page({ viewport: { width, height }, reducedMotion: 'reduce' });
      await page.goto(site.url + file);
      await page.evaluate(() => document.fonts.ready);
      const seen = new Set(), bad = [];
      let stops = 0, round = false;
      for (let i = 0; i < 300 && !round; i++) {
        await page.keyboard.press('Tab');
        const at = await page.evaluate(() => {
          const a = document.activeElement;
          if (!a || a === document.body) return null;
          if (!a.dataset.walk) a.dataset.walk = String(document.querySelectorAll('[data-walk]').length);
          const r = a.getBoundingClientRect(), hd = document.getElementById('site');
          // On screen: wholly, or for a control taller than what is left of the window, at least
          // 24 px of it; and not hidden under the header.
          const top = hd.contains(a) ? 0 : hd.getBoundingClientRect().bottom;
          const shown = Math.min(r.bottom, innerHeight) - Math.max(r.top, top);
          return { id: a.dataset.walk, name: (a.getAttribute('aria-label') || a.textContent || a.tagName).trim().slice(0, 40),
            on: r.width > 0 && r.height > 0 && r.left >= -1 && r.right <= innerWidth + 1 && r.bottom > 0 && r.top < innerHeight,
            under: shown < Math.min(24, r.height) - 1 };
        });
        if (!at) continue;
        if (seen.has(at.id)) { round = true; break; }
        seen.add(at.id);
        stops++;
        if (!at.on || at.under) { bad.push(`${at.name}: ${at.on ? 'hidden by the header or the window edge' : 'off screen'}`); continue; }
        // Focus visible: the window with and without the focus differs (a ring may be drawn
        // around the control's card rather than the control itself).
        const focused = await page.screenshot({ animations: 'disabled' });
        await page.evaluate(() => {
          const a = document.activeElement;
          a.dataset.walkBlur = '1';
          a.blur();
        });
        const plain = await page.screenshot({ animations: 'disabled' });
        await page.evaluate(() => {
          const a = document.querySelector('[data-walk-blur]');
          delete a.dataset.walkBlur;
          a.focus({ preventScroll: true, focusVisible: true });
        });
        if (focused.equals(plain)) bad.push(`${at.name}: no visible focus`);
      }
      assert.ok(round, `${file}: Tab comes round again (${stops} stops)`);
      assert.ok(stops >= 10, `${file}: ${stops} stops`);
      assert.deepStrictEqual(bad, [], `${file} at ${width} px`);
      assert.deepStrictEqual(page.errors, []);
    });
  }
}

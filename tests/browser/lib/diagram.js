'use strict';
// Opens the diagram page in a fresh context, past its first-visit screen, once the engine runs.
async function openDiagram(site, hash = '#/panorama', opts = {}) {
  const ctx = await site.context({ viewport: { width: 1280, height: 820 }, ...opts });
  await ctx.addInitScript(() => { try { localStorage.setItem('fx.seen', 'true'); } catch (e) { /* none */ } });
  const page = await site.page({}, ctx);
  await page.goto(site.url + 'diagrama.html' + hash);
  await page.waitForFunction(() => window.FX && window.FX.flow);
  return page;
}

module.exports = { openDiagram };

'use strict';
// Waits, in either engine, for the genealogy page's first layout: every line card placed, the
// world transformed and the fonts in, then two frames (the page lays out again once the fonts are in).
async function genealogyReady(p) {
  await p.waitFor(() => {
    const n = document.querySelectorAll('.gn.gl');
    return n.length === 98 && [...n].every((e) => e.style.left) && document.getElementById('cvW').style.transform &&
      (!document.fonts || document.fonts.status === 'loaded');
  });
  await p.eval(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

module.exports = { genealogyReady };

'use strict';
// Waits, in either engine, until the move under way on a canvas has ended: two looks two frames
// apart find the same transform on its world (the views write it once per frame while they move)
// and, when a scroller is given, the same scroll position of it. Element ids, not selectors.
function canvasStill(p, world, scroller) {
  return p.eval(([w, s]) => new Promise((r) => {
    const now = () => {
      const sc = s && document.getElementById(s);
      return document.getElementById(w).style.transform + (sc ? ' ' + sc.scrollTop + ',' + sc.scrollLeft : '');
    };
    let last = '';
    (function f() { const t = now(); if (t === last) r(true); else { last = t; requestAnimationFrame(() => requestAnimationFrame(f)); } })();
  }), [world, scroller || null]);
}

module.exports = { canvasStill };

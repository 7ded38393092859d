'use strict';
// Page functions for the sanctuary balloon's geometry, shared by the Chromium and the engines
// tests (each runs in the page: they see only their argument and the document).

// The point nearest an object's centre where a click reaches it (the court and the tent hold
// other objects, which lie over their centres), also in the drawing's own units, to find it
// again after a scroll; null when no point of it can be clicked.
function clickPoint(i) {
  const r = document.querySelector(`#saSvg .hs[data-it=${i}] rect`).getBoundingClientRect();
  const cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  let best = null;
  for (let x = r.left + 3; x < r.right - 3; x += 6) {
    for (let y = Math.max(r.top, 0) + 3; y < Math.min(r.bottom, innerHeight) - 3; y += 6) {
      const d = Math.hypot(x - cx, y - cy);
      const g = (!best || d < best.d) && document.elementFromPoint(x, y);
      if (g && g.closest('.hs') && g.closest('.hs').dataset.it === i) best = { x, y, d };
    }
  }
  const svg = document.getElementById('saSvg'), b = svg.getBoundingClientRect(), k = b.width / svg.viewBox.baseVal.width;
  return best && { x: best.x, y: best.y, sx: (best.x - b.left) / k, sy: (best.y - b.top) / k };
}

// What the open balloon covers of object `i`: its box (unless it holds the others), its label,
// the point clicked `p` (from clickPoint); and whether the balloon, and for a holder the point,
// are in view.
function balloonFaults([i, p, holder]) {
  const R = (e) => e.getBoundingClientRect();
  // The area two rectangles share.
  const ov = (a, c) => Math.max(0, Math.min(a.right, c.right) - Math.max(a.left, c.left)) * Math.max(0, Math.min(a.bottom, c.bottom) - Math.max(a.top, c.top));
  const svg = document.getElementById('saSvg'), pop = R(document.getElementById('saPop')), out = [];
  const wx = R(document.getElementById('wx'));
  if (pop.top < wx.top || pop.bottom > wx.bottom) out.push('balloon out of view');
  if (!holder && ov(pop, R(svg.querySelector(`.hs[data-it=${i}] rect`))) > 0) out.push('over the object');
  if (ov(pop, R(svg.querySelector(`.lb-${i}`))) > 0) out.push('over the label');
  if (p) {
    // The point clicked, where it is now (the page may have scrolled to the balloon).
    const b = R(svg), k = b.width / svg.viewBox.baseVal.width, x = b.left + p.sx * k, y = b.top + p.sy * k;
    if (x >= pop.left - 4 && x <= pop.right + 4 && y >= pop.top - 4 && y <= pop.bottom + 4) out.push('over the point clicked');
    if (holder && (y < wx.top || y > wx.bottom)) out.push('the point clicked out of view');
  }
  return out;
}

// The objects holding the others, larger than any free side of the plan.
const holds = (view, id) => id === 'patio' || (view === 'dentro' && id === 'tenda');

module.exports = { clickPoint, balloonFaults, holds };

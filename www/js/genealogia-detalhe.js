/* The genealogy canvas's level of detail. Below the scale where the cards' names are smaller than
   about 6 px, the tree's nodes are not painted (class `lod` on the canvas; css/genealogia.css makes
   their box transparent and clipped away, which keeps every card in the tab order and the
   accessibility tree but takes it from under the pointer) and one drawing of plain boxes, a path per era colour, stands in for them: a
   software-painted frame of the whole tree then costs a few paths instead of hundreds of cards with
   their text, pictures and shadows. The selected card and the search's hits are drawn on top;
   a tap on a box finds its card (at).
   Publishes GenDetalhe.create({ el, world, before, limit }) -> { scale(k), layout(boxes), on(), at(x, y) }:
     el      the canvas (takes the class)
     world   the transformed world; the drawing goes into it, before `before`
     limit   the scale below which the boxes stand in (0.4: 15 px names at 6 px)
     scale(k)      the view's scale changed; returns whether the boxes stand in now
     layout(boxes) the cards were laid out or marked anew: boxes() -> [{ id, x, y, w, h, c, kind, mark }]
                   (top-left corner and size in world units, the era's colour key, kind 'l' on the
                   line, 'k' a branch, 'end' the last card; mark 'sel', 'hit' or ''); called only
                   while the boxes are shown, or when they come to be
     on()          whether the boxes stand in now
     at(x, y)      the id of the box drawn at world point (x, y), or null */
(function (root) {
  'use strict';
  var NS = 'http://www.w3.org/2000/svg';

  // One rectangle as path data. No rounded corners: at the scales it is drawn their radius is a
  // pixel or two, and arcs cost the engine more to lay out and fill than straight sides.
  function box(b) {
    var x = Math.round(b.x), y = Math.round(b.y), w = Math.round(b.w), h = Math.round(b.h);
    return 'M' + x + ' ' + y + 'h' + w + 'v' + h + 'h' + -w + 'z';
  }

  // Path data by what colours them: { 'l:biblia': 'M…', 'k:biblia': 'M…', 'mark:sel': 'M…', … }.
  function paths(list) {
    var out = {};
    list.forEach(function (b) {
      var d = box(b), key = b.kind + ':' + b.c;
      out[key] = (out[key] || '') + d;
      if (b.mark) out['mark:' + b.mark] = (out['mark:' + b.mark] || '') + d;
    });
    return out;
  }

  // Line cards keep more of their era's colour than the branches; the last card and the marked
  // ones are the accent's.
  function fill(key) {
    var kind = key.slice(0, key.indexOf(':')), c = key.slice(key.indexOf(':') + 1);
    if (kind === 'mark') return 'color-mix(in srgb, var(--acc) ' + (c === 'sel' ? 85 : 70) + '%, var(--node))';
    if (kind === 'end') return 'color-mix(in srgb, var(--acc) 55%, var(--node))';
    return 'color-mix(in srgb, var(--k-' + c + ') ' + (kind === 'l' ? 45 : 30) + '%, var(--node))';
  }

  function create(o) {
    var D = root.document, el = o.el, limit = o.limit == null ? 0.4 : o.limit;
    var svg = D.createElementNS(NS, 'svg');
    svg.setAttribute('class', 'cv-d');
    svg.setAttribute('aria-hidden', 'true');
    svg.setAttribute('focusable', 'false');
    svg.setAttribute('width', '1');
    svg.setAttribute('height', '1');
    // The plain boxes (dimmed while searching), then the marks over them.
    var group = D.createElementNS(NS, 'g');
    group.setAttribute('class', 'cv-db');
    svg.appendChild(group);
    o.world.insertBefore(svg, o.before || null);
    var on = false, source = null, stale = true, els = {}, drawn = [];

    // Only what changed is written: a path's data, a new colour group, one gone.
    function draw() {
      stale = false;
      var list = drawn = source ? source() : [];
      var want = paths(list), w = 1, h = 1;
      list.forEach(function (b) { w = Math.max(w, Math.ceil(b.x + b.w)); h = Math.max(h, Math.ceil(b.y + b.h)); });
      if (svg.getAttribute('width') !== String(w)) svg.setAttribute('width', w);
      if (svg.getAttribute('height') !== String(h)) svg.setAttribute('height', h);
      Object.keys(want).forEach(function (k) {
        var p = els[k];
        if (!p) {
          p = els[k] = D.createElementNS(NS, 'path');
          p.setAttribute('style', 'fill:' + fill(k));
          if (k.indexOf('mark:') === 0) svg.appendChild(p); else group.appendChild(p);
        }
        if (p.getAttribute('d') !== want[k]) p.setAttribute('d', want[k]);
      });
      Object.keys(els).forEach(function (k) {
        if (!want[k]) { els[k].remove(); delete els[k]; }
      });
    }

    function scale(k) {
      var now = k < limit;
      if (now !== on) {
        on = now;
        if (on && stale) draw();
        el.classList.toggle('lod', on);
      }
      return on;
    }
    function layout(boxes) {
      source = boxes;
      stale = true;
      if (on) draw();
    }
    function at(x, y) {
      if (!on) return null;
      for (var i = 0; i < drawn.length; i++) {
        var b = drawn[i];
        if (x >= b.x && x <= b.x + b.w && y >= b.y && y <= b.y + b.h) return b.id;
      }
      return null;
    }
    return { scale: scale, layout: layout, on: function () { return on; }, at: at };
  }

  root.GenDetalhe = { create: create, paths: paths };
})(typeof window !== 'undefined' ? window : this);

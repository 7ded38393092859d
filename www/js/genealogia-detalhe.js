/* The genealogy canvas's level of detail. Below the scale where the cards' names are smaller than
   about 6 px, the cards are not painted (class `lod` on the canvas; css/genealogia.css makes them
   transparent, which keeps them in the tab order and the accessibility tree) and one drawing of
   plain boxes, a path per era colour, stands in for them: a software-painted frame of the whole
   tree then costs a few paths instead of hundreds of cards with their text, avatars and shadows.
   Between that and a legible scale the cards lose their blurred shadows (class `lod-s`), which
   cost software painting more than their text and pictures together.
   Publishes GenDetalhe.create({ el, world, before, limit, plain }) -> { scale(k), layout(boxes), on() }:
     el      the canvas (takes the classes)
     world   the transformed world; the drawing goes into it, before `before`
     limit   the scale below which the boxes stand in (0.4: 15 px names at 6 px)
     plain   the scale below which the cards have no blurred shadow (0.75)
     scale(k)      the view's scale changed; returns whether the boxes stand in now
     layout(boxes) the cards were laid out anew: boxes() -> [{ x, y, w, h, c, kind }] (top-left
                   corner and size in world units, the era's colour key, 'l' on the line, 'k' a
                   branch, 'end' the last card); read only while the boxes are shown
     on()          whether the boxes stand in now */
(function (root) {
  'use strict';
  var NS = 'http://www.w3.org/2000/svg';
  var R = 12;   // corner radius in world units (the cards' own is 14)

  // One rounded rectangle as path data.
  function box(b) {
    var r = Math.min(R, b.w / 2, b.h / 2), x = Math.round(b.x), y = Math.round(b.y), w = Math.round(b.w), h = Math.round(b.h);
    return 'M' + (x + r) + ' ' + y + 'h' + (w - 2 * r) + 'a' + r + ' ' + r + ' 0 0 1 ' + r + ' ' + r + 'v' + (h - 2 * r) +
      'a' + r + ' ' + r + ' 0 0 1 ' + -r + ' ' + r + 'h' + (2 * r - w) + 'a' + r + ' ' + r + ' 0 0 1 ' + -r + ' ' + -r +
      'v' + (2 * r - h) + 'a' + r + ' ' + r + ' 0 0 1 ' + r + ' ' + -r + 'z';
  }

  // Path data grouped by what colours them: { 'l:biblia': 'M…', 'k:biblia': 'M…', … }.
  function paths(list) {
    var out = {};
    list.forEach(function (b) {
      var key = b.kind + ':' + b.c;
      out[key] = (out[key] || '') + box(b);
    });
    return out;
  }

  // Line cards keep more of their era's colour than the branches; the last card is the accent's.
  function fill(key) {
    var kind = key.slice(0, key.indexOf(':')), c = key.slice(key.indexOf(':') + 1);
    if (kind === 'end') return 'color-mix(in srgb, var(--acc) 55%, var(--node))';
    return 'color-mix(in srgb, var(--k-' + c + ') ' + (kind === 'l' ? 45 : 22) + '%, var(--node))';
  }

  function create(o) {
    var D = root.document, el = o.el, limit = o.limit == null ? 0.4 : o.limit, plainK = o.plain == null ? 0.75 : o.plain;
    var svg = D.createElementNS(NS, 'svg');
    svg.setAttribute('class', 'cv-d');
    svg.setAttribute('aria-hidden', 'true');
    svg.setAttribute('focusable', 'false');
    svg.setAttribute('width', '1');
    svg.setAttribute('height', '1');
    o.world.insertBefore(svg, o.before || null);
    var on = false, plain = false, source = null, stale = true, els = {};

    // Only what changed is written: a path's data, a new colour group, one gone.
    function draw() {
      stale = false;
      var list = source ? source() : [];
      var want = paths(list), w = 1, h = 1;
      list.forEach(function (b) { w = Math.max(w, Math.ceil(b.x + b.w)); h = Math.max(h, Math.ceil(b.y + b.h)); });
      if (svg.getAttribute('width') !== String(w)) svg.setAttribute('width', w);
      if (svg.getAttribute('height') !== String(h)) svg.setAttribute('height', h);
      Object.keys(want).forEach(function (k) {
        var p = els[k];
        if (!p) {
          p = els[k] = D.createElementNS(NS, 'path');
          p.setAttribute('style', 'fill:' + fill(k));
          svg.appendChild(p);
        }
        if (p.getAttribute('d') !== want[k]) p.setAttribute('d', want[k]);
      });
      Object.keys(els).forEach(function (k) {
        if (!want[k]) { els[k].remove(); delete els[k]; }
      });
    }

    function scale(k) {
      var flat = k < plainK && k >= limit;
      if (flat !== plain) { plain = flat; el.classList.toggle('lod-s', flat); }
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
    return { scale: scale, layout: layout, on: function () { return on; } };
  }

  root.GenDetalhe = { create: create, paths: paths };
})(typeof window !== 'undefined' ? window : this);

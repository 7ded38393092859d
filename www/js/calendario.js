// Calendar arithmetic of the redemption-history diagram, shared by the engine and by the
// tests: pure functions on historical years (no year zero) and astronomical years, the
// texts of years, band limits and spans, and the kind index of the content base.
// Loaded right after js/base.js; publishes the one global `Calendario`.
var Calendario = (function () {
  'use strict';

  // List of the content base -> kind of its items.
  var KINDS = {
    eras: 'era',
    empires: 'empire',
    churches: 'church',
    prophecies: 'prophecy',
    events: 'event',
    symbols: 'symbol'
  };

  // Historical year (no year 0) -> astronomical year (1 a.C. is 0).
  function astro(y) { return y < 0 ? y + 1 : y; }

  // Astronomical year -> historical year.
  function hist(u) { return u <= 0 ? u - 1 : u; }

  function era(y) { return y < 0 ? Math.abs(y) + ' a.C.' : y + ' d.C.'; }

  // Astronomical year, possibly fractional -> text of the year it falls in. The 1e-9 keeps
  // an exact integer where it is while any fraction moves on to the next whole year.
  function fmtU(u) { return era(hist(Math.ceil(u - 1e-9))); }

  // Historical year -> text, with "c. " for an approximate date.
  function fmtY(y, approx) { return (approx ? 'c. ' : '') + era(y); }

  // Band limit: a historical year or one of "now", "start", "end", "p:N", "f:N".
  function bound(b) {
    if (typeof b === 'number') return fmtY(b, false);
    if (b === 'now') return 'hoje';
    if (b === 'start' || b === 'end') return 'eternidade';
    if (typeof b === 'string' && b.slice(0, 2) === 'f:') return 'futuro';
    // "p:N" points into the eternity before creation; no item uses one.
    if (typeof b === 'string' && b.slice(0, 2) === 'p:') return 'eternidade';
    return '';
  }

  function fmtRange(a, b) {
    if (typeof a === 'number' && typeof b === 'number') {
      if (a < 0 && b < 0) return Math.abs(a) + '–' + Math.abs(b) + ' a.C.';
      if (a > 0 && b > 0) return a + '–' + b + ' d.C.';
    }
    return bound(a) + ' – ' + bound(b);
  }

  // Length in years of a prophecy's band, counted on astronomical years so that a span
  // across the change of era comes out right; null when a limit is not a year.
  function propLen(p) {
    if (!p || typeof p.y0 !== 'number' || typeof p.y1 !== 'number') return null;
    return astro(p.y1) - astro(p.y0);
  }

  // Number of years with a decimal comma: 2300 -> "2300", 3.5 -> "3,5".
  function durText(n) { return String(n).replace('.', ','); }

  // Historical start + length in years -> text of the year reached.
  function addYears(y, years) { return fmtU(astro(y) + years); }

  // One map from id to item over the six lists; each item is tagged with its kind in a
  // non-enumerable `kind`, so that copying an item's fields does not carry the tag along.
  function buildIndex(data) {
    var map = new Map();
    Object.keys(KINDS).forEach(function (list) {
      ((data && data[list]) || []).forEach(function (item) {
        if (!Object.prototype.hasOwnProperty.call(item, 'kind')) {
          Object.defineProperty(item, 'kind', { value: KINDS[list], enumerable: false });
        }
        map.set(item.id, item);
      });
    });
    return map;
  }

  return {
    KINDS: KINDS,
    astro: astro,
    hist: hist,
    fmtU: fmtU,
    fmtY: fmtY,
    bound: bound,
    fmtRange: fmtRange,
    propLen: propLen,
    durText: durText,
    addYears: addYears,
    buildIndex: buildIndex
  };
})();

'use strict';
// A keyboard walk of every page of the site, as a reader first meets it (empty storage), on a
// wide and a phone-sized window, in Chromium and in the host. Where an overlay shows on arrival
// it is checked first as a modal dialog (named, the focus and Tab inside it, the header inert and
// dimmed; Escape closes it and puts the focus on the canvas). Then Tab from the top of the page,
// up to STOPS stops: each focused control has a box, lies inside the window once the page has
// scrolled or panned to it, is not covered (the point at its centre is it or inside it), and
// looks different focused and unfocused (outline, shadow or stroke: its own, its pseudo-elements',
// its children's or a close ancestor's); within one scroller Tab never goes back up and to the
// left (canvases and drawings keep their own reading order). Every opener of OPENS the page
// shows is reached: Enter opens it, Escape closes it, and the focus is back on the opener.
const fs = require('fs');
const path = require('path');
const assert = require('node:assert');
const { useEngines } = require('../lib/engines');
const { genealogyReady } = require('../lib/genealogia-ready');

const E = useEngines();
const STOPS = 60;
const PAGES = fs.readdirSync(path.join(__dirname, '..', '..', 'www')).filter((f) => f.endsWith('.html')).sort();
// What a page has drawn once it is ready to walk.
const READY = { 'diagrama.html': '.nd .box', 'profecias.html': '#brSvg g.lk', 'santuario.html': '#saSvg .hs' };
// Openers the walk opens when it reaches them, with what they open. Each that the page shows
// at the window's size must be reached within STOPS.
const LIST = ['#listBtn', 'dialog#lista'];
const OPENS = {
  'diagrama.html': [['#searchBtn', '#pal'], ['#menuBtn', '#scrim'], ['.nd .box', '#ndv'], LIST],
  'genealogia.html': [LIST, ['.pc', '#pd']],
  'imperios.html': [['.es-nota', 'dialog.es-dlg']],
  'profecias.html': [LIST, ['.bc', '#pd']],
  'santuario.html': [['#saSvg .hs', '#saPop']],
};
// In the page: whether what an opener opens shows (and, given the opener, the focus left it).
function shows([sel, opener]) {
  const x = document.querySelector(sel);
  return !!x && !x.hidden && (x.tagName !== 'DIALOG' || x.open) && document.activeElement.dataset.walk !== opener;
}
const OVERLAY = '#home:not([hidden]), #guia:not([hidden])';

// In the page: the overlay shown on arrival, as a dialog.
function overlay(sel) {
  const o = document.querySelector(sel);
  if (!o) return null;
  const by = o.getAttribute('aria-labelledby');
  const name = (o.getAttribute('aria-label') || (by && document.getElementById(by) && document.getElementById(by).textContent) || '').trim();
  return { id: o.id, role: o.getAttribute('role'), modal: o.getAttribute('aria-modal'), named: name.length > 0,
    inside: o.contains(document.activeElement), header: headerState() };
  // The header inert, and dimmed to say so.
  function headerState() {
    const h = document.getElementById('site');
    return { inert: h.inert, dim: +getComputedStyle(h.firstElementChild).opacity < 1 };
  }
}

// In the page, after a Tab: the focused control once it holds still, checked where it stands.
async function look(arg) {
  const a = document.activeElement;
  if (!a || a === document.body || a === document.documentElement) return null;
  const frame = () => new Promise((r) => requestAnimationFrame(r));
  let last = '', same = 0;
  for (let i = 0; i < 120 && same < 2; i++) {
    await frame();
    const r = a.getBoundingClientRect();
    const k = [r.left, r.top, r.width, r.height].map(Math.round).join();
    same = k === last ? same + 1 : 0;
    last = k;
  }
  const W = window.__walk || (window.__walk = { n: 0, seen: new Map() });
  if (!a.dataset.walk) a.dataset.walk = String(++W.n);
  const id = a.dataset.walk;
  const name = (a.getAttribute('aria-label') || a.textContent || a.id || a.tagName).trim().replace(/\s+/g, ' ').slice(0, 50);
  const out = { id, name, faults: [], opener: arg.openers.findIndex((s) => a.matches(s)) };

  // Focus visible: the previous stop, now unfocused, against what it was focused.
  const ring = (e) => {
    const parts = {};
    const put = (k, x, pseudo) => {
      const c = getComputedStyle(x, pseudo);
      parts[k] = [c.outlineStyle === 'none' ? 'none' : c.outlineStyle + c.outlineWidth + c.outlineColor + c.outlineOffset,
        c.boxShadow, c.stroke, c.strokeWidth, c.strokeDasharray, c.strokeOpacity, c.fillOpacity].join('|');
    };
    put('self', e); put('before', e, '::before'); put('after', e, '::after');
    [...e.children].slice(0, 6).forEach((c, i) => put('c' + i, c));
    for (let n = e.parentElement, i = 1; n && i <= 3; n = n.parentElement, i++) put('up' + i, n);
    return parts;
  };
  const prev = W.prev && W.seen.get(W.prev);
  if (prev && prev.el.isConnected && prev.el !== a) {
    const now = ring(prev.el);
    const changed = Object.keys(now).some((k) => {
      if (k.startsWith('up')) {
        let n = prev.el;
        for (let i = +k.slice(2); i > 0; i--) n = n.parentElement;
        if (n.contains(a)) return false; // still :focus-within
      }
      return now[k] !== prev.ring[k];
    });
    if (!changed) out.faults.push(`${prev.name}: no visible focus`);
  }

  // On screen, clipped by every scrolling ancestor, and not covered.
  const r = a.getBoundingClientRect();
  let x0 = Math.max(r.left, 0), y0 = Math.max(r.top, 0), x1 = Math.min(r.right, innerWidth), y1 = Math.min(r.bottom, innerHeight);
  for (let n = a.parentElement; n && n !== document.body; n = n.parentElement) {
    const cs = getComputedStyle(n);
    if (cs.overflowX === 'visible' && cs.overflowY === 'visible') continue;
    const b = n.getBoundingClientRect();
    x0 = Math.max(x0, b.left); y0 = Math.max(y0, b.top); x1 = Math.min(x1, b.right); y1 = Math.min(y1, b.bottom);
  }
  const whole = r.left >= x0 - 2 && r.right <= x1 + 2 && r.top >= y0 - 2 && r.bottom <= y1 + 2;
  const enough = x1 - x0 >= Math.min(24, r.width) - 1 && y1 - y0 >= Math.min(24, r.height) - 1;
  if (!(r.width > 0 && r.height > 0)) out.faults.push(`${name}: no box`);
  else if (!whole && !(enough && (r.height > innerHeight / 2 || r.width > innerWidth / 2))) {
    out.faults.push(`${name}: off screen (${[r.left, r.top, r.right, r.bottom].map(Math.round)}, shown ${[x0, y0, x1, y1].map(Math.round)})`);
  } else {
    const hit = document.elementFromPoint((x0 + x1) / 2, (y0 + y1) / 2);
    // In a drawing (an SVG), the shapes of its other parts may lie over a part's box.
    const mine = hit && (hit === a || a.contains(hit) || [...(a.labels || [])].some((l) => l.contains(hit)) ||
      (a.ownerSVGElement && hit.closest('svg') === a.ownerSVGElement));
    const what = (e) => e.tagName.toLowerCase() + (e.id ? '#' + e.id : '') + (e.getAttribute('class') ? '.' + e.getAttribute('class').split(' ').join('.') : '');
    if (!mine) out.faults.push(`${name}: covered by ${hit ? what(hit) + (hit.parentElement ? ' in ' + what(hit.parentElement) : '') : 'nothing'}`);
  }

  // Reading order: within one scroller, not back up and to the left (canvases and drawings keep theirs).
  let key = 'doc', scroller = null;
  if (a.closest('#canvas, #cv') || a.ownerSVGElement) key = null;
  for (let n = a.parentElement; key && n && n !== document.body; n = n.parentElement) {
    const cs = getComputedStyle(n);
    if (cs.position === 'fixed' || cs.position === 'sticky') { key = 'pinned'; scroller = n; break; }
    if (/(auto|scroll)/.test(cs.overflowY + cs.overflowX) && (n.scrollHeight > n.clientHeight || n.scrollWidth > n.clientWidth)) {
      key = 'sc'; scroller = n; break;
    }
  }
  let pos = null;
  if (key) {
    if (scroller && !scroller.dataset.walkSc) scroller.dataset.walkSc = String(++W.n);
    const b = scroller ? scroller.getBoundingClientRect() : { left: -scrollX, top: -scrollY };
    pos = { key: key + (scroller ? scroller.dataset.walkSc : ''),
      x: r.left - b.left + (scroller ? scroller.scrollLeft : 0), y: r.top - b.top + (scroller ? scroller.scrollTop : 0) };
  }
  out.again = W.seen.has(id); // come round to the top again
  if (!out.again && prev && prev.pos && pos && prev.pos.key === pos.key && pos.y < prev.pos.y - 8 && pos.x < prev.pos.x - 8) {
    out.faults.push(`${name}: Tab goes back up and left from ${prev.name}`);
  }
  if (!out.again) W.seen.set(id, { el: a, name, ring: ring(a), pos });
  else W.seen.get(id).ring = ring(a);
  W.prev = id;
  return out;
}

async function ready(p, file) {
  if (file === 'genealogia.html') await genealogyReady(p);
  else if (READY[file]) await p.waitFor((s) => document.querySelector(s), READY[file]);
  await p.eval(() => document.fonts.ready.then(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))));
}

for (const [width, height] of [[1280, 820], [380, 760]]) {
  for (const file of PAGES) {
    E.test(`keyboard walk of ${file} at ${width} × ${height}`, async (p) => {
      await p.goto(file);
      await ready(p, file);
      const bad = [];

      const o = await p.eval(overlay, OVERLAY);
      if (o) {
        assert.deepStrictEqual(o, { id: o.id, role: 'dialog', modal: 'true', named: true, inside: true, header: { inert: true, dim: true } },
          'a modal dialog');
        for (let i = 0; i < 12; i++) {
          await p.press('Tab');
          assert.ok(await p.eval((s) => !!document.activeElement.closest(s), '#' + o.id), `Tab ${i + 1} stays in #${o.id}`);
        }
        await p.press('Escape');
        await p.waitFor((s) => !document.querySelector(s), OVERLAY);
        assert.deepStrictEqual(await p.eval(() => {
          const h = document.getElementById('site');
          return [document.activeElement.id, { inert: h.inert, dim: +getComputedStyle(h.firstElementChild).opacity < 1 }];
        }), [file === 'diagrama.html' ? 'canvas' : 'cv', { inert: false, dim: false }], 'Escape closes it; the focus is on the canvas');
      }

      // The canvas still, then from the top: a start that is no stop itself.
      await p.waitFor(() => !(window.FX && window.FX.view && window.FX.view.animating) &&
        !(document.getElementById('cvW') && document.getElementById('cvW').classList.contains('anim')), null, 15000);
      await p.eval(() => {
        const s = document.createElement('span');
        s.tabIndex = -1;
        s.id = 'walkStart';
        document.body.prepend(s);
        s.focus({ preventScroll: true });
      });
      const todo = (OPENS[file] || []).slice(), opened = [], names = [];
      let stops = 0, round = false, gone = 0;
      while (stops < STOPS && !round && gone < 3) {
        await p.press('Tab');
        const at = await p.eval(look, { openers: todo.map((o) => o[0]) });
        if (!at) { gone++; continue; }
        gone = 0;
        bad.push(...at.faults);
        names.push(at.name);
        if (at.again) { round = true; break; }
        stops++;
        if (at.opener >= 0) {
          const [opener, opens] = todo.splice(at.opener, 1)[0];
          opened.push(opener);
          await p.press('Enter');
          await p.waitFor(shows, [opens, at.id]);
          await p.press('Escape');
          await p.waitFor((s) => { const x = document.querySelector(s); return x.hidden || (x.tagName === 'DIALOG' && !x.open); }, opens);
          const back = await p.eval(() => document.activeElement.dataset.walk || document.activeElement.id || document.activeElement.tagName);
          if (back !== at.id) bad.push(`${at.name}: Escape closes ${opens} but the focus is on ${back}, not the opener`);
        }
      }
      assert.ok(stops >= 5, `${file}: ${stops} stops`);
      const missed = await p.eval((l) => l.filter((s) => [...document.querySelectorAll(s)].some((e) => e.getClientRects().length)), todo.map((o) => o[0]));
      assert.deepStrictEqual(missed, [], `${file}: openers the walk reaches within ${STOPS} stops (opened ${opened}; ${stops} stops, ` +
        `${round ? 'came round' : gone ? 'the focus left the page' : 'cap reached'}: ${names.join(' › ')})`);
      assert.deepStrictEqual(bad, [], `${file} at ${width} px`);
      assert.deepStrictEqual(await p.errors(), []);
    }, { page: { viewport: { width, height }, reducedMotion: true } });
  }
}

/* The diagram's search palette over every node of every flow (Ctrl+K and the header's search
   button) and the about box. Publishes FX.openPal, FX.closePal, FX.openAbout, FX.closeAbout. */
(function () {
  'use strict';
  var W = window, D = document;
  var FX = W.FX;
  if (!FX || !FX.core || !D.getElementById('pal')) return;
  var core = FX.core, esc = Kit.esc;
  function $(id) { return D.getElementById(id); }

  var el = { pal: $('pal'), q: $('q'), list: $('results'), count: $('palCount'), about: $('about') };
  var index = null, res = [], cur = 0, opener = null;

  function buildIndex() {
    var kinds = W.Calendario && W.Calendario.buildIndex ? W.Calendario.buildIndex(W.HR_DATA || {}) : new Map();
    return core.searchIndex(W.FLOWS || [], function (rec) { return core.resolve(rec, kinds, W.Calendario); });
  }

  // How many results there are, said politely once the list changes.
  function count() {
    var t = !res.length ? 'Nada encontrado.' : res.length === 1 ? '1 resultado' : res.length + ' resultados';
    if (el.count && el.count.textContent !== t) el.count.textContent = t;
  }

  function draw() {
    count();
    if (!res.length) { el.list.innerHTML = '<li class="pal-none" role="presentation">Nada encontrado.</li>'; el.q.removeAttribute('aria-activedescendant'); return; }
    el.list.innerHTML = res.map(function (e, i) {
      var n = e.n;
      return '<li role="option" id="pr' + i + '" class="pal-r" data-i="' + i + '" aria-selected="' + (i === cur) + '" style="--c:' +
        esc(n.color) + '"><span class="pal-ic" aria-hidden="true">' + FX.svg(n.icon, 1.7) + '</span><span class="pal-t"><b>' +
        esc(n.t) + '</b><small>' + esc([e.flow.t, n.sub].filter(Boolean).join(' · ')) + '</small></span></li>';
    }).join('');
    el.q.setAttribute('aria-activedescendant', 'pr' + cur);
    var c = el.list.children[cur];
    if (c && c.scrollIntoView) c.scrollIntoView({ block: 'nearest' });
  }

  function run() {
    if (!index) index = buildIndex();
    res = core.search(index, el.q.value);
    cur = 0;
    draw();
  }

  function openPal() {
    if (!el.pal.hidden) { el.q.focus(); return; }
    // Asked for from the header over the home screen: the search leads into the flows.
    if (D.body.classList.contains('home-on') && FX.hideHome) FX.hideHome();
    opener = D.activeElement;
    el.pal.hidden = false;
    el.q.value = '';
    run();
    el.q.focus();
  }
  function closePal() {
    if (el.pal.hidden) return;
    el.pal.hidden = true;
    if (el.count) el.count.textContent = '';
    var o = opener;
    opener = null;
    if (o && D.contains(o) && o.focus) o.focus({ preventScroll: true });
  }
  function pick(i) {
    var e = res[i];
    if (!e) return;
    closePal();
    FX.openFlow(e.flow.id, { node: e.id });
  }

  el.q.addEventListener('input', run);
  el.q.addEventListener('keydown', function (e) {
    if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
      e.preventDefault();
      var n = Math.max(0, Math.min(res.length - 1, cur + (e.key === 'ArrowDown' ? 1 : -1)));
      if (n !== cur) { cur = n; draw(); }
    } else if (e.key === 'Enter') {
      e.preventDefault();
      pick(cur);
    }
  });
  el.list.addEventListener('click', function (e) {
    var r = e.target.closest('.pal-r');
    if (r) pick(Number(r.getAttribute('data-i')));
  });
  el.pal.addEventListener('click', function (e) { if (e.target === el.pal) closePal(); });
  // Focus stays in the palette: the field is its only stop.
  el.pal.addEventListener('keydown', function (e) { if (e.key === 'Tab') { e.preventDefault(); el.q.focus(); } });

  /* ---- about box ---- */
  var aboutOpener = null;
  function openAbout() {
    if (FX.closeSide) FX.closeSide();
    aboutOpener = D.activeElement;
    el.about.hidden = false;
    var b = el.about.querySelector('.ab-ok');
    if (b) b.focus({ preventScroll: true });
  }
  function closeAbout() {
    if (el.about.hidden) return;
    el.about.hidden = true;
    var o = aboutOpener;
    aboutOpener = null;
    if (o && D.contains(o) && o.focus) o.focus({ preventScroll: true });
  }
  el.about.addEventListener('click', function (e) {
    if (e.target === el.about || e.target.closest('.ab-ok')) closeAbout();
  });
  el.about.addEventListener('keydown', function (e) { if (e.key === 'Tab') { e.preventDefault(); } });
  var ab = $('aboutBtn');
  if (ab) ab.addEventListener('click', openAbout);

  FX.openPal = openPal;
  FX.closePal = closePal;
  FX.openAbout = openAbout;
  FX.closeAbout = closeAbout;
})();

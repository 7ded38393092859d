/* Scroll hints for the scrolling bodies of cards and side panels (.ndv-body, .pd-in): their box
   (the nearest .ndv-in or .pd) gets `scrolled` once the body is scrolled more than 4 px from the
   top and `more` while more than 8 px of content lie below the visible part. Needs no call: every
   such element is watched once, from load and whenever one is added to the page. */
(function () {
  'use strict';
  var W = window, D = document;
  var SEL = '.ndv-body, .pd-in';
  var raf = W.requestAnimationFrame ? W.requestAnimationFrame.bind(W) : function (f) { return setTimeout(f, 16); };

  function update(el) {
    var box = el.closest('.ndv-in, .pd') || el;
    var top = el.scrollTop, below = el.scrollHeight - top - el.clientHeight;
    box.classList.toggle('scrolled', top > 4);
    box.classList.toggle('more', below > 8);
  }

  function watch(el) {
    if (el.hasAttribute('data-rolagem')) return;
    el.setAttribute('data-rolagem', '');
    var due = false;
    var later = function () {
      if (due) return;
      due = true;
      raf(function () { due = false; update(el); });
    };
    el.addEventListener('scroll', function () { update(el); }, { passive: true });
    // Pictures that finish loading change the height (load does not bubble: caught on the way down).
    el.addEventListener('load', later, true);
    if (typeof MutationObserver === 'function') {
      new MutationObserver(later).observe(el, { childList: true, subtree: true, characterData: true,
        attributes: true, attributeFilter: ['hidden', 'aria-selected'] });
    }
    if (typeof ResizeObserver === 'function') new ResizeObserver(later).observe(el);
    later();
  }

  function scan(root) {
    if (root.matches && root.matches(SEL)) watch(root);
    if (root.querySelectorAll) Array.prototype.forEach.call(root.querySelectorAll(SEL), watch);
  }

  function start() {
    scan(D);
    if (typeof MutationObserver === 'function') {
      new MutationObserver(function (ms) {
        ms.forEach(function (m) { Array.prototype.forEach.call(m.addedNodes, function (n) { if (n.nodeType === 1) scan(n); }); });
      }).observe(D.documentElement, { childList: true, subtree: true });
    }
  }
  if (D.readyState === 'loading') D.addEventListener('DOMContentLoaded', start);
  else start();
})();

/* One canvas view for every canvas page: the world-to-screen transform (offsets x, y in pixels and
   scale k, a world point (wx, wy) drawn at (x + k·wx, y + k·wy)), animated moves with a cancel token,
   zoom about a point, fit, fly to a world rectangle, clamps, and the gestures (pan by dragging,
   two-finger pinch, wheel, keys). Pages add their own layout, drawing and presses on top.
   Publishes Vista: Vista.math holds the pure maths (loaded by node --test), Vista.keys the one key
   map of every canvas, Vista.frames the default animation, Vista.create the DOM part.

   Keys (Vista.keys, the same on every canvas): "+" or "=" zoom in by 1.25, "-" out by 0.8, "0" and
   "1" fit everything on the canvas ("Ver tudo"), as the fit button does.

   Vista.create(opts) options (all optional except el):
     el          element that takes the gestures and whose inner size is the canvas size
     world       element that receives the transform (translate, then scale, origin top-left)
     grid        spacing of the canvas's background dot grid in world units (null: none)
     kMin, kMax  scale limits for every zoom (0.15 .. 2)
     extent()    the world rectangle {a, b, c, d} (left, top, right, bottom) used by fit and the clamp
     clamp       margin in pixels that always stays on screen (null: no clamp)
     fitView(ext, W, H)  -> {x, y, k} for fit(); default: centred at fitFactor × the fitting
                 scale, held within fitMin .. fitMax
     fitFactor, fitMin, fitMax   see fitView (1, kMin, kMax)
     animMs      default length of animated moves (380)
     zoomMs      length of a zoom step by key or button (animMs; 0: at once)
     ease(p)     easing of animated moves (ease-out cubic)
     animate(m)  how a move is animated (Vista.frames: one transform per frame); m: { from, to, ms,
                 ease, set(v), live() (false once a newer move took the token) }; returns a promise
                 of true when the move ended, false when cut short
     animClass   class on world while an animated move runs (null: none)
     used        class put on el at the reader's first gesture on it (press, wheel, key): 'used'
     wheel       { line: pixels per line or page unit (16),
                   ctrl: zoom rate per pixel with Ctrl/Cmd (0.0025), ctrlLine: per line (ctrl × line),
                   zoom: null (the plain wheel pans) or { rate, max } (the plain wheel zooms by
                   e^(−rate·v), v the vertical delta in pixels held within ±max) }
     tap         pixels a press travels before it becomes a drag (4)
     capture     'down' (capture the pointer at the press) or 'drag' (once it moves; default), so
                 that clicks on the world's own buttons still reach them
     pinchPan    after a pinch, the finger left goes on panning (true) or does nothing (false)
     swallowClick  the click that ends a dragged pan is swallowed (false)
     grabClass   class on el while panning ('grabbing')
     ignore(e)   true for presses the view leaves alone (its button bars)
     press(e, p) a page may claim a one-pointer press (p: canvas point): return
                 { start(), move(dx, dy, e), end(moved, up, e) } or nothing to let the view pan
     onTap(e)    a press on the background that did not travel, ended by a pointer up
     onStop()    a new token was taken (an animation or a direct manipulation began)
     onChange(view)  after every change of the view
     keyTarget   element whose keydown is watched (el); keyGuard(e) false skips the key
     keys        map from a key to a function (vista, event) (Vista.keys)
     arrows      pixels the arrow keys pan, only when el itself has the focus (null: off)
     lockScroll  el never keeps a native scroll offset (from focusing a child) (true)
     reduced()   true when motion is to be avoided (default: the reader's reduced-motion setting)
     follow      keyboard focus landing on an element inside `world` moves the view to it:
                 { room() -> {left, top, right, bottom} free part of the canvas (default: all of it
                   less 24 px), kMin: scale raised to at least this, go(view): how to move there
                   (default: animated) }; null: off

   The view it returns: view (get or set {x, y, k}), get(), set(x, y, k), apply(), animateTo(x, y, k, ms)
   and to(view, ms) (promises that resolve true when the move ended, false when cut short), stop()
   (takes a new token), zoomAt(f, cx, cy) (at once), zoomBy(f, point, ms) (about canvas point
   {x, y}, default the centre; ms default zoomMs), zoomTo(k, point, ms), fit(smooth), fitTarget(),
   fly(rect, margins, smooth), center(wx, wy, sx, sy, k, ms), size(), local(clientX, clientY),
   toScreen(wx, wy) and its inverse toWorld(sx, sy), reveal(element) (moves the view to it as
   `follow` says), focusQuiet(element) (focus that the view does not follow), markUsed() (a page's
   own control counts as a first gesture), destroy() (removes every listener the view added),
   and the read-only token, busy (a gesture under way), moved, animating and used.
*/
(function (root) {
  'use strict';

  function clamp(v, a, b) { return Math.max(a, Math.min(b, v)); }
  function ease(p) { return 1 - Math.pow(1 - p, 3); }

  // The transform and its inverse: world point to canvas point and back.
  function toScreen(v, wx, wy) { return { x: v.x + wx * v.k, y: v.y + wy * v.k }; }
  function toWorld(v, sx, sy) { return { x: (sx - v.x) / v.k, y: (sy - v.y) / v.k }; }

  // The world point under canvas point (px, py) stays under it while the scale becomes k
  // (held within kMin .. kMax).
  function scaleAt(v, k, px, py, kMin, kMax) {
    k = clamp(k, kMin, kMax);
    return { x: px - (px - v.x) * k / v.k, y: py - (py - v.y) * k / v.k, k: k };
  }
  // The same with the scale multiplied by f.
  function zoomAt(v, f, px, py, kMin, kMax) { return scaleAt(v, v.k * f, px, py, kMin, kMax); }

  // At least m pixels of the extent stay on a W x H canvas.
  function clampView(v, ext, W, H, m) {
    if (m == null || !ext) return { x: v.x, y: v.y, k: v.k };
    var k = v.k;
    var x0 = m - ext.c * k, x1 = W - m - ext.a * k;
    var y0 = m - ext.d * k, y1 = H - m - ext.b * k;
    return { x: x0 > x1 ? (x0 + x1) / 2 : clamp(v.x, x0, x1), y: y0 > y1 ? (y0 + y1) / 2 : clamp(v.y, y0, y1), k: k };
  }

  // The extent centred on the canvas at factor × its fitting scale.
  function fitCentred(ext, W, H, factor, kMin, kMax) {
    var w = Math.max(1e-9, ext.c - ext.a), h = Math.max(1e-9, ext.d - ext.b);
    var k = clamp((factor == null ? 1 : factor) * Math.min(W / w, H / h), kMin, kMax);
    return { x: (W - w * k) / 2 - ext.a * k, y: (H - h * k) / 2 - ext.b * k, k: k };
  }

  // A world rectangle {x, y, w} brought to the canvas: as wide as the room between the side
  // margins allows (at most kMax), centred between them, its top `top` pixels down.
  function flyView(r, W, m) {
    var left = m.left || 0, right = m.right || 0;
    var k = Math.min(m.kMax == null ? 1 : m.kMax, (W - left - right) / r.w);
    return { x: left + (W - left - right - r.w * k) / 2 - r.x * k, y: (m.top || 0) - r.y * k, k: k };
  }

  // The view that puts world point (wx, wy) at canvas point (sx, sy) at scale k.
  function centerOn(wx, wy, sx, sy, k) { return { x: sx - wx * k, y: sy - wy * k, k: k }; }

  // The view that brings a box {x0, y0, x1, y1} (canvas pixels under view v) into the room
  // {left, top, right, bottom} of the canvas, or null when it already lies there. The scale is
  // raised to kMin when below it (about the box's centre); a box that fits is centred in the room,
  // a larger one shows its top-left corner.
  function revealView(v, b, room, kMin) {
    if (b.x0 >= room.left && b.y0 >= room.top && b.x1 <= room.right && b.y1 <= room.bottom && !(kMin && v.k < kMin)) return null;
    var k = kMin && v.k < kMin ? kMin : v.k;
    var wx0 = (b.x0 - v.x) / v.k, wy0 = (b.y0 - v.y) / v.k, wx1 = (b.x1 - v.x) / v.k, wy1 = (b.y1 - v.y) / v.k;
    var rw = room.right - room.left, rh = room.bottom - room.top;
    var x = (wx1 - wx0) * k <= rw ? room.left + (rw - (wx1 - wx0) * k) / 2 - wx0 * k : room.left - wx0 * k;
    var y = (wy1 - wy0) * k <= rh ? room.top + (rh - (wy1 - wy0) * k) / 2 - wy0 * k : room.top - wy0 * k;
    return { x: x, y: y, k: k };
  }

  var WHEEL = { line: 16, ctrl: 0.0025, ctrlLine: null, zoom: null };

  // What a wheel event means: { zoom: factor } or { pan: [dx, dy] } in pixels.
  function wheel(e, cfg) {
    cfg = cfg || WHEEL;
    var line = cfg.line == null ? 16 : cfg.line;
    var lines = e.deltaMode === 1 || e.deltaMode === 2;
    var unit = lines ? line : 1;
    var dy = e.deltaY || 0, dx = e.deltaX || 0;
    if (e.ctrlKey || e.metaKey) {
      var rate = cfg.ctrl == null ? 0.0025 : cfg.ctrl;
      return { zoom: Math.exp(-dy * (lines ? (cfg.ctrlLine == null ? rate * line : cfg.ctrlLine) : rate)) };
    }
    if (e.shiftKey) return { pan: [-(dy || dx) * unit, 0] };
    if (cfg.zoom) {
      if (Math.abs(dx) > Math.abs(dy)) return { pan: [-dx * unit, 0] };
      return { zoom: Math.exp(-cfg.zoom.rate * clamp(dy * unit, -cfg.zoom.max, cfg.zoom.max)) };
    }
    return { pan: [-dx * unit, -dy * unit] };
  }

  var math = { clamp: clamp, ease: ease, toScreen: toScreen, toWorld: toWorld, scaleAt: scaleAt, zoomAt: zoomAt,
    clampView: clampView, fitCentred: fitCentred, flyView: flyView, centerOn: centerOn, revealView: revealView, wheel: wheel };

  // The default animation: the view set once per frame along the eased path, the last frame on
  // the target itself.
  function frames(m) {
    var W = root, t0 = now(), a = m.from, b = m.to;
    var raf = W.requestAnimationFrame ? W.requestAnimationFrame.bind(W) : function (f) { return setTimeout(f, 16); };
    function now() { return W.performance ? W.performance.now() : Date.now(); }
    return new Promise(function (done) {
      (function step() {
        if (!m.live()) { done(false); return; }
        var p = Math.min(1, (now() - t0) / m.ms), q = m.ease(p);
        if (p < 1) { m.set({ x: a.x + (b.x - a.x) * q, y: a.y + (b.y - a.y) * q, k: a.k + (b.k - a.k) * q }); raf(step); }
        else { m.set(b); done(true); }
      })();
    });
  }

  // The one key map of every canvas (a key to a function (view, event)).
  var keys = {
    '+': function (v) { v.zoomBy(1.25); }, '=': function (v) { v.zoomBy(1.25); },
    '-': function (v) { v.zoomBy(0.8); },
    '1': function (v) { v.fit(); },
    '0': function (v) { v.fit(); },
  };

  function create(o) {
    var W = root, D = root.document;
    var el = o.el;
    var kMin = o.kMin == null ? 0.15 : o.kMin, kMax = o.kMax == null ? 2 : o.kMax;
    var tapPx = o.tap == null ? 4 : o.tap;
    var grab = o.grabClass || 'grabbing';
    var view = { x: 0, y: 0, k: 1 };
    var tok = 0, moving = 0;
    var animate = o.animate || frames, easing = o.ease || ease;
    // Every listener the view adds, for destroy().
    var bound = [];
    function listen(target, type, fn, opts) {
      target.addEventListener(type, fn, opts);
      bound.push([target, type, fn, opts]);
    }
    function reduced() {
      if (o.reduced) return o.reduced();
      return !!(W.matchMedia && W.matchMedia('(prefers-reduced-motion: reduce)').matches);
    }
    function size() { return { w: el.clientWidth, h: el.clientHeight }; }
    function ext() { return o.extent ? o.extent() : null; }

    function stop() { tok++; if (o.onStop) o.onStop(); return tok; }

    function clamped(v) { if (o.clamp == null) return v; var c = size(); return clampView(v, ext(), c.w, c.h, o.clamp); }
    function apply() {
      view = clamped(view);
      if (o.world) o.world.style.transform = 'translate(' + view.x + 'px,' + view.y + 'px) scale(' + view.k + ')';
      if (o.grid) {
        var s = o.grid * view.k;
        el.style.backgroundSize = s + 'px ' + s + 'px';
        el.style.backgroundPosition = view.x + 'px ' + view.y + 'px';
      }
      if (o.onChange) o.onChange(get());
    }
    function get() { return { x: view.x, y: view.y, k: view.k }; }
    function set(x, y, k) { view = { x: x, y: y, k: k == null ? view.k : k }; apply(); }

    var goal = null;
    // Where the view is going: a zoom step taken during a move starts from the move's end, so
    // that quick presses add up.
    function base() { return moving !== 0 && moving === tok && goal ? goal : view; }
    function animMs() { return o.animMs == null ? 380 : o.animMs; }
    // Resolves true when the move ended, false when something newer took over.
    function animateTo(x, y, k, ms) {
      var t = stop();
      if (ms == null) ms = animMs();
      if (!ms || reduced()) { set(x, y, k); return Promise.resolve(true); }
      moving = t;
      goal = clamped({ x: x, y: y, k: k });
      if (o.animClass && o.world) o.world.classList.add(o.animClass);
      function live() { return t === tok; }
      return animate({ from: get(), to: { x: x, y: y, k: k }, ms: ms, ease: easing, live: live,
        set: function (v) { if (live()) set(v.x, v.y, v.k); } }).then(function (ended) {
        if (moving === t) { moving = 0; if (o.animClass && o.world) o.world.classList.remove(o.animClass); }
        return ended;
      });
    }
    function to(v, ms) { return animateTo(v.x, v.y, v.k, ms); }

    function around(p) { if (p) return p; var c = size(); return { x: c.w / 2, y: c.h / 2 }; }
    function zoomAtPt(f, cx, cy) {
      stop();
      var p = around(cx == null ? null : { x: cx, y: cy });
      view = zoomAt(view, f, p.x, p.y, kMin, kMax);
      apply();
    }
    function stepMs(ms) { return ms != null ? ms : o.zoomMs != null ? o.zoomMs : animMs(); }
    // Zoom by f about canvas point p (the centre), within this view's limits.
    function zoomBy(f, p, ms) { p = around(p); return to(zoomAt(base(), f, p.x, p.y, kMin, kMax), stepMs(ms)); }
    // Scale k about canvas point p (the centre).
    function zoomTo(k, p, ms) { p = around(p); return to(scaleAt(base(), k, p.x, p.y, kMin, kMax), ms); }
    function fitTarget() {
      var c = size(), e = ext() || { a: 0, b: 0, c: 1, d: 1 };
      return o.fitView ? o.fitView(e, c.w, c.h)
        : fitCentred(e, c.w, c.h, o.fitFactor, o.fitMin == null ? kMin : o.fitMin, o.fitMax == null ? kMax : o.fitMax);
    }
    function fit(smooth) { return to(fitTarget(), smooth === false ? 0 : undefined); }
    function fly(r, m, smooth) { return to(flyView(r, size().w, m || {}), smooth === false ? 0 : undefined); }
    function center(wx, wy, sx, sy, k, ms) { return to(centerOn(wx, wy, sx, sy, k == null ? view.k : k), ms); }
    function local(cx, cy) { var r = el.getBoundingClientRect(); return { x: cx - r.left, y: cy - r.top }; }
    function toScreen(wx, wy) { return math.toScreen(view, wx, wy); }
    function toWorld(sx, sy) { return math.toWorld(view, sx, sy); }

    /* ---- pointer ---- */
    var ptrs = {}, act = null, moved = false, swallow = false;
    function list() { return Object.keys(ptrs).map(function (k) { return ptrs[k]; }); }
    function capture(id) { try { el.setPointerCapture(id); } catch (e) { /* the gesture goes on without capture */ } }
    function startPan(p) { act = { t: 'pan', sx: p.x, sy: p.y, vx: view.x, vy: view.y }; }

    listen(el, 'pointerdown', function (e) {
      if (e.button !== 0) return;
      if (o.ignore && o.ignore(e)) return;
      stop();
      ptrs[e.pointerId] = { x: e.clientX, y: e.clientY, id: e.pointerId };
      var n = Object.keys(ptrs).length;
      if (o.capture === 'down') capture(e.pointerId);
      if (n === 2) {
        if (act && act.t === 'claim' && act.h.end) act.h.end(moved, false, e);
        el.classList.remove(grab);
        var q = list();
        act = { t: 'pinch', d0: Math.hypot(q[0].x - q[1].x, q[0].y - q[1].y) || 1, k0: view.k };
        moved = true;
        return;
      }
      if (n > 2) return;
      moved = false;
      var h = o.press ? o.press(e, local(e.clientX, e.clientY)) : null;
      if (h) act = { t: 'claim', h: h, sx: e.clientX, sy: e.clientY };
      else startPan({ x: e.clientX, y: e.clientY });
    });

    listen(el, 'pointermove', function (e) {
      var p = ptrs[e.pointerId];
      if (!p) return;
      // Kept even with no action (a finger left behind by a pinch), so that a new pinch starts
      // from where the fingers really are.
      p.x = e.clientX; p.y = e.clientY;
      if (!act) return;
      if (act.t === 'pinch') {
        var q = list();
        if (q.length !== 2) return;
        var d = Math.hypot(q[0].x - q[1].x, q[0].y - q[1].y);
        var m = local((q[0].x + q[1].x) / 2, (q[0].y + q[1].y) / 2);
        view = zoomAt(view, act.k0 * d / act.d0 / view.k, m.x, m.y, kMin, kMax);
        apply();
        return;
      }
      var dx = e.clientX - act.sx, dy = e.clientY - act.sy;
      if (!moved) {
        if (Math.hypot(dx, dy) < tapPx) return;
        moved = true;
        if (o.capture !== 'down') capture(e.pointerId);
        if (act.t === 'pan') el.classList.add(grab);
        else if (act.h.start) act.h.start();
      }
      if (act.t === 'pan') { set(act.vx + dx, act.vy + dy); return; }
      if (act.h.move) act.h.move(dx, dy, e);
    });

    function end(e) {
      if (!ptrs[e.pointerId]) return;
      delete ptrs[e.pointerId];
      el.classList.remove(grab);
      var a = act, up = e.type === 'pointerup';
      if (!a) return;
      act = null;
      if (a.t === 'pinch') {
        var rest = list();
        if (o.pinchPan && rest.length === 1) { startPan(rest[0]); moved = true; }
        return;
      }
      if (a.t === 'claim') { if (a.h.end) a.h.end(moved, up, e); return; }
      if (moved) { if (o.swallowClick) swallow = true; return; }
      if (up && o.onTap) o.onTap(e);
    }
    listen(el, 'pointerup', end);
    listen(el, 'pointercancel', end);
    listen(el, 'click', function (e) {
      if (!swallow) return;
      swallow = false;
      e.preventDefault();
      e.stopPropagation();
    }, true);

    /* ---- wheel ---- */
    var wheelCfg = {};
    var wc = o.wheel || {};
    Object.keys(WHEEL).forEach(function (k) { wheelCfg[k] = wc[k] === undefined ? WHEEL[k] : wc[k]; });
    listen(el, 'wheel', function (e) {
      e.preventDefault();
      stop();
      var a = wheel(e, wheelCfg);
      if (a.zoom) { var p = local(e.clientX, e.clientY); zoomAtPt(a.zoom, p.x, p.y); return; }
      set(view.x + a.pan[0], view.y + a.pan[1]);
    }, { passive: false });

    /* ---- keys ---- */
    var api;
    var keyMap = o.keys || keys;
    var ARROWS = { ArrowLeft: [1, 0], ArrowRight: [-1, 0], ArrowUp: [0, 1], ArrowDown: [0, -1] };
    function typing(t) {
      return !!t && (t.tagName === 'INPUT' || t.tagName === 'TEXTAREA' || t.tagName === 'SELECT' || t.isContentEditable);
    }
    listen(o.keyTarget || el, 'keydown', function (e) {
      if (e.defaultPrevented || e.ctrlKey || e.metaKey || e.altKey || typing(e.target)) return;
      if (o.keyGuard && !o.keyGuard(e)) return;
      var f = Object.prototype.hasOwnProperty.call(keyMap, e.key) ? keyMap[e.key] : null;
      if (f) { e.preventDefault(); f(api, e); return; }
      var ar = ARROWS[e.key];
      if (ar && o.arrows && D.activeElement === el) {
        e.preventDefault();
        var s = o.arrows;
        animateTo(view.x + ar[0] * s, view.y + ar[1] * s, view.k, 0);
      }
    });

    if (o.lockScroll !== false) {
      var unscroll = function () { if (el.scrollTop) el.scrollTop = 0; if (el.scrollLeft) el.scrollLeft = 0; };
      listen(el, 'scroll', unscroll);
      listen(el, 'focusin', unscroll);
    }
    listen(W, 'resize', function () { apply(); });

    // The reader's first gesture on the canvas (a page's hint goes with it).
    var usedCls = o.used === undefined ? 'used' : o.used, isUsed = false;
    function markUsed() { isUsed = true; if (usedCls) el.classList.add(usedCls); }
    ['pointerdown', 'wheel', 'keydown'].forEach(function (t) { listen(el, t, markUsed, { passive: true }); });

    // Keyboard focus only (:focus-visible): a click on a card leaves the camera where it is.
    var quiet = false;
    function keyboardFocus(t) { try { return t.matches(':focus-visible'); } catch (e) { return true; } }
    function reveal(t) {
      var f = o.follow;
      if (!f || !t || !t.getBoundingClientRect) return null;
      // The engine may have scrolled el to show the element as it took the focus; measured after
      // that is undone, the bars and controls inside el stand where they are drawn.
      if (o.lockScroll !== false) { if (el.scrollTop) el.scrollTop = 0; if (el.scrollLeft) el.scrollLeft = 0; }
      var w = o.world.getBoundingClientRect(), r = t.getBoundingClientRect();
      if (!r.width && !r.height) return null;
      // World units from the world's drawn box, which is right even while a transition moves it.
      var kr = w.width / (o.world.offsetWidth || 1) || view.k;
      var box = { x0: view.x + (r.left - w.left) / kr * view.k, y0: view.y + (r.top - w.top) / kr * view.k,
        x1: view.x + (r.right - w.left) / kr * view.k, y1: view.y + (r.bottom - w.top) / kr * view.k };
      var s = size();
      var room = f.room ? f.room() : { left: 24, top: 24, right: s.w - 24, bottom: s.h - 24 };
      var v = revealView(view, box, room, f.kMin);
      if (v) { if (f.go) f.go(v); else to(v); }
      return v;
    }
    if (o.follow && o.world) {
      listen(o.world, 'focusin', function (e) {
        if (quiet || !keyboardFocus(e.target)) return;
        reveal(e.target);
      });
    }
    // Focus moved by the page itself (after a flight of its own) leaves the view alone.
    function focusQuiet(t) {
      if (!t || !t.focus) return;
      quiet = true;
      try { t.focus({ preventScroll: true }); } catch (e) { t.focus(); } finally { quiet = false; }
    }

    // Every listener goes and any move under way stops; the view's marks stay on el.
    function destroy() {
      stop();
      bound.forEach(function (b) { b[0].removeEventListener(b[1], b[2], b[3]); });
      bound = [];
      ptrs = {}; act = null;
      el.classList.remove(grab);
    }

    api = {
      el: el, apply: apply, get: get, set: set, stop: stop, animateTo: animateTo, to: to,
      zoomAt: zoomAtPt, zoomBy: zoomBy, zoomTo: zoomTo, fit: fit, fitTarget: fitTarget, fly: fly, center: center,
      size: size, local: local, toScreen: toScreen, toWorld: toWorld, reveal: reveal, focusQuiet: focusQuiet,
      markUsed: markUsed, destroy: destroy,
      get view() { return get(); },
      set view(v) { set(v.x, v.y, v.k); },
      get token() { return tok; },
      get busy() { return !!act; },
      get animating() { return moving !== 0 && moving === tok; },
      get moved() { return moved; },
      get used() { return isUsed; },
    };
    return api;
  }

  root.Vista = { create: create, math: math, keys: keys, frames: frames };
})(typeof window !== 'undefined' ? window : this);

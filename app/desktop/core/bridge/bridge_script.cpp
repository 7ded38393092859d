/*
 * Builds the two scripts that run at document start. In the first, each call on `__HOST__` goes
 * through send(), which posts key, operation and arguments and turns the host's answer into a
 * promise, with refusal texts wrapped in Error objects. Installing an update is a job: the first
 * call returns its id, then poll() asks for `update-events` again and again, delivering each batch
 * in order, until an answer says done; an error in that answer rejects the promise. A page
 * callback that throws does not stop the polling. The second script sends link clicks through the
 * first one's openExternal.
 */
#include "bridge_script.h"

#include <nlohmann/json.hpp>

namespace alv {

namespace {

// Everything the bridge uses is taken at document start, before any page script can replace it,
// and nothing the page can reach leads back to the closure's key: prototype methods are called
// through Reflect.apply, and the functions handed out are bound copies.
constexpr const char* kBridge = R"JS((function () {
  'use strict';
  var KEY = @KEY@, CHANNEL = @CHANNEL@, ORIGINS = @ORIGINS@;
  var w = window;
  var here = w.location.protocol + '//' + w.location.host;
  if (ORIGINS.indexOf(here) < 0) return;
  var handlers = w.webkit && w.webkit.messageHandlers;
  var channel = handlers && handlers[CHANNEL];
  if (!channel || typeof channel.postMessage !== 'function') return;
  var apply = Reflect.apply, bind = Function.prototype.bind, then = Promise.prototype.then;
  var P = Promise, E = Error, S = String, freeze = Object.freeze, define = Object.defineProperty;
  var post = apply(bind, channel.postMessage, [channel]);
  // Whether the page's call follows an action of the reader: the engine's own record, read
  // through the getter as it was before any page script ran.
  var activation = w.navigator.userActivation;
  var activeDesc = w.UserActivation && Object.getOwnPropertyDescriptor(w.UserActivation.prototype, 'isActive');
  var activeGet = activeDesc && activeDesc.get;
  function readerActive() {
    try { return !!(activation && activeGet && apply(activeGet, activation, [])); } catch (e) { return false; }
  }

  function asError(e) {
    if (typeof e === 'string') return new E(e);
    if (e && typeof e.message === 'string') return new E(e.message);
    return new E(S(e));
  }
  function send(op, args) {
    return new P(function (resolve, reject) {
      var sent;
      try {
        sent = post({ k: KEY, op: op, a: args });
        apply(then, sent, [resolve, function (e) { reject(asError(e)); }]);
      } catch (e) { reject(asError(e)); }
    });
  }
  function exposed(fn) { return freeze(apply(bind, fn, [null])); }

  function event(e) {
    if (e.event === 'Started') return freeze({ event: 'Started', data: freeze({ contentLength: e.contentLength }) });
    if (e.event === 'Progress') return freeze({ event: 'Progress', data: freeze({ chunkLength: e.chunkLength }) });
    return freeze({ event: 'Finished' });
  }
  function installUpdate(id, onEvent) {
    return new P(function (resolve, reject) {
      function deliver(e) {
        if (typeof onEvent !== 'function') return;
        try { apply(onEvent, undefined, [event(e)]); } catch (ignored) { /* the page's own fault */ }
      }
      function poll(job) {
        apply(then, send('update-events', { job: job }), [function (r) {
          var list = r.events, i;
          for (i = 0; i < list.length; i++) deliver(list[i]);
          if (!r.done) return poll(job);
          if (r.error) reject(new E(r.error)); else resolve(null);
        }, reject]);
      }
      apply(then, send('download-and-install-update', { id: id }), [function (r) { poll(r.job); }, reject]);
    });
  }
  function record(r) {
    if (r === null || typeof r !== 'object') return null;
    var id = r.id;
    return freeze({
      version: r.version, currentVersion: r.currentVersion, date: r.date, body: r.body,
      rawJson: r.rawJson,
      installUpdate: exposed(function installUpdate_(onEvent) { return installUpdate(id, onEvent); })
    });
  }
  function openExternal(url) {
    return apply(then, send('open-external', { url: S(url), reader: readerActive() }), [function () { return null; }]);
  }
  function checkForUpdate() { return apply(then, send('check-update', null), [record]); }
  function relaunch() { return apply(then, send('relaunch', null), [function () { return null; }]); }

  define(w, '__HOST__', {
    value: freeze({ openExternal: exposed(openExternal), checkForUpdate: exposed(checkForUpdate),
                    relaunch: exposed(relaunch) }),
    writable: false, enumerable: false, configurable: false
  });
})();
)JS";

// Reads `__HOST__` once as it starts, so it must run after the bridge script, and it does nothing
// where that script defined no host object. It takes only primary-button clicks that would open a
// new window: a `_blank` target, or Ctrl or Shift held. A plain click on a mailto: link without a
// target is left to the engine; the same click with Ctrl goes to openExternal. The link's own
// target, even an empty one, wins over the base element's. SVG links have a non-string href, so
// theirs is resolved against the document's base. ALLOWED repeats the prefixes in
// is_allowed_external; change both together, since a click is cancelled before the host answers.
constexpr const char* kLinkGuard = R"JS((function () {
  'use strict';
  var host = window.__HOST__;
  if (!host || typeof host.openExternal !== 'function') return;
  var open = host.openExternal;
  var ALLOWED = ['http://', 'https://', 'mailto:', 'tel:'];
  function allowed(href) {
    for (var i = 0; i < ALLOWED.length; i++) if (href.slice(0, ALLOWED[i].length) === ALLOWED[i]) return true;
    return false;
  }
  function targetOf(link) {
    var own = link.getAttribute('target');
    if (own !== null) return own;
    var base = document.querySelector('base[target]');
    return base ? base.getAttribute('target') : '';
  }
  function hrefOf(link) {
    if (typeof link.href === 'string') return link.href;
    var raw = link.getAttribute('href') || link.getAttribute('xlink:href');
    try { return new URL(raw, document.baseURI).href; } catch (e) { return ''; }
  }
  window.addEventListener('click', function (e) {
    if (e.defaultPrevented || e.button !== 0 || e.metaKey || e.altKey) return;
    var start = e.target instanceof Element ? e.target : (e.target && e.target.parentElement);
    var link = start && start.closest('a[href], area[href]');
    if (!link) return;
    if (targetOf(link) !== '_blank' && !e.ctrlKey && !e.shiftKey) return;
    var href = hrefOf(link);
    if (!allowed(href)) return;
    e.preventDefault();
    open(href).catch(function () { /* refused: nothing to do */ });
  }, false);
})();
)JS";

// Replaces the first occurrence only and leaves the text as it is when the marker is absent, so
// each marker must stand exactly once in the script.
void replace(std::string& s, const std::string& what, const std::string& with) {
  auto at = s.find(what);
  if (at != std::string::npos) s.replace(at, what.size(), with);
}

}  // namespace

std::string bridge_script(const std::string& key, const std::string& channel,
                          const std::vector<std::string>& origins) {
  std::string s = kBridge;
  replace(s, "@KEY@", nlohmann::json(key).dump());
  replace(s, "@CHANNEL@", nlohmann::json(channel).dump());
  replace(s, "@ORIGINS@", nlohmann::json(origins).dump());
  return s;
}

std::string link_guard_script() { return kLinkGuard; }

}  // namespace alv

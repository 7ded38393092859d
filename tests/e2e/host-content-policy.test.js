'use strict';
// The content policy in the real host: a script, a picture, a request or an inline script that
// a page did not bring from the application is blocked before anything leaves, and the pages'
// own inline script (the theme before the first paint) still runs. A loopback server records
// whether any request reached it.
const test = require('node:test');
const assert = require('node:assert');
const http = require('http');
const { launchHost, stopHost } = require('./lib/host');

// In the page: inject each kind of outside content and wait until the policy has refused each
// (its violation event) and every element has reported its end (load or error).
const INJECT = `
  const out = arguments[0], done = arguments[arguments.length - 1];
  const seen = [];
  const ends = [];
  document.addEventListener('securitypolicyviolation', (e) => { seen.push(e.effectiveDirective); check(); });
  const ended = (what) => (ev) => { ends.push(what + ':' + ev.type); check(); };
  let fetched = null;
  function check() {
    if (seen.length >= 5 && ends.length >= 2 && fetched) {
      done({ seen: seen.sort(), ends: ends.sort(), fetched,
        outside: window.__outside === 1, inline: window.__inline === 1, handler: window.__handler === 1 });
    }
  }
  const s = document.createElement('script');
  s.src = out + '/x.js';
  s.onload = s.onerror = ended('script');
  document.head.appendChild(s);
  const img = new Image();
  img.onload = img.onerror = ended('img');
  img.src = out + '/beacon.png';
  document.body.appendChild(img);
  fetch(out + '/post', { method: 'POST', body: 'notas' }).then(() => 'sent', () => 'refused')
    .then((r) => { fetched = r; check(); });
  const inline = document.createElement('script');
  inline.textContent = 'window.__inline = 1';
  document.head.appendChild(inline);
  const b = document.createElement('div');
  b.setAttribute('onclick', 'window.__handler = 1');
  document.body.appendChild(b);
  b.click();`;

test('the content policy of the pages', async (t) => {
  const hits = [];
  const server = http.createServer((req, res) => {
    hits.push(req.method + ' ' + req.url);
    res.setHeader('content-type', req.url.endsWith('.js') ? 'text/javascript' : 'text/plain');
    res.end(req.url.endsWith('.js') ? 'window.__outside = 1;' : 'ok');
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  const outside = `http://127.0.0.1:${server.address().port}`;
  const h = await launchHost();
  t.after(async () => { await stopHost(h); server.close(); });
  const s = h.session;
  await s.waitFor('return document.readyState === "complete" && !!window.__HOST__');

  await t.test("the page's own inline script ran", async () => {
    assert.strictEqual(await s.exec('return document.documentElement.getAttribute("data-tema")'), 'dark');
  });

  await t.test('outside scripts, pictures, requests and inline code are blocked before they leave', async () => {
    const got = await s.execAsync(INJECT, outside);
    assert.deepStrictEqual(got, {
      seen: ['connect-src', 'img-src', 'script-src-attr', 'script-src-elem', 'script-src-elem'],
      ends: ['img:error', 'script:error'], fetched: 'refused', outside: false, inline: false, handler: false,
    });
    assert.deepStrictEqual(hits, []);
  });
});

'use strict';
// Small helpers shared by the frame and studies tests: a page that carries the site's frame
// with chosen header tools and body, served at a made-up address of the test server.

const PRE_PAINT = "<script>(function(){var t;try{t=JSON.parse(localStorage.getItem('fx.theme'))}catch(e){}" +
  "var r=document.documentElement;r.setAttribute('data-tema',t==='light'||t==='dark'?t:" +
  "(r.getAttribute('data-theme')==='light'?'light':'dark'))})();</script>";

// The site's real pages (apoie.html is the redirect and carries no frame).
const PAGES = {
  'index.html': 'inicio',
  'genealogia.html': 'genealogia',
  'profecias.html': 'profecias',
  'imperios.html': 'imperios',
  'santuario.html': 'santuario',
  'estudos.html': 'estudos',
  'colaboradores.html': 'apoie',
};

function framePage({ pg = 'genealogia', title = 'Alvorim · Teste', tools = '', body = '', head = '', header = true } = {}) {
  return '<!doctype html><html lang="pt-BR"><head><meta charset="utf-8">' +
    '<meta name="viewport" content="width=device-width, initial-scale=1">' +
    `<title>${title}</title><meta name="theme-color" content="#141416">` +
    '<link rel="stylesheet" href="/css/app.css"><link rel="stylesheet" href="/css/cabecalho.css">' +
    head + PRE_PAINT + '</head><body>' +
    (header ? `<header class="site" id="site"${pg === null ? '' : ` data-pg="${pg}"`}>${tools}</header>` : '') +
    '<script src="/js/cabecalho.js"></script><script src="/js/estudos.js"></script>' +
    `<main><h1>Teste</h1>${body}</main></body></html>`;
}

// Serves `html` at `url` (whatever its query) for every page of the context.
async function serve(context, url, html) {
  await context.route((u) => u.href.split(/[?#]/)[0] === url, (r) => r.fulfill({ status: 200, contentType: 'text/html; charset=utf-8', body: html }));
}

// An init script that makes every access to local and session storage throw.
function throwingStorage() {
  for (const k of ['localStorage', 'sessionStorage']) {
    Object.defineProperty(window, k, {
      configurable: true,
      get() { throw new DOMException('O armazenamento está bloqueado', 'SecurityError'); },
    });
  }
}

const META = { k: 'genealogia:adao', g: 'Genealogia', t: 'Adão', s: 'c. 4114 a.C.', href: 'genealogia.html#p/adao' };

module.exports = { PRE_PAINT, PAGES, framePage, serve, throwingStorage, META };

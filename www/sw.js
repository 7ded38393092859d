/* Offline worker of the published site. Keeps the pages, style sheets and scripts of the
   current publication (network first, a stored copy after 4 s or when the network fails),
   every picture, font and Bible file it has served (cache first), and on request of the
   studies page downloads every picture and every Bible file of the precache list. Registered
   by js/cabecalho.js on the public site only; the desktop application never runs it. */
'use strict';

// Written by the site's publishing step (tools/build-steps/20-offline.js) for every
// publication: a new stamp installs a new worker with a new code cache.
const VERSAO = '000000000000';
const CODIGO = 'alv-codigo-' + VERSAO;
// The version of the Bible text (a hash of its files), written by the same step: the Bible's
// cache outlives publications that leave the text as it is.
const TEXTO_BIBLIA = '000000000000';
const BIBLIA = 'alv-biblia-' + TEXTO_BIBLIA;
const IMAGENS = 'alv-imagens';
const FONTES = 'alv-fontes';
const ESPERA = 4000;
const BAIXADORES = 4;
// The web-font service's two hosts (style sheets and font files).
const HOSTS_FONTES = ['fonts.googleapis.com', 'fonts.gstatic.com'];

function lerLista() {
  return fetch('sw-lista.json', { cache: 'no-store' }).then((r) => {
    if (!r.ok) throw new Error('sw-lista.json: ' + r.status);
    return r.json();
  }).then((l) => {
    if (!l || typeof l !== 'object') throw new Error('sw-lista.json malformada');
    return l;
  });
}
const lista = (l, campo) => (Array.isArray(l[campo]) ? l[campo].filter((x) => typeof x === 'string') : []);

// ---- Installation: the code of this publication as one all-or-nothing operation ----
self.addEventListener('install', (e) => {
  e.waitUntil((async () => {
    const l = await lerLista();
    const codigo = await caches.open(CODIGO);
    // Fresh from the server, past the browser's HTTP cache: a new stamp means new code.
    const urls = ['./', 'site.webmanifest'].concat(lista(l, 'paginas'), lista(l, 'codigo'));
    try {
      await codigo.addAll(urls.map((u) => new Request(u, { cache: 'reload' })));
    } catch (err) {
      // A failed installation leaves no empty cache of its stamp behind.
      await caches.delete(CODIGO).catch(() => {});
      throw err;
    }
    try {
      const img = await caches.open(IMAGENS);
      await Promise.all(lista(l, 'icones').map(async (u) => {
        try {
          if (await img.match(u)) return;
          const r = await fetch(u);
          if (r.ok) await img.put(u, r);
        } catch (err) { /* an icon may be missing: the site works without it */ }
      }));
    } catch (err) { /* no image cache: the icons come from the network */ }
    await self.skipWaiting();
  })());
});

// Activation: the caches of other publications and of another Bible text go, and so do the
// pictures under img/ and the Bible files the current list no longer names (renamed or removed
// ones); the few pictures elsewhere (favicon.ico) stay.
self.addEventListener('activate', (e) => {
  e.waitUntil((async () => {
    for (const k of await caches.keys()) {
      if ((k.startsWith('alv-codigo-') && k !== CODIGO) || (k.startsWith('alv-biblia-') && k !== BIBLIA)) await caches.delete(k);
    }
    try {
      const l = await lerLista();
      await podar(IMAGENS, 'img/', lista(l, 'imagens').concat(lista(l, 'icones')));
      await podar(BIBLIA, 'js/biblia/', lista(l, 'biblia'));
    } catch (err) { /* no list now: nothing is removed */ }
    await self.clients.claim();
  })());
});
async function podar(nome, pasta, caminhos) {
  if (!(await caches.has(nome))) return;
  const dentro = new URL(pasta, self.registration.scope).href;
  const nomeados = new Set(caminhos.map((u) => chave(new URL(u, self.registration.scope))));
  const cache = await caches.open(nome);
  for (const req of await cache.keys()) {
    if (req.url.startsWith(dentro) && !nomeados.has(req.url)) await cache.delete(req);
  }
}
// Pictures and Bible files are stored under their address without the query: a picture asked
// for as "a.png?v=2" is the same file as "a.png", stored once.
function chave(url) { return url.origin + url.pathname; }

// ---- Answering requests ----
const NUNCA = /\.(php|exe|zip|dmg|apk)$/i;
const IMAGEM = /\.(jpe?g|png|svg|webp|ico)$/i;
// The site serves its fonts itself (fonts/*.woff2); like the service's, they never change
// under a name.
const FONTE = /\.(woff2?|ttf|otf)$/i;
// The Bible's data scripts: its parts, its book list and its word index.
const DIR_BIBLIA = new URL('js/biblia/', self.registration.scope).pathname;

self.addEventListener('fetch', (e) => {
  const req = e.request;
  if (req.method !== 'GET') return;
  // Chromium refuses to fetch this mode from a worker for other origins.
  if (req.cache === 'only-if-cached' && req.mode !== 'same-origin') return;
  let url;
  try { url = new URL(req.url); } catch (err) { return; }
  if (url.origin === self.location.origin) {
    const p = url.pathname;
    if (p.endsWith('/sw.js') || p.endsWith('/sw-lista.json') || NUNCA.test(p) || p.includes('/baixar/')) return;
    if (IMAGEM.test(p)) return e.respondWith(primeiroCache(e, IMAGENS, chave(url)));
    if (p.startsWith(DIR_BIBLIA)) return e.respondWith(primeiroCache(e, BIBLIA, chave(url)));
    if (FONTE.test(p)) return e.respondWith(primeiroCache(e, FONTES));
    return e.respondWith(primeiroRede(e));
  }
  if (HOSTS_FONTES.includes(url.hostname)) e.respondWith(primeiroCache(e, FONTES));
});

// Copies being stored, by key: a request that comes while the same file's copy is still
// being written waits for it instead of fetching the file a second time.
const guardando = new Map();

// Cache first: what is stored never touches the network again. `k`, when given, is the key
// the answer is stored and looked up under.
async function primeiroCache(e, nome, k) {
  const req = e.request, key = k || req;
  const id = nome + ' ' + (typeof key === 'string' ? key : key.url);
  let cache = null;
  try {
    cache = await caches.open(nome);
    let hit = await cache.match(key);
    if (!hit && guardando.has(id)) {
      await guardando.get(id);
      hit = await cache.match(key);
    }
    if (hit) return hit;
  } catch (err) { cache = null; }
  const res = await fetch(req);
  if (cache && (res.ok || res.type === 'opaque') && !guardando.has(id)) {
    const feito = cache.put(key, res.clone()).catch(() => { /* storage full: still answered */ })
      .then(() => { guardando.delete(id); });
    guardando.set(id, feito);
    e.waitUntil(feito);
  }
  return res;
}

// A stored copy of the request in any cache, ignoring the query; a page never stored falls
// back to the stored site root.
async function copiaGuardada(req) {
  try {
    const hit = await caches.match(req, { ignoreSearch: true });
    if (hit) return hit;
    if (req.mode === 'navigate') return (await caches.match('./')) || null;
  } catch (err) { /* no storage */ }
  return null;
}

// Network first, but never more than 4 s of waiting when a copy is stored.
function primeiroRede(e) {
  const req = e.request;
  let guardar = null;
  const rede = fetch(req).then((res) => {
    if (res.ok) {
      const copia = res.clone();
      guardar = caches.open(CODIGO).then((c) => c.put(req, copia)).catch(() => { /* not stored */ });
    }
    return res;
  });
  // Asked at once, while the event may still be extended: the copy is stored even when the
  // stored answer went out first.
  e.waitUntil(rede.then(() => guardar, () => {}));
  return new Promise((resolve, reject) => {
    let feito = false;
    const responder = (r) => { if (!feito) { feito = true; resolve(r); } };
    const timer = setTimeout(() => {
      copiaGuardada(req).then((c) => { if (c) responder(c); });
    }, ESPERA);
    rede.then((res) => {
      clearTimeout(timer);
      responder(res);
    }, (err) => {
      clearTimeout(timer);
      copiaGuardada(req).then((c) => {
        if (c) responder(c);
        else if (!feito) { feito = true; reject(err); }
      });
    });
  });
}

// ---- Full download (pictures and the Bible), asked by the studies page ----
self.addEventListener('message', (e) => {
  const d = e.data;
  if (!d || d.tipo !== 'baixar') return;
  const cliente = e.source;
  const enviar = (m) => { try { if (cliente) cliente.postMessage(m); } catch (err) { /* page gone */ } };
  e.waitUntil(baixarTudo(enviar));
});

async function baixarTudo(enviar) {
  let arquivos;
  try {
    const l = await lerLista();
    const img = await caches.open(IMAGENS), bib = await caches.open(BIBLIA);
    arquivos = lista(l, 'imagens').map((u) => [u, img]).concat(lista(l, 'biblia').map((u) => [u, bib]));
  } catch (err) {
    enviar({ tipo: 'progresso', feito: 0, total: 0, fim: true, erro: 1 });
    return;
  }
  const total = arquivos.length;
  const fila = [];
  for (const a of arquivos) {
    let tem = false;
    try { tem = !!(await a[1].match(a[0])); } catch (err) { tem = false; }
    if (!tem) fila.push(a);
  }
  let feito = total - fila.length;
  let erro = 0;
  enviar({ tipo: 'progresso', feito, total });
  const baixador = async () => {
    while (fila.length) {
      const [u, cache] = fila.shift();
      try {
        const r = await fetch(u, { cache: 'no-cache' });
        if (r.ok) await cache.put(u, r); else erro++;
      } catch (err) { erro++; }
      feito++;
      if (feito % 4 === 0 || fila.length === 0) enviar({ tipo: 'progresso', feito, total });
    }
  };
  const todos = [];
  for (let i = 0; i < BAIXADORES; i++) todos.push(baixador());
  await Promise.all(todos);
  enviar({ tipo: 'progresso', feito, total, fim: true, erro });
}

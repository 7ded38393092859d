'use strict';
// What the offline worker of the published site needs from a build: its release stamp, the
// version of the Bible text it keeps, the precache list sw-lista.json and the size of the full
// download, all derived from the built files themselves.
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

// Same extensions as the worker's image rule (www/sw.js).
const IMAGE = /\.(jpe?g|png|svg|webp|ico)$/i;
const CODE = /\.(css|js)$/i;
// Installed with the worker, so that the manifest's icons and the sharing picture work offline.
const ICONS = ['img/capa.jpg', 'img/icone.svg', 'img/icone-32.png', 'img/icone-180.png', 'img/icone-512.png'];
// Files of the worker itself: fetched by the browser, never cached.
const WORKER = new Set(['sw.js', 'sw-lista.json']);
// The whole Bible (its parts, its book list and its word index, about 5 MB), loaded only when a
// reader opens a chapter or searches: kept in a cache of its own as it is read or downloaded,
// never installed with every publication.
const ON_DEMAND = /^js\/biblia\//;

// A stamp is the UTC year, month, day, hour and minute of the publication: twelve digits.
function stampOf(date) {
  const t = date instanceof Date ? date : new Date(date);
  if (isNaN(t.getTime())) throw new Error('data de publicação inválida');
  const p = (n, w = 2) => String(n).padStart(w, '0');
  return p(t.getUTCFullYear(), 4) + p(t.getUTCMonth() + 1) + p(t.getUTCDate()) + p(t.getUTCHours()) + p(t.getUTCMinutes());
}

// The publication's stamp: ALV_VERSAO when given (twelve digits), else the time of
// SOURCE_DATE_EPOCH (reproducible builds), else now.
function releaseStamp(env = process.env, now = new Date()) {
  if (env.ALV_VERSAO !== undefined && env.ALV_VERSAO !== '') {
    if (!/^\d{12}$/.test(env.ALV_VERSAO)) throw new Error(`ALV_VERSAO deve ter doze algarismos (AAAAMMDDhhmm): ${env.ALV_VERSAO}`);
    return env.ALV_VERSAO;
  }
  if (env.SOURCE_DATE_EPOCH) {
    const s = Number(env.SOURCE_DATE_EPOCH);
    if (!Number.isInteger(s) || s < 0) throw new Error(`SOURCE_DATE_EPOCH inválida: ${env.SOURCE_DATE_EPOCH}`);
    return stampOf(new Date(s * 1000));
  }
  return stampOf(now);
}

// Writes the stamp into the worker's text; the worker must carry exactly one stamp line.
const STAMP_LINE = /^(const VERSAO = ')(\d{12})(';)$/gm;
function stampWorker(text, stamp) {
  if (!/^\d{12}$/.test(stamp)) throw new Error(`selo inválido: ${stamp}`);
  const found = text.match(STAMP_LINE) || [];
  if (found.length !== 1) throw new Error(`sw.js deve ter uma linha "const VERSAO = '…';" (achei ${found.length})`);
  return text.replace(STAMP_LINE, `$1${stamp}$3`);
}

// The version of the Bible text: the first twelve hex digits of a SHA-256 over its files' names
// and contents. The same text keeps the same version, and its cache, across publications.
const BIBLE_LINE = /^(const TEXTO_BIBLIA = ')([0-9a-f]{12})(';)$/gm;
function bibleVersion(dist) {
  const h = crypto.createHash('sha256');
  for (const f of walk(dist).filter((x) => ON_DEMAND.test(x)).sort()) {
    h.update(f + '\0');
    h.update(fs.readFileSync(path.join(dist, f)));
    h.update('\0');
  }
  return h.digest('hex').slice(0, 12);
}
function stampBible(text, version) {
  if (!/^[0-9a-f]{12}$/.test(version)) throw new Error(`versão inválida do texto bíblico: ${version}`);
  const found = text.match(BIBLE_LINE) || [];
  if (found.length !== 1) throw new Error(`sw.js deve ter uma linha "const TEXTO_BIBLIA = '…';" (achei ${found.length})`);
  return text.replace(BIBLE_LINE, `$1${version}$3`);
}

function walk(dir, rel = '') {
  const out = [];
  for (const ent of fs.readdirSync(path.join(dir, rel), { withFileTypes: true })) {
    if (ent.name.startsWith('.')) continue;
    const r = rel ? rel + '/' + ent.name : ent.name;
    if (ent.isDirectory()) out.push(...walk(dir, r));
    else if (ent.isFile()) out.push(r);
  }
  return out;
}

// The precache list of a built site: its pages, its style sheets and scripts, the icons it
// carries and every picture under img/. Paths relative to the root, without a leading "/".
function precacheList(dist) {
  const files = walk(dist).sort();
  const have = new Set(files);
  const pages = files.filter((f) => !f.includes('/') && f.endsWith('.html'));
  // The welcome page first: it is also the fallback of offline navigations.
  pages.sort((a, b) => (b === 'index.html') - (a === 'index.html') || (a < b ? -1 : a > b ? 1 : 0));
  return {
    paginas: pages,
    codigo: files.filter((f) => CODE.test(f) && !WORKER.has(f) && !ON_DEMAND.test(f)),
    icones: ICONS.filter((f) => have.has(f)),
    imagens: files.filter((f) => f.startsWith('img/') && IMAGE.test(f)),
    biblia: files.filter((f) => ON_DEMAND.test(f)),
  };
}

// Bytes of what the full download fetches: every picture and every file of the Bible.
function downloadBytes(dist, list) {
  return [...list.imagens, ...list.biblia].reduce((n, f) => n + fs.statSync(path.join(dist, f)).size, 0);
}
// "cerca de 9,6 MB": one decimal below 10 MB, whole megabytes from there.
function sizeText(bytes) {
  const mb = bytes / 1e6;
  return 'cerca de ' + (mb < 10 ? mb.toFixed(1).replace('.', ',') : String(Math.round(mb))) + ' MB';
}
// Writes the size into the studies page's offline card, which must carry one <span id="offTam">.
const SIZE_SPAN = /(<span id="offTam">)[^<]*(<\/span>)/g;
function stampSize(html, bytes) {
  const found = html.match(SIZE_SPAN) || [];
  if (found.length !== 1) throw new Error(`estudos.html deve ter um <span id="offTam"> (achei ${found.length})`);
  return html.replace(SIZE_SPAN, `$1${sizeText(bytes)}$2`);
}

module.exports = {
  stampOf, releaseStamp, stampWorker, bibleVersion, stampBible, precacheList, downloadBytes, sizeText, stampSize,
  ICONS, IMAGE, CODE, ON_DEMAND,
};

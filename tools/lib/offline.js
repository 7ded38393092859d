'use strict';
// What the offline worker of the published site needs from a build: its release stamp and
// the precache list sw-lista.json, both derived from the built files themselves.
const fs = require('fs');
const path = require('path');

// Same extensions as the worker's image rule (www/sw.js).
const IMAGE = /\.(jpe?g|png|svg|webp|ico)$/i;
const CODE = /\.(css|js)$/i;
// Installed with the worker, so that the manifest's icons and the sharing picture work offline.
const ICONS = ['img/capa.jpg', 'img/icone.svg', 'img/icone-32.png', 'img/icone-180.png', 'img/icone-512.png'];
// Files of the worker itself: fetched by the browser, never cached.
const WORKER = new Set(['sw.js', 'sw-lista.json']);
// The whole Bible, one data script per book (7-8 MB), loaded only when a reader opens a chapter
// or searches: kept as it is read, not installed with every publication.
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
  };
}

module.exports = { stampOf, releaseStamp, stampWorker, precacheList, ICONS, IMAGE, CODE, ON_DEMAND };

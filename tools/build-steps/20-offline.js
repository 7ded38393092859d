'use strict';
// Site build step: the offline worker's release stamp and the version of the Bible text it
// keeps, its precache list sw-lista.json, and the size of the full download on the studies
// page, all generated from the built files (see tools/lib/offline.js).
const fs = require('fs');
const path = require('path');
const off = require('../lib/offline');

function run({ dist }) {
  const sw = path.join(dist, 'sw.js');
  if (!fs.existsSync(sw)) throw new Error('sw.js ausente na construção do site');
  const text = off.stampWorker(fs.readFileSync(sw, 'utf8'), off.releaseStamp());
  fs.writeFileSync(sw, off.stampBible(text, off.bibleVersion(dist)));
  const list = off.precacheList(dist);
  const missing = off.ICONS.filter((f) => !list.icones.includes(f));
  if (missing.length) console.warn(`build-site: ícones ausentes no site, fora da lista: ${missing.join(', ')}`);
  fs.writeFileSync(path.join(dist, 'sw-lista.json'), JSON.stringify(list, null, 1) + '\n');
  const page = path.join(dist, 'estudos.html');
  fs.writeFileSync(page, off.stampSize(fs.readFileSync(page, 'utf8'), off.downloadBytes(dist, list)));
}

module.exports = { run };

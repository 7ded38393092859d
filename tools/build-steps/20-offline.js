'use strict';
// Site build step: the offline worker's release stamp and its precache list sw-lista.json,
// generated from the built files (see tools/lib/offline.js).
const fs = require('fs');
const path = require('path');
const { releaseStamp, stampWorker, precacheList, ICONS } = require('../lib/offline');

function run({ dist }) {
  const sw = path.join(dist, 'sw.js');
  if (!fs.existsSync(sw)) throw new Error('sw.js ausente na construção do site');
  const stamp = releaseStamp();
  fs.writeFileSync(sw, stampWorker(fs.readFileSync(sw, 'utf8'), stamp));
  const list = precacheList(dist);
  const missing = ICONS.filter((f) => !list.icones.includes(f));
  if (missing.length) console.warn(`build-site: ícones ausentes no site, fora da lista: ${missing.join(', ')}`);
  fs.writeFileSync(path.join(dist, 'sw-lista.json'), JSON.stringify(list, null, 1) + '\n');
}

module.exports = { run };

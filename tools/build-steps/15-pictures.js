'use strict';
// Site build step: draws the site's illustrations into dist/img (see tools/pictures/). The
// renderer is asynchronous, so it runs as a child process; unchanged pictures come from its cache.
// The committed tables www/js/imagens*.js must match the pictures' manifest.
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { texts } = require('../pictures/tables');

function run({ src, dist }) {
  for (const [name, text] of Object.entries(texts())) {
    if (fs.readFileSync(path.join(src, 'js', name), 'utf8') !== text) {
      throw new Error(`a tabela de ilustrações js/${name} não corresponde ao manifesto; rode "node tools/pictures/tables.js" e faça commit do resultado`);
    }
  }
  execFileSync(process.execPath, [path.join(__dirname, '..', 'pictures', 'render.js'), dist], { stdio: 'inherit' });
}

module.exports = { run };

'use strict';
// Settings the site shares with the host, read from the host's configuration file so that each
// is written in one place. Site scripts carry placeholders ("@ALV_PUBLIC_ORIGIN@") that the
// build, and the development server for www/ as it is, replace with the values.
const fs = require('fs');
const path = require('path');

const CONF = path.resolve(__dirname, '..', '..', 'app', 'desktop', 'alvorim.conf.json');

function settings() {
  const conf = JSON.parse(fs.readFileSync(CONF, 'utf8'));
  if (!/^https:\/\/[a-z0-9.-]+$/i.test(conf.publicOrigin || '')) {
    throw new Error(`publicOrigin inválida em ${CONF}: ${conf.publicOrigin}`);
  }
  return { PUBLIC_ORIGIN: conf.publicOrigin };
}

// Replaces every known placeholder in a script's text; an unknown one is an error.
function fill(text, values = settings()) {
  return text.replace(/@ALV_([A-Z_]+)@/g, (m, name) => {
    if (!(name in values)) throw new Error(`marcador desconhecido ${m}`);
    return values[name];
  });
}

module.exports = { settings, fill, CONF };

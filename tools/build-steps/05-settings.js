'use strict';
// Fills the shared settings into the built scripts (see tools/lib/site-settings.js).
const fs = require('fs');
const path = require('path');
const { settings, fill } = require('../lib/site-settings');

function* scripts(dir) {
  for (const ent of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, ent.name);
    if (ent.isDirectory()) { if (ent.name !== 'vendor') yield* scripts(p); } else if (ent.name.endsWith('.js')) yield p;
  }
}

exports.run = ({ dist }) => {
  const values = settings();
  for (const f of [...scripts(path.join(dist, 'js')), path.join(dist, 'sw.js')]) {
    if (!fs.existsSync(f)) continue;
    const text = fs.readFileSync(f, 'utf8');
    if (!text.includes('@ALV_')) continue;
    try {
      fs.writeFileSync(f, fill(text, values));
    } catch (e) {
      throw new Error(`${path.relative(dist, f)}: ${e.message}`);
    }
  }
};

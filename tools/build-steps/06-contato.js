'use strict';
// Fills the contact endpoint's settings (mailboxes, the desktop application's origins) into
// the built contato.php, as 05-settings does for the scripts.
const fs = require('fs');
const path = require('path');
const { fill } = require('../lib/site-settings');

exports.run = ({ dist }) => {
  const f = path.join(dist, 'contato.php');
  if (!fs.existsSync(f)) return;
  fs.writeFileSync(f, fill(fs.readFileSync(f, 'utf8')));
};

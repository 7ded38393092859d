'use strict';
// Site build step: robots.txt and sitemap.xml of the public site, whose addresses start with
// the public origin of the shared settings. The server rules themselves are www/.htaccess.
const fs = require('fs');
const path = require('path');
const { settings } = require('../lib/site-settings');

// The site root and the six other service pages.
const PAGES = ['', 'diagrama.html', 'genealogia.html', 'profecias.html', 'imperios.html', 'santuario.html', 'colaboradores.html'];

function files(origin) {
  const base = origin.replace(/\/+$/, '') + '/';
  return {
    'robots.txt': `User-agent: *\nAllow: /\n\nSitemap: ${base}sitemap.xml\n`,
    'sitemap.xml': '<?xml version="1.0" encoding="UTF-8"?>\n' +
      '<urlset xmlns="http://www.sitemaps.org/schemas/sitemap/0.9">\n' +
      PAGES.map((p) => `  <url><loc>${base}${p}</loc></url>\n`).join('') +
      '</urlset>\n',
  };
}

function run({ dist }) {
  const out = files(settings().PUBLIC_ORIGIN);
  for (const [name, text] of Object.entries(out)) fs.writeFileSync(path.join(dist, name), text);
}

module.exports = { run, files, PAGES };

'use strict';
// Site build step, run last: the content policy of the pages. The inline scripts are allowed by
// their SHA-256, computed here from the pages as built, so that editing a page never needs a
// hand-kept list. The policy goes into the public server's rules (.htaccess) and into
// .content-policy, which the desktop host's store sends with every answer; both are server-side
// files that neither the store nor the web serves.
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const { settings } = require('../lib/site-settings');

const POLICY_FILE = '.content-policy';
const MARK = '@ALV_CONTENT_POLICY@';
const SCRIPT = /<script\b([^>]*)>([\s\S]*?)<\/script\s*>/gi;

// The hash sources of a page's inline scripts ("'sha256-…'"), in order. The browser hashes the
// script's text after the parser has turned CR LF into LF.
function inlineHashes(html) {
  const out = [];
  for (const m of html.matchAll(SCRIPT)) {
    if (/\bsrc\s*=/i.test(m[1])) continue;
    const text = m[2].replace(/\r\n?/g, '\n');
    out.push(`'sha256-${crypto.createHash('sha256').update(text, 'utf8').digest('base64')}'`);
  }
  return out;
}

function* pages(dir) {
  for (const ent of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, ent.name);
    if (ent.isDirectory()) yield* pages(p);
    else if (ent.name.endsWith('.html')) yield p;
  }
}

// One policy for every page. Scripts only from the site (and the pages' own inline scripts by
// hash); styles from the site and the style attributes that the pages' markup carries; pictures
// from the site, data: and blob: (the QR code, the backups); the contact endpoint of the public
// site is the only outside address a page may reach, by fetch or by a form.
function policy(hashes, publicOrigin) {
  const contact = publicOrigin.replace(/\/+$/, '') + '/contato.php';
  return [
    "default-src 'self'",
    ["script-src 'self'", ...hashes].join(' '),
    "style-src 'self' 'unsafe-inline'",
    "img-src 'self' data: blob:",
    "font-src 'self'",
    `connect-src 'self' ${contact}`,
    `form-action 'self' ${contact}`,
    "object-src 'none'",
    "base-uri 'none'",
    "frame-ancestors 'self'",
    "worker-src 'self'",
    "manifest-src 'self'",
  ].join('; ');
}

function run({ dist }) {
  const hashes = new Set();
  for (const f of pages(dist)) for (const h of inlineHashes(fs.readFileSync(f, 'utf8'))) hashes.add(h);
  const text = policy([...hashes].sort(), settings().PUBLIC_ORIGIN);
  fs.writeFileSync(path.join(dist, POLICY_FILE), text + '\n');
  const rules = path.join(dist, '.htaccess');
  if (fs.existsSync(rules)) {
    const before = fs.readFileSync(rules, 'utf8');
    if (!before.includes(MARK)) throw new Error(`.htaccess sem o marcador ${MARK}`);
    fs.writeFileSync(rules, before.split(MARK).join(text));
  }
}

module.exports = { run, inlineHashes, policy, POLICY_FILE };

'use strict';
// The support page's and contact endpoint's settings: read from the configuration file,
// refused when they could break the quoted strings they are filled into, and present in the
// built page script and endpoint.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { settings } = require('../../tools/lib/site-settings');

const CONF = JSON.parse(fs.readFileSync(path.join(__dirname, '..', '..', 'app', 'desktop', 'alvorim.conf.json'), 'utf8'));
const dist = path.join(__dirname, '..', '..', 'www', 'dist');
const withSite = (change) => {
  const c = structuredClone(CONF);
  change(c.site);
  return c;
};

test('values that would break out of their strings are refused', () => {
  const bad = [
    ['a quote in the receiver name', (s) => { s.pix.nome = "D'Ávila"; }, /PIX_NOME/],
    ['a backslash in the key', (s) => { s.pix.chave = 'a\\b'; }, /PIX_CHAVE/],
    ['a line break in the city', (s) => { s.pix.cidade = 'São\nPaulo'; }, /PIX_CIDADE/],
    ['markup in the contact address', (s) => { s.contato.email = '<b>@x.org'; }, /CONTATO_EMAIL/],
    ['a sender that is not an address', (s) => { s.contato.remetente = 'site'; }, /CONTATO_REMETENTE/],
    ['two addresses', (s) => { s.contato.email = 'a@x.org,b@y.org'; }, /CONTATO_EMAIL/],
    ['an application origin with a path', (s) => { s.appOrigins[0] = 'alvorim://localhost/x'; }, /origem/],
  ];
  for (const [what, change, re] of bad) assert.throws(() => settings(withSite(change)), re, what);
  const ok = settings(withSite((s) => { s.pix.chave = '+5561999998888'; s.pix.nome = 'Associação Ágape'; }));
  assert.deepStrictEqual([ok.PIX_CHAVE, ok.PIX_NOME], ['+5561999998888', 'Associação Ágape']);
});

test('the built page script and endpoint carry the settings', () => {
  const s = settings();
  const page = fs.readFileSync(path.join(dist, 'js', 'apoie.js'), 'utf8');
  const php = fs.readFileSync(path.join(dist, 'contato.php'), 'utf8');
  for (const [name, text] of [['apoie.js', page], ['contato.php', php]]) assert.ok(!text.includes('@ALV_'), name);
  assert.ok(page.includes(`chave: '${s.PIX_CHAVE}', nome: '${s.PIX_NOME}', cidade: '${s.PIX_CIDADE}', id: '${s.PIX_ID}'`));
  assert.ok(page.includes(`email: '${s.CONTATO_EMAIL}'`));
  assert.ok(php.includes(`const DESTINO = '${s.CONTATO_EMAIL}';`) && php.includes(`const REMETENTE = '${s.CONTATO_REMETENTE}';`));
  assert.ok(php.includes(`const ORIGENS_APP = '${CONF.site.appOrigins.join(',')}';`));
  assert.ok(fs.existsSync(path.join(dist, 'js', 'vendor', 'qrcode.js')));
});

'use strict';
// The site build produces the files the host embeds.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');

const dist = path.join(__dirname, '..', '..', 'www', 'dist');

test('the build output holds every page, the fonts and the vendored encoder', () => {
  for (const f of ['index.html', 'diagrama.html', 'genealogia.html', 'profecias.html', 'santuario.html',
    'imperios.html', 'estudos.html', 'colaboradores.html', 'apoie.html', 'favicon.ico',
    'css/app.css', 'js/vendor/qrcode.js', 'fonts/inter-latin-400-normal.woff2']) {
    assert.ok(fs.existsSync(path.join(dist, f)), f);
  }
  assert.match(fs.readFileSync(path.join(dist, 'css/app.css'), 'utf8'), /@font-face\{font-family:'JetBrains Mono'/);
});

test('shared settings come from the host configuration file and reach the built scripts', () => {
  const { fill, settings } = require('../../tools/lib/site-settings');
  const conf = JSON.parse(fs.readFileSync(path.join(__dirname, '..', '..', 'app', 'desktop', 'alvorim.conf.json'), 'utf8'));
  assert.strictEqual(settings().PUBLIC_ORIGIN, conf.publicOrigin);
  assert.strictEqual(fill("var o = '@ALV_PUBLIC_ORIGIN@';"), `var o = '${conf.publicOrigin}';`);
  assert.throws(() => fill('@ALV_NADA@'), /marcador desconhecido/);
  const built = fs.readFileSync(path.join(dist, 'js', 'cabecalho.js'), 'utf8');
  assert.ok(!built.includes('@ALV_'), 'no placeholder left in the build');
  assert.ok(built.includes(`'${conf.publicOrigin}'`));
});

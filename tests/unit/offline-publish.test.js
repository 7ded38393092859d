'use strict';
// The publishing step of the offline worker: the release stamp and the precache list, which
// must name exactly the built site's pages, code files, icons and pictures.
const test = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { stampOf, releaseStamp, stampWorker, stampBible, bibleVersion, precacheList, sizeText, stampSize } = require('../../tools/lib/offline');

const ROOT = path.join(__dirname, '..', '..');

test('the release stamp is the UTC minute of the publication in twelve digits', () => {
  const cases = [
    [new Date(Date.UTC(2026, 11, 10, 11, 33, 59)), '202612101133'],
    [new Date(Date.UTC(2027, 0, 2, 3, 4)), '202701020304'],
    // Local time never leaks in: the last minute of a year in UTC stays in that year.
    [new Date(Date.UTC(2026, 11, 31, 23, 59)), '202612312359'],
  ];
  for (const [d, want] of cases) assert.strictEqual(stampOf(d), want);
  assert.throws(() => stampOf('amanhã'), /inválida/);

  const now = new Date(Date.UTC(2026, 4, 6, 7, 8));
  assert.strictEqual(releaseStamp({}, now), '202605060708');
  assert.strictEqual(releaseStamp({ ALV_VERSAO: '202001010000' }, now), '202001010000');
  assert.strictEqual(releaseStamp({ SOURCE_DATE_EPOCH: '0' }, now), '197001010000');
  for (const bad of [{ ALV_VERSAO: '2026121011' }, { ALV_VERSAO: '20261210113a' }, { SOURCE_DATE_EPOCH: '-5' }]) {
    assert.throws(() => releaseStamp(bad, now), JSON.stringify(bad));
  }
});

test('the stamp replaces the one stamp line of the worker and nothing else', () => {
  const sw = "'use strict';\nconst VERSAO = '000000000000';\nconst C = 'alv-codigo-' + VERSAO; // VERSAO\n";
  assert.strictEqual(stampWorker(sw, '202612101133'),
    "'use strict';\nconst VERSAO = '202612101133';\nconst C = 'alv-codigo-' + VERSAO; // VERSAO\n");
  assert.throws(() => stampWorker("const VERSAO = 'x';", '202612101133'), /achei 0/);
  assert.throws(() => stampWorker(sw + sw, '202612101133'), /achei 2/);
  assert.throws(() => stampWorker(sw, '2026'), /selo inválido/);

  const bible = "const VERSAO = '000000000000';\nconst TEXTO_BIBLIA = '000000000000';\n";
  assert.strictEqual(stampBible(bible, '0123456789ab'), "const VERSAO = '000000000000';\nconst TEXTO_BIBLIA = '0123456789ab';\n");
  assert.throws(() => stampBible(sw, '0123456789ab'), /achei 0/);
  assert.throws(() => stampBible(bible, 'XYZ'), /versão inválida/);
});

test('the Bible\'s version follows its files alone; the studies card gets the download\'s size', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-versao-'));
  try {
    const put = (f, text) => { fs.mkdirSync(path.dirname(path.join(dir, f)), { recursive: true }); fs.writeFileSync(path.join(dir, f), text); };
    put('js/biblia/GEN.1.js', 'a');
    put('js/biblia/livros.js', 'b');
    put('index.html', 'x');
    const v = bibleVersion(dir);
    assert.match(v, /^[0-9a-f]{12}$/);
    put('index.html', 'y');                 // a new publication of the site, same text
    assert.strictEqual(bibleVersion(dir), v);
    put('js/biblia/GEN.1.js', 'c');         // another text
    assert.notStrictEqual(bibleVersion(dir), v);
    put('js/biblia/GEN.1.js', 'a');
    fs.renameSync(path.join(dir, 'js/biblia/GEN.1.js'), path.join(dir, 'js/biblia/GEN.2.js'));
    assert.notStrictEqual(bibleVersion(dir), v, 'a renamed file changes the version');
  } finally { fs.rmSync(dir, { recursive: true, force: true }); }

  for (const [bytes, text] of [[9_940_000, 'cerca de 9,9 MB'], [480_000, 'cerca de 0,5 MB'], [12_600_000, 'cerca de 13 MB']]) {
    assert.strictEqual(sizeText(bytes), text);
  }
  assert.strictEqual(stampSize('<p>baixe (<span id="offTam">?</span>).</p>', 9_940_000), '<p>baixe (<span id="offTam">cerca de 9,9 MB</span>).</p>');
  assert.throws(() => stampSize('<p>baixe</p>', 1), /achei 0/);
});

test('the list of a small site names its files exactly', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-lista-'));
  try {
    const files = ['index.html', 'b.html', 'a.html', 'sw.js', 'sw-lista.json', 'site.webmanifest', 'contato.php',
      'favicon.ico', 'css/app.css', 'js/x.js', 'js/biblia/GEN.js', 'js/biblia/livros.js', 'js/vendor/qrcode.js', 'fonts/inter.woff2', 'img/icone.svg',
      'img/icone-180.png', 'img/gen/abel.JPG', 'img/gen/mini/abel.webp', 'img/LEIA.txt', 'img/.oculto.png', 'pasta/c.html'];
    for (const f of files) {
      fs.mkdirSync(path.dirname(path.join(dir, f)), { recursive: true });
      fs.writeFileSync(path.join(dir, f), 'x');
    }
    assert.deepStrictEqual(precacheList(dir), {
      paginas: ['index.html', 'a.html', 'b.html'],
      codigo: ['css/app.css', 'js/vendor/qrcode.js', 'js/x.js'],
      icones: ['img/icone.svg', 'img/icone-180.png'],
      imagens: ['img/gen/abel.JPG', 'img/gen/mini/abel.webp', 'img/icone-180.png', 'img/icone.svg'],
      biblia: ['js/biblia/GEN.js', 'js/biblia/livros.js'],
    });
  } finally { fs.rmSync(dir, { recursive: true, force: true }); }
});

test('a build writes a stamped worker and the list of its own files', () => {
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-pub-'));
  try {
    execFileSync(process.execPath, [path.join(ROOT, 'tools', 'build-site.js'), '--out', out],
      { env: { ...process.env, ALV_VERSAO: '202612101133' }, stdio: ['ignore', 'ignore', 'pipe'] });
    const sw = fs.readFileSync(path.join(out, 'sw.js'), 'utf8');
    assert.match(sw, /^const VERSAO = '202612101133';$/m);
    assert.match(sw, new RegExp(`^const TEXTO_BIBLIA = '${bibleVersion(out)}';$`, 'm'));
    const list = JSON.parse(fs.readFileSync(path.join(out, 'sw-lista.json'), 'utf8'));

    // Every file of the build, sorted into the four fields by hand here.
    const all = [];
    (function walk(rel) {
      for (const e of fs.readdirSync(path.join(out, rel), { withFileTypes: true })) {
        const r = rel ? rel + '/' + e.name : e.name;
        if (e.isDirectory()) walk(r); else all.push(r);
      }
    })('');
    const sorted = (a) => [...a].sort();
    assert.deepStrictEqual(sorted(list.paginas), sorted(all.filter((f) => /^[^/]+\.html$/.test(f))));
    assert.strictEqual(list.paginas[0], 'index.html');
    // Every style sheet and script but the worker and the Bible's books, which are read on demand.
    assert.deepStrictEqual(sorted(list.codigo), sorted(all.filter((f) => /\.(css|js)$/.test(f) && f !== 'sw.js' && !f.startsWith('js/biblia/'))));
    assert.ok(list.codigo.includes('js/biblia.js'));
    assert.deepStrictEqual(sorted(list.biblia), sorted(all.filter((f) => f.startsWith('js/biblia/'))));
    assert.ok(list.biblia.includes('js/biblia/indice.js') && list.biblia.includes('js/biblia/livros.js'));
    assert.deepStrictEqual(sorted(list.imagens), sorted(all.filter((f) => /^img\/.*\.(jpe?g|png|svg|webp|ico)$/i.test(f))));
    for (const f of list.icones) assert.ok(list.imagens.includes(f), f);
    for (const f of [...list.paginas, ...list.codigo, ...list.imagens]) assert.ok(!f.startsWith('/'), f);
    assert.ok(list.codigo.includes('js/vendor/qrcode.js'));

    // Every icon the manifest names is part of the build.
    const man = JSON.parse(fs.readFileSync(path.join(out, 'site.webmanifest'), 'utf8'));
    for (const i of man.icons) assert.ok(all.includes(i.src), i.src);
  } finally { fs.rmSync(out, { recursive: true, force: true }); }
});

test('every page of the site links the web manifest right after its icon', () => {
  const www = path.join(ROOT, 'www');
  for (const f of fs.readdirSync(www).filter((n) => n.endsWith('.html') && n !== 'apoie.html')) {
    const html = fs.readFileSync(path.join(www, f), 'utf8');
    assert.match(html, /<link rel="icon" href="favicon.ico">\n<link rel="manifest" href="site.webmanifest">\n/, f);
  }
});

'use strict';
// Site build step: the whole Almeida 1911 as data scripts, one per book, read by js/biblia.js
// only when a reader opens a chapter or searches:
//   js/biblia/livros.js   BIBLIA.livros = [[code, abbreviation, name, [verses of each chapter]], …]
//   js/biblia/<CODE>.js   BIBLIA.t[CODE] = { n, a, c: [[verse text, …] per chapter], f }
// where `f` is the book's search form (Biblia.fold of every verse, one verse a line), the index
// that word search scans. The text is the source's after the clean-up the verse table applies.
// The Bible folder is the project's data/biblia/ALM1911 (or ALV_BIBLE).
const fs = require('fs');
const path = require('path');
const vm = require('vm');
const { openBibleBooks, bibleDir } = require('../lib/bible');
const { BOOKS } = require('../lib/refs');

function siteFold(src) {
  const ctx = { window: {}, document: {} };
  vm.createContext(ctx);
  vm.runInContext(fs.readFileSync(path.join(src, 'js', 'biblia.js'), 'utf8'), ctx, { filename: 'biblia.js' });
  return ctx.window.Biblia.fold;
}

// write({ root, src, dist }) -> { books, verses, bytes }
function write({ root, src, dist, bible = bibleDir() }) {
  const fold = siteFold(src);
  const read = openBibleBooks(bible);
  const out = path.join(dist, 'js', 'biblia');
  fs.mkdirSync(out, { recursive: true });
  const list = [];
  let verses = 0, bytes = 0;
  for (const [code, abbr, name] of BOOKS) {
    const chapters = read(code);
    if (!chapters) throw new Error(`o livro ${code} falta no texto bíblico em ${bible}`);
    const f = chapters.map((vs) => vs.map(fold).join('\n')).join('\n');
    const text = `// ${name}: Almeida 1911 (domínio público). Gerado pela construção do site; não edite.\n` +
      `(self.BIBLIA = self.BIBLIA || {}).t = self.BIBLIA.t || {};\n` +
      `self.BIBLIA.t[${JSON.stringify(code)}] = ${JSON.stringify({ n: name, a: abbr, c: chapters, f })};\n`;
    fs.writeFileSync(path.join(out, `${code}.js`), text);
    bytes += Buffer.byteLength(text);
    verses += chapters.reduce((n, vs) => n + vs.length, 0);
    list.push([code, abbr, name, chapters.map((vs) => vs.length)]);
  }
  const text = '// Livros da Almeida 1911 e o número de versículos de cada capítulo. Gerado; não edite.\n' +
    `(self.BIBLIA = self.BIBLIA || {}).livros = ${JSON.stringify(list)};\n`;
  fs.writeFileSync(path.join(out, 'livros.js'), text);
  return { books: list.length, verses, bytes: bytes + Buffer.byteLength(text) };
}

exports.write = write;
exports.run = (opts) => { write(opts); };

'use strict';
// Site build step: the whole Almeida 1911 as data scripts under js/biblia/, read by js/biblia.js
// only when a reader opens a chapter or searches:
//   livros.js          BIBLIA.livros = [[code, abbreviation, name, [verses of each chapter],
//                      [first chapter of each part]], …]
//   <CODE>.<C>.js      one part of a book: whole chapters from C on, about PART_BYTES of text,
//                      written into BIBLIA.t[CODE] = { n, a, c: [[verse text, …] per chapter] }
//   indice.js          BIBLIA.indice: the word index of the search (see encodeIndex)
// A reader opening a chapter fetches one part; a search fetches the index and the parts of the
// results it shows. The text is the source's after the clean-up the verse table applies.
// The Bible folder is the project's data/biblia/ALM1911 (or ALV_BIBLE).
const fs = require('fs');
const path = require('path');
const vm = require('vm');
const { openBibleBooks, bibleDir } = require('../lib/bible');
const { BOOKS } = require('../lib/refs');

// Parts stay small so that a search showing eight verses of eight books fetches little; a
// chapter longer than this (Psalm 119) is a part of its own.
const PART_BYTES = 16000;

function siteFold(src) {
  const ctx = { window: {}, document: {} };
  vm.createContext(ctx);
  vm.runInContext(fs.readFileSync(path.join(src, 'js', 'biblia.js'), 'utf8'), ctx, { filename: 'biblia.js' });
  return ctx.window.Biblia.fold;
}

// Consecutive whole chapters, each run up to PART_BYTES of JSON: the first chapter of each run.
function partStarts(chapters) {
  const starts = [];
  let size = Infinity;
  chapters.forEach((vs, i) => {
    const n = Buffer.byteLength(JSON.stringify(vs));
    if (size + n > PART_BYTES) { starts.push(i + 1); size = 0; }
    size += n;
  });
  return starts;
}

// The index: the distinct folded words, sorted, and for each the verses (numbered across the
// whole Bible from 0, in book order) holding it.
//   w  the words front-coded: per word one capital letter A+k (k, up to 25, letters shared with
//      the word before) and the rest of the word (the words are [a-z0-9] only)
//   p  per word its verses as gaps (verse minus the one before minus 1, the first from -1),
//      each a base-45 number written most significant digit first with the 90 characters from
//      "#" on, the backslash left out: digits 45-89 go on, 0-44 end the number; words apart by " "
//   v  the number of verses, n the number of (word, verse) pairs
const DIGITS = (() => {
  let s = '';
  for (let c = 0x23; s.length < 90; c++) if (c !== 0x5c) s += String.fromCharCode(c);
  return s;
})();
function encodeIndex(verseWords) {
  const post = new Map();
  verseWords.forEach((words, v) => {
    for (const w of new Set(words)) {
      let a = post.get(w);
      if (!a) post.set(w, (a = []));
      a.push(v);
    }
  });
  const words = [...post.keys()].sort();
  let w = '', prev = '', n = 0;
  const p = [];
  for (const word of words) {
    let k = 0;
    while (k < 25 && k < prev.length && k < word.length && prev[k] === word[k]) k++;
    w += String.fromCharCode(65 + k) + word.slice(k);
    prev = word;
    let last = -1, s = '';
    for (const v of post.get(word)) {
      let gap = v - last - 1;
      last = v;
      let d = DIGITS[gap % 45];
      for (gap = Math.floor(gap / 45); gap > 0; gap = Math.floor(gap / 45)) d = DIGITS[45 + (gap % 45)] + d;
      s += d;
      n++;
    }
    p.push(s);
  }
  return { v: verseWords.length, n, w, p: p.join(' ') };
}

const HEAD = (what) => `// ${what}: Almeida 1911 (domínio público). Gerado pela construção do site; não edite.\n`;

// write({ root, src, dist }) -> { books, verses, parts, bytes, index }
function write({ src, dist, bible = bibleDir() }) {
  const fold = siteFold(src);
  const read = openBibleBooks(bible);
  const out = path.join(dist, 'js', 'biblia');
  fs.rmSync(out, { recursive: true, force: true });
  fs.mkdirSync(out, { recursive: true });
  const list = [], verseWords = [];
  let bytes = 0, parts = 0;
  const put = (name, text) => { fs.writeFileSync(path.join(out, name), text); bytes += Buffer.byteLength(text); };
  for (const [code, abbr, name] of BOOKS) {
    const chapters = read(code);
    if (!chapters) throw new Error(`o livro ${code} falta no texto bíblico em ${bible}`);
    for (const vs of chapters) for (const v of vs) verseWords.push(fold(v).split(' ').filter(Boolean));
    const starts = partStarts(chapters);
    starts.forEach((first, k) => {
      const end = k + 1 < starts.length ? starts[k + 1] : chapters.length + 1;
      let text = HEAD(`${name} ${first}–${end - 1}`) +
        `(self.BIBLIA = self.BIBLIA || {}).t = self.BIBLIA.t || {};\n` +
        `self.BIBLIA.t[${JSON.stringify(code)}] = self.BIBLIA.t[${JSON.stringify(code)}] || ${JSON.stringify({ n: name, a: abbr, c: [] })};\n`;
      for (let c = first; c < end; c++) text += `self.BIBLIA.t[${JSON.stringify(code)}].c[${c - 1}] = ${JSON.stringify(chapters[c - 1])};\n`;
      put(`${code}.${first}.js`, text);
      parts++;
    });
    list.push([code, abbr, name, chapters.map((vs) => vs.length), starts]);
  }
  put('livros.js', '// Livros da Almeida 1911, o número de versículos de cada capítulo e o primeiro capítulo de cada parte. Gerado; não edite.\n' +
    `(self.BIBLIA = self.BIBLIA || {}).livros = ${JSON.stringify(list)};\n`);
  const index = encodeIndex(verseWords);
  const indexText = HEAD('Índice de palavras da busca') + `(self.BIBLIA = self.BIBLIA || {}).indice = ${JSON.stringify(index)};\n`;
  put('indice.js', indexText);
  return { books: list.length, verses: verseWords.length, parts, bytes, index: Buffer.byteLength(indexText) };
}

exports.write = write;
exports.encodeIndex = encodeIndex;
exports.DIGITS = DIGITS;
exports.PART_BYTES = PART_BYTES;
exports.run = (opts) => { write(opts); };

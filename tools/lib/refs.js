'use strict';
// Reads the site's verse references ("Dn 8:14", "Ap 12:6, 14", "2Rs 23:34–24:6; 1Cr 3:15-16",
// "Gn 1–8", "Dn 2; 7; 8; 11", "Jd 7", "Atos", "1Sm 9 – 1Rs 11") into plain segments.
// Parsing needs no Bible text, so the site build can classify references on a clone that
// lacks it; checking that the verses exist is the job of the verse selection (verses.js).

// Canonical order, USFM code, the site's abbreviation and the book's Portuguese name.
const BOOKS = [
  ['GEN', 'Gn', 'Gênesis'], ['EXO', 'Êx', 'Êxodo'], ['LEV', 'Lv', 'Levítico'], ['NUM', 'Nm', 'Números'],
  ['DEU', 'Dt', 'Deuteronômio'], ['JOS', 'Js', 'Josué'], ['JDG', 'Jz', 'Juízes'], ['RUT', 'Rt', 'Rute'],
  ['1SA', '1Sm', '1 Samuel'], ['2SA', '2Sm', '2 Samuel'], ['1KI', '1Rs', '1 Reis'], ['2KI', '2Rs', '2 Reis'],
  ['1CH', '1Cr', '1 Crônicas'], ['2CH', '2Cr', '2 Crônicas'], ['EZR', 'Ed', 'Esdras'], ['NEH', 'Ne', 'Neemias'],
  ['EST', 'Et', 'Ester'], ['JOB', 'Jó', 'Jó'], ['PSA', 'Sl', 'Salmos'], ['PRO', 'Pv', 'Provérbios'],
  ['ECC', 'Ec', 'Eclesiastes'], ['SNG', 'Ct', 'Cantares'], ['ISA', 'Is', 'Isaías'], ['JER', 'Jr', 'Jeremias'],
  ['LAM', 'Lm', 'Lamentações'], ['EZK', 'Ez', 'Ezequiel'], ['DAN', 'Dn', 'Daniel'], ['HOS', 'Os', 'Oseias'],
  ['JOL', 'Jl', 'Joel'], ['AMO', 'Am', 'Amós'], ['OBA', 'Ob', 'Obadias'], ['JON', 'Jn', 'Jonas'],
  ['MIC', 'Mq', 'Miqueias'], ['NAM', 'Na', 'Naum'], ['HAB', 'Hc', 'Habacuque'], ['ZEP', 'Sf', 'Sofonias'],
  ['HAG', 'Ag', 'Ageu'], ['ZEC', 'Zc', 'Zacarias'], ['MAL', 'Ml', 'Malaquias'], ['MAT', 'Mt', 'Mateus'],
  ['MRK', 'Mc', 'Marcos'], ['LUK', 'Lc', 'Lucas'], ['JHN', 'Jo', 'João'], ['ACT', 'At', 'Atos'],
  ['ROM', 'Rm', 'Romanos'], ['1CO', '1Co', '1 Coríntios'], ['2CO', '2Co', '2 Coríntios'], ['GAL', 'Gl', 'Gálatas'],
  ['EPH', 'Ef', 'Efésios'], ['PHP', 'Fp', 'Filipenses'], ['COL', 'Cl', 'Colossenses'],
  ['1TH', '1Ts', '1 Tessalonicenses'], ['2TH', '2Ts', '2 Tessalonicenses'], ['1TI', '1Tm', '1 Timóteo'],
  ['2TI', '2Tm', '2 Timóteo'], ['TIT', 'Tt', 'Tito'], ['PHM', 'Fm', 'Filemom'], ['HEB', 'Hb', 'Hebreus'],
  ['JAS', 'Tg', 'Tiago'], ['1PE', '1Pe', '1 Pedro'], ['2PE', '2Pe', '2 Pedro'], ['1JN', '1Jo', '1 João'],
  ['2JN', '2Jo', '2 João'], ['3JN', '3Jo', '3 João'], ['JUD', 'Jd', 'Judas'], ['REV', 'Ap', 'Apocalipse'],
];
// Spellings of the names also in use.
const EXTRA_NAMES = { Cânticos: 'SNG', Oséias: 'HOS', Miquéias: 'MIC' };
// Books of a single chapter: there a lone number is a verse ("Jd 7" is Jude 1:7).
const ONE_CHAPTER = new Set(['OBA', 'PHM', '2JN', '3JN', 'JUD']);

const ORDER = new Map(BOOKS.map(([code], i) => [code, i]));
const BY_ABBR = new Map();
const BY_NAME = new Map();
for (const [code, abbr, name] of BOOKS) {
  BY_ABBR.set(abbr, code);
  BY_NAME.set(name, code);
  BY_NAME.set(name.replace(' ', ''), code);
}
for (const [name, code] of Object.entries(EXTRA_NAMES)) BY_NAME.set(name, code);

class RefError extends Error {}

function bookOf(word) {
  return BY_ABBR.get(word) || BY_NAME.get(word) || null;
}

const BOOK_WORD = /^((?:[1-3] ?)?\p{L}+)/u;
const NUM = /^[1-9]\d*$/;

function num(s, ref) {
  if (!NUM.test(s)) throw new RefError(`número inválido "${s}" em "${ref}"`);
  return Number(s);
}

// "C:V" -> {c, v}; "N" -> {n}.
function point(s, ref) {
  const i = s.indexOf(':');
  if (i < 0) return { n: num(s, ref) };
  return { c: num(s.slice(0, i), ref), v: num(s.slice(i + 1), ref) };
}

// One comma item of a group, given the book and the chapter that a bare verse number belongs to
// (null when the item before was a whole chapter, or at the start of a group).
function item(text, book, ctxChapter, ref) {
  const one = ONE_CHAPTER.has(book);
  const m = text.match(/^([^–-]+)(?:[–-](.+))?$/);
  if (!m) throw new RefError(`trecho ilegível "${text}" em "${ref}"`);
  const a = point(m[1], ref);
  const b = m[2] === undefined ? null : point(m[2], ref);
  let seg;
  if (a.c !== undefined) {
    seg = { c1: a.c, v1: a.v };
  } else if (one || ctxChapter !== null) {
    // A bare number is a verse: of the one chapter, or of the chapter named before the comma.
    seg = { c1: one ? 1 : ctxChapter, v1: a.n };
  } else {
    seg = { c1: a.n, v1: null };
  }
  if (!b) {
    seg.c2 = seg.c1; seg.v2 = seg.v1;
  } else if (b.c !== undefined) {
    seg.c2 = b.c; seg.v2 = b.v; // "23:34–24:6", or "1–2:3" from the start of chapter 1
  } else if (seg.v1 !== null) {
    seg.c2 = seg.c1; seg.v2 = b.n; // "12:1-6", "Jd 14-15"
  } else {
    seg.c2 = b.n; seg.v2 = null; // "Gn 1–8"
  }
  const before = seg.c2 < seg.c1 || (seg.c2 === seg.c1 && seg.v1 !== null && seg.v2 !== null && seg.v2 < seg.v1);
  if (before || (seg.v1 === null && seg.v2 !== null && seg.c2 === seg.c1)) {
    throw new RefError(`intervalo invertido "${text}" em "${ref}"`);
  }
  seg.book = book;
  return seg;
}

// One semicolon group: an optional book, then comma items. `prevBook` carries over ("1Sm 14:49; 31:2").
function group(text, prevBook, ref) {
  let book = prevBook;
  let body = text;
  const bm = text.match(BOOK_WORD);
  if (bm) {
    const word = bm[1];
    book = bookOf(word);
    if (!book) throw new RefError(`abreviatura desconhecida "${word}" em "${ref}"`);
    body = text.slice(word.length).trim();
    if (body === '') return { book, whole: true };
    if (!/^\d/.test(body)) throw new RefError(`trecho ilegível "${text}" em "${ref}"`);
  } else if (!book) {
    throw new RefError(`falta o livro em "${ref}"`);
  }
  const segs = [];
  let ctx = null;
  for (const raw of body.split(',')) {
    const t = raw.replace(/\s*([–:-])\s*/g, '$1').trim();
    if (t === '') throw new RefError(`vírgula sem trecho em "${ref}"`);
    if (/\s/.test(t)) throw new RefError(`trecho ilegível "${raw.trim()}" em "${ref}"`);
    const seg = item(t, book, ctx, ref);
    segs.push(seg);
    ctx = seg.v2 === null ? null : seg.c2;
  }
  return { book, segs };
}

// parse(ref) -> one of
//   { kind: 'passage', segs: [{ book, c1, v1, c2, v2 }, …] }  (v1/v2 null: whole chapters)
//   { kind: 'book', book }                                      ("Atos")
//   { kind: 'span', from, to }                                  ("1Sm 9 – 1Rs 11")
// Throws RefError with a Portuguese message for anything else.
function parse(ref) {
  if (typeof ref !== 'string') throw new RefError(`referência não textual: ${JSON.stringify(ref)}`);
  const r = ref.normalize('NFC').trim();
  if (r === '') throw new RefError('referência vazia');
  // A spaced dash followed by a book joins two books: no single passage stands for it.
  const span = r.match(/^(.+?)\s[–-]\s((?:[1-3] ?)?\p{L}.*)$/u);
  if (span) {
    if (/[;,]/.test(r)) throw new RefError(`faixa entre livros com outras partes em "${ref}"`);
    const from = group(span[1], null, ref);
    const to = group(span[2], null, ref);
    return { kind: 'span', from: from.book, to: to.book };
  }
  const groups = r.split(';').map((g) => g.trim());
  const segs = [];
  let book = null;
  for (const g of groups) {
    if (g === '') throw new RefError(`ponto e vírgula sem trecho em "${ref}"`);
    const res = group(g, book, ref);
    if (res.whole) {
      if (groups.length > 1) throw new RefError(`livro inteiro no meio de uma lista em "${ref}"`);
      return { kind: 'book', book: res.book };
    }
    book = res.book;
    segs.push(...res.segs);
  }
  return { kind: 'passage', segs };
}

// Passage code of the online reader: book, chapter and, when the reference starts with a
// verse, that verse or its range within the chapter ("DAN.8.14", "1CO.11.23-26", "GEN.1").
function link(parsed) {
  const s = parsed.segs[0];
  let l = `${s.book}.${s.c1}`;
  if (s.v1 !== null) {
    l += `.${s.v1}`;
    if (s.c2 === s.c1 && s.v2 !== s.v1) l += `-${s.v2}`;
  }
  return l;
}

// Sort key: canonical book order, then chapter and verse of the first part.
function compare(a, b) {
  const pa = parse(a), pb = parse(b);
  const ka = pa.kind === 'passage' ? pa.segs[0] : { book: pa.book || pa.from, c1: 0, v1: 0 };
  const kb = pb.kind === 'passage' ? pb.segs[0] : { book: pb.book || pb.from, c1: 0, v1: 0 };
  return (ORDER.get(ka.book) - ORDER.get(kb.book)) || (ka.c1 - kb.c1) || ((ka.v1 || 0) - (kb.v1 || 0)) ||
    (a < b ? -1 : a > b ? 1 : 0);
}

module.exports = { parse, link, compare, RefError, BOOKS, ONE_CHAPTER, bookOf };

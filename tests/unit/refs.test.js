'use strict';
// The verse reference parser and the verse selection, against the real Almeida 1911 text.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { parse, RefError } = require('../../tools/lib/refs');
const { entry } = require('../../tools/lib/verses');
const { openBible, cleanText, bibleDir } = require('../../tools/lib/bible');

const BIBLE = bibleDir();
const bible = openBible(BIBLE);

function source(code, c, v) {
  const book = JSON.parse(fs.readFileSync(path.join(BIBLE, `${code}.json`), 'utf8'));
  return cleanText(book.chapters.find((x) => x.number === c).verses.find((x) => x.number === v).text);
}

// reference, passage code, verses given, whether it covers more.
const FORMS = [
  ['Dn 8:14', 'DAN.8.14', ['8:14'], false],
  ['1Co 11:23-26', '1CO.11.23-26', ['11:23', '11:24', '11:25', '11:26'], false],
  ['Ap 12:6, 14', 'REV.12.6', ['12:6', '12:14'], false],
  ['Ap 12:1-6, 13-17', 'REV.12.1-6', ['12:1', '12:2', '12:3', '12:4', '12:5', '12:6', '12:13', '12:14'], true],
  ['1Sm 16:6; 1Cr 2:13', '1SA.16.6', ['16:6', '2:13'], false],
  ['1Sm 14:49; 31:2', '1SA.14.49', ['14:49', '31:2'], false],
  ['1Cr 15–16', '1CH.15', ['15:1', '15:2'], true],
  ['Gn 1–8', 'GEN.1', ['1:1', '1:2'], true],
  ['Gn 1–2', 'GEN.1', ['1:1', '1:2'], true],
  ['Gn 6-9', 'GEN.6', ['6:1', '6:2'], true], // a hyphen between chapters reads as the en dash
  ['Gn 1–2:3', 'GEN.1', ['1:1', '1:2'], true],
  ['2Rs 23:34–24:6', '2KI.23.34', ['23:34'], true],
  ['2Rs 23:34–24:6; 1Cr 3:15-16', '2KI.23.34', ['23:34', '3:15', '3:16'], true],
  ['1Rs 12', '1KI.12', ['12:1', '12:2'], true],
  ['Sl 117', 'PSA.117', ['117:1', '117:2'], false], // a chapter of two verses is given whole
  ['Dn 2; 7; 8; 11', 'DAN.2', ['2:1', '2:2', '7:1', '7:2', '8:1', '8:2', '11:1', '11:2'], true],
  ['Dn 2; 7; 8; 11; 12', 'DAN.2', ['2:1', '2:2', '7:1', '7:2', '8:1', '8:2', '11:1', '11:2'], true],
  ['Gn 5:1-32', 'GEN.5.1-32', ['5:1', '5:2', '5:3', '5:4', '5:5', '5:6', '5:7', '5:8'], true],
  ['Gn 5:1-8', 'GEN.5.1-8', ['5:1', '5:2', '5:3', '5:4', '5:5', '5:6', '5:7', '5:8'], false],
  ['Jd 7', 'JUD.1.7', ['1:7'], false],
  ['Jd 14-15', 'JUD.1.14-15', ['1:14', '1:15'], false],
  ['3Jo 2', '3JN.1.2', ['1:2'], false],
  ['Daniel 7', 'DAN.7', ['7:1', '7:2'], true],
  ['Êx 20:3-17', 'EXO.20.3-17', ['20:3', '20:4', '20:5', '20:6', '20:7', '20:8', '20:9', '20:10'], true],
  ['Jó 19:25', 'JOB.19.25', ['19:25'], false],
  ['Jo 3:16', 'JHN.3.16', ['3:16'], false],
];

test('every key form gives its passage code, its verses and the mark for more', () => {
  for (const [ref, l, ids, more] of FORMS) {
    const e = entry(ref, bible);
    assert.strictEqual(e.l, l, ref);
    assert.deepStrictEqual(e.v.map((p) => p[0]), ids, ref);
    assert.strictEqual(e.m === 1, more, ref);
    assert.ok(!('m' in e) || e.m === 1, ref);
  }
});

test('verse texts come from the source, with split-word marks joined', () => {
  const e = entry('1Sm 16:6; 1Cr 2:13', bible);
  assert.strictEqual(e.v[0][1], source('1SA', 16, 6));
  assert.strictEqual(e.v[1][1], source('1CH', 2, 13));
  assert.strictEqual(entry('Jd 7', bible).v[0][1], source('JUD', 1, 7));
  for (const [ref] of FORMS) for (const [, t] of entry(ref, bible).v) assert.match(t, /^\S(.*\S)?$/, ref);
  assert.ok(!entry('2Rs 19:7', bible).v[0][1].includes('*'));
});

test('whole books and spans across books have no entry', () => {
  for (const ref of ['Atos', 'Rute', 'Daniel', 'Apocalipse', '1 Samuel', 'Gn', '1Sm 9 – 1Rs 11', 'Gn 12 – Êx 12']) {
    assert.strictEqual(entry(ref, bible), null, ref);
  }
  assert.deepStrictEqual(parse('1Sm 9 – 1Rs 11'), { kind: 'span', from: '1SA', to: '1KI' });
  assert.deepStrictEqual(parse('Atos'), { kind: 'book', book: 'ACT' });
});

test('a comma after a whole chapter names another chapter; after a verse, another verse', () => {
  assert.deepStrictEqual(parse('Gn 1, 3').segs.map((s) => [s.c1, s.v1]), [[1, null], [3, null]]);
  assert.deepStrictEqual(parse('Gn 1:1, 3').segs.map((s) => [s.c1, s.v1]), [[1, 1], [1, 3]]);
  assert.deepStrictEqual(parse('Ap 12:6, 13:1').segs.map((s) => [s.c1, s.v1]), [[12, 6], [13, 1]]);
  // The verse after a span across chapters belongs to its last chapter.
  assert.deepStrictEqual(parse('2Rs 23:34–24:6, 8').segs[1], { book: '2KI', c1: 24, v1: 8, c2: 24, v2: 8 });
});

// Each of these must fail, naming the reference, instead of being dropped.
const BAD = [
  ['Xy 1:1', /abreviatura desconhecida "Xy"/],
  ['Gn 1:1; Qq 2', /abreviatura desconhecida "Qq"/],
  ['1 Sm 3:1', /abreviatura desconhecida/],
  ['Gn 1:5-3', /intervalo invertido/],
  ['Gn 3–1', /intervalo invertido/],
  ['Gn 1:', /número inválido/],
  ['Gn 1:1a', /número inválido "1a"/],
  ['Gn 1;;2', /ponto e vírgula sem trecho/],
  ['Gn 1:1,', /vírgula sem trecho/],
  ['3:16', /falta o livro/],
  ['Gn 1 3', /ilegível/],
  ['Gn 1; Atos', /abreviatura desconhecida|livro inteiro/],
  ['1Sm 9 – 1Rs 11; Gn 1', /faixa entre livros/],
  ['', /vazia/],
];

test('malformed references and unknown abbreviations are errors that name the reference', () => {
  for (const [ref, re] of BAD) {
    assert.throws(() => parse(ref), (e) => e instanceof RefError && re.test(e.message) && e.message.includes(ref), ref);
  }
});

test('chapters and verses missing from the text are errors', () => {
  for (const [ref, re] of [
    ['Gn 51', /capítulo 51 não existe em GEN/],
    ['Gn 50:27', /versículo 50:27 não existe em GEN/],
    ['Dn 12:10-14', /versículo 12:14 não existe/],
    ['Jd 26', /versículo 1:26 não existe em JUD/],
    ['Jd 2:1', /capítulo 2 não existe/],
    ['1Sm 14:49; 31:14', /versículo 31:14 não existe em 1SA/],
    ['2Rs 23:34–26:1', /capítulo 26 não existe/],
  ]) {
    assert.throws(() => entry(ref, bible), (e) => e instanceof RefError && re.test(e.message) && e.message.includes(ref), ref);
  }
});

test('the split-word marks of the source are joined back', () => {
  for (const [raw, clean] of [
    ['dizen-* *do: Dá-me ', 'dizendo: Dá-me'],
    ['Beth-*lehem e os', 'Beth-lehem e os'],
    ['por-* que temi', 'porque temi'],
    ['fru*ctos.', 'fructos.'],
    ['  dois   espaços ', 'dois espaços'],
  ]) assert.strictEqual(cleanText(raw), clean);
});

'use strict';
// Every Bible reference of the content base is a key of the verse table in the site's form,
// and names verses that the Almeida 1911 text has.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { load, evalIn } = require('./lib/load');
const { parse, ONE_CHAPTER } = require('../../tools/lib/refs');
const { entry } = require('../../tools/lib/verses');
const { openBible, bibleDir } = require('../../tools/lib/bible');

const H = evalIn(load(['js/base.js']), 'HR_DATA');
const BIBLE = bibleDir();

// The site's Portuguese abbreviations of the verse table.
const ABBR = new Set(('Gn Êx Lv Nm Dt Js Jz Rt 1Sm 2Sm 1Rs 2Rs 1Cr 2Cr Ed Ne Et Jó Sl Pv Is Jr Ez Dn Daniel Os Jl ' +
  'Mq Hc Ag Zc Ml Mt Mc Lc Jo At Rm 1Co 2Co Gl Ef Fp 1Ts 2Ts 2Tm Tt Hb Tg 1Pe 2Pe 1Jo 3Jo Jd Ap').split(' '));

// Every reference with where it stands: the `refs` lists of the six lists and the symbols' keys.
const REFS = [];
for (const list of ['eras', 'empires', 'churches', 'prophecies', 'events', 'symbols']) {
  for (const x of H[list]) {
    for (const r of x.refs) REFS.push([r, `${x.id}.refs`]);
    if (x.key) REFS.push([x.key, `${x.id}.key`]);
  }
}

test('every reference parses as a passage in the key form of the verse table', () => {
  assert.ok(REFS.length > 600);
  for (const [r, at] of REFS) {
    let p;
    assert.doesNotThrow(() => { p = parse(r); }, `${at}: "${r}"`);
    assert.strictEqual(p.kind, 'passage', `${at}: "${r}" names passages, not whole books or spans`);
    assert.strictEqual(r, r.trim().normalize('NFC'), `${at}: "${r}" is written as the key`);
    assert.doesNotMatch(r, /\s{2}|\s[,;]|[,;](?! )/, `${at}: "${r}" spacing`);
    for (const g of r.split('; ')) {
      const word = /^((?:[1-3])?\p{L}+) /u.exec(g);
      if (word) assert.ok(ABBR.has(word[1]), `${at}: "${word[1]}" is one of the site's abbreviations`);
    }
    for (const seg of p.segs) {
      // Chapter ranges take an en dash ("Gn 1–8"); a hyphen joins verses only.
      if (seg.v1 === null && seg.c2 !== seg.c1) assert.ok(r.includes(`${seg.c1}–${seg.c2}`), `${at}: "${r}" en dash`);
      if (ONE_CHAPTER.has(seg.book)) assert.doesNotMatch(r, /\b1:/, `${at}: "${r}" one-chapter book by verse`);
    }
  }
});

test('every reference names verses that the Bible text has', () => {
  const bible = openBible(BIBLE);
  const bad = [];
  for (const [r, at] of REFS) {
    try { assert.ok(entry(r, bible).v.length > 0); } catch (err) { bad.push(`${at}: ${err.message}`); }
  }
  assert.deepStrictEqual(bad, []);
});

test('the key of a symbol is among the texts it cites or explains', () => {
  // The passage that explains a symbol is shown under "A Bíblia explica"; its first verse
  // should also be one of the symbol's references, so that its text appears in the card.
  for (const s of H.symbols) {
    const key = parse(s.key).segs[0];
    const cited = s.refs.flatMap((r) => parse(r).segs);
    const inside = cited.some((g) => g.book === key.book && g.c1 <= key.c1 && key.c1 <= g.c2 &&
      (g.v1 === null || key.v1 === null || (g.c1 < key.c1 || g.v1 <= key.v1) && (g.c2 > key.c1 || key.v1 <= g.v2)));
    assert.ok(inside, `${s.id}: key "${s.key}" starts inside its references ${JSON.stringify(s.refs)}`);
  }
});

'use strict';
// A statement of the prose held against the Almeida 1911: the record's text says it, the verse
// named for it says it too, and (unless the prose names the verse itself) that verse is one of
// the record's references, so the reader sees the text that backs the statement.
const { openBible, bibleDir } = require('../../../tools/lib/bible.js');
const { parse } = require('../../../tools/lib/refs.js');

const bible = openBible(bibleDir());

// Every verse a reference names, as "BOOK c:v".
function verses(ref) {
  const out = [];
  for (const s of parse(ref).segs) {
    for (let c = s.c1; c <= s.c2; c++) {
      const from = c === s.c1 && s.v1 !== null ? s.v1 : 1;
      const to = c === s.c2 && s.v2 !== null ? s.v2 : bible.verseCount(s.book, c);
      for (let v = from; v <= to; v++) out.push(`${s.book} ${c}:${v}`);
    }
  }
  return out;
}

function verseText(ref) {
  return verses(ref).map((k) => {
    const [book, cv] = k.split(' ');
    const [c, v] = cv.split(':').map(Number);
    return bible.text(book, c, v);
  }).join(' ');
}

// problems({ where, text, refs }, says, ref, reads, shown) -> list of messages, empty when the
// claim holds. `refs` is null for texts that show no verses (chapter summaries); `shown` false
// for a verse the prose names in parentheses instead of showing it.
function problems({ where, text, refs }, says, ref, reads, shown = true) {
  const out = [];
  if (!says.test(text)) out.push(`${where}: the prose no longer says ${says}`);
  const t = verseText(ref);
  if (!t || !reads.test(t)) out.push(`${where}: ${ref} does not read ${reads} (it reads: ${t})`);
  if (shown && refs) {
    const have = new Set(refs.flatMap(verses));
    const missing = verses(ref).filter((k) => !have.has(k));
    if (missing.length) out.push(`${where}: ${ref} is not among the references shown (${refs.join('; ')})`);
  }
  return out;
}

module.exports = { problems, verseText };

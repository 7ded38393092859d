'use strict';
// Reads the Almeida 1911 text: one JSON file per book, named by its USFM code
// ({ code, chapters: [{ number, verses: [{ number, text }] }] }).
const fs = require('fs');
const path = require('path');

// The source keeps marks of words split across printed lines ("dizen-* *do", "Beth-*lehem",
// "por-* que"); joining them back is the only change made to the words.
function cleanText(t) {
  return t
    .replace(/-\* \*/g, '')
    .replace(/-\* /g, '')
    .replace(/\*/g, '')
    .replace(/\s+/g, ' ')
    .trim();
}

// The project's own copy of the Almeida 1911; ALV_BIBLE names another folder.
const DEFAULT_DIR = path.resolve(__dirname, '..', '..', 'data', 'biblia', 'ALM1911');
function bibleDir() {
  return process.env.ALV_BIBLE ? path.resolve(process.env.ALV_BIBLE) : DEFAULT_DIR;
}

function openBible(dir) {
  if (!fs.existsSync(dir) || !fs.statSync(dir).isDirectory()) {
    throw new Error(`texto bíblico não encontrado em ${dir} (indique a pasta com --bible DIR ou ALV_BIBLE)`);
  }
  const books = new Map();
  function book(code) {
    if (!books.has(code)) {
      const file = path.join(dir, `${code}.json`);
      let data = null;
      if (fs.existsSync(file)) {
        data = JSON.parse(fs.readFileSync(file, 'utf8'));
        const chapters = new Map();
        for (const ch of data.chapters) {
          const verses = new Map();
          for (const v of ch.verses) verses.set(v.number, cleanText(String(v.text)));
          chapters.set(ch.number, verses);
        }
        data = chapters;
      }
      books.set(code, data);
    }
    return books.get(code);
  }
  return {
    dir,
    hasBook: (code) => book(code) !== null,
    // Number of verses of a chapter, 0 when the chapter does not exist.
    verseCount: (code, c) => { const b = book(code); return b && b.has(c) ? b.get(c).size : 0; },
    hasChapter: (code, c) => { const b = book(code); return !!(b && b.has(c)); },
    text: (code, c, v) => { const b = book(code); const ch = b && b.get(c); return ch ? ch.get(v) : undefined; },
  };
}

// openBibleBooks(dir) -> read(code): the book's chapters in order, each the list of its verse
// texts in order (cleaned), or null when the folder lacks the book. Fails when a chapter or verse
// is missing, repeated or out of order, so that every verse is there exactly once.
function openBibleBooks(dir) {
  if (!fs.existsSync(dir) || !fs.statSync(dir).isDirectory()) {
    throw new Error(`texto bíblico não encontrado em ${dir} (indique a pasta com ALV_BIBLE)`);
  }
  return function read(code) {
    const file = path.join(dir, `${code}.json`);
    if (!fs.existsSync(file)) return null;
    const data = JSON.parse(fs.readFileSync(file, 'utf8'));
    return data.chapters.map((ch, i) => {
      if (ch.number !== i + 1) throw new Error(`${code}: capítulo ${ch.number} fora de ordem (esperado ${i + 1})`);
      return ch.verses.map((v, k) => {
        if (v.number !== k + 1) throw new Error(`${code} ${ch.number}: versículo ${v.number} fora de ordem (esperado ${k + 1})`);
        const t = cleanText(String(v.text));
        if (!t) throw new Error(`${code} ${ch.number}:${v.number} sem texto`);
        return t;
      });
    });
  };
}

module.exports = { bibleDir, openBible, openBibleBooks, cleanText };

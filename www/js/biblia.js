// The whole Almeida 1911, read on demand. The site build writes one data script per book under
// js/biblia/ (BIBLIA.t[code]: its chapters and its text folded for search) and the list of books
// js/biblia/livros.js (BIBLIA.livros); nothing here is loaded before a reader opens a chapter or
// searches. Publishes `Biblia`:
//   Biblia.fold(text)            the search form of a text (see foldWord)
//   Biblia.books()               Promise of [{ code, abbr, name, chapters: [verse counts] }]
//   Biblia.chapter(code, c)      Promise of { code, abbr, name, c, verses: [text, …] }
//   Biblia.neighbour(code, c, d) Promise of { code, c } one chapter before (d = -1) or after (+1),
//                                across books; null past Genesis 1 or Revelation 22
//   Biblia.loadAll()             Promise: every book loaded (for word search)
//   Biblia.search(query, opts)   over the loaded books: { hits: [{ code, c, v }], total, capped };
//                                opts.limit hits kept (30), opts.max hits counted (1000)
//   Biblia.marks(text, query)    [start, end] ranges of the words of `text` a query matches
// Every book script is requested at most once per page.
(function (W) {
  'use strict';
  var D = W.document;
  var BASE = 'js/biblia/';

  // The search form of one word. Besides case and accents, it folds the 1911 spellings into the
  // ones a reader types today, the same way on both sides, so "criou" finds "creou", "abismo"
  // "abysmo", "Cristo" "Christo", "fruto" "fructo", "sair" "sahir", "ele" "elle".
  function foldWord(w) {
    return w
      .replace(/ph/g, 'f').replace(/th/g, 't').replace(/ch(?=[rl])/g, 'c')
      .replace(/y/g, 'i')
      .replace(/(^|[^cln])h/g, '$1')      // silent h; ch, lh and nh stay
      .replace(/[cp]t/g, 't')             // fructo, escripto, baptismo
      .replace(/z/g, 's')                 // vasia / vazia
      .replace(/([a-z])\1+/g, '$1')       // elle, annos, sabbado, terra
      .replace(/e(?=[aiou])/g, 'i');      // creou, creatura
  }
  // Tokens of a text: runs of letters and digits (words) and runs of anything else.
  var TOKEN = /[a-z0-9]+|[^a-z0-9]+/g;
  function base(s) {
    return String(s == null ? '' : s).normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();
  }
  // A text's search form: each word folded, everything between words one space.
  function fold(s) {
    var b = base(s);
    // NFD keeps the length of a word's base letters apart from the marks it removes, but other
    // characters may change length; tokens are therefore cut from the folded base.
    return b.replace(TOKEN, function (t) { return /^[a-z0-9]/.test(t) ? foldWord(t) : ' '; });
  }

  // [start, end] ranges, in `text`, of the words that an occurrence of the folded query touches;
  // neighbouring words of one occurrence make one range.
  function marks(text, query) {
    var q = fold(query).trim();
    if (!q) return [];
    // Each word of the original with its place there and in the folded text.
    var words = [], f = '', re = /[\p{L}\p{M}\p{N}]+/gu, m;
    while ((m = re.exec(text))) {
      if (f || m.index > 0) f += ' ';
      var fw = fold(m[0]).trim();
      words.push({ s: m.index, e: m.index + m[0].length, fs: f.length, fe: f.length + fw.length });
      f += fw;
    }
    var out = [], at = 0, i;
    while ((i = f.indexOf(q, at)) >= 0) {
      var end = i + q.length, range = null;
      for (var k = 0; k < words.length; k++) {
        var w = words[k];
        if (w.fe <= i || w.fs >= end) continue;
        if (range) range[1] = w.e; else range = [w.s, w.e];
      }
      if (range) {
        var prev = out[out.length - 1];
        if (prev && prev[1] >= range[0]) prev[1] = Math.max(prev[1], range[1]); else out.push(range);
      }
      at = end;
    }
    return out;
  }

  // ——— loading ———
  var loads = {};
  function script(name, ready) {
    if (!loads[name]) {
      loads[name] = new Promise(function (resolve, reject) {
        var el = D.createElement('script');
        el.src = BASE + name + '.js';
        el.async = true;
        el.onload = function () {
          var v = ready();
          if (v) resolve(v); else reject(new Error('dados bíblicos inválidos em ' + el.src));
        };
        // A failed request is forgotten, so that the reader's next attempt asks again.
        el.onerror = function () { delete loads[name]; el.remove(); reject(new Error('não foi possível carregar ' + el.src)); };
        D.head.appendChild(el);
      });
    }
    return loads[name];
  }
  function data() { return W.BIBLIA && typeof W.BIBLIA === 'object' ? W.BIBLIA : null; }
  var bookList = null;
  function books() {
    return script('livros', function () {
      var b = data();
      if (!b || !Array.isArray(b.livros)) return null;
      if (!bookList) {
        bookList = b.livros.map(function (r) { return { code: r[0], abbr: r[1], name: r[2], chapters: r[3] }; });
      }
      return bookList;
    });
  }
  function book(code) {
    return books().then(function (list) {
      if (!list.some(function (b) { return b.code === code; })) throw new Error('livro desconhecido: ' + code);
      return script(code, function () { var b = data(); return b && b.t && b.t[code]; });
    });
  }
  function chapter(code, c) {
    return book(code).then(function (bk) {
      var verses = bk.c[c - 1];
      if (!verses) throw new Error('capítulo inexistente: ' + code + ' ' + c);
      return { code: code, abbr: bk.a, name: bk.n, c: c, verses: verses };
    });
  }
  function neighbour(code, c, d) {
    return books().then(function (list) {
      var i = -1;
      list.forEach(function (b, k) { if (b.code === code) i = k; });
      if (i < 0) return null;
      var n = c + d;
      if (n >= 1 && n <= list[i].chapters.length) return { code: code, c: n };
      var j = i + d;
      if (j < 0 || j >= list.length) return null;
      return { code: list[j].code, c: d > 0 ? 1 : list[j].chapters.length };
    });
  }
  function loadAll() {
    return books().then(function (list) {
      return Promise.all(list.map(function (b) { return book(b.code); })).then(function () { return list; });
    });
  }

  // ——— search ———
  // Per book, the offsets at which its verses start in the folded text, and the index of each
  // chapter's first verse; computed once, when a search first reaches the book.
  var starts = {};
  function layout(code, bk) {
    if (starts[code]) return starts[code];
    var f = bk.f, s = [0];
    for (var i = f.indexOf('\n'); i >= 0; i = f.indexOf('\n', i + 1)) s.push(i + 1);
    var first = [], n = 0;
    bk.c.forEach(function (vs) { first.push(n); n += vs.length; });
    starts[code] = { s: s, first: first };
    return starts[code];
  }
  function verseAt(lay, pos) {
    var lo = 0, hi = lay.s.length - 1;
    while (lo < hi) {
      var mid = (lo + hi + 1) >> 1;
      if (lay.s[mid] <= pos) lo = mid; else hi = mid - 1;
    }
    return lo;
  }
  function search(query, opts) {
    opts = opts || {};
    var limit = opts.limit == null ? 30 : opts.limit, max = opts.max || 1000;
    var q = fold(query).trim(), hits = [], total = 0;
    var b = data();
    if (q.length < 2 || !b || !bookList) return { hits: hits, total: 0, capped: false };
    for (var k = 0; k < bookList.length && total < max; k++) {
      var code = bookList[k].code, bk = b.t && b.t[code];
      if (!bk) continue;
      var lay = layout(code, bk), f = bk.f, at = 0, i;
      while (total < max && (i = f.indexOf(q, at)) >= 0) {
        var idx = verseAt(lay, i);
        total++;
        if (hits.length < limit) {
          var c = verseAt({ s: lay.first }, idx);
          hits.push({ code: code, c: c + 1, v: idx - lay.first[c] + 1 });
        }
        // One hit per verse: go on from the next verse.
        at = idx + 1 < lay.s.length ? lay.s[idx + 1] : f.length;
      }
    }
    return { hits: hits, total: total, capped: total >= max };
  }

  W.Biblia = {
    fold: fold, books: books, chapter: chapter, neighbour: neighbour, loadAll: loadAll,
    search: search, marks: marks,
  };
})(window);

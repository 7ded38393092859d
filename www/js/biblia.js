// The whole Almeida 1911, read on demand. The site build writes under js/biblia/ the list of
// books livros.js (BIBLIA.livros), each book in parts of whole chapters (<CODE>.<first chapter>.js,
// filling BIBLIA.t[code].c) and the word index of the search indice.js (BIBLIA.indice); nothing
// here is loaded before a reader opens a chapter or searches. Publishes `Biblia`:
//   Biblia.fold(text)            the search form of a text (see foldWord)
//   Biblia.books()               Promise of [{ code, abbr, name, chapters: [verse counts] }]
//   Biblia.chapter(code, c)      Promise of { code, abbr, name, c, verses: [text, …] }: one part
//   Biblia.neighbour(code, c, d) Promise of { code, c } one chapter before (d = -1) or after (+1),
//                                across books; null past Genesis 1 or Revelation 22
//   Biblia.loadAll()             Promise: every part of every book loaded
//   Biblia.index()               Promise: the word index loaded (about 1 MB, once)
//   Biblia.search(query, opts)   over the loaded index: the verses in which every word of the
//                                query starts a word, in book order: { hits: [{ code, c, v }],
//                                total, capped }; opts.limit hits kept (30), opts.max counted (1000)
//   Biblia.verses(hits)          Promise of their texts (null where a part cannot be fetched),
//                                fetching only the parts that hold them
//   Biblia.marks(text, query)    [start, end] ranges of the words of `text` a query matches
// Every data script is requested at most once per page.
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

  // The words of a folded query, each once.
  function queryWords(query) {
    var out = [];
    fold(query).split(' ').forEach(function (w) { if (w && out.indexOf(w) < 0) out.push(w); });
    return out;
  }

  // [start, end] ranges, in `text`, of the words the query matched: where the query's words
  // start consecutive words of the text (a phrase), those; otherwise every word that a word of
  // the query starts. Marked words with only spaces or punctuation between them make one range.
  function marks(text, query) {
    var qs = fold(query).split(' ').filter(Boolean);
    if (!qs.length) return [];
    text = String(text == null ? '' : text);
    var words = [], re = /[\p{L}\p{M}\p{N}]+/gu, m;
    while ((m = re.exec(text))) words.push({ s: m.index, e: m.index + m[0].length, f: fold(m[0]).split(' ').filter(Boolean) });
    var starts = function (w, q) {
      for (var i = 0; i < w.f.length; i++) if (w.f[i].lastIndexOf(q, 0) === 0) return true;
      return false;
    };
    var out = [];
    var add = function (s, e) {
      var prev = out[out.length - 1];
      if (prev && !/[\p{L}\p{M}\p{N}]/u.test(text.slice(prev[1], s))) prev[1] = e; else out.push([s, e]);
    };
    for (var j = 0; j + qs.length <= words.length; j++) {
      var all = true;
      for (var i = 0; i < qs.length && all; i++) all = starts(words[j + i], qs[i]);
      if (all) { add(words[j].s, words[j + qs.length - 1].e); j += qs.length - 1; }
    }
    if (out.length) return out;
    words.forEach(function (w) {
      if (qs.some(function (q) { return starts(w, q); })) add(w.s, w.e);
    });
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
  // The book list, and where each book and chapter starts in the numbering of all verses.
  var bookList = null, byCode = {}, bookFirst = [];
  function books() {
    return script('livros', function () {
      var b = data();
      if (!b || !Array.isArray(b.livros)) return null;
      if (!bookList) {
        var n = 0;
        bookList = b.livros.map(function (r, k) {
          var bk = { code: r[0], abbr: r[1], name: r[2], chapters: r[3] };
          var parts = Array.isArray(r[4]) && r[4].length ? r[4] : [1], first = [];
          r[3].forEach(function (count) { first.push(n); n += count; });
          byCode[bk.code] = { k: k, parts: parts, first: first };
          bookFirst.push(first[0]);
          return bk;
        });
        bookFirst.push(n);
      }
      return bookList;
    });
  }
  // The part of a book that holds chapter c: the greatest first chapter not after c.
  function partOf(code, c) {
    var ps = byCode[code].parts, p = ps[0];
    for (var i = 0; i < ps.length && ps[i] <= c; i++) p = ps[i];
    return p;
  }
  function chapterText(code, c) {
    var b = data(), bk = b && b.t && b.t[code];
    return bk && Array.isArray(bk.c) ? bk.c[c - 1] : null;
  }
  function loadPart(code, first) {
    return script(code + '.' + first, function () {
      var b = data(), bk = b && b.t && b.t[code];
      return bk && Array.isArray(bk.c[first - 1]) ? bk : null;
    });
  }
  function chapter(code, c) {
    return books().then(function (list) {
      var info = byCode[code];
      if (!info) throw new Error('livro desconhecido: ' + code);
      var bk = list[info.k];
      if (!(c >= 1 && c <= bk.chapters.length)) throw new Error('capítulo inexistente: ' + code + ' ' + c);
      return loadPart(code, partOf(code, c)).then(function () {
        var verses = chapterText(code, c);
        if (!verses) throw new Error('dados bíblicos inválidos: ' + code + ' ' + c);
        return { code: code, abbr: bk.abbr, name: bk.name, c: c, verses: verses };
      });
    });
  }
  function neighbour(code, c, d) {
    return books().then(function (list) {
      var info = byCode[code];
      if (!info) return null;
      var i = info.k, n = c + d;
      if (n >= 1 && n <= list[i].chapters.length) return { code: code, c: n };
      var j = i + d;
      if (j < 0 || j >= list.length) return null;
      return { code: list[j].code, c: d > 0 ? 1 : list[j].chapters.length };
    });
  }
  // Every part of every book (what a reader who downloads the whole Bible keeps).
  function loadAll() {
    return books().then(function (list) {
      var all = [];
      list.forEach(function (b) { byCode[b.code].parts.forEach(function (p) { all.push(loadPart(b.code, p)); }); });
      return Promise.all(all).then(function () { return list; });
    });
  }

  // ——— search ———
  // The word index, decoded once: the sorted words, and for word k the verses
  // ids[off[k]] … ids[off[k + 1] - 1], in ascending order.
  var idx = null;
  function decodeIndex(x) {
    if (!x || typeof x.w !== 'string' || typeof x.p !== 'string' || !(x.v > 0) || !(x.n >= 0)) return null;
    var words = [], w = x.w, i = 0, prev = '';
    while (i < w.length) {
      var k = w.charCodeAt(i) - 65, j = i + 1;
      // A capital letter starts the next word.
      while (j < w.length && !(w.charCodeAt(j) >= 65 && w.charCodeAt(j) <= 90)) j++;
      prev = prev.slice(0, k) + w.slice(i + 1, j);
      words.push(prev);
      i = j;
    }
    var p = x.p, ids = new Int32Array(x.n), off = new Uint32Array(words.length + 1);
    var n = 0, wk = 0, last = -1, num = 0;
    for (var c = 0; c < p.length; c++) {
      var ch = p.charCodeAt(c);
      if (ch === 32) { off[++wk] = n; last = -1; continue; }
      var d = ch - (ch > 0x5c ? 0x24 : 0x23);
      if (d >= 45) { num = num * 45 + d - 45; continue; }
      last += num * 45 + d + 1;
      num = 0;
      ids[n++] = last;
    }
    off[++wk] = n;
    if (n !== x.n || wk !== words.length) return null;
    return { words: words, ids: ids, off: off, v: x.v, bits: new Uint32Array((x.v + 31) >> 5), acc: new Uint32Array((x.v + 31) >> 5) };
  }
  function index() {
    return books().then(function () {
      return script('indice', function () {
        if (!idx) { var b = data(); idx = b && decodeIndex(b.indice); }
        return idx;
      });
    });
  }
  // The first word not before w.
  function lower(words, w) {
    var lo = 0, hi = words.length;
    while (lo < hi) { var mid = (lo + hi) >> 1; if (words[mid] < w) lo = mid + 1; else hi = mid; }
    return lo;
  }
  // Where verse number n (across the whole Bible) stands: book, chapter and verse.
  function place(n) {
    var lo = 0, hi = bookFirst.length - 2;
    while (lo < hi) { var mid = (lo + hi + 1) >> 1; if (bookFirst[mid] <= n) lo = mid; else hi = mid - 1; }
    var bk = bookList[lo], first = byCode[bk.code].first, a = 0, b = first.length - 1;
    while (a < b) { var m = (a + b + 1) >> 1; if (first[m] <= n) a = m; else b = m - 1; }
    return { code: bk.code, c: a + 1, v: n - first[a] + 1 };
  }
  // The verses in which every word of the query starts a word, in the order of the books.
  function search(query, opts) {
    opts = opts || {};
    var limit = opts.limit == null ? 30 : opts.limit, max = opts.max || 1000;
    var qs = queryWords(query), hits = [], total = 0;
    if (fold(query).trim().length < 2 || !idx || !bookList) return { hits: hits, total: 0, capped: false };
    var acc = idx.acc, bits = idx.bits, words = idx.words, ids = idx.ids, off = idx.off;
    for (var q = 0; q < qs.length; q++) {
      var lo = lower(words, qs[q]), hi = lower(words, qs[q] + '\uffff');
      var into = q === 0 ? acc : bits;
      into.fill(0);
      for (var k = lo; k < hi; k++) {
        for (var j = off[k], e = off[k + 1]; j < e; j++) into[ids[j] >> 5] |= 1 << (ids[j] & 31);
      }
      if (q > 0) for (var i = 0; i < acc.length; i++) acc[i] &= bits[i];
    }
    for (var x = 0; x < acc.length && total < max; x++) {
      var word = acc[x];
      while (word && total < max) {
        var low = word & -word, bit = 31 - Math.clz32(low);
        word ^= low;
        total++;
        if (hits.length < limit) hits.push(place((x << 5) + bit));
      }
    }
    return { hits: hits, total: total, capped: total >= max };
  }
  // The texts of some verses ({ code, c, v }), fetching only the parts that hold them; a verse
  // whose part cannot be fetched (offline, never read) has null for its text.
  function verses(list) {
    return books().then(function () {
      var need = [];
      list.forEach(function (h) {
        if (!byCode[h.code]) return;
        var p = partOf(h.code, h.c);
        if (!chapterText(h.code, h.c)) need.push(loadPart(h.code, p).catch(function () { return null; }));
      });
      return Promise.all(need).then(function () {
        return list.map(function (h) { var ch = chapterText(h.code, h.c); return ch ? ch[h.v - 1] : null; });
      });
    });
  }

  W.Biblia = {
    fold: fold, books: books, chapter: chapter, neighbour: neighbour, loadAll: loadAll,
    index: index, search: search, verses: verses, marks: marks,
  };
})(window);

'use strict';
// The whole Bible of the site: the build step that writes the books in parts and the word index,
// and the search and reading functions of js/biblia.js over what it writes, in a fresh context
// that loads the generated scripts when the page code asks for them.
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const vm = require('vm');
const { load, WWW } = require('./lib/load');
const { write } = require('../../tools/build-steps/08-bible');
const { cleanText, bibleDir } = require('../../tools/lib/bible');

const ROOT = path.resolve(WWW, '..');
const SOURCE = bibleDir();
let dist, ctx, summary;

// A page context whose <script> elements run the built files at once.
function pageContext(dir = dist) {
  let c = null;
  const document = {
    createElement: () => ({}),
    head: {
      appendChild(el) {
        const file = path.join(dir, el.src);
        setImmediate(() => {
          if (!fs.existsSync(file)) return el.onerror();
          vm.runInContext(fs.readFileSync(file, 'utf8'), c, { filename: file });
          el.onload();
        });
      },
    },
  };
  c = load(['js/biblia.js'], { document });
  return c;
}

before(async () => {
  dist = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-biblia-'));
  summary = write({ root: ROOT, src: WWW, dist });
  ctx = pageContext();
  await ctx.Biblia.loadAll();
  await ctx.Biblia.index();
});
after(() => fs.rmSync(dist, { recursive: true, force: true }));

test('every book, chapter and verse of the source is there exactly once, with its cleaned text', () => {
  assert.deepStrictEqual([summary.books, summary.verses], [66, 31101]);
  const files = fs.readdirSync(SOURCE).filter((f) => f !== 'meta.json');
  let chapters = 0;
  for (const f of files) {
    const src = JSON.parse(fs.readFileSync(path.join(SOURCE, f), 'utf8'));
    const code = f.replace(/\.json$/, '');
    const built = ctx.BIBLIA.t[code];
    assert.ok(built, code);
    assert.strictEqual(built.c.length, src.chapters.length, code);
    src.chapters.forEach((ch, i) => {
      chapters++;
      assert.deepStrictEqual([...built.c[i]], ch.verses.map((v) => cleanText(String(v.text))), `${code} ${ch.number}`);
    });
  }
  assert.strictEqual(files.length, 66);
  assert.strictEqual(chapters, 1189);
  const list = JSON.parse(JSON.stringify(ctx.BIBLIA.livros));
  assert.deepStrictEqual([list[0].slice(0, 3), list[65].slice(0, 3)], [['GEN', 'Gn', 'Gênesis'], ['REV', 'Ap', 'Apocalipse']]);
  assert.strictEqual(list[0][3].length, 50);
  // Parts of whole chapters, from chapter 1 on, each small unless one chapter is larger.
  const { PART_BYTES } = require('../../tools/build-steps/08-bible');
  for (const [code, , , counts, parts] of list) {
    assert.strictEqual(parts[0], 1, code);
    parts.forEach((first, k) => {
      const file = path.join(dist, 'js', 'biblia', `${code}.${first}.js`);
      const last = k + 1 < parts.length ? parts[k + 1] - 1 : counts.length;
      assert.ok(fs.statSync(file).size < PART_BYTES + 1000 || first === last, `${code}.${first}`);
    });
  }
  assert.strictEqual(summary.parts, fs.readdirSync(path.join(dist, 'js', 'biblia')).length - 2);
});

test('the word index names, for every folded word, exactly the verses holding it', () => {
  const { encodeIndex } = require('../../tools/build-steps/08-bible');
  // Gaps of one, two and three digits, a word in the first and in the last verse, and words
  // sharing more than 25 letters with the one before.
  // (words already in their search form)
  const long = 'abdfgjklmnoprstuvx'.repeat(2);
  const verses = [['mar', 'e', long + 'b'], ['e'], ...Array.from({ length: 3000 }, () => ['x']), ['mar', long + 'c', 'e', 'e']];
  const enc = encodeIndex(verses);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-indice-'));
  after(() => fs.rmSync(dir, { recursive: true, force: true }));
  fs.mkdirSync(path.join(dir, 'js', 'biblia'), { recursive: true });
  const put = (name, field, value) => fs.writeFileSync(path.join(dir, 'js', 'biblia', name),
    `(self.BIBLIA = self.BIBLIA || {}).${field} = ${JSON.stringify(value)};`);
  put('livros.js', 'livros', [['GEN', 'Gn', 'Gênesis', [verses.length], [1]]]);
  put('indice.js', 'indice', enc);
  const c = pageContext(dir);
  return c.Biblia.index().then(() => {
    const at = (q) => [...c.Biblia.search(q, { limit: 10 }).hits].map((h) => h.v - 1);
    assert.deepStrictEqual(at('mar'), [0, 3002]);
    assert.deepStrictEqual(at('e mar'), [0, 3002]);
    assert.deepStrictEqual(at('e'), []);                                  // one letter
    assert.deepStrictEqual(at(long + 'c'), [3002]);
    assert.deepStrictEqual(at(long), [0, 3002]);
    assert.deepStrictEqual(c.Biblia.search('x x', { max: 5000 }).total, 3000);
    assert.strictEqual(enc.n, 3000 + 7);
  });
});

test('a source with a verse out of order or without text fails the build, naming the place', () => {
  const bad = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-biblia-bad-'));
  try {
    for (const f of fs.readdirSync(SOURCE)) fs.copyFileSync(path.join(SOURCE, f), path.join(bad, f));
    const obad = JSON.parse(fs.readFileSync(path.join(bad, 'OBA.json'), 'utf8'));
    obad.chapters[0].verses[2].number = 4;
    fs.writeFileSync(path.join(bad, 'OBA.json'), JSON.stringify(obad));
    assert.throws(() => write({ root: ROOT, src: WWW, dist: path.join(bad, 'out'), bible: bad }),
      /OBA 1: versículo 4 fora de ordem/);
    fs.copyFileSync(path.join(SOURCE, 'OBA.json'), path.join(bad, 'OBA.json'));
    fs.rmSync(path.join(bad, 'JUD.json'));
    assert.throws(() => write({ root: ROOT, src: WWW, dist: path.join(bad, 'out'), bible: bad }), /o livro JUD falta/);
  } finally {
    fs.rmSync(bad, { recursive: true, force: true });
  }
});

test('search folds case, accents and the 1911 spellings the same way on both sides', () => {
  const same = [
    ['criou', 'creou'], ['abismo', 'abysmo'], ['Cristo', 'Christo'], ['fruto', 'fructo'], ['sair', 'sahir'],
    ['ele', 'elle'], ['batismo', 'baptismo'], ['Egito', 'Egypto'], ['Tomé', 'Thomé'], ['Filipe', 'Philippe'],
    ['vazia', 'vasia'], ['ontem', 'hontem'], ['Jeová', 'Jehovah'], ['sábado', 'sabbado'], ['anos', 'annos'],
    ['ESPÍRITO', 'Espirito'], ['criatura', 'creatura'],
  ];
  for (const [today, old] of same) assert.strictEqual(ctx.Biblia.fold(today), ctx.Biblia.fold(old), `${today} / ${old}`);
  // Digraphs and distinct words stay apart.
  for (const [a, b] of [['filho', 'filo'], ['chamou', 'camou'], ['manhã', 'mana'], ['ceu', 'seu']]) {
    assert.notStrictEqual(ctx.Biblia.fold(a), ctx.Biblia.fold(b), `${a} / ${b}`);
  }
  assert.strictEqual(ctx.Biblia.fold('Tempo, tempos  e metade!'), 'tempo tempos e metade ');
});

test('search finds words and phrases, one hit per verse, in the order of the books', () => {
  const at = (r) => [...r.hits].map((h) => `${h.code} ${h.c}:${h.v}`);
  const cases = [
    ['no principio creou', 'GEN 1:1'],
    ['No princípio criou Deus', 'GEN 1:1'],                 // today's spelling and accents
    ['sem forma e vazia', 'GEN 1:2'],                        // the source reads "sem fórma e vasia"
    ['o santuario será justificado', 'DAN 8:14'],
    ['um tempo, e tempos, e a metade', 'DAN 7:25'],
  ];
  for (const [q, first] of cases) assert.strictEqual(at(ctx.Biblia.search(q))[0], first, q);

  const deus = ctx.Biblia.search('deus', { limit: 5, max: 100000 });
  assert.deepStrictEqual(at(deus).slice(0, 2), ['GEN 1:1', 'GEN 1:2']);
  assert.strictEqual(deus.hits.length, 5);
  assert.ok(deus.total > 3000 && deus.total < 31101, String(deus.total));
  assert.strictEqual(deus.capped, false);
  const capped = ctx.Biblia.search('deus', { max: 50 });
  assert.deepStrictEqual([capped.total, capped.capped, capped.hits.length], [50, true, 30]);
  // "e" alone is too short to search; a word the text lacks finds nothing.
  assert.strictEqual(ctx.Biblia.search('e').total, 0);
  assert.strictEqual(ctx.Biblia.search('computador').total, 0);
});

test('a verse matches only when every word of the query starts one of its words', () => {
  const texts = (q) => {
    const r = ctx.Biblia.search(q, { limit: 1000, max: 100000 });
    return [r.total, r.hits.map((h) => ctx.BIBLIA.t[h.code].c[h.c - 1][h.v - 1])];
  };
  // Letters that only stand inside words, or run together from nonsense, find nothing.
  for (const q of ['zzzqqq', 'ncipio', 'qqq xyz', 'santuario computador']) assert.deepStrictEqual(texts(q)[0], 0, q);
  // Each word of the query starts a word of every verse found, in any order.
  for (const q of ['tempo metade', 'cordeiro de deus', 'jerusa']) {
    const qs = ctx.Biblia.fold(q).trim().split(' ');
    const [n, found] = texts(q);
    assert.ok(n > 0, q);
    for (const t of found) {
      const ws = ctx.Biblia.fold(t).trim().split(' ');
      assert.ok(qs.every((w) => ws.some((x) => x.startsWith(w))), `${q}: ${t}`);
    }
  }
  // A word that starts others finds them all: "justifica" finds "justificado" and "justificará".
  const j = texts('justifica')[1].map((t) => ctx.Biblia.fold(t));
  assert.ok(j.some((t) => / justificado/.test(t)) && j.some((t) => / justificara/.test(t)));
});

test('marks cover the whole words an occurrence touches, in the original text', () => {
  const v = 'No principio creou Deus os céus e a terra.';
  const show = (q) => [...ctx.Biblia.marks(v, q)].map(([s, e]) => v.slice(s, e));
  assert.deepStrictEqual(show('principio criou'), ['principio creou']);
  assert.deepStrictEqual(show('ceus'), ['céus']);
  assert.deepStrictEqual(show('rra'), []);                // not the start of a word
  assert.deepStrictEqual(show('criou ter'), ['creou', 'terra']);
  assert.deepStrictEqual(show('os'), ['os']);
  assert.deepStrictEqual(show('xyz'), []);
  // A phrase is marked where it stands, not every word that one of its words starts.
  const g2 = ctx.BIBLIA.t.GEN.c[0][1];
  assert.deepStrictEqual([...ctx.Biblia.marks(g2, 'sem forma e vazia')].map(([s, e]) => g2.slice(s, e)), ['sem fórma e vasia']);
  const w = 'E disse Deus: Haja luz. E houve luz.';
  assert.deepStrictEqual([...ctx.Biblia.marks(w, 'luz')].map(([s, e]) => w.slice(s, e)), ['luz', 'luz']);
});

test('chapters and their neighbours across book boundaries', async () => {
  const ch = await ctx.Biblia.chapter('MAL', 4);
  assert.deepStrictEqual([ch.name, ch.abbr, ch.verses.length], ['Malaquias', 'Ml', 6]);
  const n = (code, c, d) => ctx.Biblia.neighbour(code, c, d).then((r) => r && `${r.code} ${r.c}`);
  assert.strictEqual(await n('MAL', 4, 1), 'MAT 1');
  assert.strictEqual(await n('MAT', 1, -1), 'MAL 4');
  assert.strictEqual(await n('GEN', 1, -1), null);
  assert.strictEqual(await n('REV', 22, 1), null);
  assert.strictEqual(await n('PSA', 119, 1), 'PSA 120');
  await assert.rejects(ctx.Biblia.chapter('MAL', 5), /capítulo inexistente/);
  await assert.rejects(ctx.Biblia.chapter('XYZ', 1), /livro desconhecido/);
});

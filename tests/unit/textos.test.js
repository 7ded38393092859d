'use strict';
// textosBiblicos: the markup of the verse blocks, their link, numbering and source line.
const test = require('node:test');
const assert = require('node:assert');
const { load } = require('./lib/load');

const FONTE = 'Texto: Almeida Revista e Corrigida (1911), em domínio público, com a ortografia da época. ' +
  'Para a Almeida Revista e Atualizada, use “Ler na ARA”.';

// Placeholder words: what is tested is the markup around them.
const VERS = {
  'Dn 8:14': { l: 'DAN.8.14', v: [['8:14', 'texto de 8:14']] },
  'Ap 12:6, 14': { l: 'REV.12.6', v: [['12:6', 'a'], ['12:14', 'b']] },
  '1Sm 14:49; 31:2': { l: '1SA.14.49', v: [['14:49', 'a'], ['31:2', 'b']] },
  '2Rs 23:34–24:6; 1Cr 3:15-16': { l: '2KI.23.34', v: [['23:34', 'a'], ['3:15', 'b'], ['3:16', 'c']], m: 1 },
  'Gn 1–2': { l: 'GEN.1', v: [['1:1', 'a'], ['1:2', 'b']], m: 1 },
  'Dn 12:7; Ap 12:14': { l: 'DAN.12.7', v: [['12:7', 'a'], ['12:14', 'b']] },
  '1Sm 16:6; 1Cr 2:13': { l: '1SA.16.6', v: [['16:6', 'a'], ['2:13', 'b']] },
  'Mt 24:15; Dn 9:27; 11:31': { l: 'MAT.24.15', v: [['24:15', 'a'], ['9:27', 'b'], ['11:31', 'c']] },
  'Dn 2; 7': { l: 'DAN.2', v: [['2:1', 'a'], ['2:2', 'b'], ['7:1', 'c'], ['7:2', 'd']] },
  'Dn 7:13-14; Ap 1:7': { l: 'DAN.7.13', v: [['7:13', 'a'], ['7:14', 'b'], ['1:7', 'c']] },
  'Ap 22:20; Jd 14': { l: 'REV.22.20', v: [['22:20', 'a'], ['1:14', 'b']] },
  'Ap 1:7; Dn 7:13': { l: 'REV.1.7', v: [['1:7', 'a'], ['7:13', 'b']] },
  'Sem texto': { l: 'GEN.1', v: [] },
};

const NO_TABLE = Symbol('no table');
function render(refs, vers = VERS) {
  const ctx = load(['js/cabecalho.js', 'js/textos.js'], vers === NO_TABLE ? {} : { VERS: vers });
  return ctx.textosBiblicos(refs);
}
const sups = (html) => [...html.matchAll(/<sup>(.*?)<\/sup>/g)].map((m) => m[1]);
const blocks = (html) => html.match(/<li class="vr">.*?<\/li>/g) || [];

test('a block holds the tag, the link to the reader and the numbered text', () => {
  assert.strictEqual(render(['Dn 8:14']),
    '<ul class="vrs"><li class="vr"><div class="vr-h"><span class="ref">Dn 8:14</span><span class="vr-acts">' +
    '<button type="button" class="vr-ler" data-ler="DAN.8.14" aria-label="Ler o capítulo de Dn 8:14" title="Ler o capítulo de Dn 8:14 aqui, na Almeida 1911">Ler o capítulo</button>' +
    '<a class="vr-a" href="https://www.bible.com/pt/bible/1608/DAN.8.14.ARA" target="_blank" rel="noopener noreferrer"' +
    ' title="Abrir Dn 8:14 na Almeida Revista e Atualizada">Ler na ARA ↗</a></span></div>' +
    '<p class="vr-t"><sup>8:14</sup>texto de 8:14</p></li></ul>' +
    '<p class="vr-src">' + FONTE + '</p>');
});

test('a verse carries its chapter only when the chapter changes', () => {
  for (const [ref, nums, more] of [
    ['Ap 12:6, 14', ['12:6', '14'], false],
    ['1Sm 14:49; 31:2', ['14:49', '31:2'], false],
    ['2Rs 23:34–24:6; 1Cr 3:15-16', ['23:34', '1Cr 3:15', '16'], true],
    ['Gn 1–2', ['1:1', '2'], true],
    // Across books, the book comes with the number whenever it changes, even in the same chapter.
    ['Dn 12:7; Ap 12:14', ['12:7', 'Ap 12:14'], false],
    ['1Sm 16:6; 1Cr 2:13', ['16:6', '1Cr 2:13'], false],
    ['Mt 24:15; Dn 9:27; 11:31', ['24:15', 'Dn 9:27', '11:31'], false],
    ['Dn 2; 7', ['2:1', '2', '7:1', '2'], false],
    ['Dn 7:13-14; Ap 1:7', ['7:13', '14', 'Ap 1:7'], false],
    ['Ap 22:20; Jd 14', ['22:20', 'Jd 1:14'], false],
    ['Ap 1:7; Dn 7:13', ['1:7', 'Dn 7:13'], false],
  ]) {
    const html = render([ref]);
    assert.deepStrictEqual(sups(html), nums, ref);
    assert.strictEqual(/<span class="vr-m"> …<\/span><\/p>/.test(html), more, ref);
  }
  assert.match(render(['Ap 12:6, 14']), /<sup>12:6<\/sup>a <sup>14<\/sup>b<\/p>/);
  assert.match(render(['Gn 1–2']), /href="https:\/\/www\.bible\.com\/pt\/bible\/1608\/GEN\.1\.ARA"/);
});

test('"Ler o capítulo" opens the chapter of the first part with the verses given there marked', () => {
  const ler = (ref, vers) => (/data-ler="([^"]*)"/.exec(render([ref], vers)) || [])[1];
  for (const [ref, code] of [
    ['Dn 8:14', 'DAN.8.14'],
    ['Ap 12:6, 14', 'REV.12.6,14'],
    // Verses of another chapter or another book are not marked in this chapter.
    ['1Sm 14:49; 31:2', '1SA.14.49'],
    ['Dn 12:7; Ap 12:14', 'DAN.12.7'],
    ['Ap 1:7; Dn 7:13', 'REV.1.7'],
    ['Dn 7:13-14; Ap 1:7', 'DAN.7.13,14'],
    ['Gn 1–2', 'GEN.1'],
    ['Dn 2; 7', 'DAN.2'],
  ]) assert.strictEqual(ler(ref), code, ref);
  // Verses inside the code's own range are not repeated.
  assert.strictEqual(ler('1Co 11:23-26', { '1Co 11:23-26': { l: '1CO.11.23-26', v: [['11:23', 'a'], ['11:24', 'b']] } }), '1CO.11.23-26');
  // A code the reader cannot read gives no button, the online link stays.
  const odd = render(['X'], { X: { l: 'not a code', v: [['1:1', 'a']] } });
  assert.doesNotMatch(odd, /vr-ler/);
  assert.match(odd, /class="vr-a"/);
});

test('a reference without an entry is only a tag, and the source line needs one text', () => {
  const only = render(['Atos']);
  assert.strictEqual(only, '<ul class="vrs"><li class="vr"><div class="vr-h"><span class="ref">Atos</span></div></li></ul>');
  const mixed = render(['Atos', 'Dn 8:14', 'Rute']);
  assert.strictEqual(blocks(mixed).length, 3);
  assert.strictEqual(mixed.split('class="vr-src"').length, 2);
  assert.ok(mixed.endsWith('<p class="vr-src">' + FONTE + '</p>'));
  // An entry with no verses still links, but shows no text and no source line.
  const bare = render(['Sem texto']);
  assert.match(bare, /class="vr-a"/);
  assert.doesNotMatch(bare, /vr-t|vr-src/);
});

test('an empty list, a missing table or a missing argument give no blocks and no error', () => {
  assert.strictEqual(render([]), '<ul class="vrs"></ul>');
  assert.strictEqual(render(undefined), '<ul class="vrs"></ul>');
  assert.strictEqual(render(['Dn 8:14'], NO_TABLE), '<ul class="vrs"><li class="vr"><div class="vr-h"><span class="ref">Dn 8:14</span></div></li></ul>');
  assert.strictEqual(render(['Dn 8:14'], null), render(['Dn 8:14'], NO_TABLE));
});

test('the table is read on every call', () => {
  const ctx = load(['js/cabecalho.js', 'js/textos.js']);
  assert.doesNotMatch(ctx.textosBiblicos(['Dn 8:14']), /vr-a/);
  ctx.VERS = VERS;
  assert.match(ctx.textosBiblicos(['Dn 8:14']), /vr-a/);
});

test('hostile references and entries render inert', () => {
  const evil = '<img src=x onerror="alert(1)">\'&';
  const vers = {
    [evil]: { l: '"><script>alert(1)</script>', v: [['<b>1</b>:1', '<script>alert(2)</script>'], ['2:"x"', '" onmouseover="y']], m: 1 },
  };
  const html = render([evil, 'constructor', '__proto__', 'toString'], vers);
  assert.doesNotMatch(html, /<img|<script|<b>|onerror="|onmouseover="/);
  assert.ok(html.includes('<span class="ref">&lt;img src=x onerror=&quot;alert(1)&quot;&gt;&#39;&amp;</span>'));
  assert.ok(html.includes('title="Abrir &lt;img src=x onerror=&quot;alert(1)&quot;&gt;&#39;&amp; na Almeida Revista e Atualizada"'));
  // Names of the object prototype are plain references without an entry.
  assert.strictEqual(blocks(html).filter((b) => b.includes('vr-a')).length, 1);
});

test('every entry of the committed table renders with its link and one number per verse', () => {
  const ctx = load(['js/cabecalho.js', 'js/versiculos.js', 'js/textos.js']);
  for (const [ref, e] of Object.entries(ctx.VERS)) {
    const html = ctx.textosBiblicos([ref]);
    assert.ok(html.includes(`/pt/bible/1608/${e.l}.ARA"`), ref);
    assert.strictEqual(sups(html).length, e.v.length, ref);
    assert.strictEqual(sups(html)[0], e.v[0][0], ref);
  }
});

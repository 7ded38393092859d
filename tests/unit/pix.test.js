'use strict';
// The Pix "copia e cola" builder of the support page. Every code built here is also read by
// an independent BR Code parser (pix-utils), which checks the TLV structure and the CRC.
const test = require('node:test');
const assert = require('node:assert');
const { parsePix, hasError } = require('pix-utils');
const { load } = require('./lib/load');

const { PixBR } = load(['js/pix.js']);

// Top-level TLV walk: the ids in order, each length two decimal digits, nothing left over.
function fields(code) {
  const out = [];
  for (let i = 0; i < code.length;) {
    const id = code.slice(i, i + 2), len = code.slice(i + 2, i + 4);
    assert.match(len, /^\d\d$/, `length of field ${id}`);
    out.push([id, code.slice(i + 4, i + 4 + Number(len))]);
    i += 4 + Number(len);
    assert.ok(i <= code.length, `field ${id} runs past the end`);
  }
  return out;
}

test('CRC-16/CCITT-FALSE check value', () => {
  assert.strictEqual(PixBR.crc16('123456789'), '29B1');
  assert.strictEqual(PixBR.crc16(''), 'FFFF');
});

test('codes for receivers and values, read back by an independent parser', async (t) => {
  const base = { chave: 'contato@alvorim.com.br', nome: 'ALVORIM', cidade: 'BRASILIA', id: 'REDENCAO' };
  const cases = [
    { what: 'defaults, free value', cfg: base, v: 0, nome: 'ALVORIM', cidade: 'BRASILIA', txid: 'REDENCAO', amount: undefined },
    { what: 'a whole value gets two decimals', cfg: base, v: 25, amount: 25, raw: '540525.00' },
    { what: 'cents', cfg: base, v: 1234.56, amount: 1234.56, raw: '54071234.56' },
    { what: 'the cap', cfg: base, v: 99999, amount: 99999, raw: '540899999.00' },
    { what: 'accents dropped from the city', cfg: { ...base, cidade: 'São Paulo' }, v: 10, cidade: 'SAO PAULO' },
    { what: 'city cut to 15', cfg: { ...base, cidade: 'Santa Rita do Passa Quatro' }, v: 0, cidade: 'SANTA RITA DO P' },
    { what: 'name with accents and signs, cut to 25', cfg: { ...base, nome: 'Associação Évora & Irmãos do Conceição Ltda.' }, v: 0, nome: 'ASSOCIACAO EVORA  IRMAOS ' },
    { what: 'empty name and city', cfg: { ...base, nome: ' ', cidade: '—' }, v: 0, nome: 'APOIO', cidade: 'BRASIL' },
    { what: 'identifier loses its spaces', cfg: { ...base, id: 'Doação site 2026' }, v: 5, txid: 'DOACAOSITE2026' },
    { what: 'empty identifier', cfg: { ...base, id: '' }, v: 0, txid: '***' },
    { what: 'tax-number key, trimmed', cfg: { ...base, chave: '  12345678909 ' }, v: 0, key: '12345678909' },
    { what: 'phone key', cfg: { ...base, chave: '+5561999998888' }, v: 50, key: '+5561999998888' },
    { what: 'random key', cfg: { ...base, chave: '123e4567-e89b-12d3-a456-426614174000' }, v: 100, key: '123e4567-e89b-12d3-a456-426614174000' },
  ];
  for (const c of cases) {
    await t.test(c.what, () => {
      const code = PixBR.brcode(c.cfg, c.v);
      assert.match(code, /6304[0-9A-F]{4}$/);
      assert.strictEqual(code.slice(-4), PixBR.crc16(code.slice(0, -4)));
      const ids = fields(code).map((f) => f[0]);
      const want = ['00', '26', '52', '53', ...(c.v > 0 ? ['54'] : []), '58', '59', '60', '62', '63'];
      assert.deepStrictEqual(ids, want);
      if (c.raw) assert.ok(code.includes(c.raw), `${c.raw} in ${code}`);
      const p = parsePix(code);
      assert.ok(!hasError(p), `pix-utils: ${p.message}`);
      assert.strictEqual(p.type, 'STATIC');
      assert.strictEqual(p.merchantCategoryCode, '0000');
      assert.strictEqual(p.transactionCurrency, '986');
      assert.strictEqual(p.countryCode, 'BR');
      assert.strictEqual(p.pixKey, c.key || c.cfg.chave);
      assert.strictEqual(p.merchantName, c.nome || 'ALVORIM');
      assert.strictEqual(p.merchantCity, c.cidade || 'BRASILIA');
      assert.strictEqual(p.txid, c.txid || c.cfg.id.toUpperCase());
      assert.strictEqual(p.transactionAmount, c.v > 0 ? (c.amount ?? c.v) : 0); // the parser reads an absent amount as 0
    });
  }
});

test('a code that breaks the format is refused instead of built', () => {
  for (const [what, cfg] of [
    ['no key', { chave: '  ' }],
    ['a key too long for its field', { chave: 'a'.repeat(70) + '@example.com' }],
    ['a key with a character outside ASCII', { chave: 'joão@example.com' }],
  ]) assert.throws(() => PixBR.brcode(cfg, 10), (e) => e.name === 'RangeError', what);
});

test('typed amounts', () => {
  for (const [typed, want] of [
    ['1.234,56', 1234.56], ['10.5', 10.5], ['1.000', 1000], ['2,5', 2.5], ['abc', 0], ['', 0],
    ['150000', 99999], ['1.234.567,89', 99999], ['R$ 25', 25], ['3,333', 3.33], ['0,005', 0.01], ['-7', 7],
  ]) assert.strictEqual(PixBR.parseAmount(typed), want, JSON.stringify(typed));
});

test('Brazilian currency format', () => {
  for (const [v, want] of [[25, 'R$ 25,00'], [1234.5, 'R$ 1.234,50'], [99999, 'R$ 99.999,00'], [0.1, 'R$ 0,10']]) {
    assert.strictEqual(PixBR.money(v), want);
  }
});

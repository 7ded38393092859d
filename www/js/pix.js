/* Pix "copia e cola" code (the Central Bank's BR Code: EMV merchant-presented TLV fields
   closed by a CRC-16), plus the two value helpers of the donation box: reading a typed
   amount and writing it in Brazilian currency. Pure functions, published as `PixBR`; the
   support page's script (js/apoie.js) loads after this file. */
(function () {
  'use strict';

  // Text for a code field: accents dropped, only ASCII letters, digits and spaces, upper
  // case, trimmed, at most n characters.
  function limpa(text, n) {
    return String(text == null ? '' : text).normalize('NFD').replace(/[\u0300-\u036f]/g, '')
      .replace(/[^A-Za-z0-9 ]/g, '').toUpperCase().trim().slice(0, n);
  }

  // One TLV field: id, value length in two decimal digits, value. A value that cannot be
  // written in two digits, or that a reader would count differently in bytes, is refused
  // rather than producing a code that no bank app reads.
  function field(id, value) {
    value = String(value);
    if (value.length > 99) throw new RangeError('campo ' + id + ' longo demais para o código Pix');
    if (!/^[\x20-\x7e]*$/.test(value)) throw new RangeError('campo ' + id + ' com caracteres fora do ASCII');
    return id + (value.length < 10 ? '0' : '') + value.length + value;
  }

  // CRC-16/CCITT-FALSE: polynomial 0x1021, initial 0xFFFF, no reflection, no final XOR,
  // over each character's code as one byte. "123456789" gives 29B1.
  function crc16(text) {
    var crc = 0xffff;
    for (var i = 0; i < text.length; i++) {
      crc ^= (text.charCodeAt(i) & 0xff) << 8;
      for (var b = 0; b < 8; b++) crc = crc & 0x8000 ? ((crc << 1) ^ 0x1021) & 0xffff : (crc << 1) & 0xffff;
    }
    return ('000' + crc.toString(16).toUpperCase()).slice(-4);
  }

  // The code for the receiver settings { chave, nome, cidade, id } and a value in reais
  // (0 or less: no amount field, the payer types it in the bank app).
  function brcode(cfg, valor) {
    cfg = cfg || {};
    var chave = String(cfg.chave == null ? '' : cfg.chave).trim();
    if (!chave) throw new RangeError('sem chave Pix');
    var v = Number(valor);
    var txid = limpa(cfg.id, 25).replace(/ /g, '');
    var code = field('00', '01') +
      field('26', field('00', 'br.gov.bcb.pix') + field('01', chave)) +
      field('52', '0000') +
      field('53', '986') +
      (v > 0 ? field('54', v.toFixed(2)) : '') +
      field('58', 'BR') +
      field('59', limpa(cfg.nome, 25) || 'APOIO') +
      field('60', limpa(cfg.cidade, 15) || 'BRASIL') +
      field('62', field('05', txid || '***')) +
      '6304';
    return code + crc16(code);
  }

  // The amount typed in "Outro valor": digits, commas and points only; a point before
  // exactly three digits is a thousands separator; the comma is the decimal mark; rounded to
  // cents, at most 99999; 0 when nothing can be read.
  function leValor(text) {
    var s = String(text == null ? '' : text).replace(/[^0-9.,]/g, '')
      .replace(/\.(?=\d{3}(?!\d))/g, '').replace(',', '.');
    var n = parseFloat(s);
    if (!isFinite(n) || n < 0) n = 0;
    return Math.min(99999, Math.round(n * 100) / 100);
  }

  // 1234.5 -> "R$ 1.234,50"
  function moeda(v) {
    var parts = (Math.round(Number(v) * 100) / 100).toFixed(2).split('.');
    return 'R$ ' + parts[0].replace(/\B(?=(\d{3})+(?!\d))/g, '.') + ',' + parts[1];
  }

  window.PixBR = { clean: limpa, field: field, crc16: crc16, brcode: brcode, parseAmount: leValor, money: moeda };
})();

'use strict';
// Calendar arithmetic: historical years without a year zero, computed on astronomical years.
const test = require('node:test');
const assert = require('node:assert');
const { load } = require('./lib/load');

const ctx = load(['js/base.js', 'js/calendario.js']);
const C = ctx.Calendario;
const P = Object.fromEntries(ctx.HR_DATA.prophecies.map((p) => [p.id, p]));

test('astro and hist convert across the missing year zero', () => {
  for (const [y, u] of [[-1, 0], [1, 1], [-457, -456], [-4114, -4113], [1844, 1844]]) {
    assert.strictEqual(C.astro(y), u, `astro(${y})`);
    assert.strictEqual(C.hist(u), y, `hist(${u})`);
  }
  assert.strictEqual(C.hist(0), -1);
});

test('fmtU rounds a fractional astronomical year up and writes the historical year', () => {
  for (const [u, text] of [
    [0, '1 a.C.'], [1, '1 d.C.'], [1844, '1844 d.C.'], [31, '31 d.C.'], [30.5, '31 d.C.'],
    [-407, '408 a.C.'], [-456.5, '457 a.C.'], [-456, '457 a.C.'], [-0.5, '1 a.C.'], [0.5, '1 d.C.'],
  ]) assert.strictEqual(C.fmtU(u), text, `fmtU(${u})`);
});

test('fmtY writes a historical year as it stands, with "c. " when approximate', () => {
  for (const [y, approx, text] of [
    [-408, true, 'c. 408 a.C.'], [31, false, '31 d.C.'], [-4114, true, 'c. 4114 a.C.'],
    [2023, true, 'c. 2023 d.C.'], [-1, false, '1 a.C.'],
  ]) assert.strictEqual(C.fmtY(y, approx), text);
});

test('bound and fmtRange write band limits and spans', () => {
  for (const [b, text] of [[-4114, '4114 a.C.'], [1798, '1798 d.C.'], ['now', 'hoje'], ['start', 'eternidade'],
    ['end', 'eternidade'], ['f:6', 'futuro'], ['f:7', 'futuro']]) assert.strictEqual(C.bound(b), text);
  for (const [a, b, text] of [
    [-605, -539, '605–539 a.C.'], [1798, 1844, '1798–1844 d.C.'], [-168, 476, '168 a.C. – 476 d.C.'],
    [476, 'now', '476 d.C. – hoje'], ['f:6', 'end', 'futuro – eternidade'],
    ['start', -4114, 'eternidade – 4114 a.C.'], ['now', 'f:6', 'hoje – futuro'],
  ]) assert.strictEqual(C.fmtRange(a, b), text, `fmtRange(${a}, ${b})`);
});

test('adding a period to a starting year counts on astronomical years', () => {
  for (const [y, n, text] of [
    [-457, 2300, '1844 d.C.'], [-457, 49, '408 a.C.'], [-457, 483, '27 d.C.'], [-457, 490, '34 d.C.'],
    [27, 3.5, '31 d.C.'], [538, 1260, '1798 d.C.'], [508, 1335, '1843 d.C.'], [-605, 70, '535 a.C.'],
    [-2578, 120, '2458 a.C.'], [1449, 391, '1840 d.C.'],
  ]) assert.strictEqual(C.addYears(y, n), text, `${y} + ${n}`);
});

test('the length of a prophecy comes from its band, or is absent', () => {
  const want = {
    'p-120': 120, 'p-430': 430, 'p-70anos': 69, 'p-70sem': 490, 'p-2300': 2300, 'p-1260': 1260,
    'p-1290': 1290, 'p-1335': 1335, 'p-40anos': 40, 'p-seca': 3, 'p-meia-semana': 4, 'p-5trombeta': 150,
    'p-6trombeta': 391, 'p-3dias': 4, 'p-10dias': 10, 'p-milenio': null,
  };
  assert.deepStrictEqual(Object.keys(P).sort(), Object.keys(want).sort());
  for (const [id, n] of Object.entries(want)) assert.strictEqual(C.propLen(P[id]), n, id);
});

test('the duration text uses a decimal comma', () => {
  for (const [n, text] of [[483, '483'], [3.5, '3,5'], [2300, '2300'], [0.5, '0,5']]) {
    assert.strictEqual(C.durText(n), text);
  }
});

test('the kind index maps every id to its item and tags the kind without copying it', () => {
  const idx = C.buildIndex(ctx.HR_DATA);
  assert.strictEqual(idx.size, 261);
  for (const [list, kind] of Object.entries(C.KINDS)) {
    for (const item of ctx.HR_DATA[list]) {
      assert.strictEqual(idx.get(item.id), item);
      assert.strictEqual(item.kind, kind);
    }
  }
  assert.ok(!('kind' in { ...idx.get('ev-1844') }), 'the tag is not copied with the fields');
  assert.strictEqual(idx.get('imp-roma').kind, 'empire');
  assert.strictEqual(idx.get('sy-tempo').kind, 'symbol');
});

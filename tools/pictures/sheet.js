'use strict';
// Contact sheet of the illustrations for reviewing them by eye: every picture (or those whose path
// starts with a given prefix) as a labelled tile, on the dark and on the light page background.
//   node tools/pictures/sheet.js [--only dg/] [--size 240] [--out sheet.png]
const fs = require('fs');
const path = require('path');
const os = require('os');
const { renderAll } = require('./render');
const { build } = require('./manifest');

const { options, number } = require('../lib/args');

const USAGE = 'node tools/pictures/sheet.js [--only dg/] [--size 240] [--out sheet.png]';
const { values: opt } = options({
  only: { type: 'string', default: '' },
  size: { type: 'string', default: '240' },
  out: { type: 'string', default: 'sheet.png' },
}, USAGE);
const BACKS = [['#141416', '#e8e4dc'], ['#f6f3ee', '#2a2622']];

async function main() {
  const sharp = require('sharp');
  const only = opt.only;
  const tw = number(opt.size, '--size', USAGE);
  const out = path.resolve(opt.out);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-sheet-'));
  try {
    await renderAll(dir);
    const rels = build().files.map((f) => f.rel).filter((r) => r.startsWith(only));
    const cols = Math.min(8, rels.length), rows = Math.ceil(rels.length / cols);
    const th = Math.round((tw * 2) / 3), lab = 18, pad = 10;
    const cellW = tw + pad, cellH = th + lab + pad;
    const half = rows * cellH + pad;
    const width = cols * cellW + pad, height = half * 2;
    const comps = [];
    for (let b = 0; b < 2; b++) {
      const [bg, ink] = BACKS[b];
      comps.push({ input: { create: { width, height: half, channels: 3, background: bg } }, left: 0, top: b * half });
      let labels = '';
      for (let i = 0; i < rels.length; i++) {
        const x = pad + (i % cols) * cellW, y = b * half + pad + Math.floor(i / cols) * cellH;
        const tile = await sharp(path.join(dir, 'img', rels[i] + '.jpg')).resize(tw, th, { fit: 'contain', background: bg }).toBuffer();
        comps.push({ input: tile, left: x, top: y });
        labels += `<text x="${x}" y="${y + th + 14}" font-family="sans-serif" font-size="12" fill="${ink}">${rels[i]}</text>`;
      }
      comps.push({ input: Buffer.from(`<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${half}">${labels.replace(/y="(\d+)"/g, (m, v) => `y="${v - b * half}"`)}</svg>`), left: 0, top: b * half });
    }
    await sharp({ create: { width, height, channels: 3, background: '#000' } }).composite(comps).png().toFile(out);
    console.log(`folha de contatos: ${out} (${rels.length} ilustrações)`);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

main().catch((e) => { console.error('folha de contatos: ' + e.message); process.exit(1); });

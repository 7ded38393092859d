'use strict';
// Rasterises the manifest's pictures into a site folder: each full picture as a JPEG at its size,
// and the thumbnails cropped from it at the record's focus. Rendered files are kept in a cache
// keyed by the hash of the drawing, its size and the encoder settings, so a build only renders the
// pictures whose drawing changed.
const fs = require('fs');
const path = require('path');
const crypto = require('crypto');
const { build, ROOT } = require('./manifest');
const { S } = require('./cenas');
const { portrait } = require('./retratos');

const QUALITY = 80;
const CACHE = path.join(ROOT, '.cache', 'pictures');
let sharp;
function loadSharp() {
  if (!sharp) {
    try {
      sharp = require('sharp');
    } catch {
      throw new Error('falta o pacote npm "sharp" para desenhar as ilustrações: rode "npm ci" na raiz do projeto');
    }
    sharp.concurrency(2);
  }
  return sharp;
}

function svgOf(file) {
  const src = file.scene === 'retrato' ? portrait(file.person) : S[file.scene]();
  // Draw at the file's pixel size, whatever the drawing's own frame.
  return src.replace(/^<svg([^>]*?) width="\d+" height="\d+"/, `<svg$1 width="${file.w}" height="${file.h}"`);
}

// The square or banner crop of a thumbnail: the largest box of the thumbnail's shape that fits
// the picture, placed at the focus (percentages, as a CSS background position).
function cropBox(w, h, tw, th, focus, tight) {
  let cw = w, ch = Math.round((w * th) / tw);
  if (ch > h) { ch = h; cw = Math.round((h * tw) / th); }
  if (tight) { cw = Math.round(cw * tight); ch = Math.round(ch * tight); }
  return { left: Math.round(((w - cw) * focus[0]) / 100), top: Math.round(((h - ch) * focus[1]) / 100), width: cw, height: ch };
}

function hash(...parts) {
  const h = crypto.createHash('sha256');
  for (const p of parts) h.update(String(p)).update('\0');
  return h.digest('hex').slice(0, 32);
}

async function cached(key, make) {
  const file = path.join(CACHE, key + '.jpg');
  if (fs.existsSync(file)) return fs.readFileSync(file);
  const buf = await make();
  fs.mkdirSync(CACHE, { recursive: true });
  fs.writeFileSync(file + '.tmp', buf);
  fs.renameSync(file + '.tmp', file);
  return buf;
}

// Renders every picture of the manifest under outDir/img. Returns { files, bytes, rendered }.
async function renderAll(outDir, opts = {}) {
  const sh = loadSharp();
  const { files } = build();
  const jpeg = { quality: QUALITY, mozjpeg: true, chromaSubsampling: '4:2:0' };
  let bytes = 0, rendered = 0, count = 0;
  const write = (rel, buf) => {
    const out = path.join(outDir, 'img', rel);
    fs.mkdirSync(path.dirname(out), { recursive: true });
    fs.writeFileSync(out, buf);
    bytes += buf.length;
    count++;
  };
  const queue = files.slice();
  async function worker() {
    for (let file = queue.shift(); file; file = queue.shift()) {
      const svg = svgOf(file);
      const key = hash('v1', svg, file.w, file.h, JSON.stringify(jpeg), sh.versions.vips);
      const full = await cached(key, () => { rendered++; return sh(Buffer.from(svg)).flatten({ background: '#141416' }).jpeg(jpeg).toBuffer(); });
      write(file.rel + '.jpg', full);
      if (file.th) {
        const [tw, th] = file.th;
        const box = cropBox(file.w, file.h, tw, th, file.pos || [50, 40], tw === th ? 0.62 : null);
        const tkey = hash('th1', key, tw, th, JSON.stringify(box));
        const mini = await cached(tkey, () => { rendered++; return sh(Buffer.from(svg)).flatten({ background: '#141416' }).extract(box).resize(tw, th).jpeg(jpeg).toBuffer(); });
        const parts = file.rel.split('/');
        write(`${parts[0]}/mini/${parts.slice(1).join('/')}.jpg`, mini);
      }
      if (opts.progress) opts.progress(count);
    }
  }
  await Promise.all([worker(), worker(), worker()]);
  return { files: count, bytes, rendered };
}

module.exports = { renderAll, svgOf, cropBox, QUALITY, CACHE };

if (require.main === module) {
  const out = process.argv[2] ? path.resolve(process.argv[2]) : path.join(ROOT, 'www', 'dist');
  renderAll(out).then((r) => console.log(`ilustrações: ${r.files} arquivos, ${(r.bytes / 1048576).toFixed(1)} MB, ${r.rendered} desenhados agora`),
    (e) => { console.error('ilustrações: ' + e.message); process.exit(1); });
}

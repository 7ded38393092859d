#!/usr/bin/env node
// Takes the package's screenshots from the real application window: starts the built host
// under Xvfb through WebKitWebDriver, opens each view at the default window size and saves
// what the window shows as PNG, with a caption beside it, into
// app/desktop/packaging/screenshots/ (listed by the package's AppStream metainfo and published
// with each release under baixar/capturas/).
//   node tools/take-screenshots.js [--host build/app/desktop/alvorim] [--out DIR]
'use strict';
const fs = require('fs');
const path = require('path');
const { launchHost, stopHost, ROOT } = require('../tests/e2e/lib/host');

const SHOTS = [
  { file: '01-inicio.png', page: 'index.html', caption: 'A página inicial com as vistas do estudo' },
  { file: '02-diagrama.png', page: 'diagrama.html#/2300', caption: 'O diagrama das 2300 tardes e manhãs' },
  { file: '03-profecias.png', page: 'profecias.html', caption: 'A ponte entre Daniel e Apocalipse' },
  { file: '04-santuario.png', page: 'santuario.html', caption: 'O santuário do deserto desenhado em escala' },
  { file: '05-imperios.png', page: 'imperios.html', caption: 'A estátua de Daniel 2 e a sequência dos impérios' },
  { file: '06-genealogia.png', page: 'genealogia.html', caption: 'A genealogia de Adão a Jesus' },
];

const { options } = require('./lib/args');

const { values: opt } = options({
  host: { type: 'string', default: path.join(ROOT, 'build', 'app', 'desktop', 'alvorim') },
  out: { type: 'string', default: path.join(ROOT, 'app', 'desktop', 'packaging', 'screenshots') },
}, 'node tools/take-screenshots.js [--host build/app/desktop/alvorim] [--out DIR]');

async function main() {
  const binary = path.resolve(opt.host);
  const out = path.resolve(opt.out);
  fs.mkdirSync(out, { recursive: true });
  const h = await launchHost({ binary });
  try {
    const s = h.session;
    await s.setWindowRect({ width: 1280, height: 820 });
    // A returning reader: first-visit guides and the diagram's home screen already seen.
    await s.go('alvorim://localhost/robots.txt');
    await s.exec(`for (const k of ['fx.guia.genealogia', 'fx.guia.profecias']) localStorage.setItem(k, '1');
      localStorage.setItem('fx.visited', 'true'); localStorage.setItem('fx.seen', 'true');`);
    for (const shot of SHOTS) {
      await s.go('alvorim://localhost/' + shot.page);
      await s.waitFor('return document.readyState === "complete"', 30000);
      // Lets the page's first animations and deferred drawing settle before the picture.
      await new Promise((r) => setTimeout(r, 1500));
      // WebKitWebDriver's screenshot waits for the next paint, which an idle page never makes:
      // a one-pixel, invisible element moves on every frame while the picture is taken.
      await s.exec(`const d = document.createElement('div');
        d.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;opacity:0.01;pointer-events:none';
        document.body.appendChild(d); let n = 0;
        (function tick() { d.style.transform = 'translateX(' + (n++ % 2) + 'px)'; if (n < 600) requestAnimationFrame(tick); else d.remove(); })();`);
      fs.writeFileSync(path.join(out, shot.file), Buffer.from(await s.screenshot(), 'base64'));
      fs.writeFileSync(path.join(out, shot.file.replace(/\.png$/, '.txt')), shot.caption + '\n');
      console.log('capturas:', shot.file);
    }
  } finally {
    await stopHost(h);
  }
}

main().catch((e) => { console.error('capturas: ' + e.message); process.exit(1); });

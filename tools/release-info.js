#!/usr/bin/env node
// Writes the public site's release information, baixar/versao.json, which the studies page
// reads to offer the desktop downloads:
//   { "versao": "1.0.2", "mb": 41.5, "linux": { "versao": "1.0.2", "mb": 38.2 } }
// "mb" (the Windows installer, baixar/alvorim-Windows.exe) and "linux" (the Debian package,
// baixar/alvorim-Linux.deb) appear only for the files given; sizes in megabytes, one decimal.
//
//   node tools/release-info.js --out DIR [--versao V] [--windows FILE] [--linux FILE]
//
// The version defaults to package.json's. The files are copied into DIR/baixar under the names
// the page links to.
'use strict';
const fs = require('fs');
const path = require('path');

const MB = 1024 * 1024;
const NAMES = { windows: 'alvorim-Windows.exe', linux: 'alvorim-Linux.deb' };

function sizeMb(file) {
  const st = fs.statSync(file);
  if (!st.isFile() || st.size === 0) throw new Error(`arquivo vazio ou inválido: ${file}`);
  return Math.max(0.1, Math.round((st.size / MB) * 10) / 10);
}

// The release information for the given files (paths or null).
function releaseInfo({ versao, windows, linux }) {
  if (!/^\d+\.\d+\.\d+([-+][0-9A-Za-z.-]+)?$/.test(String(versao || ''))) throw new Error(`versão inválida: ${versao}`);
  if (!windows && !linux) throw new Error('nada a publicar: indique --windows e/ou --linux');
  const info = { versao: String(versao) };
  if (windows) info.mb = sizeMb(windows);
  if (linux) info.linux = { versao: String(versao), mb: sizeMb(linux) };
  return info;
}

function publish({ out, versao, windows, linux }) {
  const info = releaseInfo({ versao, windows, linux });
  const dir = path.join(out, 'baixar');
  fs.mkdirSync(dir, { recursive: true });
  if (windows) fs.copyFileSync(windows, path.join(dir, NAMES.windows));
  if (linux) fs.copyFileSync(linux, path.join(dir, NAMES.linux));
  fs.writeFileSync(path.join(dir, 'versao.json'), JSON.stringify(info, null, 2) + '\n');
  return info;
}

function args(argv) {
  const o = {};
  for (let i = 0; i < argv.length; i += 2) {
    const k = argv[i].replace(/^--/, '');
    if (!['out', 'versao', 'windows', 'linux'].includes(k) || argv[i + 1] === undefined) throw new Error(`argumento inválido: ${argv[i]}`);
    o[k] = argv[i + 1];
  }
  if (!o.out) throw new Error('falta --out DIR');
  if (!o.versao) o.versao = require('../package.json').version;
  return o;
}

if (require.main === module) {
  try {
    const info = publish(args(process.argv.slice(2)));
    console.log('release-info: ' + JSON.stringify(info));
  } catch (e) {
    console.error('release-info: ' + e.message);
    process.exit(1);
  }
}

module.exports = { releaseInfo, publish, NAMES };

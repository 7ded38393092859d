'use strict';
// The QR Code encoder of the support page (npm qrcode-generator, MIT), copied from the
// installed package into js/vendor/qrcode.js of the build and of www/ itself (which the
// development server serves as it is). The copy is a build output and is not committed: the
// package lock pins the version and its checksum, so the library has one source only.
const fs = require('fs');
const path = require('path');

function encoder(root) {
  try {
    return require.resolve('qrcode-generator/qrcode.js', { paths: [root] });
  } catch {
    throw new Error('falta o pacote npm qrcode-generator: rode "npm ci" na raiz do projeto');
  }
}

function copyIfChanged(from, to) {
  const bytes = fs.readFileSync(from);
  try { if (fs.readFileSync(to).equals(bytes)) return; } catch { /* absent: write it */ }
  fs.mkdirSync(path.dirname(to), { recursive: true });
  fs.writeFileSync(to, bytes);
}

exports.run = ({ root, src, dist }) => {
  const qr = encoder(root);
  copyIfChanged(qr, path.join(src, 'js', 'vendor', 'qrcode.js'));
  copyIfChanged(qr, path.join(dist, 'js', 'vendor', 'qrcode.js'));
};

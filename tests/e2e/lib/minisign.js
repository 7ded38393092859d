'use strict';
// Test keys and signatures made by Debian's real minisign tool, never by the project's code.
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');

// Makes a passwordless key pair dir/name.pub + dir/name.key; returns the public-key file in
// base64, the form the host's configuration carries.
function makeKey(dir, name) {
  execFileSync('minisign', ['-G', '-W', '-f', '-p', path.join(dir, name + '.pub'), '-s', path.join(dir, name + '.key')],
    { stdio: 'ignore' });
  return fs.readFileSync(path.join(dir, name + '.pub')).toString('base64');
}

// Signs `file` with dir/signer.key and the trusted comment; returns the signature file in base64,
// the form an update manifest carries.
function sign(dir, signer, file, comment) {
  execFileSync('minisign', ['-S', '-s', path.join(dir, signer + '.key'), '-m', file, '-x', file + '.minisig', '-t', comment],
    { stdio: 'ignore' });
  return fs.readFileSync(file + '.minisig').toString('base64');
}

module.exports = { makeKey, sign };

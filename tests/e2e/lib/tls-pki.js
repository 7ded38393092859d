'use strict';
// Test certificates made with openssl at test time: a test CA, a server certificate for
// 127.0.0.1 signed by it, one for another host name, and a self-signed one for 127.0.0.1.
// CLI: node tls-pki.js DIR  (writes ca.pem, good.{pem,key}, other.{pem,key}, self.{pem,key})
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');

function openssl(args, cwd) { execFileSync('openssl', args, { cwd, stdio: ['ignore', 'ignore', 'pipe'] }); }

function makePki(dir) {
  fs.mkdirSync(dir, { recursive: true });
  const ec = ['-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1', '-nodes'];
  openssl(['req', '-x509', ...ec, '-keyout', 'ca.key', '-out', 'ca.pem', '-days', '2',
    '-subj', '/CN=Alvorim Test CA', '-addext', 'basicConstraints=critical,CA:TRUE',
    '-addext', 'keyUsage=critical,keyCertSign,cRLSign'], dir);
  const leaf = (name, san) => {
    fs.writeFileSync(path.join(dir, name + '.ext'),
      `subjectAltName=${san}\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n`);
    openssl(['req', ...ec, '-keyout', name + '.key', '-out', name + '.csr', '-subj', '/CN=' + name], dir);
    openssl(['x509', '-req', '-in', name + '.csr', '-CA', 'ca.pem', '-CAkey', 'ca.key', '-CAcreateserial',
      '-out', name + '.pem', '-days', '2', '-extfile', name + '.ext'], dir);
  };
  leaf('good', 'IP:127.0.0.1');
  leaf('other', 'DNS:other.example');
  openssl(['req', '-x509', ...ec, '-keyout', 'self.key', '-out', 'self.pem', '-days', '2',
    '-subj', '/CN=127.0.0.1', '-addext', 'subjectAltName=IP:127.0.0.1'], dir);
  return {
    ca: path.join(dir, 'ca.pem'),
    good: { cert: path.join(dir, 'good.pem'), key: path.join(dir, 'good.key') },
    other: { cert: path.join(dir, 'other.pem'), key: path.join(dir, 'other.key') },
    self: { cert: path.join(dir, 'self.pem'), key: path.join(dir, 'self.key') },
  };
}

if (require.main === module) makePki(process.argv[2]);
module.exports = { makePki };

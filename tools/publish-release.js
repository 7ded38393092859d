#!/usr/bin/env node
// Publishes a release of the Linux package to the public site's folder:
//   node tools/publish-release.js --deb build-pkg/alvorim_1.0.2_amd64.deb \
//        --key ~/chaves/alvorim.key --pubkey ~/chaves/alvorim.pub --out SITE \
//        [--notes "texto"] [--date 2026-12-21T12:00:00Z]
// Checks that the package's executable carries the release public key (the updates it will
// verify are signed by its secret key), signs the package with minisign (the secret key stays
// where the publisher keeps it; a key inside the repository is refused, one that other users
// can read is warned about) and verifies the signature, then writes into SITE/baixar/:
//   alvorim_<versão>_amd64.deb and its .minisig   the file the update manifest points at
//   alvorim-Linux.deb                              the stable address of the download page
//   atualizacao.json                               the update manifest read by the application
//   versao.json                                    { versao, mb } read by the studies page
//   capturas/                                      the package's screenshots (AppStream)
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { settings } = require('./lib/site-settings');
const { options, fail } = require('./lib/args');

const ROOT = path.resolve(__dirname, '..');
// The platform key of a package install, and the stable download name on the site.
const PLATFORM = 'linux-x86_64-deb';
const STABLE_NAME = 'alvorim-Linux.deb';

const USAGE = 'node tools/publish-release.js --deb DEB --key KEY --pubkey PUB --out SITE [--notes TEXTO] [--date DATA] [--origin URL]';
const OPTIONS = Object.fromEntries(['deb', 'key', 'pubkey', 'out', 'notes', 'date', 'origin'].map((k) => [k, { type: 'string' }]));

// The command line, or exit code 2 with the usage when an option is unknown or a required one missing.
function commandLine(argv) {
  const { values } = options(OPTIONS, USAGE, { argv });
  for (const need of ['deb', 'key', 'pubkey', 'out']) if (!values[need]) fail(`falta --${need}`, USAGE);
  return { ...values };
}

function inside(child, parent) {
  const rel = path.relative(parent, child);
  return rel === '' || (!rel.startsWith('..') && !path.isAbsolute(rel));
}

// The key line of a minisign public-key text ("Ed", key id and Ed25519 key: 42 bytes), or null.
function publicKeyLine(text) {
  const m = /^untrusted comment: [^\n]*\r?\n([A-Za-z0-9+/]{56})\r?\n?$/.exec(text);
  if (!m) return null;
  const raw = Buffer.from(m[1], 'base64');
  return raw.length === 42 && raw.subarray(0, 2).toString('latin1') === 'Ed' ? m[1] : null;
}

// The release public keys compiled into an executable: the base64 of a public-key file.
function keysIn(binary) {
  const found = new Set();
  for (const m of binary.toString('latin1').matchAll(/[A-Za-z0-9+/]{100,400}={0,2}/g)) {
    const line = publicKeyLine(Buffer.from(m[0], 'base64').toString('latin1'));
    if (line) found.add(line);
  }
  return found;
}

// RFC 3339 in UTC, seconds precision.
function rfc3339(d) { return d.toISOString().replace(/\.\d{3}Z$/, 'Z'); }

function publish(opts) {
  const deb = path.resolve(opts.deb);
  const key = fs.realpathSync(path.resolve(opts.key));
  if (inside(key, fs.realpathSync(ROOT))) {
    throw new Error('a chave secreta não pode ficar dentro do repositório: guarde-a fora dele');
  }
  if (fs.statSync(key).mode & 0o077) {
    console.error(`aviso: outros usuários podem ler a chave secreta ${key}; deixe-a só para você (chmod 600)`);
  }
  const pub = publicKeyLine(fs.readFileSync(path.resolve(opts.pubkey), 'latin1'));
  if (!pub) throw new Error(`${opts.pubkey} não é uma chave pública do minisign`);
  const field = (name) => execFileSync('dpkg-deb', ['-f', deb, name], { encoding: 'utf8' }).trim();
  if (field('Package') !== 'alvorim') throw new Error(`${deb} não é o pacote do Alvorim`);
  const exe = execFileSync('sh', ['-c', 'dpkg-deb --fsys-tarfile "$1" | tar -xOf - ./usr/bin/alvorim', 'sh', deb],
    { maxBuffer: 1 << 30 });
  if (!keysIn(exe).has(pub)) {
    throw new Error(`o executável do pacote não traz a chave pública ${opts.pubkey}: ele recusaria as atualizações assinadas com ela`);
  }
  const version = field('Version');
  const arch = field('Architecture');
  const origin = opts.origin || settings().PUBLIC_ORIGIN;
  const date = opts.date ? new Date(opts.date) : new Date();
  if (Number.isNaN(date.getTime())) throw new Error(`data inválida: ${opts.date}`);

  const out = path.join(path.resolve(opts.out), 'baixar');
  fs.mkdirSync(out, { recursive: true });
  const name = `alvorim_${version}_${arch}.deb`;
  const file = path.join(out, name);
  fs.copyFileSync(deb, file);
  fs.copyFileSync(deb, path.join(out, STABLE_NAME));

  // The trusted comment names the version and the platform, which the application checks against
  // the manifest and against its own build.
  const sig = file + '.minisig';
  execFileSync('minisign', ['-S', '-s', key, '-m', file, '-x', sig, '-t', `file:${name}\tversion:${version}\tplatform:${PLATFORM}`],
    { stdio: ['inherit', 'ignore', 'inherit'] });
  execFileSync('minisign', ['-V', '-q', '-p', path.resolve(opts.pubkey), '-m', file, '-x', sig]);

  const manifest = {
    version,
    notes: opts.notes || `Alvorim ${version}`,
    pub_date: rfc3339(date),
    platforms: {
      [PLATFORM]: { url: `${origin}/baixar/${name}`, signature: fs.readFileSync(sig).toString('base64') },
    },
  };
  fs.writeFileSync(path.join(out, 'atualizacao.json'), JSON.stringify(manifest, null, 2) + '\n');
  const mb = Math.round((fs.statSync(file).size / (1024 * 1024)) * 10) / 10;
  fs.writeFileSync(path.join(out, 'versao.json'), JSON.stringify({ versao: version, mb }) + '\n');

  const shots = path.join(ROOT, 'app', 'desktop', 'packaging', 'screenshots');
  if (fs.existsSync(shots)) {
    fs.mkdirSync(path.join(out, 'capturas'), { recursive: true });
    for (const f of fs.readdirSync(shots).filter((n) => n.endsWith('.png'))) {
      fs.copyFileSync(path.join(shots, f), path.join(out, 'capturas', f));
    }
  }
  return { version, file, manifest, mb };
}

if (require.main === module) {
  try {
    const r = publish(commandLine(process.argv.slice(2)));
    console.log(`publicado: Alvorim ${r.version} (${r.mb} MB) em ${path.dirname(r.file)}`);
  } catch (e) {
    console.error('publicar: ' + e.message);
    process.exit(1);
  }
}

module.exports = { publish, publicKeyLine, keysIn, PLATFORM, STABLE_NAME };

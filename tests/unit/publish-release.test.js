'use strict';
// The release publisher, run as the publisher runs it, on a small package built here and a key
// made by the real minisign tool.
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const { execFileSync, spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const ROOT = path.resolve(__dirname, '..', '..');
const TOOL = path.join(ROOT, 'tools', 'publish-release.js');
let tmp, deb, bare, key, pub;

// A package whose executable carries `exe` (bytes around the compiled-in key, as a build has).
function makeDeb(name, exe) {
  const tree = path.join(tmp, 'tree-' + name);
  fs.mkdirSync(path.join(tree, 'DEBIAN'), { recursive: true });
  fs.mkdirSync(path.join(tree, 'usr', 'bin'), { recursive: true });
  fs.writeFileSync(path.join(tree, 'usr', 'bin', 'alvorim'), exe, { mode: 0o755 });
  fs.writeFileSync(path.join(tree, 'DEBIAN', 'control'), ['Package: alvorim', 'Version: 1.0.3',
    'Architecture: amd64', 'Maintainer: Equipe <e@example.org>', 'Description: teste', ' pacote de teste.', ''].join('\n'));
  const file = path.join(tmp, name + '.deb');
  execFileSync('dpkg-deb', ['--root-owner-group', '--build', tree, file], { stdio: 'ignore' });
  return file;
}

before(() => {
  tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-pub-'));
  key = path.join(tmp, 'chave.key');
  pub = path.join(tmp, 'chave.pub');
  execFileSync('minisign', ['-G', '-W', '-p', pub, '-s', key], { stdio: 'ignore' });
  fs.chmodSync(key, 0o600);
  const compiled = Buffer.from(fs.readFileSync(pub)).toString('base64');
  deb = makeDeb('alvorim', Buffer.concat([Buffer.from('\x7fELF\0\0'), Buffer.from(compiled), Buffer.from('\0rest')]));
  bare = makeDeb('sem-chave', '#!/bin/sh\n');
});
after(() => fs.rmSync(tmp, { recursive: true, force: true }));

function publish(...args) {
  return spawnSync(process.execPath, [TOOL, ...args], { encoding: 'utf8' });
}

test('writes the signed package, the update manifest and the release information', () => {
  const out = path.join(tmp, 'site');
  const r = publish('--deb', deb, '--key', key, '--pubkey', pub, '--out', out,
    '--notes', 'Correções', '--date', '2026-12-21T10:00:00Z');
  assert.strictEqual(r.status, 0, r.stderr);
  assert.strictEqual(r.stderr, '', 'a key only its owner reads is no warning');
  const dir = path.join(out, 'baixar');
  const m = JSON.parse(fs.readFileSync(path.join(dir, 'atualizacao.json'), 'utf8'));
  assert.deepStrictEqual(Object.keys(m.platforms), ['linux-x86_64-deb']);
  assert.strictEqual(m.version, '1.0.3');
  assert.strictEqual(m.notes, 'Correções');
  assert.strictEqual(m.pub_date, '2026-12-21T10:00:00Z');
  assert.strictEqual(m.platforms['linux-x86_64-deb'].url, 'https://alvorim.com.br/baixar/alvorim_1.0.3_amd64.deb');

  // The manifest's signature is the whole signature file; it verifies the published file with
  // the public key, and its trusted comment names the announced version.
  const sigText = Buffer.from(m.platforms['linux-x86_64-deb'].signature, 'base64').toString('utf8');
  assert.match(sigText, /^untrusted comment: /);
  assert.match(sigText, /trusted comment: file:alvorim_1\.0\.3_amd64\.deb\tversion:1\.0\.3\tplatform:linux-x86_64-deb\n/);
  const sigFile = path.join(tmp, 'check.minisig');
  fs.writeFileSync(sigFile, sigText);
  const file = path.join(dir, 'alvorim_1.0.3_amd64.deb');
  const v = spawnSync('minisign', ['-V', '-p', pub, '-m', file, '-x', sigFile], { encoding: 'utf8' });
  assert.strictEqual(v.status, 0, v.stderr);

  assert.deepStrictEqual(fs.readFileSync(path.join(dir, 'alvorim-Linux.deb')), fs.readFileSync(deb));
  const info = JSON.parse(fs.readFileSync(path.join(dir, 'versao.json'), 'utf8'));
  assert.strictEqual(info.versao, '1.0.3');
  assert.strictEqual(typeof info.mb, 'number');
  assert.ok(info.mb >= 0 && info.mb < 1);
});

test('refuses what would publish something wrong, and writes nothing then', () => {
  const inRepo = path.join(ROOT, 'build', 'publish-test-key');
  fs.mkdirSync(path.dirname(inRepo), { recursive: true });
  fs.copyFileSync(key, inRepo);
  const other = path.join(tmp, 'other.pub');
  execFileSync('minisign', ['-G', '-W', '-p', other, '-s', path.join(tmp, 'other.key')], { stdio: 'ignore' });
  try {
    const cases = [
      { args: ['--deb', deb, '--key', inRepo, '--pubkey', pub], err: /chave secreta não pode ficar dentro do repositório/ },
      { args: ['--deb', deb, '--key', key, '--pubkey', pub, '--date', 'ontem'], err: /data inválida/ },
      { args: ['--key', key], err: /falta --deb/ },
      { args: ['--deb', deb, '--key', key, '--senha', 'x'], err: /opção inválida: --senha/ },
      { args: ['--deb', deb, '--key', key], err: /falta --pubkey/ },
      { args: ['--deb', deb, '--key', key, '--pubkey', key], err: /não é uma chave pública do minisign/ },
      { args: ['--deb', deb, '--key', key, '--pubkey', other], err: /não traz a chave pública/ },
      { args: ['--deb', bare, '--key', key, '--pubkey', pub], err: /não traz a chave pública/ },
    ];
    for (const c of cases) {
      const out = path.join(tmp, 'nada-' + cases.indexOf(c));
      const r = publish(...c.args, '--out', out);
      assert.notStrictEqual(r.status, 0, c.args.join(' '));
      assert.match(r.stderr, c.err);
      assert.ok(!fs.existsSync(path.join(out, 'baixar', 'atualizacao.json')), c.args.join(' '));
    }
    // A package and public key that match, signed with another secret key: the signature's own
    // check stops it before the manifest is written.
    const out = path.join(tmp, 'chave-errada');
    const r = publish('--deb', deb, '--key', path.join(tmp, 'other.key'), '--pubkey', pub, '--out', out);
    assert.notStrictEqual(r.status, 0);
    assert.ok(!fs.existsSync(path.join(out, 'baixar', 'atualizacao.json')));
  } finally {
    fs.rmSync(inRepo, { force: true });
  }
});

test('warns when other users can read the secret key, and still publishes', () => {
  for (const mode of [0o640, 0o604]) {
    const open = path.join(tmp, `aberta-${mode.toString(8)}.key`);
    fs.copyFileSync(key, open);
    fs.chmodSync(open, mode);
    const r = publish('--deb', deb, '--key', open, '--pubkey', pub, '--out', path.join(tmp, 'site-' + mode));
    assert.strictEqual(r.status, 0, r.stderr);
    assert.match(r.stderr, /^aviso: outros usuários podem ler a chave secreta .* \(chmod 600\)\n$/);
  }
});

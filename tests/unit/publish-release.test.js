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
let tmp, deb, key, pub;

before(() => {
  tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-pub-'));
  const tree = path.join(tmp, 'tree');
  fs.mkdirSync(path.join(tree, 'DEBIAN'), { recursive: true });
  fs.mkdirSync(path.join(tree, 'usr', 'bin'), { recursive: true });
  fs.writeFileSync(path.join(tree, 'usr', 'bin', 'alvorim'), '#!/bin/sh\n', { mode: 0o755 });
  fs.writeFileSync(path.join(tree, 'DEBIAN', 'control'), ['Package: alvorim', 'Version: 1.0.3',
    'Architecture: amd64', 'Maintainer: Equipe <e@example.org>', 'Description: teste', ' pacote de teste.', ''].join('\n'));
  deb = path.join(tmp, 'alvorim.deb');
  execFileSync('dpkg-deb', ['--root-owner-group', '--build', tree, deb], { stdio: 'ignore' });
  key = path.join(tmp, 'chave.key');
  pub = path.join(tmp, 'chave.pub');
  execFileSync('minisign', ['-G', '-W', '-p', pub, '-s', key], { stdio: 'ignore' });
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
  assert.match(sigText, /trusted comment: file:alvorim_1\.0\.3_amd64\.deb\tversion:1\.0\.3\n/);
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
      { args: ['--deb', deb, '--key', inRepo], err: /chave secreta não pode ficar dentro do repositório/ },
      { args: ['--deb', deb, '--key', key, '--date', 'ontem'], err: /data inválida/ },
      { args: ['--key', key], err: /falta --deb/ },
      { args: ['--deb', deb, '--key', key, '--senha', 'x'], err: /opção inválida: --senha/ },
    ];
    for (const c of cases) {
      const out = path.join(tmp, 'nada-' + cases.indexOf(c));
      const r = publish(...c.args, '--out', out);
      assert.notStrictEqual(r.status, 0, c.args.join(' '));
      assert.match(r.stderr, c.err);
      assert.ok(!fs.existsSync(path.join(out, 'baixar', 'atualizacao.json')), c.args.join(' '));
    }
    // A public key that does not match the signing key stops before the manifest is written.
    const out = path.join(tmp, 'chave-errada');
    const r = publish('--deb', deb, '--key', key, '--pubkey', other, '--out', out);
    assert.notStrictEqual(r.status, 0);
    assert.ok(!fs.existsSync(path.join(out, 'baixar', 'atualizacao.json')));
  } finally {
    fs.rmSync(inRepo, { force: true });
  }
});

'use strict';
// The release information the studies page reads: sizes, versions, the files under the names
// the page links to, and refusals that publish nothing.
const test = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const TOOL = path.join(__dirname, '..', '..', 'tools', 'release-info.js');
const PAGE = fs.readFileSync(path.join(__dirname, '..', '..', 'www', 'estudos.html'), 'utf8');

function run(dir, args) {
  try {
    return { ok: true, out: execFileSync(process.execPath, [TOOL, '--out', dir, ...args], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] }) };
  } catch (e) { return { ok: false, err: String(e.stderr) }; }
}

test('release information for the packages given, under the names the page links to', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'alv-rel-'));
  try {
    const deb = path.join(dir, 'pacote.deb'), exe = path.join(dir, 'inst.exe');
    fs.writeFileSync(deb, Buffer.alloc(Math.round(2.26 * 1024 * 1024)));
    fs.writeFileSync(exe, Buffer.alloc(1000));
    const cases = [
      [['--versao', '1.0.2', '--linux', deb], { versao: '1.0.2', linux: { versao: '1.0.2', mb: 2.3 } }],
      [['--versao', '1.1.0', '--linux', deb, '--windows', exe], { versao: '1.1.0', mb: 0.1, linux: { versao: '1.1.0', mb: 2.3 } }],
    ];
    for (const [args, want] of cases) {
      const out = path.join(dir, 'site-' + args[1]);
      assert.ok(run(out, args).ok);
      assert.deepStrictEqual(JSON.parse(fs.readFileSync(path.join(out, 'baixar', 'versao.json'), 'utf8')), want);
      assert.strictEqual(fs.statSync(path.join(out, 'baixar', 'alvorim-Linux.deb')).size, fs.statSync(deb).size);
      assert.strictEqual(fs.existsSync(path.join(out, 'baixar', 'alvorim-Windows.exe')), 'mb' in want);
    }
    for (const [args, msg] of [[['--versao', '1.0'], /versão inválida/], [['--versao', '1.0.2'], /nada a publicar/],
      [['--versao', '1.0.2', '--linux', path.join(dir, 'falta.deb')], /ENOENT/], [['--nome', 'x'], /argumento inválido/]]) {
      const bad = path.join(dir, 'ruim');
      const r = run(bad, args);
      assert.ok(!r.ok && msg.test(r.err), r.err);
      assert.ok(!fs.existsSync(path.join(bad, 'baixar', 'versao.json')), 'nothing published');
    }
  } finally { fs.rmSync(dir, { recursive: true, force: true }); }
  // The page links to the same names.
  assert.match(PAGE, /href="baixar\/alvorim-Linux\.deb"/);
  assert.match(PAGE, /href="baixar\/alvorim-Windows\.exe"/);
});

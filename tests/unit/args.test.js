'use strict';
// The tools' and benchmarks' command line (tools/lib/args.js): options read by name, and a bad
// command line reported in one line with the usage and exit code 2; then the real tools refusing
// a bad flag before they start work.
const test = require('node:test');
const assert = require('node:assert');
const path = require('path');
const { spawnSync } = require('child_process');

const ROOT = path.resolve(__dirname, '..', '..');
const ARGS = path.join(ROOT, 'tools', 'lib', 'args.js');

// Runs a small program on the parser with `argv` and returns its status, output and errors.
function run(argv) {
  const program = `
    const { options, number } = require(${JSON.stringify(ARGS)});
    const U = 'ferramenta [--port N] [--seconds S] [--trace] [ARQ]';
    const { values, positionals } = options({
      port: { type: 'string', default: '5173' }, seconds: { type: 'string', default: '2' },
      trace: { type: 'boolean', default: false },
    }, U, { positionals: true, argv: process.argv.slice(1) }); // node -e: no script path in argv
    const port = number(values.port, '--port', U, { min: 0 });
    const seconds = number(values.seconds, '--seconds', U, { min: 0.1, integer: false });
    process.stdout.write(JSON.stringify({ port, seconds, trace: values.trace, positionals }));`;
  return spawnSync(process.execPath, ['-e', program, '--', ...argv], { encoding: 'utf8' });
}

test('options are read by name, with their defaults, values given with a space or "="', () => {
  const cases = [
    [[], { port: 5173, seconds: 2, trace: false, positionals: [] }],
    [['--port', '0', '--trace'], { port: 0, seconds: 2, trace: true, positionals: [] }],
    [['--seconds=0.5', 'saida.png'], { port: 5173, seconds: 0.5, trace: false, positionals: ['saida.png'] }],
  ];
  for (const [argv, want] of cases) {
    const r = run(argv);
    assert.strictEqual(r.status, 0, r.stderr);
    assert.deepStrictEqual(JSON.parse(r.stdout), want, argv.join(' '));
  }
});

test('a bad command line: one line saying what is wrong, the usage, exit code 2', () => {
  const cases = [
    [['--prot', '80'], 'opção inválida: --prot'],
    [['--port'], 'falta o valor de --port'],
    [['--trace=sim'], '--trace não leva valor'],
    [['--port', 'oitenta'], '--port: número inválido "oitenta"'],
    [['--seconds', '0'], '--seconds: número inválido "0"'],
    [['--port', '8.5'], '--port: número inválido "8.5"'],
    [['--seconds', '-1'], 'valor de --seconds começa com "-": escreva --seconds=VALOR'],
  ];
  for (const [argv, message] of cases) {
    const r = run(argv);
    assert.strictEqual(r.status, 2, argv.join(' '));
    assert.strictEqual(r.stdout, '');
    assert.strictEqual(r.stderr, `${message}\nuso: ferramenta [--port N] [--seconds S] [--trace] [ARQ]\n`);
  }
});

test('the tools and benchmarks refuse an unknown flag before they start', () => {
  for (const script of ['tools/build-site.js', 'tools/build-verses.js', 'tools/dev-server.js',
    'tools/pictures/sheet.js', 'tools/pictures/tables.js', 'tools/take-screenshots.js', 'tools/publish-release.js',
    'app/desktop/bench/startup.js', 'app/desktop/bench/memory.js', 'tests/bench/biblia-busca.js',
    'tests/bench/busca-keystroke.js', 'tests/bench/diagram-card-frames.js', 'tests/bench/diagram-frames.js',
    'tests/bench/genealogia.js', 'tests/bench/profecias-frames.js', 'tests/e2e/lib/tls-update-server.js']) {
    const r = spawnSync(process.execPath, [path.join(ROOT, script), '--nao-existe'], { encoding: 'utf8', timeout: 20000 });
    assert.strictEqual(r.status, 2, `${script}: ${r.stderr}`);
    assert.match(r.stderr, /^opção inválida: --nao-existe\nuso: node /, script);
  }
});

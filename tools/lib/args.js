'use strict';
// The command-line options of the tools and benchmarks, read by node's util.parseArgs: every
// option named, nothing else accepted. A bad command line is reported in one line with the
// usage, and the process ends with exit code 2 (1 stays for a tool that ran and failed).
const { parseArgs } = require('node:util');

// What parseArgs reports, in the tools' language.
function describe(e) {
  const name = (/'(-[^' ]+)/.exec(e.message) || [])[1];
  const arg = (/'([^']*)'/.exec(e.message) || [])[1];
  switch (e.code) {
    case 'ERR_PARSE_ARGS_UNKNOWN_OPTION': return `opção inválida: ${name || arg}`;
    case 'ERR_PARSE_ARGS_UNEXPECTED_POSITIONAL': return `argumento inesperado: ${arg}`;
    case 'ERR_PARSE_ARGS_INVALID_OPTION_VALUE':
      if (/does not take an argument/.test(e.message)) return `${name} não leva valor`;
      if (/ambiguous/.test(e.message)) return `valor de ${name} começa com "-": escreva ${name}=VALOR`;
      return `falta o valor de ${name}`;
    default: return e.message;
  }
}

// fail(text, usage): reports a bad command line and ends the process with code 2.
function fail(text, usage) {
  process.stderr.write(`${text}\nuso: ${usage}\n`);
  process.exit(2);
}

// options(known, usage, { positionals, argv }) -> { values, positionals }
//   known: parseArgs options, e.g. { port: { type: 'string', default: '5173' } }.
function options(known, usage, { positionals = false, argv = process.argv.slice(2) } = {}) {
  try {
    return parseArgs({ args: argv, options: known, allowPositionals: positionals, strict: true });
  } catch (e) {
    if (!e || !String(e.code).startsWith('ERR_PARSE_ARGS')) throw e;
    return fail(describe(e), usage);
  }
}

// number(text, name, usage, { min, integer }) -> the number text names; a value that is not
// one (or is below min) is a bad command line.
function number(text, name, usage, { min = 1, integer = true } = {}) {
  const n = Number(text);
  if (text === '' || !Number.isFinite(n) || n < min || (integer && !Number.isInteger(n))) {
    return fail(`${name}: número inválido "${text}"`, usage);
  }
  return n;
}

// The options of a frame benchmark: --seconds N (how long each gesture runs) and --engines a,b.
// benchOptions(usage, { seconds: 2, engines: 'chromium,webkit' }) -> { seconds, engines: [...] }
function benchOptions(usage, defaults) {
  const { values } = options({
    seconds: { type: 'string', default: String(defaults.seconds) },
    engines: { type: 'string', default: defaults.engines },
  }, usage);
  return { seconds: number(values.seconds, '--seconds', usage, { min: 0.1, integer: false }), engines: values.engines.split(',') };
}

module.exports = { options, number, fail, benchOptions };

'use strict';
// The JavaScript lint of scripts/test.sh (stage "lint"): the correctness rules of ESLint's
// recommended set and the style the code is written in (semicolons, single quotes, two-space
// indentation; continuation lines of a long expression are free).
const fs = require('fs');
const path = require('path');
const js = require('@eslint/js');
const globals = require('globals');
const stylistic = require('@stylistic/eslint-plugin');

// The site's scripts share one global scope: every name a script declares at its top level or
// sets on the window is a global of the others (and of the page code the tests run).
function siteGlobals() {
  const dir = path.join(__dirname, 'www', 'js');
  const names = {};
  for (const f of fs.readdirSync(dir).filter((n) => n.endsWith('.js'))) {
    const code = fs.readFileSync(path.join(dir, f), 'utf8');
    for (const m of code.matchAll(/^(?:var|const|let|function)\s+([A-Za-z_$][\w$]*)/gm)) names[m[1]] = 'readonly';
    for (const m of code.matchAll(/\b(?:window|W|root|self|globalThis)\.([A-Za-z_$][\w$]*)\s*=(?!=)/g)) names[m[1]] = 'readonly';
  }
  return names;
}
const SITE = siteGlobals();

module.exports = [
  {
    ignores: ['www/dist/**', 'www/js/vendor/**', 'www/js/versiculos.js', 'www/js/imagens.js', 'www/js/imagens-*.js',
      'node_modules/**', 'build*/**'],
  },
  js.configs.recommended,
  {
    plugins: { '@stylistic': stylistic },
    languageOptions: { ecmaVersion: 'latest' },
    rules: {
      'no-unused-vars': ['error', { caughtErrors: 'none' }],
      'no-control-regex': 'off', // the texts' own checks match control characters on purpose
      '@stylistic/semi': ['error', 'always'],
      '@stylistic/quotes': ['error', 'single', { avoidEscape: true, allowTemplateLiterals: 'always' }],
      '@stylistic/indent': ['error', 2, { ignoredNodes: ['BinaryExpression *', 'VariableDeclarator > ArrowFunctionExpression > CallExpression *'] }],
    },
  },
  {
    files: ['www/js/**/*.js'],
    languageOptions: { sourceType: 'script', globals: { ...globals.browser, ...SITE } },
    rules: { 'no-unused-vars': 'off', 'no-redeclare': 'off' },
  },
  {
    files: ['tools/**/*.js', 'tests/**/*.js', 'app/desktop/bench/**/*.js', 'eslint.config.js'],
    languageOptions: { sourceType: 'commonjs', globals: { ...globals.node } },
  },
  {
    // Test bodies also run inside the pages (page.evaluate), where the site's globals live.
    files: ['tests/**/*.js'],
    languageOptions: { globals: { ...globals.browser, ...SITE } },
    rules: { 'no-unused-vars': 'off', 'no-constant-condition': 'off', 'no-loss-of-precision': 'off' },
  },
];
